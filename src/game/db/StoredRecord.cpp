#include "game/db/StoredRecord.hpp"

#include "game/account/AccountDataVO.hpp"
#include "game/ads/PPAEventDataVO.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "platform/storage/AmfRecord.hpp"

namespace boxcar {
namespace {

using FieldNames = std::vector<std::string>;

/// Gives each missing part of a game state its default.
struct PartRestorer {
    FieldNames& restored;

    void operator()(std::string_view, const auto&) {}
    void operator()(std::string_view, Ptr<PokerGameSaveDataVO>&) {}

    template <class Part>
    void operator()(std::string_view name, Ptr<Part>& part) {
        if (part)
            return;
        part = std::make_shared<Part>();
        restored.emplace_back(name);
    }
};

// These mend values of the right type that the game still cannot work with.

void mend(auto&, FieldNames&) {}

void mend(GameStateDataVO& state, FieldNames& mended) {
    const auto isLost = [](const auto& trophy) { return !trophy.second; };
    if (state.trophyProxyData && std::ranges::any_of(state.trophyProxyData->trophyItemDic, isLost))
        state.trophyProxyData = nullptr;
    PartRestorer restorer{mended};
    state.fields(restorer);
}

void mend(ApplicationDataVO& install, FieldNames& mended) {
    if (!install.optionsData)
        return;
    OptionsProxyDataVO& options = *install.optionsData;
    const OptionsProxyDataVO stored = options;
    const OptionsProxyDataVO defaults;
    for (const auto volume : {&OptionsProxyDataVO::music, &OptionsProxyDataVO::effect, &OptionsProxyDataVO::voice})
        if (!OptionsProxy::validateLevel(options.*volume, false))
            options.*volume = defaults.*volume;
    if (!OptionsProxy::validateSpeed(options.gameSpeed, false))
        options.gameSpeed = defaults.gameSpeed;
    if (options != stored)
        mended.emplace_back("optionsData");
}

std::string describe(const FieldNames& unfitFields) {
    std::string text;
    for (const std::string& name : unfitFields)
        text += (text.empty() ? "no usable value for " : ", ") + name;
    return text;
}

} // namespace

template <class T>
StoredRecord<T> StoredRecord<T>::fromBlob(const Bytes& blob) {
    try {
        auto [record, unfitFields] = amf::decode<T>(blob);
        mend(record, unfitFields);
        return {std::make_shared<T>(std::move(record)), describe(unfitFields)};
    } catch (const amf::Error& error) {
        return {nullptr, error.what()};
    }
}

template <class T>
Bytes StoredRecord<T>::toBlob(const T& record) {
    return amf::encode(record);
}

template struct StoredRecord<AccountDataVO>;
template struct StoredRecord<ApplicationDataVO>;
template struct StoredRecord<GameStateDataVO>;
template struct StoredRecord<PPAEventDataVO>;

} // namespace boxcar
