#pragma once

#include "platform/mvc/Facade.hpp"

namespace boxcar {

/// Stands between a view and the notifications. Its listeners, tweens and delayed calls end when it is removed
/// from the facade.
class Mediator : public Object {
public:
    explicit Mediator(std::string_view name) : _name(name) {}

    const std::string& getMediatorName() const { return _name; }

    /// Asked once, at registration. By default the names given to `handle`.
    virtual std::vector<std::string_view> listNotificationInterests() const;
    virtual void handleNotification(const Notification& notification);

    virtual void onRegister() {}
    virtual void onRemove() {}

protected:
    /// Declares an interest together with its handler, which takes a `const Notification&` or nothing.
    /// Call it in the constructor.
    template <class Handler>
    void handle(std::string_view name, Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, const Notification&>)
            _handlers.emplace_back(name, std::move(handler));
        else
            _handlers.emplace_back(name, [handler = std::move(handler)](const Notification&) { handler(); });
    }

private:
    friend class Facade;

    std::string _name;
    std::vector<std::pair<std::string, std::function<void(const Notification&)>>> _handlers;
};

} // namespace boxcar
