/*
 * Turns a question into a popup whose two buttons dispatch the cancel and approve events; an empty
 * button key becomes "no" or "yes" before translation, so the fallbacks follow the language too.
 */
#include "game/view/ui/screen/interactive/Confirm.hpp"

#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

void Confirm::init(const ConfirmParamVO& confirmParam) {
    showMessage(confirmParam.title, confirmParam.context);
    createDoubleBottomButton(
        translate(confirmParam.cancelText.empty() ? "no" : confirmParam.cancelText),
        translate(confirmParam.approveText.empty() ? "yes" : confirmParam.approveText),
        [this] { dispatchEventWith(CANCEL_TAP); }, [this] { dispatchEventWith(APPROVE_TAP); });
    update();
}

} // namespace boxcar
