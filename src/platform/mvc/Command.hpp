#pragma once

#include "platform/mvc/Facade.hpp"

namespace boxcar {

/// Made afresh for each notification that it is bound to, and gone afterwards: a delayed call that it makes
/// takes `Owner::none()`, or a proxy, as its owner.
class Command {
public:
    virtual ~Command() = default;
    virtual void execute(const Notification& notification) = 0;

    /// What the command's log line says after its name. The facade writes that line before `execute`.
    virtual std::string logMessage(const Notification&) const { return {}; }
};

} // namespace boxcar
