#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace boxcar {

/// The name of a class without its namespaces.
std::string className(const std::type_info& type);

[[noreturn]] void throwMissing(const std::type_info& type, std::string_view what);

/// What a pointer or an optional holds; throws when it holds nothing.
template <class Handle>
auto& require(Handle&& handle, std::string_view what = {}) {
    if (!handle)
        throwMissing(typeid(decltype(*handle)), what);
    return *handle;
}

using UncaughtErrorHandler = std::function<void(const std::exception&)>;

/// Sets the top-level handler of `runGuarded`.
void setUncaughtErrorHandler(UncaughtErrorHandler handler);

/// Runs one event or callback of the main loop. An error goes to the top-level handler and the loop goes on;
/// while there is no handler, it is thrown on.
void runGuarded(const std::function<void()>& work);

} // namespace boxcar
