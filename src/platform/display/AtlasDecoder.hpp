#pragma once

#include "platform/display/OpaqueMap.hpp"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace boxcar {

/// Unpacked pixels in memory of their own, which goes back to the system as soon as they are dropped.
class PagePixels {
public:
    PagePixels(int width, int height);
    PagePixels(PagePixels&& other) noexcept;
    PagePixels& operator=(PagePixels&& other) noexcept;
    PagePixels(const PagePixels&) = delete;
    ~PagePixels();

    int width() const { return _width; }
    int height() const { return _height; }
    std::span<std::uint8_t> bytes() const { return {_data, _size}; }
    /// Where the pixels are opaque, once `mapOpaque` has looked.
    OpaqueMap& opaque() { return _opaque; }
    /// Where the pixels are unpacked, off the main thread: a page takes a millisecond or more.
    void mapOpaque();

private:
    OpaqueMap _opaque;
    std::uint8_t* _data;
    std::size_t _size;
    int _width;
    int _height;
};

/// Unpacks atlas pages on worker threads ahead of their uploads, which stay on the main thread and keep their order.
/// Nothing else about the loading changes: the files are still read and reported one at a time by the loader.
class AtlasDecoder {
public:
    AtlasDecoder();
    AtlasDecoder(const AtlasDecoder&) = delete;
    AtlasDecoder& operator=(const AtlasDecoder&) = delete;
    ~AtlasDecoder();

    /// 0 leaves every page to the main thread. Takes effect at the next `decodeAhead`.
    void setWorkerCount(int count) { _workerCount = count; }
    /// The pages after the first ones whose unpacked bytes add up to more than this are left to the caller. The
    /// first page is always unpacked. Takes effect at the next `decodeAhead`.
    void setAheadLimit(std::size_t bytes) { _aheadLimit = bytes; }

    /// Starts unpacking these pages in this order, unless pages are being unpacked already.
    void decodeAhead(std::vector<std::filesystem::path> files);

    /// The pixels of the next page, if its file holds these bytes; they wait for the workers if need be. Nothing for
    /// any other bytes, or for a page that could not be unpacked: the caller unpacks those itself.
    std::optional<PagePixels> take(std::string_view bytes);

    /// How many pages `take` has handed out.
    int takenCount() const { return _takenCount; }

private:
    struct Page {
        std::filesystem::path file;
        std::optional<std::string> bytes;
        std::optional<PagePixels> pixels;
        std::size_t size = 0;
        bool isRead = false;
        bool isDone = false;
    };

    void work();
    void finish();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Page> _pages;
    std::vector<std::thread> _workers;
    std::size_t _nextToClaim = 0;
    std::size_t _nextToAdmit = 0;
    std::size_t _nextToTake = 0;
    std::size_t _bytesWaiting = 0;
    std::size_t _bytesAhead = 0;
    bool _isPastLimit = false;
    bool _isStopping = false;
    int _workerCount;
    std::size_t _aheadLimit;
    int _takenCount = 0;
};

} // namespace boxcar
