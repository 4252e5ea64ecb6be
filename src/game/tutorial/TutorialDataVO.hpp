#pragma once

#include "records/PokerGameDataVO.hpp"

namespace boxcar {

struct TutorialStepDataVO;

/// One chapter: its deal and its script.
struct TutorialDataVO {
    /// A `TutorialId`, set when the chapter is added to the proxy.
    std::string id;
    /// The notification that starts the first step.
    std::string starter;
    /// The seat before the first button.
    int dealerId = 0;
    /// Every seat's hole cards lie face up.
    bool cardsOpen = false;
    /// Without it the deal is random.
    std::optional<FixedRoundCardListDataVO> fixedCards;
    SharedList<TutorialStepDataVO> steps;
};

} // namespace boxcar
