/*
 * Checks and stores the options and converts them to and from the steps of the popup. Volumes
 * share one path: a `Volume` ties an option's name to its field and its notification, and
 * `setVolume` does the work for `setOption` and the three named setters. Speeds go through
 * `SPEED_BY_STEP`, which serves both as the list of valid speeds and as the step order.
 */
#include "game/options/OptionsProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/util/StageJuggler.hpp"

#include <stdexcept>

namespace boxcar {
namespace {

struct Volume {
    std::string_view option;
    // A pointer to member, so the same constant works on whichever record is passed in.
    double OptionsProxyDataVO::*level;
    std::string_view notification;
};

constexpr Volume MUSIC_VOLUME{OptionTypes::MUSIC, &OptionsProxyDataVO::music, NotificationList::SET_MUSIC_VOLUME};
constexpr Volume EFFECT_VOLUME{OptionTypes::EFFECT, &OptionsProxyDataVO::effect, NotificationList::SET_EFFECT_VOLUME};
constexpr Volume VOICE_VOLUME{OptionTypes::VOICE, &OptionsProxyDataVO::voice, NotificationList::SET_VOICE_VOLUME};

// The index is the popup's step. Step 0 is also the fallback in both directions.
constexpr std::array SPEED_BY_STEP{PokerGameSpeed::NORMAL, PokerGameSpeed::SPEED2, PokerGameSpeed::SPEED3};

/// The last resort for an option's name: throws unless it is a volume's.
Volume volumeNamed(std::string_view option) {
    for (const Volume& volume : {MUSIC_VOLUME, EFFECT_VOLUME, VOICE_VOLUME})
        if (volume.option == option)
            return volume;
    throw std::invalid_argument("'" + std::string(option) + "' option variable could not found.");
}

void setVolume(OptionsProxyDataVO& options, const Volume& volume, double value) {
    // An unchanged value sends no notification.
    if (options.*volume.level == value)
        return;
    // Checked before the write, so a throw leaves the record untouched and nothing is sent.
    OptionsProxy::validateLevel(value);
    options.*volume.level = value;
    sendNotification(volume.notification, value);
}

template <class Request>
auto valueOf(const BaseOptionsParamVO& option) {
    // The cast gives null when the request's type does not fit its name, such as a bool sent for
    // `gameSpeed`, so it passes through `require` before `value` is read.
    return require(dynamic_cast<const Request*>(&option), option.optionVar).value;
}

} // namespace

void OptionsProxy::setOption(const BaseOptionsParamVO& option) {
    if (option.optionVar == OptionTypes::TIPS)
        return setTips(valueOf<BooleanOptionParamVO>(option));
    if (option.optionVar == OptionTypes::GAME_SPEED)
        return setGameSpeed(valueOf<GameSpeedOptionParamVO>(option));
    // The name is resolved before the value is cast, so an unknown option is reported as such
    // whatever type it carries.
    const Volume volume = volumeNamed(option.optionVar);
    setVolume(*_data, volume, valueOf<VolumeLevelOptionParamVO>(option));
}

void OptionsProxy::setMusicVolume(double value) {
    setVolume(*_data, MUSIC_VOLUME, value);
}

void OptionsProxy::setEffectVolume(double value) {
    setVolume(*_data, EFFECT_VOLUME, value);
}

void OptionsProxy::setVoiceVolume(double value) {
    setVolume(*_data, VOICE_VOLUME, value);
}

void OptionsProxy::setGameSpeed(PokerGameSpeed value) {
    validateSpeed(value);
    _data->gameSpeed = value;
    // The speed is stored even when there is no clock. Only SPEED3 doubles the time scale; NORMAL
    // and SPEED2 both run at 1.
    if (auto* const clock = StageJuggler::find())
        clock->setPokerTimeScale(value == PokerGameSpeed::SPEED3 ? 2 : 1);
}

int OptionsProxy::getViewValueFromOption(std::string_view option) const {
    // The steps are inverted: 0 is on and 1 is off.
    if (option == OptionTypes::TIPS)
        return _data->tips ? 0 : 1;
    if (option == OptionTypes::GAME_SPEED) {
        const auto step = std::ranges::find(SPEED_BY_STEP, _data->gameSpeed);
        return step == SPEED_BY_STEP.end() ? 0 : static_cast<int>(step - SPEED_BY_STEP.begin());
    }
    // A volume of 0.6 gives 2.4 and shows as step 2. `init` takes a record unchecked, so the clamp
    // keeps a stored value outside 0 to 1 on the scale.
    return std::clamp(toInt(roundHalfUp((*_data).*volumeNamed(option).level * MAX_LEVEL)), 0, MAX_LEVEL);
}

Ptr<BaseOptionsParamVO> OptionsProxy::getOptionValueFromView(std::string_view option, int viewValue) const {
    if (option == OptionTypes::TIPS)
        return create<BooleanOptionParamVO>(option, viewValue != 1);
    if (option == OptionTypes::GAME_SPEED) {
        const bool isStep = viewValue >= 0 && viewValue < std::ssize(SPEED_BY_STEP);
        return create<GameSpeedOptionParamVO>(option, SPEED_BY_STEP[isStep ? viewValue : 0]);
    }
    // Step 3 becomes 0.75; without the cast, integer division would turn steps 1 to 3 into 0. The
    // range is not checked here but when `setOption` applies the request.
    return create<VolumeLevelOptionParamVO>(volumeNamed(option).option, static_cast<double>(viewValue) / MAX_LEVEL);
}

bool OptionsProxy::validateLevel(double value, bool throwError) {
    // NaN fails both comparisons and so counts as invalid.
    const bool isValid = value >= 0 && value <= 1;
    if (!isValid && throwError)
        throw std::invalid_argument("The option level value must be between 0 and 1.");
    return isValid;
}

bool OptionsProxy::validateSpeed(PokerGameSpeed value, bool throwError) {
    const bool isValid = std::ranges::count(SPEED_BY_STEP, value) > 0;
    if (!isValid && throwError)
        throw std::invalid_argument("The option speed isn't valid.");
    return isValid;
}

} // namespace boxcar
