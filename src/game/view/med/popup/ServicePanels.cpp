/*
 * Puts panels and brief notices on screen directly through the popup manager. Both kinds of panel
 * go through present(), which closes the one before and remembers the new one in _panel, so each
 * object has at most one open. Notices are tracked separately in an application-wide record, so a
 * notice replaces only an earlier notice and leaves the panels alone.
 */
#include "game/view/med/popup/ServicePanels.hpp"

#include "base/AppScope.hpp"
#include "game/googleplay/GooglePlayAchievementList.hpp"
#include "game/view/ui/screen/services/AchievementsPanel.hpp"
#include "game/view/ui/screen/services/Notice.hpp"
#include "game/view/ui/screen/services/RatingPanel.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/PopupManager.hpp"

namespace boxcar {

namespace {

constexpr std::pair<std::string_view, RatingChoice> RATING_TAPS[] = {{RatingPanel::RATE_TAP, RatingChoice::RATE},
                                                                     {RatingPanel::LATER_TAP, RatingChoice::LATER},
                                                                     {RatingPanel::NEVER_TAP, RatingChoice::NEVER}};

// The reference is weak, so this record does not keep a notice alive once it has gone from the
// screen.
struct ShownNotice {
    std::weak_ptr<Notice> notice;
};

// An achievement that is not in the list is shown under its raw id, so its row is never without a
// name for that reason.
std::string nameOf(const Achievement& achievement) {
    for (const auto& entry : GooglePlayAchievementList::ALL)
        if (entry.id() == achievement.id)
            return translate(entry.nameKey);
    return achievement.id;
}

} // namespace

void ServicePanels::showAchievements(const std::vector<Achievement>& achievements) {
    std::vector<AchievementsPanel::Row> rows;
    for (const auto& achievement : achievements)
        rows.push_back({nameOf(achievement), achievement});

    const auto panel = create<AchievementsPanel>();
    panel->init(rows);
    panel->addEventListener(Events::CLOSE, this, [this] { close(); });
    present(panel);
}

void ServicePanels::askForRating(const RatingTexts& texts, std::function<void(RatingChoice)> onChosen) {
    const auto panel = create<RatingPanel>();
    panel->init(texts);
    for (const auto& tap : RATING_TAPS) {
        // The listener holds its own copy of the callback, since the tap comes long after this
        // call has returned.
        panel->addEventListener(tap.first, this, [this, onChosen, choice = tap.second] {
            // Closing comes first: the other way round, a panel opened by the callback would be
            // closed straight away.
            close();
            onChosen(choice);
        });
    }
    present(panel);
}

void ServicePanels::showNotice(std::string_view key) {
    auto& shown = appScoped<ShownNotice>();
    // lock() gives null both before the first notice and after the last one has been destroyed, so
    // there is nothing to dispose of in either case.
    if (const auto earlier = shown.notice.lock())
        earlier->dispose();

    const auto notice = create<Notice>();
    notice->init(translate(key));
    PopupManager::addPopup(notice, false);
    shown.notice = notice;
}

void ServicePanels::present(const Ptr<DisplayObject>& panel) {
    // Must come before _panel is overwritten, or the earlier panel would stay up with nothing here
    // left to close it.
    close();
    // A popup beneath would take a touch that reached the stage for one outside itself, and close.
    panel->addEventListener(Events::TOUCH, this, [](Event& event) { event.stopPropagation(); });
    PopupManager::addPopup(panel, true);
    _panel = panel;
}

void ServicePanels::close() {
    disposeAndReset(_panel);
}

} // namespace boxcar
