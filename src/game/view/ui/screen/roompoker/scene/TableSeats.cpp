/*
 * Keeps, for each seat, the figure, bet field, info box, mood caption and house keys, and puts
 * them on their layers. Reading goes through at, which answers an unknown seat with an empty
 * record, so most operations simply skip missing parts. Writing goes through the map's index
 * operator, which creates the record. A player's removal ends the figure and box but keeps the bet
 * field for the gathering of the pot. The layout must be loaded before anything is placed, and
 * clear drops the records without disposing what they hold.
 */
#include "game/view/ui/screen/roompoker/scene/TableSeats.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/element/HouseKeyStack.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerMoodText.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/screen/roompoker/scene/Table.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/controls/SlicedImage.hpp"

#include <algorithm>
#include <cmath>

namespace boxcar {

namespace {

using StateColor = PokerPlayerState::StateColor;

/// Houses are only staked at tables of five.
constexpr std::array<PositionDataVO, 5> KEY_SPOTS{
    {{261, 334, 45}, {235, 234, 105}, {330, 154, 180}, {520, 144, -150}, {590, 260, -80}}};

Point betPosition(const TableDataVO& layout, int seat) {
    // Where the layout has it, the first seat's tag would reach under the first board card.
    constexpr Point CLEAR_OF_THE_BOARD{-14, -6};
    return pointOf(layout.chipPositionList.at(seat)) + (seat == 0 ? CLEAR_OF_THE_BOARD : Point{});
}

/// A long caption over its hat reaches over the seat's box, and would hide the name and stack for as long as it
/// stands. It moves the shortest way off the box, with a little room between.
void moveOffBox(DisplayObject& caption, const DisplayObject& box) {
    constexpr double ROOM = 4;
    if (!box.isVisible())
        return;
    // The two objects sit in different layers, so the box is brought into the coordinates of the
    // caption's parent, where the caption's position is set. The caption must therefore have a
    // parent by now.
    const Rect boxArea =
        box.boundsUnder(caption.parent()->stageTransform().inverted() * box.stageTransform()).inflated(ROOM, ROOM);
    // The caption pops up from nothing, so its full size is that of its lines.
    const Rect lines = caption.localBounds();
    const Rect full{caption.x() + lines.x, caption.y() + lines.y, lines.width, lines.height};
    if (full.intersected(boxArea).isEmpty())
        return;
    // One move for each side: left, right, up, down. With a box area of x 100 to 180 and y 50 to
    // 90, and a caption of x 160 to 220 and y 60 to 80, they are -120, 20, -30 and 30, so the
    // caption goes 20 to the right. On a tie the earlier one wins.
    const Point moves[] = {{boxArea.x - full.right(), 0},
                           {boxArea.right() - full.x, 0},
                           {0, boxArea.y - full.bottom()},
                           {0, boxArea.bottom() - full.y}};
    const auto length = [](Point move) { return std::abs(move.x) + std::abs(move.y); };
    caption.setPosition(caption.position() + *std::ranges::min_element(moves, {}, length));
}

} // namespace

// Looking a seat up must not create it, as the map's index operator would. The shared empty record
// also makes the returned reference valid for a seat that is unknown.
const TableSeats::Seat& TableSeats::at(int seat) const {
    static const Seat EMPTY;
    const auto found = _seats.find(seat);
    return found == _seats.end() ? EMPTY : found->second;
}

std::vector<int> TableSeats::usedSeats() const {
    std::vector<int> used;
    // A mood caption or a key stack alone also creates a record, so the bet field is what tells
    // that a figure has sat here. The map yields the seats in ascending order.
    for (const auto& [index, seat] : _seats)
        if (seat.betField)
            used.push_back(index);
    return used;
}

// The dealer is not recorded as a seat, so the figure, bet field and box lookups do not find this
// figure. Index 0 puts it behind the players already on the layer.
void TableSeats::addDealer(const Ptr<PokerPlayer>& display, int dealerSeat) {
    // The figure turns inside its holder, so an angle of 0 faces the table.
    const auto holder = create<Sprite>();
    placeAt(*holder, _table.layout().playerPositionList.at(dealerSeat));
    holder->addChild(display);
    _table.layers().players->addChildAt(holder, 0);
}

void TableSeats::addPokerPlayer(const Ptr<PokerPlayer>& display, int seat, Point boxOffset) {
    if (!_table.isReady())
        return;
    const auto& layers = _table.layers();
    const auto& place = _table.layout().playerPositionList.at(seat);
    // Forced, so the id of 0 is not compared and whoever sits here goes.
    removePokerPlayer(seat, 0, true);

    auto& parts = _seats[seat];
    parts.figure = layers.players->addChild(display);
    placeAt(*display, place);

    // The removal above leaves the old bet field in place, so it has to end here before its
    // successor is made.
    disposeAndReset(parts.betField);
    parts.betField = layers.chips->add<PokerGameBetField>();
    parts.betField->setPosition(betPosition(_table.layout(), seat));
    parts.betField->hide();

    parts.infoBox = layers.pokerStates->add<PokerPlayerState>(seat);
    parts.infoBox->init(display->getPlayerData().get(), boxOffset);
    // Only the position is taken from the place, not its angle, so the box stays upright beside a
    // turned figure.
    parts.infoBox->setPosition(pointOf(place));
    parts.boxOffset = boxOffset;
}

// The record is fetched before the figure that supplies it is disposed. An empty seat, or one with
// another player when not forced, returns null and changes nothing. The bet field and mood caption
// are left alone, and the key stack stays with its count at 0.
Ptr<const PlayerDataVO> TableSeats::removePokerPlayer(int seat, int playerId, bool force) {
    auto player = figure(seat) ? figure(seat)->getPlayerData() : nullptr;
    if (!player || (!force && player->id != playerId))
        return nullptr;
    disposeAndReset(_seats[seat].figure);
    disposeAndReset(_seats[seat].infoBox);
    updateKeys(seat, 0);
    return player;
}

void TableSeats::addHouseKeyStacks(int seat) {
    if (!_table.isReady())
        return;
    // The spot is looked up before the record is touched: a seat above 4 throws here and leaves no
    // half-made entry behind.
    const auto& spot = KEY_SPOTS.at(seat);
    _seats[seat].keys = _table.layers().houseKeys->add<HouseKeyStack>();
    placeAt(*_seats[seat].keys, spot);
}

void TableSeats::updateKeys(int seat, int amount) {
    if (const auto& keys = at(seat).keys)
        keys->setKeyAmount(amount);
}

// Field and box are painted independently, so a seat with only one of them still gets its colour.
// The member pointer picks which of the field's colour methods runs.
void TableSeats::colorize(int seat, void (PokerGameBetField::*paint)(), StateColor color, std::string_view word) {
    if (const auto field = betField(seat))
        std::invoke(paint, field);
    if (const auto box = infoBox(seat))
        box->updateStateAndColor(color, word);
}

void TableSeats::colorizeAsActed(int seat, DecisionType word) {
    colorize(seat, &PokerGameBetField::colorizeIncreaseBet, StateColor::GREEN, toText(word));
}

void TableSeats::colorizeBetfieldAsCall(int seat) {
    colorizeAsActed(seat, DecisionType::CALL);
}

void TableSeats::colorizeBetfieldAsFold(int seat) {
    colorize(seat, &PokerGameBetField::colorizeFold, StateColor::GRAY, toText(DecisionType::FOLD));
}

void TableSeats::colorizeBetfieldAsAllIn(int seat) {
    colorize(seat, &PokerGameBetField::colorizeAllIn, StateColor::RED, toText(DecisionType::ALL_IN));
}

void TableSeats::colorizeBetFieldsLow(int exceptSeat) {
    for (const auto& [index, seat] : _seats) {
        if (index == exceptSeat)
            continue;
        // Skips fields with a locked colour, so that a fold or an all-in stays visible when a
        // later bet turns the others low.
        if (seat.betField && !seat.betField->isColorLocked())
            seat.betField->colorizeLowBet();
        if (seat.infoBox)
            seat.infoBox->updateStateAndColor();
    }
}

void TableSeats::showWinnersInPlayerInfoPopup(const std::vector<int>& seats) {
    for (const int seat : seats)
        if (const auto box = infoBox(seat))
            box->updateStateAndColor(StateColor::ORANGE, "pokerTermWinner", true);
}

void TableSeats::showResult(int seat, const std::vector<std::string>& lines) {
    constexpr double FONT_SIZE = 15, LINE_HEIGHT = 17, PADDING = 7, WIDEST = 190;
    constexpr Color FIRST_LINE = 0xFF8624;
    // The old plate goes before the checks, so a call with no lines, or for a seat without a box,
    // still clears the last result.
    hideResult();
    if (lines.empty() || !_table.isReady() || !at(seat).infoBox)
        return;
    _resultPlate = _table.layers().pokerStates->add<Sprite>();
    _resultPlate->setTouchable(false);
    // Added before the labels so that it lies behind them, but sized only at the end, when the
    // widest line is known.
    const auto background =
        _resultPlate->addChild(create<Scale9Image>(atlasTexture("IF_playerinfo_dialog"), Rect{6, 6, 12, 12}));
    double width = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto label =
            _resultPlate->add<StandardLabel>(lines[index], LabelLook{.size = FONT_SIZE,
                                                                     .color = index == 0 ? FIRST_LINE : Theme::WHITE,
                                                                     .font = Theme::font(),
                                                                     .align = HAlign::LEFT,
                                                                     .width = WIDEST});
        label->setPosition(PADDING, 2 + LINE_HEIGHT * static_cast<double>(index));
        width = std::max(width, label->measureText().width);
    }
    const double height = 4 + LINE_HEIGHT * static_cast<double>(lines.size());
    // Two lines sit at y 2 and 19 and make the plate 38 high. A widest line of 120 gives 134
    // across; anything beyond 190 is capped, for 204.
    background->setSize(std::min(width, WIDEST) + 2 * PADDING, height);
    // In the place of the box, or under it where it is shown.
    const auto& box = *at(seat).infoBox;
    // A visible box 60 high pushes the plate down by 62, while a hidden one leaves it at the box's
    // own place.
    const double below = box.isVisible() ? box.height() + 2 : 0;
    _resultPlate->setPosition(pointOf(_table.layout().playerPositionList.at(seat)) + at(seat).boxOffset +
                              Point{0, below});
}

void TableSeats::hideResult() {
    disposeAndReset(_resultPlate);
}

void TableSeats::resetAllPlayerState() {
    for (const auto& [index, seat] : _seats)
        if (seat.infoBox)
            seat.infoBox->resetStateAndColor();
}

void TableSeats::updatePlayerState(int seat, Chips chips, std::optional<int> rank) {
    const auto box = infoBox(seat);
    if (!box)
        return;
    box->updateChips(chips);
    if (rank)
        box->updateRank(*rank);
}

void TableSeats::toggleVisiblePlayerState(int seat) {
    if (const auto box = infoBox(seat))
        box->toggleVisible();
}

// A seat that matches no record ends the turn everywhere, which is how hideActivePlayer works.
void TableSeats::showActivePlayer(int activeSeat) {
    for (const auto& [index, seat] : _seats) {
        if (!seat.infoBox)
            continue;
        if (index == activeSeat)
            seat.infoBox->showPlayerTurn();
        else
            seat.infoBox->endPlayerTurn();
    }
}

// Works from the layout rather than the figure, so a seat without a player can have a caption too.
// The position is settled in order: over the seat, then off a visible box, and last the stage
// check on the result.
void TableSeats::animatePlayerMood(PokerPlayerStates state, int seat) {
    const Point place = pointOf(_table.layout().playerPositionList.at(seat));
    auto& mood = _seats[seat].mood;
    disposeAndReset(mood);
    mood = _table.layers().moodTexts->add<PlayerMoodText>(state, seat, _languageName);
    mood->setPosition(place);
    if (const auto box = infoBox(seat))
        moveOffBox(*mood, *box);
    UIHelper::checkForStageLimits(mood, &_table.scene());
    // The handler looks the seat up again when the animation ends, instead of keeping the local
    // reference. Clearing the pointer there lets the next caption start from an empty slot.
    mood->addEventListener(PlayerMoodText::ANIMATION_COMPLETE, &_table,
                           [this, seat] { disposeAndReset(_seats[seat].mood); });
}

} // namespace boxcar
