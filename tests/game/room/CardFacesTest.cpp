/*
 * Draws every card face and compares it, pixel by pixel, with the picture of its suit drawn alone
 * in the same place. The suit's picture is drawn first and sets the area to compare; each card
 * then replaces it in the same holder. Outside the value's corner the two must agree, and inside
 * it the differences are taken to be the ink of the value.
 */
#include "base/Numbers.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "platform/display/Image.hpp"
#include "support/GameDriver.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

/// Each suit's picture, in the order of `CardType`, and the colour of its values.
constexpr std::array<std::pair<std::string_view, Color>, 4> SUITS{{{"card_bg_clubs", 0x000000},
                                                                   {"card_bg_diamonds", 0x9F261D},
                                                                   {"card_bg_hearts", 0x9F261D},
                                                                   {"card_bg_spades", 0x000000}}};
/// The face lies at this offset inside the card, and its value in the top left corner of the face.
constexpr Point FACE_OFFSET{3, -4};
// Measured from the face's own corner, not from the card's, so a pixel has to be shifted by the
// face's position before it is tested.
constexpr Rect VALUE_CORNER{0, 0, 46, 38};
constexpr Point CARD_POSITION{300, 150};
constexpr double RATIO = 1;
constexpr int CHANNEL_TOLERANCE = 24;

int channel(Color color, int shift) {
    return static_cast<int>((color >> shift) & 0xFF);
}

// Each channel must be close by itself. An average would let a strong difference in one colour
// hide behind the other two.
bool isNear(Color one, Color other, int tolerance) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(channel(one, shift) - channel(other, shift)) <= tolerance;
    });
}

/// Compares what a face shows with its suit's picture drawn alone in the same place.
class CardFacesTest : public ::testing::Test {
protected:
    CardFacesTest() {
        game.toIdleMainMenu();
        _holder = Stage::current().root()->add<Sprite>();
        _holder->setPosition(CARD_POSITION);
    }

    // Also records the face's area in _face, which forEachPixel reads, so this has to run before
    // any pixels are visited.
    Bitmap pictureOfSuit(std::string_view texture) {
        _holder->disposeChildren();
        const auto image = _holder->add<Image>(proxy<AssetProxy>().searchAndGetTextureFromAtlases(texture));
        image->setPosition(FACE_OFFSET);
        // The picture needs the size that the card gives its face, or the two drawings would
        // differ all over.
        image->setSize(91 * RATIO, 105 * RATIO);
        _face = image->stageBounds();
        return game.screenshot();
    }

    Bitmap pictureOfCard(int value, CardType suit) {
        _holder->disposeChildren();
        const auto card = _holder->add<PokerCard>();
        card->showCardFace(value, suit, RATIO);
        return game.screenshot();
    }

    /// The pixels of the face, by whether they lie in its value's corner.
    template <class Visit>
    void forEachPixel(const Bitmap& picture, Visit visit) const {
        // Pixels to one stage unit. The loops run over pixels, and each is divided by this again
        // to find its place in the face.
        const double scale = picture.width / Stage::current().stageWidth();
        for (int y = toInt(_face.y * scale); y < toInt(_face.bottom() * scale); ++y)
            for (int x = toInt(_face.x * scale); x < toInt(_face.right() * scale); ++x) {
                const Point inFace = Point{x / scale, y / scale} - Point{_face.x, _face.y};
                visit(x, y, VALUE_CORNER.contains(inFace));
            }
    }

    // Declared first and therefore destroyed last, so the holder is released while the game still
    // exists.
    GameDriver game;
    Ptr<Sprite> _holder;
    Rect _face;
};

TEST_F(CardFacesTest, EachOfTheFiftyTwoShowsItsOwnSuitsPictureAndItsValueInTheSuitsColour) {
    for (const CardType suit : CARD_TYPES) {
        // The suit's numeric value is the index into SUITS, so the table has to keep the order of
        // the enum. A value beyond it throws.
        const auto& [texture, ink] = SUITS.at(static_cast<std::size_t>(suit));
        // One reference serves all thirteen values of the suit, as pictureOfCard leaves _face
        // alone.
        const Bitmap expected = pictureOfSuit(texture);
        for (int value = 2; value <= CardDataVO::ACE; ++value) {
            SCOPED_TRACE(std::string(texture) + " " + std::to_string(value));
            const Bitmap drawn = pictureOfCard(value, suit);
            int pixels = 0, unlike = 0, inked = 0, inkedLikeTheSuit = 0;
            forEachPixel(drawn, [&](int x, int y, bool isValueCorner) {
                const bool isSame = isNear(drawn.colorAt(x, y), expected.colorAt(x, y), CHANNEL_TOLERANCE);
                if (!isValueCorner) {
                    ++pixels;
                    unlike += !isSame;
                } else if (!isSame) {
                    // A difference in the corner is no error; it is where the value covers the
                    // picture.
                    ++inked;
                    // Antialiased edges blend the ink with the picture.
                    inkedLikeTheSuit += isNear(drawn.colorAt(x, y), ink, 90);
                }
            });
            // Up to about one pixel in a hundred may differ, which leaves room for smoothing at
            // the edges.
            EXPECT_LT(unlike, pixels / 100) << "the face is not the suit's picture";
            EXPECT_GT(inked, 20) << "no value is written";
            // A third is enough, because thin strokes consist largely of blended edges that match
            // neither colour.
            EXPECT_GT(inkedLikeTheSuit, inked / 3) << "the value is not in the suit's colour";
        }
    }
}

} // namespace
} // namespace boxcar::test
