/*
 * Asks for the file as soon as the proxy is registered; the callback stores its bytes, or the
 * default, as the label.
 */
#include "game/system/VersionProxy.hpp"

#include "platform/runtime/Files.hpp"

namespace boxcar {

void VersionProxy::onRegister() {
    loadFile(this, "app:/version",
             [this](const LoadedFile& file) { _label = file.bytes.value_or(std::string(DEFAULT_VERSION)); });
}

} // namespace boxcar
