/*
 * Builds an opponent's character from its style's tuning, its level and random draws, and shifts
 * it by mood. Character::make turns the level into two percentages once, and the helpers scale
 * their constants by them, so a lower level brings lower thresholds for irritation and
 * nervousness. Chance enters only through the bluff frequencies. A mood is applied afterwards, on
 * top of the finished values.
 */
#include "poker/player/conf/Character.hpp"

#include "base/Numbers.hpp"
#include "base/Random.hpp"
#include "poker/player/conf/CharacterTuning.hpp"

namespace boxcar::poker {

namespace {

constexpr int TOP_LEVEL = 20;

/// A level as two percentages: what it lacks of the top level (negative above it), and how much of it is reached.
struct LevelScale {
    double negLevelPerc;
    double maxLevelInflPerc;

    // Level 5 lacks 75 percent and reaches 25. Above level 20 the first turns negative, -25 at
    // level 25, while the second stays at 100.
    explicit LevelScale(double level)
        : negLevelPerc(roundHalfUp((TOP_LEVEL - level) * 100 / TOP_LEVEL)),
          maxLevelInflPerc(std::min<double>(level, TOP_LEVEL) * 100 / TOP_LEVEL) {}

    double lacking(double points) const { return roundHalfUp(negLevelPerc * points / 100); }
    double reached(double points) const { return roundHalfUp(maxLevelInflPerc * points / 100); }
};

SteamyConf makeSteamy(const CharacterTuning& tuning, const LevelScale& level) {
    // Used twice, since steamyDiffMax is the room left up to 100: level 5 gives 60 - 15 = 45 and a
    // room of 55.
    const double steamyLevel = 60 - level.lacking(20);
    return {
        .steamyLevel = steamyLevel,
        .tiltLevel = 80 - level.lacking(18),
        .step = 6 + level.lacking(4),
        .stepBadBeat = 5 + level.lacking(15),
        .stepClosed = 2 + level.lacking(4),
        .maxBa = 15 - level.lacking(11),
        .maxBaBadBeat = 20 - level.lacking(6),
        .stepDevider = 10 - level.lacking(5),
        .reduction = 8 - level.lacking(tuning.reductionSpread),
        .reductionGoodCall = 5 - level.lacking(3),
        .reductionRatioWhenSteamed = 7,
        .steamyDiffMax = 100 - steamyLevel,
        .InflMax_call = 0.8 + level.lacking(0.5),
        .InflMax_raise = 1.2 + level.lacking(0.9),
    };
}

NervousConf makeNervous(const CharacterTuning& tuning, const LevelScale& level) {
    // Styles that do not calm with level subtract 0 and keep the plain constants at every level.
    const auto calm = [&](double points) { return tuning.calmsWithLevel ? level.reached(points) : 0; };
    return {
        .negStep = -5.8 - calm(10),
        .certaintyPenalty = 0.3,
        .maxUnsure = 2 - level.lacking(0.5),
        .maxUnsureRanking = 26 - calm(8),
        .maxBA = 19 - level.lacking(3),
        .maxBaRanking = 70 - calm(30),
        .nervousLevel = 60 - level.lacking(20),
        .nervousTiltLevel = 80 - level.lacking(18),
    };
}

BluffFrequencies drawBluffFrequencies(const CharacterTuning& tuning, Random& random) {
    // Rounds to the nearest: 0.3 of a spread of 4 is 1.2 and adds 1, where the ceil of the risky
    // steal adds 2. The draws share one generator, so their order decides which number each
    // frequency gets.
    const auto rounded = [&](BluffDraw draw) { return toInt(roundHalfUp(random.next() * draw.spread)) + draw.base; };
    BluffFrequencies frequencies;
    frequencies.stealMax = rounded(tuning.steal);
    frequencies.riskyStealMax = toInt(std::ceil(random.next() * tuning.riskySteal.spread)) + tuning.riskySteal.base;
    frequencies.fakeMax = rounded(tuning.fake);
    frequencies.smallScareMax = rounded(tuning.smallScare);
    return frequencies;
}

} // namespace

Character Character::make(CharacterStyle style, int level, Random& random) {
    Character character{style};
    const auto& tuning = character.tuning();
    const LevelScale scale(level);
    const double callLimit = tuning.callLimitBase + scale.maxLevelInflPerc * tuning.maxLevelInflPoints / 100;
    // Keeps one decimal: 5.75 becomes 57.5, then 58, then 5.8.
    character.callLimit = roundHalfUp(callLimit * 10) / 10;
    // Runs from 1.8 at level 0 to 2.8 at level 20, and on upwards beyond it.
    character.maxMem = 2.8 - scale.negLevelPerc / 100;
    character.bluffConfig = drawBluffFrequencies(tuning, random);
    character.steamyObj = makeSteamy(tuning, scale);
    character.nervousObj = makeNervous(tuning, scale);
    return character;
}

// The shifts add to the current values, so a second call with the same mood moves them again;
// other moods change nothing.
void Character::makeCharacterAlteration(MoodName mood) {
    if (mood == MoodName::STEAMY) {
        steamyObj.step += 6;
        steamyObj.steamyLevel -= 10;
    } else if (mood == MoodName::NERVOUS) {
        nervousObj.maxUnsureRanking += 15;
        nervousObj.maxBaRanking += 20;
        nervousObj.maxBA -= 5;
    }
}

const CharacterTuning& Character::tuning() const {
    return CHARACTER_TUNING.at(static_cast<std::size_t>(style));
}

} // namespace boxcar::poker
