#pragma once

#include "game/tutorial/TutorialDataVO.hpp"

// The five chapters. In each the user sits at seat 2, and the button stands one seat after `dealerId`.
namespace boxcar {

/// The course of a hand, with all cards open: the user's sevens lose to tens at the showdown.
struct BasicsTutorial : TutorialDataVO {
    BasicsTutorial();
};

/// The ranking of hands, with all cards open: the user's draw becomes a straight.
struct CardCombinationsTutorial : TutorialDataVO {
    CardCombinationsTutorial();
};

/// Position, outs and betting for value: the user's flush is paid by aces and three jacks.
struct TacticTutorial : TutorialDataVO {
    TacticTutorial();
};

/// The user wins with nothing, on a flop with two aces.
struct BluffTutorial : TutorialDataVO {
    BluffTutorial();
};

/// A send-off, then free play with a shuffled deck.
struct RealDealTutorial : TutorialDataVO {
    RealDealTutorial();
};

} // namespace boxcar
