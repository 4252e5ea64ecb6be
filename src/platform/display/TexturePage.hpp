#pragma once

#include "base/Object.hpp"
#include "platform/display/Bitmap.hpp"

#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace boxcar {

/// One image on the GPU, of which textures show parts. It is empty after a lost context until it is uploaded again.
class TexturePage final : public Object {
public:
    TexturePage();
    ~TexturePage() override;

    void upload(const Bitmap& bitmap);
    /// Unpacks an atlas page straight to the GPU. Throws for anything else.
    void uploadAtf(std::string_view bytes);
    /// Makes the page something to draw into; its pixels are undefined.
    void makeTarget(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    bool isLost() const { return _context.expired(); }
    SDL_Texture* handle() const { return isLost() ? nullptr : _handle; }

    /// Tells the page and its pixels apart from any other page and from its own earlier pixels, so that a kept frame
    /// knows what it shows is out of date. Never 0.
    long contentStamp() const { return _contentStamp; }
    /// For whoever draws into the page.
    void markContentChanged();

    /// The page at half the size, made on first use: drawn far smaller than it is, a picture would shimmer.
    const Ptr<TexturePage>& halved();

    /// `restore` runs when a lost context has been recreated, and sees to a new upload.
    void setRestoreCallback(std::function<void()> restore) { _restore = std::move(restore); }

    /// Runs the restore callbacks of all pages, the oldest first.
    static void restoreAll();
    /// How many pages exist, for tracing leaks.
    static int liveCount();

private:
    void allocate(int width, int height, int access);
    void release();

    Ptr<std::vector<TexturePage*>> _allPages;
    std::weak_ptr<SDL_Renderer> _context;
    SDL_Texture* _handle = nullptr;
    int _width = 0;
    int _height = 0;
    long _contentStamp = 0;
    Ptr<TexturePage> _halved;
    std::function<void()> _restore;
};

} // namespace boxcar
