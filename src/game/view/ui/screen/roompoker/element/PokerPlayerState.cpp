/*
 * Draws a seated player's box and keeps its caption, rank and chips up to date. The offset for a
 * seat comes from a table chosen by the kind of game, and `init` uses it to build the controls and
 * then fills them through the same update methods that callers use later. Those methods do nothing
 * until `init` has run with a player, and again after disposal. Colours carry a rule of their own:
 * some lock the caption, which then holds until a forced update or a reset.
 */
#include "game/view/ui/screen/roompoker/element/PokerPlayerState.hpp"

#include "base/EnumText.hpp"
#include "game/GameConfig.hpp"
#include "game/StatusInfo.hpp"
#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/screen/roompoker/element/ActionWords.hpp"
#include "game/view/ui/screen/roompoker/element/CashString.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/Unicode.hpp"
#include "records/DecisionType.hpp"
#include "records/PlayerDataVO.hpp"
#include "records/PokerGameDataVO.hpp"

#include <span>

namespace boxcar {

namespace {

using StateColor = PokerPlayerState::StateColor;

// Where the box lies from its player, by seat.
constexpr Point EIGHT_PLAYERS[] = {{-130, -65}, {-75, -60}, {-90, -50}, {-100, -60},
                                   {-20, -60},  {-10, -50}, {-40, -60}, {30, -60}};
constexpr Point FIVE_PLAYERS[] = {{-151, -66}, {-166, -24}, {-90, -60}, {48, -24}, {44, -66}};
constexpr Point TWO_PLAYERS[] = {{-90, -40}, {0, -40}};

constexpr Rect PLAIN_FRAME{0, 0, 118, 38};
// Two pixels more than the plain frame on each side (118 + 4 = 122, 38 + 4 = 42), so the box grows
// about its centre and the labels need not move.
constexpr Rect TURN_FRAME{-2, -2, 122, 42};
constexpr Rect RANK_PLATE{92, 2, 24, 16};
// The caption starts at 7 and the plate at 92, which leaves the caption 92 - 7 - 2 = 83 pixels.
constexpr Point STATE_POSITION{7, 2}, RANK_POSITION{94, 1}, CHIPS_POSITION{7, 18};
/// The caption stops short of the rank's plate.
constexpr double STATE_WIDTH = RANK_PLATE.x - STATE_POSITION.x - 2;
constexpr double RANK_WIDTH = 20, CHIPS_WIDTH = 104;
constexpr double FONT_SIZE = 15;
constexpr double FOLDED_ALPHA = 0.8;
constexpr Color RANK_COLOR = Theme::DARK_WOOD;

// What a state colour means for the box: the tint of its caption, and whether an update in that
// colour locks it.
struct ColorRule {
    Color color;
    bool locks;
};

/// In the order of `StateColor`.
constexpr ColorRule COLORS[] = {
    {Theme::WHITE, false}, {0x9CE385, false}, {0xE3A083, true}, {0xE0DAD7, true}, {0xFF8624, true}};

// The enum's value is the index, so a new `StateColor` needs its entry at the same place in
// `COLORS`.
const ColorRule& ruleOf(StateColor color) {
    return COLORS[static_cast<std::size_t>(color)];
}

/// A move's word from the table's one map; any other caption is a text key of its own.
std::string captionOf(std::string_view action) {
    if (const auto move = fromText<DecisionType>(action))
        return actionCaption(*move);
    return toUpperCase(translate(action));
}

// The larger tables are tested first, since each test takes all seat counts from its limit up. A
// tournament uses the eight places however many seats it has.
std::span<const Point> offsetsOf(const PokerGameDataVO& game) {
    const int seats = game.playerSeatAmount;
    if (game.type == PokerGameTypes::TOURNAMENT || seats >= GameConfig::TOURNAMENT_TABLE_SEAT_AMOUNT)
        return EIGHT_PLAYERS;
    if (seats >= GameConfig::CASH_TABLE_SEAT_AMOUNT)
        return FIVE_PLAYERS;
    if (seats == std::ssize(TWO_PLAYERS))
        return TWO_PLAYERS;
    // Other table sizes have no offsets, and `offsetAt` then answers with the zero point.
    return {};
}

Ptr<Scale9Image> slicedImage(std::string_view texture, const Rect& grid) {
    return create<Scale9Image>(atlasTexture(texture), grid);
}

void setFrame(DisplayObject& object, const Rect& frame) {
    object.setPosition(frame.x, frame.y);
    object.setSize(frame.width, frame.height);
}

Ptr<StandardLabel> addLabel(Sprite& holder, Color color, HAlign align, double width) {
    const auto label = holder.add<StandardLabel>(
        "", LabelLook{.size = FONT_SIZE, .color = color, .font = Theme::font(), .align = align, .width = width});
    label->setTouchable(false);
    return label;
}

/// A label that has had to shrink is placed anew, to stay in the middle of its line.
void write(StandardLabel& label, std::string text, Point position) {
    label.updateText(std::move(text));
    label.setPosition(position);
}

} // namespace

Point PokerPlayerState::offsetAt(const PokerGameDataVO* game, int seat) {
    const auto offsets = game ? offsetsOf(*game) : std::span<const Point>();
    // Seats count from 0: at a table with five places seat 4 is the last with an offset, and seat
    // 5 gets the zero point.
    return seat < std::ssize(offsets) ? offsets[seat] : Point{};
}

// Without a player it returns before anything is built. The labels stay null and `_isInited`
// false, which is why each update checks that flag first.
void PokerPlayerState::init(const PlayerDataVO* player, Point offset) {
    if (!player)
        return;
    if (_seat == GameConfig::CASH_GAME_USER_SEAT_NUMBER && StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE)
        setVisible(false);

    // Without a space `find` gives `npos` and the whole name is kept; "Anna Maria" becomes "ANNA".
    _firstName = toUpperCase(player->name.substr(0, player->name.find(' ')));
    build(offset);
    // Set after the labels exist and before the calls below, which would otherwise return without
    // drawing.
    _isInited = true;

    endPlayerTurn();
    updateStateAndColor();
    updateRank(player->rank);
    updateChips(player->chipAmount);
}

// The button is added first, so it lies under the plate and the labels. These are not touchable,
// so that a tap on them still reaches the button.
void PokerPlayerState::build(Point offset) {
    const auto holder = add<Sprite>();
    holder->setPosition(offset);

    _background = holder->add<Button>();
    _background->setDefaultSkin(slicedImage("IF_playerinfo_dialog", {6, 6, 12, 12}));
    _background->setSelectedSkin(slicedImage("IF_playerinfo_dialog_outline", {8, 8, 12, 12}));
    _background->addEventListener(Events::TRIGGERED, this, [this] { toggleVisible(); });

    const Color white = ruleOf(StateColor::WHITE).color;
    _stateLabel = addLabel(*holder, white, HAlign::LEFT, STATE_WIDTH);
    _rankPlate = holder->addChild(slicedImage("IF_playerinfo_position", {1, 4, 6, 6}));
    setFrame(*_rankPlate, RANK_PLATE);
    _rankPlate->setTouchable(false);
    _rankLabel = addLabel(*holder, RANK_COLOR, HAlign::CENTER, RANK_WIDTH);
    _chipsLabel = addLabel(*holder, white, HAlign::LEFT, CHIPS_WIDTH);
}

void PokerPlayerState::updateChips(Chips chipsAmount) {
    if (!_isInited)
        return;
    // The raw value is kept, while the text stops at zero: -50 is remembered as -50 but written as
    // 0. `NO_CHIPS` is tested before that, so it clears the line.
    _shownChips = chipsAmount;
    write(*_chipsLabel, chipsAmount == NO_CHIPS ? "" : "$ " + cashString(std::max(0, chipsAmount)), CHIPS_POSITION);
}

void PokerPlayerState::updateRank(int rank) {
    if (!_isInited)
        return;
    // Nobody is ranked until the first hand is dealt.
    _rankPlate->setVisible(rank > 0);
    write(*_rankLabel, rank > 0 ? std::to_string(rank) : "", RANK_POSITION);
}

void PokerPlayerState::updateStateAndColor(StateColor color, std::string_view action, bool force) {
    if (!_isInited)
        return;
    if (!_isColorLocked || force) {
        _stateLabel->setColor(ruleOf(color).color);
        // Folding fades the whole box, not just the caption. The next update that gets through
        // with another action makes it opaque again.
        setAlpha(action == toText(DecisionType::FOLD) ? FOLDED_ALPHA : 1);
        write(*_stateLabel, action.empty() ? _firstName : captionOf(action), STATE_POSITION);
    }
    // Locking comes after drawing, so the update that locks still shows its own caption. The lock
    // is only ever added here: a forced WHITE update redraws a locked box but leaves it locked.
    _isColorLocked |= ruleOf(color).locks;
}

void PokerPlayerState::resetStateAndColor() {
    // The lock must go first, or the unforced update below would be ignored.
    _isColorLocked = false;
    updateStateAndColor();
}

void PokerPlayerState::showPlayerTurn() {
    if (!_isInited)
        return;
    _background->setSelected(true);
    setFrame(*_background, TURN_FRAME);
}

void PokerPlayerState::endPlayerTurn() {
    if (!_isInited)
        return;
    _background->setSelected(false);
    setFrame(*_background, PLAIN_FRAME);
}

void PokerPlayerState::toggleVisible() {
    if (_isInited)
        setVisible(!isVisible());
}

void PokerPlayerState::dispose() {
    // Cleared first, so that an update arriving later returns before it touches the labels.
    _isInited = false;
    Sprite::dispose();
}

} // namespace boxcar
