#pragma once

#include <filesystem>
#include <stdexcept>

namespace boxcar {

/// The save folder cannot be used, so the game cannot start. What the folder holds is left as it was.
class SaveFolderError : public std::runtime_error {
public:
    enum class Cause {
        /// A folder stands where the save file belongs.
        FOLDER_IN_THE_WAY,
        /// A file stands where a folder of the save folder's path belongs.
        FILE_IN_THE_WAY,
        NO_PERMISSION,
        /// The folder may be written, but the save file may not.
        READ_ONLY_FILE,
        DISK_FULL,
        /// Another copy of the game is playing on the same saves.
        ALREADY_RUNNING,
        /// The save file was written by a newer version, which may keep what this one would lose.
        NEWER_SAVE,
        /// The save file is a link to nowhere, such as a drive that is not there yet.
        DANGLING_LINK,
        /// The save file's path, or that of a file the save makes beside it, is longer than the system takes.
        PATH_TOO_LONG,
        /// The save folder, or the save file in it, was taken away while the game played.
        FOLDER_GONE,
        OTHER,
    };

    /// `path` is that of the save file; `named`, the one that the player has to see to, by default the save folder.
    SaveFolderError(Cause cause, std::filesystem::path path, const std::string& message,
                    std::filesystem::path named = {})
        : std::runtime_error(message), _cause(cause), _path(std::move(path)),
          _named(named.empty() ? _path.parent_path() : std::move(named)) {}

    Cause cause() const { return _cause; }
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path folder() const { return _path.parent_path(); }
    const std::filesystem::path& named() const { return _named; }

private:
    Cause _cause;
    std::filesystem::path _path;
    std::filesystem::path _named;
};

} // namespace boxcar
