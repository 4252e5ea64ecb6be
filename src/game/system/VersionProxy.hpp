#pragma once

#include "platform/mvc/Proxy.hpp"

#include <optional>

namespace boxcar {

/// The build label: the content of the file "version" beside the executable.
class VersionProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "VersionProxy";
    /// The label when there is no such file.
    static constexpr std::string_view DEFAULT_VERSION = "DEBUG";

    VersionProxy() : Proxy(NAME) {}

    void onRegister() override;

    /// Unset until the file has been read, in a turn after the registration.
    const std::optional<std::string>& proxyData() const { return _label; }

private:
    std::optional<std::string> _label;
};

} // namespace boxcar
