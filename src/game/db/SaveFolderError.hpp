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
        NO_PERMISSION,
        DISK_FULL,
        OTHER,
    };

    /// `path` is that of the save file.
    SaveFolderError(Cause cause, std::filesystem::path path, const std::string& message)
        : std::runtime_error(message), _cause(cause), _path(std::move(path)) {}

    Cause cause() const { return _cause; }
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path folder() const { return _path.parent_path(); }

private:
    Cause _cause;
    std::filesystem::path _path;
};

} // namespace boxcar
