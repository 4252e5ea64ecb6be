#pragma once

#include "game/options/OptionParams.hpp"
#include "game/options/OptionsProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Applies changes to the options, and translates between their values and the steps of the options popup.
/// An unknown option or a value out of range throws `std::invalid_argument` and changes nothing.
class OptionsProxy : public Proxy {
public:
    static constexpr std::string_view NAME = "optionsProxy";
    static constexpr int MAX_LEVEL = MAX_VOLUME_LEVEL;

    OptionsProxy() : Proxy(NAME) {}

    /// Shares the record with the install record, which stores it.
    void init(Ptr<OptionsProxyDataVO> data) { _data = std::move(data); }
    Ptr<const OptionsProxyDataVO> proxyData() const { return _data; }

    void setOption(const BaseOptionsParamVO& option);

    void setMusicVolume(double value);
    void setEffectVolume(double value);
    void setVoiceVolume(double value);
    double getMusicVolume() const { return _data->music; }
    double getEffectVolume() const { return _data->effect; }
    double getVoiceVolume() const { return _data->voice; }

    void setTips(bool value) { _data->tips = value; }
    bool isTipsOn() const { return _data->tips; }

    /// Also sets the time scale of the clocks, even when the speed stays the same.
    void setGameSpeed(PokerGameSpeed value);
    PokerGameSpeed getGameSpeed() const { return _data ? _data->gameSpeed : PokerGameSpeed::NORMAL; }

    int getViewValueFromOption(std::string_view option) const;
    Ptr<BaseOptionsParamVO> getOptionValueFromView(std::string_view option, int viewValue) const;

    static bool validateLevel(double value, bool throwError = true);
    static bool validateSpeed(PokerGameSpeed value, bool throwError = true);

private:
    // The install record stores this very record, so that it is saved as it changes.
    friend class ApplicationDataProxy;
    Ptr<OptionsProxyDataVO> _data = std::make_shared<OptionsProxyDataVO>();
};

} // namespace boxcar
