/*
 * Ties callbacks to a token that their object holds, and keeps removed objects in a list until
 * they are released.
 */
#include "base/Object.hpp"

#include "base/AppScope.hpp"

#include <vector>

namespace boxcar {

namespace {

struct RemovedObjects {
    std::vector<Ptr<const void>> objects;
};

} // namespace

Owner::Owner(const Object* object) : _object(object) {
    if (!object || object->_isRetired)
        return;
    if (!object->_life)
        object->_life = std::make_shared<const Object*>(object);
    _life = object->_life;
}

Ptr<const Object> Owner::retain() const {
    // The token is checked first, because `_object` may point to a destroyed object once it has
    // expired.
    return _life.expired() ? nullptr : _object->weak_from_this().lock();
}

void releaseLater(Ptr<const void> object) {
    if (object)
        appScoped<RemovedObjects>().objects.push_back(std::move(object));
}

void releaseRemovedObjects() {
    // A destructor may remove further objects.
    auto& objects = appScoped<RemovedObjects>().objects;
    // The list is swapped out before it is cleared, so a destructor that adds to it does not
    // disturb the clearing.
    while (!objects.empty())
        std::exchange(objects, {}).clear();
}

} // namespace boxcar
