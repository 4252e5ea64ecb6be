#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <span>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace boxcar {

struct ServerLibrary;

/// A stream of our own to a desktop's sound server (PulseAudio, or one that speaks its protocol), which asks the
/// server for pieces of a whole buffer at a time. Through SDL the server asked for a quarter of one, so that the
/// sound's thread and the server woke four times as often for the same sound.
class SoundServerStream {
public:
    using Source = std::function<void(std::span<AudioFrame>)>;

    /// Null when no server answers. `source` fills each piece on the stream's thread, for as long as this object
    /// lives.
    static std::unique_ptr<SoundServerStream> open(const Source& source, int bufferFrames);

    SoundServerStream(const Source& source, const ServerLibrary& library);
    SoundServerStream(const SoundServerStream&) = delete;
    SoundServerStream& operator=(const SoundServerStream&) = delete;
    ~SoundServerStream();

    /// False once the server has gone away, after which nothing pulls the sound.
    bool isPlaying() const { return !_isLost; }

private:
    bool connect(int bufferFrames);
    bool waitForContext();
    bool waitForStream();
    void fill(std::size_t byteCount);

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t byteCount, void* self);

    const Source& _source;
    const ServerLibrary& _library;
    pa_threaded_mainloop* _loop = nullptr;
    pa_context* _context = nullptr;
    pa_stream* _stream = nullptr;
    std::atomic<bool> _isLost = false;
};

} // namespace boxcar
