/*
 * Hands a fixed list of type names to the AMF layer in one pass, in the order of the list.
 */
#include "game/db/CustomClassRegisterer.hpp"

#include "platform/storage/AmfTypes.hpp"

namespace boxcar::CustomClassRegisterer {
namespace {

// Some entries repeat the ALIAS of a struct, such as CurrencyDataVO, CurrencyProxyDataVO and
// DailyIncomeDataVO, and must be spelled exactly alike. Renaming a struct in the code does not
// call for a new string here, while a changed string no longer matches the records already stored
// under the old one.
constexpr std::string_view ALIASES[] = {
    "AccountDataVO",
    "GameStateDataVO",
    "CurrencyProxyDataVO",
    "HatProxyDataVO",
    "TrophyProxyDataVO",
    "OptionsProxyDataVO",
    "ScreenProxyDataVO",
    "PokerGameProxyDataVO",
    "PokerGameDataVO",
    "PokerRoundDataVO",
    "PlayerModel",
    "PokerPlayerHouseDataVO",
    "RewardProxyDataVO",
    "RewardDataVO",
    "CurrencyDataVO",
    "ScoreProxyDataVO",
    "StatisticsProxyDataVO",
    "TutorialProxyDataVO",
    "PokerGameSaveDataVO",
    "PokerPlayerCards",
    "CardDataVO",
    "HatDataVO",
    "BigTransportDataVO",
    "TransportDataVO",
    "DailyIncomeDataVO",
    "ITrophyItem",
    "TrophyItemDataVO",
    "BaseBuildingDataVO",
    "PositionDataVO",
    "CardPositionDataVO",
    "BaseNPCDataVO",
    "PlayerDataVO",
    "TableDataVO",
    "Vector",
    "Point",
    "String",
    "TownDataVO",
    "ApplicationDataVO",
    "RandomTournamentProxyDataVO",
    "LanguageProxyDataVO",
    "GameSpec",
    "GameDataVO",
    "TransportGameSpec",
    "CashGameSpec",
    "TournamentGameSpec",
    "PPAEventDataVO",
    "PlayerCheatDataVO",
    "AnalyticsProxyDataVO",
    "Class",
};

} // namespace

// Nothing remembers that this has run; a second call registers each alias again.
void init() {
    for (const std::string_view alias : ALIASES)
        amf::registerClassAlias(alias);
}

} // namespace boxcar::CustomClassRegisterer
