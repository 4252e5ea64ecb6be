#pragma once

#include "base/EventDispatcher.hpp"
#include "utils/global/HashMap.hpp"

namespace boxcar {

/// The data of the registry's one event.
struct GlobalEvent {
    static constexpr std::string_view PROPERTY_CHANGED = "globalPropertyChanged";

    std::string property;
};

/// The run's key-value registry, through which the poker engine and the game find each other.
/// An entry that must not keep its object alive holds a plain pointer, which the object removes when it goes.
class Global final : public EventDispatcher {
public:
    static Global& getInstance();

    /// Stores the value, and announces it if it differs from the old one.
    void set(std::string_view key, Payload value);
    /// Stores the value without an event.
    void put(std::string_view key, Payload value) { _globalRepository.put(key, std::move(value)); }
    Payload take(std::string_view key) const { return _globalRepository.getValue(key); }
    void remove(std::string_view key) { _globalRepository.remove(key); }

    /// Calls the `std::function<Signature>` stored under the key.
    template <class Signature, class... Args>
    auto call(std::string_view key, Args&&... args) const {
        return take(key).as<std::function<Signature>>()(std::forward<Args>(args)...);
    }

    int length() const { return _globalRepository.size(); }
    bool containsKey(std::string_view key) const { return _globalRepository.containsKey(key); }
    bool containsValue(const Payload& value) const { return _globalRepository.containsValue(value); }
    std::string toString() const;

    /// The registry has no parent that an event could rise to.
    bool willTrigger(std::string_view type) const { return hasEventListener(type); }

private:
    template <class T>
    friend T& appScoped();

    Global() = default;

    HashMap _globalRepository;
};

} // namespace boxcar
