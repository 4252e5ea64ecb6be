#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace boxcar {

/// A record held in common, as a field of another record: through a holder that is read only, it is read only too.
/// A query that hands out `Ptr<const Holder>` so hands out nothing that can be written, however deep, and that holds
/// for copies: a writable holder is copied only from a writable one, while a read-only one gives a `Shared<const T>`.
/// So a record or list that holds these is copied only from one that may be written.
template <class T>
class Shared {
public:
    using element_type = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> held) : _held(std::move(held)) {}
    Shared(Shared& other) : _held(other._held) {}
    Shared(const Shared& other) requires std::is_const_v<T> : _held(other._held) {}
    Shared(const Shared&) requires(!std::is_const_v<T>) = delete;
    Shared(Shared&&) noexcept = default;
    /// A read-only holder from any holder of the same record.
    template <class Writable>
    requires(std::is_const_v<T>&& std::is_same_v<const Writable, T>) Shared(const Shared<Writable>& other)
        : _held(other.shared()) {}
    Shared& operator=(Shared& other) {
        _held = other._held;
        return *this;
    }
    Shared& operator=(const Shared& other) requires std::is_const_v<T> {
        _held = other._held;
        return *this;
    }
    Shared& operator=(const Shared&) requires(!std::is_const_v<T>) = delete;
    Shared& operator=(Shared&&) noexcept = default;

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

/// A list copied as its elements are: only from a list that may be written. A list of `Shared` records, or of records
/// that hold them, is one; so a record that holds one is copied only from a writable record, and a copy of a read-only
/// one is refused, however deep it lies.
template <class Element>
class WritableList : public std::vector<Element> {
    using Elements = std::vector<Element>;

public:
    using Elements::Elements;
    WritableList() = default;
    /// New records, written out as a braced list.
    template <class T>
    requires std::constructible_from<Element, std::shared_ptr<T>>
    WritableList(std::initializer_list<std::shared_ptr<T>> held) : Elements(held.begin(), held.end()) {}
    WritableList(WritableList& other) : Elements(other.begin(), other.end()) {}
    WritableList(WritableList&&) noexcept = default;
    WritableList& operator=(WritableList& other) {
        this->assign(other.begin(), other.end());
        return *this;
    }
    WritableList& operator=(WritableList&&) noexcept = default;
    template <class T>
    requires std::constructible_from<Element, std::shared_ptr<T>> WritableList&
    operator=(std::initializer_list<std::shared_ptr<T>> held) {
        this->assign(held.begin(), held.end());
        return *this;
    }

    void push_back(Element& element) { this->emplace_back(element); }
    void push_back(Element&& element) { this->emplace_back(std::move(element)); }
    template <class T>
    requires std::constructible_from<Element, std::shared_ptr<T>>
    void push_back(std::shared_ptr<T> held) { this->emplace_back(std::move(held)); }
};

template <class T>
using SharedList = WritableList<Shared<T>>;

} // namespace boxcar
