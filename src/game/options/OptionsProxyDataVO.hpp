#pragma once

#include "records/PokerGameSpeed.hpp"

#include <string_view>

namespace boxcar {

/// The user's options. They belong to the installation, not to an account. Volumes run from 0 to 1.
struct OptionsProxyDataVO {
    static constexpr std::string_view ALIAS = "OptionsProxyDataVO";

    double music = 0.5;
    double effect = 0.5;
    double voice = 0.5;
    bool tips = true;
    PokerGameSpeed gameSpeed = PokerGameSpeed::NORMAL;

    bool operator==(const OptionsProxyDataVO&) const = default;

    void fields(auto& field) {
        field("music", music);
        field("effect", effect);
        field("voice", voice);
        field("tips", tips);
        field("gameSpeed", gameSpeed);
    }
};

} // namespace boxcar
