/*
 * Makes texts, images and buttons, places many of them itself, and keeps weak references to those
 * it has to dispose of. A button made with a tag has its taps routed through the helper: the tap
 * goes out again as EVENT_DISPATCHED with the button as its data, and a listener passes that event
 * to testTag to learn the tag. Once dispose() has run, createTexture and createPNGTexture return
 * null, so nothing can be looked up through them any more.
 */
#include "game/view/ui/theme/UIHelper.hpp"

#include "game/asset/AssetURLList.hpp"
#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/Placement.hpp"
#include "game/view/ui/ScrollSprite.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "game/view/ui/theme/element/button/ScalingButton.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/controls/ToggleGroup.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Unicode.hpp"
#include <filesystem>

namespace boxcar {

namespace {

constexpr Color TITLE_YELLOW = 0xFDD76C;
constexpr Color TITLE_PINK = 0xFF87F8;
constexpr double FALLBACK_FONT_SIZE = 5;
constexpr double LABEL_LEADING = 5;

constexpr std::string_view ORNAMENT_TEXTURE = "_0020_f";
constexpr std::string_view BUTTON_TEXTURE = "button";

constexpr double NARROWEST_CAPTION = 10;
constexpr double CAPTION_MARGIN = 8;
constexpr double CAPTION_SQUEEZE_STEP = 0.02;
/// The face of a button lies above its shadow.
constexpr double CAPTION_LIFT = 1.5;

std::string orBlank(std::string_view text) {
    return std::string(text.empty() ? " " : text);
}

// DEFAULT_COLOR is a marker for no choice and is never drawn as such; it is replaced by the
// theme's base color.
Color themed(Color color) {
    return color == UIHelper::DEFAULT_COLOR ? Theme::BASE_COLOR : color;
}

// Visits direct children only: a text nested in a further sprite is not reached, so the text
// inside a ColoredText is changed by passing that ColoredText itself. A null sprite is ignored.
void forEachText(const Sprite* sprite, const std::function<void(TextField&)>& action) {
    if (!sprite)
        return;
    for (const auto& child : sprite->children())
        if (auto* const text = dynamic_cast<TextField*>(child.get()))
            action(*text);
}

/// One axis of `checkForStageLimits`: the corrected position, if the object overhangs.
std::optional<int> limitToStage(double position, double size, double pivot, double stageSize) {
    // With a stage of 1000, an object of size 100 at 950 with pivot 0 would end at 1050 and is
    // moved to 900. This edge is tested first, so an object larger than the stage ends flush with
    // the far edge and hangs over the near one.
    if (position + size - pivot > stageSize)
        return toInt(stageSize - size + pivot);
    if (position - pivot < 0)
        return toInt(pivot);
    // No value means that the object fits, and the caller leaves its position untouched.
    return {};
}

} // namespace

UIHelper::UIHelper() = default;

// Texts

Ptr<DynamicText> UIHelper::createText(std::string text, const TextOptions& options) const {
    // A size of zero or less, such as 0 or -3, falls back to 5 so that the field still gets a
    // usable font size.
    const double size = toInt(options.fontSize) > 0 ? toInt(options.fontSize) : FALLBACK_FONT_SIZE;
    auto field = create<DynamicText>(std::move(text), options.fontName, size, themed(options.color), true);
    field->setTouchable(false);
    // A text that is not centered starts in the top left corner of its field, so that x and y mark
    // where the lettering begins.
    if (!options.alignCenter) {
        field->setHAlign(HAlign::LEFT);
        field->setVAlign(VAlign::TOP);
    }
    return quickAddChild(std::move(field), options.x, options.y, options.parent, options.alignCenter);
}

Ptr<DynamicText> UIHelper::createText(std::string text) const {
    return createText(std::move(text), TextOptions{});
}

Ptr<TextField> UIHelper::createLabel(std::string text, double x, double y, Parent parent, double fontSize, HAlign align,
                                     Color color) const {
    auto label = create<TextField>(orBlank(text), TextFormat{.font = std::string(Theme::font()),
                                                             .size = fontSize,
                                                             .color = themed(color),
                                                             .align = align,
                                                             .leading = LABEL_LEADING});
    label->setWordWrap(true);
    label->setTouchable(false);
    return quickAddChild(std::move(label), x, y, parent);
}

Ptr<ColoredText> UIHelper::createColoredText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                             bool autoAlign, Color bodyColor, Color borderColor) {
    // "win" becomes " WIN ", "0" becomes " - ", and an empty text ends up as three spaces, because
    // orBlank supplies the middle one.
    const std::string shown = " " + (text == "0" ? "-" : toUpperCase(orBlank(text))) + " ";
    // Neither position nor parent is given here, as wrapLayer applies both to the ColoredText
    // around this layer.
    const auto layer = createText(shown, {.fontSize = fontSize, .alignCenter = autoAlign, .color = bodyColor});
    // The format is changed on a copy and set back whole: font, size and color stay, while the
    // list of filters is replaced. The outline grows with the text, so size 30 gets a strength of
    // 3.
    TextFormat outlined = layer->format();
    outlined.filters = {TextFilters::outline(borderColor, fontSize / 10)};
    layer->setFormat(std::move(outlined));
    return wrapLayer(layer, x, y, parent, autoAlign);
}

Ptr<ColoredText> UIHelper::createYellowText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                            bool autoAlign) {
    return createColoredText(text, x, y, fontSize, parent, autoAlign, TITLE_YELLOW, Theme::BASE_COLOR);
}

Ptr<ColoredText> UIHelper::createBlueText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                          bool autoAlign) {
    return createColoredText(text, x, y, fontSize, parent, autoAlign, Theme::BLUE, Theme::BASE_COLOR);
}

Ptr<ColoredText> UIHelper::createGreenText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                           bool autoAlign) {
    return createColoredText(text, x, y, fontSize, parent, autoAlign, Theme::GREEN_COLOR, Theme::BASE_COLOR);
}

Ptr<ColoredText> UIHelper::createPinkText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                          bool autoAlign) {
    return createColoredText(text, x, y, fontSize, parent, autoAlign, TITLE_PINK, Theme::DARK_PURPLE);
}

Ptr<ColoredText> UIHelper::createRedText(std::string_view text, double x, double y, double fontSize, Parent parent,
                                         bool autoAlign) {
    // Unlike the other colors, red text is not outlined, padded or put in upper case; only "0" is
    // replaced, here by three dashes.
    const std::string shown(text == "0" ? "---" : text);
    const auto layer = createText(shown, {.fontSize = fontSize, .alignCenter = autoAlign, .color = Theme::RED_COLOR});
    return wrapLayer(layer, x, y, parent, autoAlign);
}

// Only the wrapper is registered with own(), with the layer as its child. The alignment goes to
// the layer and to ColoredText, but not to quickAddChild, so the wrapper is not centered a second
// time.
Ptr<ColoredText> UIHelper::wrapLayer(const Ptr<DynamicText>& layer, double x, double y, Parent parent, bool autoAlign) {
    auto text = create<ColoredText>(autoAlign);
    text->add(layer);
    own(text);
    return quickAddChild(std::move(text), x, y, parent);
}

void UIHelper::setTextHAlign(Parent texts, HAlign align) {
    forEachText(texts.sprite, [align](TextField& text) { text.setHAlign(align); });
}

void UIHelper::setTextVAlign(Parent texts, VAlign align) {
    forEachText(texts.sprite, [align](TextField& text) { text.setVAlign(align); });
}

std::vector<std::string> UIHelper::divideWords(bool translate, std::string_view sentence, int wordLimit, int wordStep) {
    std::vector<std::string> lines(1);
    int lineLength = 0;
    for (const auto& character : splitCharacters(translate ? boxcar::translate(sentence) : orBlank(sentence))) {
        // A line breaks at the first space after the limit is passed, so words stay whole and
        // lines can run longer than the limit. With limit 5 and step 1, "one two six ten" gives
        // "one two" and "six ten": the space after "one" comes at length 3 and is kept, the one
        // after "two" at length 7 and is dropped. The next line is then held to 4.
        if (character == " " && lineLength > wordLimit) {
            lines.emplace_back();
            lineLength = 0;
            wordLimit -= wordStep;
        } else {
            lines.back() += character;
            ++lineLength;
        }
    }
    return lines;
}

// A count of zero or less gives an empty string.
std::string UIHelper::repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// Images

Ptr<Image> UIHelper::createImage(std::string_view imageName, double x, double y, Parent parent, Ptr<Texture> texture,
                                 bool autoScale, std::string_view requesterName) {
    const std::string requester(requesterName);
    // A texture passed in by the caller is used as it is, and imageName is then not looked up at
    // all.
    if (!texture)
        texture = createTexture(imageName, "createImage " + requester);
    if (!texture) {
        Logger::log(Logger::WARNING_LOG, this,
                    "createImage, no texture for imageName=" + std::string(imageName) +
                        ", _requesterName=" + requester);
        // Nothing has been created or added to the parent at this point, so callers have to be
        // ready for null, as flowerFactory is.
        return nullptr;
    }
    auto image = create<Image>(std::move(texture));
    // Registered before the next line, which moves the pointer away and leaves `image` empty.
    own(image);
    // autoScale goes into the same argument that createText fills with alignCenter; the image's
    // scale is not touched here.
    return quickAddChild(std::move(image), x, y, parent, autoScale);
}

Ptr<Texture> UIHelper::createTexture(std::string_view textureName, std::string_view requesterName) const {
    // An empty name or a disposed helper gives null without a warning; only a name that the atlas
    // lacks is logged.
    if (textureName.empty() || _isDisposed)
        return nullptr;
    auto texture = atlasTexture(textureName);
    if (!texture)
        Logger::log(Logger::WARNING_LOG, this,
                    "Texture with id >>>>" + std::string(textureName) +
                        "<<<< is null , _requesterName=" + std::string(requesterName));
    return texture;
}

// Follows the same rules as createTexture on a different atlas, but logs each request first, even
// one that is then refused.
Ptr<Texture> UIHelper::createPNGTexture(std::string_view textureName) const {
    const std::string name(textureName);
    Logger::log(Logger::CHECKPOINT_LOG, this, "Requesting texture from PNGS by ID: " + name);
    if (name.empty() || _isDisposed)
        return nullptr;
    auto texture = pngAtlasTexture(name);
    if (!texture)
        Logger::log(Logger::WARNING_LOG, this, "Texture from PNGS with id >>>>" + name + "<<<< is null");
    return texture;
}

Ptr<Texture> UIHelper::getTextureOutofAtlasses(std::string_view key) const {
    const auto url = AssetURLList::find(key);
    const std::filesystem::path path(require(url, key));
    if (!path.has_extension())
        throw std::runtime_error("hgwgfgge");
    // The atlas is asked for the bare file name: a path ending in "ui/gold.png" looks up "gold".
    // Only the last extension is dropped, and a path with none has already thrown above.
    return createTexture(path.stem().string(), "getTextureOutofAtlasses");
}

Ptr<Image> UIHelper::flowerFactory(bool reversed) {
    auto ornament = createImage(ORNAMENT_TEXTURE, 0, 0, nullptr, nullptr, true);
    if (ornament && reversed)
        ornament->setScaleX(-1);
    return ornament;
}

// Buttons

Ptr<Button> UIHelper::createButton(const Ptr<DisplayObject>& display, std::string_view tag, double x, double y,
                                   Parent parent) {
    // The display goes inside a sprite of its own, so the button has an icon to hold even when no
    // display is given.
    const auto icon = create<Sprite>();
    if (display)
        icon->addChild(display);
    auto button = create<Button>();
    button->setDefaultIcon(icon);
    routeTaps(button, tag);
    own(button);
    return quickAddChild(std::move(button), x, y, parent);
}

// The button is neither placed nor registered with own(), so adding it to a parent is up to the
// caller. The same holds for the standard, scale-3 and scaling buttons below.
Ptr<ImageButton> UIHelper::createImagedButton(const Ptr<DisplayObject>& image, std::string text, std::string_view tag,
                                              std::string_view fontName, double fontSize, double maxTextWidth) {
    const auto face = create<Sprite>();
    face->addChild(image);
    const auto caption = createText(
        std::move(text),
        {.fontSize = fontSize == 0 ? face->height() / 2 : fontSize, .alignCenter = true, .fontName = fontName});
    // A face 120 wide leaves 120 - 16 = 104 for the caption, or less if maxTextWidth is smaller. A
    // face of 16 or narrower leaves nothing, and the caption is then squeezed to a width of 10
    // instead of to zero or below.
    const double room = std::min(maxTextWidth, face->width() - 2 * CAPTION_MARGIN);
    squeezeToWidth(*caption, room > 0 ? room : NARROWEST_CAPTION, CAPTION_SQUEEZE_STEP);

    auto button = create<ImageButton>(face, caption);
    // A face 60 high puts the caption at 28.5, slightly above its middle.
    caption->setY(face->height() / 2 - CAPTION_LIFT);
    routeTaps(button, tag);
    return button;
}

Ptr<ImageButton> UIHelper::createStdButton(std::string text, std::string_view tag, bool aligned) {
    const auto image = createImage(BUTTON_TEXTURE);
    auto button = createImagedButton(image, std::move(text), tag);
    // The pivot is taken from the image and not from the whole button, so the caption cannot shift
    // the center.
    if (aligned)
        button->setPivot(toInt(image->width() / 2), toInt(image->height() / 2));
    return button;
}

Ptr<Button> UIHelper::createScale3Button(std::string text, std::string_view tag) {
    auto button = create<Button>();
    button->setDefaultSkin(create<Scale3Image>(atlasTexture(BUTTON_TEXTURE), 16, 54));
    button->setPadding({.left = 10, .right = 10});
    button->setWidth(100);
    button->setLabel(std::move(text));
    button->setLabelFormat({.font = std::string(Theme::font()), .size = 15, .color = Theme::BASE_COLOR});
    button->setLabelOffset({0, -2});
    // Applies the skin, width and label at once, so that the caller can measure the button without
    // waiting for a frame to be drawn.
    button->validate();
    routeTaps(button, tag);
    return button;
}

Ptr<ScalingButton> UIHelper::createScalingButton(Scale3Textures textures, std::string text, std::string_view tag) {
    auto button = create<ScalingButton>(std::move(textures), std::move(text));
    routeTaps(button, tag);
    return button;
}

// A radio button has no tag and its taps are not routed through the helper; which one is chosen is
// followed through the group.
Ptr<Button> UIHelper::createRadio(Ptr<DisplayObject> active, Ptr<DisplayObject> passive, ToggleGroup& group) {
    auto radio = create<Button>();
    radio->setDefaultIcon(std::move(passive));
    radio->setSelectedIcon(std::move(active));
    group.addItem(radio);
    return radio;
}

Ptr<ScrollSprite> UIHelper::createScroll(Ptr<DisplayObject> passive, Ptr<DisplayObject> active,
                                         Ptr<DisplayObject> tracker) {
    return create<ScrollSprite>(std::move(passive), std::move(active), std::move(tracker), true);
}

void UIHelper::routeTaps(const Ptr<Button>& button, std::string_view tag) {
    registerButton(button, tag);
    button->addEventListener(Events::TRIGGERED, this, [this](Event& event) { handleTap(event); });
}

void UIHelper::registerButton(const Ptr<DisplayObject>& button, std::string_view tag) {
    require(button, tag).setName(tag);
    // A tag belongs to one button at a time. If it is given to a new one, the earlier button still
    // sends its taps, but testTag no longer finds it under this tag.
    std::erase_if(_tags, [tag](const Tag& entry) { return entry.name == tag; });
    _tags.push_back({std::string(tag), button});
}

void UIHelper::handleTap(const Event& triggered) {
    // The button travels as a shared pointer in the event's data, which is the form that testTag
    // reads back.
    dispatchEventWith(EVENT_DISPATCHED, share(&require(triggered.target)));
}

// Besides finding the tag, this remembers the button so that dispose() can include it. The search
// runs from the newest entry, so a button registered under two tags answers with the later one,
// and a live button without an entry gives an empty string.
std::string UIHelper::testTag(const Event& event) {
    const auto button = event.data.shared<DisplayObject>();
    _lastTappedButton = button;
    const auto found =
        std::find_if(_tags.rbegin(), _tags.rend(), [&button](const Tag& tag) { return tag.button.lock() == button; });
    return found == _tags.rend() ? "" : found->name;
}

// Placement and lifetime

void UIHelper::place(const Ptr<DisplayObject>& object, double x, double y, Parent parent, bool alignCenter) {
    // Coordinates are turned into whole numbers. With alignCenter the pivot then moves to the
    // object's middle, so x and y mark its center and no longer its corner.
    object->setPosition(toInt(x), toInt(y));
    if (alignCenter)
        pivotAtHalfSize(*object);
    if (parent.sprite)
        parent.sprite->addChild(object);
}

void UIHelper::checkForStageLimits(const Ptr<DisplayObject>& object, Parent reference, double useWidth,
                                   double useHeight) {
    if (!object || !reference.sprite)
        return;
    const Stage& stage = Stage::current();
    const Point onStage = reference.sprite->localToGlobal({std::trunc(object->x()), std::trunc(object->y())});
    // A positive useWidth or useHeight replaces the measured size, which lets a caller check only
    // part of an object; zero or less means that the object is measured.
    const double width = useWidth > 0 ? useWidth : object->width();
    const double height = useHeight > 0 ? useHeight : object->height();
    if (const auto x = limitToStage(onStage.x, width, object->pivotX(), stage.stageWidth()))
        object->setX(*x);
    if (const auto y = limitToStage(onStage.y, height, object->pivotY(), stage.stageHeight()))
        object->setY(*y);
}

void UIHelper::registerDynamicTextField(const Ptr<DynamicText>& text) {
    // The running number keeps the keys apart: at a count of 4 the text is filed under
    // "dynamicText:4" and the next one under "dynamicText:5".
    dynamicTextRegistry["dynamicText:" + std::to_string(_dynamicTextCount++)] = text;
    own(text);
}

void UIHelper::own(const Ptr<DisplayObject>& widget) {
    // Entries whose widget is gone are swept out on each call, so the list does not grow with
    // every short-lived widget. The references are weak and keep nothing alive.
    std::erase_if(_owned, [](const auto& owned) { return owned.expired(); });
    _owned.push_back(widget);
}

void UIHelper::dispose() {
    // The flag is set before any widget is disposed, so a second call, even one made from within a
    // widget's disposal, returns at once.
    if (std::exchange(_isDisposed, true))
        return;
    // The last tapped button may come from a creator that does not call own(), so it is added
    // here. If it is listed already, the isDisposed() check below keeps it from being disposed
    // twice.
    _owned.push_back(_lastTappedButton);
    // The loop runs over a list taken out of `_owned`, so a widget registered during the disposal
    // cannot disturb the iteration.
    for (const auto& owned : std::exchange(_owned, {}))
        if (const auto widget = owned.lock(); widget && !widget->isDisposed())
            widget->dispose();
    _tags.clear();
    dynamicTextRegistry.clear();
    removeEventListeners();
    retire();
}

} // namespace boxcar
