/*
 * Builds the hat list from the embedded JSON and keeps the account's share of it, ownership and
 * the hat worn, in the record given to `init`. Until `init` has run, the list is empty and lookups
 * give null. `buyHat` changes that record and then sends `HAT_BUYED`.
 */
#include "game/hatshop/HatProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/asset/embed/EmbedAssets.hpp"
#include "game/util/objectparser/HatDataParserUtil.hpp"

namespace boxcar {
namespace {

constexpr int FIRST_MALE_HAT = 33;
constexpr int FIRST_FEMALE_HAT = 79;

std::vector<HatDataVO> hatsOf(PlayerGenderType gender) {
    return HatDataParserUtil::parseHats(proxy<AssetProxy>().getJson(EmbedAssets::HatListJSON), gender);
}

} // namespace

void HatProxy::init(Ptr<HatProxyDataVO> data, PlayerGenderType gender) {
    _data = std::move(data);
    // The stored list is swapped out for a fresh one and only ownership is carried over, so prices
    // and cities come from the embedded list. A stored hat that the new list lacks is dropped.
    for (const HatDataVO& stored : std::exchange(require(_data).hatList, hatsOf(gender)))
        if (HatDataVO* const hat = findHat(stored.id); hat && stored.isOwned)
            hat->isOwned = true;

    if (_data->isInited && getCurrentHat())
        return;
    _data->currentHatId = gender == PlayerGenderType::MALE ? FIRST_MALE_HAT : FIRST_FEMALE_HAT;
    // Relies on the starting hat being in the embedded list for that gender.
    require(findHat(_data->currentHatId)).isOwned = true;
    _data->isInited = true;
}

std::vector<HatDataVO> HatProxy::getMyHats() const {
    std::vector<HatDataVO> owned;
    std::ranges::copy_if(getHats(), std::back_inserter(owned), &HatDataVO::isOwned);
    return owned;
}

const HatDataVO* HatProxy::getHatById(int id) const {
    const auto hat = std::ranges::find(_data->hatList, id, &HatDataVO::id);
    return hat == _data->hatList.end() ? nullptr : &*hat;
}

HatDataVO* HatProxy::findHat(int id) {
    const auto hat = std::ranges::find(_data->hatList, id, &HatDataVO::id);
    return hat == _data->hatList.end() ? nullptr : &*hat;
}

bool HatProxy::isHatOf(PlayerGenderType gender, int id) {
    return std::ranges::count(hatsOf(gender), id, &HatDataVO::id) > 0;
}

void HatProxy::buyHat(const HatDataVO* hatData) {
    if (!hatData)
        return;
    require(findHat(hatData->id)).isOwned = true;
    _data->currentHatId = hatData->id;
    sendNotification(NotificationList::HAT_BUYED);
}

bool HatProxy::isHatAvailableToBuy(const HatDataVO& hatData, int cityId) {
    return std::ranges::count(hatData.availableIn, cityId) > 0;
}

} // namespace boxcar
