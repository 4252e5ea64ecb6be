#pragma once

#include <string_view>

// The town map belongs to the larger games of the family. Here its records only reserve their stored names.
namespace boxcar {

struct TownDataVO {
    static constexpr std::string_view ALIAS = "TownDataVO";
    void fields(auto&) {}
};

struct BaseBuildingDataVO {
    static constexpr std::string_view ALIAS = "BaseBuildingDataVO";
    void fields(auto&) {}
};

struct TransportDataVO {
    static constexpr std::string_view ALIAS = "TransportDataVO";
    void fields(auto&) {}
};

struct BigTransportDataVO {
    static constexpr std::string_view ALIAS = "BigTransportDataVO";
    void fields(auto&) {}
};

} // namespace boxcar
