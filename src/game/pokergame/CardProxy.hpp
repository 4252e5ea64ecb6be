#pragma once

#include "platform/mvc/Proxy.hpp"
#include "poker/FixedCards.hpp"
#include "records/PokerGameDataVO.hpp"

namespace boxcar {

struct CardProxyDataVO {
    /// By id.
    std::map<int, CardDataVO> cardDic;
};

/// The catalogue of the 52 cards, built when it is registered.
class CardProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "CardProxy";

    CardProxy() : Proxy(NAME) {}

    void onRegister() override { init(); }

    void init();
    const CardProxyDataVO& proxyData() const { return _data; }
    void addCard(const CardDataVO& cardData) { _data.cardDic[cardData.id] = cardData; }

    /// Null when there is no such card.
    const CardDataVO* getCardById(int id) const;
    const CardDataVO* getCardByValueAndType(int value, CardType type) const;

    /// The deal as the engine takes it. Its cards go by value and suit, whatever ids they carry.
    poker::FixedCards createFixedCardSetForPokerModel(const FixedRoundCardListDataVO& fixedCards) const;

private:
    CardProxyDataVO _data;
};

} // namespace boxcar
