/*
 * Stores values in the registry's map and tells listeners when one changes.
 */
#include "utils/global/Global.hpp"

#include "base/AppScope.hpp"

namespace boxcar {

Global& Global::getInstance() {
    return appScoped<Global>();
}

void Global::set(std::string_view key, Payload value) {
    // Read before put() overwrites it. An empty old value counts as a change, even if the new one
    // is empty too.
    const Payload old = take(key);
    const bool hasChanged = !old || !old.isSameAs(value);
    put(key, std::move(value));
    // Sent after storing, so listeners already read the new value.
    if (hasChanged)
        dispatchEventWith(GlobalEvent::PROPERTY_CHANGED, GlobalEvent{std::string(key)});
}

std::string Global::toString() const {
    std::string text;
    for (const auto& [key, value] : _globalRepository.entries())
        text += (text.empty() ? "{" : ",{") + key + ":" + value.toText() + "}";
    return text;
}

} // namespace boxcar
