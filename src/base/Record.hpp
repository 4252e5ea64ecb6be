#pragma once

#include <string_view>

namespace boxcar {

/// Accepts any field list, so that `Record` can recognise one.
struct FieldProbe {
    void operator()(std::string_view, auto&&) {}
    void array(std::string_view, auto&&) {}
    void object(std::string_view, auto&&) {}
};

/// A stored record is a plain struct that lists its fields once; reading and writing both derive from that list.
/// It needs no include for this.
///
///     struct HatDataVO {
///         static constexpr std::string_view ALIAS = "HatDataVO";   // without it: an anonymous object
///
///         int id = 0;
///         std::vector<int> owned, seats;
///         std::map<std::string, int> moods;
///
///         void fields(auto& field) {
///             field("id", id);
///             field("owned", owned);          // a Vector
///             field.array("seats", seats);    // an Array, and so are the lists inside it
///             field.object("moods", moods);   // an anonymous object; plain `field` stores a map as a Dictionary
///         }
///     };
///
/// Every member is a field, once, unless the record names it in `void unstored(auto& member)` as one that lasts only
/// while the game runs. A stored record is an aggregate, so that a test can count its members against the list.
///
/// A field is a bool, int, std::uint32_t, double, std::string, enum (see EnumText.hpp) or record, or a std::vector,
/// std::array, std::map, std::optional or std::shared_ptr of these. The last two may be null.
template <class T>
concept Record = requires(T record, FieldProbe& probe) {
    record.fields(probe);
};

} // namespace boxcar
