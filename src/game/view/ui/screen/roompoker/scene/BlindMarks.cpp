/*
 * Creates three marks on the table's blind layer and sends them to the seats of each new hand,
 * with `init` needed first because the update moves the images it made.
 */
#include "game/view/ui/screen/roompoker/scene/BlindMarks.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/view/ui/screen/roompoker/scene/Table.hpp"
#include "platform/display/Image.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

namespace {

constexpr double GLIDE = 1, FIRST_GLIDE = 0.1;
constexpr std::size_t OWN_SPOT = 0, SPOT_BESIDE_BUTTON = 1;

} // namespace

void BlindMarks::init() {
    const auto& layer = _table.layers().blindButtons;
    const auto addMark = [&layer](std::string_view texture) { return layer->add<Image>(atlasTexture(texture)); };
    _smallBlind = addMark("mark_smallblind");
    _bigBlind = addMark("mark_bigblind");
    _dealer = addMark("mark_dealer");
    // Until the first hand they have no place on the table.
    layer->setVisible(false);
}

void BlindMarks::updateBlindMarks(int dealerSeat, int smallBlindSeat, int bigBlindSeat, int roundNumber) {
    // Until the table is ready its layout isn't filled in, and the lookup by seat below would
    // throw.
    if (!_table.isReady())
        return;
    const auto move = [&](const Ptr<Image>& mark, int seat, std::size_t spot) {
        const auto& place = _table.layout().blindPositionList.at(seat).at(spot);
        _table.fly(mark, roundNumber == 1 ? FIRST_GLIDE : GLIDE, {.x = place.x, .y = place.y});
    };
    _table.layers().blindButtons->setVisible(true);
    // When the dealer also posts the small blind, both marks belong to one seat. The small blind
    // then takes the second spot, so that the dealer's button doesn't cover it.
    move(_smallBlind, smallBlindSeat, smallBlindSeat == dealerSeat ? SPOT_BESIDE_BUTTON : OWN_SPOT);
    move(_bigBlind, bigBlindSeat, OWN_SPOT);
    move(_dealer, dealerSeat, OWN_SPOT);
}

} // namespace boxcar
