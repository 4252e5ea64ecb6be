#pragma once

#include "game/view/ui/screen/Container.hpp"

namespace boxcar {

/// A fan of keys, one for each house. Ten close the circle.
class HouseKeyStack final : public Container {
public:
    static constexpr std::string_view KEY_TEXTURE = "key_table";

    void setKeyAmount(int amount);
};

} // namespace boxcar
