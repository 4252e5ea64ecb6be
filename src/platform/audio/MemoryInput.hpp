#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace boxcar {

/// The file in memory, read by the decoder as it would read a file, without the locks and buffer of a stream of the C
/// library on the way.
struct MemoryInput {
    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& input = *static_cast<MemoryInput*>(source);
        const std::size_t items = size == 0 ? 0 : std::min(count, (input.bytes.size() - input.at) / size);
        std::memcpy(into, input.bytes.data() + input.at, items * size);
        input.at += items * size;
        return items;
    }

    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& input = *static_cast<MemoryInput*>(source);
        const ogg_int64_t base = whence == SEEK_CUR   ? static_cast<ogg_int64_t>(input.at)
                                 : whence == SEEK_END ? std::ssize(input.bytes)
                                                      : 0;
        if (offset < -base || base + offset > std::ssize(input.bytes))
            return -1;
        input.at = static_cast<std::size_t>(base + offset);
        return 0;
    }

    static long tell(void* source) { return static_cast<long>(static_cast<MemoryInput*>(source)->at); }

    static constexpr ov_callbacks CALLBACKS{read, seek, nullptr, tell};

    std::string_view bytes;
    std::size_t at = 0;
};

} // namespace boxcar
