/*
 * Builds text, labels, buttons, sliders, shapes and layouts on the stage of ToolkitDriver and
 * checks what they measure, paint, report and dispose of. Tests that start from Widgets share one
 * UIHelper as the factory; what it makes is added to root(), and taps reach the taps list through
 * the helper's event. Sizes and places are checked in stage units of 800 by 450, while screenshots
 * are read in pixels, at 1.6 pixels to a unit.
 */
#include "game/asset/Theme.hpp"
#include "game/layout/LayoutManager.hpp"
#include "game/layout/MarginLayouts.hpp"
#include "game/view/ui/FilledText.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "game/view/ui/ScrollSprite.hpp"
#include "game/view/ui/screen/AutoDisposingContainer.hpp"
#include "game/view/ui/theme/element/button/ScalingButton.hpp"
#include "support/ToolkitDriver.hpp"
#include <gmock/gmock.h>

namespace boxcar::test {

namespace {

using testing::ElementsAre;

class Widgets : public testing::Test, public ToolkitDriver {
protected:
    Widgets() {
        // One listener serves each button the helper makes. It turns the event back into a tag at
        // once, so taps holds the tags in the order of tapping.
        helper->addEventListener(UIHelper::EVENT_DISPATCHED, Owner::none(),
                                 [this](Event& event) { taps.push_back(helper->testTag(event)); });
    }

    // Every label starts at size 30, so a smaller size afterwards means that it was shrunk to fit.
    // The tests pass -1 for a side that should set no limit.
    template <class Label>
    static Ptr<Label> label(std::string text, double width, double height = -1) {
        return create<Label>(std::move(text),
                             LabelLook{.size = 30, .color = 0, .font = "", .width = width, .height = height});
    }

    Ptr<UIHelper> helper = create<UIHelper>();
    std::vector<std::string> taps;
};

TEST(DivideWords, BreaksAtTheFirstBlankPastTheLimit) {
    // The blank at index 2 lies past the limit of 1, so the line breaks there and the blank is
    // dropped.
    EXPECT_THAT(UIHelper::divideWords(false, "ab cd", 1), ElementsAre("ab", "cd"));
    // Here the blank is at index 1, which is the limit and not past it, so the line stays whole.
    EXPECT_THAT(UIHelper::divideWords(false, "a b", 1), ElementsAre("a b"));
    EXPECT_THAT(UIHelper::divideWords(false, "ab ", 1), ElementsAre("ab", ""));
    EXPECT_THAT(UIHelper::divideWords(false, "", 1), ElementsAre(" "));
    // The blank at index 2 is within 4 and the one at index 5 is past it, so the first line keeps
    // two words. The lines after it break after a single word.
    EXPECT_THAT(UIHelper::divideWords(false, "aa bb cc dd ee", 4, 3), ElementsAre("aa bb", "cc", "dd", "ee"));
    // Counted in characters the first blank is at 2, within the limit, and the break comes at 4.
    // Counted in UTF-8 bytes the first blank would already be at 4, which would leave the second
    // word out of the first line.
    EXPECT_THAT(UIHelper::divideWords(false, "да и нет", 2), ElementsAre("да и", "нет")) << "characters, not bytes";
}

TEST_F(Widgets, TextsTakeTheThemesDefaultsAndTheirPlace) {
    // Fractions of the position are dropped, not rounded: 10.9 becomes 10 and 20.9 becomes 20. The
    // negative size asked for still ends as a usable 5.
    const auto empty = helper->createText("", {.x = 10.9, .y = 20.9, .parent = &root(), .fontSize = -3});
    EXPECT_EQ(empty->text(), " ");
    EXPECT_EQ(empty->format().size, 5);
    EXPECT_EQ(empty->format().color, Theme::BASE_COLOR);
    EXPECT_EQ(empty->position(), (Point{10, 20}));

    const auto title = helper->createYellowText("ab", 30, 40);
    EXPECT_EQ(title->position(), (Point{30, 40}));
    // The styles change the string itself: yellow puts it in capitals between blanks, and blue and
    // red write a zero as dashes, each in its own way. Other red text stays as given.
    EXPECT_EQ(title->layers()[0]->text(), " AB ");
    EXPECT_EQ(helper->createBlueText("0")->layers()[0]->text(), " - ");
    EXPECT_EQ(helper->createRedText("0")->layers()[0]->text(), "---");
    EXPECT_EQ(helper->createRedText("ab")->layers()[0]->text(), "ab");
}

TEST_F(Widgets, ACentredTextStaysCentredAndATextStartsNoWiderThanTheStage) {
    // The text is made short and lengthened afterwards, so the centre at 400 holds only if the
    // place is worked out again when the text changes.
    const auto text = helper->createText("1", {.x = 400, .y = 100, .parent = &root(), .alignCenter = true});
    text->setText("a much longer text");
    EXPECT_NEAR(text->bounds().center().x, 400, 1);
    EXPECT_GE(text->width(), text->textSize().width);

    // A hundred characters would run past the stage on one line, so the width stops at 800 and the
    // measured text has to stay within it.
    const auto wide = helper->createText(UIHelper::repeat("wide ", 20));
    EXPECT_EQ(wide->width(), 800);
    EXPECT_LE(wide->textSize().width, 800);
}

TEST_F(Widgets, ALabelShrinksJustEnoughAndKeepsItsMiddle) {
    const auto fitted = label<StandardLabel>("Too long for it", 100);
    // One size up must be too wide. Without this check a label that shrank much further than
    // needed would pass as well.
    TextFormat larger = fitted->format();
    ++larger.size;
    EXPECT_LE(fitted->textWidth(), 100);
    EXPECT_GT(measureText(fitted->text(), larger).width, 100);
    fitted->setY(50);
    // The y that is set belongs to the line at its full size. A shrunk label sits lower by half
    // the height it lost, so its middle stays where that of an unshrunk label would be.
    EXPECT_NEAR(fitted->bounds().center().y, 50 + label<StandardLabel>("x", -1)->height() / 2, 1e-9);

    // A new text is fitted from size 30 again, not from the reduced size of the last one, and the
    // downward shift goes too.
    fitted->updateText("Fits");
    fitted->setY(50);
    EXPECT_EQ(fitted->format().size, 30);
    EXPECT_EQ(fitted->y(), 50);

    const auto wrapped = label<MultilineLabel>(UIHelper::repeat("many words ", 8), 200, 90);
    wrapped->setY(10);
    EXPECT_LE(wrapped->textHeight(), 90);
    // The middle of a box 90 high that starts at 10 is 10 + 45 = 55, however small the text in it
    // became.
    EXPECT_NEAR(wrapped->bounds().center().y, 55, 1);
}

TEST_F(Widgets, TextThatCannotFitStopsShrinking) {
    // None of these limits can be met by 480 characters, so it is the floor on the font size that
    // has to end the search.
    const std::string endless = UIHelper::repeat("endless ", 60);
    EXPECT_EQ(label<StandardLabel>(endless, 1)->format().size, StandardLabel::MIN_FONT_SIZE);
    EXPECT_EQ(label<MultilineLabel>(endless, 50, 1)->format().size, StandardLabel::MIN_FONT_SIZE);

    root().addChild(helper->createImagedButton(create<Quad>(90, 35), endless, "tag", "", 0, 0));
    const auto caption = find<DynamicText>();
    // A button's caption is fitted by scale. It must stay above zero, or the caption would vanish
    // or be mirrored.
    EXPECT_GT(caption->scaleX(), 0);
    EXPECT_LE(caption->width(), 10 + 1e-6);

    const auto paper = root().add<PaperInterface>();
    paper->setTitle(endless, 0, 300, *paper);
    EXPECT_LE(find<ColoredText>()->width(), 200);
    EXPECT_NEAR(find<ColoredText>()->bounds().center().x, 300, 1);
}

TEST_F(Widgets, AFitTakesAFewLayoutsHoweverLongTheText) {
    // From 30 down to the floor of 6 there are 24 sizes to try; halving tries 5 of them.
    constexpr int MOST_LAYOUTS = 6;
    // The text grows from 11 to 44000 characters while the budget stays at 6 layouts, so a search
    // that tried the sizes one after another would fail here.
    for (const int words : {1, 8, 40, 4000}) {
        const std::string text = UIHelper::repeat("many words ", words);
        const auto wrapped = label<MultilineLabel>(text, 200, 90);
        EXPECT_LE(wrapped->fitLayouts(), MOST_LAYOUTS) << words;
        EXPECT_LE(wrapped->textHeight(), 90) << words;
        // A text that fits at the full 30 was not shrunk, so there is no larger size to compare it
        // with.
        if (wrapped->format().size >= 30)
            continue;
        // The size reached is the largest that fits, unless none does.
        const auto larger = label<MultilineLabel>(text, 200, -1);
        // This label has no height limit, so it keeps the size set here and shows how high the
        // text would be one step up.
        larger->setFontSize(wrapped->format().size + 1);
        EXPECT_TRUE(larger->textSize().height > 90 || wrapped->format().size == StandardLabel::MIN_FONT_SIZE) << words;
    }
    const auto single = label<StandardLabel>(UIHelper::repeat("long ", 400), 100);
    EXPECT_LE(single->fitLayouts(), MOST_LAYOUTS);
    EXPECT_EQ(single->format().size, StandardLabel::MIN_FONT_SIZE);
}

TEST_F(Widgets, EveryKindOfButtonReportsItsTag) {
    const Scale3Textures skin{helper->createTexture("button"), 16, 54};
    UIHelper::quickAddChild(helper->createStdButton("A long caption", "standard"), 20, 20, &root());
    UIHelper::quickAddChild(helper->createScale3Button("A long caption", "sliced"), 140, 20, &root());
    UIHelper::quickAddChild(helper->createScalingButton(skin, "A long caption", "scaling"), 260, 20, &root());
    // Both of these buttons get the same tag, so the first is kept by pointer: a search by tag
    // could not tell them apart.
    const auto older = helper->createButton(create<Quad>(50, 50), "plain", 20, 100, &root());
    helper->createButton(create<Quad>(50, 50), "plain", 120, 100, &root());
    saveScreenshot("buttons");

    for (const auto* tag : {"standard", "sliced", "scaling", "plain"})
        tap(tag);
    tap(*older);
    EXPECT_THAT(taps, ElementsAre("standard", "sliced", "scaling", "plain", ""));
    EXPECT_NEAR(find("standard")->bounds().width, 90, 1e-6) << "the caption must not overhang";
}

TEST_F(Widgets, TheFactoryDisposesWhatItOwnsAndLeavesSharedTexturesUsable) {
    const auto image = helper->createImage("button", 0, 0, &root());
    const auto title = helper->createYellowText("title", 0, 0, 14, &root());
    const auto button = helper->createButton(nullptr, "tag", 0, 0, &root());
    const auto text = helper->createText("the caller's", {.parent = &root()});
    helper->dispose();
    // The second call must find nothing left to do, neither failing nor touching what is still on
    // the stage.
    helper->dispose();
    // The image, the title and the button leave the stage with the helper. A plain text belongs to
    // the caller and stays.
    EXPECT_THAT(root().children(), ElementsAre(text));

    EXPECT_EQ(helper->createImage("button"), nullptr);
    // A disposed helper refuses to build and reports it once. Taking the errors here also empties
    // the list.
    EXPECT_EQ(takeErrors().size(), 1u);
    // A new helper gets the very texture that the disposed image used, so disposing of the image
    // did not give up the shared texture.
    EXPECT_EQ(create<UIHelper>()->createTexture("button"), image->texture());
}

TEST_F(Widgets, TexturesAreFoundByTheirPathConstantOrReportedMissing) {
    EXPECT_EQ(helper->getTextureOutofAtlasses("MapBackground")->name(), "map_background");
    // An unknown constant throws, whereas an unknown image name yields null and leaves two errors
    // in the log.
    EXPECT_ANY_THROW(helper->getTextureOutofAtlasses("NoSuchConstant"));
    EXPECT_EQ(helper->createImage("nothing"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr(">>>>nothing<<<<"), testing::HasSubstr("=nothing,")));
}

TEST_F(Widgets, AnObjectIsMovedBackOntoTheStage) {
    // Centred on (790, 5) the box covers 740 to 840 across and -15 to 25 down. It sticks out at
    // the right and at the top, so both sides have to move, to 700 and 0.
    const auto box = UIHelper::quickAddChild(create<Quad>(100, 40), 790, 5, &root(), true);
    UIHelper::checkForStageLimits(box, &root());
    EXPECT_EQ(box->bounds(), (Rect{700, 0, 100, 40}));
}

TEST_F(Widgets, TheSliderFollowsADragAndUncoversItsActiveImage) {
    const auto slider = UIHelper::createScroll(create<Quad>(200, 20, 0x0000FF), create<Quad>(200, 20, 0xFF0000));
    UIHelper::quickAddChild(slider, 100, 100, &root());
    // The track starts at 100 and is 200 wide, so 175 is 37.5 percent of the way and is cut to 37.
    // The drag ends far below the track, and only its horizontal part counts.
    drag({110, 110}, {175, 300});
    EXPECT_EQ(slider->scrollRatio(), 37);
    const Bitmap picture = screenshot();
    // At 170 the point is 35 percent along and shows the active red; at 180 it is 40 percent along
    // and still shows the blue.
    EXPECT_EQ(picture.colorAt(170 * 1.6, 110 * 1.6), 0xFF0000u);
    EXPECT_EQ(picture.colorAt(180 * 1.6, 110 * 1.6), 0x0000FFu);

    drag({110, 110}, {10, 110});
    // Left of the track the ratio stops at 1, not at 0, and a ratio set from code is held to 100.
    EXPECT_EQ(slider->scrollRatio(), 1);
    slider->setScrollRatio(150);
    EXPECT_EQ(slider->scrollRatio(), 100);
}

TEST_F(Widgets, ShapesAndFilledTextsPaintOnlyInsideTheirOutlines) {
    root().add<Quad>(800, 450, 0x808080);
    root().add<RoundedCornerRect>(100, 100, 60, 0x00FF00);
    const auto filled = root().add<FilledText>("Big stack", 80, create<Quad>(10, 10, 0xFF0000));
    filled->setPosition(200, 100);
    filled->draw();
    saveScreenshot("filled-text");

    const Bitmap picture = screenshot();
    // These points are in pixels. The first lies in the cut-off corner and shows the backdrop; 80
    // pixels are 50 units, the middle of the top edge.
    EXPECT_EQ(picture.colorAt(2, 2), 0x808080u);
    EXPECT_EQ(picture.colorAt(80, 2), 0x00FF00u);
    // Counts the red along one row through the letters, clear of the green shape above. More than
    // 20 pixels means that something was filled; less than 60 percent of the width means that the
    // gaps were not.
    int filledPixels = 0;
    for (int x = 0; x < picture.width; ++x)
        filledPixels += picture.colorAt(x, 160 * 1.6) == 0xFF0000 ? 1 : 0;
    EXPECT_GT(filledPixels, 20);
    EXPECT_LT(filledPixels, filled->getWidth() * 1.6 * 0.6);
}

TEST_F(Widgets, ASingleUseSheetEndsWhenItLeavesTheStage) {
    const auto sheet = create<AutoDisposingContainer>();
    const auto offStage = create<Sprite>();
    offStage->addChild(sheet);
    // Adding the sheet to the root takes it from its first parent. That parent was not on the
    // stage, so this move must not count as leaving it.
    root().addChild(sheet);
    EXPECT_FALSE(sheet->isDisposed());
    sheet->removeFromParent();
    EXPECT_TRUE(sheet->isDisposed());
    EXPECT_TRUE(sheet->_UIHelper->isDisposed());
}

TEST_F(Widgets, LayoutsPlaceByBoundsAndCapEachSideByItself) {
    // A free side is centred: (800 - 200) / 2 = 300 and (450 - 100) / 2 = 175. A side of 530 is
    // cut to 450 while the other keeps its length, so the content is not scaled in proportion. The
    // plain layout only drops fractions, from 10.7 to 10 and from 100.6 to 100.
    const struct {
        Rect content;
        Ptr<AbstractLayout> layout;
        Rect expected;
    } cases[] = {
        {{0, 0, 200, 100}, std::make_shared<CenteredLayout>(), {300, 175, 200, 100}},
        {{-100, -50, 200, 100}, std::make_shared<CenteredLayout>(), {300, 175, 200, 100}},
        {{0, 0, 530, 100}, std::make_shared<CenteredLayout>(), {175, 175, 450, 100}},
        {{0, 0, 400, 530}, std::make_shared<CenteredLayout>(), {200, 0, 400, 450}},
        {{-100, 0, 200, 100}, std::make_shared<TopMarginLayout>(30), {300, 30, 200, 100}},
        {{0, 0, 100.6, 50.9}, std::make_shared<AbstractLayout>(), {10, 20, 100, 50}},
    };
    for (const auto& [content, layout, expected] : cases) {
        const auto object = create<Sprite>();
        // The offset goes on the content, so the object's bounds need not begin at its own origin.
        // A layout that placed the origin would miss.
        object->add<Quad>(content.width, content.height)->setPosition(content.x, content.y);
        object->setPosition(10.7, 20.2);
        LayoutManager manager;
        manager.add(object, layout);
        // Repeated passes must leave the object where the first put it. A layout that moved or
        // shrank it relative to its last state would drift.
        for (int pass = 0; pass < 3; ++pass)
            manager.update();
        // Each rectangle, grown by a hair, must contain the other, which makes them equal but for
        // rounding.
        EXPECT_TRUE(object->bounds().inflated(1e-6, 1e-6).contains(expected) &&
                    expected.inflated(1e-6, 1e-6).contains(object->bounds()))
            << content.width << " by " << content.height << " at " << content.x;
    }
}

} // namespace

} // namespace boxcar::test
