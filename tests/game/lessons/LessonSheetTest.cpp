#include "LessonGame.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/theme/tutorial/PointingTutorialArrow.hpp"
#include "platform/text/TextField.hpp"

#include <fstream>
#include <set>

namespace boxcar::test {
namespace {

namespace Tags = ControlledTriggerList;

constexpr int USER = 2, DEALER = 5;
constexpr int SEATS = 5;
/// Long frames keep 42 times five lessons cheap.
constexpr double LONG_FRAME = 0.25;
/// The corner of a card face that tells its rank and suit, in heights of the rank.
constexpr double SUIT_BELOW_RANK = 1.5;
/// In design units.
constexpr double SHADOW_RIM = 3;

const std::string LOCALES[] = {"en-GB", "zh-CN", "id-ID", "th-TH", "ru-RU", "ms-MY", "es-MX",
                               "it-IT", "de-AT", "fr-FR", "nl-BE", "pt-BR", "ja-JP", "en-US"};

/// A card's place: a seat and 1 or 2, or the dealer's seat and 0 to 4 for the board.
struct Slot {
    int seat, order;
};

Slot mine(int order) {
    return {USER, order};
}
Slot board(int order) {
    return {DEALER, order - 1};
}

// clang-format off
/// The cards that a bubble names, or calls the user's: their rank and suit must show beside it.
const std::map<std::string_view, std::vector<Slot>> NAMED_CARDS = {
    {"1.02", {mine(1), mine(2)}},
    {"1.06", {mine(1), mine(2)}},
    {"1.07", {mine(1), mine(2)}},
    {"1.09", {board(1), board(2), board(3)}},
    {"1.10", {mine(1), board(2)}},
    {"1.14", {board(4), {4, 1}}},
    {"1.19", {board(5)}},
    {"2.03", {mine(1), mine(2)}},
    {"2.04", {{1, 1}, board(3)}},
    {"2.05", {board(1), board(2), mine(1), mine(2)}},
    {"2.07", {board(4), mine(1), mine(2)}},
    {"2.09", {board(5), mine(1), mine(2), board(1), board(2), board(4)}},
    {"2.10", {board(1), board(3), mine(1), mine(2)}},
    {"3.01", {mine(1), mine(2)}},
    {"3.03", {mine(1), mine(2)}},
    {"3.04", {board(1), board(2), board(3)}},
    {"3.07", {board(4)}},
    {"3.09", {board(5), mine(1), mine(2), board(1), board(4)}},
    {"4.01", {mine(1), mine(2)}},
    {"4.02", {board(1), board(2)}},
};

/// The seats that a bubble speaks of, by their cards, bet or word: their box, chips and face-up cards must show.
const std::map<std::string_view, std::vector<int>> SPOKEN_SEATS = {
    {"1.12", {3}}, {"1.21", {4}}, {"2.04", {1}}, {"2.06", {1}}, {"2.08", {1}},
    {"2.13", {1}}, {"3.05", {4}}, {"3.06", {4}}, {"3.13", {0}}, {"4.02", {4}},
};
// clang-format on

/// What bubbles still cover, at one screen shape or more: the folding seat's chips beside the edge of its bubble, where
/// its text runs to three lines; and the bettor's box and chips under the price bubble, which points down at CALL and
/// so can stand only right of the pot, where that seat sits. Each entry is a fault to mend; the test fails when one
/// grows.
const std::map<std::string_view, std::set<std::string_view>> STILL_COVERED = {
    {"1.12", {"seat 3's chips"}},
    {"3.06", {"seat 4's box", "seat 4's chips"}},
};

const std::string_view ACTION_BUTTONS[] = {Tags::FOLD, Tags::FOLD_SKIP, Tags::CALL, Tags::RAISE, Tags::BET_SCROLLER};

std::string cardName(const PokerCard& card) {
    if (card.cardClosed())
        return "face down";
    constexpr std::string_view RANKS = "23456789TJQKA", SUITS = "cdhs";
    return {RANKS.at(card.cardNumber() - 2), SUITS.at(static_cast<std::size_t>(card.cardType()))};
}

std::string slotName(Slot slot) {
    if (slot.seat == DEALER)
        return "board " + std::to_string(slot.order + 1);
    return "seat " + std::to_string(slot.seat) + " card " + std::to_string(slot.order);
}

/// Something on the table that a bubble may point at or cover.
struct Landmark {
    std::string name;
    Rect bounds;
};

/// What stands on the table at one moment of a lesson, as the player sees it.
class TableMoment {
public:
    explicit TableMoment(const LessonGame& game) : _game(game) {
        for (const int seat : {0, 1, 2, 3, 4})
            for (const int order : {1, 2})
                addCard({seat, order});
        for (int order = 0; order < PokerCardMed::BOARD_SIZE; ++order)
            addCard({DEALER, order});
        const auto& seats = TablePlayer::scene().seats();
        for (int seat = 0; seat < SEATS; ++seat) {
            add("seat " + std::to_string(seat) + "'s box", seats.infoBox(seat));
            add("seat " + std::to_string(seat) + "'s chips", seats.betField(seat));
            add("seat " + std::to_string(seat) + "'s figure", seats.figure(seat));
        }
        for (const auto tag : ACTION_BUTTONS)
            add(std::string(tag), game.find(tag));
        add(std::string(Tags::HAND_INFO), game.find(Tags::HAND_INFO));
        add(std::string(Tags::OVERVIEW), game.find(Tags::OVERVIEW));
        add("the speed button", game.find(PokerRoomHud::SPEED_BUTTON_NAME));
        add("the dealer button", game.find("mark_dealer"));
        if (const auto amount = textIn(TablePlayer::scene().pot()))
            _landmarks.push_back({"the pot's amount", *amount});
    }

    const Landmark* find(std::string_view name) const {
        const auto found = std::ranges::find(_landmarks, name, &Landmark::name);
        return found == _landmarks.end() ? nullptr : &*found;
    }

    std::vector<std::string> namesTouching(const Rect& area) const {
        std::vector<std::string> names;
        for (const auto& [name, bounds] : _landmarks)
            if (!bounds.intersected(area).isEmpty())
                names.push_back(name);
        return names;
    }

    std::vector<std::string> namesAt(Point point) const {
        std::vector<std::string> names;
        for (const auto& [name, bounds] : _landmarks)
            if (bounds.contains(point))
                names.push_back(name);
        return names;
    }

    /// What shows of a seat: its box, its chips and the corners of its face-up cards, named `seat N's box`, `seat N's
    /// chips` and `seat N's cards`.
    std::vector<Landmark> partsOfSeat(int seat) const {
        const std::string prefix = "seat " + std::to_string(seat);
        std::vector<Landmark> parts;
        for (const char* const part : {"'s box", "'s chips"})
            if (const auto* landmark = find(prefix + part))
                parts.push_back(*landmark);
        for (const Slot slot : {Slot{seat, 1}, Slot{seat, 2}})
            if (const auto corner = cornerOf(slot))
                parts.push_back({prefix + "'s cards", *corner});
        return parts;
    }

    /// Where the rank and the suit stand in the card's corner, when it shows its face.
    std::optional<Rect> cornerOf(Slot slot) const {
        const auto found = _corners.find(slotName(slot));
        return found == _corners.end() ? std::nullopt : std::optional(found->second);
    }

    void write(std::ostream& out) const {
        const TablePlayer& table = _game.student.table;
        const auto bets = table.bets();
        for (int seat = 0; seat < SEATS; ++seat) {
            const auto box = TablePlayer::scene().seats().infoBox(seat);
            out << "  seat " << seat << (seat == USER ? " (you)" : "") << ": " << _cards.at(seat) << "; box "
                << (box ? table.caption(seat) + (box->isVisible() ? "" : " (hidden)") : "none") << "; chips in front "
                << (bets.contains(seat) ? numberToText(bets.at(seat)) : "none") << "\n";
        }
        out << "  board: " << (_cards.at(DEALER).empty() ? "none" : _cards.at(DEALER)) << "; pot " << table.pot()
            << "\n";
    }

private:
    void add(std::string name, const Ptr<DisplayObject>& object) {
        if (object && object->isVisible() && object->stage())
            _landmarks.push_back({std::move(name), object->stageBounds()});
    }

    std::optional<Rect> textIn(const DisplayObject& object) const {
        const auto* const holder = dynamic_cast<const Sprite*>(&object);
        for (const auto& field : _game.findAll<TextField>())
            if (holder && holder->contains(field.get()))
                return field->stageTransform().apply(field->textBounds());
        return std::nullopt;
    }

    void addCard(Slot slot) {
        const auto name = std::string(PokerCardMed::NAME_PREFIX) + PokerCardMed::slotOf(slot.seat, slot.order);
        if (!Facade::instance().hasMediator(name))
            return;
        const auto card = mediator<PokerCardMed>(name).cardDisplay();
        if (!card->stage() || !card->isVisible() || card->stageBounds().isEmpty())
            return;
        auto& line = _cards[slot.seat];
        line += (line.empty() ? "" : " ") + cardName(*card);
        _landmarks.push_back({slotName(slot) + " (" + cardName(*card) + ")", card->stageBounds()});
        if (const auto rank = textIn(*card); rank && !card->cardClosed())
            // The suit stands under the rank.
            _corners[slotName(slot)] = {rank->x, rank->y, rank->width, rank->height * SUIT_BELOW_RANK};
    }

    const LessonGame& _game;
    std::vector<Landmark> _landmarks;
    std::map<int, std::string> _cards{{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {DEALER, ""}};
    std::map<std::string, Rect> _corners;
};

/// The action controls that the lesson asks the user for next; all of them where it hands over the table.
std::vector<std::string_view> askedControls() {
    const auto& tutorials = proxy<TutorialProxy>();
    const auto& steps = tutorials.getActiveTutorial()->steps;
    for (auto index = static_cast<std::size_t>(tutorials.getCurrentStepNumber()); index < steps.size(); ++index) {
        if (const auto* turn = dynamic_cast<const PokerHudDisableTutorialStepDataVO*>(steps[index].get())) {
            if (turn->activeButtonId.empty())
                return {std::begin(ACTION_BUTTONS), std::end(ACTION_BUTTONS)};
            if (turn->scrollerActive)
                return {turn->activeButtonId, Tags::BET_SCROLLER};
            return {turn->activeButtonId};
        }
        if (index > static_cast<std::size_t>(tutorials.getCurrentStepNumber()) &&
            dynamic_cast<const OpenPopupTutorialStepDataVO*>(steps[index].get()))
            break;
    }
    return {};
}

/// The panel with its buttons, and the arrow. Their bounds hold a rim of shadow, which may touch what lies beside.
std::vector<Landmark> partsOf(const TutorialPopup& bubble, const LessonGame& game) {
    const double rim = -SHADOW_RIM * AssetProxy::CONTENT_SCALING();
    std::vector<Landmark> parts{{"the bubble", bubble.panelBounds().inflated(rim, rim)}};
    if (const auto arrow = game.find<PointingTutorialArrow>(); arrow && bubble.contains(arrow.get()))
        parts.push_back({"its arrow", arrow->stageBounds().inflated(rim, rim)});
    return parts;
}

void expectNothingNeededCovered(const std::string& name, const TutorialPopup& bubble, const LessonGame& game) {
    const TableMoment table(game);
    std::vector<std::string> needed{"the pot's amount", "the speed button"};
    const auto asked = askedControls();
    for (const auto tag : ACTION_BUTTONS)
        if (std::ranges::find(asked, tag) == asked.end())
            needed.emplace_back(tag);
    const auto isStillCovered = [&](std::string_view landmark) {
        const auto found = STILL_COVERED.find(name);
        return found != STILL_COVERED.end() && found->second.contains(landmark);
    };
    for (const auto& [part, area] : partsOf(bubble, game)) {
        for (const auto& each : needed)
            if (const auto* landmark = table.find(each); landmark && !isStillCovered(each)) {
                EXPECT_TRUE(landmark->bounds.intersected(area).isEmpty()) << part << " covers " << each;
            }
        if (const auto named = NAMED_CARDS.find(name); named != NAMED_CARDS.end())
            for (const Slot slot : named->second) {
                if (isStillCovered(slotName(slot)))
                    continue;
                const auto corner = table.cornerOf(slot);
                EXPECT_TRUE(corner) << slotName(slot) << " does not show its face";
                if (corner) {
                    EXPECT_TRUE(corner->intersected(area).isEmpty()) << part << " hides " << slotName(slot);
                }
            }
        if (const auto spoken = SPOKEN_SEATS.find(name); spoken != SPOKEN_SEATS.end())
            for (const int seat : spoken->second)
                for (const auto& [seatPart, bounds] : table.partsOfSeat(seat))
                    if (!isStillCovered(seatPart)) {
                        EXPECT_TRUE(bounds.intersected(area).isEmpty()) << part << " covers " << seatPart;
                    }
    }
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "nothing" : text;
}

void writeRow(std::ostream& out, const std::string& name, const TutorialPopup& bubble, const LessonGame& game) {
    const TableMoment table(game);
    out << name << " \"" << bubble.params().header << "\"\n  " << bubble.params().message << "\n";
    table.write(out);
    if (const auto tip = bubble.arrowTip())
        out << "  the arrow's tip touches " << joined(table.namesAt(*tip)) << "\n";
    for (const auto& [part, area] : partsOf(bubble, game))
        out << "  " << part << " covers " << joined(table.namesTouching(area)) << "\n";
    out << "\n";
}

using Shape = std::tuple<std::string, Size>;

class LessonSheet : public testing::TestWithParam<Shape> {};

TEST_P(LessonSheet, NoBubbleCoversWhatItsStepNeeds) {
    const auto& [locale, screen] = GetParam();
    LessonGame game({.screen = screen, .languages = {locale}});
    game.student.table.frame = LONG_FRAME;
    const bool writesTheSheet = locale == "en-GB" && screen.width * 3 != screen.height * 5;
    std::ofstream sheet;
    if (writesTheSheet)
        sheet.open("lesson-sheet-" + numberToText(screen.width) + "x" + numberToText(screen.height) + ".txt");

    int bubbles = 0;
    game.student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        SCOPED_TRACE(bubble.name);
        game.step(LONG_FRAME);
        game.step(LONG_FRAME);
        expectNothingNeededCovered(bubble.name, bubble.view, game);
        if (writesTheSheet)
            writeRow(sheet, bubble.name, bubble.view, game);
        ++bubbles;
    };
    game.student.choose(TutorialId::BASICS);
    for (game.student.playToEnd(); LessonPlayer::isNextLessonOffered(); game.student.playToEnd())
        game.student.next();
    EXPECT_EQ(bubbles, 47);
}

INSTANTIATE_TEST_SUITE_P(, LessonSheet,
                         testing::Combine(testing::ValuesIn(LOCALES),
                                          testing::Values(Size{1280, 720}, Size{1024, 768}, Size{800, 480})),
                         [](const auto& row) {
                             auto name =
                                 std::get<std::string>(row.param) + numberToText(std::get<Size>(row.param).width);
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace boxcar::test
