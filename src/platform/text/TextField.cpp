/*
 * Shows a text by way of two caches: a layout, made when first asked for, and a page of its
 * pixels, made in render for the scale on screen. A setter that changes the text, its format or
 * its box drops both, and the next use makes them again. Position and vertical alignment only move
 * the finished page. While the scale is changing, the old page is stretched for a time instead of
 * being redrawn on each frame.
 */
#include "platform/text/TextField.hpp"

#include "platform/display/Canvas.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/TexturePage.hpp"

namespace boxcar {

namespace {

constexpr double MIN_FONT_SIZE = 6;
/// How far a text that is being scaled may be stretched before it is rasterised on the way.
constexpr double MAX_STRETCH = 1.5;

bool isSameDensity(Point left, Point right) {
    return std::abs(left.x - right.x) < 1e-6 && std::abs(left.y - right.y) < 1e-6;
}

} // namespace

TextField::TextField(std::string text, TextFormat format) : _text(std::move(text)), _format(std::move(format)) {}

void TextField::dispose() {
    _page.reset();
    DisplayObject::dispose();
}

// `T` is deduced from the field alone, so a plain number or std::nullopt can be given for an
// optional one. Setting the value already held keeps both caches. A reference got from layout()
// does not outlive a change.
template <class T>
void TextField::changeLayout(T& field, const std::type_identity_t<T>& value) {
    if (field == value)
        return;
    change(field, value);
    _layout.reset();
    _page.reset();
}

void TextField::setText(std::string text) {
    changeLayout(_text, text);
}

void TextField::setFormat(TextFormat format) {
    changeLayout(_format, format);
}

void TextField::setColor(Color color) {
    changeLayout(_format.color, color);
}

void TextField::setFontSize(double size) {
    changeLayout(_format.size, size);
}

void TextField::setHAlign(HAlign align) {
    changeLayout(_format.align, align);
}

void TextField::setWordWrap(bool wraps) {
    changeLayout(_wraps, wraps);
}

void TextField::setAutoScale(bool shrinks) {
    changeLayout(_shrinks, shrinks);
}

void TextField::setWidth(double width) {
    changeLayout(_boxWidth, width);
}

void TextField::setHeight(double height) {
    changeLayout(_boxHeight, height);
}

void TextField::fitInto(const Rect& area) {
    setPosition(area.x, area.y);
    setSize(area.width, area.height);
    setVAlign(VAlign::CENTER);
    setAutoScale(true);
}

// Without a width there is nothing to wrap to, and without either side any size fits, so auto
// scale has no effect until a box is set again.
void TextField::clearBox() {
    changeLayout(_boxWidth, std::nullopt);
    changeLayout(_boxHeight, std::nullopt);
}

const TextLayout& TextField::layout() const {
    if (_layout)
        return *_layout;
    // Shrinking works on a copy, so `_format` keeps the size asked for and a larger box later
    // starts from it again. The size drops by 1 until the text fits or is at most 6: from 6.5 the
    // last try is 5.5. Without auto scale the first layout stands, even if it overflows.
    for (TextFormat format = _format;; --format.size) {
        const Size size = _layout.emplace(_text, format, _wraps ? _boxWidth : std::nullopt).size();
        const bool fits =
            size.width <= _boxWidth.value_or(size.width) && size.height <= _boxHeight.value_or(size.height);
        if (fits || !_shrinks || format.size <= MIN_FONT_SIZE)
            return *_layout;
    }
}

Size TextField::boxSize() const {
    return {_boxWidth ? *_boxWidth : textSize().width, _boxHeight ? *_boxHeight : textSize().height};
}

// The space left over is shared out by alignment: with a share of 0.5, a text 60 wide in a box of
// 100 begins at 20, and one 120 wide at -10, overhanging both sides alike.
Rect TextField::textBounds() const {
    const Size box = boxSize();
    const Size text = textSize();
    return {(box.width - text.width) * alignmentShare(_format.align),
            (box.height - text.height) * alignmentShare(_vAlign), text.width, text.height};
}

Rect TextField::boundsUnder(const Matrix& transform) const {
    return transform.apply(Rect::of(boxSize()));
}

bool TextField::needsRaster(Point density) {
    // This must run on each call, before any return, so that the next frame compares with this
    // one. With a page made at 2, a density of 2.4 first stretches it and asks for another frame;
    // if that is 2.4 too, the page is redrawn. Beyond 3 it is redrawn at once.
    const bool isAtRest = isSameDensity(density, std::exchange(_lastDensity, density));
    if (!_page || _page->isLost() || density.x > _pageDensity.x * MAX_STRETCH)
        return true;
    if (isSameDensity(density, _pageDensity))
        return false;
    // While the scale moves, the old pixels will do; the next frame shows whether it has come to rest.
    if (!isAtRest)
        requestRedraw();
    return isAtRest;
}

void TextField::rasterise(Point density) {
    const Rect ink = layout().inkArea();
    Canvas canvas(ink, density);
    layout().draw(canvas, density.y);
    _page = create<TexturePage>();
    _page->upload(canvas.toBitmap());
    // The area comes from the page's whole pixels, not from the ink: 21 pixels at density 2 cover
    // 10.5 units, even if the ink is 10.3 wide. Otherwise the page would be squeezed slightly when
    // drawn.
    _pageArea = {ink.x, ink.y, _page->width() / density.x, _page->height() / density.y};
    _pageDensity = density;
}

void TextField::render(Painter& painter) {
    if (_text.find_first_not_of(' ') == std::string::npos)
        return;
    const Point density = painter.pixelsPerUnit();
    if (needsRaster(density))
        rasterise(density);

    const Rect text = textBounds();
    Point corner{text.x + _pageArea.x, text.y + _pageArea.y};
    if (isSameDensity(density, _pageDensity)) {
        // Half a pixel off, the letters would be smeared over two.
        const Point pixel = painter.transform().apply(corner);
        // The corner is rounded in pixels, then taken back to the field's own units for drawing. A
        // stretched page skips this, as its pixels cannot match the screen's anyway.
        corner = painter.transform().inverted().apply(Point{roundHalfUp(pixel.x), roundHalfUp(pixel.y)});
    }
    painter.drawPage(_page, {0, 0, 1, 1}, {corner.x, corner.y, _pageArea.width, _pageArea.height});
}

} // namespace boxcar
