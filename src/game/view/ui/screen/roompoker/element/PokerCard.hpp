#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "platform/text/TextFormat.hpp"
#include "records/CardDataVO.hpp"

namespace boxcar {

class Image;
class TextField;

/// A playing card, face up or face down, at a ratio of the size of its art. It is empty until one side is drawn.
class PokerCard final : public Container {
public:
    static constexpr Size ART_SIZE{91, 105};
    /// The size ratio of the cards on the table.
    static constexpr double CLOSED_SCALE = 0.43;
    /// How much larger the user's cards and the board are shown.
    static constexpr double OPEN_SCALE = 1.15;

    /// Without a ratio of either kind, the card keeps its size.
    void showCardFace(int cardNumber, CardType cardType, double forceResizeRatio = 0, double openForceResizeRatio = 1);
    /// Needs a deck. Does nothing, and does not resize, while the back is shown.
    void showCardBack(double forceResizeRatio = 0);
    void setCardDeck(int id);
    /// For the next drawing.
    void setSizeRatio(double ratio, double openCardRatio = 1);
    /// For the value on the face that is drawn now.
    void setFontSize(double fontSize, std::optional<Point> fontOffset = {});

    /// Fades in the border of a winning card. Drawing either side takes it away.
    void highlight();
    void removeHighLight();
    /// A half-transparent rounded rectangle beneath the face; needs a drawn face.
    void showBorder(Color color = 0, int round = 16);
    void removeBorder();

    /// Of the face last drawn.
    int cardNumber() const { return _cardNumber; }
    CardType cardType() const { return _cardType; }
    /// The step from this card to the next in a row.
    int cardWidth() const { return _hasBeenEnlarged ? 35 : 30; }
    bool cardClosed() const { return _isClosed; }
    double cardScale() const { return _openScale; }

    void dispose() override;

private:
    void clear();
    void resize(Image& picture) const;
    void enlarge(Sprite& part, Point position);

    int _cardNumber = 0;
    CardType _cardType = CardType::CLUBS;
    bool _isClosed = false;
    bool _hasBeenEnlarged = false;
    double _ratio = CLOSED_SCALE;
    double _openScale = 1;
    Ptr<Image> _back;
    Ptr<Sprite> _borderHolder;
    Ptr<Image> _suitBackground;
    Ptr<TextField> _valueText;
    Ptr<Sprite> _highlight;
};

} // namespace boxcar
