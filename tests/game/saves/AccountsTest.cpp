/*
 * Checks how accounts are created, resumed and removed, and how players follow from them. The
 * account tests act through notifications and restarts, then compare the proxies in memory with
 * the active flags read back from the database. The last two tests cover opponents, whose traits
 * and names follow from a numeric id.
 */
#include "game/lang/LanguageProxy.hpp"
#include "game/language/BaseLanguage.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/score/ScoreProxy.hpp"
#include "lang/LanguageManager.hpp"
#include "support/Arrange.hpp"

namespace boxcar::test {
namespace {

using ::testing::ElementsAre;

class AccountsTest : public SavesFixture {
protected:
    // Gives one flag per stored account, so the length of the list also tells how many accounts
    // remain. Naming the result in the loop keeps it alive while its elements are read.
    static std::vector<bool> storedActiveFlags() {
        std::vector<bool> flags;
        for (const auto accounts = database().getAllAccounts(); const auto& stored : *accounts)
            flags.push_back(stored->isActive);
        return flags;
    }
};

TEST_F(AccountsTest, ANewAccountIsCurrentAndHasAPlayer) {
    EXPECT_EQ(proxy<AccountProxy>().getCurrentAccount(), nullptr);
    game().clearNotifications();
    createAccount({.name = translate("yourName"), .gender = PlayerGenderType::FEMALE});

    EXPECT_EQ(account().id, 1);
    EXPECT_FALSE(account().difficulty);
    auto sent = game().notifications();
    // The backup request is left out of the comparison; the other notifications must come in
    // exactly this order.
    std::erase(sent, CLOUD_AUTO_BACKUP);
    EXPECT_THAT(sent, ElementsAre(CREATE_ACCOUNT, CHANGE_CURRENT_ACCOUNT, LOAD_GAME, CREATE_CURRENT_PLAYER,
                                  CURRENT_PLAYER_ADDED, CONFIRM_START_UP_ACTION, SET_STARTUP_OPTIONS, SET_MUSIC_VOLUME,
                                  SET_EFFECT_VOLUME, SET_VOICE_VOLUME));
    const auto user = proxy<PlayerProxy>().getCurrentPlayer();
    // The account was given the placeholder name, which for a female player turns into "cowgirl".
    EXPECT_EQ(user->name, translate("cowgirl"));
    EXPECT_EQ(user->type, PlayerType::USER);
    EXPECT_EQ(user->hatId, 79);
    EXPECT_EQ(proxy<PlayerProxy>().getPlayerById(-1), user);
}

TEST_F(AccountsTest, AStartResumesTheLastActiveAccountOrElseTheFirst) {
    createAccount();
    createAccount();
    // With both flags set the later account wins, with neither the first does. Either way the
    // start must leave exactly one flag set in the database.
    const std::tuple<bool, bool, int> cases[] = {
        {false, true, 2}, {true, false, 1}, {false, false, 1}, {true, true, 2}};
    for (const auto& [isFirstActive, isSecondActive, resumed] : cases) {
        database().updateAccount({.id = 1, .isActive = isFirstActive});
        database().updateAccount({.id = 2, .isActive = isSecondActive});
        start();

        EXPECT_EQ(account().id, resumed);
        EXPECT_THAT(storedActiveFlags(), ElementsAre(resumed == 1, resumed == 2));
    }
}

TEST_F(AccountsTest, RemovingAnAccountFallsBackOnAnotherWithItsOwnProgress) {
    createAccount();
    proxy<ScoreProxy>().setScore(5);
    sendNotification(SAVE_GAME);
    createAccount({.name = "Bo"});
    EXPECT_EQ(proxy<ScoreProxy>().getScore(), 0);

    // No account has id 9, and the failed change must leave the second account active.
    EXPECT_ANY_THROW(sendNotification(CHANGE_CURRENT_ACCOUNT, ChangeCurrentAccountParamVO{9}));
    EXPECT_THAT(storedActiveFlags(), ElementsAre(false, true));

    // Bo is current here, so his removal brings back Ann with her saved 5; the next removal takes
    // Ann and leaves no account.
    sendNotification(REMOVE_ACCOUNT_REQUEST, account());
    EXPECT_EQ(account().name, "Ann");
    EXPECT_EQ(proxy<ScoreProxy>().getScore(), 5);
    EXPECT_THAT(storedActiveFlags(), ElementsAre(true));

    sendNotification(REMOVE_ACCOUNT_REQUEST, account());
    EXPECT_EQ(proxy<AccountProxy>().getCurrentAccount(), nullptr);
    EXPECT_EQ(game().countOf(REMOVE_ACCOUNT_SUCCESSFUL), 2);
}

TEST_F(AccountsTest, OpponentsFollowFromTheirIds) {
    struct Opponent {
        int id;
        PlayerGenderType gender;
        int easyLevel, hardLevel, style, hat;
    };
    using enum PlayerGenderType;
    // Difficulty changes the level alone: id 45 has level 21 when easy and 14 when hard, with the
    // same gender, style and hat.
    constexpr Opponent OPPONENTS[] = {{45, FEMALE, 21, 14, 0, 67},
                                      {51, FEMALE, 15, 22, 1, 73},
                                      {52, MALE, 17, 20, 2, 18},
                                      {44, MALE, 22, 27, 2, 12},
                                      {64, MALE, 17, 17, 2, 30}};
    for (const bool isHard : {false, true}) {
        start();
        createAccount({.name = "Ann", .proDifficulty = isHard});
        for (const Opponent& expected : OPPONENTS) {
            const auto player = proxy<PlayerProxy>().getPlayerById(expected.id);
            EXPECT_EQ(std::tuple(player->gender, player->level, player->styleId, player->hatId),
                      std::tuple(expected.gender, isHard ? expected.hardLevel : expected.easyLevel,
                                 std::optional(expected.style), expected.hat))
                << expected.id;
            // A second lookup has to return the same object, not an equal copy.
            EXPECT_EQ(proxy<PlayerProxy>().getPlayerById(expected.id), player);
        }
    }
}

TEST_F(AccountsTest, NamesComeFromTheListsOfTheCurrentLanguage) {
    auto& language = proxy<LanguageProxy>();
    // Replaces the word lists of the current language before any name is generated. The doubled
    // bar puts an empty entry among the male names, yet id 52 must still get a full first name.
    arrange(language.proxyData())->languageDic.at(language.getCurrentLanguageName()).data =
        std::make_shared<BaseLanguage>(
            std::string_view(R"({"maleNames": "Al||Bo|Cy", "femaleNames": "Di|Em", "lastNames": "V|W|X|Y|Z"})"));

    EXPECT_EQ(proxy<PlayerProxy>().generateName(52), "Bo X");
    EXPECT_EQ(proxy<PlayerProxy>().generateName(45), "Em Z");
}

} // namespace
} // namespace boxcar::test
