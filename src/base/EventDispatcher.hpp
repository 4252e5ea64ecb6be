#pragma once

#include "base/Payload.hpp"

#include <functional>
#include <vector>

namespace boxcar {

class EventDispatcher;

struct Event {
    std::string_view type;
    Payload data;
    /// Whether a display object's event goes on to its ancestors.
    bool bubbles = false;

    EventDispatcher* target = nullptr;
    bool isStopped = false;
    bool isDefaultPrevented = false;

    /// No further listener hears the event.
    void stopPropagation() { isStopped = true; }
    void preventDefault() { isDefaultPrevented = true; }
};

/// Tells listeners about events synchronously, in the order they were added. A dispatch runs over a snapshot: a
/// listener added meanwhile waits for the next event, and one removed meanwhile is passed over.
class EventDispatcher : public Object {
public:
    /// `listener` takes an `Event&` or nothing. Adding twice listens twice.
    template <class Listener>
    void addEventListener(std::string_view type, Owner owner, Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Event&>)
            add(type, std::move(owner), std::move(listener));
        else
            add(type, std::move(owner), [listener = std::move(listener)](Event&) mutable { listener(); });
    }

    /// Removes the owner's listeners of that type.
    void removeEventListener(std::string_view type, const Object* owner);
    /// Removes the owner's listeners of every type.
    void removeEventListeners(const Object* owner);
    /// Removes all listeners.
    void removeEventListeners();

    bool hasEventListener(std::string_view type) const;
    std::size_t listenerCount() const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, Payload data = {}, bool bubbles = false);

protected:
    /// For the main loop: an error in one listener goes to the top-level handler, and the next listener still runs.
    void dispatchEventGuarded(Event& event);

    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Entry;

    void add(std::string_view type, Owner owner, std::function<void(Event&)> listener);
    void removeIf(const std::function<bool(const Entry&)>& matches);
    void deliver(Event& event, bool isGuarded) const;

    std::vector<Ptr<Entry>> _listeners;
};

} // namespace boxcar
