// How long a sound takes from being asked for to the sound server, through the device as the game opens it. Run
// with a PulseAudio server of the benchmark's own, whose null sink's monitor is `BOXCAR_BENCH_MONITOR`.

#include "Measures.hpp"
#include "platform/audio/AudioDevice.hpp"

#include <benchmark/benchmark.h>
#include <pulse/pulseaudio.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <thread>

namespace boxcar::bench {

namespace {

/// Pieces of 1 ms: the server hands each piece that the sink takes on to the monitor's listeners at once.
constexpr int MONITOR_FRAMES = 48;
constexpr int CLICK_FRAMES = 240;
constexpr float LOUD = 0.01f;
/// A sound after this much silence is a new one.
constexpr double QUIET_MS = 50;
constexpr int TAPS = 60;
/// Less than the shortest pause between taps: a sound heard later is not the tap's.
constexpr double PATIENCE_MS = 140;
/// The sink takes each of its pieces at once, and the monitor's come one after another; longer apart, they come
/// from the sink's next piece.
constexpr double SAME_PIECE_MS = 2;

/// On one clock for both threads.
double now() {
    static const Stopwatch clock;
    return clock.milliseconds();
}

/// Silence, and a click at the start of the first buffer after each request, as a channel started on the main
/// thread begins with the mixer's next buffer.
class Clicker {
public:
    void ask() { _isAsked = true; }

    void fill(std::span<AudioFrame> output) {
        std::ranges::fill(output, AudioFrame{});
        if (_isAsked.exchange(false))
            _clickLeft = CLICK_FRAMES;
        for (std::size_t frame = 0; frame < output.size() && _clickLeft > 0; ++frame, --_clickLeft)
            output[frame] = {0.5f, 0.5f};
    }

private:
    std::atomic<bool> _isAsked = false;
    int _clickLeft = 0;
};

/// When the sink took the first loud sample of a sound, and when it plays it: as far into the piece it took as
/// the sample lies.
struct Heard {
    double takenMs;
    double playedMs;
};

/// Listens to the sink's monitor on a thread of its own. It asks the server for no latency: a listener that did
/// would have the sink take smaller pieces more often, and change what it measures.
class Monitor {
public:
    explicit Monitor(const char* source) : _loop(pa_mainloop_new()) {
        _context = pa_context_new(pa_mainloop_get_api(_loop), "sound-bench");
        if (pa_context_connect(_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 || !iterateUntilReady())
            throw std::runtime_error("Cannot reach the sound server");
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, SAMPLE_RATE, 2};
        const pa_buffer_attr buffer{.maxlength = UINT32_MAX,
                                    .tlength = UINT32_MAX,
                                    .prebuf = UINT32_MAX,
                                    .minreq = UINT32_MAX,
                                    .fragsize = MONITOR_FRAMES * sizeof(AudioFrame)};
        _stream = pa_stream_new(_context, "monitor", &format, nullptr);
        pa_stream_set_read_callback(_stream, onReadable, this);
        if (pa_stream_connect_record(_stream, source, &buffer, PA_STREAM_NOFLAGS) < 0)
            throw std::runtime_error("Cannot listen to the monitor");
        _listener = std::thread([this] {
            while (_isListening && pa_mainloop_iterate(_loop, 1, nullptr) >= 0) {
            }
        });
    }
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    ~Monitor() {
        _isListening = false;
        pa_mainloop_wakeup(_loop);
        _listener.join();
        pa_stream_disconnect(_stream);
        pa_stream_unref(_stream);
        pa_context_disconnect(_context);
        pa_context_unref(_context);
        pa_mainloop_free(_loop);
    }

    std::vector<Heard> sounds() {
        const std::scoped_lock lock(_mutex);
        return _sounds;
    }

private:
    bool iterateUntilReady() {
        while (PA_CONTEXT_IS_GOOD(pa_context_get_state(_context)))
            if (pa_context_get_state(_context) == PA_CONTEXT_READY)
                return true;
            else if (pa_mainloop_iterate(_loop, 1, nullptr) < 0)
                return false;
        return false;
    }

    static void onReadable(pa_stream* stream, std::size_t, void* self) {
        const void* data = nullptr;
        std::size_t size = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &size) == 0 && size > 0) {
            if (data)
                static_cast<Monitor*>(self)->hear(
                    std::span(static_cast<const AudioFrame*>(data), size / sizeof(AudioFrame)));
            pa_stream_drop(stream);
        }
    }

    void hear(std::span<const AudioFrame> piece) {
        const double arrival = now();
        if (arrival - _lastArrival > SAME_PIECE_MS) {
            _pieceStart = _frames;
            _pieceStartMs = arrival;
        }
        _lastArrival = arrival;
        for (const AudioFrame& frame : piece) {
            const double played = _pieceStartMs + framesToMilliseconds(_frames++ - _pieceStart);
            if (std::abs(frame.left) < LOUD)
                continue;
            if (played - _lastLoud > QUIET_MS) {
                const std::scoped_lock lock(_mutex);
                _sounds.push_back({arrival, played});
            }
            _lastLoud = played;
        }
    }

    pa_mainloop* _loop;
    pa_context* _context;
    pa_stream* _stream;
    double _lastArrival = -1e9, _lastLoud = -1e9, _pieceStartMs = 0;
    std::int64_t _frames = 0, _pieceStart = 0;
    std::atomic<bool> _isListening = true;
    std::mutex _mutex;
    std::vector<Heard> _sounds;
    std::thread _listener;
};

double mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

/// The ways to the server: the game's own stream, SDL's, and SDL's with a latency asked through the environment.
void chooseWay(int way) {
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    if (way == 0)
        unsetenv("BOXCAR_SOUND_OUTPUT");
    else
        setenv("BOXCAR_SOUND_OUTPUT", "sdl", 1);
    if (way == 2)
        setenv("PULSE_LATENCY_MSEC", "128", 1);
    else
        unsetenv("PULSE_LATENCY_MSEC");
}

/// Taps at moments that fall anywhere in the device's turn, each a click, from the request to the sink.
void tapToSound(benchmark::State& state) {
    const char* const monitorName = std::getenv("BOXCAR_BENCH_MONITOR");
    if (!monitorName) {
        state.SkipWithError("No sound server: BOXCAR_BENCH_MONITOR names none");
        return;
    }
    Monitor monitor(monitorName);
    chooseWay(static_cast<int>(state.range(0)));
    Clicker clicker;
    std::optional<AudioDevice> device(std::in_place,
                                      [&clicker](std::span<AudioFrame> output) { clicker.fill(output); });
    unsetenv("PULSE_LATENCY_MSEC");
    if (!device->isOpen()) {
        state.SkipWithError("The device did not open");
        return;
    }
    std::mt19937 random(51);
    std::uniform_int_distribution<int> pause(150, 350);
    std::vector<double> asked;
    // A null sink with no stream renders silence up to 2 s ahead, which plays out before the device's first sound.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    while (state.KeepRunning())
        for (int tap = 0; tap < TAPS; ++tap) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
            asked.push_back(now());
            clicker.ask();
        }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    device.reset();

    const std::vector<Heard> heard = monitor.sounds();
    std::vector<double> taken, played;
    int missed = 0;
    for (const double ask : asked) {
        const auto sound = std::ranges::find_if(heard, [ask](const Heard& sound) { return sound.takenMs > ask; });
        if (sound == heard.end() || sound->takenMs - ask > PATIENCE_MS) {
            ++missed;
            continue;
        }
        taken.push_back(sound->takenMs - ask);
        played.push_back(sound->playedMs - ask);
    }
    // The mean, as a tap's wait for the next piece is spread evenly over one piece.
    state.counters = {{"takenMs", mean(taken)},   {"takenMaxMs", percentile(taken, 100)},
                      {"playedMs", mean(played)}, {"playedMaxMs", percentile(played, 100)},
                      {"missed", missed},         {"taps", static_cast<double>(asked.size())}};
}

BENCHMARK(tapToSound)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

} // namespace boxcar::bench
