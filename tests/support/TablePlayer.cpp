/*
 * Plays poker through the on-screen buttons and compares the figures written on the table with the
 * engine's. `playUntil` is the main loop: it steps the driver until a notification arrives, looks
 * for a prompt, checks the numbers and then answers through `play` or a tap on the show or hide
 * button. The checks rest on `unmatchedStake`: the table shows the part of a bet that nobody can
 * match as back in its owner's stack, while the engine still counts it as staked. The expected
 * stacks, bets and pot are all corrected by that amount.
 */
#include "support/TablePlayer.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "platform/controls/Slider.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/TextField.hpp"
#include "poker/PokerModel.hpp"

#include <gtest/gtest.h>

namespace boxcar::test {

namespace {

/// The longest that a working table goes without any notification, with room to spare.
constexpr double STALL_SECONDS = 15;
constexpr std::string_view SHOW_CARDS = "showCards", HIDE_CARDS = "hideCards";

/// The number in the last text of an object, without its "$" and its dots.
Chips amountIn(const DisplayObject& object) {
    // The amount must be the object's last text: "$1.250" is read as 1250. An object without texts
    // breaks the precondition of `back()`.
    std::string digits = textsIn(object).back();
    std::erase_if(digits, [](char each) { return each == '$' || each == '.'; });
    return std::stoi(digits);
}

} // namespace

// Say one seat has staked 500 in chips, and its only opponent 200 with 100 more behind and no
// possessions. The opponent can reach 300 at most, so 200 of the 500 are unmatched. Had the
// opponent folded or been all in, its limit would be 200 and the unmatched part 300.
std::optional<Unmatched> unmatchedStake(const poker::PokerSave& save) {
    const auto& round = save.round();
    // What a seat has put in, plus its chips and the value of its possessions if it may still act.
    // Folded and all-in seats stay at their stake.
    const auto mostThatCanBePut = [&](int seat) {
        const auto& player = save.players[seat];
        const bool mayAct = player && round.isPlaying(seat) && !round.isAllIn(seat);
        return round.stakeOf(seat) + (mayAct ? player->chipAmount + player->possessionValue() : 0);
    };
    std::vector<std::pair<Chips, int>> stakes;
    for (const int seat : round.dealtSeats())
        stakes.emplace_back(round.stakeOf(seat), seat);
    // Puts the largest stake first. If two seats share it, either may come first: the other can
    // answer all of it, and nothing is unmatched.
    std::ranges::sort(stakes, std::greater());
    // A lone stake has no opponent to be measured against.
    if (stakes.size() < 2)
        return std::nullopt;
    const auto [most, owner] = stakes.front();
    Chips answerable = 0;
    for (const int seat : round.dealtSeats())
        if (seat != owner)
            answerable = std::max(answerable, mostThatCanBePut(seat));
    // Houses are not split: only chips come back.
    const Chips chips = std::min(most - answerable, round.playersPlaying[owner]->bettedChips);
    if (chips <= 0)
        return std::nullopt;
    return Unmatched{owner, chips};
}

Chips winnable(const poker::PokerSave& save) {
    Chips staked = 0;
    for (const int seat : save.round().dealtSeats())
        staked += save.round().stakeOf(seat);
    const auto unmatched = unmatchedStake(save);
    return staked - (unmatched ? unmatched->chips : 0);
}

// Goes depth first, with a parent's own text before those of its children. Callers depend on this
// order: `caption` takes the first text and `amountIn` the last.
std::vector<std::string> textsIn(const DisplayObject& object) {
    std::vector<std::string> texts;
    if (const auto* const field = dynamic_cast<const TextField*>(&object); field && !field->text().empty())
        texts.push_back(field->text());
    if (const auto* const sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children())
            std::ranges::copy(textsIn(*child), std::back_inserter(texts));
    return texts;
}

PokerRoomScene& TablePlayer::scene() {
    return mediator<PokerRoomScreenMed>().pokerScreen().roomScene();
}

bool TablePlayer::isAsked() const {
    return _driver.find(ControlledTriggerList::CALL) != nullptr;
}

bool TablePlayer::isAskedToShowCards() const {
    return _driver.find(SHOW_CARDS) != nullptr;
}

void TablePlayer::play(Move move) {
    _driver.waitUntil([this] { return isAsked(); }, "the user's turn");
    // Where no bet is offered, the call is as far as the user can go.
    const bool canBet = _driver.find(ControlledTriggerList::RAISE) != nullptr;
    // Folds and calls end here, as does a bet that cannot be made. Only a bet with the raise
    // button on show reaches the slider below.
    switch (move) {
    case Move::FOLD: return _driver.tap(ControlledTriggerList::FOLD);
    case Move::FOLD_AND_SKIP: return _driver.tap(ControlledTriggerList::FOLD_SKIP);
    case Move::CALL: return _driver.tap(ControlledTriggerList::CALL);
    case Move::SMALLEST_BET:
    case Move::MIDDLE_BET:
    case Move::ALL_IN:
        if (!canBet)
            return _driver.tap(ControlledTriggerList::CALL);
        break;
    }
    switch (move) {
    case Move::SMALLEST_BET: break;
    case Move::MIDDLE_BET: slideTo(0.5); break;
    case Move::ALL_IN: slideTo(1); break;
    default: break;
    }
    _driver.tap(ControlledTriggerList::RAISE);
}

void TablePlayer::slideTo(double share) {
    // The drag starts half the track's height in from the left end, so it catches the thumb only
    // if the thumb rests there. On a track at x = 100, 200 wide and 20 high, a share of 0.5 drags
    // from 110 to 200.
    const Rect track = require(_driver.find<Slider>(), "the bet slider").stageBounds();
    const double y = track.center().y;
    _driver.drag({track.x + track.height / 2, y}, {track.x + track.width * share, y});
}

void TablePlayer::playUntil(const std::function<bool()>& condition, const Strategy& strategy) {
    double silence = 0;
    // Only a notification can bring up a prompt, so the screen is not searched in between.
    for (auto heard = std::string::npos; !condition();) {
        if (std::exchange(heard, _driver.notifications().size()) == _driver.notifications().size()) {
            // Adds up the time stepped since the last notification. With frames of 0.5 seconds,
            // the 31st silent pass brings it to 15.5 and throws.
            if ((silence += frame) > STALL_SECONDS)
                throw std::runtime_error("The table has stalled after " + _driver.notifications().back());
            _driver.step(frame);
            continue;
        }
        silence = 0;
        if (isAsked()) {
            // Must come before the move, which changes the very numbers being compared.
            expectEnginesNumbers();
            play(strategy());
        } else if (isAskedToShowCards()) {
            expectEnginesNumbers();
            _driver.tap(showsWinningCards ? SHOW_CARDS : HIDE_CARDS);
        }
    }
}

void TablePlayer::playUntil(const std::function<bool()>& condition, Move move) {
    playUntil(condition, [move] { return move; });
}

void TablePlayer::playUntil(std::string_view notification, Move move) {
    // Counted first, so that only a sending after this call ends the play.
    const int before = _driver.countOf(notification);
    playUntil([&] { return _driver.countOf(notification) > before; }, move);
}

void TablePlayer::leaveTable() {
    _driver.tap(MenuAbstract::MENU_BUTTON_NAME);
    _driver.wait(0.5);
    _driver.tap(PokerRoomMenu::EXIT_TAP);
}

// Seats without an info box are left out, so the map can be compared directly with
// `enginesStacks`.
TablePlayer::BySeat TablePlayer::stacks() const {
    BySeat stacks;
    for (const int seat : scene().seats().usedSeats())
        if (const auto box = scene().seats().infoBox(seat))
            stacks[seat] = amountIn(*box);
    return stacks;
}

TablePlayer::BySeat TablePlayer::bets() const {
    BySeat bets;
    for (const int seat : scene().seats().usedSeats())
        if (const auto field = scene().seats().betField(seat); field->isVisible())
            bets[seat] = amountIn(*field);
    return bets;
}

Chips TablePlayer::pot() const {
    return amountIn(scene().pot());
}

std::string TablePlayer::caption(int seat) const {
    return textsIn(require(scene().seats().infoBox(seat), "the seat's info box")).front();
}

TablePlayer::BySeat TablePlayer::enginesStacks() {
    const auto& engine = proxy<PokerGameProxy>().getPokerModel();
    const auto& round = engine.pokerSave().round();
    BySeat behind;
    for (const auto& seated : engine.players())
        if (seated)
            behind[seated->playerNumber] = seated->chipAmount;
    // What nobody can match is shown back by its owner.
    if (const auto unmatched = round.paid ? std::nullopt : unmatchedStake(engine.pokerSave()))
        behind[unmatched->seat] += unmatched->chips;
    return behind;
}

void TablePlayer::expectEnginesStacks() const {
    const auto behind = enginesStacks();
    // A busted player's box stays for a moment.
    auto shown = stacks();
    // Drops an empty box only if the engine no longer has that player. A zero for a player the
    // engine still seats, such as one who is all in, has to match.
    std::erase_if(shown, [&](const auto& box) { return box.second == 0 && !behind.contains(box.first); });
    EXPECT_EQ(shown, behind);
}

void TablePlayer::expectEnginesNumbers() const {
    const auto& engine = proxy<PokerGameProxy>().getPokerModel();
    const auto& round = engine.pokerSave().round();
    BySeat staked;
    // Seats with no stake get no entry, to agree with `bets`, which skips hidden fields.
    for (const int seat : round.dealtSeats())
        if (!round.paid && round.stakeOf(seat) > 0)
            staked[seat] = round.stakeOf(seat);
    // The counterpart of the addition in `enginesStacks`: of a stake of 500 with 200 unmatched,
    // the bet field should read 300 and the stack 200 more than the engine's.
    if (const auto unmatched = round.paid ? std::nullopt : unmatchedStake(engine.pokerSave()))
        staked[unmatched->seat] -= unmatched->chips;

    expectEnginesStacks();
    EXPECT_EQ(bets(), staked);
    // Once the hand is paid, the pot should read zero, although the round still holds its stakes.
    EXPECT_EQ(pot(), round.paid ? 0 : winnable(engine.pokerSave()));
}

} // namespace boxcar::test
