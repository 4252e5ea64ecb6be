// Preloaded into the shipped game: notes which thread makes its windows and takes their events, each thread once per
// call, in the file that BOXCAR_THREAD_LOG names.

#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The lock covers both the set and the file, as the wrapped calls may come from several threads. A
// thread that polls a thousand times leaves one line.
void note(const char* call) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, pid_t>> noted;
    const pid_t thread = gettid();
    const std::lock_guard lock(mutex);
    if (!noted.emplace(call, thread).second)
        return;
    const char* const path = getenv("BOXCAR_THREAD_LOG");
    if (!path)
        return;
    const std::string line = std::string(call) + " " + std::to_string(thread) + "\n";
    // Appending keeps the lines already there, and closing at once means that a reader finds each
    // line without waiting for the game to end.
    const int file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file >= 0) {
        [[maybe_unused]] const auto written = write(file, line.data(), line.size());
        close(file);
    }
}

template <class Function>
Function* next(const char* name) {
    // RTLD_NEXT searches the libraries loaded after this one, and so finds SDL's own function. A
    // search from the start would find the wrapper again, which would call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height, Uint32 flags) {
    // Looked up on the first call only. `decltype` takes the type from the wrapper's own
    // declaration, so the two signatures cannot differ.
    static auto* const call = next<decltype(SDL_CreateWindow)>("SDL_CreateWindow");
    note("SDL_CreateWindow");
    return call(title, x, y, width, height, flags);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    static auto* const call = next<decltype(SDL_CreateRenderer)>("SDL_CreateRenderer");
    note("SDL_CreateRenderer");
    return call(window, index, flags);
}

int SDL_PollEvent(SDL_Event* event) {
    static auto* const call = next<decltype(SDL_PollEvent)>("SDL_PollEvent");
    note("SDL_PollEvent");
    return call(event);
}

int SDL_WaitEvent(SDL_Event* event) {
    static auto* const call = next<decltype(SDL_WaitEvent)>("SDL_WaitEvent");
    note("SDL_WaitEvent");
    return call(event);
}
}
