/*
 * Loads the sixteen permanent atlases at start-up, counts them in, and asks for the splash screen
 * after the last. Later lookups are passed on to the asset manager, while parsed JSON and embedded
 * pictures are kept in the proxy's own data. The constructor's listeners cover the loading screen
 * during a restoration of the graphics context and end the run when a permanent file fails to
 * load.
 */
#include "game/asset/AssetProxy.hpp"

#include "base/AppScope.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/AssetURLList.hpp"
#include "game/asset/AtlasTextures.hpp"
#include "game/asset/KOTAssetManager.hpp"
#include "game/asset/embed/DependedEmbedAssetsIOS.hpp"
#include "game/asset/embed/EmbedAssets.hpp"
#include "game/screen/ScreenNames.hpp"
#include "log/Logger.hpp"
#include "platform/display/AtlasDecoder.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"

#include <nlohmann/json.hpp>

namespace boxcar {

namespace {

using namespace AssetURLList;
using namespace NotificationList;

// Each row pairs a texture with its XML. The loading order, the total to wait for and the test for
// fatal failures all follow from this table, so a new row needs no other change here.
constexpr std::pair<std::string_view, std::string_view> PERMANENT_ATLASES[] = {
    {InteractiveATF, InteractiveXML},
    {MenuButton, MenuButtonXML},
    {BankATF, BankXML},
    {LoadingScreen, LoadingScreenXML},
    {MainMenuElements, MainMenuElementsXML},
    {PokerRoomATF, PokerRoomXML},
    {DealerRightHandATF, DealerRightHandXML},
    {DealerLeftHandATF, DealerLeftHandXML},
    {GirlLeftHandsATF, GirlLeftHandsXML},
    {GirlRightHandsATF, GirlRightHandsXML},
    {LeftHandATF, LeftHandXML},
    {RightHandATF, RightHandXML},
    {HatATF, HatXML},
    {MiniHatATF, MiniHatXML},
    {TrainPokerRoom, TrainPokerRoomXML},
    {YellowBorder, YellowBorderXML},
};

// Either half counts, as an atlas is of no use without its texture or its description. The
// comparison is exact, so the path must be spelled as in the table.
bool isPermanentFile(std::string_view path) {
    return std::ranges::any_of(PERMANENT_ATLASES,
                               [&](const auto& atlas) { return atlas.first == path || atlas.second == path; });
}

} // namespace

AssetProxy::AssetProxy() : Proxy(NAME) {
    assetManager().addEventListener(AssetContextEvent::RESTORATION_PROCESS_STARTED, this, [] {
        sendNotification(OPEN_LOADING_SCREEN);
        sendNotification(GPU_CONTEXT_RESTORATION_PROCESS_STARTED);
    });
    assetManager().addEventListener(AssetContextEvent::RESTORATION_PROCESS_FINISHED, this, [] {
        sendNotification(CLOSE_LOADING_SCREEN);
        sendNotification(GPU_CONTEXT_RESTORATION_PROCESS_FINISHED);
    });
    // This reports any file that fails, those of zones included; the handler picks out the
    // permanent ones.
    assetManager().addEventListener(AssetsManagerEvent::ASSET_LOAD_FAILED, this,
                                    [this](Event& event) { handleAssetFailed(event.data.as<ResourceObj>().name); });
}

ScreenScaling& AssetProxy::scaling() {
    return ScreenScaling::current();
}

void AssetProxy::loadPermanentAssets() {
    Logger::showLog(std::string("AssetProxy; loadPermanentAssets; _permanentAssetsAreLoading:") +
                    (_permanentAssetsAreLoading ? "true" : "false"));
    [[maybe_unused]] const DependedEmbedAssetsIOS platformAssets;
    // Sets the flag and reads its old value in one step, and nothing resets it. A second round
    // would push the count to 17 and beyond, and each of those atlases would ask for the splash
    // screen again.
    if (std::exchange(_permanentAssetsAreLoading, true))
        return;

    // Where no size of the window shows a design unit at more pixels than the lighter atlases have, they look the
    // same to the player from about half the memory.
    Runtime& runtime = Runtime::instance();
    // With a content and background scaling of 1 and a stage 1067 units wide, a largest screen of
    // 1500 pixels gives about 1.41 and picks the lighter atlases; 1920 pixels give about 1.80 and
    // keep the full ones. If the scaling has not been set yet, the result is NaN, the comparison
    // fails, and the full ones are kept too.
    const double shown =
        scaling().pixelsPerUnit(runtime.largestScreenSize().width, Stage::current().stageRect().size());
    // Chosen before any path is resolved, so that decoding ahead and loading work from the same
    // choice.
    runtime.setAppOverlay(shown <= LIGHTER_DENSITY ? std::filesystem::path(LIGHTER_PICTURES) : std::filesystem::path());

    // The pixels are unpacked ahead on other threads; the files still load, and report, one at a time in this order.
    std::vector<std::filesystem::path> pages;
    // Only textures are listed, since the XML has no pixels to unpack. A path that cannot be
    // resolved is left out here but still requested below, where its failure can be reported.
    for (const auto& each : PERMANENT_ATLASES)
        if (auto file = resolveAppUrl(assetManager().assetPath + std::string(each.first)))
            pages.push_back(std::move(*file));
    appScoped<AtlasDecoder>().decodeAhead(std::move(pages));

    const auto onLoaded = [this](const TextureAtlasResult&) { handlePermanentAssetLoaded(); };
    for (const auto& [texture, xml] : PERMANENT_ATLASES)
        assetManager().loadATFTextureAtlas({std::string(texture), std::string(xml)}, onLoaded, false);
}

// Relies on one call for each atlas: the first fifteen return at the check, and the sixteenth
// changes the screen.
void AssetProxy::handlePermanentAssetLoaded() {
    constexpr std::size_t TOTAL = std::size(PERMANENT_ATLASES);
    ++_loadedPermanentAssetCount;
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "Permanent asset loaded : " + std::to_string(_loadedPermanentAssetCount) + "/" + std::to_string(TOTAL));
    if (_loadedPermanentAssetCount < TOTAL)
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this, "Permanent Asset loading sequence ended");
    sendNotification(CHANGE_SCREEN, ScreenNames::SPLASH, "StartUpCMD.handleRootCreate");
}

// A missing zone file is let pass, and the run goes on without it.
void AssetProxy::handleAssetFailed(const std::string& path) const {
    if (!isPermanentFile(path))
        return;
    // The start-up or the restoration would wait for this file for ever. Exiting saves the game.
    Logger::logError(this, "handleAssetFailed", "The game cannot go on without " + path + ". Please install it again.");
    Runtime::instance().exit(EXIT_FAILURE);
    Runtime::instance().raiseExiting();
}

void AssetProxy::loadZone(AssetZone& zone) {
    assetManager().loadAssetZone(zone);
}

// Parsing comes before the insertion, so a name that throws leaves no entry behind and is tried
// afresh next time. The returned reference is good for as long as the entry stays in the list.
const nlohmann::json& AssetProxy::getJson(std::string_view name) {
    const std::string key(name);
    if (!_data.cachedJsonList.contains(key))
        _data.cachedJsonList.emplace(
            key, std::make_shared<nlohmann::json>(nlohmann::json::parse(EmbedAssets::bytesOf(name))));
    return *_data.cachedJsonList.at(key);
}

Ptr<Texture> AssetProxy::searchAndGetTextureFromAtlases(std::string_view name, bool onlyCurrentZone) const {
    return atlasTexture(name, onlyCurrentZone);
}

Ptr<Texture> AssetProxy::searchAndGetTextureFromPNGAtlases(std::string_view name, bool onlyCurrentZone) const {
    return pngAtlasTexture(name, onlyCurrentZone);
}

Ptr<const TextureList> AssetProxy::searchAndGetTextureSequenceFromAtlases(std::string_view prefix,
                                                                          bool onlyCurrentZone) const {
    return atlasSequence(prefix, onlyCurrentZone);
}

Ptr<CachedTextureAtlas> AssetProxy::getTextureAtlas(std::string_view url) const {
    return assetManager().getTextureAtlas(url);
}

// Decodes the picture anew at each call; getCachedTexture is the one that keeps the result.
Ptr<Texture> AssetProxy::getInternalTexture(std::string_view name) const {
    return Texture::fromBitmap(Bitmap::decodeImage(EmbedAssets::bytesOf(name)));
}

// Callers asking for the same name share one texture, so a change made to it shows for all of
// them.
Ptr<Texture> AssetProxy::getCachedTexture(std::string_view name) {
    const std::string key(name);
    if (!_data.cachedTextureList.contains(key))
        _data.cachedTextureList.emplace(key, getInternalTexture(name));
    return _data.cachedTextureList.at(key);
}

// The description is looked up under the name with XML added: "Hat" needs "HatXML" as well. The
// texture is a new one, not taken from the cache.
Ptr<TextureAtlas> AssetProxy::getInternalTextureAtlas(std::string_view name) const {
    const auto description = TextureAtlas::Description::parse(EmbedAssets::bytesOf(std::string(name) + "XML"));
    return create<TextureAtlas>(getInternalTexture(name), description);
}

KOTAssetManager& AssetProxy::assetManager() const {
    return KOTAssetManager::instance();
}

} // namespace boxcar
