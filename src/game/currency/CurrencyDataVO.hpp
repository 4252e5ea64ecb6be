#pragma once

#include <string_view>

namespace boxcar {

/// An amount of each of the three currencies.
struct CurrencyDataVO {
    static constexpr std::string_view ALIAS = "CurrencyDataVO";

    int wildCard = 0;
    int cash = 0;
    int diamond = 0;

    bool operator==(const CurrencyDataVO&) const = default;

    void fields(auto& field) {
        field("wildCard", wildCard);
        field("cash", cash);
        field("diamond", diamond);
    }
};

} // namespace boxcar
