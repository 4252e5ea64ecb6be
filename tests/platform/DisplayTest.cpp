/*
 * Builds small scenes from plain shapes, draws them and compares single pixels or whole pictures
 * with what the geometry predicts. The same scenes are also drawn in other ways, which must agree:
 * by the GPU and by the processor, before and after a lost context, in full and by repainting just
 * what changed. Further tests feed image files and packed atlas pages, whole and damaged, to the
 * decoders. `DisplayTest` opens a window with two pixels to the unit, so points given to
 * `colorsAt` and touches are in units, while pictures read back are in pixels.
 */
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/AtlasDecoder.hpp"
#include "platform/display/Canvas.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/PixelMaskedSprite.hpp"
#include "platform/display/Repainter.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Window.hpp"
#include "platform/text/TextField.hpp"
#include "support/Driver.hpp"
#include "support/PictureDifferences.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <zstd.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

constexpr Color BLACK = 0x000000, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;

/// 30 x 30: a red frame 10 thick around a green middle.
Ptr<Texture> framedSquare() {
    return Texture::fromDrawing({30, 30}, [](Canvas& canvas) {
        canvas.fillRoundedRect({0, 0, 30, 30}, 0, RED);
        canvas.fillRoundedRect({10, 10, 10, 10}, 0, GREEN);
    });
}

/// As an atlas page file holds it.
std::string packed(const Bitmap& picture) {
    // Room for the worst case is made first, then the string is cut to the size that was really
    // written.
    std::string packed(ZSTD_compressBound(picture.pixels.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), picture.pixels.data(), picture.pixels.size(), 1));
    // A side is stored as four bytes, the lowest first. Just that one is filled in, so sides up to
    // 255 can be written. The braces make a string of four characters, with its zeros kept.
    const auto side = [](int value) { return std::string{static_cast<char>(value), 0, 0, 0}; };
    return "BXTX" + side(picture.width) + side(picture.height) + packed;
}

class DisplayTest : public testing::Test {
protected:
    /// The colours at points of the stage, which has two pixels to the unit.
    std::vector<Color> colorsAt(const std::vector<Point>& points) {
        const Bitmap picture = driver.screenshot();
        std::vector<Color> colors;
        for (const Point point : points)
            colors.push_back(picture.colorAt(toInt(point.x * 2), toInt(point.y * 2)));
        return colors;
    }

    Driver driver{{.screen = {1600, 400}}};
    Stage& stage = driver.showEmptyStage();
    Sprite& root = *stage.root();
};

TEST_F(DisplayTest, TransformsAgreeBetweenPixelsBoundsAndTouches) {
    const auto holder = root.add<Sprite>();
    const auto bar = holder->add<Quad>(40, 10, RED);
    bar->setPivot(10, 0);
    bar->setScaleX(-1);
    holder->setRotation(PI / 2);
    holder->setScale(2);
    holder->setPosition(100, 100);

    // With its pivot at 10 and flipped, the bar reaches from -30 to 10 in the holder. Doubled and
    // turned by 90 degrees about (100, 100), it covers x from 80 to 100 and y from 40 to 120,
    // hence the width of 20, the top at 40 and the points chosen below.
    EXPECT_NEAR(holder->width(), 20, 1e-9);
    EXPECT_NEAR(holder->bounds().y, 40, 1e-9);
    EXPECT_THAT(colorsAt({{90, 45}, {90, 115}, {90, 125}, {105, 100}}), ElementsAre(RED, RED, BLACK, BLACK));
    EXPECT_EQ(stage.hitTest({90, 45}), bar.get());
    EXPECT_EQ(stage.hitTest({105, 100}), &stage);

    // The bar is 40 wide unscaled, so 20 means a scale of one half; the sign stays, so that
    // setting a width does not undo a flip.
    bar->setWidth(20);
    EXPECT_EQ(bar->scaleX(), -0.5);
}

TEST_F(DisplayTest, AlphaIsInheritedAndClipsNest) {
    const auto outer = root.add<Sprite>();
    const auto inner = outer->add<Sprite>();
    inner->add<Quad>(100, 100, WHITE)->setAlpha(0.5);
    outer->setAlpha(0.5);
    outer->setClipRect(Rect{0, 0, 50, 100});
    inner->setClipRect(Rect{0, 0, 100, 50});

    // White at 0.5 x 0.5 = 0.25 over black gives 64, or 0x40, in each channel. The two clips leave
    // just the 50 x 50 they share, for touches as well as for pixels.
    EXPECT_THAT(colorsAt({{25, 25}, {75, 25}, {25, 75}}), ElementsAre(0x404040, BLACK, BLACK));
    EXPECT_EQ(stage.hitTest({75, 25}), &stage);
}

TEST_F(DisplayTest, SlicesStretchOnlyTheMiddle) {
    root.add<Scale9Image>(framedSquare(), Rect{10, 10, 10, 10})->setSize(200, 100);
    const auto strip = root.add<Scale3Image>(framedSquare(), 10, 10);
    strip->setWidth(200);
    strip->setY(120);

    // The frame stays 10 thick at the new size. Had the whole picture been stretched, the red at
    // the left would reach to about 66 and cover the point at 20.
    EXPECT_THAT(colorsAt({{8, 50}, {20, 50}, {180, 85}, {192, 50}, {100, 92}}),
                ElementsAre(RED, GREEN, GREEN, RED, RED));
    EXPECT_THAT(colorsAt({{8, 135}, {100, 135}, {100, 145}, {100, 152}}), ElementsAre(RED, GREEN, RED, BLACK));
}

TEST_F(DisplayTest, DenseTrimmedRegionsLayOutLikeTheWholePicture) {
    const auto atlas = create<TextureAtlas>(Texture::fromBitmap(Bitmap::filled(64, 64, BLUE)),
                                            TextureAtlas::Description::parse(R"(<atlas density="2">
        <region name="walk_2" x="0" y="0" width="8" height="8"/><region name="wall" width="8" height="8"/>
        <region name="walk_1" x="4" y="4" width="20" height="20" offsetX="40" offsetY="20" fullWidth="100" fullHeight="60"/>
        </atlas>)"));
    const auto image = root.add<Image>(atlas->getTexture("walk_1"));

    // Names come back sorted, not in the order of the file, and "wall" does not match.
    EXPECT_THAT(atlas->getNames("walk"), ElementsAre("walk_1", "walk_2"));
    // The image must keep the page's picture usable after its atlas is gone.
    atlas->dispose();
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 50, 30}));
    // At density 2, the 20 pixels at offset (40, 20) become 10 units at (20, 10) within a whole of
    // 50 x 30. The points lie just inside and just outside that square; the trimmed margin draws
    // nothing but still belongs to the image, also for touches.
    EXPECT_THAT(colorsAt({{19, 15}, {21, 11}, {29, 19}, {31, 15}}), ElementsAre(BLACK, BLUE, BLUE, BLACK));
    EXPECT_EQ(stage.hitTest({2, 2}), image.get());
}

TEST_F(DisplayTest, MasksAndEveryKindOfTextureSurviveALostContext) {
    const auto masked = root.add<PixelMaskedSprite>();
    masked->add<Quad>(100, 100, BLUE);
    // The mask is red and yet the quad shows blue through it: the mask's shape counts, not its
    // colour.
    masked->setMask(create<Image>(Texture::fromDrawing({100, 100}, [](Canvas& canvas) {
        canvas.fillRoundedRect({0, 0, 100, 100}, 50, RED);
    })));
    root.add<Image>(Texture::fromBitmap(Bitmap::filled(20, 20, GREEN)))->setX(110);
    root.add<TextField>("Hold'em", TextFormat{.size = 30, .color = WHITE})->setX(200);
    const auto tiny = root.add<Image>(framedSquare());
    tiny->setScale(0.15);
    tiny->setX(400);

    EXPECT_THAT(colorsAt({{50, 50}, {5, 5}, {120, 10}, {402, 2}}), ElementsAre(BLUE, BLACK, GREEN, GREEN));
    const Bitmap before = driver.screenshot();
    driver.runtime().loseGpuContext();
    EXPECT_TRUE(driver.screenshot() == before);
}

/// Drawn at half its brightness, as a pressed button is: a tint that is not its alpha.
struct Dimmed final : Sprite {
    void render(Painter& painter) override {
        // Dimming has to come first, as it applies to what is drawn after it.
        painter.dim(0.5);
        Sprite::render(painter);
    }
};

TEST(BackEnds, TheProcessorDrawsWhatTheGpuDrawsDimmedFadedTurnedShearedClippedMaskedAndShrunk) {
    const auto pictureBy = [](const char* painter) {
        // The painter is chosen through the environment, so the variable is set before the driver
        // opens its window, and cleared at the end so that later tests get the usual one.
        setenv(Window::PAINTER_VARIABLE, painter, 1);
        Driver driver{{.screen = {800, 400}}};
        Sprite& root = *driver.showEmptyStage().root();
        root.add<Quad>(400, 200, 0x336699);
        root.add<Dimmed>()->add<Image>(framedSquare())->setScale(2);
        const auto faded = root.add<Image>(framedSquare());
        faded->setPosition(100, 20);
        faded->setRotation(0.3);
        faded->setScale(1.7);
        faded->setAlpha(0.6);
        const auto sheared = root.add<Sprite>();
        sheared->setPosition(200, 40);
        sheared->setScaleX(2.5);
        sheared->add<Image>(framedSquare())->setRotation(0.7);
        const auto clipped = root.add<Sprite>();
        clipped->setClipRect(Rect{260, 110, 35, 25});
        clipped->add<Quad>(80, 80, 0xFFCC00)->setPosition(250, 100);
        const auto masked = root.add<PixelMaskedSprite>();
        masked->add<Image>(framedSquare())->setScale(3);
        masked->setMask(create<Image>(Texture::fromDrawing({90, 90}, [](Canvas& canvas) {
            canvas.fillRoundedRect({0, 0, 90, 90}, 45, RED);
        })));
        masked->setPosition(300, 100);
        const auto tiny = root.add<Image>(framedSquare());
        tiny->setScale(0.3);
        tiny->setPosition(20, 150);
        root.add<TextField>("Hold'em", TextFormat{.size = 24, .color = WHITE})->setPosition(20, 100);
        Bitmap picture = driver.screenshot();
        unsetenv(Window::PAINTER_VARIABLE);
        return picture;
    };
    const Bitmap gpu = pictureBy("gpu");
    const Bitmap cpu = pictureBy("cpu");
    ASSERT_EQ(cpu.width, gpu.width);
    // Bilinear filters weigh texels in steps of their own; where an edge meets a pixel's centre, either side may take
    // it.
    const auto [largest, beyond] = differences(gpu, cpu, 8);
    EXPECT_LE(beyond, 12) << "largest difference " << largest;
    if (beyond > 12) {
        gpu.savePng(testing::TempDir() + "gpu.png");
        cpu.savePng(testing::TempDir() + "cpu.png");
    }
}

TEST(BackEnds, EachCopiesABoxOfOneTargetIntoAnother) {
    for (const char* const painter : {"gpu", "cpu"}) {
        setenv(Window::PAINTER_VARIABLE, painter, 1);
        Driver driver{{.screen = {200, 100}}};
        PaintBackend& backend = driver.runtime().window().backend();
        const auto from = backend.makeStore(40, 30, true);
        const auto into = backend.makeStore(40, 30, true);
        backend.setTarget(from.get());
        backend.fill(0xFFFF0000);
        backend.setTarget(into.get());
        backend.fill(0xFF0000FF);
        // The box covers columns 10 to 29 and rows 5 to 14 and lands at the same place in the
        // other target. The pixels checked are its first and last corners and the neighbours just
        // outside.
        backend.copy(*from, {10, 5, 20, 10});
        const Bitmap picture = backend.readTarget();
        // The target is released before the two stores go out of scope.
        backend.setTarget(nullptr);
        unsetenv(Window::PAINTER_VARIABLE);
        EXPECT_EQ(picture.colorAt(10, 5), RED) << painter;
        EXPECT_EQ(picture.colorAt(29, 14), RED) << painter;
        EXPECT_EQ(picture.colorAt(9, 5), BLUE) << painter;
        EXPECT_EQ(picture.colorAt(30, 14), BLUE) << painter;
        EXPECT_EQ(picture.colorAt(10, 15), BLUE) << painter;
    }
}

TEST_F(DisplayTest, DrawsInBatchesAndOnlyAfterAChange) {
    const auto texture = framedSquare();
    for (int index = 0; index < 50; ++index)
        root.add<Image>(texture);
    EXPECT_TRUE(stage.drawIfChanged());
    // Fifty images share one texture, so nothing forces a new batch between them.
    EXPECT_EQ(stage.paint().batchCount(), 1U);

    // The image is at 0 already, so setting it there again must not count as a change.
    root.children()[0]->setX(0);
    driver.wait(1);
    EXPECT_FALSE(stage.drawIfChanged());
    root.children()[0]->setX(1);
    EXPECT_TRUE(stage.drawIfChanged());
}

TEST_F(DisplayTest, StageEventsReachDescendantsOnceAndReaddingRaises) {
    const auto holder = create<Sprite>();
    const auto leaf = holder->add<Quad>(1, 1);
    std::vector<std::string> heard;
    for (const auto type : {Events::ADDED_TO_STAGE, Events::REMOVED_FROM_STAGE})
        leaf->addEventListener(type, leaf, [&](Event& event) { heard.emplace_back(event.type); });
    // Removes the holder once more while its removal is being announced; that must neither recurse
    // nor raise the event again.
    holder->addEventListener(Events::REMOVED_FROM_STAGE, holder, [&] { holder->removeFromParent(); });

    root.addChild(holder);
    root.add<Sprite>();
    // Adding a child that is already there moves it to the front without taking it off the stage,
    // so the leaf hears nothing.
    root.addChild(holder);
    EXPECT_EQ(root.children().back(), holder);
    holder->removeFromParent();
    EXPECT_THAT(heard, ElementsAre(Events::ADDED_TO_STAGE, Events::REMOVED_FROM_STAGE));
    EXPECT_THROW(holder->addChild(holder), std::invalid_argument);
}

TEST_F(DisplayTest, ClipsKeepFrameDurationsAndCompleteOnceButNeverAfterDisposal) {
    int completions = 0;
    const auto play = [&] {
        const auto clip = root.add<MovieClip>(std::vector(3, framedSquare()), 10);
        clip->setLoop(false);
        clip->setFrameDuration(0, 1);
        clip->addEventListener(Events::COMPLETE, Owner::none(), [&] { ++completions; });
        stage.juggler().add(clip->playback());
        return clip;
    };
    const auto kept = play();
    const auto disposed = play();
    // The first frame lasts 1 s and the others 0.1 s each, so the third begins at 1.1 s and the
    // clip completes at 1.2 s. At 1.15 s the last frame is showing, but nothing is complete.
    driver.wait(1.15);
    EXPECT_EQ(kept->currentFrame(), 2);
    EXPECT_EQ(completions, 0);

    disposed->dispose();
    driver.wait(2);
    EXPECT_EQ(completions, 1);
    // Both playbacks must have left the juggler, the finished one as well as the disposed one.
    EXPECT_EQ(stage.juggler().size(), 0U);
}

TEST_F(DisplayTest, ImageFilesDecodeOrAreRefused) {
    const TemporaryDirectory directory;
    Bitmap{1, 1, {200, 100, 0, 128}}.savePng(directory.path() / "dot.png");
    const std::string png = readFile(directory.path() / "dot.png").bytes.value();

    // Colours are stored multiplied by their alpha: 200 x 128 / 255 is about 100, and 100 x 128 /
    // 255 about 50.
    EXPECT_THAT(Bitmap::decodeImage(png).pixels, ElementsAre(100, 50, 0, 128));
    EXPECT_ANY_THROW(Bitmap::decodeImage(png.substr(0, 20)));
    EXPECT_ANY_THROW(Bitmap::decodeAtf(png));
    // The length is given because the text contains zeros, at which it would otherwise be cut off.
    // The header is well formed and promises one pixel; what follows it cannot be unpacked.
    EXPECT_ANY_THROW(Bitmap::decodeAtf(std::string("BXTX\1\0\0\0\1\0\0\0junk", 16)));
}

TEST_F(DisplayTest, AnAtlasPageArrivesWholeOrIsRefused) {
    constexpr char WIDTH = 8, HEIGHT = 37;
    Bitmap picture = Bitmap::filled(WIDTH, HEIGHT, BLACK);
    // Makes neighbouring pixels differ, so that a row missing, repeated or out of place would
    // show. The largest value, 6 x 36 + 7 = 223, still fits a byte.
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            picture.pixels[4 * (y * WIDTH + x) + 2] = 6 * y + x;
    std::string packed(ZSTD_compressBound(picture.pixels.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), picture.pixels.data(), picture.pixels.size(), 1));
    // The height in the header can be set apart from the rows that are packed, to promise one too
    // few or one too many. `packed` is taken by reference, so the byte dropped from it further
    // down is missing from the next page too.
    const auto page = [&](char height) { return "BXTX" + std::string{WIDTH, 0, 0, 0, height, 0, 0, 0} + packed; };

    // Half size at two pixels to the unit puts each pixel of the picture on exactly one of the
    // window, so the rows can be compared without blending.
    root.add<Image>(Texture::fromAtf(page(HEIGHT)))->setScale(0.5);
    driver.runtime().loseGpuContext();
    const Bitmap shown = driver.screenshot();
    for (int y = 0; y < HEIGHT; ++y)
        EXPECT_EQ(shown.colorAt(3, y), picture.colorAt(3, y)) << y;

    EXPECT_ANY_THROW(Texture::fromAtf(page(HEIGHT - 1)));
    EXPECT_ANY_THROW(Texture::fromAtf(page(HEIGHT + 1)));
    packed.pop_back();
    EXPECT_ANY_THROW(Texture::fromAtf(page(HEIGHT)));
}

TEST_F(DisplayTest, DrawingByPartsFollowsAPictureUploadedAgainInPlace) {
    const auto picture = Texture::fromBitmap(Bitmap::filled(40, 40, RED));
    root.add<Image>(picture);
    Repainter repainter;
    // Reads the window itself, not a fresh screenshot, since the point is what the repainter left
    // there.
    const auto shownColor = [&] {
        repainter.draw(stage.paint());
        repainter.present();
        return driver.runtime().window().readPixels().colorAt(20, 20);
    };
    EXPECT_EQ(shownColor(), RED);
    picture->upload(Bitmap::filled(40, 40, BLUE)); // The same quads, over other pixels.
    EXPECT_EQ(shownColor(), BLUE);
}

TEST_F(DisplayTest, WhatHasNotChangedIsDrawnAgainFromItsRecordingOnlyWhileItHolds) {
    const auto picture = Texture::fromBitmap(Bitmap::filled(20, 20, RED));
    const auto figure = root.add<Sprite>();
    const auto hat = figure->add<Sprite>();
    hat->add<Image>(picture)->setPosition(10, 0);
    const auto body = figure->add<Quad>(20, 40, GREEN);
    const auto hidden = figure->add<Sprite>();
    const auto inHidden = hidden->add<Quad>(10, 10, BLUE);
    hidden->setVisible(false);
    const auto other = root.add<Sprite>();
    other->setPosition(300, 0);
    root.add<Image>(picture)->setPosition(0, 150);
    figure->setPosition(40, 40);

    // The changes are applied one after another to the same scene, and the order counts: the clip
    // cuts the hat only because the hat has just moved to `other`, where it spans 14 to 34 and is
    // cut at 18. The picture uploaded anew is used in two places, and both must follow.
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"a part deep inside moves", [&] { hat->children()[0]->setX(14); }},
        {"the figure turns", [&] { figure->setRotation(0.1); }},
        {"a parent fades", [&] { figure->setAlpha(0.5); }},
        {"a hidden part changes, then shows",
         [&] {
             inHidden->setColor(WHITE);
             hidden->setVisible(true);
         }},
        {"a part goes to another parent", [&] { other->addChild(hat); }},
        {"a clip cuts a part",
         [&] {
             other->setClipRect(Rect{0, 0, 18, 10});
         }},
        {"a picture is uploaded again in place", [&] { picture->upload(Bitmap::filled(20, 20, BLUE)); }},
        {"a colour changes", [&] { body->setColor(WHITE); }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        // Draws the scene as it is, so that there is something recorded for the change to make out
        // of date.
        stage.drawIfChanged();
        apply();
        stage.markChanged();
        EXPECT_TRUE(stage.drawIfChanged());
        const Bitmap shown = driver.runtime().window().readPixels();
        // The frame made with the help of recordings must match one taken by a screenshot of the
        // same scene, pixel for pixel.
        EXPECT_TRUE(shown == driver.screenshot());
    }
}

TEST_F(DisplayTest, DrawingByPartsLeavesOutOnlyWhatAnOpaquePictureHides) {
    // A red mote beneath a picture moves away; where it was, whatever the picture lets through must be drawn again,
    // and whatever it shows.
    const Bitmap whole = Bitmap::filled(100, 100, WHITE);
    // One clear pixel, in the third band of rows that an atlas page is unpacked in: in the middle of where the mote
    // was, or where the filter reads it only for the edge of the mote.
    const auto holed = [&](int x) {
        // Works on a copy, so `whole` stays opaque for the other cases. The mote starts at 60 and
        // the picture at 20, so the mote lies over columns 40 to 49: column 45 is in its middle,
        // and 39 and 50 are the nearest ones beside it.
        Bitmap picture = whole;
        std::fill_n(picture.pixels.begin() + 4 * (47 * 100 + x), 4, 0);
        return picture;
    };
    Bitmap dotted = Bitmap::filled(100, 100, BLACK);
    // Clears the alpha as well, which makes the picture transparent all over before one pixel is
    // set to opaque white.
    std::ranges::fill(dotted.pixels, 0);
    std::fill_n(dotted.pixels.begin() + 4 * (47 * 100 + 45), 4, 255);
    struct Case {
        std::string_view name;
        std::function<Ptr<Texture>()> picture;
        double rotation = 0;
        double alpha = 1;
        std::optional<Rect> clip;
        /// Where the mote starts, over what the picture does not hide.
        Point mote{60, 60};
    };
    // Two cases turn on position. Turned by 0.2 about (20, 20), the picture's top edge is at about
    // y = 35 where x is 95, so a mote at (95, 22) lies inside the picture's bounding box but above
    // the picture. The clip ends at x = 65 and so leaves half of the mote at 60 to 70 uncovered.
    const Case cases[] = {
        {"a whole picture", [&] { return Texture::fromBitmap(whole); }},
        {"a picture with a hole", [&] { return Texture::fromBitmap(holed(45)); }},
        {"a picture with a hole at the edge", [&] { return Texture::fromBitmap(holed(39)); }},
        {"a picture with a hole at the far edge", [&] { return Texture::fromBitmap(holed(50)); }},
        {"an atlas page with a hole", [&] { return Texture::fromAtf(packed(holed(45))); }},
        {"a clear picture with one white pixel", [&] { return Texture::fromBitmap(dotted); }},
        {"a turned picture", [&] { return Texture::fromBitmap(whole); }, 0.2, 1, std::nullopt, {95, 22}},
        {"a faded picture", [&] { return Texture::fromBitmap(whole); }, 0, 0.9},
        {"a clipped picture", [&] { return Texture::fromBitmap(whole); }, 0, 1, Rect{20, 20, 45, 100}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        const auto scene = root.add<Sprite>();
        scene->add<Quad>(200, 150, GREEN);
        const auto mote = scene->add<Quad>(10, 10, RED);
        mote->setPosition(example.mote.x, example.mote.y);
        const auto holder = scene->add<Sprite>();
        holder->setClipRect(example.clip);
        const auto cover = holder->add<Image>(example.picture());
        cover->setPosition(20, 20);
        cover->setRotation(example.rotation);
        cover->setAlpha(example.alpha);
        // New for each case, so that its first draw knows nothing of the case before.
        Repainter repainter;
        repainter.draw(stage.paint());
        mote->setPosition(170, 120);
        // Two areas are expected, the place the mote left and the one it went to; the latter is
        // clear of the cover, which ends at 120 when not turned.
        const auto areas = repainter.draw(stage.paint());
        repainter.present();
        EXPECT_EQ(areas.size(), 2U);
        const Bitmap shown = driver.runtime().window().readPixels();
        EXPECT_TRUE(shown == driver.screenshot());
        scene->removeFromParent();
    }
}

TEST_F(DisplayTest, PagesUnpackedAheadAreHandedOutWholeAndOnlyInTheirOrder) {
    const auto pack = packed;
    Bitmap first = Bitmap::filled(8, 37, BLACK);
    // The product wraps round at 256, which gives varied bytes in all four channels, alpha
    // included.
    for (std::size_t index = 0; index < first.pixels.size(); ++index)
        first.pixels[index] = static_cast<std::uint8_t>(index * 7);
    const Bitmap second = Bitmap::filled(5, 3, 0x336699);
    // The middle page is cut after 20 bytes: its header of 12 is whole, but only 8 bytes of packed
    // pixels are left.
    const std::string pages[] = {pack(first), pack(second).substr(0, 20), pack(second)};
    const TemporaryDirectory folder;
    std::vector<std::filesystem::path> files;
    for (const auto& page : pages) {
        files.push_back(folder.path() / std::to_string(files.size()));
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the decoder opens it.
        std::ofstream(files.back(), std::ios::binary) << page;
    }

    AtlasDecoder decoder;
    decoder.setWorkerCount(2);
    decoder.decodeAhead(files);
    // Asking out of turn gets nothing and must not use up the page, which is still handed out
    // below when its turn comes.
    EXPECT_FALSE(decoder.take(pages[2])) << "not the next page";
    const auto shown = decoder.take(pages[0]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::pair(shown->width(), shown->height()), std::pair(8, 37));
    EXPECT_TRUE(std::ranges::equal(shown->bytes(), first.pixels));
    EXPECT_FALSE(decoder.take(pages[1])) << "a damaged page is left to the caller";
    EXPECT_TRUE(std::ranges::equal(decoder.take(pages[2]).value().bytes(), second.pixels));
    EXPECT_FALSE(decoder.take(pages[0])) << "each page is handed out once";
    // The damaged page and the requests that got nothing are not counted.
    EXPECT_EQ(decoder.takenCount(), 2);

    // Past the limit, whole pages are not held in memory: the caller unpacks them straight into their textures.
    AtlasDecoder limited;
    limited.setWorkerCount(2);
    // The limit is the size of the first page unpacked, 8 x 37 x 4 = 1184 bytes, so the 60 bytes
    // of the second already go past it.
    limited.setAheadLimit(first.pixels.size());
    limited.decodeAhead({files[0], files[2], files[0]});
    EXPECT_TRUE(limited.take(pages[0])) << "the first page is unpacked, whatever the limit";
    EXPECT_FALSE(limited.take(pages[2]));
    EXPECT_FALSE(limited.take(pages[0])) << "nor any page after one past the limit";
}

} // namespace
} // namespace boxcar::test
