/*
 * Lays a title and one message on a small paper sheet, and swaps the message for a failure text
 * with an OK button. init() has to come before changeText(), because each message is fitted to the
 * width of the sheet.
 */
#include "game/view/ui/screen/loading/AccountLoadingPopup.hpp"

#include "game/view/ui/Placement.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr double TITLE_SIZE = 22;
/// From the top of the sheet to the middle of the title.
constexpr double TITLE_DROP = 60;
constexpr double TITLE_MARGIN = 50;
constexpr double MESSAGE_SIZE = 16;
constexpr double MESSAGE_MARGIN = 24;
constexpr double BUTTON_TOP = 20;

} // namespace

void AccountLoadingPopup::init() {
    if (_bg)
        return;
    // The OK button made later carries CONFIRM_BUTTON as its tag, and this turns its tap into that
    // event.
    dispatchTapsByTag();
    _bg = _UIHelper->createImage("IF_menu_paper_small", 0, 0, this, nullptr, true);
    const Rect sheet = require(_bg).bounds();
    addCenteredTitle(translate("loading"), TITLE_SIZE, {0, sheet.y + TITLE_DROP}, sheet.width - 2 * TITLE_MARGIN,
                     *this);
    showMessage("accountLoading");
}

void AccountLoadingPopup::showMessage(std::string_view key) {
    // The old message goes first, so the new one takes its place instead of lying over it.
    disposeAndReset(_content);
    _content = _UIHelper->createText(translate(key), {.parent = this, .fontSize = MESSAGE_SIZE, .alignCenter = true});
    shrinkToWidth(*_content, require(_bg).width() - 2 * MESSAGE_MARGIN);
}

void AccountLoadingPopup::changeText() {
    // The button doubles as the mark that the failure is already shown.
    if (_confirmButton)
        return;
    showMessage("accountLoadingFailed");
    _confirmButton = _UIHelper->createStdButton(toUpperCase(translate("ok")), CONFIRM_BUTTON);
    UIHelper::quickAddChild(_confirmButton, -_confirmButton->width() / 2, BUTTON_TOP, this);
}

} // namespace boxcar
