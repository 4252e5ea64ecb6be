/*
 * Lists the kinds of poker game and gives each a text by its position: CASH_GAME, the first, goes
 * with "cashgame", so both lists must keep the same order.
 */
#pragma once

#include <array>
#include <string_view>

namespace boxcar {

enum class PokerGameTypes {
    CASH_GAME,
    BIG_ASSET_GAME,
    TOURNAMENT,
    WILD_CARD_TOURNAMENT,
    TRANSPORT_GAME,
    MAYOR_GAME,
    MAGNATE_GAME,
    TUTORIAL_GAME,
    RANDOM_TOURNAMENT_GAME,
};

constexpr auto enumTexts(PokerGameTypes) {
    return std::to_array<std::string_view>({"cashgame", "specialTournament", "tournament", "wildCardTournament",
                                            "transport", "mayorGame", "magnateGame", "tutorialGame",
                                            "randomTournamentGame"});
}

} // namespace boxcar
