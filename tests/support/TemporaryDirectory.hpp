/*
 * Makes a uniquely named directory under the system's temporary path and deletes it when the
 * object goes out of scope.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace boxcar::test {

/// An empty directory that is removed with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "boxcar-XXXXXX";
        // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make " + pattern);
        _path = pattern;
    }
    // Two copies would both delete the same directory.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace boxcar::test
