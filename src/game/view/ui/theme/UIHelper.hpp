#pragma once

#include "game/asset/Theme.hpp"
#include "game/view/ui/ColoredText.hpp"
#include "game/view/ui/DynamicText.hpp"
#include "game/view/ui/ImageButton.hpp"
#include "platform/display/Image.hpp"
#include <map>

namespace boxcar {

class ScalingButton;
class ScrollSprite;
class ToggleGroup;
struct Scale3Textures;

/// Makes a view's widgets in the game's theme, and routes the taps of its buttons to one event:
///
///     _UIHelper = create<UIHelper>();
///     _UIHelper->addEventListener(UIHelper::EVENT_DISPATCHED, this, [this](Event& event) {
///         if (_UIHelper->testTag(event) == OK_BUTTON) ...
///     });
///
/// `dispose` disposes the images, coloured texts and `createButton` buttons that it made; the rest is the caller's.
/// Positions and font sizes are cut to whole units.
class UIHelper final : public EventDispatcher {
public:
    /// Its data is the tapped button.
    static constexpr std::string_view EVENT_DISPATCHED = "eventDispacted";
    /// Stands for `Theme::BASE_COLOR`. For white, set the colour on the text afterwards.
    static constexpr Color DEFAULT_COLOR = Theme::WHITE;

    /// Where a new widget goes: `this`, a `Ptr` to a sprite, or nowhere.
    struct Parent {
        Parent(Sprite* sprite = nullptr) : sprite(sprite) {}
        Parent(std::nullptr_t) : sprite(nullptr) {}
        template <std::derived_from<Sprite> T>
        Parent(const Ptr<T>& sprite) : sprite(sprite.get()) {}

        Sprite* sprite;
    };

    UIHelper();

    /// Where a line of `createText` goes, and how it looks.
    struct TextOptions {
        double x = 0;
        double y = 0;
        Parent parent = nullptr;
        double fontSize = 30;
        /// Centred on its position, or else with its top left corner there.
        bool alignCenter = false;
        Color color = DEFAULT_COLOR;
        std::string_view fontName;
    };

    /// A bold, untouchable line.
    Ptr<DynamicText> createText(std::string text, const TextOptions& options) const;
    Ptr<DynamicText> createText(std::string text) const;
    /// An untouchable label that wraps once it is given a width.
    Ptr<TextField> createLabel(std::string text, double x = 0, double y = 0, Parent parent = nullptr,
                               double fontSize = 30, HAlign align = HAlign::LEFT, Color color = DEFAULT_COLOR) const;

    // Outlined titles: upper case between two blanks, and a dash for "0".
    Ptr<ColoredText> createColoredText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                       bool autoAlign, Color bodyColor, Color borderColor);
    Ptr<ColoredText> createYellowText(std::string_view text, double x = 0, double y = 0, double fontSize = 14,
                                      Parent parent = nullptr, bool autoAlign = false);
    Ptr<ColoredText> createBlueText(std::string_view text, double x = 0, double y = 0, double fontSize = 14,
                                    Parent parent = nullptr, bool autoAlign = false);
    Ptr<ColoredText> createGreenText(std::string_view text, double x = 0, double y = 0, double fontSize = 14,
                                     Parent parent = nullptr, bool autoAlign = false);
    Ptr<ColoredText> createPinkText(std::string_view text, double x = 0, double y = 0, double fontSize = 14,
                                    Parent parent = nullptr, bool autoAlign = false);
    /// Unlike the others: as it is written, without an outline, and three dashes for "0".
    Ptr<ColoredText> createRedText(std::string_view text, double x = 0, double y = 0, double fontSize = 14,
                                   Parent parent = nullptr, bool autoAlign = false);

    /// Aligns every text in the sprite.
    static void setTextHAlign(Parent texts, HAlign align);
    static void setTextVAlign(Parent texts, VAlign align);

    /// Breaks a sentence, or the text of a key, at the first blank after `wordLimit` characters. The limit falls by
    /// `wordStep` from line to line.
    static std::vector<std::string> divideWords(bool translate, std::string_view sentence, int wordLimit = 22,
                                                int wordStep = 0);
    static std::string repeat(std::string_view text, int count);

    // For a missing texture these log a warning and give null.
    /// Shows `texture`, or else the one named. `autoScale` centres the pivot.
    Ptr<Image> createImage(std::string_view imageName, double x = 0, double y = 0, Parent parent = nullptr,
                           Ptr<Texture> texture = nullptr, bool autoScale = false, std::string_view requesterName = {});
    Ptr<Texture> createTexture(std::string_view textureName, std::string_view requesterName = {}) const;
    Ptr<Texture> createPNGTexture(std::string_view textureName) const;
    /// The texture named after the file of an `AssetURLList` constant. Throws when there is no such constant.
    Ptr<Texture> getTextureOutofAtlasses(std::string_view key) const;
    /// The ornament beside a title, with its pivot centred; the right one is `reversed`.
    Ptr<Image> flowerFactory(bool reversed = false);

    /// A button that looks like `display`, which may be null.
    Ptr<Button> createButton(const Ptr<DisplayObject>& display, std::string_view tag, double x = 0, double y = 0,
                             Parent parent = nullptr);
    /// The caption is squeezed to `maxTextWidth`, and never overhangs the image. By default it is half as high.
    Ptr<ImageButton> createImagedButton(const Ptr<DisplayObject>& image, std::string text, std::string_view tag,
                                        std::string_view fontName = {}, double fontSize = 0, double maxTextWidth = 130);
    /// `aligned` centres the pivot.
    Ptr<ImageButton> createStdButton(std::string text, std::string_view tag, bool aligned = false);
    Ptr<Button> createScale3Button(std::string text, std::string_view tag);
    Ptr<ScalingButton> createScalingButton(Scale3Textures textures, std::string text, std::string_view tag);
    /// The group reports the selection. `active` may be null.
    static Ptr<Button> createRadio(Ptr<DisplayObject> active, Ptr<DisplayObject> passive, ToggleGroup& group);
    static Ptr<ScrollSprite> createScroll(Ptr<DisplayObject> passive, Ptr<DisplayObject> active,
                                          Ptr<DisplayObject> tracker = nullptr);

    /// Gives a button made elsewhere a tag, which is also its name; pass its triggered event to `handleTap`.
    /// A tag belongs to the button that got it last.
    void registerButton(const Ptr<DisplayObject>& button, std::string_view tag);
    void handleTap(const Event& triggered);
    /// The tag of the button in an `EVENT_DISPATCHED` event, or an empty text.
    std::string testTag(const Event& event);

    /// Places the object, which may be null, and hands it back. `alignCenter` centres its pivot.
    template <class T>
    static Ptr<T> quickAddChild(Ptr<T> object, double x = 0, double y = 0, Parent parent = nullptr,
                                bool alignCenter = false) {
        if (object)
            place(object, x, y, parent, alignCenter);
        return object;
    }

    /// Moves an object that overhangs the stage back onto it. `reference` is the space that its position is in, and
    /// must be unscaled at the stage's origin. A size above 0 is used in place of the object's own.
    static void checkForStageLimits(const Ptr<DisplayObject>& object, Parent reference, double useWidth = 0,
                                    double useHeight = 0);

    /// Scales an unscaled object, which may be null, to that width and hands it back.
    template <class T>
    static Ptr<T> setWidth(double desiredWidth, Ptr<T> object) {
        if (object && object->width() > 0)
            object->setScaleX(desiredWidth / object->width());
        return object;
    }

    /// Has the text disposed with the factory.
    void registerDynamicTextField(const Ptr<DynamicText>& text);

    /// Afterwards no tap is reported and no texture found.
    void dispose();
    bool isDisposed() const { return _isDisposed; }

    std::map<std::string, Ptr<DynamicText>> dynamicTextRegistry;

private:
    struct Tag {
        std::string name;
        std::weak_ptr<DisplayObject> button;
    };

    static void place(const Ptr<DisplayObject>& object, double x, double y, Parent parent, bool alignCenter = false);
    Ptr<ColoredText> wrapLayer(const Ptr<DynamicText>& layer, double x, double y, Parent parent, bool autoAlign);
    void routeTaps(const Ptr<Button>& button, std::string_view tag);
    void own(const Ptr<DisplayObject>& widget);

    /// Weak, so that a long-lived view does not collect everything that it has ever shown.
    std::vector<std::weak_ptr<DisplayObject>> _owned;
    std::vector<Tag> _tags;
    std::weak_ptr<DisplayObject> _lastTappedButton;
    int _dynamicTextCount = 0;
    bool _isDisposed = false;
};

} // namespace boxcar
