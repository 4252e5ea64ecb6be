/*
 * Draws the sprite's children and its mask into two pages of equal size, cuts the first by the
 * alpha of the second, and passes the result to the caller's painter as a single picture. The
 * pages are kept from one render to the next and sized from the bounds and the current scale.
 * Without a mask, or with empty bounds, plain sprite drawing takes over.
 */
#include "platform/display/PixelMaskedSprite.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/TexturePage.hpp"

namespace boxcar {

namespace {

constexpr Rect WHOLE_PAGE{0, 0, 1, 1};
constexpr int MAX_SIDE = 4096;

} // namespace

void PixelMaskedSprite::dispose() {
    _mask.reset();
    _contentPage.reset();
    _maskPage.reset();
    Sprite::dispose();
}

void PixelMaskedSprite::setMask(Ptr<DisplayObject> mask) {
    _mask = std::move(mask);
    requestRedraw();
}

void PixelMaskedSprite::render(Painter& painter) {
    const Rect area = localBounds();
    if (!_mask || area.isEmpty())
        return Sprite::render(painter);

    const Point density = painter.pixelsPerUnit();
    const int width = std::clamp(toInt(std::ceil(area.width * density.x)), 1, MAX_SIDE);
    const int height = std::clamp(toInt(std::ceil(area.height * density.y)), 1, MAX_SIDE);
    for (auto* page : {&_contentPage, &_maskPage}) {
        if (!*page)
            *page = create<TexturePage>();
        (*page)->makeTarget(width, height);
    }

    // Bounds from x 10 to 60 on a page 100 wide: 10 lands on 0 and 60 on 100.
    const Matrix toPage = Matrix{width / area.width, 0, 0, height / area.height} * Matrix{1, 0, 0, 1, -area.x, -area.y};
    Painter content(toPage);
    Sprite::render(content);
    content.submit(_contentPage.get());

    // Taken before drawing, so that the second call tells of a change raised while the mask was
    // drawn.
    takeChange(*_mask);
    Painter mask(toPage);
    mask.draw(*_mask);
    mask.submit(_maskPage.get());
    // It asked to be drawn again (a text coming to rest at a new scale), which its parent would otherwise never hear.
    if (takeChange(*_mask))
        requestRedraw();

    Painter cut(toPage);
    cut.drawPage(_maskPage, WHOLE_PAGE, area);
    cut.submitAsMask(*_contentPage);

    painter.drawPage(_contentPage, WHOLE_PAGE, area);
}

} // namespace boxcar
