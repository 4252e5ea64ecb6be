#pragma once

#include <limits>
#include <string>

namespace boxcar {

/// The parameter of `SUBMIT_ACHIEVEMENT_GP`.
struct AchievementParamDataVO {
    std::string id;
    /// The number of steps to add.
    double achRatio = 1;
    /// Not a number while the achievement has not been loaded.
    double total = std::numeric_limits<double>::quiet_NaN();
};

/// The parameter of `SUBMIT_SCORE_TO_GOOGLE_PLAY`.
struct GooglePlaySubmitScoreParamDataVO {
    std::string leaderBoardName;
    int score = 0;
};

} // namespace boxcar
