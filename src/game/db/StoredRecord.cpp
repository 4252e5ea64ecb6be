#include "game/db/StoredRecord.hpp"

#include "game/account/AccountDataVO.hpp"
#include "game/ads/PPAEventDataVO.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/db/SaveDamage.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "platform/storage/AmfRecord.hpp"

#include <functional>
#include <set>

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

/// No name that the game gives comes near it; a longer one would only take the table's labels long to fit.
constexpr std::size_t MAX_NAME_BYTES = 256;

/// The field of the record that a path of the reader, or of a mend, lies in.
std::string_view fieldOf(std::string_view path) {
    return path.substr(0, path.find_first_of(".[:"));
}

bool isUnfit(const FieldNames& unfit, std::string_view field) {
    return std::ranges::any_of(unfit, [&](const std::string& path) { return fieldOf(path) == field; });
}

// These mend values of the right type that the game still cannot work with, and give what was lost the value that a
// new record of the game's own making has.

void mend(auto&, FieldNames&) {}

void mend(AccountDataVO& account, FieldNames& unfit) {
    if (account.name.size() > MAX_NAME_BYTES) {
        account.name.clear();
        unfit.emplace_back("name: too long");
    }
    // As the main menu makes a player; the name follows once the language is known.
    if (isUnfit(unfit, "difficulty"))
        account.difficulty = CreateAccountParamVO().proDifficulty;
}

void mend(GameStateDataVO& state, FieldNames& mended) {
    const auto isLost = [](const auto& trophy) { return !trophy.second; };
    if (state.trophyProxyData && std::ranges::any_of(state.trophyProxyData->trophyItemDic, isLost))
        state.trophyProxyData = nullptr;
    // A game in play is whole or not at all: one value lost leaves the rest telling of another game.
    if (isUnfit(mended, "pokerSaveData"))
        state.pokerSaveData = std::make_shared<PokerGameSaveDataVO>();
    if (state.tutorialProxyData) {
        auto& lessons = state.tutorialProxyData->completedTutorials;
        const auto isLesson = [](const std::string& id) {
            return std::ranges::find(TutorialId::ALL, id) != TutorialId::ALL.end();
        };
        const auto unknown = std::ranges::remove_if(lessons, std::not_fn(isLesson));
        if (!unknown.empty())
            mended.emplace_back("tutorialProxyData.completedTutorials: no such lesson");
        lessons.erase(unknown.begin(), unknown.end());
    }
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

/// What the player meets of each field that went back to its defaults.
unsigned areasOf(const AccountDataVO&, const FieldNames& unfit) {
    unsigned areas = 0;
    for (const std::string& path : unfit)
        areas |= fieldOf(path) == "name"         ? SaveDamage::NAME
                 : fieldOf(path) == "difficulty" ? SaveDamage::DIFFICULTY
                                                 : SaveDamage::DETAIL;
    return areas;
}

unsigned areasOf(const ApplicationDataVO&, const FieldNames& unfit) {
    unsigned areas = 0;
    for (const std::string& path : unfit)
        areas |= fieldOf(path) == "optionsData" || fieldOf(path) == "languageData" ? SaveDamage::SETTINGS
                                                                                   : SaveDamage::DETAIL;
    return areas;
}

unsigned areasOf(const GameStateDataVO&, const FieldNames& unfit) {
    // Written and never read, or a game in play, which no lesson keeps.
    static const std::set<std::string_view> unseen{"updatedVersion", "optionsProxyData", "languageProxyData",
                                                   "analyticsProxyData", "pokerSaveData"};
    unsigned areas = 0;
    for (const std::string& path : unfit)
        areas |= unseen.contains(fieldOf(path)) ? SaveDamage::DETAIL : SaveDamage::PROGRESS;
    return areas;
}

unsigned areasOf(const auto&, const FieldNames& unfit) {
    return unfit.empty() ? 0U : unsigned{SaveDamage::DETAIL};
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
        const unsigned areas = areasOf(record, unfitFields);
        return {std::make_shared<T>(std::move(record)), describe(unfitFields), areas};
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
