#pragma once

#include "base/Geometry.hpp"
#include "base/Random.hpp"
#include "game/NotificationList.hpp"
#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "platform/mvc/Mediator.hpp"

#include <optional>

namespace boxcar {

class PokerPlayer;
struct PlayerDataVO;
struct PokerRoundCompleteDataVO;
struct PositionDataVO;

/// Moves the figure of one player, or of the dealer. It also paces the game: the engine waits after each decision
/// until the figure has shown it.
class PokerPlayerMed final : public Mediator {
public:
    static constexpr std::string_view NAME_PREFIX = "PokerPlayer_";
    static std::string nameOf(int playerId) { return std::string(NAME_PREFIX) + std::to_string(playerId); }

    /// The notifications with which a developer gives the user a mood.
    static constexpr std::pair<std::string_view, PokerPlayerStates> DEBUG_MOODS[] = {
        {NotificationList::DEBUG_ONFIRE, PokerPlayerStates::ON_FIRE},
        {NotificationList::DEBUG_STEAMY, PokerPlayerStates::STEAMY},
        {NotificationList::DEBUG_STEAMY_BOOST, PokerPlayerStates::DID_BIG_IRRITATION_INCREASE},
    };

    explicit PokerPlayerMed(Ptr<const PlayerDataVO> player);

    /// Creates the figure, and has it sway now and then for as long as the mediator is registered.
    void init();
    const Ptr<PokerPlayer>& playerView() const { return _figure; }

    /// For a player who has left; unregister the mediator next.
    void dispose();
    void onRemove() override;

private:
    void handleAsDealer();
    void handleAsPlayer();

    void launchPokerState(Point tap) const;
    void showDecision(const Notification& notification);
    void reportDecisionShown() const;
    void drumFingers();
    void dealTo(const PositionDataVO& target);
    void showResult(const PokerRoundCompleteDataVO& result);
    void swayAfter(double seconds, std::optional<double> homeX);

    Ptr<const PlayerDataVO> _player;
    Ptr<PokerPlayer> _figure;
    /// The last decision of this seat came from the engine, which waits for an answer.
    bool _isEngineWaiting = false;
    /// The sways draw from a source of their own, so that the cards do not depend on how long the user thinks.
    SeededRandom _swayRandom;
};

} // namespace boxcar
