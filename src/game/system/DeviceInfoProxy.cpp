/*
 * Reads the device's names once, in a task posted at registration, and answers the model checks
 * from the stored result. Until that task has run, or if it fails, the model is empty and both
 * checks give false.
 */
#include "game/system/DeviceInfoProxy.hpp"

#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>

namespace boxcar {

namespace {

// Compared as whole strings and with case, so a longer name that merely begins with one of these
// does not match.
constexpr std::string_view GALAXY_S3_MODELS[] = {"GT-I9300", "GT-I9305", "SHV-E210", "SGH-T999", "SGH-I747",
                                                 "SGH-N064", "SGH-N035", "SCH-J021", "SCH-R530", "SCH-I535",
                                                 "SPH-L710", "GT-I9308", "SCH-I939"};

constexpr std::string_view DEVICES_WITH_AD_ISSUES[] = {"lt02wifi", "lt023g",    "degaswifiue", "degas3g",
                                                       "almond",   "lt023gdtv", "degaswifi",   "degaswifiopenbnn"};

} // namespace

void DeviceInfoProxy::onRegister() {
    Runtime::instance().post(this, [this] { readDevice(); });
}

void DeviceInfoProxy::readDevice() {
    try {
        const DeviceInfo device = Runtime::deviceInfo();
        // Reached only when the device information was read, so a failure there leaves both the
        // texts and the model empty.
        _data = {device.osName + " " + device.osVersion, device.manufacturer + " " + device.model};
        _model = device.model;
    } catch (const std::exception&) {
        Logger::log(Logger::WARNING_LOG, this, "sytem/build.prop could not be found");
    }
}

bool DeviceInfoProxy::checkDeviceIsGalaxyS3() const {
    return std::ranges::count(GALAXY_S3_MODELS, _model) > 0;
}

bool DeviceInfoProxy::checkIfThisAndroidDeviceIsKnownForAdsIssues() const {
    return std::ranges::count(DEVICES_WITH_AD_ISSUES, _model) > 0;
}

} // namespace boxcar
