#pragma once

#include "platform/mvc/Notification.hpp"

#include <functional>
#include <map>
#include <vector>

namespace boxcar {

class Command;
class Mediator;
class Proxy;

using CommandFactory = std::unique_ptr<Command> (*)();

template <class T>
std::unique_ptr<Command> makeCommand() {
    return std::make_unique<T>();
}

/// Holds the proxies, the command bindings and the mediators, and delivers notifications: synchronously,
/// depth-first, and to the receivers of a name in the order they were registered.
class Facade : public Object {
public:
    /// The run's facade: the one installed, or else an empty one.
    static Facade& instance();

    /// Makes `facade` the run's facade, then has it fill its three registries.
    static void install(const Ptr<Facade>& facade);

    /// Replaces a proxy of the same name.
    void registerProxy(const Ptr<Proxy>& proxy);
    Ptr<Proxy> retrieveProxy(std::string_view name) const;

    /// Binding a name again replaces its command and keeps its place among the receivers.
    void registerCommand(std::string_view name, CommandFactory factory);
    bool hasCommand(std::string_view name) const;
    void removeCommand(std::string_view name);

    /// Ignored when a mediator of the same name is registered.
    void registerMediator(const Ptr<Mediator>& mediator);
    Ptr<Mediator> retrieveMediator(std::string_view name) const;
    bool hasMediator(std::string_view name) const { return retrieveMediator(name) != nullptr; }
    /// The mediator hears nothing more, not even the rest of a delivery that is under way.
    void removeMediator(std::string_view name);

    void notify(const Notification& notification);

    /// Shows each notification to `tracer` just before its delivery. A facade installed later inherits it.
    void setTracer(std::function<void(const Notification&)> tracer) { _tracer = std::move(tracer); }

protected:
    /// Runs a command made afresh for the notification.
    virtual void run(Command& command, const Notification& notification) const;

    virtual void initializeModel() {}
    virtual void initializeController() {}
    virtual void initializeView() {}

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void execute(const Notification& notification) const;
    void removeReceiver(std::string_view name, const Ptr<Mediator>& receiver);

    ByName<Ptr<Proxy>> _proxies;
    ByName<CommandFactory> _commands;
    ByName<Ptr<Mediator>> _mediators;
    /// A null receiver stands for the name's command.
    ByName<std::vector<Ptr<Mediator>>> _receivers;
    std::function<void(const Notification&)> _tracer;
};

/// The proxy registered under `T::NAME`; throws when there is none.
template <class T>
T& proxy() {
    return require(dynamic_cast<T*>(Facade::instance().retrieveProxy(T::NAME).get()), T::NAME);
}

/// The mediator registered under the name; throws when there is none.
template <class T>
T& mediator(std::string_view name = T::NAME) {
    return require(dynamic_cast<T*>(Facade::instance().retrieveMediator(name).get()), name);
}

} // namespace boxcar
