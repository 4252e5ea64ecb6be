#pragma once

#include "base/Errors.hpp"
#include "base/Numbers.hpp"
#include "base/Object.hpp"

#include <string>
#include <string_view>
#include <type_traits>

namespace boxcar {

/// The body of a notification, the data of an event or a registry entry: nothing, or one value of any type.
/// Copies share the value, so a later receiver sees an earlier one's change. A `Ptr<T>` is shared as it is, any
/// other value is copied in once, and every kind of text becomes a `std::string`.
/// A value is read as exactly its own type; an `Object` also as any class that it is.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}

    template <class T>
    Payload(Ptr<T> shared) : _type(&TYPE<T>) {
        if constexpr (std::is_base_of_v<Object, T>)
            _object = shared.get();
        _value = std::move(shared);
    }

    template <class T>
    Payload(T value) : Payload(std::make_shared<Stored<T>>(std::move(value))) {}

    explicit operator bool() const { return _value != nullptr; }

    /// The value, or null when there is none of that type.
    template <class T>
    T* find() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return dynamic_cast<T*>(_object);
        else
            return _value && _type->id == typeid(T) ? static_cast<T*>(_value.get()) : nullptr;
    }

    /// The value; throws when there is none of that type.
    template <class T>
    T& as() const {
        T* const value = find<T>();
        if (!value)
            throwMissing(typeid(T), "found " + toText());
        return *value;
    }

    /// Like `as`, for a receiver that keeps the value.
    template <class T>
    Ptr<T> shared() const {
        return Ptr<T>(_value, &as<T>());
    }

    /// The form for logs: a text or number as itself, "[object ClassName]", or "null".
    std::string toText() const { return _value ? _type->toText(_value.get()) : "null"; }

    /// Texts, numbers, enums and pointers compare by type and value, all else by identity.
    bool isSameAs(const Payload& other) const {
        return _value == other._value || (_value && other._value && _type->id == other._type->id &&
                                          _type->equal(_value.get(), other._value.get()));
    }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

    struct Type {
        const std::type_info& id;
        std::string (*toText)(const void*);
        bool (*equal)(const void*, const void*);
    };

    template <class T>
    static std::string textOf(const void* stored) {
        const T& value = *static_cast<const T*>(stored);
        if constexpr (std::is_same_v<T, std::string>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<T>)
            return numberToText(static_cast<double>(value));
        else
            return "[object " + className(typeid(value)) + "]";
    }

    template <class T>
    static bool valuesEqual(const void* left, const void* right) {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>)
            return *static_cast<const T*>(left) == *static_cast<const T*>(right);
        else
            return left == right;
    }

    template <class T>
    static constexpr Type TYPE{typeid(T), textOf<T>, valuesEqual<T>};

    Ptr<void> _value;
    const Type* _type = nullptr;
    Object* _object = nullptr;
};

} // namespace boxcar
