/*
 * Builds opponents by arithmetic on the player id: division gives the city, and remainders give
 * name, gender, hat, level and style. `getPlayerById` generates a record on the first request and
 * keeps it in a map, where `addCurrentPlayer` also puts the user's. Generation reads the city's
 * level, the account's difficulty and the current language, so those must be available first.
 */
#include "game/player/PlayerProxy.hpp"

#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/language/BaseLanguage.hpp"
#include "game/texas/TexasProxy.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {
namespace {

/// How strong opponents are, by the level of their city.
struct LevelTable {
    // One entry longer than `extra`, because `levelOf` also reads the entry after the city's own.
    // Both arrays thus cover city levels 0 to 5.
    std::array<int, 7> base;
    std::array<int, 6> extra;
};

constexpr LevelTable HARD_LEVELS{{6, 10, 15, 21, 28, 33, 36}, {2, 4, 6, 7, 8, 9}};
constexpr LevelTable EASY_LEVELS{{5, 9, 12, 17, 21, 30, 36}, {2, 3, 4, 5, 6, 7}};

/// Higher cities draw from more of the pool.
constexpr std::array STYLE_POOL{0, 1, 2, 3, 2, 0, 1, 0, 2, 3};
// How many leading pool entries a city may use: four at level 0, all ten from level 3 up.
constexpr std::array STYLE_POOL_SIZE_BY_CITY_LEVEL{4, 5, 7, 10};

constexpr int FEMALE_HAT_OFFSET = 50;
/// Won with a big asset; an opponent wears the hat two before it instead.
constexpr std::array BIG_ASSET_HATS{20, 31, 32};

bool isFemale(int playerId) {
    return playerId % 3 == 0;
}

int levelOf(int playerId, int cityLevel, const LevelTable& table) {
    // On the hard table, player 25 in a city of level 1 gets 10 + 25 % 15 = 20, then 3 + 25 % 4 =
    // 4 more, so 24. At city level 0 the second part is left out.
    const int level = table.base.at(cityLevel) + playerId % table.base.at(cityLevel + 1);
    return cityLevel == 0 ? level : level + 3 + playerId % table.extra.at(cityLevel);
}

int styleOf(int playerId, int cityLevel) {
    return STYLE_POOL.at(playerId % STYLE_POOL_SIZE_BY_CITY_LEVEL.at(std::min(cityLevel, 3)));
}

int hatOf(int playerId) {
    const int count = isFemale(playerId) ? GameConfig::FEMALE_HAT_AMOUNT : GameConfig::MALE_HAT_AMOUNT;
    // Hats count from 1, so an id that divides evenly takes the last hat instead of a hat 0.
    const int hat = playerId % count == 0 ? count : playerId % count;
    if (isFemale(playerId))
        return hat + FEMALE_HAT_OFFSET;
    // Two back rather than one, because 31 and 32 are neighbours: 32 becomes 30, where one step
    // would land on the reserved 31.
    return std::ranges::count(BIG_ASSET_HATS, hat) > 0 ? hat - 2 : hat;
}

/// Never empty.
std::vector<std::string> splitNames(std::string_view list) {
    // Starting with one empty name means that even an empty list yields an entry, so the
    // remainders in `generateName` never divide by zero.
    std::vector<std::string> names(1);
    for (const char letter : LanguageManager::findAndReplace(list, "||", "|")) {
        if (letter == '|')
            names.emplace_back();
        else
            names.back() += letter;
    }
    return names;
}

} // namespace

Ptr<PlayerDataVO> PlayerProxy::getDealer() const {
    return std::make_shared<PlayerDataVO>(
        PlayerDataVO{.id = DEALER_ID, .name = "Dealer", .hatId = 16, .type = PlayerType::DEALER, .seat = 8});
}

// The inverse of `getCityIdByPlayerId` as long as the index stays from 0 to below
// `POKER_PLAYER_PER_CITY`; a larger index would land in the next city.
int PlayerProxy::getPlayerIdByCity(int playerCityIndex, int cityId) const {
    return cityId * GameConfig::POKER_PLAYER_PER_CITY + playerCityIndex;
}

int PlayerProxy::getCityIdByPlayerId(int playerId) const {
    return playerId / GameConfig::POKER_PLAYER_PER_CITY;
}

Ptr<PlayerDataVO> PlayerProxy::getPlayerById(int playerId) {
    // A cached record keeps the name and level it was generated with, even if the language or
    // difficulty changes later.
    if (const auto cached = _data.playerDic.find(playerId); cached != _data.playerDic.end())
        return cached->second;
    return _data.playerDic[playerId] = generateOpponent(playerId);
}

Ptr<PlayerDataVO> PlayerProxy::generateOpponent(int playerId) const {
    const int cityLevel = require(proxy<TexasProxy>().getCityDefinition(getCityIdByPlayerId(playerId))).level;
    return std::make_shared<PlayerDataVO>(PlayerDataVO{
        .id = playerId,
        .name = generateName(playerId),
        .shirtId = 1,
        .hatId = hatOf(playerId),
        .gender = isFemale(playerId) ? PlayerGenderType::FEMALE : PlayerGenderType::MALE,
        .type = PlayerType::OPPONENT,
        .level = levelOf(playerId, cityLevel, proxy<AccountProxy>().isProDifficulty() ? HARD_LEVELS : EASY_LEVELS),
        .styleId = styleOf(playerId, cityLevel),
        .moodName = MoodName::RELAXED,
    });
}

std::string PlayerProxy::generateName(int playerId) const {
    const BaseLanguage& texts = require(require(proxy<LanguageProxy>().getCurrentLanguage()).data);
    const auto firstNames = splitNames(texts.text(isFemale(playerId) ? "femaleNames" : "maleNames"));
    const auto lastNames = splitNames(texts.text("lastNames"));
    const auto id = static_cast<std::size_t>(playerId);
    const std::size_t lastCount = lastNames.size();
    // The quotient shifts the last name by one after each full pass through the list, so that
    // first and last names do not repeat in step. With 10 last names, id 5 takes index 5 and id 15
    // takes index 6.
    return firstNames[id % firstNames.size()] + " " + lastNames[(id % lastCount + id / lastCount) % lastCount];
}

void PlayerProxy::addCurrentPlayer(const Ptr<PlayerDataVO>& player) {
    // The map and `currentPlayer` share one record, so a lookup by the user's id finds it instead
    // of generating an opponent. Both are set before the notification goes out.
    _data.playerDic[require(player).id] = player;
    _data.currentPlayer = player;
    sendNotification(NotificationList::CURRENT_PLAYER_ADDED);
}

} // namespace boxcar
