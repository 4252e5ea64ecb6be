#pragma once

#include "base/Payload.hpp"

#include <vector>

namespace boxcar {

/// The wrapper of one outside service, as the service bus sees it.
class IAPIProxy {
public:
    virtual ~IAPIProxy() = default;

    /// May be handed actions that it does not list (see `APIManager::reportAction`), and ignores those.
    virtual void reportAction(std::string_view actionName, const Payload& param) = 0;
    virtual std::vector<std::string_view> interestedActionList() const = 0;
    /// Connects to the service.
    virtual void start() = 0;

    /// How log lines name the wrapper, such as "api.mobile::ShareAPIProxy".
    virtual std::string_view qualifiedClassName() const = 0;
};

} // namespace boxcar
