/*
 * Takes one popup through three states by refilling the same text fields: the question, the
 * question again after a rejected age, and a countdown. OK stays hidden until the input holds an
 * age, and its tap hands that age to the listener, who picks the next state through
 * showIncorrect(), showLock() or reset(). Those write to fields that init() creates, so init() has
 * to run first.
 */
#include "game/view/ui/screen/mainmenu/AgeLock.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/AgeLockTextInput.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/SlicedImage.hpp"

namespace boxcar {

namespace {

constexpr int POPUP_HEIGHT = 290;
constexpr double LINE_LEFT = 35;
constexpr double LINE_WIDTH = 400;
constexpr double LINE_SIZE = 30;
constexpr double LINE_HEIGHT = 38;

constexpr Rect QUESTION_AREA{LINE_LEFT, 55, LINE_WIDTH, LINE_HEIGHT};
constexpr Rect TOO_YOUNG_AREA{LINE_LEFT, 24, LINE_WIDTH, 76};
constexpr double INPUT_FRAME_TOP = 110;
constexpr double INPUT_TOP = 113;
constexpr double HINT_TOP = 185;
constexpr double HINT_ALPHA = 0.85;
constexpr double TRY_AGAIN_TOP = 135;
constexpr Rect COUNTDOWN_AREA{LINE_LEFT, 175, LINE_WIDTH, 62};
constexpr double COUNTDOWN_SIZE = 50;

} // namespace

void AgeLock::init() {
    if (_input || isDisposed())
        return;
    setBgWidth(MENU_POPUP_WIDTH);
    setBgHeight(POPUP_HEIGHT);
    _topLine = addLine(LINE_SIZE);
    _topLine->setWordWrap(true);
    _bottomLine = addLine(LINE_SIZE);
    _countdown = addLine(COUNTDOWN_SIZE);
    _countdown->fitInto(COUNTDOWN_AREA);

    const double inputLeft = (bgWidth() - AgeLockTextInput::SIZE.width) / 2;
    _inputFrame = _holder->add<Scale3Image>(texture("MM_inputfield02"), 27, 11);
    _inputFrame->setWidth(AgeLockTextInput::SIZE.width);
    _inputFrame->setPosition(inputLeft, INPUT_FRAME_TOP);
    _input = _holder->add<AgeLockTextInput>();
    _input->setPosition(inputLeft, INPUT_TOP);
    // The button is made further down, but before reset() first clears the input, so it exists by
    // the time a change can arrive.
    _input->addEventListener(Events::CHANGE, this, [this] { _bottomButton->setVisible(_input->age().has_value()); });

    createBottomButton(translate("ok"), [this] {
        // The age is read afresh at the tap, and without one nothing is dispatched.
        if (const auto age = _input->age())
            dispatchEventWith(OK_BTN, *age);
    });
    createBlackOverlay(true);
    reset();
    update();
}

Ptr<TextField> AgeLock::addLine(double fontSize) {
    return _holder->add<TextField>(
        "", TextFormat{
                .font = std::string(Theme::font()), .size = fontSize, .color = Theme::BROWN, .align = HAlign::CENTER});
}

void AgeLock::reset() {
    _topLine->setText(translate("ageLock_content1"));
    // showTooYoung() leaves this line red, so the colour has to go back together with the text.
    _topLine->setColor(Theme::BROWN);
    _topLine->fitInto(QUESTION_AREA);
    showBottomLine("ageLock_content2", HINT_TOP, HINT_ALPHA);
    setAsking(true);
}

void AgeLock::showIncorrect() {
    showTooYoung();
    showBottomLine("ageLock_attempt", HINT_TOP);
    setAsking(true);
}

void AgeLock::showLock(std::string timeText) {
    showTooYoung();
    showBottomLine("ageLock_try_again", TRY_AGAIN_TOP);
    updateTimeOut(std::move(timeText));
    setAsking(false);
}

// Changes the text alone. The field stays hidden until showLock() switches to the countdown.
void AgeLock::updateTimeOut(std::string timeText) {
    _countdown->setText(std::move(timeText));
}

void AgeLock::showTooYoung() {
    _topLine->setText(translate("ageLock_too_young"));
    _topLine->setColor(Theme::RED_COLOR);
    // Twice the height of an ordinary line, 76 against 38, which leaves room for the wrapped text.
    _topLine->fitInto(TOO_YOUNG_AREA);
}

void AgeLock::showBottomLine(std::string_view key, double top, double alpha) {
    _bottomLine->setText(translate(key));
    _bottomLine->fitInto({LINE_LEFT, top, LINE_WIDTH, LINE_HEIGHT});
    _bottomLine->setAlpha(alpha);
}

void AgeLock::setAsking(bool isAsking) {
    _input->reset();
    _input->setVisible(isAsking);
    _inputFrame->setVisible(isAsking);
    _countdown->setVisible(!isAsking);
    // The input has just been emptied, so there is no age to confirm; its next change decides
    // whether OK returns.
    _bottomButton->setVisible(false);
}

} // namespace boxcar
