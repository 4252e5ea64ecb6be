#pragma once

#include "platform/runtime/MessageWindow.hpp"

#include <string>

namespace boxcar {

class SaveFolderError;
class WindowError;

/// What a player is told of a start that failed.
struct StartFailureNotice {
    ErrorWindowText text;
    /// The message in English, for a window that cannot draw every script.
    std::string plainMessage;
};

/// In the words and the language of the device's player; it needs the runtime.
StartFailureNotice describeStartFailure(const SaveFolderError& error);
/// The same for a window or a GPU context that the system refused: what it said stands on the last line.
StartFailureNotice describeStartFailure(const WindowError& error);

} // namespace boxcar
