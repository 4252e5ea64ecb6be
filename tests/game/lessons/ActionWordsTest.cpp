#include "LessonGame.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerArms.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/Unicode.hpp"
#include "poker/PokerModel.hpp"

#include <optional>

namespace boxcar::test {
namespace {

using enum DecisionType;
using namespace TutorialId;
using Move = LessonPlayer::Move;
namespace Tags = ControlledTriggerList;

constexpr std::pair<DecisionType, std::string_view> CAPTION_KEYS[] = {
    {FOLD, "pokerTermFold"}, {CHECK, "pokerTermCheck"}, {CALL, "pokerTermCall"},
    {BET, "pokerTermBet"},   {RAISE, "pokerTermRaise"}, {ALL_IN, "pokerTermAllin"},
};

/// The action whose caption, in the language of the moment, is the text; none for a name or anything else.
std::optional<DecisionType> actionNamed(std::string_view text) {
    for (const auto& [action, key] : CAPTION_KEYS)
        if (toUpperCase(translate(key)) == text)
            return action;
    if (text == toUpperCase(translate("pokerTermFoldandskip")))
        return FOLD;
    return std::nullopt;
}

/// The action a heard line speaks of: the dealer's call, the knock of a check, or a player's own word.
std::optional<DecisionType> actionSpokenOf(const std::string& line) {
    if (line == "dealer:call")
        return CALL;
    if (line == "checkKnock")
        return CHECK;
    for (const auto& [action, key] : CAPTION_KEYS)
        if (line == "player:" + std::string(toText(action)))
            return action;
    return std::nullopt;
}

/// The figure has no move of its own for an all-in.
std::string_view armMoveOf(DecisionType action) {
    return action == ALL_IN ? "raise" : toText(action);
}

const PlayerArms* armsIn(const Sprite& sprite) {
    for (const auto& part : sprite.children()) {
        if (const auto* const arms = dynamic_cast<const PlayerArms*>(part.get()))
            return arms;
        if (const auto* const inner = dynamic_cast<const Sprite*>(part.get()))
            if (const auto* const arms = armsIn(*inner))
                return arms;
    }
    return nullptr;
}

/// What the moving arm shows: the move that ends its sequence's name, without the frame number.
std::string armMove(const PokerPlayer& figure) {
    const auto& arms = require(armsIn(figure), "the figure's arms");
    // The left arm comes first; a single-handed move leaves it as it was.
    const auto& rightArm = dynamic_cast<const Sprite&>(*arms.children().at(1));
    const auto& sleeve = dynamic_cast<const MovieClip&>(*rightArm.children().back());
    std::string name = sleeve.texture()->name();
    name.erase(name.find_last_not_of("0123456789_") + 1);
    return name.substr(name.rfind('_') + 1);
}

/// Watches every action that the engine reports while the lessons play, and writes down, for each, what the player
/// was told it is: the button tapped (or the engine's word for an opponent), the box, the voice and the arm.
class Witness {
public:
    struct Action {
        int seat = 0;
        std::string street;
        DecisionType word = FOLD;
        /// The caption of the button that the user tapped; none for an opponent.
        std::optional<std::string> button;
        bool owedNothing = false;
        bool isSkipped = false;
        std::vector<std::string> heard;
        std::string box;
        std::string arm;
    };

    explicit Witness(LessonGame& game) : _game(game) {
        game.onNotification = [this](const Notification& note) { notice(note); };
    }
    ~Witness() { _game.onNotification = nullptr; }

    std::vector<Action> seen;

    /// Checks every action seen so far, and forgets them.
    void expectOneNameForEach() {
        for (const auto& action : std::exchange(seen, {})) {
            SCOPED_TRACE("seat " + std::to_string(action.seat) + " on the " + action.street + ", " +
                         std::string(toText(action.word)));
            ++checked;
            words.insert(action.word);
            if (action.button) {
                EXPECT_EQ(actionNamed(*action.button), action.word) << "button " << *action.button;
                bigBlindOptions += action.street == "preflop" && action.owedNothing && action.word == RAISE;
            }
            EXPECT_EQ(actionNamed(action.box), action.word) << "box " << action.box;
            for (const auto& line : action.heard)
                EXPECT_EQ(actionSpokenOf(line), action.word) << "voice " << line;
            if (action.isSkipped)
                continue;
            if (!action.button) {
                EXPECT_FALSE(action.heard.empty()) << "an opponent says what he does";
            }
            EXPECT_EQ(action.arm, armMoveOf(action.word));
        }
    }

    int checked = 0;
    int bigBlindOptions = 0;
    std::set<DecisionType> words;

private:
    static PokerGameProxy& game() { return proxy<PokerGameProxy>(); }

    std::string captionOf(std::string_view tag) const {
        return require(std::dynamic_pointer_cast<ControlButton>(_game.find(tag))).text();
    }

    void notice(const Notification& note) {
        if (note.name == ASKED_USER_ACTION) {
            _owesNothing = note.body.as<UserActionDataVO>().chipsRequired == 0;
        } else if (note.name == PROCESS_USER_ACTION) {
            noteTap(note.body.as<ProcessUserActionParamVO>());
        } else if (note.name == PLAYER_MADE_DECISION) {
            const auto& decision = note.body.as<DecisionDataVO>();
            if (!decision.fromAI)
                return;
            _pending = Action{.seat = decision.playerIndex,
                              .street = std::string(toText(game().getPokerModel().pokerSave().round().state)),
                              .word = decision.tableWord,
                              .button = std::exchange(_tapped, std::nullopt),
                              .owedNothing = _owesNothing,
                              .isSkipped = game().proxyData().isRoundSkipped};
        } else if (_pending &&
                   (note.name == PLAY_PLAYER_SOUND || note.name == PLAY_DEALER_SOUND || note.name == PLAY_EFFECT)) {
            const std::string who = note.name == PLAY_PLAYER_SOUND   ? "player:"
                                    : note.name == PLAY_DEALER_SOUND ? "dealer:"
                                                                     : "";
            const std::string line = who + std::string(note.body.as<SoundManagerDataVO>().soundName);
            if (line != "chips")
                _pending->heard.push_back(line);
        } else if (_pending && note.name == TROPHY_ACTION_PLAYER_ACTION) {
            // The seat's figure has set off on its move, and the room has done its part before it.
            auto& seats = TablePlayer::scene().seats();
            _pending->box = _game.student.table.caption(_pending->seat);
            _pending->arm = armMove(require(seats.figure(_pending->seat)));
            seen.push_back(*std::exchange(_pending, std::nullopt));
        }
    }

    void noteTap(const ProcessUserActionParamVO& request) {
        // A lesson moves its opponents by the same request, with no button up.
        if (request.seat != game().getUserSeat() || !_game.find(Tags::CALL))
            return;
        _tapped = captionOf(request.action == FOLD ? Tags::FOLD : request.action == CALL ? Tags::CALL : Tags::RAISE);
    }

    LessonGame& _game;
    bool _owesNothing = false;
    std::optional<std::string> _tapped;
    std::optional<Action> _pending;
};

class EveryLesson : public testing::TestWithParam<std::string> {};

// In German the box and the button once had a word each for a bet.
INSTANTIATE_TEST_SUITE_P(ActionWords, EveryLesson, testing::Values("en-US", "de-DE"));

TEST_P(EveryLesson, NamesEachActionOnceOnTheButtonTheBoxTheVoiceAndTheArm) {
    LessonGame game({.languages = {GetParam()}});
    Witness witness(game);
    for (const auto chapter : {BASICS, CARD_COMBINATIONS, TACTICS, BLUFF, REAL_DEAL}) {
        SCOPED_TRACE(chapter);
        game.student.choose(chapter);
        game.student.playToEnd();
        witness.expectOneNameForEach();
    }
    EXPECT_GT(witness.checked, 40);
    EXPECT_TRUE(witness.words.contains(BET) && witness.words.contains(CALL) && witness.words.contains(CHECK));
}

TEST(ActionWords, TheRealDealNamesEachActionOnceWhateverItDeals) {
    int bigBlindOptions = 0;
    std::set<DecisionType> words;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LessonGame game({.seed = seed});
        Witness witness(game);
        // Bets wherever it may check, the big blind's option included; otherwise a mix by seed.
        const Move moves[] = {Move::CALL, Move::MIDDLE_BET, Move::CALL, Move::FOLD, Move::ALL_IN};
        int turn = static_cast<int>(seed);
        game.student.freePlay = [&] {
            const auto check = std::dynamic_pointer_cast<ControlButton>(game.find(Tags::CALL));
            if (check && check->mode() == CHECK && turn % 2 == 0)
                return Move::SMALLEST_BET;
            return moves[turn++ % std::size(moves)];
        };
        game.student.choose(REAL_DEAL);
        game.student.playToEnd();
        witness.expectOneNameForEach();
        bigBlindOptions += witness.bigBlindOptions;
        words.insert(witness.words.begin(), witness.words.end());
    }
    EXPECT_GT(bigBlindOptions, 0) << "the big blind never raised a limped pot";
    EXPECT_EQ(words.size(), std::size(CAPTION_KEYS)) << "not every action was taken";
}

} // namespace
} // namespace boxcar::test
