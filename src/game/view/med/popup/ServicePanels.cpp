#include "game/view/med/popup/ServicePanels.hpp"

namespace boxcar {

// TODO: draw these on the popup frame.
void ServicePanels::showAchievements(const std::vector<Achievement>&) {}
void ServicePanels::askForRating(const RatingTexts&, std::function<void(RatingChoice)>) {}
void ServicePanels::showNoLinkNotice() {}

} // namespace boxcar
