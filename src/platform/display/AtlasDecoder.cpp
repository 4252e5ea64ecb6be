#include "platform/display/AtlasDecoder.hpp"

#include "platform/display/AtfReader.hpp"
#include "platform/runtime/Files.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <utility>

namespace boxcar {

namespace {

/// Unpacked pages that may wait for their upload at once, in bytes. The largest page alone may exceed it.
constexpr std::size_t WAITING_LIMIT = std::size_t{64} << 20;
/// Unpacked ahead in all: enough for the pages that the first frame shows. A page unpacked ahead is held twice while
/// it goes to the GPU; those after these are unpacked by the caller a few rows at a time, straight into the texture.
constexpr std::size_t AHEAD_LIMIT = std::size_t{64} << 20;
constexpr int MOST_WORKERS = 3;

} // namespace

PagePixels::PagePixels(int width, int height) : _size(std::size_t{4} * width * height), _width(width), _height(height) {
    // Mapped, not allocated: a worker thread's allocator would keep the pages once they are freed.
    void* data = _size ? mmap(nullptr, _size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : nullptr;
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    // In large pages a page of the atlas is filled, and given back after its upload, many times faster.
    madvise(data, _size, MADV_HUGEPAGE);
    _data = static_cast<std::uint8_t*>(data);
}

PagePixels::PagePixels(PagePixels&& other) noexcept
    : _opaque(std::move(other._opaque)), _data(std::exchange(other._data, nullptr)),
      _size(std::exchange(other._size, 0)), _width(other._width), _height(other._height) {}

PagePixels& PagePixels::operator=(PagePixels&& other) noexcept {
    std::swap(_opaque, other._opaque);
    std::swap(_data, other._data);
    std::swap(_size, other._size);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    return *this;
}

void PagePixels::mapOpaque() {
    _opaque = OpaqueMap(_width, _height);
    _opaque.addRows(bytes());
}

PagePixels::~PagePixels() {
    if (_data)
        munmap(_data, _size);
}

AtlasDecoder::AtlasDecoder()
    : _workerCount(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MOST_WORKERS)),
      _aheadLimit(AHEAD_LIMIT) {}

AtlasDecoder::~AtlasDecoder() {
    finish();
}

void AtlasDecoder::decodeAhead(std::vector<std::filesystem::path> files) {
    if (!_workers.empty() || _workerCount <= 0)
        return;
    _pages.clear();
    for (auto& file : files)
        _pages.push_back({std::move(file)});
    _nextToClaim = _nextToAdmit = _nextToTake = 0;
    _bytesWaiting = 0;
    _bytesAhead = 0;
    _isPastLimit = false;
    _isStopping = false;
    for (int index = 0; index < std::min<int>(_workerCount, static_cast<int>(_pages.size())); ++index)
        _workers.emplace_back([this] { work(); });
}

void AtlasDecoder::work() {
    std::unique_lock lock(_mutex);
    while (!_isStopping && _nextToClaim < _pages.size()) {
        const std::size_t index = _nextToClaim++;
        Page& page = _pages[index];
        lock.unlock();
        auto bytes = readFile(page.file).bytes;
        std::optional<AtfReader> reader;
        try {
            if (bytes)
                reader.emplace(*bytes);
        } catch (const std::exception&) {
        }
        const std::size_t size = reader ? std::size_t{4} * reader->width() * reader->height() : 0;
        lock.lock();
        page.bytes = std::move(bytes);
        page.isRead = true;
        _changed.notify_all();

        // Admitted in page order, so that the page the main thread waits for is never kept out by later ones.
        _changed.wait(lock, [&] {
            return _isStopping ||
                   (_nextToAdmit == index && (_bytesWaiting == 0 || _bytesWaiting + size <= WAITING_LIMIT));
        });
        if (_isStopping)
            break;
        ++_nextToAdmit;
        // Once one page is past the limit, all later ones are, so that the limit keeps to the pages' order.
        _isPastLimit = _isPastLimit || (_bytesAhead > 0 && _bytesAhead + size > _aheadLimit);
        if (_isPastLimit) {
            page.isDone = true;
            _changed.notify_all();
            continue;
        }
        page.size = size;
        _bytesWaiting += size;
        _bytesAhead += size;
        _changed.notify_all();
        lock.unlock();

        std::optional<PagePixels> pixels;
        try {
            if (reader) {
                pixels.emplace(reader->width(), reader->height());
                reader->read(pixels->bytes());
                pixels->mapOpaque();
            }
        } catch (const std::exception&) {
            pixels.reset(); // The main thread unpacks it again, and reports the fault as it would have.
        }
        reader.reset();
        lock.lock();
        page.pixels = std::move(pixels);
        page.isDone = true;
        _changed.notify_all();
    }
}

std::optional<PagePixels> AtlasDecoder::take(std::string_view bytes) {
    if (_workers.empty())
        return std::nullopt;
    std::unique_lock lock(_mutex);
    Page& page = _pages[_nextToTake];
    _changed.wait(lock, [&] { return page.isRead; });
    if (!page.bytes || *page.bytes != bytes)
        return std::nullopt;

    _changed.wait(lock, [&] { return page.isDone; });
    std::optional<PagePixels> pixels = std::move(page.pixels);
    page.pixels.reset();
    page.bytes.reset();
    _bytesWaiting -= page.size;
    const bool isLast = ++_nextToTake == _pages.size();
    _changed.notify_all();
    lock.unlock();
    if (pixels)
        ++_takenCount;
    if (isLast)
        finish();
    return pixels;
}

void AtlasDecoder::finish() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    for (auto& worker : _workers)
        worker.join();
    if (!_workers.empty())
        malloc_trim(0); // What the unpacking streams left in the workers' pools.
    _workers.clear();
    _pages.clear();
}

} // namespace boxcar
