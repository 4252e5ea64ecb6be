#pragma once

#include "base/Object.hpp"
#include "poker/PokerView.hpp"

namespace boxcar {

/// Announces the streets that the engine deals, as `DEALER_MADE_ACTION`.
class PokerDealer final : public Object, public poker::PokerViewDealer {
public:
    void dealState(Street state, const std::vector<CardDataVO>& cards, const ShowList& showCards) override;
};

} // namespace boxcar
