/*
 * Keeps an app-wide list of weak references to objects, so that the ones still alive can be named
 * by class. Registering and listing share one accessor, which drops expired entries first.
 */
#include "utils/ClassRegistration.hpp"

#include "base/AppScope.hpp"
#include "base/Errors.hpp"

#include <algorithm>

namespace boxcar::ClassRegistration {

namespace {

struct Registry {
    std::vector<std::weak_ptr<const Object>> objects;
};

auto& liveObjects() {
    auto& objects = appScoped<Registry>().objects;
    std::erase_if(objects, [](const auto& object) { return object.expired(); });
    return objects;
}

} // namespace

void registerClass(const Object* object) {
    auto& objects = liveObjects();
    // An object without a shared owner yields an empty weak pointer, which the next access erases
    // as expired.
    if (std::ranges::none_of(objects, [&](const auto& known) { return known.lock().get() == object; }))
        objects.push_back(object->weak_from_this());
}

std::vector<std::string> traceRegisteredClasses() {
    std::vector<std::string> names;
    for (const auto& known : liveObjects()) {
        // Expired entries were erased just before, so lock() finds an object.
        const Object& object = *known.lock();
        names.push_back(className(typeid(object)));
    }
    return names;
}

void forceGarbageSweep() {
    releaseRemovedObjects();
}

} // namespace boxcar::ClassRegistration
