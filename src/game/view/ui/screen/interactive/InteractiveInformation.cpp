/*
 * Builds a message with an OK button once: the flag is raised before the view is created, so a
 * later call changes nothing, even with other input.
 */
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"

#include "game/view/med/popup/InteractiveInformationParams.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

void InteractiveInformation::init(const InteractiveInformationParams& input) {
    if (!std::exchange(_isInited, true))
        createView(input);
}

void InteractiveInformation::createView(const InteractiveInformationParams& input) {
    showMessage(input.header, input.body);
    createSmallBottomButton(translate("ok"), [this] { dispatchEventWith(CONFIRM_BUTTON); });
    update();
}

} // namespace boxcar
