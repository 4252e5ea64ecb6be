#pragma once

#include "base/Object.hpp"
#include "platform/services/ServiceViews.hpp"

namespace boxcar {

class DisplayObject;

/// Shows what a phone's services would draw themselves. Like their dialogs, these panels open over whatever is on
/// screen and do not wait in the popup queue.
class ServicePanels final : public Object, public AchievementsView, public RatingView {
public:
    void showAchievements(const std::vector<Achievement>& achievements) override;
    void askForRating(const RatingTexts& texts, std::function<void(RatingChoice)> onChosen) override;

    /// A brief line of text, looked up by `key`, that replaces the one still showing.
    static void showNotice(std::string_view key);

private:
    /// Takes the place of the panel that is open.
    void present(const Ptr<DisplayObject>& panel);
    void close();

    Ptr<DisplayObject> _panel;
};

} // namespace boxcar
