#pragma once

#include "base/Object.hpp"
#include "records/PokerGameSpeed.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

/// The names of the options; each is the name of its stored field.
namespace OptionTypes {
inline constexpr std::string_view MUSIC = "music";
inline constexpr std::string_view VOICE = "voice";
inline constexpr std::string_view EFFECT = "effect";
inline constexpr std::string_view GAME_SPEED = "gameSpeed";
inline constexpr std::string_view TIPS = "tips";
} // namespace OptionTypes

/// The steps above 0 of a volume control.
inline constexpr int MAX_VOLUME_LEVEL = 4;

/// A request to change one option. The body of `OPTION_CHANGED` is one of these, or an `OptionParamList`:
///
///     sendNotification(OPTION_CHANGED, create<BooleanOptionParamVO>(OptionTypes::TIPS, false));
struct BaseOptionsParamVO : Object {
    explicit BaseOptionsParamVO(std::string_view option) : optionVar(option) {}

    std::string optionVar;
};

template <class T>
struct OptionParamVO final : BaseOptionsParamVO {
    OptionParamVO(std::string_view option, T newValue) : BaseOptionsParamVO(option), value(newValue) {}

    T value;
};

using VolumeLevelOptionParamVO = OptionParamVO<double>;
using GameSpeedOptionParamVO = OptionParamVO<PokerGameSpeed>;
using BooleanOptionParamVO = OptionParamVO<bool>;

using OptionParamList = std::vector<Ptr<BaseOptionsParamVO>>;

} // namespace boxcar
