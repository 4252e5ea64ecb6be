/*
 * Checks how AssetsManager loads, counts, shares, evicts and restores assets, using small files
 * that the tests write themselves. The fixture sets up the shared instance and notes its events as
 * short texts in one list. Requests are made first and the files arrive during driver.step(), so
 * what is heard before a step came from assets that were there already.
 */
#include "asset/main/AssetsManager.hpp"

#include "library/AssetFiles.hpp"
#include "platform/display/Image.hpp"

#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <zstd.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AssetsManagerTest : public AssetFiles {
protected:
    AssetsManagerTest() {
        assets.assetPath = "app:/";
        // With a single connection the files are read one after another, which makes the order of
        // reads and events predictable.
        assets.maxConnectionLimit = 1;
        // Room for one zone means that loading a second one evicts the first.
        assets.maxAssetZoneCapacity = 1;
        assets.init();
        for (const auto* name : {"a.png", "b.png", "c.png"})
            writeImage(name);

        // Noted as loaded/total, so "1/2" is the first of two assets.
        listen(AssetsManagerEvent::ZONE_SINGLE_ASSET_READY, [](const Payload& data) {
            const auto& zone = data.as<AssetZone>();
            return std::to_string(zone.loadedAssetCount) + "/" + std::to_string(zone.totalAssetCount);
        });
        listen(AssetsManagerEvent::ZONE_READY, [](const Payload& data) { return data.as<AssetZone>().name; });
        listen(AssetsManagerEvent::GROUP_LOADED, [](const Payload& data) { return data.as<AssetGroup>().name; });
        listen(AssetsManagerEvent::ASSET_LOAD_FAILED,
               [](const Payload& data) { return "failed " + data.as<ResourceObj>().name; });
        listen(AssetContextEvent::RESTORATION_PROCESS_STARTED, [](const Payload&) { return "restoring"; });
        listen(AssetContextEvent::RESTORATION_PROCESS_FINISHED, [](const Payload&) { return "restored"; });
    }

    void listen(std::string_view type, std::function<std::string(const Payload&)> describe) {
        // The listener outlives this call, so it keeps its own copy of the function.
        assets.addEventListener(type, Owner::none(),
                                [=, this](Event& event) { heard.push_back(describe(event.data)); });
    }

    // Writes a compressed page of one colour, as the atlases with the ending .atf need it.
    void writePage(const std::string& name, Color color) {
        const auto pixels = Bitmap::filled(8, 4, color).pixels;
        // The buffer starts at the largest size that the compression could need and is then cut to
        // the size it did use.
        std::string packed(ZSTD_compressBound(pixels.size()), '\0');
        packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), 1));
        // The length is given because the header contains zero bytes, at the first of which a
        // plain literal would end.
        write(name, std::string("BXTX\x08\0\0\0\x04\0\0\0", 12) + packed);
    }

    /// Every picture covers the whole page.
    TextureAtlasAssetItem writeAtlas(const std::string& name, Color color, std::vector<std::string> pictures) {
        // The ending decides the format, so a caller must pair it with the matching list of the
        // zone or the matching load method.
        name.ends_with(".atf") ? writePage(name, color) : writeImage(name, color);
        std::string xml = "<atlas>";
        for (const auto& picture : pictures)
            xml += "<region name='" + picture + "' x='0' y='0' width='8' height='4'/>";
        write(name + ".xml", xml + "</atlas>");
        return {name, name + ".xml"};
    }

    void loadZone(std::string name, std::vector<std::string> textures) {
        AssetZone zone;
        zone.name = std::move(name);
        zone.textures = std::move(textures);
        assets.loadAssetZone(zone);
    }

    AssetsManager& assets = AssetsManager::instance();
};

TEST_F(AssetsManagerTest, AZoneCountsEachPathOnceEvenWhenItIsThereAlready) {
    // Loaded outside a zone and with false as the last argument, so the zone below finds the file
    // present though not cached.
    assets.loadTexture("a.png", {}, false);
    driver.step();

    AssetZone zone;
    zone.name = "saloon";
    // The two lists name five entries but only two paths, so the total is 2. a.png counts at once
    // as "1/2"; b.png follows with the step, and serves as texture and bitmap alike.
    zone.textures = {"a.png", "a.png", "a.png", "b.png"};
    zone.bitmaps = {"b.png"};
    assets.loadAssetZone(zone);
    EXPECT_THAT(heard, ElementsAre("1/2"));
    driver.step();
    EXPECT_THAT(heard, ElementsAre("1/2", "2/2", "saloon"));
    EXPECT_TRUE(assets.getBitmap("b.png"));
    // Being used by a zone does not turn the earlier uncached load into a cached one.
    EXPECT_FALSE(assets.isAssetCached("a.png"));
}

TEST_F(AssetsManagerTest, ANewZoneEvictsTheOldOneAndItsGroupsButKeepsWhatTheyShare) {
    loadZone("first", {"a.png", "b.png"});
    driver.step();
    write("notes.xml", "<note/>");
    const auto group = std::make_shared<AssetGroup>();
    group->name = "extras";
    group->textFiles = {"notes.xml"};
    group->callback = [&](const auto&) { heard.push_back("callback"); };
    assets.loadAssetGroup(group);
    driver.step();
    EXPECT_TRUE(assets.getXML("notes.xml").child("note"));

    heard.clear();
    // The name alone identifies a zone: it is still loaded, so it is ready again at once and the
    // empty list does not matter. The group likewise answers without a step, its callback before
    // its event.
    loadZone("first", {});
    assets.loadAssetGroup(group);
    EXPECT_THAT(heard, ElementsAre("first", "callback", "extras"));

    loadZone("second", {"b.png", "c.png"});
    driver.step();
    // b.png is read only once, because the second zone takes it over before the first one's assets
    // are dropped. a.png and the group's notes.xml belong to the first zone alone and go with it.
    EXPECT_THAT(reads(), ElementsAre("a.png", "b.png", "notes.xml", "c.png"));
    EXPECT_FALSE(assets.getTexture("a.png"));
    EXPECT_FALSE(assets.getTEXT("notes.xml"));
    EXPECT_TRUE(assets.getImage("b.png"));

    // This also drops what the current zone still uses.
    assets.removeAllCache();
    EXPECT_FALSE(assets.getTexture("b.png"));
}

TEST_F(AssetsManagerTest, ARefusedOrIncompleteZoneIsNeverReady) {
    // A zone without a name and one without assets are turned away, so a.png is not loaded on
    // behalf of the first.
    loadZone("", {"a.png"});
    loadZone("bare", {});
    // The missing file is reported and not counted, which leaves the zone at 1 of 2.
    loadZone("holed", {"missing.png", "a.png"});
    driver.step();
    // The unfinished zone keeps its name taken. Asking for it again, even with a list that could
    // be loaded, only logs that it is not loaded yet.
    loadZone("holed", {"a.png"});

    EXPECT_THAT(heard, ElementsAre("failed missing.png", "1/2"));
    for (const auto* line :
         {"must to have a unique name", "Empty AssetZone : name :bare", "not loaded yet : name :holed"})
        EXPECT_TRUE(driver.hasLogged(line)) << line;
}

TEST_F(AssetsManagerTest, SearchesHonourTheKindOfAtlasAndHandOutTheSameTextures) {
    AssetZone zone;
    zone.name = "saloon";
    // The frames are listed out of order to show that a sequence is sorted by name. The picture
    // hat is in both atlases of the zone, so a search has to choose between them.
    zone.textureAtlasses = {writeAtlas("a.png", 0, {"hat", "walk_02", "walk_10", "walk_01"})};
    zone.atfTextureAtlasses = {writeAtlas("z.atf", 0, {"hat"})};
    assets.loadAssetZone(zone);
    // This atlas belongs to no zone, which sets it apart for the searches limited to the zone.
    assets.loadATFTextureAtlas(writeAtlas("outside.atf", 0, {"cactus"}), {}, false);
    driver.step();

    // The second argument limits the search to the zone. With both kinds allowed, the .atf atlas
    // wins.
    EXPECT_EQ(assets.searchAndGetTextureFromAtlases("hat", true), assets.getTextureAtlas("z.atf")->getTexture("hat"));
    // The last two arguments admit plain and .atf atlases in turn; with the latter shut out, hat
    // comes from a.png. The texture is the very one that an image from that atlas uses.
    EXPECT_EQ(assets.searchAndGetTextureFromAtlases("hat", false, true, false),
              assets.getImageFromTextureAtlas("a.png", "hat")->texture());
    EXPECT_TRUE(assets.searchAndGetTextureFromAtlases("cactus"));
    EXPECT_FALSE(assets.searchAndGetTextureFromAtlases("cactus", true));

    const auto frames = assets.searchAndGetTextureSequenceFromAtlases("walk_", true);
    for (const auto& frame : require(frames))
        heard.push_back(frame->name());
    EXPECT_THAT(heard, ElementsAre("1/2", "2/2", "saloon", "walk_01", "walk_02", "walk_10"));
    EXPECT_EQ(assets.searchAndGetTextureSequenceFromAtlases("walk_"), frames);
    // The walk frames are only in a plain atlas, so a search of .atf atlases alone finds none.
    EXPECT_FALSE(assets.searchAndGetTextureSequenceFromAtlases("walk_", false, false, true));
    EXPECT_FALSE(driver.hasLogged("ERROR"));
}

TEST_F(AssetsManagerTest, AZoneSearchComplainsOnlyOfTheMissingAtlasesThatItPasses) {
    AssetZone zone;
    zone.name = "saloon";
    // The absent atlas stands second, so a search that succeeds in the first never gets to it.
    zone.atfTextureAtlasses = {writeAtlas("first.atf", 0, {"hat"}), {"absent.atf", "absent.xml"}};
    zone.textureAtlasses = {writeAtlas("a.png", 0, {"cactus"})};
    assets.loadAssetZone(zone);
    driver.step();

    EXPECT_TRUE(assets.searchAndGetTextureFromAtlases("hat", true));
    EXPECT_FALSE(driver.hasLogged("there is no Texture Atlas"));
    // cactus is in a plain atlas, and those are searched after the .atf ones. The search therefore
    // passes absent.atf and logs it, but goes on and still finds the picture.
    EXPECT_TRUE(assets.searchAndGetTextureFromAtlases("cactus", true));
    EXPECT_TRUE(driver.hasLogged("there is no Texture Atlas: absent.atf"));
}

TEST_F(AssetsManagerTest, AtlasesOfBothKindsComeBackFromTheirFilesInOneRestoration) {
    Stage& stage = driver.showEmptyStage();
    assets.loadATFTextureAtlas(writeAtlas("left.atf", 0xFF0000, {"left"}), {});
    assets.loadTextureAtlas(writeAtlas("right.png", 0x0000FF, {"right"}), {});
    // Never shown; it is there to be removed in the middle of the restoration.
    assets.loadATFTextureAtlas(writeAtlas("spare.atf", 0, {}), {});
    driver.step();
    for (const auto& [name, x] : {std::pair{"left", 0}, {"right", 400}}) {
        const auto image = stage.add<Image>(assets.searchAndGetTextureFromAtlases(name));
        image->setX(x);
        image->setSize(400, 450);
    }
    // The file changes from red to green after loading, so green on the screen proves that the
    // page was read again.
    writePage("left.atf", 0x00FF00);

    driver.runtime().loseGpuContext();
    // A second loss before the first is dealt with must not start a second restoration.
    driver.runtime().loseGpuContext();
    // The removed atlas no longer has to come back, and the restoration must still finish without
    // it.
    assets.removeAsset("spare.atf");
    EXPECT_THAT(heard, ElementsAre("restoring"));
    driver.step();
    EXPECT_THAT(heard, ElementsAre("restoring", "restored"));
    const Bitmap picture = driver.screenshot();
    // One sample from each image: the left shows the new file, the right its unchanged blue.
    EXPECT_EQ(picture.colorAt(320, 360), 0x00FF00u);
    EXPECT_EQ(picture.colorAt(960, 360), 0x0000FFu);
}

} // namespace
} // namespace boxcar::test
