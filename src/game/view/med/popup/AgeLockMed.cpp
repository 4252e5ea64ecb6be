/*
 * Asks for an age and locks the input after too many low ones. The attempts and the end of the
 * lock are kept in the `ApplicationDataProxy`, while a one-second timer counts down a copy of the
 * time left. `init` resumes a lock still on record, and `processAgeInput` is the way out.
 */
#include "game/view/med/popup/AgeLockMed.hpp"

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/view/ui/screen/mainmenu/AgeLock.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

double nowInSeconds() {
    return Runtime::instance().now() / 1000;
}

// 7 gives "07", 12 stays "12", and 100 keeps its three digits.
std::string addZeroes(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

ApplicationDataProxy& installRecord() {
    return proxy<ApplicationDataProxy>();
}

} // namespace

AgeLockMed::AgeLockMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    ignoreTaps();
    handle(NotificationList::SHOW_AGE_LOCK, [this] { init(); });
    handle(NotificationList::SAVE_AGE_LOCK, [this] { saveTimeOut(); });
}

AgeLock& AgeLockMed::view() const {
    return require(viewAs<AgeLock>().get());
}

void AgeLockMed::init() {
    if (viewComponent())
        return;
    buildView<AgeLock>()->init();
    view().addEventListener(AgeLock::OK_BTN, this, [this](Event& event) { processAgeInput(event.data.as<int>()); });
    // The attempts reset only when a lock runs out, so a full count here means an earlier lock.
    // `startTimer` then either resumes it or, if its end has passed, clears it.
    if (installRecord().getAgeLockAttempts() >= MAX_ATTEMPTS)
        startTimer();
    open();
}

void AgeLockMed::processAgeInput(int age) {
    if (age < ALLOWED_AGE)
        return userNotAllowed();
    // The flag and the age are set before the notification, so its receivers already find the new
    // state.
    StatusInfo::instance().SHOW_AGE_LOCK = false;
    installRecord().setUserAge(age);
    sendNotification(NotificationList::AGE_LOCK_CLOSED);
    dispose();
}

// With two attempts allowed, the first low age only shows the error; the second stores an end
// 14400 seconds from now and starts the lock.
void AgeLockMed::userNotAllowed() {
    installRecord().increaseAgeLockAttempts();
    if (installRecord().getAgeLockAttempts() < MAX_ATTEMPTS)
        return view().showIncorrect();
    installRecord().setAgeLockTimeout(nowInSeconds() + TIMEOUT_SECONDS);
    startTimer();
}

void AgeLockMed::startTimer() {
    // The record holds a point in time, the field a duration: an end at 5000 read at 4400 leaves
    // 600 seconds.
    _remainingSeconds = installRecord().getAgeLockTimeout() - nowInSeconds();
    if (*_remainingSeconds <= 0)
        return resetAgeLockAttempts();
    view().showLock(convertTimeToString(*_remainingSeconds));
    _timer = ticker().repeatCall(this, 1, [this] { timerTick(); });
}

void AgeLockMed::stopTimer() {
    if (const auto timer = std::exchange(_timer, nullptr))
        timer->cancel();
}

// Zero is shown for one tick before the lock lifts: 1 becomes 0 on this tick, and the next one
// resets the view and the record.
void AgeLockMed::timerTick() {
    const double remaining = _remainingSeconds.value_or(0);
    if (remaining <= 0) {
        stopTimer();
        return resetAgeLockAttempts();
    }
    _remainingSeconds = std::max(0.0, remaining - 1);
    view().updateTimeOut(convertTimeToString(*_remainingSeconds));
}

void AgeLockMed::resetAgeLockAttempts() {
    view().reset();
    installRecord().setAgeLockAttempts(0);
    installRecord().setAgeLockTimeout(0);
}

// Turns the countdown back into a point in time. Before the first countdown there is nothing to
// store, and the record stays as it is.
void AgeLockMed::saveTimeOut() const {
    if (_remainingSeconds)
        installRecord().setAgeLockTimeout(nowInSeconds() + *_remainingSeconds);
}

// Fractions of a second are dropped. 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so
// "01:02:05".
std::string AgeLockMed::convertTimeToString(double seconds) {
    const int whole = toInt(seconds);
    return addZeroes(whole / 3600) + ":" + addZeroes(whole / 60 % 60) + ":" + addZeroes(whole % 60);
}

void AgeLockMed::dispose() {
    stopTimer();
    closeAndReleaseView();
}

} // namespace boxcar
