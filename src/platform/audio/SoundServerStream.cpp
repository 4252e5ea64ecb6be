#include "platform/audio/SoundServerStream.hpp"

#include "platform/runtime/LoadedLibrary.hpp"

#include <pulse/pulseaudio.h>

namespace boxcar {

/// The server's client library and what is used of it. Opened when the first sound plays, as the sound library is.
struct ServerLibrary {
    LoadedLibrary library{"libpulse.so.0"};
#define BOXCAR_SERVER_FUNCTION(name) decltype(&::name) name = library.function<decltype(::name)>(#name)
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_new);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_free);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_start);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_stop);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_lock);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_unlock);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_wait);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_signal);
    BOXCAR_SERVER_FUNCTION(pa_threaded_mainloop_get_api);
    BOXCAR_SERVER_FUNCTION(pa_context_new);
    BOXCAR_SERVER_FUNCTION(pa_context_set_state_callback);
    BOXCAR_SERVER_FUNCTION(pa_context_connect);
    BOXCAR_SERVER_FUNCTION(pa_context_get_state);
    BOXCAR_SERVER_FUNCTION(pa_context_disconnect);
    BOXCAR_SERVER_FUNCTION(pa_context_unref);
    BOXCAR_SERVER_FUNCTION(pa_stream_new);
    BOXCAR_SERVER_FUNCTION(pa_stream_set_state_callback);
    BOXCAR_SERVER_FUNCTION(pa_stream_set_write_callback);
    BOXCAR_SERVER_FUNCTION(pa_stream_connect_playback);
    BOXCAR_SERVER_FUNCTION(pa_stream_get_state);
    BOXCAR_SERVER_FUNCTION(pa_stream_begin_write);
    BOXCAR_SERVER_FUNCTION(pa_stream_write);
    BOXCAR_SERVER_FUNCTION(pa_stream_disconnect);
    BOXCAR_SERVER_FUNCTION(pa_stream_unref);
#undef BOXCAR_SERVER_FUNCTION
};

namespace {

constexpr std::uint32_t bytes(int frames) {
    return static_cast<std::uint32_t>(frames) * sizeof(AudioFrame);
}

/// The least that the server asks for at once. It keeps twice this in its queue beyond the sink's buffer, which a
/// sound then waits through; a third of a millisecond is enough, as the sink's next turn is a whole piece away.
constexpr int LEAST_REQUEST_FRAMES = 16;

/// Null when the library is missing: then SDL's way is the only one.
const ServerLibrary* serverLibrary() {
    static const std::unique_ptr<const ServerLibrary> library = []() -> std::unique_ptr<const ServerLibrary> {
        try {
            return std::make_unique<const ServerLibrary>();
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return library.get();
}

} // namespace

std::unique_ptr<SoundServerStream> SoundServerStream::open(const Source& source, int bufferFrames) {
    const ServerLibrary* const library = serverLibrary();
    if (!library)
        return nullptr;
    auto stream = std::make_unique<SoundServerStream>(source, *library);
    return stream->connect(bufferFrames) ? std::move(stream) : nullptr;
}

SoundServerStream::SoundServerStream(const Source& source, const ServerLibrary& library)
    : _source(source), _library(library), _loop(library.pa_threaded_mainloop_new()) {}

SoundServerStream::~SoundServerStream() {
    if (!_loop)
        return;
    _library.pa_threaded_mainloop_lock(_loop);
    if (_stream) {
        _library.pa_stream_disconnect(_stream);
        _library.pa_stream_unref(_stream);
    }
    if (_context) {
        _library.pa_context_disconnect(_context);
        _library.pa_context_unref(_context);
    }
    _library.pa_threaded_mainloop_unlock(_loop);
    _library.pa_threaded_mainloop_stop(_loop);
    _library.pa_threaded_mainloop_free(_loop);
}

bool SoundServerStream::connect(int bufferFrames) {
    if (!_loop)
        return false;
    _context = _library.pa_context_new(_library.pa_threaded_mainloop_get_api(_loop), nullptr);
    if (!_context)
        return false;
    _library.pa_context_set_state_callback(_context, onContextState, this);
    // Where no server runs, none is started for the game: SDL's way then finds the sound card.
    if (_library.pa_context_connect(_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    if (_library.pa_threaded_mainloop_start(_loop) < 0)
        return false;

    _library.pa_threaded_mainloop_lock(_loop);
    bool isReady = waitForContext();
    if (isReady) {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(SAMPLE_RATE), 2};
        _stream = _library.pa_stream_new(_context, "Sound", &format, nullptr);
        isReady = _stream != nullptr;
    }
    if (isReady) {
        _library.pa_stream_set_state_callback(_stream, onStreamState, this);
        _library.pa_stream_set_write_callback(_stream, onWritable, this);
        // With the latency adjusted, the server gives the sink half of the latency asked, less the least request,
        // and asks for what the sink takes each time it takes it. Two buffers make the sink take nearly a whole one
        // at a time; a sound then waits for the next piece and for the sink's next turn, as long as through SDL,
        // which mixed a buffer before the server asked for it.
        const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                                    .tlength = bytes(2 * bufferFrames),
                                    .prebuf = UINT32_MAX,
                                    .minreq = bytes(LEAST_REQUEST_FRAMES),
                                    .fragsize = UINT32_MAX};
        isReady = _library.pa_stream_connect_playback(_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                                      nullptr) == 0 &&
                  waitForStream();
    }
    _library.pa_threaded_mainloop_unlock(_loop);
    return isReady;
}

bool SoundServerStream::waitForContext() {
    for (;;) {
        const pa_context_state_t state = _library.pa_context_get_state(_context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        _library.pa_threaded_mainloop_wait(_loop);
    }
}

bool SoundServerStream::waitForStream() {
    for (;;) {
        const pa_stream_state_t state = _library.pa_stream_get_state(_stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        _library.pa_threaded_mainloop_wait(_loop);
    }
}

void SoundServerStream::fill(std::size_t byteCount) {
    while (byteCount >= sizeof(AudioFrame)) {
        void* data = nullptr;
        std::size_t size = byteCount;
        // The server's own memory, shared with it, so that the piece is not copied on its way.
        if (_library.pa_stream_begin_write(_stream, &data, &size) < 0 || !data)
            return;
        size -= size % sizeof(AudioFrame);
        _source(std::span(static_cast<AudioFrame*>(data), size / sizeof(AudioFrame)));
        if (_library.pa_stream_write(_stream, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        byteCount -= size;
    }
}

void SoundServerStream::onContextState(pa_context* context, void* self) {
    auto& stream = *static_cast<SoundServerStream*>(self);
    if (!PA_CONTEXT_IS_GOOD(stream._library.pa_context_get_state(context)))
        stream._isLost = true;
    stream._library.pa_threaded_mainloop_signal(stream._loop, 0);
}

void SoundServerStream::onStreamState(pa_stream* pulseStream, void* self) {
    auto& stream = *static_cast<SoundServerStream*>(self);
    if (!PA_STREAM_IS_GOOD(stream._library.pa_stream_get_state(pulseStream)))
        stream._isLost = true;
    stream._library.pa_threaded_mainloop_signal(stream._loop, 0);
}

void SoundServerStream::onWritable(pa_stream*, std::size_t byteCount, void* self) {
    static_cast<SoundServerStream*>(self)->fill(byteCount);
}

} // namespace boxcar
