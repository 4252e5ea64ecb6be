/*
 * Plays random games on the real engine and throws when a rule is broken. playHands draws a game,
 * makes a Referee its view and runs the host's delayed calls until none is left. The Referee
 * answers from inside the engine's calls, so a hand, and even the next one, can unfold within
 * nested calls. At each payout it checks the cards, the payees and the total worth. The game, the
 * engine's host and the Referee share one dice, so a seed repeats a run only while the order of
 * draws stays the same.
 */
#include "poker/support/SelfPlay.hpp"

#include "poker/conf/PokerModelConf.hpp"
#include "poker/support/TestTable.hpp"

#include <bitset>

namespace boxcar::test {

namespace {

using namespace poker;

constexpr int MAX_HANDS_PER_GAME = 150;
constexpr int MAX_ACTIONS_PER_HAND = 1000;

void check(bool holds, const char* rule) {
    if (!holds)
        throw std::logic_error(std::string("Broken rule: ") + rule);
}

// Stakes of a running hand are not added, so this is for use before the first hand or once a hand
// is paid.
Chips worthOfEverybody(const PokerSave& save) {
    Chips worth = 0;
    for (const int seat : save.filledSeats)
        worth += save.players[seat]->chipAmount + save.players[seat]->possessionValue();
    for (const auto& waiting : save.otherPlayers)
        worth += waiting->chipAmount;
    for (const auto& table : save.otherTable) {
        Chips atTable = 0;
        for (const auto& player : table.players)
            atTable += player->chipAmount;
        check(atTable == table.stack, "a side table's stack is its players' chips");
        worth += atTable;
    }
    return worth;
}

void checkCards(const RoundObj& round) {
    // One bit more than the deck has cards, so that an id equal to DECK_SIZE fits; test throws for
    // anything higher.
    std::bitset<CardDataVO::DECK_SIZE + 1> seen;
    const auto see = [&](const std::vector<CardDataVO>& dealt) {
        for (const auto& card : dealt) {
            check(!seen.test(card.id), "dealt cards are distinct");
            seen.set(card.id);
        }
    };
    see(round.tableCards);
    see(round.deck);
    std::ranges::for_each(round.playerCard, see);
}

// Each dealt seat counts up to the payee's own bet. With stakes of 300, 500 and 1000, a payee who
// bet 300 can get at most 900, chips and house together.
void checkPayee(const RoundObj& round, const Payee& payee) {
    check(round.isPlaying(payee.id), "no folded seat is paid");
    Chips matched = 0;
    for (const int seat : round.dealtSeats())
        matched += std::min(round.stakeOf(seat), payee.betted);
    check(payee.addChips + payee.houseValue <= matched, "no seat wins more than it could match");
}

/// Answers everything from inside the call, and checks each hand as it is paid.
class Referee final : public SilentView {
public:
    Referee(PokerModel& engine, ConstPlayerList people, Random& random, int hands)
        : _engine(engine), _people(std::move(people)), _random(random), _handsLeft(hands),
          _worth(worthOfEverybody(engine.pokerSave())) {}

    int handsLeft() const { return _handsLeft; }
    bool isDone() const { return _isOver || _handsLeft == 0; }

    void showNewRound(const NewRound&) override {
        _actions = 0;
        goOn();
    }

    void showPlayersDecisionRequest(int, DecisionType, Chips chipAmount, const HouseBetDataVO&, DecisionType) override {
        check(chipAmount >= 0, "no action takes chips back");
        // Counted anew for each hand. The limit turns a hand that goes round in circles into a
        // failure instead of an endless run.
        check(++_actions < MAX_ACTIONS_PER_HAND, "every hand ends");
        goOn();
    }

    void askUsersAction(const UserActionDataVO& offer) override {
        const Chips chipsRequired = offer.chipsRequired, minimalBet = offer.minimalBet;
        const int choice = _random.below(10);
        const int seat = _engine.userIsAtSeat();
        // Folds on 0 and 1, but only if there is something to pay; otherwise these fall through to
        // a call of 0. A raise adds 0 to 5 * minimalBet - 1 chips, so amounts below the minimal
        // bet are tried too.
        if (choice < 2 && chipsRequired > 0)
            _engine.processPlayerAction(seat, DecisionType::FOLD, 0);
        else if (choice < 8)
            _engine.processPlayerAction(seat, DecisionType::CALL, chipsRequired);
        else
            _engine.processPlayerAction(seat, DecisionType::RAISE, chipsRequired + _random.below(5 * minimalBet));
    }

    void showWinner(const HandResult& result) override {
        const auto& save = _engine.pokerSave();
        checkCards(save.round());
        for (const auto& payee : result.payees)
            checkPayee(save.round(), payee);
        check(worthOfEverybody(save) + worthOfBusted(result) == _worth, "chips are conserved");
        // Those who left take their houses out of the game, so the next hand is measured against
        // the smaller sum.
        _worth -= worthOfBusted(result);
        // Has to come last, and the count has to drop first: the report may play the next hand
        // before it returns. At 0 nothing is reported, which lets the game run dry.
        if (--_handsLeft > 0)
            _engine.reportViewFinish(ViewReport::WINNER);
    }

    void dealState(Street, const std::vector<CardDataVO>&, const ShowList&) override { goOn(); }
    void askShowHideCards() override { _engine.showHideResult(_random.below(2) == 0); }
    void addNextOpponent(const Ptr<PlayerDataVO>&) override { _engine.reportViewFinish(ViewReport::WINNER); }
    void finishPokerGame() override { _isOver = true; }

private:
    /// A busted player takes the houses along that were never staked.
    Chips worthOfBusted(const HandResult& result) const {
        Chips worth = 0;
        // Leavers are looked up by id, which makeGame sets to the position in the list. Those who
        // only switch tables add nothing, as drawGame gives houses in cash games alone.
        for (const auto& leaver : result.leavers)
            for (const auto& house : _people.at(leaver.id)->house)
                worth += house->value;
        return worth;
    }

    void goOn() { _engine.reportViewFinish(ViewReport::NEXT_PLAYER); }

    PokerModel& _engine;
    ConstPlayerList _people;
    Random& _random;
    int _handsLeft;
    Chips _worth;
    int _actions = 0;
    bool _isOver = false;
};

PokerGameDataVO drawGame(Random& random) {
    using enum PokerGameTypes;
    const auto type = static_cast<PokerGameTypes>(random.below(enumTexts(CASH_GAME).size()));
    const int seats = type == TOURNAMENT ? 8 : 2 + random.below(8);
    const int tables =
        type == TOURNAMENT || type == WILD_CARD_TOURNAMENT || type == BIG_ASSET_GAME ? 1 + random.below(5) : 1;
    const int level = random.below(PokerModelConf::SMALL_BLINDS.size());

    std::vector<Chips> stacks(seats * tables);
    for (auto& stack : stacks)
        stack = 1 + random.below(60 * PokerModelConf::bigBlind(level));
    // Drawn ahead of the call, because C++ leaves the order in which arguments are evaluated open.
    // The user's seat can come out as -1, which makes everybody an opponent.
    const int button = random.below(seats);
    auto game = makeGame(stacks, button, random.below(seats + 1) - 1);
    game.type = type;
    game.playerSeatAmount = seats;
    game.blind = level;
    for (auto& player : game.participatingPeople) {
        player->level = random.below(25);
        player->styleId.reset();
        player->moodName = static_cast<MoodName>(random.below(3));
        for (int houses = type == CASH_GAME ? random.below(3) : 0; houses > 0; --houses)
            player->house.push_back(std::make_shared<PokerPlayerHouseDataVO>(
                PokerPlayerHouseDataVO{1 + random.below(4 * PokerModelConf::bigBlind(level))}));
    }
    return game;
}

} // namespace

void playHands(std::uint64_t seed, int hands) {
    const auto host = std::make_shared<TestHost>();
    host->dice = ScriptedRandom(seed);
    while (hands > 0) {
        host->day = 1 + host->dice.below(4);
        host->speed = host->dice.below(2) == 0 ? PokerGameSpeed::NORMAL : PokerGameSpeed::SPEED2;
        auto game = drawGame(host->dice);
        const auto engine = create<PokerModel>(game, host);
        const int limit = std::min(hands, MAX_HANDS_PER_GAME);
        const auto referee = std::make_shared<Referee>(
            *engine, ConstPlayerList(game.participatingPeople.begin(), game.participatingPeople.end()), host->dice,
            limit);
        engine->view = referee;
        engine->activate();
        while (!host->delayedCalls.empty())
            host->runDelayedCalls();
        check(referee->isDone(), "every hand ends");
        // Only paid hands count. If 200 are wanted and the game ends after 40, the limit of 150
        // leaves 110 and 160 are still to play.
        hands -= limit - referee->handsLeft();
    }
}

} // namespace boxcar::test
