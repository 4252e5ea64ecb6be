#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "platform/display/Bitmap.hpp"

#include <functional>

namespace boxcar {

class Canvas;
class Painter;
class TexturePage;

/// A picture on the GPU: a whole page, or a region of one. Its size is logical (pixels over density, trimmed edges
/// included). It lives for as long as anything holds it, so there is nothing to dispose.
class Texture {
public:
    /// A named part of a page; in pixels.
    struct Region {
        std::string name;
        Rect area;
        /// Where `area` lies in the untrimmed picture.
        Point offset;
        Size fullSize;
    };

    Texture(Ptr<TexturePage> page, Region region, double density);

    /// Keeps the bitmap for a lost context, until `setRestoreCallback` takes that over.
    static Ptr<Texture> fromBitmap(Bitmap bitmap, double density = 1);
    /// The same for the file of an atlas page, which is a tenth of its pixels. Throws for any other file.
    static Ptr<Texture> fromAtf(std::string bytes);
    /// The same, on the GPU only once it is drawn or a frame has been shown (`TexturePage::uploadAtfLater`).
    static Ptr<Texture> fromAtfLater(std::string bytes, std::function<void(const std::string&)> onDamage);
    /// A vector drawing, sharp on this screen. `draw` runs again after a lost context: it captures values only.
    static Ptr<Texture> fromDrawing(Size size, std::function<void(Canvas&)> draw);

    /// A texture of a region of the same page.
    Ptr<Texture> subTexture(Region region, double density) const;

    const std::string& name() const { return _region.name; }
    double width() const { return _region.fullSize.width / _density; }
    double height() const { return _region.fullSize.height / _density; }
    Size size() const { return {width(), height()}; }

    /// Replaces the pixels of the page, for every texture on it.
    void upload(const Bitmap& bitmap);
    void uploadAtf(std::string_view bytes);
    /// `restore` runs when a lost context has been recreated, and sees to an `upload`, at once or later.
    void setRestoreCallback(Owner owner, std::function<void()> restore);

    /// Draws the part `source` of the picture into `target`.
    void draw(Painter& painter, const Rect& source, const Rect& target, Color tint = 0xFFFFFF) const;

private:
    Ptr<TexturePage> _page;
    Region _region;
    double _density;
};

} // namespace boxcar
