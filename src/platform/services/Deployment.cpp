/*
 * Parses the embedded settings into a map when constructed; lookups and overrides then share that
 * map.
 */
#include "platform/services/Deployment.hpp"

#include "base/AppScope.hpp"
#include "platform/runtime/EmbeddedFiles.hpp"

#include <nlohmann/json.hpp>

namespace boxcar {

Deployment::Deployment() {
    // Throws on malformed JSON or a value that is not a text.
    nlohmann::json::parse(embeddedFile("deployment.json")).get_to(_settings);
}

Deployment& Deployment::instance() {
    return appScoped<Deployment>();
}

std::string Deployment::setting(std::string_view name) const {
    const auto entry = _settings.find(name);
    return entry == _settings.end() ? "" : entry->second;
}

} // namespace boxcar
