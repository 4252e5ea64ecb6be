#pragma once

#include "base/Object.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/OpaqueMap.hpp"
#include "platform/display/PaintBackend.hpp"

#include <functional>

namespace boxcar {

/// One image where the window's back end draws from (on the GPU, or in main memory), of which textures show parts. It
/// is empty after a lost context until it is uploaded again.
class TexturePage final : public Object {
public:
    static inline const OpaqueMap NOTHING_OPAQUE;

    TexturePage();
    ~TexturePage() override;

    void upload(const Bitmap& bitmap);
    /// Unpacks an atlas page straight to the GPU. Throws for anything else.
    void uploadAtf(std::string_view bytes);
    /// The same, but only when the page is first drawn, or in the turn after the next frame shown, whichever comes
    /// first: a frame waits for no page that it does not show. Pages wait in the order they came, and one that is
    /// needed brings those before it along. Only the header is read now, and throws for anything but an atlas page;
    /// damage further in empties the page, and reaches `onDamage` in a later turn.
    void uploadAtfLater(Ptr<const std::string> bytes, std::function<void(const std::string&)> onDamage);
    /// Makes the page something to draw into; its pixels are undefined.
    void makeTarget(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    /// A page that waits for its upload is not lost.
    bool isLost() const { return !_waitingAtf && _backend.expired(); }
    /// Uploads the page first if it waits for that. Null while it is lost.
    PaintBackend::Store* store();
    /// Its pixels, as premultiplied RGBA.
    Bitmap read();

    /// Tells the page and its pixels apart from any other page and from its own earlier pixels, so that a kept frame
    /// knows what it shows is out of date. Never 0.
    long contentStamp() const { return _contentStamp; }
    /// For whoever draws into the page.
    void markContentChanged();
    /// Where its pixels are known to be opaque: only for pixels that came from memory, never for those drawn on the
    /// GPU, nor while the page waits for its upload or is lost.
    const OpaqueMap& opaque() const { return isLost() || _waitingAtf ? NOTHING_OPAQUE : _opaque; }

    /// The page at half the size, made on first use: drawn far smaller than it is, a picture would shimmer.
    const Ptr<TexturePage>& halved();

    /// `restore` runs when a lost context has been recreated, and sees to a new upload.
    void setRestoreCallback(std::function<void()> restore) { _restore = std::move(restore); }

    /// Runs the restore callbacks of all pages, the oldest first.
    static void restoreAll();
    /// Uploads every page that waits for that, in their order.
    static void uploadWaitingPages();
    static bool hasWaitingPages();
    /// How many pages exist, for tracing leaks.
    static int liveCount();

private:
    void allocate(int width, int height, bool isTarget);
    void release();
    void unpackAtf(std::string_view bytes);
    /// Those before it too.
    static void uploadWaitingUpTo(const TexturePage* page);
    void uploadWaiting();

    Ptr<std::vector<TexturePage*>> _allPages;
    /// The back end that holds the store; a new one stands for a new context.
    std::weak_ptr<PaintBackend> _backend;
    std::unique_ptr<PaintBackend::Store> _store;
    int _width = 0;
    int _height = 0;
    long _contentStamp = 0;
    OpaqueMap _opaque;
    Ptr<TexturePage> _halved;
    std::function<void()> _restore;
    Ptr<const std::string> _waitingAtf;
    std::function<void(const std::string&)> _onDamage;
};

} // namespace boxcar
