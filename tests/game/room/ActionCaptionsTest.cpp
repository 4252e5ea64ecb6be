#include "TableFixture.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"

namespace boxcar::test {
namespace {

using enum DecisionType;
namespace Tags = ControlledTriggerList;

// One of each table: American and British English share one.
const std::string_view LOCALES[] = {"en-GB", "en-US", "zh-CN", "id-ID", "th-TH", "ru-RU", "ms-MY",
                                    "es-MX", "it-IT", "de-DE", "fr-FR", "nl-NL", "pt-BR", "ja-JP"};

class ActionCaptions : public testing::TestWithParam<std::string_view>, protected TableGame {
protected:
    ActionCaptions() : TableGame({.languages = {std::string(GetParam())}}) {}

    std::string captionOf(std::string_view tag) const {
        return require(std::dynamic_pointer_cast<ControlButton>(find(tag))).text();
    }

    /// What the buttons say, offered each word in turn.
    std::map<DecisionType, std::string> buttonWords() const {
        PokerRoomHud& hud = mediator<PokerRoomScreenMed>().pokerScreen().roomHud();
        hud.setPokerControllersVisible(true);
        std::map<DecisionType, std::string> words{{FOLD, captionOf(Tags::FOLD)}};
        hud.showOffer({.callWord = CHECK, .betWord = BET, .smallestBet = 8, .largestBet = 92});
        words[CHECK] = captionOf(Tags::CALL);
        words[BET] = captionOf(Tags::RAISE);
        hud.showOffer({.callWord = CALL, .betWord = RAISE, .smallestBet = 8, .largestBet = 92});
        words[CALL] = captionOf(Tags::CALL);
        words[RAISE] = captionOf(Tags::RAISE);
        // A call of the whole stack, the one way to stay in; then the slider at the stack, beyond a smaller call.
        hud.showOffer({.callWord = ALL_IN, .betWord = RAISE});
        words[ALL_IN] = captionOf(Tags::CALL);
        hud.showOffer({.callWord = CALL, .betWord = RAISE, .smallestBet = 92, .largestBet = 92});
        EXPECT_EQ(captionOf(Tags::RAISE), words[ALL_IN]) << "the bet button's all in";
        return words;
    }

    /// What the seats' boxes say for each word, as the room shows a move.
    std::map<DecisionType, std::string> boxWords() {
        auto& seats = scene().seats();
        std::map<DecisionType, std::string> words;
        // An all-in and a fold lock their boxes for the hand.
        seats.colorizeBetfieldAsAllIn(0);
        words[ALL_IN] = player.caption(0);
        seats.resetAllPlayerState();
        seats.colorizeBetfieldAsFold(0);
        words[FOLD] = player.caption(0);
        int seat = 1;
        for (const auto word : {CHECK, CALL, BET, RAISE}) {
            seats.colorizeAsActed(seat, word);
            words[word] = player.caption(seat++);
        }
        return words;
    }
};

TEST_P(ActionCaptions, AreOneWordForEachActionOnTheButtonsAndTheBoxes) {
    sitDown();
    const auto onButtons = buttonWords();
    const auto onBoxes = boxWords();
    EXPECT_EQ(onButtons, onBoxes);
    // The big blind's option, under the boxes' words.
    mediator<PokerRoomScreenMed>().pokerScreen().roomHud().showOffer(
        {.callWord = CHECK, .betWord = RAISE, .smallestBet = 8, .largestBet = 92});
    saveScreenshot("action-words-" + std::string(GetParam()));
    std::set<std::string> distinct;
    for (const auto& [action, word] : onButtons) {
        EXPECT_FALSE(word.empty()) << toText(action);
        EXPECT_FALSE(word.starts_with("POKERTERM")) << toText(action);
        distinct.insert(word);
    }
    EXPECT_EQ(distinct.size(), onButtons.size()) << "two actions share a word";
}

INSTANTIATE_TEST_SUITE_P(EveryTable, ActionCaptions, testing::ValuesIn(LOCALES), [](const auto& locale) {
    return std::string(locale.param.substr(0, 2)) + "_" + std::string(locale.param.substr(3));
});

} // namespace
} // namespace boxcar::test
