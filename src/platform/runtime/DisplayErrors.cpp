#include "platform/runtime/DisplayErrors.hpp"

#include <X11/Xlib.h>

#include <mutex>
#include <unistd.h>

namespace boxcar {

namespace {

struct Handling {
    std::mutex mutex;
    std::string sentence;
    std::function<void()> beforeLeaving;
    std::string lastError;
};

/// Never destroyed: a library may report an error while the statics are being destroyed.
Handling& handling() {
    static auto* const kept = new Handling;
    return *kept;
}

int keepError(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    const std::lock_guard lock(handling().mutex);
    handling().lastError = text;
    return 0;
}

int leave(Display*) {
    std::function<void()> beforeLeaving;
    std::string sentence;
    {
        const std::lock_guard lock(handling().mutex);
        beforeLeaving = handling().beforeLeaving;
        sentence = handling().sentence + '\n';
    }
    if (beforeLeaving)
        beforeLeaving();
    // Nothing may be written to the display any more, and the statics may wait for it: the exit is immediate.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, sentence.data(), sentence.size());
    _exit(1);
}

} // namespace

void DisplayErrors::install(std::string sentence) {
    {
        const std::lock_guard lock(handling().mutex);
        handling().sentence = std::move(sentence);
    }
    XSetErrorHandler(keepError);
    XSetIOErrorHandler(leave);
}

void DisplayErrors::setBeforeLeaving(std::function<void()> beforeLeaving) {
    const std::lock_guard lock(handling().mutex);
    handling().beforeLeaving = std::move(beforeLeaving);
}

std::string DisplayErrors::takeLast() {
    const std::lock_guard lock(handling().mutex);
    return std::exchange(handling().lastError, {});
}

} // namespace boxcar
