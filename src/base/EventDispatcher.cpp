/*
 * Keeps listeners in one ordered list of shared entries and calls them synchronously. Dispatching
 * copies the list, and because the copy shares its entries, a removal made by a listener is seen
 * at once through isRemoved. Entries whose owner has died are passed over, and are dropped at the
 * next change to the list.
 */
#include "base/EventDispatcher.hpp"

#include <algorithm>

namespace boxcar {

struct EventDispatcher::Entry {
    std::string type;
    Owner owner;
    std::function<void(Event&)> listener;
    bool isRemoved = false;

    bool hears(std::string_view eventType) const { return type == eventType && !isRemoved && owner.isAlive(); }
};

void EventDispatcher::add(std::string_view type, Owner owner, std::function<void(Event&)> listener) {
    // Adding also clears out dead owners' entries, which keeps the list from growing with them.
    removeIf([](const Entry& entry) { return !entry.owner.isAlive(); });
    _listeners.push_back(std::make_shared<Entry>(Entry{std::string(type), std::move(owner), std::move(listener)}));
}

void EventDispatcher::removeIf(const std::function<bool(const Entry&)>& matches) {
    // What a listener has captured is destroyed only once the list is in order again.
    for (auto& entry : std::exchange(_listeners, {})) {
        // The flag must be set even though the entry leaves the list, since a running dispatch may
        // still hold it in its copy.
        entry->isRemoved = matches(*entry);
        if (!entry->isRemoved)
            _listeners.push_back(std::move(entry));
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const Object* owner) {
    removeIf([&](const Entry& entry) { return entry.type == type && entry.owner.is(owner); });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    removeIf([&](const Entry& entry) { return entry.owner.is(owner); });
}

void EventDispatcher::removeEventListeners() {
    removeIf([](const Entry&) { return true; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(_listeners, [&](const auto& entry) { return entry->hears(type); });
}

std::size_t EventDispatcher::listenerCount() const {
    return std::ranges::count_if(_listeners, [](const auto& entry) { return entry->owner.isAlive(); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    if (!event.bubbles && _listeners.empty())
        return;
    event.target = this;

    // The route is fixed first: a listener may take any of its stops off the stage.
    std::vector<std::pair<EventDispatcher*, Ptr<Object>>> route;
    // Each stop is locked so that it lives until the event has passed it. Without bubbling the
    // route has one stop; target stays the first dispatcher throughout.
    for (auto* stop = this; stop; stop = event.bubbles ? stop->eventParent() : nullptr)
        route.emplace_back(stop, stop->weak_from_this().lock());
    for (const auto& [stop, keptAlive] : route)
        stop->deliver(event, false);
}

void EventDispatcher::dispatchEventGuarded(Event& event) {
    event.target = this;
    deliver(event, true);
}

// The event holds only a view of the type, which suffices because the dispatch is over before this
// returns.
void EventDispatcher::dispatchEventWith(std::string_view type, Payload data, bool bubbles) {
    Event event{type, std::move(data), bubbles};
    dispatchEvent(event);
}

// Calls the matching listeners of this one dispatcher. Unguarded, an exception from a listener
// leaves the loop and the rest are not called; guarded, runGuarded decides about each one
// separately.
void EventDispatcher::deliver(Event& event, bool isGuarded) const {
    if (!hasEventListener(event.type))
        return;
    for (const auto listeners = _listeners; const auto& entry : listeners) {
        if (event.isStopped || !entry->hears(event.type))
            continue;
        // Keeps the owner alive during the call, even if the listener releases the last other
        // reference to it.
        const auto keptAlive = entry->owner.retain();
        if (isGuarded)
            runGuarded([&] { entry->listener(event); });
        else
            entry->listener(event);
    }
}

} // namespace boxcar
