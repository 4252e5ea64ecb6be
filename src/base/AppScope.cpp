#include "base/AppScope.hpp"

#include <vector>

namespace boxcar {

namespace {

std::vector<std::function<void()>>& endActions() {
    // Never destroyed: what is left when the process ends must not run after the libraries have shut down.
    static auto* const actions = new std::vector<std::function<void()>>;
    return *actions;
}

} // namespace

void AppScope::atEnd(std::function<void()> action) {
    endActions().push_back(std::move(action));
}

void AppScope::clear() {
    while (!endActions().empty()) {
        const auto action = std::move(endActions().back());
        endActions().pop_back();
        action();
    }
}

} // namespace boxcar
