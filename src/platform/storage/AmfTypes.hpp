#pragma once

#include "base/EnumText.hpp"
#include "base/Geometry.hpp"
#include "base/Record.hpp"
#include "base/Shared.hpp"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

/// The kinds of field that a record may have, and the names that types are stored under.
namespace boxcar::amf {

/// Lets objects be stored under this type name for the rest of the run. A record whose `ALIAS` is not registered is
/// written as an anonymous object, which cannot be read back as that record.
void registerClassAlias(std::string_view alias);
bool isClassAlias(std::string_view name);

/// How the lists and maps of a field are stored.
enum class Layout {
    /// Vectors and dictionaries.
    TYPED,
    ARRAY,
    /// Maps as anonymous objects.
    OBJECT,
};

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
concept Nullable = IS_A<T, std::optional> || IS_A<T, std::shared_ptr> || IS_A<T, Shared>;

template <class T>
concept List = IS_A<T, std::vector> || IS_A<T, WritableList> ||
    std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <class T>
concept Map = IS_A<T, std::map>;

template <class T>
concept Number = (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || (std::is_enum_v<T> && !TextEnum<T>);

/// What is stored as an object with fields.
template <class T>
concept Structure = Record<T> || std::same_as<T, Point>;

/// Empty for an anonymous type.
template <class T>
constexpr std::string_view aliasOf() {
    if constexpr (Nullable<T>)
        return aliasOf<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    else if constexpr (std::same_as<T, Point>)
        return "Point";
    else if constexpr (std::same_as<T, std::string> || TextEnum<T>)
        return "String";
    else if constexpr (requires { T::ALIAS; })
        return T::ALIAS;
    else
        return {};
}

template <Structure T>
void visitFields(T& structure, auto& field) {
    if constexpr (Record<T>) {
        structure.fields(field);
    } else {
        field("x", structure.x);
        field("y", structure.y);
    }
}

} // namespace boxcar::amf
