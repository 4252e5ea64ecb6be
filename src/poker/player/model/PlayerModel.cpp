/*
 * Sets a seat up from the game's record of its player and tells which of the player's houses are
 * still free to stake. init has to run first, since the house methods read playerData without a
 * check for null.
 */
#include "poker/player/model/PlayerModel.hpp"

#include "base/Random.hpp"

#include <algorithm>

namespace boxcar::poker {

namespace {

constexpr int LOWEST_DRAWN_LEVEL = 8;
constexpr int DRAWN_LEVELS = 7;
constexpr int STYLES = enumTexts(CharacterStyle{}).size();

} // namespace

void PlayerModel::init(std::shared_ptr<PlayerDataVO> player, Random& random) {
    // A level of 0 stands for a missing one and is replaced by 8 to 14. This must be settled
    // before the character is made from it.
    if (player->level == 0)
        player->level = LOWEST_DRAWN_LEVEL + random.below(DRAWN_LEVELS);
    // The draw reaches one past the last style, which makes the first twice as common.
    if (!player->styleId)
        player->styleId = random.below(STYLES + 1);
    if (*player->styleId >= STYLES)
        player->styleId = 0;

    playerNumber = player->seat;
    chipAmount = player->chipAmount;
    pokerLevel = player->level;
    // A negative style is played as style 0 but stays negative in the record.
    conf = Character::make(static_cast<CharacterStyle>(std::max(*player->styleId, 0)), pokerLevel, random);
    conf.makeCharacterAlteration(player->moodName);
    // Moved last, because the lines above still read the record through this pointer.
    playerData = std::move(player);
}

Chips PlayerModel::possessionValue() const {
    Chips value = 0;
    for (const auto& house : playerData->house)
        if (house->status == HouseStatus::POSSESSION)
            value += house->value;
    return value;
}

int PlayerModel::possessionCount() const {
    return static_cast<int>(std::ranges::count_if(
        playerData->house, [](const auto& house) { return house->status == HouseStatus::POSSESSION; }));
}

HouseBetDataVO PlayerModel::housesInPossession() {
    HouseBetDataVO owned;
    for (auto& house : playerData->house) {
        if (house->status == HouseStatus::POSSESSION) {
            owned.house.emplace_back(house);
            owned.value += house->value;
        }
    }
    return owned;
}

} // namespace boxcar::poker
