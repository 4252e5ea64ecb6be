#pragma once

#include "base/Object.hpp"

#include <functional>
#include <map>
#include <string>

namespace boxcar {

/// Makes an object of one class.
using ModuleClass = std::function<Ptr<Object>()>;

/// The classes of a module file. Such a file holds no code: it is a JSON object that gives each of its class names
/// the name of a factory compiled into the program, like `{"Cactus": "desertPlant"}`.
class Module {
public:
    static constexpr std::string_view EXTENSION = ".module";

    /// Lets module files name the factory, for the rest of the run.
    static void registerFactory(std::string_view name, ModuleClass factory);

    /// Throws when the text is no module or names a factory that does not exist.
    explicit Module(std::string_view json);

    /// Empty when the module has no such class.
    ModuleClass getClass(std::string_view name) const;

private:
    std::map<std::string, ModuleClass, std::less<>> _classes;
};

} // namespace boxcar
