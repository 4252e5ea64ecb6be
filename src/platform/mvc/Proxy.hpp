#pragma once

#include "platform/mvc/Facade.hpp"

namespace boxcar {

/// A named part of the model. A subclass declares `static constexpr std::string_view NAME` and is found with
/// `proxy<Subclass>()`.
class Proxy : public Object {
public:
    explicit Proxy(std::string_view name) : _name(name) {}

    const std::string& getProxyName() const { return _name; }

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    friend class Facade;

    std::string _name;
};

} // namespace boxcar
