#pragma once

#include <stdexcept>
#include <string>

namespace boxcar {

/// A shared library opened when it is first needed rather than at the program's start, which it would slow.
class LoadedLibrary {
public:
    /// Throws when the library cannot be opened.
    explicit LoadedLibrary(const std::string& fileName);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary();

    /// Throws when the library has no such function.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

private:
    void* address(const char* name) const;

    std::string _fileName;
    void* _handle;
};

} // namespace boxcar
