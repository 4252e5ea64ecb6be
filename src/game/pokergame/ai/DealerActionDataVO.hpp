#pragma once

#include "records/CardDataVO.hpp"
#include "records/ShowCardEntry.hpp"
#include "records/Street.hpp"

namespace boxcar {

/// The deal of one street: the body of `DEALER_MADE_ACTION`.
struct DealerActionDataVO {
    DealerState state = DealerState::FLOP;
    /// Only the new cards.
    std::vector<CardDataVO> cards;
    /// The seats still in the hand, once all of them are all-in.
    ShowList showCards;
};

} // namespace boxcar
