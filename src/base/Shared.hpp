#pragma once

#include <cstddef>
#include <memory>

namespace boxcar {

/// A record held in common, as a field of another record: through a holder that is read only, it is read only too.
/// A query that hands out `Ptr<const Holder>` so hands out nothing that can be written, however deep. A copy is one
/// more holder of the same record, as a copy of a `Ptr` is.
template <class T>
class Shared {
public:
    using element_type = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> held) : _held(std::move(held)) {}

    T* get() { return _held.get(); }
    const T* get() const { return _held.get(); }
    T* operator->() { return get(); }
    const T* operator->() const { return get(); }
    T& operator*() { return *_held; }
    const T& operator*() const { return *_held; }
    explicit operator bool() const { return _held != nullptr; }

    const std::shared_ptr<T>& shared() { return _held; }
    std::shared_ptr<const T> shared() const { return _held; }
    operator std::shared_ptr<T>() { return _held; }
    operator std::shared_ptr<const T>() const { return _held; }

    void reset() { _held.reset(); }

    friend bool operator==(const Shared& one, const std::shared_ptr<const T>& other) { return one._held == other; }
    friend bool operator==(const Shared& one, std::nullptr_t) { return one._held == nullptr; }

private:
    std::shared_ptr<T> _held;
};

} // namespace boxcar
