/*
 * Checks how ResourcesManager queues, reads, caches and announces files from a temporary
 * directory. The fixture limits the shared loader to one connection and notes loaded and failed
 * files in one list, so the tests can state the exact order. A request may start its reading at
 * once, but results arrive only with driver.step().
 */
#include "resource/ResourcesManager.hpp"

#include "library/AssetFiles.hpp"
#include "platform/display/Image.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ResourcesManagerTest : public AssetFiles {
protected:
    ResourcesManagerTest() {
        loader.assetPath = "app:/";
        // One connection makes the queue visible: a file has to be done before the next is begun.
        loader.maxConnectionLimit = 1;
        // Each file contains its own name, so its data tells which one was read.
        for (const auto* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            write(name, name);
        note(ResourceLumoEvent::NEW_RESOURCE_LOADED, "event ");
        note(ResourceLumoEvent::RESOURCE_FAILED, "failed ");
    }

    void note(std::string_view type, const std::string& label) {
        loader.addEventListener(type, Owner::none(), [=, this](Event& event) {
            heard.push_back(label + event.data.as<ResourceObj>().name);
        });
    }

    // Returns the shared request, so a test can look at it after loading.
    Ptr<ResourceObj> load(ResourceObj request) {
        const auto shared = std::make_shared<ResourceObj>(std::move(request));
        loader.loadResource(shared);
        return shared;
    }

    ResourcesManager& loader = ResourcesManager::getInstance();
};

TEST_F(ResourcesManagerTest, LoadsOneFileAtATimeAndQueuesACallbacksRequestLast) {
    // A request with a callback gets the callback instead of the event, so there is no "event
    // a.txt" below.
    const auto first = load({.name = "a.txt", .callBackFunc = [&](const Ptr<ResourceObj>& file) {
                                 heard.push_back("callback " + file->loader->data());
                                 // Made in the middle of the queue's work, this request still
                                 // lines up behind b.txt and c.txt.
                                 load({.name = "d.txt"});
                             }});
    load({.name = "b.txt", .isCaching = true});
    load({.name = "c.txt"});
    // Only the first file is being read yet; the others wait for the connection.
    EXPECT_THAT(reads(), ElementsAre("a.txt"));
    EXPECT_THAT(heard, IsEmpty());

    driver.step();
    EXPECT_THAT(heard, ElementsAre("callback a.txt", "event b.txt", "event c.txt", "event d.txt"));
    EXPECT_FALSE(loader.isCached("a.txt"));
    // An uncached file gives up its data once it has been delivered, so a callback must use it
    // right away.
    EXPECT_EQ(first->loader->data(), "");
    EXPECT_EQ(loader.getFromResources("b.txt").as<std::string>(), "b.txt");
}

TEST_F(ResourcesManagerTest, ARepeatedRequestReplacesTheEarlierOneAtTheEndOfTheQueue) {
    // Must never run: a repeated request drops the earlier one together with its callback.
    const auto dropped = [&](const auto&) { heard.push_back("dropped"); };
    load({.name = "a.txt", .callBackFunc = dropped});
    load({.name = "b.txt", .callBackFunc = dropped});
    load({.name = "c.txt"});
    // The queue a, b, c becomes a, c, b here and c, b, a with the next line, although a.txt came
    // first and held the connection.
    load({.name = "b.txt"});
    load({.name = "a.txt"});
    driver.step();
    EXPECT_THAT(heard, ElementsAre("event c.txt", "event b.txt", "event a.txt"));
}

TEST_F(ResourcesManagerTest, NothingThatBefallsOneRequestHoldsUpTheQueue) {
    load({.name = "a.txt"});
    // The exception is kept for the driver's list of errors and does not stop the files behind
    // this one.
    load({.name = "b.txt", .callBackFunc = [](const auto&) { throw std::runtime_error("clumsy"); }});
    // Plain text under the name of an image, so reading succeeds and decoding fails.
    write("broken.png");
    // Of these eight, missing.txt and broken.png are announced as failed and c.txt as loaded. The
    // other five raise no event at all.
    for (const auto* name : {"missing.txt", "", "plain", "atlas.hd.png", "loud.PNG", "broken.png", "../a.txt", "c.txt"})
        load({.name = name});
    // Cancelled while it holds the only connection, which must be freed for the rest of the queue.
    loader.cancelLoadingResource("a.txt");
    driver.step();

    EXPECT_THAT(heard, ElementsAre("failed missing.txt", "failed broken.png", "event c.txt"));
    EXPECT_THAT(driver.takeErrors(), ElementsAre("clumsy"));
    for (const auto* line : {"resource object must to have name!!", "must contains file extension",
                             "wrong url --> atlas.hd.png", "wrong url --> loud.PNG", "not defined Resource Type"})
        EXPECT_TRUE(driver.hasLogged(line)) << line;
}

TEST_F(ResourcesManagerTest, AFailureFreesItsConnectionForTheNextFileBeforeItIsReported) {
    std::vector<std::string> readWhenFailed;
    // Notes which files have been begun at the moment the failure is announced: a.txt is already
    // among them.
    loader.addEventListener(ResourceLumoEvent::RESOURCE_FAILED, Owner::none(),
                            [&](Event&) { readWhenFailed = reads(); });
    load({.name = "missing.txt"});
    load({.name = "a.txt"});
    driver.step();
    EXPECT_THAT(readWhenFailed, ElementsAre("missing.txt", "a.txt"));
    EXPECT_THAT(heard, ElementsAre("failed missing.txt", "event a.txt"));
}

TEST_F(ResourcesManagerTest, AGroupCompletesOnceWithItsLastFile) {
    loader.addEventListener(ResourceGroupLumoEvent::NEW_RESOURCE_GROUP_LOADED, Owner::none(), [&](Event& event) {
        heard.push_back("group " + std::to_string(event.data.as<ResourcesGroupObj>().id));
    });
    const auto group = std::make_shared<ResourcesGroupObj>();
    for (const auto* name : {"a.txt", "b.txt"})
        group->resourceObjs.push_back(std::make_shared<ResourceObj>(ResourceObj{.name = name}));
    // The returned id is the one that the group's event carries later.
    EXPECT_EQ(loader.loadResourcesGroup(group), 1);
    driver.step();
    // A later load of a member must not complete the group again, so only its own event follows.
    load({.name = "a.txt"});
    driver.step();
    EXPECT_THAT(heard, ElementsAre("event a.txt", "event b.txt", "group 1", "event a.txt"));
}

TEST_F(ResourcesManagerTest, InitialFilesAreAnnouncedApartAndOutliveAnOrdinaryClearing) {
    for (const auto type :
         {ResourceInitialLumoEvent::INITIAL_RESOURCES_LOADED, ResourceInitialLumoEvent::ALL_INITIAL_RESOURCES_LOADED})
        loader.addEventListener(type, Owner::none(), [&](Event& event) { heard.emplace_back(event.type); });
    loader.initialResources = {"a.txt", "b.txt"};
    loader.init();
    // Requested after the initial files, and announced with the ordinary event that they do not
    // raise.
    load({.name = "c.txt", .isCaching = true});
    driver.step();
    EXPECT_THAT(heard, ElementsAre("initialresourcesloaded", "initialresourcesloaded", "allinitialresourcesloaded",
                                   "event c.txt"));
    // The list is emptied once its files have loaded.
    EXPECT_THAT(loader.initialResources, IsEmpty());

    // By default the initial files stay in the cache; only false clears them as well.
    loader.clearCache();
    EXPECT_TRUE(loader.isCached("a.txt"));
    EXPECT_FALSE(loader.isCached("c.txt"));
    loader.clearCache(false);
    EXPECT_FALSE(loader.isCached("a.txt"));
}

TEST_F(ResourcesManagerTest, AnImageIsAPlaceholderUntilItHasLoaded) {
    writeImage("red.png");
    // The request itself starts the loading and meanwhile gives a placeholder 50 wide. Asking
    // twice does not read the file twice.
    EXPECT_EQ(loader.getFromResources("red.png").as<Image>().width(), 50);
    EXPECT_EQ(loader.getFromResources("red.png").as<Image>().width(), 50);
    driver.step();
    EXPECT_THAT(reads(), ElementsAre("red.png"));

    const auto first = loader.getFromResources("red.png").shared<Image>();
    // Each request makes a new image, so both can be placed separately, but they share one
    // texture.
    const auto second = loader.getFromResources("red.png").shared<Image>();
    EXPECT_EQ(first->width(), 8);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->texture(), second->texture());
}

TEST_F(ResourcesManagerTest, AModuleCanOnlyNameFactoriesOfTheProgram) {
    Module::registerFactory("square", [] { return create<Quad>(7, 7); });
    write("shapes.module", R"({"Tile": "square"})");
    // The value is not the name of a registered factory, so the whole module fails to load.
    write("foreign.module", R"({"Tile": "/bin/sh"})");
    load({.name = "shapes.module", .isCaching = true});
    load({.name = "foreign.module", .isCaching = true});
    driver.step();

    EXPECT_THAT(heard, ElementsAre("event shapes.module", "failed foreign.module"));
    EXPECT_EQ(loader.getFromResources("shapes.module", "Tile").as<Quad>().width(), 7);
    // A name that the loaded module lacks gives a placeholder sprite 30 wide and a line in the
    // log, not an error.
    EXPECT_EQ(loader.getFromResources("shapes.module", "Ring").as<Sprite>().width(), 30);
    EXPECT_TRUE(driver.hasLogged("not found Ring in shapes.module"));
    EXPECT_TRUE(loader.getClassFromResources("shapes.module", "Tile"));
    EXPECT_FALSE(loader.getClassFromResources("foreign.module", "Tile"));
}

} // namespace
} // namespace boxcar::test
