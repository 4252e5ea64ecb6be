/*
 * Turns types into readable names for error messages and sends exceptions from guarded work to one
 * handler, which belongs to the current app run.
 */
#include "base/Errors.hpp"

#include "base/AppScope.hpp"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

namespace boxcar {

namespace {

struct TopLevel {
    UncaughtErrorHandler handler;
};

} // namespace

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // The search ends at the first '<', so namespaces inside template arguments do not count:
    // "boxcar::Foo<boxcar::Bar>" gives "Foo<boxcar::Bar>". Without a '<' the whole name is
    // searched.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void throwMissing(const std::type_info& type, std::string_view what) {
    throw std::runtime_error("Missing " + className(type) + (what.empty() ? "" : ": " + std::string(what)));
}

void setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    appScoped<TopLevel>().handler = std::move(handler);
}

void runGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // The handler is copied, so it may set another handler while it runs.
        const auto handler = appScoped<TopLevel>().handler;
        if (!handler)
            throw;
        try {
            handler(error);
        } catch (const std::exception& second) {
            // A std::exception from the handler itself is only printed, with the first error
            // beside it, and does not reach the caller.
            std::fprintf(stderr, "%s (while handling: %s)\n", second.what(), error.what());
        }
    }
}

} // namespace boxcar
