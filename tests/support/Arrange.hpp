#pragma once

#include "base/Object.hpp"

namespace boxcar::test {

/// The game's queries hand out records to read. A test that sets up what play would not lead to changes one here.
template <class T>
Ptr<T> arrange(const Ptr<const T>& record) {
    return std::const_pointer_cast<T>(record);
}

} // namespace boxcar::test
