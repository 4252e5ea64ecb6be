/*
 * Routes notifications by name to commands and mediators, and keeps proxies for lookup. Each name
 * has a list of receivers in the order of registration, where null stands for the command, so
 * commands and mediators run in one common order. `notify` walks a copy of that list and checks
 * each receiver again before calling it, because handlers may register or remove others on the
 * way.
 */
#include "platform/mvc/Facade.hpp"

#include "base/AppScope.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/mvc/Mediator.hpp"
#include "platform/mvc/Proxy.hpp"

#include <algorithm>

namespace boxcar {

namespace {

struct Installed {
    Ptr<Facade> facade = create<Facade>();
};

template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view name) {
    const auto entry = map.find(name);
    return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

} // namespace

void sendNotification(std::string_view name, Payload body, std::string_view type) {
    Facade::instance().notify({std::string(name), std::move(body), std::string(type)});
}

Facade& Facade::instance() {
    return *appScoped<Installed>().facade;
}

void Facade::install(const Ptr<Facade>& facade) {
    // The tracer is carried over before the old facade is replaced.
    facade->_tracer = instance()._tracer;
    // In place before the initializers run, so notifications sent from them reach the new facade.
    appScoped<Installed>().facade = facade;
    facade->initializeModel();
    facade->initializeController();
    facade->initializeView();
}

void Facade::registerProxy(const Ptr<Proxy>& proxy) {
    // The new proxy takes the name first; one that it replaces is handed to `releaseLater`.
    releaseLater(std::exchange(_proxies[proxy->getProxyName()], proxy));
    proxy->onRegister();
}

Ptr<Proxy> Facade::retrieveProxy(std::string_view name) const {
    return lookUp(_proxies, name);
}

void Facade::registerCommand(std::string_view name, CommandFactory factory) {
    // True only for a new name. Replacing a factory keeps the command's place in the order and
    // adds no second null.
    if (_commands.insert_or_assign(std::string(name), factory).second)
        _receivers[std::string(name)].push_back(nullptr);
}

bool Facade::hasCommand(std::string_view name) const {
    return _commands.contains(name);
}

void Facade::removeCommand(std::string_view name) {
    if (_commands.erase(std::string(name)) > 0)
        removeReceiver(name, nullptr);
}

void Facade::registerMediator(const Ptr<Mediator>& mediator) {
    // A name that is taken keeps its mediator, and the newcomer gets no `onRegister`.
    if (!_mediators.emplace(mediator->getMediatorName(), mediator).second)
        return;
    for (const auto name : mediator->listNotificationInterests()) {
        auto& receivers = _receivers[std::string(name)];
        // An interest listed twice would otherwise deliver each notification twice; the mediator
        // is still last in the list if it was added in this loop.
        if (receivers.empty() || receivers.back() != mediator)
            receivers.push_back(mediator);
    }
    mediator->onRegister();
}

Ptr<Mediator> Facade::retrieveMediator(std::string_view name) const {
    return lookUp(_mediators, name);
}

void Facade::removeMediator(std::string_view name) {
    const auto mediator = retrieveMediator(name);
    if (!mediator)
        return;
    for (const auto interest : mediator->listNotificationInterests())
        removeReceiver(interest, mediator);
    // Unregistered before `onRemove`, so the mediator can no longer be retrieved by then; the
    // local pointer keeps it alive.
    _mediators.erase(mediator->getMediatorName());
    releaseLater(mediator);
    mediator->cancelCallbacks();
    mediator->onRemove();
}

void Facade::removeReceiver(std::string_view name, const Ptr<Mediator>& receiver) {
    if (const auto receivers = _receivers.find(name); receivers != _receivers.end())
        std::erase(receivers->second, receiver);
}

void Facade::notify(const Notification& notification) {
    if (_tracer)
        _tracer(notification);
    for (const auto& receiver : lookUp(_receivers, notification.name)) {
        if (!receiver)
            execute(notification);
        else if (retrieveMediator(receiver->getMediatorName()) == receiver)
            receiver->handleNotification(notification);
    }
}

void Facade::execute(const Notification& notification) const {
    // The command may have been removed during this notification; the lookup is then empty and
    // nothing runs.
    if (const auto factory = lookUp(_commands, notification.name))
        run(*factory(), notification);
}

void Facade::run(Command& command, const Notification& notification) const {
    command.execute(notification);
}

} // namespace boxcar
