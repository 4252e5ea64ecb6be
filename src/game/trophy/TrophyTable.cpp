/*
 * Holds the fixed data of the trophies in one table and builds two things from it: an account's
 * records, and the observers that judge play. makeTrophies walks the rows and yields records keyed
 * by id. makeTrophyObserver goes the other way, from a record's id to its row and on to the
 * function that builds the observer. The id is thus the one link between a stored record and its
 * rule, and changing it would tie saved progress to another rule or to none.
 */
#include "game/trophy/TrophyTable.hpp"

#include "game/trophy/item/GameTrophies.hpp"
#include "game/trophy/item/HandTrophies.hpp"

#include <algorithm>

namespace boxcar {
namespace {

// Pairs an id with the function that builds its observer, so that table data can pick a class at
// run time.
struct Watcher {
    int id;
    Ptr<ITrophyItem> (*create)(const Ptr<TrophyItemDataVO>&);
};

// Takes the id from the observer class itself, so a row cannot pair a class with another's id. The
// class needs an ID and a constructor that takes the record alone.
template <class Observer>
constexpr Watcher BY{Observer::ID, [](const Ptr<TrophyItemDataVO>& trophy) -> Ptr<ITrophyItem> {
                         // Family trophies fit this one-argument call because FamilyTrophy
                         // supplies the value: Bust25 builds BaseBustX with the trophy and 25.
                         return std::make_shared<Observer>(trophy);
                     }};

// The image name is a key of its own and does not follow from the text key: trop_place1Tournament
// goes with 1place_tournament.
struct Row {
    Watcher watcher;
    const char* name;
    const char* description;
    const char* imageName;
    TrophyType type;
    // Rising values, three for a TROPHY or MEDAL and one for a SPECIAL. The vectors are filled
    // during static initialisation, so another file's static initialisers must not rely on the
    // table.
    std::vector<int> thresholds;
    Point position;
};

using enum TrophyType;

// clang-format off
const Row TROPHIES[] = {
    {BY<Tournament1stPlace>, "trop_place1Tournament", "trop_desc_place1Tournament", "1place_tournament",
     TROPHY, {1, 10, 20}, {-30, 251}},
    {BY<Tournament2ndPlace>, "trop_place2Tournament", "trop_desc_place2Tournament", "2place_tournament",
     TROPHY, {1, 10, 20}, {241, 288}},
    {BY<Tournament3rdPlace>, "trop_place3Tournament", "trop_desc_place3Tournament", "3place_tournament",
     TROPHY, {1, 10, 20}, {307, 245}},
    {BY<Tournament4thPlace>, "trop_place4Tournament", "trop_desc_place4Tournament", "place4tournament",
     MEDAL, {1, 10, 20}, {65, 506}},
    {BY<Tournament5thPlace>, "trop_place5Tournament", "trop_desc_place5Tournament", "place5tournament",
     MEDAL, {1, 10, 20}, {690, 454}},
    {BY<AllInBeforeFlop>, "trop_allinbeforeflop", "trop_desc_allinbeforeflop", "allinbeforeflop",
     MEDAL, {1, 100, 200}, {341, 478}},
    {BY<AllInAfterFlop>, "trop_allinafterflop", "trop_desc_allinafterflop", "allinafterflop",
     MEDAL, {1, 100, 200}, {198, 444}},
    {BY<AllInAfterTurn>, "trop_allinafterturn", "trop_desc_allinafterturn", "allinafterturn",
     MEDAL, {1, 100, 200}, {531, 524}},
    {BY<AllInAfterRiver>, "trop_allinafterriver", "trop_desc_allinafterriver", "allinafterriver",
     MEDAL, {1, 100, 200}, {285, 429}},
    {BY<BigTournament>, "trop_bigTournament", "trop_desc_bigTournament", "bigtournament",
     TROPHY, {1, 5, 10}, {-4, 116}},
    {BY<Comeback>, "trop_backNeedChips", "trop_desc_backNeedChips", "backneedchips", TROPHY, {1, 3, 5}, {155, 335}},
    {BY<TightPlayer>, "trop_lose0chips", "trop_desc_lose0chips", "lose0chips", TROPHY, {10, 15, 20}, {63, 280}},
    {BY<Bluffing>, "trop_blufandwin", "trop_desc_blufandwin", "blufandwin", MEDAL, {1, 25, 50}, {157, 519}},
    {BY<Boiler>, "trop_multisteam", "trop_desc_multisteam", "multisteamy", TROPHY, {10, 50, 250}, {479, 333}},
    {BY<BigLaydown>, "trop_biglaydown", "trop_desc_biglaydown", "biglaydown", MEDAL, {1, 25, 50}, {123, 434}},
    {BY<UnyieldingPlayer>, "trop_bustonfire", "trop_desc_bustonfire", "bustonfire", TROPHY, {1, 5, 10}, {400, 350}},
    {BY<BravePlayer>, "trop_winmultipot", "trop_desc_winmultipot", "winmultipot", TROPHY, {1, 2, 3}, {328, 345}},
    {BY<BeatenPair>, "trop_beat1pair", "trop_desc_beat1pair", "beatapair", MEDAL, {1, 50, 100}, {-25, 460}},
    {BY<BeatenTwoPair>, "trop_beat2pair", "trop_desc_beat2pair", "beat2pair", MEDAL, {1, 20, 40}, {578, 438}},
    {BY<BeatenThreeOfAKind>, "trop_beat3ofakind", "trop_desc_beat3ofakind", "beat3ofkind",
     TROPHY, {1, 10, 20}, {531, 240}},
    {BY<BeatenStraight>, "trop_beatastraight", "trop_desc_beatastraight", "beatastraight",
     TROPHY, {1, 5, 10}, {118, 227}},
    {BY<BeatenFlush>, "trop_beataflush", "trop_desc_beataflush", "beataflush", TROPHY, {1, 2, 3}, {493, 136}},
    {BY<BeatenFullHouse>, "trop_beatafullhouse", "trop_desc_beatafullhouse", "beatfullhouse",
     TROPHY, {1, 10, 20}, {385, 168}},
    {BY<BeatenFourOfAKind>, "trop_beat4ofakind", "trop_desc_beat4ofakind", "beat4ofkind",
     TROPHY, {1, 10, 20}, {602, 171}},
    {BY<AllInVs1>, "trop_allinvs1", "trop_desc_allinvs1", "allinvs1", MEDAL, {1, 30, 90}, {428, 502}},
    {BY<AllInVs2>, "trop_allinvs2", "trop_desc_allinvs2", "allinvs2", MEDAL, {1, 20, 40}, {240, 487}},
    {BY<AllInVs3>, "trop_allinvs3", "trop_desc_allinvs3", "allinvs3", MEDAL, {1, 20, 40}, {620, 505}},
    {BY<Bust25>, "trop_bust25", "trop_desc_bust25", "beat10", TROPHY, {1, 10, 20}, {8, 330}},
    {BY<Bust100>, "trop_bust100", "trop_desc_bust100", "beat25", TROPHY, {1, 10, 20}, {635, 332}},
    {BY<Bust250>, "trop_bust250", "trop_desc_bust250", "beat50", TROPHY, {1, 10, 20}, {223, 149}},
    {BY<Dare>, "trop_beat1player", "trop_desc_beat1player", "beat01players", MEDAL, {1, 50, 100}, {411, 428}},
    {BY<DareMore>, "trop_beat2players", "trop_desc_beat2players", "beat02players", MEDAL, {1, 25, 50}, {39, 433}},
    {BY<DareAll>, "trop_beat3players", "trop_desc_beat3players", "beat10players", MEDAL, {1, 12, 25}, {501, 463}},
    {BY<CoalMine>, "coalmine_Trop", "coalmine_Trop_desc", "coalmine", SPECIAL, {1}, {205, 104}},
    {BY<CopperMine>, "coppermine_Trop", "coppermine_Trop_desc", "coppermine", SPECIAL, {1}, {656, 3}},
    {BY<GoldMine>, "goldmine_Trop", "goldmine_Trop_desc", "goldmine", SPECIAL, {1}, {141, 0}},
    {BY<NationalPark>, "nationalpark_Trop", "nationalpark_Trop_desc", "nationalparc", SPECIAL, {1}, {354, 110}},
    {BY<OilField>, "oilfield_Trop", "oilfield_Trop_desc", "oilfield", SPECIAL, {1}, {502, 4}},
};
// clang-format on

} // namespace

// Allocates new records on each call. Fields that the initialiser leaves out keep the defaults of
// TrophyItemDataVO.
TrophyMap makeTrophies() {
    TrophyMap trophies;
    // Ids must be unique: of two rows with one id, the later would win here but the earlier in
    // makeTrophyObserver, so record and observer would disagree.
    for (const auto& row : TROPHIES)
        trophies[row.watcher.id] = std::make_shared<TrophyItemDataVO>(TrophyItemDataVO{
            .id = row.watcher.id,
            .name = row.name,
            .imageName = row.imageName,
            .description = row.description,
            .type = row.type,
            .position = row.position,
            .progressValues = row.thresholds,
        });
    return trophies;
}

Ptr<ITrophyItem> makeTrophyObserver(const Ptr<TrophyItemDataVO>& trophy) {
    // The trophy must not be null, since its id is read for the search.
    const auto row = std::ranges::find(TROPHIES, trophy->id, [](const Row& each) { return each.watcher.id; });
    // The observer keeps the pointer it is given, so it shares the record with the caller and
    // keeps it alive.
    return row == std::end(TROPHIES) ? nullptr : row->watcher.create(trophy);
}

} // namespace boxcar
