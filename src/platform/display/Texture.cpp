/*
 * Makes textures, each a region of a page that several of them can share, and draws them. The
 * factories create a page, fill it and give it a callback that fills it again after the GPU
 * context was lost. Sub-textures use the same page, so an upload through one of them reaches the
 * others. Drawing trims the wanted source to what the page stores and shrinks the target by the
 * same share.
 */
#include "platform/display/Texture.hpp"

#include "platform/display/Canvas.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

/// Below this many screen pixels per page pixel, linear filtering starts to skip pixels.
constexpr double HALVING_SCALE = 0.42;
/// A screen of this height shows one pixel per unit of a scene.
constexpr double UNIT_SCREEN_HEIGHT = 540;

// `fullSize` is separate from the page's size because a drawing's size times its density need not
// be a whole number.
Ptr<Texture> wholePage(const Ptr<TexturePage>& page, Size fullSize, double density) {
    const Rect area{0, 0, 1.0 * page->width(), 1.0 * page->height()};
    return std::make_shared<Texture>(page, Texture::Region{"", area, {}, fullSize}, density);
}

} // namespace

Texture::Texture(Ptr<TexturePage> page, Region region, double density)
    : _page(std::move(page)), _region(std::move(region)), _density(density) {}

Ptr<Texture> Texture::fromBitmap(Bitmap bitmap, double density) {
    const auto page = create<TexturePage>();
    page->upload(bitmap);
    // The callback holds a plain pointer: the page keeps the callback, and a shared one would make
    // the page own itself and never be freed. The upload above must come first, as the bitmap is
    // moved away here.
    page->setRestoreCallback([page = page.get(), bitmap = std::move(bitmap)] { page->upload(bitmap); });
    return wholePage(page, {1.0 * page->width(), 1.0 * page->height()}, density);
}

Ptr<Texture> Texture::fromAtf(std::string bytes) {
    const auto page = create<TexturePage>();
    page->uploadAtf(bytes);
    page->setRestoreCallback([page = page.get(), bytes = std::move(bytes)] { page->uploadAtf(bytes); });
    return wholePage(page, {1.0 * page->width(), 1.0 * page->height()}, 1);
}

Ptr<Texture> Texture::fromAtfLater(std::string bytes, std::function<void(const std::string&)> onDamage) {
    const auto page = create<TexturePage>();
    // One copy of the bytes serves both the later upload and the callback.
    const auto shared = std::make_shared<const std::string>(std::move(bytes));
    page->uploadAtfLater(shared, std::move(onDamage));
    page->setRestoreCallback([page = page.get(), shared] { page->uploadAtf(*shared); });
    return wholePage(page, {1.0 * page->width(), 1.0 * page->height()}, 1);
}

Ptr<Texture> Texture::fromDrawing(Size size, std::function<void(Canvas&)> draw) {
    // Rounded up to whole pixels per unit: a screen 1080 high gives 2, one 1081 high gives 3. The
    // callback keeps this density, whatever the screen's size is by then.
    const double density = std::ceil(Runtime::instance().screenSize().height / UNIT_SCREEN_HEIGHT);
    const auto page = create<TexturePage>();
    const auto paint = [page = page.get(), size, density, draw = std::move(draw)] {
        Canvas canvas(Rect::of(size), {density, density});
        draw(canvas);
        page->upload(canvas.toBitmap());
    };
    paint();
    page->setRestoreCallback(paint);
    return wholePage(page, {size.width * density, size.height * density}, density);
}

Ptr<Texture> Texture::subTexture(Region region, double density) const {
    // The region is counted in the page's pixels, not from this texture's own corner.
    return std::make_shared<Texture>(_page, std::move(region), density);
}

void Texture::upload(const Bitmap& bitmap) {
    _page->upload(bitmap);
}

void Texture::uploadAtf(std::string_view bytes) {
    _page->uploadAtf(bytes);
}

void Texture::setRestoreCallback(Owner owner, std::function<void()> restore) {
    _page->setRestoreCallback([owner = std::move(owner), restore = std::move(restore)] {
        // Retained before the question is asked, so the owner cannot go between the check and the
        // end of `restore`.
        if (const auto keptAlive = owner.retain(); owner.isAlive())
            restore();
    });
}

void Texture::draw(Painter& painter, const Rect& source, const Rect& target, Color tint) const {
    const Rect wanted = Matrix{_density, 0, 0, _density}.apply(source);
    // With density 2, a source of 50 x 50 units at 0, 0 wants 100 x 100 pixels. If the region has
    // offset 10, 0 and an area of 80 x 100, only x from 10 to 90 is stored.
    const Rect stored =
        wanted.intersected({_region.offset.x, _region.offset.y, _region.area.width, _region.area.height});
    // An empty source also ends here, before the divisions by its size.
    if (stored.isEmpty() || target.isEmpty() || _page->isLost())
        return;

    const Point zoom{target.width / wanted.width, target.height / wanted.height};
    // In that example a target 50 wide at x = 0 has zoom 0.5, so the stored part is shown from x =
    // 5, 40 wide.
    const Rect shown{target.x + (stored.x - wanted.x) * zoom.x, target.y + (stored.y - wanted.y) * zoom.y,
                     stored.width * zoom.x, stored.height * zoom.y};
    // With the area at x = 200 on the page, 10 + 200 - 10 gives 200.
    const Point corner = Point{stored.x + _region.area.x, stored.y + _region.area.y} - _region.offset;
    const Rect uv{corner.x / _page->width(), corner.y / _page->height(), stored.width / _page->width(),
                  stored.height / _page->height()};

    const Point scale = painter.pixelsPerUnit();
    const bool isTiny = std::max(scale.x * zoom.x, scale.y * zoom.y) < HALVING_SCALE;
    // The uv are shares of the page, so they fit the halved one too. A zoom of 0.5 at 0.8 pixels
    // per unit gives 0.4, which is under the limit.
    painter.drawPage(isTiny ? _page->halved() : _page, uv, shown, tint);
}

} // namespace boxcar
