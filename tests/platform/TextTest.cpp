/*
 * Tests how text is measured, broken into lines and drawn. Some tests put text fields on an empty
 * stage through a Driver and search its screenshot for exact colours; the others need no stage and
 * ask the layout, measuring and line-break functions directly. A layout is not told the language
 * or the terms to keep whole: both are set beforehand and stay until they are set again. Tests
 * that change them therefore put them back at their end.
 */
#include "platform/display/Image.hpp"
#include "platform/text/Fonts.hpp"
#include "platform/text/LineBreaks.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"
#include "support/Driver.hpp"

#include <gtest/gtest.h>

namespace boxcar::test {
namespace {

constexpr Color WHITE = 0xFFFFFF;

/// The box around the pixels of exactly that colour.
Rect extentOf(const Bitmap& picture, Color color) {
    // Stays empty until the first match, so the box grows from that pixel. Starting from a Rect at
    // the origin would draw the box out to the corner of the picture.
    std::optional<Rect> extent;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (const Rect pixel{1.0 * x, 1.0 * y, 1, 1}; picture.colorAt(x, y) == color)
                extent = extent.value_or(pixel).united(pixel);
    return extent.value_or(Rect{});
}

TEST(TextTest, WrapsAndDrawsFourScriptsInsideTheMeasuredBox) {
    Driver driver({.screen = {800, 400}});
    Sprite& root = *driver.showEmptyStage().root();
    const std::pair<const char*, const char*> samples[] = {
        {"Slab", "Two cards of your own and five on the table make your best hand"},
        {"Slab", "Две свои карты и пять общих составляют лучшую руку"},
        {"ThaiFont", "ไพ่สองใบในมือกับไพ่ห้าใบบนโต๊ะรวมกันเป็นมือที่ดีที่สุดของคุณ"},
        {"CJKFont", "手札二枚と場の五枚で、いちばん強い役を作ります。"}};

    for (const auto& [font, text] : samples) {
        SCOPED_TRACE(text);
        const auto field = root.add<TextField>(text, TextFormat{font, 30, WHITE});
        field->setWordWrap(true);
        field->setWidth(300);
        field->setPosition(20, 20);

        const Rect ink = extentOf(driver.screenshot(), WHITE);
        EXPECT_TRUE(TextLayout(text, field->format()).hasAllGlyphs());
        EXPECT_GE(field->lineCount(), 3);
        // The ink may pass the field's bounds by 2 sideways and 8 up or down. The two checks after
        // this one bound it from the other side, since ink much smaller than the measured text
        // would lie inside the box too.
        EXPECT_TRUE(field->bounds().inflated(2, 8).contains(ink));
        EXPECT_NEAR(ink.width, field->textSize().width, 15);
        EXPECT_NEAR(ink.height, field->height(), 18);
        driver.saveScreenshot(std::string("text-") + font);
        // The next sample goes to the same place, and extentOf would join the ink of both if this
        // one stayed.
        field->dispose();
    }
}

TEST(TextTest, OnlyBoldAndBreakAreMarkup) {
    const TextFormat plain{.size = 20};
    const TextFormat html{.size = 20, .isHtml = true};

    EXPECT_EQ(measureText("<b>Flush</b>", html), measureText("Flush", {.size = 20, .bold = true}));
    EXPECT_GT(measureText("<b>Flush</b>", html).width, measureText("Flush", plain).width);
    EXPECT_EQ(measureText("a<br>b", html), measureText("a\nb", plain));
    // An unknown tag, a lone angle bracket, an ampersand and a byte that is not valid UTF-8
    // measure the same with markup on as off, so none of them is swallowed or ends the text early.
    EXPECT_EQ(measureText("<i>1 < 2 & \xFF", html), measureText("<i>1 < 2 & \xFF", plain));
    EXPECT_EQ(TextLayout("a<br>b", plain).lineCount(), 1);
    EXPECT_EQ(toUpperCase("größe флеш"), "GRÖSSE ФЛЕШ");
}

TEST(TextTest, WordsThatBelongTogetherStayOnOneLineAtEveryWidth) {
    struct Case {
        /// Whose rules break the lines.
        std::string_view language;
        std::string text, word;
    };
    // The first text has a word joiner, U+2060, inside the word that is sought without it, so the
    // lines have to come back with the joiner taken out. A no-break space is sought as such and
    // has to stay.
    const Case cases[] = {
        {"en", "ถ้าลงหมดหน้าตักจะเรียกว่าออ\u2060ลอินนะ", "ออลอิน"},
        {"en", "では「ツーペア」とツーペアです", "「ツーペア」"},
        {"en", "เรียกว่าโชว์ดาวน์ คู่\u00A010 ชนะ", "คู่\u00A010"},
        {"en", "今はこのペアが最強です。次へ", "強です。"},
        {"en", "これはスリーカードです", "スリーカード"},
        {"en", "赢走了底池里的104个筹码。", "104个"},
        {"en", "赢走了底池里的筹码。别灰心", "码。"},
        {"en", "Tap BET, or ALL IN if that is all your chips", "ALL IN"},
        {"en", "Setzt du alles, zeigt der Knopf ALL-IN an", "ALL-IN"},
        {"en", "Nimm Offline-Poker mit auf die Reise", "Offline-Poker"},
        {"en", "Calling 8 to win 64 needs 1 win in 9 (8 of 8 + 64). Too dear!", "(8 of 8 + 64)"},
        {"en", "ставка 8 при банке 64 требует 8 + 64 фишек", "8 + 64"},
        {"en", "跟8去赢64，需要九次赢一次（8占72）。太贵了！只为学习", "（8占72）"},
        {"en", "There it is, the 4\u00A0of hearts! You have 4, 5, 6, 7, 8. In a straight, the suits don't matter.",
         "4, 5, 6, 7, 8"},
        // An aside too long for any line breaks; the caption after it, which fits, does not.
        {"en", "Fold (give up this hand and every chip you have put into the pot) or tap ALL IN now", "ALL IN"},
        // Japanese between its phrases: the script alone would part its compounds.
        {"ja", "覚える必要はありません。この吹き出しのような案内が出ていないとき", "必要"},
        {"ja", "アウツ15枚なら約3回に1回は完成し、ベットで相手が降りることもあります。", "完成し、"},
        // Where ICU's phrases part a word: a compound of kanji, an ending after its stem, a verb and its て.
        {"ja", "追加なしで残れます。今は安全策で「チェック」をタップ。", "安全策"},
        {"ja", "8で64を取るコールは9回に1回勝たないと元が取れません。割高ですが練習です。", "割高ですが"},
        {"ja", "有利なボタン。「コール」をタップ。「コール」をタップ。", "「コール」を"},
        {"ja", "2人はチェックで、このラウンドはまだ誰も賭けていません。その8枚はフロップ前の分です。", "賭けて"},
        {"ja", "ここからは本番と同じく、相手の手札は見えません。手がかりは、座っている位置と賭け方です。",
         "座っている"},
        {"ja", "スペードがあと2枚必要で約24回に1回。8で64を取るコールは9回に1回勝たないと元が取れません", "約24"},
        // Chinese and Thai between the words of a dictionary; a number in Han numerals is one word.
        {"zh", "还差两张黑桃：约二十四分之一。跟8去赢64，需要九次赢一次。太贵了！", "二十四分之一"},
        // A word the dictionary does not know comes back one character at a time; a card is one word.
        {"zh", "7和4是弱牌，通常该弃掉，不过我们是来学习的。", "弃掉"},
        {"zh", "J和5虽然弱，但你在庄位。诈唬就是用下注逼更大的牌弃牌。", "庄位"},
        {"zh", "每人会拿到两张只有自己能看的底牌，现在先亮着。上方是你的牌：方块7和黑桃4。", "方块7"},
        {"th", "ไพ่สองใบในมือกับไพ่ห้าใบบนโต๊ะรวมกันเป็นมือที่ดีที่สุดของคุณ", "ที่สุด"},
        // A term of the game's own that the dictionary parts.
        {"zh", "每人都出了8个筹码，现在我发出前三张公共牌，叫作翻牌：J、7和3。新一轮下注开始。", "公共牌"},
        // Thai's marks make a term no longer.
        {"th", "เรานับแค่ห้าใบที่ดีที่สุด จึงไม่ได้ใช้ 3 กับ K ในลำดับไพ่ สเตรทของคุณอยู่สูงกว่าคู่ K มาก", "ลำดับไพ่"},
        // A Thai particle that closes its phrase, a classifier and what counts it or points back at it.
        {"th", "เดิมพันจบแล้ว ถึงเวลาเปิดไพ่วัดกัน คู่ 10 ชนะคู่ 7 ของคุณ ไม่ต้องเสียใจนะ คุณเพิ่งเล่นจบ", "เสียใจนะ"},
        {"th", "ไพ่ดีให้เดิมพัน ส่วนไพ่รอให้ดูว่าคุ้มไหม จากนี้คุณตัดสินใจเองทั้งหมด", "คุ้มไหม"},
        {"th", "ไม่ต้องท่องจำ แตะแท็บนี้ จะเห็นไพ่ทั้งสิบชุดเรียงจากสูงสุด", "ทั้งสิบชุด"},
        {"th", "อีกสามคนตาม กองกลางจึงเพิ่มเป็น 72 ไพ่กลางใบที่สี่เรียกว่าเทิร์น", "ใบที่สี่"},
        {"th", "พอ J ใบนี้ออก คุณก็มี 15 เอาต์ ออกโพดำใบไหนก็ได้ฟลัช", "ดำใบไหน"},
        {"th", "ผู้เล่นมุมซ้ายบนถือ K ตอนนี้ถือว่าดีที่สุด เขาจึงเดิมพัน 8 ชิป", "8 ชิป"},
        // Chinese particles after their word.
        {"zh", "右上方的玩家弃牌交出了手牌。弃牌不用再出筹码，但也放弃了底池。", "放弃了"},
        {"zh", "你看不到别人的底牌了。线索就是他们的位置和下注方式。", "他们的"},
        // A list of ranks, joined by the word the table sets between two ranks.
        {"zh", "诈唬就是用下注逼更大的牌弃牌。J和5虽然弱，但你在庄位。", "J和5"},
        {"ja", "スペードの5、アウツを引きました！あなたのQと8に、ボードのJ、5、3で", "Qと8"},
        {"th", "ทุกคนลงครบ 8 แล้ว ฉันจึงเปิดไพ่กลางสามใบแรกที่เรียกว่าฟลอป ได้ J, 7 และ 3", "J, 7 และ 3"},
        {"de", "Nur 8 Chips und du bleibst drin, und eine 7 oder 4 macht dein Blatt stärker", "7 oder 4"},
    };
    // The table teaches which words count and which join ranks.
    keepTermsWhole({"公共牌", "ลำดับไพ่", "a term", "不是一个词语而是一句话", "ลง 8\u00A0ชิป", "7和4", "7と4", "7 หรือ 4",
                    "3 และ 5", "7 oder 4"});
    // A taught pair vouches for others of its kind: the terms hold 7和4, while the samples look for
    // J和5, which no term spells out.
    for (const auto& [language, text, word] : cases) {
        Fonts::setLanguage(language);
        // Runs through 32 widths, 160 to 315, so that the end of the line falls at many places
        // around the word.
        for (int width = 160; width < 320; width += 5) {
            const TextLayout layout(text, {.size = 20}, width);
            const auto lines = layout.lines();
            EXPECT_LE(layout.size().width, width) << word;
            EXPECT_TRUE(std::ranges::any_of(lines, [&](const auto& line) { return line.find(word) != line.npos; }))
                << word << " at " << width << ": " << testing::PrintToString(lines);
        }
    }
    // Both settings would otherwise last into the tests that follow. The check after them wraps
    // one long word without a space at 100, where the width wins over keeping it whole.
    Fonts::setLanguage("en");
    keepTermsWhole({});
    EXPECT_LE(measureText("ストレートフラッシュ", {.size = 20}, 100).width, 100) << "unless they are too long for it";
}

TEST(TextTest, AThaiOrChineseLineBeginsWithAWordThatOpensAPhraseNeverWithOneThatLeansBack) {
    struct Case {
        std::string_view language;
        /// "|" marks a place between two words.
        std::string text;
        bool mayBreak;
    };
    const Case cases[] = {
        {"th", "ไม่ต้องเสียใจ|นะ คุณเพิ่งเล่นจบ", false},
        {"th", "ตอนนี้คุณมี 4, 5, 6, 7, 8 ครบ|แล้ว สเตรทนับแค่แต้ม", false},
        // The same word as a conjunction opens a phrase.
        {"th", "ลากแถบเลื่อน|แล้วแตะ \"เดิมพัน\"", true},
        {"th", "ไพ่กลาง|ใบที่สี่เรียกว่าเทิร์น", false},
        {"th", "ไพ่กลางใบ|ที่สี่เรียกว่าเทิร์น", false},
        // A relative pronoun opens a clause.
        {"th", "พร้อมทำเครื่องหมายชุด|ที่คุณถืออยู่", true},
        {"th", "เขาจึงเดิมพัน 8 |ชิป", false},
        {"th", "ผู้เล่นอีกคนก็มี 10 |เหมือนกัน", false},
        {"th", "เรียกว่าโชว์ดาวน์ คู่ 10 |ชนะคู่ 7 ของคุณ", true},
        {"zh", "弃牌不用再出筹码，但也放弃|了底池。", false},
        {"zh", "线索就是他们|的位置和下注方式。", false},
        {"zh", "线索就是他们的位置|和下注方式。", true},
    };
    keepTermsWhole({"ลง 8\u00A0ชิป"});
    for (auto [language, text, mayBreak] : cases) {
        // The bar's offset, counted in bytes, is after the erasing the offset of the word behind
        // it. In 线索就是他们|的位置 six characters of three bytes come first, so 18 is where 的 begins and
        // where a break would be listed.
        const std::size_t at = text.find('|');
        text.erase(at, 1);
        EXPECT_EQ(std::ranges::count(lineBreaksOf(text, language), at), mayBreak ? 1 : 0)
            << text.substr(0, at) << " / " << text.substr(at);
    }
    keepTermsWhole({});
}

TEST(TextTest, ACaptionTooLongForOneLineBreaksBetweenItsWordsNotInside) {
    for (double size = 14; size <= 27; ++size)
        for (auto line : TextLayout("KARTEN ZEIGEN", {.size = size, .bold = true}, 150).lines()) {
            // Without spaces it no longer matters whether a line keeps one at its end, and both
            // words on one line read KARTENZEIGEN. A break inside a word would leave a piece such
            // as KARTE, which matches none of the three.
            std::erase(line, ' ');
            EXPECT_TRUE(line == "KARTEN" || line == "ZEIGEN" || line == "KARTENZEIGEN") << line << " at size " << size;
        }
    EXPECT_TRUE(TextLayout("KARTEN ZEIGEN", {.size = 14}, 150).keepsItsRuns());
    // False here does not mean a split word: the loop above holds size 27 to whole words as well.
    EXPECT_FALSE(TextLayout("KARTEN ZEIGEN", {.size = 27}, 150).keepsItsRuns());
}

TEST(TextTest, ACentredTextDoesNotEndInAStub) {
    const auto linesOf = [](std::string_view text, HAlign align) {
        // One less than the width of the whole text on one line, so it just fails to fit and the
        // last word is what a plain wrap pushes down.
        return TextLayout(text, {.size = 20, .align = align}, measureText(text, {.size = 20}).width - 1).lines();
    };
    EXPECT_EQ(linesOf("Ride on to the next lesson now", HAlign::LEFT).back(), "now");
    // Centred, the last line takes in two more words, next and lesson, so that it is no stub.
    EXPECT_EQ(linesOf("Ride on to the next lesson now", HAlign::CENTER).back(), "next lesson now");
    // The one space lies before the 2, so no other word can join it, and the long word is not
    // split to fill the line.
    EXPECT_EQ(linesOf("Pokerweltmeisterschaft 2", HAlign::CENTER).back(), "2");
}

TEST(TextTest, ShrinksToFitAndFiltersSurroundTheLetters) {
    Driver driver({.screen = {1600, 400}});
    Sprite& root = *driver.showEmptyStage().root();
    // Colours of their own for letters, outline and shadow let extentOf tell them apart. The
    // outline goes first in the list, and the shadow is cast by the outlined letters.
    const TextFilter outline{.color = 0xFF0000, .blur = 4, .strength = 33, .quality = 2};
    const TextFilter shadow{.color = 0x0000FF, .blur = 0, .distance = 10, .angleDegrees = 90};
    const auto field = root.add<TextField>(
        "HHHHHHHH", TextFormat{.size = 80, .color = WHITE, .align = HAlign::CENTER, .filters = {outline, shadow}});
    field->setAutoScale(true);
    field->setWidth(200);
    field->setPosition(50, 50);

    const Bitmap picture = driver.screenshot();
    driver.saveScreenshot("text-filters");
    const Rect letters = extentOf(picture, WHITE);
    // The field runs from 50 to 250, so its middle is 150, and at the two pixels a stage unit
    // takes on this screen that is 300. In the same way the width of 200 gives 400 pixels of room,
    // which the shrunk letters nearly fill.
    EXPECT_NEAR(letters.center().x, 300, 3);
    EXPECT_NEAR(letters.width, 385, 15);
    EXPECT_NEAR(extentOf(picture, outline.color).height, letters.height + 11, 2);
    // The shadow is offset by 10 straight down, which is 20 pixels, and it is measured from the
    // outline's foot, not the letters'. The offset is not shrunk along with the letters.
    EXPECT_NEAR(extentOf(picture, shadow.color).bottom(), extentOf(picture, outline.color).bottom() + 20, 1);
}

TEST(TextTest, IsRasterisedAgainForTheScaleItComesToRestAt) {
    Driver driver({.screen = {800, 200}});
    Sprite& root = *driver.showEmptyStage().root();
    const auto show = [&](double scale) {
        const auto field = root.add<TextField>("River", TextFormat{.size = 40, .color = WHITE});
        field->setScale(scale);
        return field;
    };
    const auto grown = show(1);
    // This drawing at scale 1 has to happen, or the word would be drawn for the first time at 1.3
    // and the test would prove nothing.
    driver.screenshot();
    grown->setScale(1.3);
    const Bitmap afterGrowing = driver.screenshot();

    grown->dispose();
    show(1.3);
    // Pixel for pixel: letters drawn for scale 1 and merely stretched would have other edges.
    EXPECT_TRUE(driver.screenshot() == afterGrowing);
}

} // namespace
} // namespace boxcar::test
