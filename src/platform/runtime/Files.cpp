/*
 * Maps "app:/" URLs to paths, reads files whole, and replaces them through a temporary file in the
 * same folder that is renamed once complete. `writeFile` and `copyWhole` share that replacement,
 * and `removeUnfinishedWrites` recognises its leftovers by the name it gives them. Reads and
 * writes hand their failures back as values, while `FolderLock` throws.
 */
#include "platform/runtime/Files.hpp"

#include "platform/runtime/Runtime.hpp"

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace boxcar {

std::optional<std::filesystem::path> resolveAppUrl(std::string_view url) {
    constexpr std::string_view SCHEME = "app:/";
    if (!url.starts_with(SCHEME))
        return std::nullopt;
    // A leading slash must go, since joining an absolute path would discard the application
    // directory. Normalizing folds inner ".." parts, so one that still climbs out stands first:
    // "a/../../b" becomes "../b" and is refused.
    const auto path = std::filesystem::path(url.substr(SCHEME.size())).relative_path().lexically_normal();
    if (path.empty() || *path.begin() == "..")
        return std::nullopt;
    const Runtime& runtime = Runtime::instance();
    if (!runtime.appOverlay().empty())
        if (auto overlaid = runtime.applicationDirectory() / runtime.appOverlay() / path;
            std::filesystem::exists(overlaid))
            return overlaid;
    // The file need not exist here; reading it reports that.
    return runtime.applicationDirectory() / path;
}

LoadedFile readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return {std::nullopt, path.string() + ": " + error.message()};

    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here instead of coming back padded with
    // zeros. An empty file succeeds with empty bytes.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return {std::nullopt, path.string() + ": cannot be read"};
    return {std::move(bytes), {}};
}

LoadedFile readAppFile(std::string_view url) {
    const auto path = resolveAppUrl(url);
    return path ? readFile(*path) : LoadedFile{std::nullopt, std::string(url) + ": not a file of the application"};
}

namespace {

/// What every file being written bears in its name until it is whole, so that the litter of a killed write is known.
constexpr std::string_view UNFINISHED = ".unfinished-";
constexpr std::string_view UNIQUE = "XXXXXX";

/// Writes the bytes to a new file beside `to`, on the disk when it returns, and moves it to `to`. Leaves nothing
/// behind on failure.
std::error_code replaceWhole(const std::filesystem::path& to, std::string_view bytes) {
    // Reads `errno` when called, so it must directly follow the call that failed.
    const auto failure = [] { return std::error_code(errno, std::generic_category()); };
    std::string part = to.string() + std::string(UNFINISHED) + std::string(UNIQUE);
    // Fills in the X's of `part` itself, which from here on holds the real name.
    const int descriptor = ::mkostemp(part.data(), O_CLOEXEC);
    if (descriptor < 0)
        return failure();
    std::error_code error;
    // `mkostemp` creates the file for its owner alone; this lets others read it too.
    if (::fchmod(descriptor, 0644) != 0)
        error = failure();
    // A write may take only some of the bytes: if 4 of 10 are taken, the next round offers the
    // remaining 6.
    for (std::string_view rest = bytes; !rest.empty() && !error;) {
        const ssize_t written = ::write(descriptor, rest.data(), rest.size());
        if (written < 0)
            error = failure();
        else
            rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // The file, and its name in the folder, are on the disk before anything may touch the one it replaces.
    if (!error && ::fsync(descriptor) != 0)
        error = failure();
    // The descriptor is closed on every path, but an earlier error is the one reported.
    if (::close(descriptor) != 0 && !error)
        error = failure();
    if (!error)
        std::filesystem::rename(part, to, error);
    if (!error)
        error = syncFolder(to.parent_path());
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
    }
    return error;
}

} // namespace

std::optional<std::string> writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    // A failure here needs no report of its own: without the folder, creating the temporary file
    // fails and says why.
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (const std::error_code error = replaceWhole(path, bytes))
        return path.string() + ": " + error.message();
    return std::nullopt;
}

std::error_code copyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    const LoadedFile original = readFile(from);
    if (!original.bytes)
        return std::make_error_code(std::errc::io_error);
    return replaceWhole(to, *original.bytes);
}

// A folder that cannot be opened yields the end iterator, so nothing happens.
void removeUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const auto at = name.rfind(UNFINISHED);
        std::error_code ignored;
        // The marker must follow a file name and be followed by exactly the six unique characters:
        // "save.json.unfinished-Ab12Cd" has it at 9, and 9 + 12 + 6 is its length of 27.
        if (at != std::string::npos && at > 0 && name.size() == at + UNFINISHED.size() + UNIQUE.size() &&
            entry->is_regular_file(ignored))
            std::filesystem::remove(entry->path(), ignored);
    }
}

// False also for a path that does not exist.
bool isWritable(const std::filesystem::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

std::error_code syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {errno, std::generic_category()};
    std::error_code error;
    if (::fsync(descriptor) != 0)
        error = {errno, std::generic_category()};
    ::close(descriptor);
    return error;
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    // Fails at once instead of waiting for the other holder. The lock belongs to the open
    // descriptor, so closing that releases it.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because `close` may overwrite `errno`. The destructor does not run after a
        // throwing constructor, so the descriptor is closed here.
        const int error = errno;
        ::close(_descriptor);
        throw std::system_error(error, std::generic_category(), "cannot lock " + folder.string());
    }
}

FolderLock::~FolderLock() {
    ::close(_descriptor);
}

// Takes the first free number: with 1 and 2 present it returns ".damaged-3". The name is not
// reserved. An error while checking counts as free, which also ends the loop.
std::filesystem::path unusedDamagedPath(const std::filesystem::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number)
        if (std::filesystem::path path = file.string() + ".damaged-" + std::to_string(number); !exists(path, ignored))
            return path;
}

// The read itself happens in the posted turn, so it sees the file as it is then.
void loadFile(Owner owner, std::string url, std::function<void(LoadedFile)> onLoaded) {
    Runtime::instance().post(std::move(owner),
                             [url = std::move(url), onLoaded = std::move(onLoaded)] { onLoaded(readAppFile(url)); });
}

} // namespace boxcar
