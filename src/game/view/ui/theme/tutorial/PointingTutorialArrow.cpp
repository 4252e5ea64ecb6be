/*
 * Stretches the arrow's middle back and forth from the moment it reaches the stage, while both
 * ends keep their size.
 */
#include "game/view/ui/theme/tutorial/PointingTutorialArrow.hpp"

#include "base/Numbers.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/display/Texture.hpp"

namespace boxcar {
namespace {

constexpr double FIXED_END = 2;
/// How far its base reaches into the panel.
constexpr double OVERLAP = 4;
constexpr double LONGEST = 1.1;
constexpr double SHORTEST_SHARE = 0.9;
constexpr double PULSE_SECONDS = 0.3;

} // namespace

PointingTutorialArrow::PointingTutorialArrow(const Ptr<Texture>& texture)
    : Scale3Image(texture, FIXED_END, require(texture).width() - 2 * FIXED_END) {}

double PointingTutorialArrow::thickness() const {
    return texture()->height();
}

void PointingTutorialArrow::onAddedToStage() {
    setPivot(OVERLAP, toInt(thickness() / 2));
    // A texture 40 wide pulses between 44 * 0.9 = 39.6 and 44.
    const double longest = toInt(texture()->width() * LONGEST);
    // The timeline is given only the far end of the pulse, so the near end has to be set before
    // it.
    setWidth(longest * SHORTEST_SHARE);

    const auto pulse = std::make_shared<Timeline>(this, Timeline::Playback::THERE_AND_BACK_FOR_EVER);
    pulse->append(*this, PULSE_SECONDS, {.width = longest});
    ticker().add(pulse);
}

} // namespace boxcar
