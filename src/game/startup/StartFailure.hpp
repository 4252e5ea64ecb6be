#pragma once

#include "platform/runtime/MessageWindow.hpp"

#include <string>

namespace boxcar {

class SaveFolderError;

/// What a player is told of a start that failed.
struct StartFailureNotice {
    ErrorWindowText text;
    /// The message in English, for a window that cannot draw every script.
    std::string plainMessage;
};

/// In the words and the language of the device's player; it needs the runtime.
StartFailureNotice describeStartFailure(const SaveFolderError& error);

} // namespace boxcar
