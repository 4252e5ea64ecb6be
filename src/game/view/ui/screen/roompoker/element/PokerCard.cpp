/*
 * Draws one side of a card at a time, by clearing the card and building that side anew. The ratio
 * and the open scale are stored first and read while drawing, so a change to them shows at the
 * next drawing. The back image is made by `setCardDeck` and kept from one drawing to the next,
 * while the parts of a face are made afresh each time.
 */
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

struct SuitLook {
    std::string_view background;
    Color ink;
};

constexpr Color DARK_RED = 0x9F261D;
/// In the order of `CardType`.
constexpr std::array<SuitLook, 4> SUITS{{
    {"card_bg_clubs", Theme::BLACK},
    {"card_bg_diamonds", DARK_RED},
    {"card_bg_hearts", DARK_RED},
    {"card_bg_spades", Theme::BLACK},
}};

constexpr Point FACE_POSITION{3, -4};
constexpr Point ENLARGED_FACE_POSITION{0, -8};
constexpr Rect VALUE_BOX{4, 4, 40, 32};
constexpr double VALUE_FONT_SIZE = 18;

/// In units of the art.
constexpr Point HIGHLIGHT_OFFSET{2, -6};
constexpr Point ENLARGED_HIGHLIGHT_POSITION{-3, -3};
constexpr double HIGHLIGHT_FADE = 0.5;

std::string valueText(int value) {
    switch (value) {
    case CardDataVO::JACK: return "J";
    case CardDataVO::QUEEN: return "Q";
    case CardDataVO::KING: return "K";
    case CardDataVO::ACE: return "A";
    default: return std::to_string(value);
    }
}

} // namespace

void PokerCard::showCardFace(int cardNumber, CardType cardType, double forceResizeRatio, double openForceResizeRatio) {
    // A ratio of 0 means that none is given. An open scale of 1.15 alone keeps the stored ratio,
    // while a ratio alone puts the open scale back to 1. With neither, both stay as they were.
    if (forceResizeRatio != 0 || openForceResizeRatio > 1)
        setSizeRatio(forceResizeRatio != 0 ? forceResizeRatio : _ratio, openForceResizeRatio);
    clear();
    _isClosed = false;
    _cardNumber = cardNumber;
    _cardType = cardType;

    const auto face = add<Sprite>();
    face->setPosition(FACE_POSITION);
    enlarge(*face, ENLARGED_FACE_POSITION);

    // The type is used as an index, so the table must keep the order of the enum; `at` throws for
    // a value beyond it.
    const auto& suit = SUITS.at(static_cast<std::size_t>(cardType));
    // Added before the suit background, so that whatever `showBorder` puts in it lies beneath the
    // face.
    _borderHolder = face->add<Sprite>();
    _suitBackground = face->addChild(createImage(suit.background));
    resize(*_suitBackground);

    const TextFormat format{
        .font = std::string(Theme::font()), .size = VALUE_FONT_SIZE, .color = suit.ink, .bold = true};
    _valueText = face->add<TextField>(valueText(cardNumber), format);
    _valueText->setPosition(VALUE_BOX.x, VALUE_BOX.y);
    _valueText->setSize(VALUE_BOX.width, VALUE_BOX.height);
}

void PokerCard::showCardBack(double forceResizeRatio) {
    if (_isClosed)
        return;
    if (forceResizeRatio != 0)
        setSizeRatio(forceResizeRatio);
    clear();
    _isClosed = true;
    resize(require(_back, "the card's deck"));
    addChild(_back);
}

void PokerCard::setCardDeck(int id) {
    // Changes the image for later drawings; a back that is on show stays until the card is
    // cleared.
    _back = createImage("deck_" + std::to_string(id));
}

void PokerCard::setSizeRatio(double ratio, double openCardRatio) {
    _ratio = ratio;
    _openScale = openCardRatio;
}

void PokerCard::setFontSize(double fontSize, std::optional<Point> fontOffset) {
    if (!_valueText)
        return;
    _valueText->setFontSize(fontSize);
    if (fontOffset)
        _valueText->setPosition(*fontOffset);
}

void PokerCard::highlight() {
    _highlight = add<Sprite>();
    const auto border = _highlight->add<Image>(create<UIHelper>()->getTextureOutofAtlasses("YellowBorder"));
    border->setScale(_ratio);
    // The offset is in units of the art and shrinks with the border: at a ratio of 0.43 it becomes
    // 0.86 and -2.58.
    border->setPosition(HIGHLIGHT_OFFSET * _ratio);
    enlarge(*_highlight, ENLARGED_HIGHLIGHT_POSITION);

    _highlight->setAlpha(0);
    ticker().tween(this, _highlight, HIGHLIGHT_FADE, {.alpha = 1});
}

void PokerCard::removeHighLight() {
    disposeAndReset(_highlight);
}

void PokerCard::showBorder(Color color, int round) {
    const Image& face = require(_suitBackground, "a drawn face");
    _borderHolder->add<RoundedCornerRect>(face.width(), face.height(), round, color, 0.5);
}

void PokerCard::removeBorder() {
    if (_borderHolder)
        _borderHolder->disposeChildren();
}

void PokerCard::dispose() {
    // This detaches the back without disposing it, so the back has to be disposed separately
    // afterwards.
    clear();
    disposeAndReset(_back);
    Container::dispose();
}

void PokerCard::clear() {
    // The back must leave before the children are disposed, or it could not be shown again.
    removeChild(_back.get());
    disposeChildren();
    // These parts have just been disposed. `setFontSize` and `removeBorder` test their pointers
    // for null to learn that no face is drawn.
    _borderHolder = _highlight = nullptr;
    _suitBackground = nullptr;
    _valueText = nullptr;
}

void PokerCard::resize(Image& picture) const {
    // At the ratio of 0.43 a card measures 39.13 by 45.15.
    picture.setSize(ART_SIZE.width * _ratio, ART_SIZE.height * _ratio);
}

void PokerCard::enlarge(Sprite& part, Point position) {
    if (_openScale <= 1)
        return;
    part.setPosition(position);
    part.setScale(_openScale);
    // Stays set when the card is later drawn at normal size, so `cardWidth` goes on returning 35.
    _hasBeenEnlarged = true;
}

} // namespace boxcar
