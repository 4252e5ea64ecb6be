#include "CardWords.hpp"
#include "LessonGame.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/language/BaseLanguage.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/theme/tutorial/PointingTutorialArrow.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"
#include "poker/PokerModel.hpp"

#include <fstream>
#include <iterator>
#include <ranges>
#include <set>

namespace boxcar::test {
namespace {

namespace Tags = ControlledTriggerList;

constexpr int USER = 2, DEALER = 5;
constexpr int SEATS = 5;
/// Long frames keep 42 times five lessons cheap.
constexpr double LONG_FRAME = 0.25;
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

/// The table's own word for a move or a role, cut to the part that its forms share: "check" of "checked". Languages
/// that do not part their words do not inflect them either.
std::string stemOf(std::string_view term, bool spaced = true) {
    if (!spaced)
        return toLowerCase(term);
    auto characters = splitCharacters(toLowerCase(term));
    const std::size_t size = characters.size();
    const std::size_t kept = size >= 6 ? size - 2 : size == 5 ? 4 : size;
    std::string stem;
    for (std::size_t index = 0; index < kept; ++index)
        stem += characters[index];
    return stem;
}

/// A word of a plain text and where it begins.
struct Word {
    std::size_t at;
    std::string text;
};

std::vector<Word> wordsOf(const std::string& plain) {
    std::vector<Word> words;
    std::size_t at = 0;
    for (const auto& character : splitCharacters(plain)) {
        if (isLetter(character)) {
            if (words.empty() || words.back().at + words.back().text.size() != at)
                words.push_back({at, ""});
            words.back().text += character;
        }
        at += character.size();
    }
    return words;
}

/// Where a text holds the table's term, each of its words in any of its forms: "kleinen Blind" of "Kleiner Blind",
/// "большого блайнда" of "Б. блайнд", "gecheckt" of "Checken". A form is no shorter than `shortest` characters.
std::vector<std::size_t> placesOf(const std::string& plain, std::string_view term, const CardWords& language,
                                  std::size_t shortest) {
    std::vector<std::size_t> places;
    if (!language.spaced) {
        for (const auto [at, length] : findStem(plain, stemOf(term, false), false))
            places.push_back(at);
        return places;
    }
    std::string plainTerm = plainText(term);
    if (const std::string pronoun(language.reflexive); !pronoun.empty()) {
        if (plainTerm.starts_with(pronoun + " "))
            plainTerm.erase(0, pronoun.size() + 1);
        else if (plainTerm.ends_with("r" + pronoun))
            plainTerm.erase(plainTerm.size() - pronoun.size());
    }
    std::vector<std::string> stems;
    for (const auto& [at, word] : wordsOf(plainTerm)) {
        // An abbreviated word, "М.", stands for any word that it begins.
        const bool cut = plainTerm.compare(at + word.size(), 1, ".") == 0;
        stems.push_back(cut ? word : stemOf(word));
    }
    const auto words = wordsOf(plain);
    for (std::size_t first = 0; !stems.empty() && first + stems.size() <= words.size(); ++first) {
        const auto& head = words[first].text;
        bool found =
            splitCharacters(head).size() >= shortest &&
            (head.starts_with(stems.front()) || (!language.participle.empty() && stems.size() == 1 &&
                                                 head.starts_with(std::string(language.participle) + stems.front())));
        for (std::size_t index = 1; found && index < stems.size(); ++index)
            found = words[first + index].text.starts_with(stems[index]);
        if (found)
            places.push_back(words[first].at);
    }
    return places;
}

/// Whether the text speaks of the table's term, other than as the caption of a button, which it writes in capitals
/// or quotes.
bool speaksOf(std::string_view text, std::string_view term, const CardWords& language, std::size_t shortest = 0) {
    const std::string plain = plainText(text);
    const std::string capitals = toUpperCase(term);
    // A term that the table itself writes in capitals, "SB", is no caption for being written so.
    const bool hasCase = capitals != term;
    const std::string original = [&] {
        std::string kept;
        for (const auto& character : splitCharacters(text))
            if (character != "\u2060" && character != "\u00AD")
                kept += character == "\u00A0" || character == "\u202F" ? " " : character;
        return kept;
    }();
    for (const std::size_t at : placesOf(plain, term, language, shortest)) {
        // Lower-casing keeps the byte lengths of these scripts, so the places match.
        if (hasCase && original.compare(at, capitals.size(), capitals) == 0)
            continue;
        const auto before = splitCharacters(original.substr(0, at));
        constexpr std::string_view QUOTES[] = {"\"", "“", "「", "«", "„"};
        if (!language.spaced && !before.empty() && std::ranges::find(QUOTES, before.back()) != std::end(QUOTES))
            continue;
        return true;
    }
    return false;
}

/// The moves that the user may be asked to answer.
constexpr std::string_view BET_WORDS[] = {"pokerTermBet", "pokerTermRaise", "pokerTermAllin", "instBgBlind"};

/// The keys of the words that the seats' boxes show for their moves and roles.
constexpr std::string_view MOVE_WORDS[] = {"pokerTermFold",  "pokerTermCheck", "pokerTermCall", "pokerTermBet",
                                           "pokerTermRaise", "pokerTermAllin", "instSmBlind",   "instBgBlind"};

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

/// Something on the table that a bubble may point at or cover, by what is drawn of it.
struct Landmark {
    std::string name;
    Rect bounds;
};

/// Where the suit signs stand on a card's face, in units of its art: small in the corner, large in the middle.
constexpr Rect CORNER_SUIT{54, 16, 14, 15}, MIDDLE_SUIT{23, 55, 41, 44};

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
            const std::string prefix = "seat " + std::to_string(seat);
            if (const auto box = seats.infoBox(seat))
                addTexts(prefix + "'s box", *box);
            add(prefix + "'s chips", seats.betField(seat));
            add(prefix + "'s figure", seats.figure(seat));
        }
        for (const auto tag : ACTION_BUTTONS) {
            const auto button = game.find(tag);
            add(std::string(tag), button);
            if (button && button->isVisible())
                addTexts(std::string(tag) + "'s caption", *button);
        }
        add(std::string(Tags::HAND_INFO), game.find(Tags::HAND_INFO));
        add(std::string(Tags::OVERVIEW), game.find(Tags::OVERVIEW));
        add("the speed button", game.find(PokerRoomHud::SPEED_BUTTON_NAME));
        add("the dealer button", game.find("mark_dealer"));
        addTexts("the pot's amount", TablePlayer::scene().pot());
    }

    /// Every part of that name: a text may be drawn in pieces.
    std::vector<Landmark> all(std::string_view name) const {
        std::vector<Landmark> found;
        for (const auto& landmark : _landmarks)
            if (landmark.name == name)
                found.push_back(landmark);
        return found;
    }

    std::vector<std::string> namesTouching(const Rect& area) const {
        std::vector<std::string> names;
        for (const auto& [name, bounds] : _landmarks)
            if (!bounds.intersected(area).isEmpty() && std::ranges::find(names, name) == names.end())
                names.push_back(name);
        return names;
    }

    std::vector<std::string> namesAt(Point point) const {
        std::vector<std::string> names;
        for (const auto& [name, bounds] : _landmarks)
            if (bounds.contains(point) && std::ranges::find(names, name) == names.end())
                names.push_back(name);
        return names;
    }

    /// What shows of a seat beside its cards: the texts of its box and its chips.
    std::vector<Landmark> partsOfSeat(int seat) const {
        const std::string prefix = "seat " + std::to_string(seat);
        auto parts = all(prefix + "'s box");
        for (auto& chips : all(prefix + "'s chips"))
            parts.push_back(std::move(chips));
        return parts;
    }

    /// The card's back, which tells that its seat is still in the hand.
    std::optional<Rect> backOf(Slot slot) const {
        const auto found = all(slotName(slot) + " (face down)");
        return found.empty() ? std::nullopt : std::optional(found.front().bounds);
    }

    /// The opponents that still hold cards.
    std::set<int> seatsInHand() const {
        std::set<int> seats;
        for (const auto& [seat, cards] : _cards)
            if (seat != USER && seat != DEALER && !cards.empty())
                seats.insert(seat);
        return seats;
    }

    /// The rank on a face-up card, and its suit: the small sign in the corner and the large one in the middle.
    struct Marks {
        Rect rank, cornerSuit, middleSuit;
        /// A player reads the card by its rank and either sign.
        bool areHiddenBy(const Rect& area) const {
            const auto hides = [&](const Rect& mark) { return !mark.intersected(area).isEmpty(); };
            return hides(rank) || (hides(cornerSuit) && hides(middleSuit));
        }
    };

    /// A card that shows its face, on the board or at a seat.
    struct Face {
        Slot slot;
        int rank;
        CardType suit;
    };
    const std::vector<Face>& faces() const { return _faces; }

    std::optional<Marks> marksOf(Slot slot) const {
        const auto found = _marks.find(slotName(slot));
        return found == _marks.end() ? std::nullopt : std::optional(found->second);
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

    /// Each text inside the object, where its lines are drawn.
    std::vector<Rect> textsIn(const DisplayObject& object) const {
        std::vector<Rect> texts;
        const auto* const holder = dynamic_cast<const Sprite*>(&object);
        if (!holder || !object.isVisible())
            return texts;
        for (const auto& field : _game.findAll<TextField>())
            if (holder->contains(field.get()) && !field->text().empty())
                texts.push_back(field->stageTransform().apply(field->textBounds()));
        return texts;
    }

    void addTexts(const std::string& name, const DisplayObject& object) {
        for (const auto& bounds : textsIn(object))
            _landmarks.push_back({name, bounds});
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
        const std::string label = slotName(slot) + " (" + cardName(*card) + ")";
        _landmarks.push_back({label, card->stageBounds()});
        if (card->cardClosed())
            return;
        const auto ranks = textsIn(*card);
        const auto images = _game.findAll<Image>();
        const auto face = std::ranges::find_if(images, [&](const Ptr<Image>& image) {
            return card->contains(image.get()) && image->texture()->name().starts_with("card_bg_");
        });
        if (ranks.empty() || face == images.end())
            return;
        const Image& art = **face;
        const auto onFace = [&](const Rect& inArt) {
            const double x = art.width() / art.scaleX() / PokerCard::ART_SIZE.width;
            const double y = art.height() / art.scaleY() / PokerCard::ART_SIZE.height;
            return art.stageTransform().apply(Rect{inArt.x * x, inArt.y * y, inArt.width * x, inArt.height * y});
        };
        const Marks marks{ranks.front(), onFace(CORNER_SUIT), onFace(MIDDLE_SUIT)};
        _marks[slotName(slot)] = marks;
        _faces.push_back({slot, card->cardNumber(), card->cardType()});
        for (const auto& [part, bounds] :
             {std::pair{" rank", marks.rank}, {" corner suit", marks.cornerSuit}, {" middle suit", marks.middleSuit}})
            _landmarks.push_back({label + part, bounds});
    }

    const LessonGame& _game;
    std::vector<Landmark> _landmarks;
    std::map<int, std::string> _cards{{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {DEALER, ""}};
    std::map<std::string, Marks> _marks;
    std::vector<Face> _faces;
};

/// The action controls that the lesson asks the user for next; all of them where it hands over the table.
std::vector<std::string_view> askedControls() {
    const auto& tutorials = proxy<TutorialProxy>();
    // The offer at a lesson's end stands after its steps.
    if (!tutorials.getActiveTutorial())
        return {};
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

/// What a bubble rests on, as the player must see it beside the bubble.
struct Subjects {
    /// Their rank and a suit sign must show.
    std::vector<Slot> cards;
    /// Their box, chips and cards must show.
    std::set<int> seats;
    bool dealerButton = false;
    /// Whether a sentence speaks of the seats as a group, whatever else it names.
    bool group = false;
};

/// Whether the character is a Thai vowel or tone mark, written on the letter before it.
bool isMark(std::string_view character) {
    if (character.size() != 3 || static_cast<unsigned char>(character[0]) != 0xE0)
        return false;
    // Three bytes led by E0 hold the code points up to U+0FFF in their last twelve bits.
    const int point =
        ((static_cast<unsigned char>(character[1]) & 0x3F) << 6) | (static_cast<unsigned char>(character[2]) & 0x3F);
    return point == 0xE31 || (point >= 0xE34 && point <= 0xE3A) || (point >= 0xE47 && point <= 0xE4E);
}

/// The table's names of the hands, as their words are matched. A short name is a whole word: "par" is not "para".
/// Where words are not parted, the word for a pair is also what the names of one pair and two pair end with: "ペア".
std::vector<std::string> handStems(const CardWords& words) {
    constexpr std::string_view HANDS[] = {"RoyalFlush", "StraightFlush", "FourofaKind", "FullHouse", "Flush",
                                          "Straight",   "ThreeofaKind",  "Twopair",     "Pair",      "Highcard"};
    std::vector<std::string> stems;
    for (const auto key : HANDS) {
        const std::string name = translate(key);
        const bool isShort = splitCharacters(name).size() <= 4;
        stems.push_back((words.spaced && isShort ? "=" : "") +
                        (isShort ? toLowerCase(name) : stemOf(name, words.spaced)));
    }
    if (!words.spaced) {
        const auto one = splitCharacters(translate("Pair")), two = splitCharacters(translate("Twopair"));
        std::size_t shared = 0;
        while (shared < std::min(one.size(), two.size()) &&
               one[one.size() - 1 - shared] == two[two.size() - 1 - shared])
            ++shared;
        // Each ending of it that starts on a letter, not on a mark that sits on the letter before; one Han character
        // alone is too common a part of words.
        for (std::size_t from = one.size() - shared; from + 1 < one.size(); ++from) {
            if (isMark(one[from]))
                continue;
            std::string tail;
            for (std::size_t index = from; index < one.size(); ++index)
                tail += one[index];
            if (tail.size() > 3)
                stems.push_back(tail);
        }
    }
    return stems;
}

/// The seat's player's name, as the box shows it when the seat has not moved.
std::string nameAt(int seat) {
    for (const auto& seated : proxy<PokerGameProxy>().getPokerModel().players())
        if (seated && seated->playerNumber == seat && seated->playerData)
            return seated->playerData->name;
    return {};
}

/// The numbers of chips on the table: "8 chips" names no card.
std::set<Chips> amountsOn(const LessonGame& game) {
    const TablePlayer& player = game.student.table;
    std::set<Chips> amounts{player.pot()};
    for (const auto& [seat, bet] : player.bets())
        amounts.insert(bet);
    return amounts;
}

/// The key of the move or role that each seat's box shows, in the language shown.
std::map<int, std::string_view> movesShown(const LessonGame& game) {
    std::map<int, std::string_view> moves;
    for (int seat = 0; seat < SEATS; ++seat) {
        if (seat == USER || !TablePlayer::scene().seats().infoBox(seat))
            continue;
        const std::string caption = game.student.table.caption(seat);
        for (const auto key : MOVE_WORDS)
            if (toUpperCase(translate(key)) == caption)
                moves[seat] = key;
    }
    return moves;
}

/// Read from a bubble's words in the language installed, and from the table: the cards whose rank or suit it names,
/// the seats it names by their move, role or name, the dealer's seat where it speaks of the button, and every seat's
/// cards where it sets the user's hand against theirs.
Subjects subjectsNamedIn(const std::string& text, const std::map<int, std::string_view>& moves, const LessonGame& game,
                         const TableMoment& table, const CardWords& words) {
    const auto amounts = amountsOn(game);
    const Named named = namedIn(text, words, amounts, handStems(words));

    Subjects subjects;
    // Where it sets the user's hand against the others', every card that a seat still in the hand shows.
    for (const auto& [slot, rank, suit] : table.faces()) {
        const bool againstTheirs = named.compares && slot.seat != DEALER;
        if (slot.seat != USER && (named.ranks.contains(rank) || named.suits.contains(suit) || againstTheirs))
            subjects.cards.push_back(slot);
    }

    const auto& model = proxy<PokerGameProxy>().getPokerModel();
    const auto& round = model.pokerSave().round();
    const std::string button = translate("instBlind");
    const std::string buttonWord = button.substr(button.rfind(' ') == std::string::npos ? 0 : button.rfind(' ') + 1);
    for (const auto& sentence : sentencesOf(text)) {
        const auto speaks = [&](std::string_view term, std::size_t shortest = 0) {
            return !term.empty() && speaksOf(sentence, term, words, shortest);
        };
        // A move said in a sentence that names the cards of the seats it is said of, "the kings checked", is said of
        // those seats alone: "a bet rarely makes a pair of kings fold" is not about the seat that folded.
        const auto ranks = namedIn(sentence, words, amounts).ranks;
        std::set<int> holders;
        for (const auto& face : table.faces())
            if (face.slot.seat != USER && face.slot.seat != DEALER && ranks.contains(face.rank))
                holders.insert(face.slot.seat);
        bool saysWho = false;
        const auto said = [&](int seat) {
            saysWho = true;
            if (seat != USER && (holders.empty() || holders.contains(seat)))
                subjects.seats.insert(seat);
        };
        for (const auto& [seat, key] : moves) {
            const auto own = words.moves.find(key);
            if (speaks(translate(key)) ||
                (own != words.moves.end() && std::ranges::any_of(own->second, [&](auto word) { return speaks(word); })))
                said(seat);
        }
        for (int seat = 0; seat < SEATS; ++seat)
            if (seat != USER && TablePlayer::scene().seats().infoBox(seat) && speaks(nameAt(seat)))
                said(seat);
        if (speaks(translate("instSmBlind")))
            said(round.smallBlind);
        if (speaks(translate("instBgBlind")))
            said(round.bigBlind);
        // A noun: "bouts" is no form of "bouton".
        if (speaks(buttonWord, splitCharacters(buttonWord).size()) ||
            std::ranges::any_of(words.button, [&](auto word) { return speaks(word); })) {
            subjects.dealerButton = true;
            saysWho = true;
            if (model.dealerSeat() != USER)
                subjects.seats.insert(model.dealerSeat());
        }
        // A group is the seats that its sentence names, "two players checked", or else every seat still in the hand:
        // "four players still to act", "the others", "weaker hands".
        const std::string plain = plainText(sentence);
        const bool group =
            std::ranges::any_of(words.groups, [&](auto stem) { return names(plain, stem, words.spaced); });
        subjects.group = subjects.group || group;
        if (group && !saysWho)
            for (const int seat : table.seatsInHand())
                subjects.seats.insert(seat);
    }
    return subjects;
}

/// What the bubble rests on: what its words name, the seat that its arrow points at, and the bet that it asks the
/// user to answer.
Subjects subjectsOf(const TutorialPopup& bubble, const LessonGame& game, const TableMoment& table,
                    const CardWords& words) {
    const std::string text = bubble.params().header + "\n" + bubble.params().message;
    const TablePlayer& player = game.student.table;
    Subjects subjects = subjectsNamedIn(text, movesShown(game), game, table, words);

    // The seat that the arrow points at, by its box, chips or cards (its figure's arms reach over the felt), and the
    // bet that the user is asked to answer.
    if (const auto tip = bubble.arrowTip())
        for (const auto& name : table.namesAt(*tip))
            for (int seat = 0; seat < SEATS; ++seat)
                if (const std::string prefix = "seat " + std::to_string(seat);
                    seat != USER &&
                    (name == prefix + "'s box" || name == prefix + "'s chips" || name.starts_with(prefix + " card ")))
                    subjects.seats.insert(seat);
    // A bet stands in front of the seat that made it, under the word of its move, until the next card.
    if (!askedControls().empty())
        for (int seat = 0; seat < SEATS; ++seat) {
            const bool bets = std::ranges::any_of(BET_WORDS, [&](auto key) {
                return TablePlayer::scene().seats().infoBox(seat) &&
                       player.caption(seat) == toUpperCase(translate(key));
            });
            if (seat != USER && bets)
                subjects.seats.insert(seat);
        }
    return subjects;
}

/// The words on each action control, by the keys of the table.
const std::pair<std::string_view, std::vector<std::string_view>> CAPTIONS[] = {
    {Tags::CALL, {"pokerTermCall", "pokerTermCheck"}},
    {Tags::RAISE, {"pokerTermBet", "pokerTermRaise", "pokerTermAllin"}},
    {Tags::FOLD, {"pokerTermFold"}},
    {Tags::FOLD_SKIP, {"pokerTermFoldandskip"}},
};

/// Whether the text writes the caption as the control shows it: in capitals, or in quotes where the script has no case.
bool writesCaption(std::string_view text, const std::string& caption) {
    std::string kept;
    for (const auto& character : splitCharacters(text))
        if (character != "\u2060")
            kept += character;
    const bool hasCase = toLowerCase(caption) != caption;
    constexpr std::string_view QUOTES[] = {"\"", "“", "「", "«", "„"};
    for (auto at = kept.find(caption); at != std::string::npos; at = kept.find(caption, at + 1)) {
        const auto before = splitCharacters(kept.substr(0, at));
        const auto after = splitCharacters(kept.substr(at + caption.size(), 4));
        if (hasCase ? (before.empty() || !isLetter(before.back())) && (after.empty() || !isLetter(after.front()))
                    : !before.empty() && std::ranges::find(QUOTES, before.back()) != std::end(QUOTES))
            return true;
    }
    return false;
}

/// The controls that the bubble tells the user to use on the coming turn, by their captions, with the slider where the
/// turn lets it set the bet. Whether the turn asks for them is for the table to show.
std::vector<std::string_view> instructedControls(const TutorialPopup& bubble) {
    const auto asked = askedControls();
    if (asked.empty())
        return {};
    const std::string text = bubble.params().header + "\n" + bubble.params().message;
    std::vector<std::string_view> told;
    for (const auto& [tag, keys] : CAPTIONS)
        if (std::ranges::any_of(keys, [&](auto key) { return writesCaption(text, toUpperCase(translate(key))); }))
            told.push_back(tag);
    if (std::ranges::find(told, Tags::RAISE) != told.end() &&
        std::ranges::find(asked, Tags::BET_SCROLLER) != asked.end())
        told.push_back(Tags::BET_SCROLLER);
    return told;
}

/// How far the object shows through, as its own alpha and that of all that holds it.
double shownAlpha(const DisplayObject& object) {
    double alpha = 1;
    for (const DisplayObject* each = &object; each; each = each->parent())
        alpha *= each->alpha();
    return alpha;
}

/// An instruction is read while its control is drawn, lit and in reach, and an arrow at the control bar points at what
/// the instruction names.
std::vector<std::string> instructionFaults(const TutorialPopup& bubble, const LessonGame& game) {
    std::vector<std::string> faults;
    const auto told = instructedControls(bubble);
    for (const auto tag : told) {
        const auto control = game.find(tag);
        if (!control)
            faults.push_back("the bubble asks for " + std::string(tag) + ", which is not drawn");
        else if (shownAlpha(*control) < 1)
            faults.push_back("the bubble asks for " + std::string(tag) + ", which is not lit");
        else if (!game.canTouch(*control))
            faults.push_back("the bubble asks for " + std::string(tag) + ", which a touch does not reach");
    }
    if (const auto tip = bubble.arrowTip(); tip && !told.empty()) {
        const TableMoment table(game);
        for (const auto& name : table.namesAt(*tip))
            if (std::ranges::find(ACTION_BUTTONS, name) != std::end(ACTION_BUTTONS) &&
                std::ranges::find(told, name) == told.end())
                faults.push_back("its arrow points at " + name + ", which the bubble does not ask for");
    }
    return faults;
}

/// A bubble read after the hand was shown down speaks only of the cards still face up: a rank that it names shows on
/// some card of the board or a seat.
std::vector<std::string> showdownFaults(const TutorialPopup& bubble, const LessonGame& game, const TableMoment& table,
                                        const CardWords& words) {
    if (proxy<PokerGameProxy>().getPokerModel().rankedHandCount() < 2)
        return {};
    std::vector<std::string> faults;
    const std::string text = bubble.params().header + "\n" + bubble.params().message;
    for (const int rank : namedIn(text, words, amountsOn(game)).ranks)
        if (std::ranges::none_of(table.faces(), [&](const auto& face) { return face.rank == rank; }))
            faults.push_back("the bubble speaks of the showdown's " + std::to_string(rank) +
                             "s, which no card shows face up");
    return faults;
}

/// The thirteen tables, with the language of the words by which their cards are found.
const std::pair<LanguageTable, std::string_view> TABLES[] = {
    {LanguageTable::Eng, "en"},     {LanguageTable::Chinese, "zh"}, {LanguageTable::Indonesian, "id"},
    {LanguageTable::Thai, "th"},    {LanguageTable::Russian, "ru"}, {LanguageTable::Malaysian, "ms"},
    {LanguageTable::Spanish, "es"}, {LanguageTable::Italian, "it"}, {LanguageTable::German, "de"},
    {LanguageTable::French, "fr"},  {LanguageTable::Dutch, "nl"},   {LanguageTable::Brazilian, "pt"},
    {LanguageTable::Japanese, "ja"}};

/// Every table tells the same story: at one moment of the table, the cards that a bubble names by rank or suit, and
/// whether it speaks of the dealer's button, are the same in every language. A table whose words name one that most
/// tables do not, or miss one that most name, has a word list that lacks a word or holds one that the language does
/// not mean so. The seats are left out: one table reports a move where another speaks of it in general ("hard to
/// fold"), or tells it in its own verb where the box shows the loanword. Needs the English table installed, and
/// installs it again.
void expectEveryTableTellsTheSame(const std::string& name, const TutorialPopup& bubble, const LessonGame& game,
                                  const TableMoment& table) {
    const auto dot = name.find('.');
    const std::string chapter = name.substr(0, dot), number = std::to_string(std::stoi(name.substr(dot + 1)));
    const std::string titleKey = "Txt_HelpChap" + chapter + "Title" + number;
    const std::string textKey = "Txt_HelpChap" + chapter + "Text" + number;
    // Bubbles whose text is not the chapter's numbered text, such as the offer at a lesson's end.
    if (translate(textKey) != bubble.params().message)
        return;
    static const auto tables = [] {
        std::vector<std::shared_ptr<const BaseLanguage>> all;
        for (const auto& [each, language] : TABLES)
            all.push_back(std::make_shared<const BaseLanguage>(each));
        return all;
    }();
    const auto moves = movesShown(game);
    std::map<std::string, std::vector<std::string_view>> tellers;
    auto& texts = LanguageManager::instance();
    for (std::size_t index = 0; index < tables.size(); ++index) {
        const std::string_view language = TABLES[index].second;
        texts.setLangXML(tables[index]);
        const std::string text = translate(titleKey) + "\n" + translate(textKey);
        const CardWords& words = CARD_WORDS.at(language);
        const Subjects subjects = subjectsNamedIn(text, moves, game, table, words);
        // The cards that it names by rank or suit. Whether a sentence sets hands against each other is the languages'
        // own way of putting it: one says "the best hand so far" where another says "now the best".
        const Named named = namedIn(text, words, amountsOn(game));
        for (const auto& [slot, rank, suit] : table.faces())
            if (slot.seat != USER && (named.ranks.contains(rank) || named.suits.contains(suit)))
                tellers[slotName(slot)].push_back(language);
        if (subjects.dealerButton)
            tellers["the dealer button"].push_back(language);
        if (subjects.group)
            tellers["a group of seats"].push_back(language);
    }
    texts.setLangXML(tables.front());
    for (const auto& [subject, named] : tellers) {
        const bool most = named.size() * 2 > tables.size();
        std::string odd;
        for (const auto& [each, language] : TABLES)
            if ((std::ranges::find(named, language) != named.end()) != most)
                odd += std::string(odd.empty() ? "" : " ") + std::string(language);
        EXPECT_TRUE(odd.empty()) << subject << (most ? " is missed by " : " is named only by ") << odd;
    }
}

/// Every seat's box must be one that a bubble could name: by a move or role in the table of the language, or by the
/// name that the box shows.
void expectEverySeatNameable(const LessonGame& game) {
    for (int seat = 0; seat < SEATS; ++seat) {
        if (seat == USER || !TablePlayer::scene().seats().infoBox(seat))
            continue;
        const std::string caption = game.student.table.caption(seat);
        const bool isMove =
            std::ranges::any_of(MOVE_WORDS, [&](auto key) { return toUpperCase(translate(key)) == caption; });
        const auto& players = proxy<PokerGameProxy>().getPokerModel().players();
        const bool isName = std::ranges::any_of(players, [&](const auto& seated) {
            return seated && toUpperCase(seated->playerData->name).starts_with(caption);
        });
        EXPECT_TRUE(isMove || isName) << "seat " << seat << "'s box shows \"" << caption
                                      << "\", which no bubble could name";
    }
}

double areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// What the bubble covers of what its step needs: the pot's amount, the speed button, every caption, the buttons that
/// the step does not ask for, the user's cards, and all that it rests on.
std::vector<std::string> coveredBy(const TutorialPopup& bubble, const LessonGame& game, std::string_view locale) {
    const TableMoment table(game);
    // Whatever a step asks for, the pot's amount, the speed button and every caption stay in view.
    std::vector<std::string> needed{"the pot's amount", "the speed button"};
    // The panel stays off the buttons that the step does not ask for; an arrow may touch any button's edge, never its
    // caption.
    std::vector<std::string> notAsked;
    const auto asked = askedControls();
    for (const auto tag : ACTION_BUTTONS) {
        needed.push_back(std::string(tag) + "'s caption");
        if (std::ranges::find(asked, tag) == asked.end())
            notAsked.emplace_back(tag);
    }
    expectEverySeatNameable(game);
    const Subjects subjects = subjectsOf(bubble, game, table, CARD_WORDS.at(languageOf(locale)));
    const auto need = [&](const std::string& each) {
        if (std::ranges::find(needed, each) == needed.end())
            needed.push_back(each);
    };
    for (const int seat : subjects.seats)
        for (const auto& part : table.partsOfSeat(seat))
            need(part.name);
    if (subjects.dealerButton) {
        EXPECT_FALSE(table.all("the dealer button").empty()) << "the dealer button is not on the table";
        need("the dealer button");
    }
    // The user's own cards, those the bubble names and those of the seats it speaks of.
    std::vector<Slot> cards{mine(1), mine(2)};
    cards.insert(cards.end(), subjects.cards.begin(), subjects.cards.end());
    for (const int seat : subjects.seats)
        for (const int order : {1, 2})
            if (table.marksOf({seat, order}))
                cards.push_back({seat, order});

    std::vector<std::string> covered = instructionFaults(bubble, game);
    std::ranges::move(showdownFaults(bubble, game, table, CARD_WORDS.at(languageOf(locale))),
                      std::back_inserter(covered));
    for (const auto& [part, area] : partsOf(bubble, game)) {
        auto neededHere = needed;
        if (part == "the bubble")
            neededHere.insert(neededHere.end(), notAsked.begin(), notAsked.end());
        for (const auto& each : neededHere)
            for (const auto& landmark : table.all(each))
                if (!landmark.bounds.intersected(area).isEmpty())
                    covered.push_back(part + " covers " + each);
        for (const Slot slot : cards) {
            if (const auto marks = table.marksOf(slot); marks && marks->areHiddenBy(area))
                covered.push_back(part + " hides the rank or suit of " + slotName(slot));
        }
        // A back still tells that the seat holds cards while an edge or the arrow lies across it.
        for (const int seat : subjects.seats)
            for (const int order : {1, 2})
                if (const auto back = table.backOf({seat, order});
                    back && (area.contains(back->center()) || areaOf(back->intersected(area)) * 3 > areaOf(*back)))
                    covered.push_back(part + " covers " + slotName({seat, order}) + " (face down)");
    }
    return covered;
}

/// A bubble that still covers something that it rests on, in one language at one width, until it is moved.
struct KnownOpen {
    std::string_view bubble, locale;
    double width;
    /// On the tactics lesson's all-in path.
    bool allIn;
    /// What it covers, as the sheet says it: "the bubble covers seat 4's box".
    std::string_view covered;
};

// Each case here is a known fault of the bubble's place, not of the sheet: it is expected to fail, and the sheet
// fails once it no longer does, so that the line goes when the bubble is mended.
const std::vector<KnownOpen> KNOWN_OPEN = {};

/// Fails every thing covered but those of the known open cases, and, at the end of the run, each known open case of
/// the run that no longer shows.
class Verdicts {
public:
    Verdicts(std::string_view locale, double width, bool allIn) : _locale(locale), _width(width), _allIn(allIn) {}
    Verdicts(const Verdicts&) = delete;
    Verdicts& operator=(const Verdicts&) = delete;

    void judge(const std::string& bubble, const std::vector<std::string>& covered) {
        for (const auto& each : covered) {
            const auto known = std::ranges::find_if(KNOWN_OPEN, [&](const KnownOpen& open) {
                return ofThisRun(open) && open.bubble == bubble && each == open.covered;
            });
            if (known == KNOWN_OPEN.end())
                ADD_FAILURE() << each;
            else
                _seen.insert(&*known);
        }
    }

    ~Verdicts() {
        for (const auto& open : KNOWN_OPEN)
            if (ofThisRun(open) && !_seen.contains(&open)) {
                ADD_FAILURE() << open.bubble << ": \"" << open.covered
                              << "\" is a known open case but no longer shows: take it off the list";
            }
    }

private:
    bool ofThisRun(const KnownOpen& open) const {
        return open.locale == _locale && open.width == _width && open.allIn == _allIn;
    }

    std::string_view _locale;
    double _width;
    bool _allIn;
    std::set<const KnownOpen*> _seen;
};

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
    Verdicts verdicts(locale, screen.width, false);
    game.student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        SCOPED_TRACE(bubble.name);
        game.step(LONG_FRAME);
        game.step(LONG_FRAME);
        verdicts.judge(bubble.name, coveredBy(bubble.view, game, locale));
        if (locale == "en-GB")
            expectEveryTableTellsTheSame(bubble.name, bubble.view, game, TableMoment(game));
        game.saveScreenshot("lesson-" + locale + "-" + numberToText(screen.width) + "-" + bubble.name);
        if (writesTheSheet)
            writeRow(sheet, bubble.name, bubble.view, game);
        ++bubbles;
    };
    game.student.choose(TutorialId::BASICS);
    int offers = 0;
    // The offer at each lesson's end is a bubble too.
    for (game.student.playToEnd(); LessonPlayer::isNextLessonOffered(); game.student.playToEnd()) {
        const std::string name = "offer " + std::to_string(++offers);
        SCOPED_TRACE(name);
        game.step(LONG_FRAME);
        game.step(LONG_FRAME);
        const auto offer = LessonPlayer::shownBubble();
        verdicts.judge(name, coveredBy(*offer, game, locale));
        game.saveScreenshot("lesson-" + locale + "-" + numberToText(screen.width) + "-offer" + std::to_string(offers));
        if (writesTheSheet)
            writeRow(sheet, name, *offer, game);
        game.student.next();
    }
    EXPECT_EQ(bubbles, 57);
    EXPECT_EQ(offers, 4);
}

class LessonSheetAllIn : public testing::TestWithParam<Shape> {};

TEST_P(LessonSheetAllIn, AfterAnAllInOnTheTurnTheTacticsLessonAsksTheUserForNothingMore) {
    const auto& [locale, screen] = GetParam();
    LessonGame game({.screen = screen, .languages = {locale}});
    game.student.bet = LessonPlayer::Move::ALL_IN;
    std::ofstream sheet;
    if (locale == "en-GB" && screen.width == 1280)
        sheet.open("lesson-sheet-tactics-all-in.txt");
    std::vector<std::string> shown;
    int asked = 0;
    Verdicts verdicts(locale, screen.width, true);
    game.onNotification = [&](const Notification& note) { asked += note.name == NotificationList::ASKED_USER_ACTION; };
    game.student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        game.wait(1);
        game.saveScreenshot("lesson-all-in-" + locale + "-" + numberToText(screen.width) + "-" + bubble.name);
        shown.push_back(bubble.name);
        SCOPED_TRACE(bubble.name);
        verdicts.judge(bubble.name, coveredBy(bubble.view, game, locale));
        if (sheet.is_open())
            writeRow(sheet, bubble.name, bubble.view, game);
    };
    game.student.choose(TutorialId::TACTICS);
    game.student.playToEnd();
    ASSERT_TRUE(LessonPlayer::isNextLessonOffered());
    {
        SCOPED_TRACE("offer 3");
        game.wait(1);
        verdicts.judge("offer 3", coveredBy(*LessonPlayer::shownBubble(), game, locale));
        game.saveScreenshot("lesson-all-in-" + locale + "-" + numberToText(screen.width) + "-offer3");
    }
    // Before the flop, twice on the flop, and the turn's bet; the river's bet and the bubble that asks for it pass.
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(std::ranges::count(shown, "3.11"), 0);
    EXPECT_EQ(shown.size(), 15U);
}

const auto SHAPES =
    testing::Combine(testing::ValuesIn(LOCALES), testing::Values(Size{1280, 720}, Size{1024, 768}, Size{800, 480}));

std::string shapeName(const testing::TestParamInfo<Shape>& row) {
    auto name = std::get<std::string>(row.param) + numberToText(std::get<Size>(row.param).width);
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, LessonSheet, SHAPES, shapeName);
INSTANTIATE_TEST_SUITE_P(, LessonSheetAllIn, SHAPES, shapeName);

} // namespace
} // namespace boxcar::test
