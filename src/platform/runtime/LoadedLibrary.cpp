/*
 * Opens a shared library and looks up its functions by name. The destructor closes it, so those
 * functions must not be called after the object is gone.
 */
#include "platform/runtime/LoadedLibrary.hpp"

#include <dlfcn.h>

namespace boxcar {

namespace {

std::string lastError() {
    const char* const error = dlerror();
    return error ? error : "unknown error";
}

} // namespace

LoadedLibrary::LoadedLibrary(const std::string& fileName)
    : _fileName(fileName), _handle(dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle)
        throw std::runtime_error("Cannot open " + fileName + ": " + lastError());
}

LoadedLibrary::~LoadedLibrary() {
    dlclose(_handle);
}

void* LoadedLibrary::address(const char* name) const {
    // Clears any older error, so that the message below concerns this lookup.
    dlerror();
    void* const address = dlsym(_handle, name);
    if (!address)
        throw std::runtime_error(_fileName + " has no " + name + ": " + lastError());
    return address;
}

} // namespace boxcar
