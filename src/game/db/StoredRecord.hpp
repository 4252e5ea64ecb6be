#pragma once

#include "base/Object.hpp"
#include "platform/storage/Bytes.hpp"

#include <string>

namespace boxcar {

/// A record as it comes out of a blob. `T` is `AccountDataVO`, `ApplicationDataVO`, `GameStateDataVO` or
/// `PPAEventDataVO`.
template <class T>
struct StoredRecord {
    /// Null when the blob holds no `T`. A value that was of no use has what a new record has in its place.
    Ptr<T> record;
    /// What was wrong with the blob; empty when nothing was.
    std::string damage;
    /// The `SaveDamage` areas of what went back to its defaults; 0 when nothing did.
    unsigned areas = 0;

    static StoredRecord fromBlob(const Bytes& blob);
    static Bytes toBlob(const T& record);
};

} // namespace boxcar
