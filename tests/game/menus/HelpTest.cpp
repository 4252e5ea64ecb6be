/*
 * Covers the help a player can call up: the instruction sheet, the tips with their queue, and the
 * text field that mixes words with pictures. The popups are opened by notification and judged by
 * what can be found or touched on the stage, and by which notifications were sent in answer. The
 * text field is tested apart from any popup, by adding it straight to the stage's root.
 */
#include "MenuDriver.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/tip/TipParamsDataVO.hpp"
#include "game/tip/TipProxy.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "game/view/ui/Instructions.hpp"
#include "game/view/ui/elements/tip/ImagedTextField.hpp"
#include "game/view/ui/elements/tip/ImagedTip.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;

class Help : public MenuDriver {
protected:
    Help() { toIdleMainMenu(); }

    // Builds a request for a tip that stays up until its OK button is tapped; tests that want
    // other behaviour change the result before sending it.
    static TipParamsDataVO tip(std::string id, std::string message, std::string header = "Title") {
        return {{.header = header, .message = message, .isTappingOnOKRequired = true, .isButtonRequested = true}, id};
    }

    static Ptr<ImagedTextField> flow(std::string_view message, double width) {
        return Stage::current().root()->add<ImagedTextField>(width, UIHelper::divideWords(false, message, 1, 0));
    }
};

TEST_F(Help, TheInstructionsOpenOnTheHandsAndShowOnePageAtATime) {
    sendNotification(OPEN_INSTRUCTIONS_POPUP_REQUEST);
    const Rect sheet = find<Instructions>()->stageBounds();
    EXPECT_NEAR(sheet.width / sheet.height, 1.3, 0.01);
    EXPECT_LT(find("Royal flush")->stageBounds().y, find("High card")->stageBounds().y);
    const auto cards = findAll<PokerCard>();
    // Ten poker hands of five cards make 50. Eleven is also the number of cards that add nothing
    // to their hand: four beside a high card, three beside a pair, two beside three of a kind, and
    // one each beside two pairs and four of a kind.
    EXPECT_EQ(cards.size(), 50U);
    EXPECT_EQ(std::ranges::count_if(cards, &PokerCard::cardClosed), 11);

    tap("Turn & river");
    EXPECT_TRUE(shows("The fourth shared card") && shows("The fifth and last") && !find<PokerCard>());
}

TEST_F(Help, TheInstructionsCloseOnRequestButNotOnATapOutside) {
    const std::function<void()> waysOut[] = {[this] { tap("Close"); },
                                             [] { sendNotification(CLOSE_INSTRUCTIONS_POPUP_REQUEST); },
                                             [] { sendNotification(CLOSE_POPUP_WITH_EXCEPTION, "AnotherMed"); }};
    for (const auto& leave : waysOut) {
        sendNotification(OPEN_INSTRUCTIONS_POPUP_REQUEST);
        // The repeated request must neither stack a second sheet nor report a second success.
        // takeSent clears the record at the end of a round, so each way out is judged on its own
        // notifications.
        sendNotification(OPEN_INSTRUCTIONS_POPUP_REQUEST);
        tapAt(OUTSIDE);
        EXPECT_EQ(findAll<Instructions>().size(), 1U);
        leave();
        EXPECT_FALSE(find<Instructions>());
        EXPECT_THAT(takeSent({OPEN_INSTRUCTIONS_POPUP_SUCCESS, INSTRUCTIONS_POPUP_CLOSED}),
                    ElementsAre(OPEN_INSTRUCTIONS_POPUP_SUCCESS, INSTRUCTIONS_POPUP_CLOSED));
    }
}

TEST_F(Help, TipsWaitTheirTurnAndHidingAllSparesOtherPopups) {
    proxy<TipProxy>().init(0);
    const auto ids = TipProxy::fetchAllTips();
    for (const auto& id : ids)
        sendNotification(ADD_TIP_POPUP_ON_QUEUE, tip(id, "About " + id));
    sendNotification(APPEND_ON_POPUP_QUEUE, PopupQueueParamVO{.triggerNotification = {"otherPopup"}});
    // The second tip is withdrawn while the first is up, so OK leads from ids[0] straight to
    // ids[2]. Hiding all then drops the remaining tips and turns the option off, yet the foreign
    // entry queued behind them still gets its turn.
    sendNotification(REMOVE_TIP_POPUP_FROM_QUEUE, ids[1]);

    tapAt(OUTSIDE);
    EXPECT_TRUE(find("About " + ids[0]));
    tap(Tip::OK_BUTTON);
    EXPECT_TRUE(find("About " + ids[2]));
    tap(Tip::HIDE_ALL_TIPS);
    EXPECT_FALSE(find<Tip>() || proxy<OptionsProxy>().isTipsOn());
    EXPECT_EQ(countOf("otherPopup"), 1);
}

TEST_F(Help, ATipFollowsItsRequest) {
    auto request = tip("a", "Put [[key_table]] down", "");
    // These two settings let touches through to the menu below and let a tap outside close the
    // tip; with the defaults of tip() the button below is out of reach, as the end of this test
    // shows.
    request.stageEnabled = true;
    request.isTappingOnOKRequired = false;
    sendNotification(OPEN_TIPS_POPUP, request);
    EXPECT_TRUE(find<ImagedTip>() && find("key_table") && canTouch(*find(MainMenuScreen::START_GAME)));
    saveScreenshot("tip-untitled");
    tapAt(OUTSIDE);
    EXPECT_FALSE(find<Tip>());

    sendNotification(OPEN_TIPS_POPUP, tip("b", "Replaced"));
    // A picture's mark must stand as a word of its own. Glued to other letters, it is shown as
    // plain text.
    sendNotification(OPEN_TIPS_POPUP, tip("c", "Glued[[key_table]] on", ""));
    EXPECT_EQ(findAll<Tip>().size(), 1U);
    EXPECT_TRUE(shows("[[key_table]]") && !find(Tip::HIDE_ALL_TIPS));
    EXPECT_FALSE(canTouch(*find(MainMenuScreen::START_GAME)));
}

TEST_F(Help, WordsAndPicturesFlowIntoLines) {
    const auto field = flow("Before [[house_base]] after", 560);
    ASSERT_EQ(field->numChildren(), 1);
    EXPECT_DOUBLE_EQ(find("Before")->x(), 4);
    // One child means one line. It begins at 4, and each piece starts 4 after the right edge of
    // the piece before it.
    EXPECT_DOUBLE_EQ(find("house_base")->x(), find("Before")->bounds().right() + 4);
    EXPECT_DOUBLE_EQ(find("after")->x(), find("house_base")->bounds().right() + 4);

    // The messages cover three cases: words mixed with pictures, a long text without a single
    // space to break at, and a picture among words in a narrow field. The extra 0.01 in the width
    // allows for rounding.
    for (const auto& message : {UIHelper::repeat("an extraordinary [[key_table]] ", 12), UIHelper::repeat("扑克", 60),
                                std::string("too [[MM_logo]] wide")}) {
        const auto wrapped = flow(message, 200);
        EXPECT_LE(wrapped->width(), 200.01) << message;
        EXPECT_GT(wrapped->height(), 60) << message;
    }
}

TEST_F(Help, ContentThatNoLineCanTakeStillEnds) {
    // A width of 5 holds none of the three pieces, so each gets a line to itself and the layout
    // still comes to an end.
    EXPECT_EQ(flow("one two [[key_table]]", 5)->numChildren(), 3);
    // Marks that name no picture are left out with an error, and the words around them join into
    // one text.
    flow("left [[nothing]] [[]] right", 560);
    EXPECT_TRUE(find("left right"));
    EXPECT_FALSE(takeErrors().empty());
}

} // namespace
} // namespace boxcar::test
