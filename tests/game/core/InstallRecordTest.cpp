/*
 * Checks which install and language settings outlive a restart and what takes their place when
 * they cannot be used. The tests launch a CoreDriver, change the record through its proxies, then
 * reset and launch again, so that a value seen afterwards comes from storage, the device or the
 * defaults. The stored language goes before the device's list. The table of device languages needs
 * no launch: it uses a bare Driver and registers a LanguageProxy by hand.
 */
#include "game/StatusInfo.hpp"
#include "game/asset/Theme.hpp"
#include "game/core/CoreDriver.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/util/MainModel.hpp"
#include "lang/LanguageManager.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

ApplicationDataProxy& install() {
    return proxy<ApplicationDataProxy>();
}

LanguageProxy& languages() {
    return proxy<LanguageProxy>();
}

TEST(InstallRecordTest, IsMadeOnceAndWrittenOnlyForAChange) {
    CoreDriver game;
    game.launch();
    const std::string userId = install().getUserId();
    EXPECT_THAT(userId, testing::MatchesRegex("[0-9a-f]{32}"));

    install().addState(0b01);
    install().setTestGroupName("B");
    const auto saves = proxy<DBConnectorProxy>().getSaveID();
    // None of these five calls may move the save id taken above. Bit 0b10 is asked for and taken
    // off again, and the group is already "B". The three attempts stay in the live record alone,
    // so they read 0 after the relaunch.
    install().addState(0b11);
    install().removeState(0b10);
    install().setTestGroupName("B");
    install().setShouldAutoLoginToGooglePlayServices(false);
    install().setAgeLockAttempts(3);
    EXPECT_EQ(proxy<DBConnectorProxy>().getSaveID(), saves);

    game.reset();
    // Moves the random generator on, so that an id made anew by the second launch would not just
    // repeat the first one.
    game.runtime().random().next();
    game.launch();
    EXPECT_EQ(install().getUserId(), userId);
    EXPECT_EQ(install().proxyData()->state, 0b01u);
    EXPECT_EQ(install().getAgeLockAttempts(), 0);
    EXPECT_EQ(StatusInfo::instance().TEST_GROUP_NAME, "B");
}

TEST(InstallRecordTest, ALanguageOrSpeedOfAnotherBuildGivesWayToTheDefaults) {
    CoreDriver game({.languages = {"fr-FR"}});
    game.launch();
    auto stored = MainModel::throwObj(*install().proxyData());
    stored.languageData->currentLanguageName = "turkish";
    stored.optionsData->gameSpeed = PokerGameSpeed::FAST;
    stored.optionsData->music = 1;
    // A stored record that lacks this part must still load.
    stored.analyticsData.reset();
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), 0.5) << "the copy shares nothing with the live record";
    // Stores the altered copy for the next launch to read. Its music volume of 1 is valid and must
    // survive, which shows that the bad language and speed are replaced singly and not with the
    // whole record.
    proxy<DBConnectorProxy>().updateApplicationData(stored);

    game.reset();
    game.launchToMainMenu();
    EXPECT_EQ(languages().getCurrentLanguageName(), "french");
    EXPECT_EQ(proxy<OptionsProxy>().getGameSpeed(), PokerGameSpeed::NORMAL);
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), 1);
}

TEST(LanguageSelectionTest, TheDevicesFirstLanguageThatTheGameHasChoosesTextsAndFont) {
    const struct {
        // Most rows put de-DE second as a decoy: if the first entry were not recognised, the
        // result would be german. With tr-TR alone nothing matches and english is the fallback.
        std::vector<std::string> device;
        const char* language;
        const char* font;
    } cases[] = {
        {{"en-US", "de-DE"}, "american", "RoredEdovad"},
        {{"en-GB", "de-DE"}, "english", "RoredEdovad"},
        {{"EN-US"}, "english", "RoredEdovad"},
        {{"pt-PT", "de-DE"}, "brazilian", "RoredEdovad"},
        {{"in", "de-DE"}, "indonesian", "RoredEdovad"},
        {{"tr-TR"}, "english", "RoredEdovad"},
        {{"xx", "tr-TR", "th", "de"}, "thai", "ThaiFont"},
        {{"zh-TW", "de-DE"}, "chinese", "CJKFont"},
        {{"ja", "de-DE"}, "japanese", "CJKFont"},
        {{"ru-RU", "de-DE"}, "russian", "Verdana"},
    };
    for (const auto& [device, language, font] : cases) {
        const Driver driver({.languages = device});
        Facade::instance().registerProxy(create<LanguageProxy>());
        // There is no stored choice to pass, so the device's list decides.
        languages().init(nullptr);
        EXPECT_EQ(languages().getCurrentLanguageName(), language) << device.front();
        EXPECT_EQ(Theme::font(), font) << device.front();
    }
}

TEST(LanguageSelectionTest, AChoiceInstallsItsTextsAndOnceStoredWinsOverTheDevice) {
    CoreDriver game({.languages = {"fr-FR"}});
    game.launch();
    EXPECT_EQ(translate("yes"), BaseLanguage(LanguageTable::French).text("yes"));

    game.clearNotifications();
    EXPECT_THROW(languages().changeCurrentLanguage("turkish"), std::invalid_argument);
    EXPECT_EQ(languages().getCurrentLanguageName(), "french");
    languages().changeCurrentLanguage("german");
    // The list is exact and was cleared before the refused "turkish", so it also proves that the
    // refusal sent nothing.
    EXPECT_THAT(game.notifications(),
                testing::ElementsAre(NotificationList::SAVE_GAME, NotificationList::CHANGED_LANGUAGE));
    EXPECT_EQ(translate("yes"), BaseLanguage(LanguageTable::German).text("yes"));
    // Writes the choice before the reset; otherwise fr-FR would decide again.
    install().requestOptionsSave();

    game.reset();
    game.launch();
    // A second init without data must not fall back to the device's French.
    languages().init(nullptr);
    EXPECT_EQ(languages().getCurrentLanguageName(), "german");
    languages().traceAllCharacters();
    EXPECT_THAT(game.runtime().clipboardText(), testing::HasSubstr("abcdefghijklmnopqrstuvwxyz"));
}

} // namespace
} // namespace boxcar::test
