#pragma once

#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Empty until the device has answered.
struct DeviceInfoProxyDataVO {
    /// The name and version of the operating system.
    std::string osVersion;
    /// The brand and model.
    std::string deviceType;
};

/// Asks what device the game runs on; the answer comes in a turn after the registration.
class DeviceInfoProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "DeviceInfoProxy";

    DeviceInfoProxy() : Proxy(NAME) {}

    void onRegister() override;

    bool checkDeviceIsGalaxyS3() const;
    bool checkIfThisAndroidDeviceIsKnownForAdsIssues() const;

    const DeviceInfoProxyDataVO& proxyData() const { return _data; }

private:
    void readDevice();

    DeviceInfoProxyDataVO _data;
    /// A desktop has one name for both its model and its product.
    std::string _model;
};

} // namespace boxcar
