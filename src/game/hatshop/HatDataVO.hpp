#pragma once

#include <string_view>
#include <vector>

namespace boxcar {

struct HatDataVO {
    static constexpr std::string_view ALIAS = "HatDataVO";

    /// Also selects the hat's pictures.
    int id = 0;
    /// The cities whose shop sells it.
    std::vector<int> availableIn;
    int cityLevel = 0;
    bool isForMale = false;
    int price = 0;
    bool isOwned = false;

    void fields(auto& field) {
        field("id", id);
        field("availableIn", availableIn);
        field("cityLevel", cityLevel);
        field("isForMale", isForMale);
        field("price", price);
        field("isOwned", isOwned);
    }
};

struct HatProxyDataVO {
    static constexpr std::string_view ALIAS = "HatProxyDataVO";

    bool isInited = false;
    int currentHatId = 0;
    /// The hats of the account's gender.
    std::vector<HatDataVO> hatList;

    void fields(auto& field) {
        field("isInited", isInited);
        field("currentHatId", currentHatId);
        field("hatList", hatList);
    }
};

} // namespace boxcar
