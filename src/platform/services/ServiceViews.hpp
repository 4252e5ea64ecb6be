#pragma once

#include <functional>
#include <vector>

namespace boxcar {

struct Achievement;
struct RatingTexts;

/// Shows the local profile's achievements. The game supplies it, so that it looks like the game.
class AchievementsView {
public:
    virtual ~AchievementsView() = default;
    virtual void showAchievements(const std::vector<Achievement>& achievements) = 0;
};

enum class RatingChoice { RATE, LATER, NEVER };

/// Asks for a rating. The game supplies it, so that it looks like the game.
class RatingView {
public:
    virtual ~RatingView() = default;
    /// Calls `onChosen` at most once.
    virtual void askForRating(const RatingTexts& texts, std::function<void(RatingChoice)> onChosen) = 0;
};

} // namespace boxcar
