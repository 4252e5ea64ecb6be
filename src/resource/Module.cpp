/*
 * Builds a lookup from class names to registered factories out of a JSON object of name pairs. The
 * factories are copied at construction, so each one must be registered before a module that names
 * it is parsed.
 */
#include "resource/Module.hpp"

#include "base/AppScope.hpp"

#include <nlohmann/json.hpp>

namespace boxcar {

namespace {

struct Factories {
    std::map<std::string, ModuleClass> byName;
};

} // namespace

void Module::registerFactory(std::string_view name, ModuleClass factory) {
    // Registering a name again replaces its factory for modules built afterwards.
    appScoped<Factories>().byName[std::string(name)] = std::move(factory);
}

Module::Module(std::string_view json) {
    const auto& factories = appScoped<Factories>().byName;
    for (const auto& [name, factoryName] : nlohmann::json::parse(json).get<std::map<std::string, std::string>>()) {
        const auto factory = factories.find(factoryName);
        if (factory == factories.end())
            throw std::runtime_error("there is no factory named " + factoryName);
        _classes.emplace(name, factory->second);
    }
}

ModuleClass Module::getClass(std::string_view name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

} // namespace boxcar
