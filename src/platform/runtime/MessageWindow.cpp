#include "platform/runtime/MessageWindow.hpp"

#include <SDL.h>

namespace boxcar {

bool showErrorWindow(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace boxcar
