#pragma once

#include "base/Object.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace boxcar {

struct LoadedFile {
    /// Nothing when the file could not be read; `error` then says why.
    std::optional<std::string> bytes;
    std::string error;
};

/// The file that "app:/some/path" names in the application directory, or in its overlay where that has one
/// (`Runtime::setAppOverlay`). Nothing for any other kind of URL, or for a path that leads out of that directory.
std::optional<std::filesystem::path> resolveAppUrl(std::string_view url);

LoadedFile readFile(const std::filesystem::path& path);

/// Reads an "app:/" file at once.
LoadedFile readAppFile(std::string_view url);

/// Replaces the file in one step, so that a crash leaves the old one or the new one, and makes its directory if need
/// be. Returns why that failed, if it did.
std::optional<std::string> writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Copies the file whole, or leaves nothing at `to`, so that a full disk leaves no part of a copy behind to be taken
/// for one. The copy and its folder have reached the disk when it returns. Returns why that failed, if it did.
std::error_code copyWhole(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes what writes that were cut short by a kill left in the folder: only this process may be writing there.
void removeUnfinishedWrites(const std::filesystem::path& folder);

/// Whether this process may write the file or folder.
bool isWritable(const std::filesystem::path& path);

/// Puts the folder's list of names on the disk, so that a file renamed in it survives a power cut.
std::error_code syncFolder(const std::filesystem::path& folder);

/// A folder held by one process at a time. The system lets go of it when the process ends, however it ends, so a
/// killed one leaves no stale lock.
class FolderLock {
public:
    /// Throws a `std::system_error`, with `EWOULDBLOCK` while another process holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

/// Where to keep a damaged file: beside it, under a name that no earlier copy has.
std::filesystem::path unusedDamagedPath(const std::filesystem::path& file);

/// Reads an "app:/" file and reports in a later turn, unless the owner has gone by then.
void loadFile(Owner owner, std::string url, std::function<void(LoadedFile)> onLoaded);

} // namespace boxcar
