#pragma once

#include "records/PlayerDataVO.hpp"

namespace boxcar {
class Random;
}

namespace boxcar::poker {

struct CharacterTuning;

/// How readily each kind of bluff is made: the bound of a draw up to 10.
struct BluffFrequencies {
    int stealMax = 0;
    int riskyStealMax = 0;
    int fakeMax = 0;
    int smallScareMax = 0;

    void fields(auto& field) {
        field("stealMax", stealMax);
        field("riskyStealMax", riskyStealMax);
        field("fakeMax", fakeMax);
        field("smallScareMax", smallScareMax);
    }
};

/// How irritation (0 to 100) comes and goes, and what it does to decisions.
struct SteamyConf {
    double steamyLevel = 0;
    double tiltLevel = 0;
    /// The irritation for each step of a loss: a plain one, a bad beat, and one to unseen cards.
    double step = 0, stepBadBeat = 0, stepClosed = 0;
    /// The stake, in reference blinds, that counts as a full loss.
    double maxBa = 0, maxBaBadBeat = 0;
    /// The percentage of a full loss that makes one step.
    double stepDevider = 0;
    double reduction = 0, reductionGoodCall = 0, reductionRatioWhenSteamed = 0;
    double steamyDiffMax = 0;
    /// How far full irritation lowers the call limit and lifts the raise ranking.
    double InflMax_call = 0, InflMax_raise = 0;

    void fields(auto& field) {
        field("steamyLevel", steamyLevel);
        field("tiltLevel", tiltLevel);
        field("step", step);
        field("maxBa", maxBa);
        field("reduction", reduction);
        field("reductionGoodCall", reductionGoodCall);
        field("reductionRatioWhenSteamed", reductionRatioWhenSteamed);
        field("stepBadBeat", stepBadBeat);
        field("stepClosed", stepClosed);
        field("maxBaBadBeat", maxBaBadBeat);
        field("steamyDiffMax", steamyDiffMax);
        field("stepDevider", stepDevider);
        field("InflMax_call", InflMax_call);
        field("InflMax_raise", InflMax_raise);
    }
};

/// How nervousness (0 to 100) moves with each call that is weighed.
struct NervousConf {
    double negStep = 0;
    double certaintyPenalty = 0;
    /// The gap to the call limit that is fully unsure, and what that adds.
    double maxUnsure = 0, maxUnsureRanking = 0;
    /// The price, in reference blinds, that is fully frightening, and what that adds.
    double maxBA = 0, maxBaRanking = 0;
    double nervousLevel = 0, nervousTiltLevel = 0;

    void fields(auto& field) {
        field("negStep", negStep);
        field("certaintyPenalty", certaintyPenalty);
        field("maxUnsure", maxUnsure);
        field("maxUnsureRanking", maxUnsureRanking);
        field("maxBA", maxBA);
        field("maxBaRanking", maxBaRanking);
        field("nervousLevel", nervousLevel);
        field("nervousTiltLevel", nervousTiltLevel);
    }
};

/// One opponent's way of playing: the tuning of a style, and what level, luck and mood make of it.
struct Character {
    CharacterStyle style = CharacterStyle::TIGHT_AGGRESSIVE;
    /// The call ranking that a call of six reference blinds needs.
    double callLimit = 0;
    /// How far the memory of the raisers can move the call limit.
    double maxMem = 0;
    BluffFrequencies bluffConfig;
    SteamyConf steamyObj;
    NervousConf nervousObj;

    /// Draws the four bluff frequencies.
    static Character make(CharacterStyle style, int level, Random& random);

    void makeCharacterAlteration(MoodName mood);
    const CharacterTuning& tuning() const;

    void fields(auto& field) {
        field("style", style);
        field("callLimit", callLimit);
        field("maxMem", maxMem);
        field("bluffConfig", bluffConfig);
        field("steamyObj", steamyObj);
        field("nervousObj", nervousObj);
    }
};

} // namespace boxcar::poker
