// Plays written-down hands on the real engine, and prints the final stacks of each as one JSON list.
//
//     replay-hands [FILE]
//
// The file, or else standard input, holds one JSON object a line; see worked-hands.jsonl, which is what is played when
// standard input is a terminal. Cards are ids, an action is [seat, action, chips added], and "next" closes the street.
// A hand that names its "expected" stacks and ends otherwise makes the run fail, as does one that cannot be read.

#include "base/EnumText.hpp"
#include "poker/conf/PokerModelConf.hpp"
#include "poker/support/TestTable.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <numeric>
#include <unistd.h>

namespace {

using namespace boxcar;
using nlohmann::json;

constexpr std::size_t MAX_SEATS = 23;

void expect(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::invalid_argument(complaint);
}

PokerGameDataVO readGame(const json& hand) {
    const auto stacks = hand.at("stacks").get<std::vector<double>>();
    expect(stacks.size() >= 2 && stacks.size() <= MAX_SEATS, "the deck does not serve that many seats");
    expect(std::ranges::min(stacks) >= 0 &&
               std::reduce(stacks.begin(), stacks.end()) <= std::numeric_limits<Chips>::max(),
           "the stacks are out of range");
    const int button = hand.at("button");
    expect(button >= 0 && button < std::ssize(stacks), "the button is on no seat");

    auto game = test::makeGame({stacks.begin(), stacks.end()}, button);
    game.blind = hand.at("blindLevel");
    expect(poker::PokerModelConf::hasLevel(game.blind), "there is no such blind level");
    return game;
}

poker::FixedCards readCards(const json& hand) {
    poker::FixedCards fixed{.table = hand.at("board")};
    for (const auto& hole : hand.at("hole"))
        fixed.seats.push_back(hole.empty() ? std::array<int, 2>{} : hole.get<std::array<int, 2>>());
    return fixed;
}

void play(poker::PokerModel& engine, const json& step) {
    if (step == "next")
        return engine.nextState();
    const auto action = fromText<DecisionType>(step.at(1).get<std::string>());
    expect(action.has_value(), "there is no action " + step.at(1).dump());
    engine.processPlayerAction(step.at(0), *action, step.at(2));
}

json replay(const json& hand) {
    const auto view = std::make_shared<test::SilentView>();
    const auto engine = create<poker::PokerModel>(readGame(hand), std::make_shared<test::TestHost>());
    engine->view = view;
    engine->activateFixedCards(readCards(hand));
    engine->activate();
    for (const auto& step : hand.at("actions"))
        play(*engine, step);
    for (const auto& round = engine->pokerSave().roundObj; round && !round->finished;)
        engine->nextState();
    return test::stacksOf(*engine);
}

bool replayAll(std::istream& input) {
    bool isSound = true;
    int lineNumber = 0;
    for (std::string line; std::getline(input, line);) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            const auto hand = json::parse(line);
            const auto stacks = replay(hand);
            std::cout << stacks << std::endl;
            const auto expected = hand.value("expected", stacks);
            expect(stacks == expected, hand.value("name", "the hand") + " should end with " + expected.dump());
        } catch (const std::exception& error) {
            std::cerr << "line " << lineNumber << ": " << error.what() << '\n';
            isSound = false;
        }
    }
    return isSound;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 && !isatty(STDIN_FILENO))
        return replayAll(std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;

    const char* const path = argc < 2 ? WORKED_HANDS : argv[1];
    std::ifstream file(path);
    if (!file)
        std::cerr << "cannot read " << path << '\n';
    return file && replayAll(file) ? EXIT_SUCCESS : EXIT_FAILURE;
}
