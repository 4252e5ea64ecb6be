/*
 * Drives the proxies of a freshly created account through notifications and direct calls, then
 * checks their state, the notifications sent and the log. Each test starts from the account that
 * the fixture's constructor makes, so the expected totals build on its starting values, such as
 * 1850 cash. Delayed effects appear only once the game clock is moved with step or wait. Several
 * tests send SAVE_GAME or LOAD_GAME in between, to tell what survives a load from what does not.
 */
#include "game/currency/CurrencyProxy.hpp"
#include "game/day/DayProxy.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/tip/TipProxy.hpp"
#include "game/util/StageJuggler.hpp"
#include "game/view/med/popup/InteractiveInformationParams.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "lang/LanguageManager.hpp"
#include "support/Arrange.hpp"

namespace boxcar::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class ProfileTest : public SavesFixture {
protected:
    // Creating the account sends notifications of its own; they are cleared so that the counts and
    // lists in the tests hold only what the test itself caused.
    ProfileTest() {
        createAccount();
        game().clearNotifications();
    }

    /// The body of the last notification of that name that `action` sends.
    static Payload bodySent(std::string_view name, const std::function<void()>& action) {
        // The tracer stays set after this function returns, so it shares ownership of the payload
        // instead of referring to a local. Notifications of other names leave the payload as it
        // was, and if none matches, the caller gets an empty one.
        const auto body = std::make_shared<Payload>();
        Facade::instance().setTracer([=](const Notification& sent) { *body = sent.name == name ? sent.body : *body; });
        action();
        return *body;
    }

    // Asks seven times and returns the progress reached. A result below seven is therefore the
    // reward's limit, while seven only says that no limit was met so far.
    static int grantsOf(std::string_view rewardId) {
        for (int attempt = 0; attempt < 7; ++attempt)
            sendNotification(GIVE_REWARD, rewardId);
        return proxy<RewardProxy>().getReward(rewardId)->progress;
    }

    // Both references are bound before the constructor's body runs, so they are taken before the
    // account exists and must stay valid while it is created and loaded.
    OptionsProxy& _options = proxy<OptionsProxy>();
    CurrencyProxy& _currency = proxy<CurrencyProxy>();
};

// The list holds a rejected speed, FAST, in fourth place. The three changes before it stay
// applied, and the tips change behind it is never reached, so tips keeps its default in the
// comparison.
TEST_F(ProfileTest, OptionChangesApplyInOrderUpToTheFirstInvalidOne) {
    const OptionParamList changes{
        create<VolumeLevelOptionParamVO>(OptionTypes::MUSIC, 0.75),
        create<VolumeLevelOptionParamVO>(OptionTypes::EFFECT, 0.5),
        create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, PokerGameSpeed::SPEED3),
        create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, PokerGameSpeed::FAST),
        create<BooleanOptionParamVO>(OptionTypes::TIPS, false),
    };
    EXPECT_THAT([&] { sendNotification(OPTION_CHANGED, changes); },
                ThrowsMessage<std::invalid_argument>("The option speed isn't valid."));

    // The effect volume of 0.5 equals the default, which is why it shows up neither as a
    // notification nor in the expected options.
    EXPECT_THAT(game().notifications(), ElementsAre(OPTION_CHANGED, SET_MUSIC_VOLUME, GAMESPEED_CHANGED));
    EXPECT_EQ(*_options.proxyData(), (OptionsProxyDataVO{.music = 0.75, .gameSpeed = PokerGameSpeed::SPEED3}));
    EXPECT_EQ(StageJuggler::instance().pokerTimeScale(), 2);
    _options.setGameSpeed(PokerGameSpeed::SPEED2);
    EXPECT_EQ(StageJuggler::instance().pokerTimeScale(), 1);

    // One value lies below the range, one above it, and NaN fails every ordered comparison, so a
    // plain check for too small or too large would let it through.
    for (const double volume : {-0.1, 1.5, std::nan("")})
        EXPECT_THROW(_options.setVoiceVolume(volume), std::invalid_argument);
    EXPECT_THAT([&] { _options.getViewValueFromOption("bass"); },
                ThrowsMessage<std::invalid_argument>("'bass' option variable could not found."));
}

TEST_F(ProfileTest, OptionsTranslateToControlStepsAndBack) {
    // Each option is paired with the number of its control steps. The loop leaves it at its last
    // step, which gives the values expected below: voice 1, SPEED3 and tips off.
    for (const auto& [option, steps] :
         {std::pair{OptionTypes::VOICE, 5}, {OptionTypes::GAME_SPEED, 3}, {OptionTypes::TIPS, 2}}) {
        for (int step = 0; step < steps; ++step) {
            sendNotification(OPTION_CHANGED, _options.getOptionValueFromView(option, step));
            EXPECT_EQ(_options.getViewValueFromOption(option), step) << option;
        }
    }
    EXPECT_EQ(*_options.proxyData(),
              (OptionsProxyDataVO{.voice = 1, .tips = false, .gameSpeed = PokerGameSpeed::SPEED3}));

    // With five even steps from 0 to 1, 0.375 is 1.5 steps and goes up to 2, while 0.3 is 1.2
    // steps and goes down to 1.
    _options.setMusicVolume(0.375);
    _options.setEffectVolume(0.3);
    EXPECT_EQ(_options.getViewValueFromOption(OptionTypes::MUSIC), 2);
    EXPECT_EQ(_options.getViewValueFromOption(OptionTypes::EFFECT), 1);
}

TEST_F(ProfileTest, CurrencyChangesAreAnnouncedLaterAndPaymentsAlsoAtOnce) {
    _currency.removeCash(2000);
    _currency.removeWildCard(3);
    _currency.addCurrency({.cash = 100, .diamond = 2});
    // The two steps add up to 0.11 seconds. By 0.09 only the payment's immediate notice is out;
    // the delayed ones follow in the order of the calls, with cash announced once for the payment
    // and once for the addition.
    game().step(0.09);
    EXPECT_THAT(game().notifications(), ElementsAre(CASH_VALUE_CHANGED));

    game().clearNotifications();
    game().step(0.02);
    EXPECT_THAT(game().notifications(),
                ElementsAre(CASH_VALUE_CHANGED, WILD_CARD_VALUE_CHANGED, CASH_VALUE_CHANGED, DIAMOND_VALUE_CHANGED));
    // 1850 - 2000 + 100 = -50: a payment larger than the balance is not refused here.
    EXPECT_EQ(_currency.getTotalCash(), -50);
    EXPECT_EQ(_currency.getTotalWildCardsUsed(), 3);
    EXPECT_EQ(_currency.getTotalDiamond(), 9);
}

TEST_F(ProfileTest, TheDailyIncomeIsCutTowardZeroAsAWhole) {
    _currency.addBuilding(5, 100);
    // The figures fit a percentage: 30% of 5 is 1.5, and -100 + 1.5 = -98.5 is cut to -98. Cutting
    // the 1.5 first would give -99.
    EXPECT_EQ(_currency.getDailyTotalIncome(30), -98);

    // The reset drops the 100 spent before, so only the sale counts: 40 plus 50% of the remaining
    // 4 is 42. The balance keeps both trades, 1850 - 100 + 40 = 1790.
    _currency.resetDailyData();
    _currency.removeBuilding(1, 40);
    EXPECT_EQ(_currency.getDailyTotalIncome(50), 42);
    EXPECT_EQ(_currency.getTotalCash(), 1790);
}

TEST_F(ProfileTest, RewardsKeepToTheirLimitsAndDailyOnesRenewOnALaterDay) {
    EXPECT_EQ(grantsOf(RewardId::NEW_PRIVATE_TRANSPORT), 3);
    EXPECT_EQ(grantsOf(RewardId::WIN_RANDOM_EVENT), 7);
    EXPECT_EQ(grantsOf(RewardId::VIDEO_FOR_CHIPS), 6);
    sendNotification(GIVE_REWARD, "unknown");
    // 3 + 7 + 6 = 16 grants, each saved once. The refused attempts and the unknown id add nothing,
    // and the unknown id does not throw.
    EXPECT_EQ(game().countOf(SAVE_GAME), 16);
    EXPECT_EQ(game().countOf(OPEN_REWARD_POPUP), 13);
    EXPECT_EQ(_currency.getTotalWildCard(), 13);
    EXPECT_EQ(_currency.getTotalCash(), 1850 + 6 * 80);

    auto& rewards = proxy<RewardProxy>();
    sendNotification(LOAD_GAME);
    EXPECT_FALSE(rewards.isRewardAvailable(RewardId::VIDEO_FOR_CHIPS));
    EXPECT_THAT(rewards.getReward(RewardId::VIDEO_FOR_CHIPS)->date, ::testing::EndsWith("-5-2024"));

    // A whole day later the date differs whatever the time of day was. The daily reward is
    // available again after the load, while the one with a lasting limit stays used up.
    game().step(24 * 60 * 60);
    sendNotification(LOAD_GAME);
    EXPECT_TRUE(rewards.isRewardAvailable(RewardId::VIDEO_FOR_CHIPS));
    EXPECT_FALSE(rewards.isRewardAvailable(RewardId::NEW_PRIVATE_TRANSPORT));
}

TEST_F(ProfileTest, OnlyADynamicRewardTakesNewAmountsAndOnlyUntilALoad) {
    // Both rewards are offered 300 cash. The first shows 300 when granted, the second still shows
    // its own 100.
    for (const auto id : {RewardId::DYNAMIC_FREE_CHIPS_FROM_ADS, RewardId::LIKED_FACEBOOK_PAGE})
        sendNotification(GIVE_DYNAMIC_REWARD, DynamicRewardParamVO{std::string(id), CurrencyDataVO{.cash = 300}});

    const Payload queued =
        bodySent(APPEND_ON_POPUP_QUEUE, [] { sendNotification(GIVE_REWARD, RewardId::DYNAMIC_FREE_CHIPS_FROM_ADS); });
    EXPECT_THAT(queued.as<PopupQueueParamVO>().triggerNotification.body.as<ShowRewardParamsDataVO>().body,
                HasSubstr("300"));
    const Payload information =
        bodySent(INTERACTIVE_INFORMATION, [] { sendNotification(GIVE_REWARD, RewardId::LIKED_FACEBOOK_PAGE); });
    EXPECT_EQ(information.as<InteractiveInformationParams>().body, translate("rewardOnlyCash", {{"cash", "100"}}));

    sendNotification(LOAD_GAME);
    sendNotification(GIVE_REWARD, RewardId::DYNAMIC_FREE_CHIPS_FROM_ADS);
    // 1850 + 300 + 100 = 2250, so the grant after the load added no cash: the amount set at run
    // time was gone.
    EXPECT_EQ(_currency.getTotalCash(), 2250);
}

TEST_F(ProfileTest, AHatIsPaidForOnceAndOnlyWithEnoughChips) {
    struct Step {
        const char* what;
        int asked, cashBefore, worn, cashAfter;
    };
    // The rows build on each other: the hat worn carries over, and 34 is owned only because the
    // second row bought it. 269 is refused and 270 leaves 0, so the price is 270.
    for (const Step& step :
         {Step{"a chip short", 34, 269, 33, 269}, Step{"just enough", 34, 270, 34, 0}, Step{"owned", 33, 0, 33, 0},
          Step{"owned too", 34, 500, 34, 500}, Step{"a woman's hat", 80, 900, 34, 900}}) {
        arrange(_currency.proxyData())->totalCash = step.cashBefore;
        sendNotification(UPDATE_HAT, HatDataVO{.id = step.asked});
        EXPECT_EQ(proxy<PlayerProxy>().getCurrentPlayer()->hatId, step.worn) << step.what;
        EXPECT_EQ(_currency.getTotalCash(), step.cashAfter) << step.what;
    }
    // Three of the five rows put a hat on but only one paid for it, so this notification does not
    // stand for a payment.
    EXPECT_EQ(game().countOf(HAT_BUYED), 3);
    EXPECT_EQ(proxy<ScoreProxy>().getScore(), 10);

    sendNotification(SAVE_GAME);
    sendNotification(LOAD_GAME);
    EXPECT_EQ(proxy<HatProxy>().getHats().size(), 18u);
    EXPECT_EQ(proxy<HatProxy>().getMyHats().size(), 2u);
}

TEST_F(ProfileTest, TheCalendarIsAnimatedEveryHalfMinuteUntilTheDayMovesOn) {
    auto& day = proxy<DayProxy>();
    day.incrementDailyCashPokerCount();
    day.checkNextDayAvailable();
    EXPECT_EQ(game().countOf(ANIMATE_CALENDER), 0);

    day.incrementDailyTournamentPokerCount();
    day.incrementDailyTournamentPokerCount();
    // Both waits end one second past a multiple of thirty, so that a tick due on the mark has
    // come. The later wait is longer than one period and would reveal a timer still running.
    game().wait(61);
    EXPECT_EQ(game().countOf(ANIMATE_CALENDER), 4);

    day.incrementDay();
    day.resetDailyData();
    EXPECT_FALSE(day.enoughCashPokerPlayed());
    game().wait(31);
    EXPECT_EQ(game().countOf(ANIMATE_CALENDER), 4);
    EXPECT_EQ(day.getCurrentDay(), 2);
}

TEST_F(ProfileTest, ATipRequestSaysWhyEachTipStaysAway) {
    // A state of 5 makes NextDayWin count as shown already, but not NextDay, so the three ids are
    // turned away for three different reasons.
    proxy<TipProxy>().init(5);
    sendNotification(SHOW_TIP, std::vector<std::string>{"Nonsense", "NextDayWin", "NextDay"});
    EXPECT_TRUE(game().hasLogged("\"Nonsense\" Tip Id could not found."));
    EXPECT_TRUE(game().hasLogged("\"NextDayWin\" showed before. Skipping..."));
    EXPECT_TRUE(game().hasLogged("\"NextDay\" cannot be show at this point. Skipping..."));
    EXPECT_EQ(game().countOf(ADD_TIP_POPUP_ON_QUEUE), 0);

    // Hiding all tips also switches them off in the options, which is what stops the next request.
    // That request passes a single id instead of a list; a number is neither and throws.
    sendNotification(HIDE_ALL_TIPS);
    EXPECT_EQ(game().countOf(REMOVE_TIP_POPUP_FROM_QUEUE), 1);
    sendNotification(SHOW_TIP, TipId::NEXT_DAY);
    EXPECT_TRUE(game().hasLogged("Tips off in options. Skipping..."));
    EXPECT_THROW(sendNotification(SHOW_TIP, 5), std::invalid_argument);
}

TEST_F(ProfileTest, AShownTipIsFilledInAndRemembered) {
    auto& tips = proxy<TipProxy>();
    const auto welcome = tips.buildTipParam(*tips.getById(TipId::WELCOME_TO_TOURNAMENT));
    EXPECT_EQ(welcome.header, translate("Tournament"));
    EXPECT_THAT(welcome.message, ::testing::AllOf(HasSubstr("0"), ::testing::Not(HasSubstr("["))));
    EXPECT_FALSE(welcome.point);

    // Calling the proxy directly queues the very tip that the SHOW_TIP request in the test above
    // turns away.
    const Payload sent = bodySent(ADD_TIP_POPUP_ON_QUEUE, [&] { tips.showTip(*tips.getById(TipId::NEXT_DAY)); });
    EXPECT_THAT(sent.as<TipParamsDataVO>().header, HasSubstr(translate("Txt_Tip_NextDay_Header")));
    EXPECT_EQ(sent.as<TipParamsDataVO>().direction, ArrowDirection::ARROW_UP);
    EXPECT_EQ(tips.proxyData().showState, 8);
}

} // namespace
} // namespace boxcar::test
