#pragma once

#include <functional>
#include <memory>

namespace boxcar {

/// One run of the app. When it ends, every `appScoped` object is destroyed, the newest first, so that a test can
/// start the app afresh in the same process. The runtime holds one.
class AppScope {
public:
    AppScope() = default;
    AppScope(const AppScope&) = delete;
    AppScope& operator=(const AppScope&) = delete;
    ~AppScope() { clear(); }

    static void atEnd(std::function<void()> action);
    static void clear();
};

/// The run's one `T`, default-constructed on first use. Singletons and process-wide state live here, never in a
/// static variable.
template <class T>
T& appScoped() {
    static T* instance = nullptr;
    if (!instance) {
        std::shared_ptr<T> made(new T);
        instance = made.get();
        AppScope::atEnd([made] { instance = nullptr; });
    }
    return *instance;
}

} // namespace boxcar
