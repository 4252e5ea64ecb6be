#include "game/language/BaseLanguage.hpp"
#include "game/lessons/CardWords.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/ui/TutorialPopup.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Facade.hpp"
#include "poker/PokerModel.hpp"
#include "support/LessonPlayer.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using enum PlayerGenderType;

constexpr int USER = 2, SEATS = 5;
/// Long frames keep five lessons in each language cheap.
constexpr double LONG_FRAME = 0.25;

/// Where a seat sits as the user faces the table.
enum class Place { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

/// How a table picks out one seat in its words, and the words by which it tells that player's sex. Words are matched
/// as `findStem` does: "=" asks for the whole word.
struct PersonWords {
    /// The words for a player, with the sex that each marks, if it marks one.
    std::vector<std::pair<std::string_view, std::optional<PlayerGenderType>>> nouns;
    /// The words that pick out a seat by its place at the table.
    std::map<Place, std::vector<std::string_view>> places;
    /// The words that pick out, joined to a word for a player, the seat that the bubble's arrow shows: "this player".
    std::vector<std::string_view> pointers;
    /// Whether the pointing word follows the word for a player: "pemain ini".
    bool pointerFollows = false;
    /// Words that hold a word for a player but speak of none: "其他", others.
    std::vector<std::string_view> unmarked;
    bool spaced = true;
};

using enum Place;

// clang-format off
const std::map<std::string_view, PersonWords> PERSON_WORDS = {
    {"en", {.nouns = {{"=player", {}}},
            .places = {{TOP_LEFT, {"top left"}}, {TOP_RIGHT, {"top right"}}, {BOTTOM_LEFT, {"bottom left"}},
                       {BOTTOM_RIGHT, {"bottom right"}}},
            .pointers = {"=this"}}},
    {"de", {.nouns = {{"=spieler", MALE}, {"=spielers", MALE}, {"=gegner", MALE}, {"=gegners", MALE},
                      {"=spielerin", FEMALE}, {"=gegnerin", FEMALE}},
            .places = {{TOP_LEFT, {"oben links"}}, {TOP_RIGHT, {"oben rechts"}}, {BOTTOM_LEFT, {"unten links"}},
                       {BOTTOM_RIGHT, {"unten rechts"}}},
            .pointers = {"=dieser", "=dieses", "=diese", "=diesen", "=diesem"}}},
    {"fr", {.nouns = {{"=joueur", MALE}, {"=joueuse", FEMALE}, {"=adversaire", {}}},
            .places = {{TOP_LEFT, {"en haut à gauche"}}, {TOP_RIGHT, {"en haut à droite"}},
                       {BOTTOM_LEFT, {"en bas à gauche"}}, {BOTTOM_RIGHT, {"en bas à droite"}}},
            .pointers = {"=ce", "=cet", "=cette"}}},
    {"es", {.nouns = {{"=jugador", MALE}, {"=jugadora", FEMALE}, {"=rival", {}}},
            .places = {{TOP_LEFT, {"arriba a la izquierda"}}, {TOP_RIGHT, {"arriba a la derecha"}},
                       {BOTTOM_LEFT, {"abajo a la izquierda"}}, {BOTTOM_RIGHT, {"abajo a la derecha"}}},
            .pointers = {"=este", "=esta", "=ese", "=esa"}}},
    {"it", {.nouns = {{"=giocatore", MALE}, {"=avversario", MALE}, {"=giocatrice", FEMALE}, {"=avversaria", FEMALE}},
            .places = {{TOP_LEFT, {"in alto a sinistra"}}, {TOP_RIGHT, {"in alto a destra"}},
                       {BOTTOM_LEFT, {"in basso a sinistra"}}, {BOTTOM_RIGHT, {"in basso a destra"}}},
            .pointers = {"=questo", "=questa", "=quel", "=quella"}}},
    {"pt", {.nouns = {{"=jogador", MALE}, {"=adversário", MALE}, {"=jogadora", FEMALE}, {"=adversária", FEMALE}},
            .places = {{TOP_LEFT, {"em cima à esquerda"}}, {TOP_RIGHT, {"em cima à direita"}},
                       {BOTTOM_LEFT, {"embaixo à esquerda"}}, {BOTTOM_RIGHT, {"embaixo à direita"}}},
            .pointers = {"=este", "=esta", "=deste", "=desta", "=esse", "=essa", "=desse", "=dessa"}}},
    {"ru", {.nouns = {{"=игрок", MALE}, {"=игрока", MALE}, {"=игроку", MALE}, {"=игроком", MALE},
                      {"=соперник", MALE}, {"=соперника", MALE}, {"=сопернику", MALE}, {"=соперником", MALE},
                      {"=соперница", FEMALE}, {"=соперницы", FEMALE}, {"=сопернице", FEMALE}, {"=соперницу", FEMALE},
                      {"=соперницей", FEMALE}},
            .places = {{TOP_LEFT, {"слева вверху", "вверху слева"}}, {TOP_RIGHT, {"справа вверху", "вверху справа"}},
                       {BOTTOM_LEFT, {"слева внизу", "внизу слева"}}, {BOTTOM_RIGHT, {"справа внизу", "внизу справа"}}},
            .pointers = {"=этот", "=этого", "=этому", "=этим", "=эта", "=этой", "=эту"}}},
    {"nl", {.nouns = {{"=speler", MALE}, {"=tegenstander", MALE}, {"=speelster", FEMALE}, {"=tegenstandster", FEMALE}},
            .places = {{TOP_LEFT, {"linksboven"}}, {TOP_RIGHT, {"rechtsboven"}}, {BOTTOM_LEFT, {"linksonder"}},
                       {BOTTOM_RIGHT, {"rechtsonder"}}},
            .pointers = {"=deze", "=die"}}},
    {"id", {.nouns = {{"=pemain", {}}},
            .places = {{TOP_LEFT, {"kiri atas"}}, {TOP_RIGHT, {"kanan atas"}}, {BOTTOM_LEFT, {"kiri bawah"}},
                       {BOTTOM_RIGHT, {"kanan bawah"}}},
            .pointers = {"=ini"}, .pointerFollows = true}},
    {"ms", {.nouns = {{"=pemain", {}}},
            .places = {{TOP_LEFT, {"kiri atas"}}, {TOP_RIGHT, {"kanan atas"}}, {BOTTOM_LEFT, {"kiri bawah"}},
                       {BOTTOM_RIGHT, {"kanan bawah"}}},
            .pointers = {"=ini"}, .pointerFollows = true}},
    // Chinese writes "he" and "she" apart, and "他" also stands in "其他", others.
    {"zh", {.nouns = {{"玩家", {}}, {"他", MALE}, {"她", FEMALE}},
            .places = {{TOP_LEFT, {"左上"}}, {TOP_RIGHT, {"右上"}}, {BOTTOM_LEFT, {"左下"}}, {BOTTOM_RIGHT, {"右下"}}},
            .pointers = {"这位", "这个"}, .unmarked = {"其他", "他们", "她们"}, .spaced = false}},
    {"ja", {.nouns = {{"人", {}}},
            .places = {{TOP_LEFT, {"左上"}}, {TOP_RIGHT, {"右上"}}, {BOTTOM_LEFT, {"左下"}}, {BOTTOM_RIGHT, {"右下"}}},
            .pointers = {"この"}, .spaced = false}},
    // Thai puts "this" after the word for a player: ผู้เล่นคนนี้.
    {"th", {.nouns = {{"ผู้เล่น", {}}},
            .places = {{TOP_LEFT, {"ซ้ายบน"}}, {TOP_RIGHT, {"ขวาบน"}}, {BOTTOM_LEFT, {"ซ้ายล่าง"}},
                       {BOTTOM_RIGHT, {"ขวาล่าง"}}},
            .pointers = {"คนนี้"}, .pointerFollows = true, .spaced = false}},
};
// clang-format on

/// The opponent seats by where they sit: left or right of the middle of the screen, above or below it.
std::map<Place, int> seatsByPlace() {
    const auto& seats = TablePlayer::scene().seats();
    std::map<Place, int> places;
    for (int seat = 0; seat < SEATS; ++seat) {
        const auto box = seats.infoBox(seat);
        if (seat == USER || !box || !box->stage())
            continue;
        const Rect bounds = box->stageBounds();
        const bool left = bounds.x + bounds.width / 2 < box->stage()->stageWidth() / 2;
        const bool top = bounds.y + bounds.height / 2 < box->stage()->stageHeight() / 2;
        places[top ? (left ? TOP_LEFT : TOP_RIGHT) : (left ? BOTTOM_LEFT : BOTTOM_RIGHT)] = seat;
    }
    return places;
}

/// The opponent seat whose box, chips or cards the bubble's arrow points at, if any.
std::optional<int> seatPointedAt(const TutorialPopup& bubble) {
    const auto tip = bubble.arrowTip();
    if (!tip)
        return std::nullopt;
    const auto& seats = TablePlayer::scene().seats();
    const auto holds = [&](const auto& object) {
        return object && object->isVisible() && object->stage() && object->stageBounds().contains(*tip);
    };
    for (int seat = 0; seat < SEATS; ++seat) {
        if (seat == USER)
            continue;
        bool cards = false;
        for (const int order : {1, 2}) {
            const auto name = std::string(PokerCardMed::NAME_PREFIX) + PokerCardMed::slotOf(seat, order);
            cards =
                cards || (Facade::instance().hasMediator(name) && holds(mediator<PokerCardMed>(name).cardDisplay()));
        }
        if (cards || holds(seats.infoBox(seat)) || holds(seats.betField(seat)))
            return seat;
    }
    return std::nullopt;
}

PlayerGenderType genderAt(int seat) {
    for (const auto& seated : proxy<PokerGameProxy>().getPokerModel().players())
        if (seated && seated->playerNumber == seat && seated->playerData)
            return seated->playerData->gender;
    throw std::logic_error("no player at seat " + std::to_string(seat));
}

/// Whether a word for a player begins at `at`, or, where it `ends`, ends there; blanks between do not count.
bool nounBeside(const std::string& plain, std::size_t at, bool ends, const PersonWords& words) {
    while (ends ? at > 0 && plain[at - 1] == ' ' : at < plain.size() && plain[at] == ' ')
        ends ? --at : ++at;
    return std::ranges::any_of(words.nouns, [&](const auto& noun) {
        return std::ranges::any_of(findStem(plain, noun.first, words.spaced), [&](const Found& found) {
            return (ends ? found.at + found.length : found.at) == at;
        });
    });
}

/// What a lesson's words pick out of the table, and how they speak of it.
struct Reading {
    /// The seats that the words pick out one at a time, by their place or by the arrow.
    std::set<int> seats;
    /// Each word for a player that marks a sex other than that of the only seat picked out.
    std::vector<std::string> mismarked;
};

Reading readPersons(std::string_view text, const PersonWords& words, const std::map<Place, int>& places,
                    std::optional<int> pointed) {
    std::string plain = plainText(text);
    for (const auto word : words.unmarked)
        for (std::size_t at = plain.find(word); at != std::string::npos; at = plain.find(word, at))
            plain.replace(at, word.size(), std::string(word.size(), ' '));
    Reading reading;
    for (const auto& [place, phrases] : words.places)
        for (const auto phrase : phrases)
            if (names(plain, phrase, words.spaced) && places.contains(place))
                reading.seats.insert(places.at(place));
    for (const auto pointer : words.pointers)
        for (const auto& [at, length] : findStem(plain, pointer, words.spaced)) {
            const bool joined = nounBeside(plain, words.pointerFollows ? at : at + length, words.pointerFollows, words);
            if (joined && pointed)
                reading.seats.insert(*pointed);
        }
    if (reading.seats.size() != 1)
        return reading;
    const PlayerGenderType gender = genderAt(*reading.seats.begin());
    for (const auto& [noun, marks] : words.nouns)
        if (marks && *marks != gender && names(plain, noun, words.spaced))
            reading.mismarked.emplace_back(noun.substr(noun.starts_with('=') ? 1 : 0));
    return reading;
}

const std::pair<std::string_view, std::string_view> DEVICES[] = {
    {"en-GB", "english"},   {"zh-CN", "chinese"},   {"id-ID", "indonesian"}, {"th-TH", "thai"},   {"ru-RU", "russian"},
    {"ms-MY", "malaysian"}, {"es-MX", "spanish"},   {"it-IT", "italian"},    {"de-AT", "german"}, {"fr-FR", "french"},
    {"nl-BE", "dutch"},     {"pt-BR", "brazilian"}, {"ja-JP", "japanese"},
};

class LessonPersons : public GameDriver {
protected:
    explicit LessonPersons(std::string_view locale)
        : GameDriver({.languages = {std::string(locale)}}), _words(PERSON_WORDS.at(languageOf(locale))) {
        _student.table.frame = LONG_FRAME;
        toIdleMainMenu();
        _student.enterTable();
    }

    Reading read(const TutorialPopup& bubble, std::string_view text = {}) {
        step(LONG_FRAME);
        const std::string shown = bubble.params().header + "\n" + bubble.params().message;
        return readPersons(text.empty() ? shown : text, _words, seatsByPlace(), seatPointedAt(bubble));
    }

    const PersonWords& _words;
    LessonPlayer _student{*this};
};

/// Every table picks out the same seats as the English one at the same bubbles, so that none escapes for want of its
/// words, and names each seat it picks out with the sex of the player who sits there.
class EveryTable : public testing::TestWithParam<std::pair<std::string_view, std::string_view>>, public LessonPersons {
protected:
    EveryTable() : LessonPersons(GetParam().first) {}
};

TEST_P(EveryTable, NamesEachSeatItPicksOutWithItsPlayersSex) {
    const BaseLanguage english(LanguageTable::Eng);
    std::map<std::string, std::set<int>> picked;
    _student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        const Reading reading = read(bubble.view);
        picked[bubble.name] = reading.seats;
        for (const auto& word : reading.mismarked)
            ADD_FAILURE() << bubble.name << " calls the player at seat " << *reading.seats.begin() << " \"" << word
                          << "\": " << bubble.view.params().message;
        const auto dot = bubble.name.find('.');
        const auto key = [&](std::string_view part) {
            return "Txt_HelpChap" + bubble.name.substr(0, dot) + std::string(part) +
                   std::to_string(std::stoi(bubble.name.substr(dot + 1)));
        };
        const Reading inEnglish = readPersons(english.text(key("Title")) + "\n" + english.text(key("Text")),
                                              PERSON_WORDS.at("en"), seatsByPlace(), seatPointedAt(bubble.view));
        EXPECT_EQ(reading.seats, inEnglish.seats) << bubble.name << " picks out other seats than the English table";
    };
    _student.choose(TutorialId::BASICS);
    for (_student.playToEnd(); LessonPlayer::isNextLessonOffered(); _student.playToEnd())
        _student.next();
    // The one at the top right who folds, the one at the top left who pairs the king, and the one shown at the
    // showdown: the reading finds them.
    EXPECT_THAT(picked["1.12"], testing::ElementsAre(3));
    EXPECT_THAT(picked["2.04"], testing::ElementsAre(1));
    EXPECT_THAT(picked["3.13"], testing::ElementsAre(0));
}

INSTANTIATE_TEST_SUITE_P(, EveryTable, testing::ValuesIn(DEVICES),
                         [](const auto& row) { return std::string(row.param.second); });

/// The faults once found: a woman at the top left, and a woman shown by the arrow, each called a man.
class GermanTable : public testing::Test, public LessonPersons {
protected:
    GermanTable() : LessonPersons("de-AT") {}
};

TEST_F(GermanTable, CatchesAWomanCalledAMan) {
    _student.choose(TutorialId::CARD_COMBINATIONS);
    _student.playTo("2.04");
    const auto atTheTopLeft = read(*LessonPlayer::shownBubble(), "Der Spieler oben links hat einen König.");
    EXPECT_THAT(atTheTopLeft.seats, testing::ElementsAre(1));
    EXPECT_THAT(atTheTopLeft.mismarked, testing::ElementsAre("spieler"));
    EXPECT_EQ(genderAt(1), FEMALE);
    _student.playToEnd();
    _student.choose(TutorialId::TACTICS);
    _student.playTo("3.13");
    const auto pointedAt = read(*LessonPlayer::shownBubble(), "Achte auf die Karten dieses Spielers.");
    EXPECT_THAT(pointedAt.seats, testing::ElementsAre(0));
    EXPECT_THAT(pointedAt.mismarked, testing::ElementsAre("spielers"));
}

} // namespace
} // namespace boxcar::test
