#pragma once

#include "base/Object.hpp"

#include <string>
#include <vector>

namespace boxcar::ClassRegistration {

/// Notes an object for leak hunting, without keeping it alive. Call it from `onCreate`: an object that is still
/// being constructed, or that nobody shares, is passed over.
void registerClass(const Object* object);

/// The class names of the registered objects that are still alive, oldest first.
std::vector<std::string> traceRegisteredClasses();

/// Releases what has been removed during this frame, without waiting for its end. Call it between frames only.
void forceGarbageSweep();

} // namespace boxcar::ClassRegistration
