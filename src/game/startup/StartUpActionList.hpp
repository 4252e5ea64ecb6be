#pragma once

#include <string_view>

/// The steps of the start-up that are confirmed with `CONFIRM_START_UP_ACTION`.
namespace boxcar::StartUpActionList {

inline constexpr std::string_view STAGE = "stage";
inline constexpr std::string_view USER_CREATION = "userCreation";

} // namespace boxcar::StartUpActionList
