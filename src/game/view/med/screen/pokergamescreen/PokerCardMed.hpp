#pragma once

#include "platform/mvc/Mediator.hpp"
#include "records/CardDataVO.hpp"

#include <optional>

namespace boxcar {

class PokerCard;

/// One place for a card at the table. `SHOW_POKER_CARD` and `CLOSE_POKER_CARD` name it in their type (see `slotOf`);
/// with a `CardDataVO` they give it a new card, and without one they turn the card that it holds.
class PokerCardMed final : public Mediator {
public:
    static constexpr std::string_view NAME_PREFIX = "PokerCardMed_";
    /// The orders of a seat's hole cards. The board lies at the dealer's seat, and counts from 0.
    static constexpr int FIRST_CARD = 1, SECOND_CARD = 2;
    static constexpr int BOARD_SIZE = 5;

    static std::string slotOf(int seatId, int order) { return std::to_string(seatId) + std::to_string(order); }

    PokerCardMed(std::optional<CardDataVO> cardData, int seatId, int order);

    void onRegister() override;

    /// Null until the slot is registered.
    const Ptr<PokerCard>& cardDisplay() const { return _view; }
    int seatId() const { return _seat; }

private:
    bool takeCard(const Notification& request);
    void showFace(const Notification& request);

    std::optional<CardDataVO> _card;
    int _seat;
    Ptr<PokerCard> _view;
};

} // namespace boxcar
