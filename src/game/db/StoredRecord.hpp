#pragma once

#include "base/Object.hpp"
#include "platform/storage/Bytes.hpp"

#include <string>

namespace boxcar {

/// A record as it comes out of a blob. `T` is `AccountDataVO`, `ApplicationDataVO`, `GameStateDataVO` or
/// `PPAEventDataVO`.
template <class T>
struct StoredRecord {
    /// Null when the blob holds no `T`. A field that was of no use has its default.
    Ptr<T> record;
    /// What was wrong with the blob; empty when nothing was.
    std::string damage;

    static StoredRecord fromBlob(const Bytes& blob);
    static Bytes toBlob(const T& record);
};

} // namespace boxcar
