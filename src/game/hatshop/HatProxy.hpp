#pragma once

#include "game/hatshop/HatDataVO.hpp"
#include "platform/mvc/Proxy.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

/// The hat shop of the current account: what it owns and what it wears. A hat that is handed out by address stays
/// valid until the next `init`.
class HatProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "HatProxy";

    HatProxy() : Proxy(NAME) {}

    /// Takes the record and rebuilds its list from the embedded one, keeping what is owned. A new record gets the
    /// gender's starting hat, and so does one that wears a hat which the list lacks.
    void init(Ptr<HatProxyDataVO> data, PlayerGenderType gender);
    Ptr<const HatProxyDataVO> proxyData() const { return _data; }

    const std::vector<HatDataVO>& getHats() const { return _data->hatList; }
    std::vector<HatDataVO> getMyHats() const;
    /// Null while no account has been loaded.
    const HatDataVO* getCurrentHat() const { return getHatById(_data->currentHatId); }
    const HatDataVO* getHatById(int id) const;
    /// Whether the embedded list has such a hat for that gender.
    static bool isHatOf(PlayerGenderType gender, int id);

    /// Owns and wears the hat; paying is the caller's business. Does nothing for null.
    void buyHat(const HatDataVO* hatData);
    static bool isHatAvailableToBuy(const HatDataVO& hatData, int cityId = -1);

private:
    HatDataVO* findHat(int id);
    Ptr<HatProxyDataVO> _data = std::make_shared<HatProxyDataVO>();
};

} // namespace boxcar
