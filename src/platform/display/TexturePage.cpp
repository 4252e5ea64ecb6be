/*
 * Keeps the pixels of a page in a store of the window's back end and replaces them as a whole on
 * each upload. Atlas pages may be queued instead: `uploadAtfLater` reads the header, and `store`
 * or `uploadWaitingPages` unpacks the rest through the same queue. A list and a stamp counter
 * shared by all pages serve restoring and telling old pixels from new. The back end is held
 * weakly, so a page counts as lost once that back end is gone.
 */
#include "platform/display/TexturePage.hpp"

#include "base/AppScope.hpp"
#include "platform/display/AtfReader.hpp"
#include "platform/display/AtlasDecoder.hpp"
#include "platform/display/Painter.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

namespace boxcar {

namespace {

/// Few enough to stay in the processor's cache between unpacking and uploading.
constexpr int ROWS_PER_UPLOAD = 16;
// Strips then start on a block boundary of the opaque map, and only the last can end within a
// block.
static_assert(ROWS_PER_UPLOAD % OpaqueMap::BLOCK == 0);

struct AllPages {
    // Each page holds this list too, so its destructor can take itself off without looking up the
    // app scope.
    Ptr<std::vector<TexturePage*>> pages = std::make_shared<std::vector<TexturePage*>>();
    /// Those that wait for their upload, in the order they came.
    std::vector<TexturePage*> waiting;
    // Raised before it is used, so the first stamp is 1 and 0 stays free to mean none.
    long lastStamp = 0;
};

} // namespace

TexturePage::TexturePage() : _allPages(appScoped<AllPages>().pages) {
    _allPages->push_back(this);
    markContentChanged();
}

void TexturePage::markContentChanged() {
    _contentStamp = ++appScoped<AllPages>().lastStamp;
}

TexturePage::~TexturePage() {
    std::erase(*_allPages, this);
    if (_waitingAtf)
        std::erase(appScoped<AllPages>().waiting, this);
    release();
}

PaintBackend::Store* TexturePage::store() {
    if (_waitingAtf)
        uploadWaitingUpTo(this);
    return isLost() ? nullptr : _store.get();
}

Bitmap TexturePage::read() {
    auto& backend = Runtime::instance().window().backend();
    // Fetched before the target is set, because this may upload the page and others that wait
    // before it.
    PaintBackend::Store* const pixels = store();
    if (!pixels)
        return Bitmap::filled(_width, _height, 0);
    backend.setTarget(pixels);
    Bitmap bitmap = backend.readTarget();
    backend.setTarget(nullptr);
    return bitmap;
}

// Leaves the width and height as they are: a lost page still reports its size, and `read` returns
// a blank bitmap of it.
void TexturePage::release() {
    _store.reset();
    _backend.reset();
    _halved.reset();
    _opaque = {};
    markContentChanged();
}

void TexturePage::allocate(int width, int height, bool isTarget) {
    release();
    const auto& backend = Runtime::instance().window().backendHandle();
    _store = backend->makeStore(width, height, isTarget);
    // Set only once the store exists. If `makeStore` throws, the page has no back end and counts
    // as lost.
    _backend = backend;
    markContentChanged();
    _width = width;
    _height = height;
}

void TexturePage::upload(const Bitmap& bitmap) {
    allocate(bitmap.width, bitmap.height, false);
    Runtime::instance().window().backend().write(*_store, 0, bitmap.height, bitmap.pixels);
    _opaque = OpaqueMap(bitmap.width, bitmap.height);
    _opaque.addRows(bitmap.pixels);
    markContentChanged();
}

void TexturePage::uploadAtf(std::string_view bytes) {
    if (std::exchange(_waitingAtf, nullptr))
        std::erase(appScoped<AllPages>().waiting, this);
    unpackAtf(bytes);
}

void TexturePage::uploadAtfLater(Ptr<const std::string> bytes, std::function<void(const std::string&)> onDamage) {
    // Comes before any change, so a header that throws leaves the page as it was.
    const AtfReader header(require(bytes));
    release();
    _width = header.width();
    _height = header.height();
    // A page that waits already keeps its place in the queue, and only its bytes are replaced.
    if (!_waitingAtf)
        appScoped<AllPages>().waiting.push_back(this);
    _waitingAtf = std::move(bytes);
    _onDamage = std::move(onDamage);
}

void TexturePage::uploadWaiting() {
    // Cleared before unpacking, so the page no longer counts as waiting; the local pointer keeps
    // the bytes alive meanwhile.
    const auto bytes = std::exchange(_waitingAtf, nullptr);
    // These are the pixels that the page has stood for since it came: what was drawn of it is not out of date.
    const long stamp = _contentStamp;
    try {
        unpackAtf(*bytes);
        _contentStamp = stamp;
    } catch (const std::exception& error) {
        // With neither a store nor waiting bytes the page now counts as lost, and `store` returns
        // null.
        release();
        // The message is copied, since the exception is gone by the time the posted call runs.
        if (const auto onDamage = std::exchange(_onDamage, {}))
            Runtime::instance().post(Owner::none(), [onDamage, error = std::string(error.what())] { onDamage(error); });
    }
    _onDamage = {};
}

// With A, B and C waiting, asking for B uploads A and B and leaves C. Null matches no page and so
// empties the queue.
void TexturePage::uploadWaitingUpTo(const TexturePage* page) {
    auto& waiting = appScoped<AllPages>().waiting;
    for (bool isDone = false; !isDone && !waiting.empty();) {
        TexturePage* const next = waiting.front();
        // Taken off before its upload, so the queue never holds a page that is being unpacked.
        waiting.erase(waiting.begin());
        isDone = next == page;
        next->uploadWaiting();
    }
}

void TexturePage::uploadWaitingPages() {
    uploadWaitingUpTo(nullptr);
}

bool TexturePage::hasWaitingPages() {
    return !appScoped<AllPages>().waiting.empty();
}

void TexturePage::unpackAtf(std::string_view bytes) {
    const auto& backend = Runtime::instance().window().backendHandle();
    // Pixels that the decoder has ready are adopted whole; otherwise the page is unpacked here,
    // strip by strip.
    if (auto decoded = appScoped<AtlasDecoder>().take(bytes)) {
        release();
        _width = decoded->width();
        _height = decoded->height();
        // Moved out first, because the next line gives the decoded page away.
        OpaqueMap opaque = std::move(decoded->opaque());
        _store = backend->adopt(std::move(*decoded));
        _backend = backend;
        _opaque = std::move(opaque);
        markContentChanged();
        return;
    }
    AtfReader reader(bytes);
    allocate(reader.width(), reader.height(), false);
    std::vector<std::uint8_t> pixels;
    OpaqueMap opaque(_width, _height);
    for (int top = 0; top < _height; top += ROWS_PER_UPLOAD) {
        // The last strip may be shorter: 40 rows go up as 16, 16 and 8.
        const int rows = std::min(ROWS_PER_UPLOAD, _height - top);
        pixels.resize(std::size_t{4} * _width * rows);
        reader.read(pixels);
        backend->write(*_store, top, rows, pixels);
        opaque.addRows(pixels);
    }
    _opaque = std::move(opaque);
    markContentChanged();
}

void TexturePage::makeTarget(int width, int height) {
    // A live page of the right size keeps its store, so repeated calls cost nothing and leave the
    // content stamp alone.
    if (isLost() || width != _width || height != _height)
        allocate(width, height, true);
}

const Ptr<TexturePage>& TexturePage::halved() {
    // Uploaded first: an upload drops the halved page, which must not happen while that is being drawn.
    store();
    if (!_halved) {
        _halved = create<TexturePage>();
        // Rounded up, so that 5 pixels become 3 and a side of 1 does not vanish.
        _halved->makeTarget((_width + 1) / 2, (_height + 1) / 2);
        Painter painter;
        painter.drawPage(share(this), {0, 0, 1, 1}, {0, 0, 1.0 * _halved->_width, 1.0 * _halved->_height});
        painter.submit(_halved.get());
    }
    return _halved;
}

void TexturePage::restoreAll() {
    // Holds every page for the whole loop: a callback may create or drop pages, which changes the
    // shared list.
    std::vector<Ptr<TexturePage>> pages;
    for (auto* page : *appScoped<AllPages>().pages)
        pages.push_back(share(page));
    for (const auto& page : pages)
        if (const auto restore = page->_restore)
            runGuarded(restore);
}

int TexturePage::liveCount() {
    return static_cast<int>(appScoped<AllPages>().pages->size());
}

} // namespace boxcar
