/*
 * Holds the registered type names in one set, obtained through `appScoped`, that registration
 * fills and lookup searches; registering a name twice changes nothing.
 */
#include "platform/storage/AmfTypes.hpp"

#include "base/AppScope.hpp"

#include <set>
#include <string>

namespace boxcar::amf {
namespace {

struct ClassAliases {
    std::set<std::string, std::less<>> names;
};

} // namespace

void registerClassAlias(std::string_view alias) {
    appScoped<ClassAliases>().names.emplace(alias);
}

bool isClassAlias(std::string_view name) {
    return appScoped<ClassAliases>().names.contains(name);
}

} // namespace boxcar::amf
