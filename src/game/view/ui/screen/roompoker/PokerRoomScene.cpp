/*
 * Puts the room together and handles what needs several of the table's parts at once: seating a
 * player, showing a decision and clearing up after a hand. The clearing is a chain in which each
 * step starts the next after a wait: the chips fly, `onPaid` runs, the players' cards go back,
 * then the board. The waits pass through the table's `shortenedWait`, so that a skipped hand can
 * hurry them.
 */
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"

#include "game/NotificationList.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

namespace {

constexpr double BACKGROUND_X = -133;
constexpr double LOGO_BOTTOM = 325;
constexpr Point POT_POSITION{(Table::WIDTH - PotBox::WIDTH) / 2, 310};

/// Whether the others must answer the action.
bool raisesTheStakes(DecisionType action) {
    using enum DecisionType;
    // The big blind counts because the others have to match it; the small blind and a call do not.
    return action == BET || action == RAISE || action == BIG_BLIND || action == ALL_IN;
}

} // namespace

void PokerRoomScene::init(std::string_view roomBg, const TableDataVO& tableData, int cityId, bool isTournament) {
    addChild(_table)->init(tableData);

    Sprite& felt = *_table->layers().table;
    // The picture goes onto the felt first, so that the logo and the pot are drawn over it.
    felt.addChild(getBackground(roomBg))->setX(BACKGROUND_X);
    if (isTournament)
        addCityLogo(cityId);
    _pot = felt.add<PotBox>();
    _pot->setPosition(POT_POSITION);

    _chips.init();
    _marks.init();
}

Ptr<Sprite> PokerRoomScene::getBackground(std::string_view roomBg) {
    const auto background = create<Sprite>();
    const auto room = background->add<Image>(create<UIHelper>()->getTextureOutofAtlasses(roomBg));
    // On a screen that is wider than the picture, its mirror images carry the train on.
    if (room->width() * ScreenScaling::current().contentScaling < Stage::current().stageWidth())
        for (const double x : {0.0, 2 * room->width()}) {
            // Flipped, a picture reaches to the left of its x. The one at 0 covers -width to 0 and
            // the one at twice the width covers width to 2 * width, so each joins the room at the
            // same edge.
            const auto neighbour = background->add<Image>(room->texture());
            neighbour->setX(x);
            neighbour->setScaleX(-1);
        }
    return background;
}

void PokerRoomScene::addCityLogo(int cityId) {
    const auto logo = _table->layers().table->addChild(createImage("saloonLogo_" + std::to_string(cityId)));
    // Placed by its lower edge, so logos of different heights all stand on the same line.
    logo->setPosition((Table::WIDTH - logo->width()) / 2, LOGO_BOTTOM - logo->height());
}

void PokerRoomScene::addPokerPlayer(const Ptr<PokerPlayer>& display, int seat, Point boxOffset) {
    if (!_table->isReady())
        return;
    _seats.addPokerPlayer(display, seat, boxOffset);
    _peekEyes.initializePeek(seat);
}

void PokerRoomScene::increaseChipAmountBySeatId(Chips amount, int seat, DecisionType action, int keys) {
    // The amount adds to what the seat has already staked: 30 on top of 20 shows 50.
    if (const auto field = _seats.betField(seat))
        field->setAmount(field->getAmount() + amount);
    _seats.colorizeAsActed(seat, action);

    if (raisesTheStakes(action)) {
        _seats.colorizeBetFieldsLow(seat);
        if (action == DecisionType::ALL_IN)
            _seats.colorizeBetfieldAsAllIn(seat);
        // Houses fly only with a move that raises the stakes; for a call, `keys` has no effect.
        if (keys > 0)
            _chips.playIncreaseKeyAnimation(seat, keys);
    }
    if (amount > 0)
        _chips.playIncreaseChipAnimation(seat);
}

// `onPaid` is called unchecked and must not be empty. Without `clearsCards` the chain ends there,
// so `TABLE_CLEANED` is not reported either.
void PokerRoomScene::cleanTable(const std::vector<PokerGameWinnerDataVO>& winners, std::function<void()> onPaid,
                                bool clearsCards) {
    // In a skipped hand no chips fly, but the pile is still hidden and the steps below still
    // follow.
    if (!isRoundSkipped())
        for (const auto& winner : winners)
            _chips.sendChiptoWinnerAnimation(winner.seatId);
    _chips.hidePile();
    _table->after(_table->shortenedWait(TableChips::FLIGHT_DURATION), [this, clearsCards, onPaid = std::move(onPaid)] {
        onPaid();
        if (clearsCards)
            clearPlayerCards();
    });
}

void PokerRoomScene::clearPlayerCards() {
    for (const int seat : _seats.usedSeats())
        _cards.playFoldCardAnimation(seat);
    _cards.removeFoldedCopies();
    _seats.resetAllPlayerState();
    _table->after(_table->shortenedWait(TableCards::FOLD_DURATION), [this] { clearDealerCards(); });
}

void PokerRoomScene::clearDealerCards() {
    _cards.clearDealerCardsAnimation();
    sendNotification(NotificationList::DEALER_CLEANING_TABLE);
    _table->reportAfter(_table->shortenedWait(TableCards::BOARD_BACK_DURATION), PokerRoomScreen::TABLE_CLEANED);
}

void PokerRoomScene::dispose() {
    _table->dispose();
    _seats.clear();
    _cards.clear();
    BaseScreenLayer::dispose();
}

} // namespace boxcar
