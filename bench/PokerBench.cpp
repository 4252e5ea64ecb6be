/*
 * Times hand ranking, best-hand search, odds estimates and whole self-played games. The first
 * three share one loop over random hands dealt before timing starts. The replaced global
 * allocation functions at the end feed a counter, and the loop reads it before and after each
 * pass; ranking and best-hand search report an error if it moved.
 */
#include "base/Random.hpp"
#include "poker/cards/HandEvaluator.hpp"
#include "poker/cards/OddsEstimator.hpp"
#include "poker/support/SelfPlay.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace boxcar;
using namespace boxcar::poker;

std::size_t allocations = 0;

using SevenCards = std::array<CardDataVO, 7>;

/// Too many for the branch predictor to learn.
std::vector<SevenCards> dealRandomHands() {
    SeededRandom random(1);
    std::vector<SevenCards> hands(1 << 17);
    for (auto& hand : hands) {
        CardSet dealt;
        for (auto& card : hand) {
            // A card already in this hand is drawn again, so its seven cards are distinct;
            // different hands may share cards.
            do
                card = CardDataVO::fromId(1 + random.below(CardDataVO::DECK_SIZE));
            while (dealt.contains(card.value, card.type));
            dealt.add(card);
        }
    }
    return hands;
}

/// Returns the number of allocations.
std::size_t measureOnRandomHands(benchmark::State& state, auto evaluate) {
    const auto hands = dealRandomHands();
    std::size_t allocated = 0;
    // A pass counts as 131072 iterations, one for each hand, so times and the averaged allocations
    // are per hand: 262144 allocations in one pass would show as 2.
    while (state.KeepRunningBatch(std::ssize(hands))) {
        const auto before = allocations;
        for (const auto& hand : hands)
            benchmark::DoNotOptimize(evaluate(std::span(hand)));
        allocated += allocations - before;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
    return allocated;
}

void rankSevenCards(benchmark::State& state) {
    if (measureOnRandomHands(state, [](auto cards) { return rankHand(CardSet(cards)); }) > 0)
        state.SkipWithError("the evaluator allocates");
}

void findBestFiveOfSeven(benchmark::State& state) {
    if (measureOnRandomHands(state, [](auto cards) { return findBestHand(CardSet(cards)); }) > 0)
        state.SkipWithError("the evaluator allocates");
}

void estimateOnTheFlop(benchmark::State& state) {
    measureOnRandomHands(state, [](auto cards) {
        // Cards 0 and 1 are the hole cards and 4 to 6 the flop; 2 and 3 go unused.
        return estimateChances(CardSet(cards.first(2)), CardSet(cards.last(3)), Street::FLOP, 5);
    });
}

/// Also a soak test: every hand is checked against the rules.
void selfPlay(benchmark::State& state) {
    const auto hands = static_cast<int>(state.range(0));
    while (state.KeepRunning())
        test::playHands(2, hands);
    state.SetItemsProcessed(state.iterations() * hands);
}

} // namespace

BENCHMARK(rankSevenCards);
BENCHMARK(findBestFiveOfSeven);
BENCHMARK(estimateOnTheFlop);
BENCHMARK(selfPlay)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);

// The default array form forwards here, so arrays are counted too. Memory comes from malloc, so
// both deletes below must use free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
