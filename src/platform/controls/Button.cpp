/*
 * A button made of a label and optional skins and icons, whose look follows from whether it is
 * down or selected. Setters store their value and invalidate; `measure` then works out the least
 * size and `layOut` shows the fitting parts and places them. Touches change only the down state
 * and raise the trigger event.
 */
#include "platform/controls/Button.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Touch.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

// Used only while the button is down without a down skin of its own.
constexpr double PRESSED_BRIGHTNESS = 0.82;

} // namespace

Button::Button() : _label(add<TextField>("", TextFormat{})) {
    _label->setAutoScale(true);
    addEventListener(Events::TOUCH, this, [this](Event& event) { onTouch(event.data.as<Touch>()); });
}

void Button::setSkin(Ptr<DisplayObject>& slot, Ptr<DisplayObject> skin) {
    // The default skin decides the least size; another skin does so only until there is a default
    // one. Removing a skin leaves the size as it was. It is read before the skin is moved into its
    // slot.
    if (skin && (&slot == &_defaultSkin || !_defaultSkin))
        _skinSize = {skin->width(), skin->height()};
    replacePart(slot, std::move(skin));
    // Index 0 keeps skins behind the icon and the label.
    if (slot)
        addChildAt(slot, 0);
}

void Button::setLabel(std::string text) {
    _label->setText(std::move(text));
    invalidate();
}

const std::string& Button::label() const {
    return _label->text();
}

void Button::setLabelFormat(TextFormat format) {
    _labelFormat = std::move(format);
    invalidate();
}

void Button::setSelectedLabelFormat(TextFormat format) {
    _selectedLabelFormat = std::move(format);
    invalidate();
}

void Button::setDownLabelFormat(TextFormat format) {
    _downLabelFormat = std::move(format);
    invalidate();
}

void Button::setLabelOffset(Point offset) {
    _labelOffset = offset;
    invalidate();
}

void Button::setPadding(Padding padding) {
    _padding = padding;
    invalidate();
}

void Button::setSelected(bool isSelected) {
    _isSelected = isSelected;
    invalidate();
}

void Button::setDown(bool isDown) {
    if (isDown == _isDown)
        return;
    change(_isDown, isDown);
    invalidate();
}

void Button::onTouch(const Touch& touch) {
    // A disabled button counts as not touched, so it neither goes down nor triggers. A touch that
    // ends outside the bounds triggers nothing either.
    const bool isInside = _isEnabled && localBounds().contains(globalToLocal(touch.position));
    setDown(isInside && !touch.isOver());
    if (isInside && touch.phase == TouchPhase::ENDED)
        dispatchEventWith(Events::TRIGGERED);
}

const Ptr<DisplayObject>& Button::currentSkin() const {
    // Down wins over selected, and either falls back when its skin is not set. The result may be
    // null.
    if (_isDown && _downSkin)
        return _downSkin;
    return _isSelected && _selectedSkin ? _selectedSkin : _defaultSkin;
}

const Ptr<DisplayObject>& Button::currentIcon() const {
    return _isSelected && _selectedIcon ? _selectedIcon : _defaultIcon;
}

Size Button::measure() {
    // The down format wins over the selected one, which falls back to the plain one. The label
    // takes the format here, and `layOut` relies on that when it reads the label's height.
    TextFormat format = _isSelected ? _selectedLabelFormat.value_or(_labelFormat) : _labelFormat;
    if (_isDown && _downLabelFormat)
        format = *_downLabelFormat;
    format.align = HAlign::CENTER;
    _label->setFormat(format);

    const Size text = label().empty() ? Size{} : measureText(label(), format);
    const Size icon = currentIcon() ? currentIcon()->bounds().size() : Size{};
    // With a skin 100 wide, a text of 80, an icon of 20 and 10 of padding on both sides, the width
    // is 120.
    return {std::max(_skinSize.width, text.width + icon.width + _padding.left + _padding.right),
            std::max(_skinSize.height, std::max(text.height, icon.height) + _padding.top + _padding.bottom)};
}

void Button::showOnly(const Ptr<DisplayObject>& shown, std::initializer_list<Ptr<DisplayObject>> parts) {
    // Compares the objects and not the slots, so one object may serve in two slots and still be
    // shown. With nothing to show, every part is hidden.
    for (const auto& part : parts)
        if (part)
            part->setVisible(part == shown);
}

void Button::layOut(Size size) {
    showOnly(currentSkin(), {_defaultSkin, _downSkin, _selectedSkin});
    showOnly(currentIcon(), {_defaultIcon, _selectedIcon});
    if (currentSkin())
        currentSkin()->setSize(size.width, size.height);

    Rect inner = Rect::between(_padding.left, _padding.top, size.width - _padding.right, size.height - _padding.bottom);
    if (const auto& icon = currentIcon()) {
        const Size iconSize = icon->bounds().size();
        // An icon alone is centred; beside a text it takes the left edge and the label gets the
        // rest. From 10 to 110, an icon of 24 leaves 34 to 110.
        icon->setPosition(label().empty() ? inner.center().x - iconSize.width / 2 : inner.x,
                          inner.center().y - iconSize.height / 2);
        inner = Rect::between(inner.x + iconSize.width, inner.y, inner.right(), inner.bottom());
    }

    // The subtractions can round to slightly less than the measured text, and the label scales
    // itself to fit; the extra width makes up for that.
    _label->setWidth(inner.width + 1e-6);
    _label->setPosition(Point{inner.x, inner.center().y - _label->height() / 2} + _labelOffset);
    _label->setVisible(!label().empty());
    // Icons may have been added since the last layout, so the label is put back on top, but only
    // when it is not there already.
    if (getChildIndex(_label.get()) != numChildren() - 1)
        addChild(_label);
}

Rect Button::box() const {
    const bool isOnlyAnIcon = currentIcon() && !currentSkin() && label().empty();
    return isOnlyAnIcon ? currentIcon()->bounds() : SizedControl::box();
}

DisplayObject* Button::hitTest(Point point) {
    return DisplayObject::hitTest(point); // NOLINT(bugprone-parent-virtual-call): the parts take no touches
}

void Button::render(Painter& painter) {
    // Comes before the parts are drawn, so that it applies to them.
    if (_isDown && !_downSkin)
        painter.dim(PRESSED_BRIGHTNESS);
    Sprite::render(painter);
}

} // namespace boxcar
