#include "game/view/ui/DebugButtons.hpp"

#include "api/APIActionList.hpp"
#include "api/main/APIManager.hpp"
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "log/Logger.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

constexpr Point FIRST_BUTTON{115, 10};
constexpr double BUTTON_PITCH = 66;
constexpr Size BUTTON_SIZE{60, 26};
constexpr Color AMBER = 0xFFBF00;

constexpr int TROPHY_DRAWS = 8;
constexpr int TROPHY_RANKS = 3;
constexpr int CHIPS_LOST = 500;

std::string cheatLabel() {
    return GameConfig::instance().CHEAT_MODE ? "Cheat ON" : "Cheat OFF";
}

void winPoker() {
    const auto user = proxy<PokerGameProxy>().proxyData().userGameData;
    if (!user)
        return;
    user->rank = 1;
    user->state = PlayerState::CHEAT_AND_WIN;
    sendNotification(NotificationList::FINISH_POKER_GAME);
}

void gainTrophies() {
    Random& random = Runtime::instance().random();
    const TrophyList all = proxy<TrophyProxy>().getAllTrophies();
    TrophyList gained;
    for (int draw = 0; draw < TROPHY_DRAWS && !all.empty(); ++draw) {
        const auto& trophy = all[static_cast<std::size_t>(random.below(static_cast<int>(all.size())))];
        if (trophy->type == TrophyType::SPECIAL)
            continue;
        trophy->rank = 1 + random.below(TROPHY_RANKS);
        trophy->progressCount = trophy->progressValues.at(static_cast<std::size_t>(trophy->rank - 1)) + 1;
        gained.push_back(trophy);
    }
    sendNotification(NotificationList::TROPHY_GAIN, gained);
}

} // namespace

DebugButtons::DebugButtons() {
    const std::pair<std::string, std::string> labelsAndIds[] = {
        {"hide", "hide"},           {cheatLabel(), "cheat"},      {"heyzap", "heyzap"},
        {"win poker", "win poker"}, {"trace char", "trace char"}, {"hidelog", "hidelog"}};
    for (double x = FIRST_BUTTON.x; const auto& [label, id] : labelsAndIds) {
        showDebugOption(label, id, x, FIRST_BUTTON.y);
        x += BUTTON_PITCH;
    }
}

void DebugButtons::showDebugOption(std::string label, std::string id, double x, double y) {
    const auto skin = create<Quad>(BUTTON_SIZE.width, BUTTON_SIZE.height, AMBER);
    skin->setAlpha(0.8);
    const auto button = _buttons.emplace_back(add<Button>());
    button->setName(id);
    button->setDefaultSkin(skin);
    button->setWidth(BUTTON_SIZE.width);
    button->setLabel(std::move(label));
    button->setLabelFormat({.font = std::string(AssetProxy::NEW_FONT()), .size = 12, .color = AssetProxy::BROWN});
    button->setPosition(x, y);
    button->addEventListener(Events::TRIGGERED, this, [this, tapped = button.get()] { handleTap(*tapped); });
}

void DebugButtons::handleTap(Button& button) {
    const std::string& id = button.name();
    if (id == "cheat") {
        GameConfig::instance().CHEAT_MODE = !GameConfig::instance().CHEAT_MODE;
        button.setLabel(cheatLabel());
    } else if (id == "heyzap") {
        APIManager::instance().reportAction(APIActionList::SHOW_HEYZAP_DEBUG);
    } else if (id == "win poker") {
        winPoker();
    } else if (id == "hide") {
        toggleOthers(button);
    } else if (id == "hidelog") {
        Logger::toggleLog();
    } else if (id == "trace char") {
        proxy<LanguageProxy>().traceAllCharacters();
    } else if (id == "trophy") {
        gainTrophies();
    } else if (id == "losechips") {
        proxy<CurrencyProxy>().addCash(-CHIPS_LOST);
    } else {
        sendNotification(id);
    }
}

void DebugButtons::toggleOthers(Button& hideButton) const {
    for (const auto& button : _buttons)
        if (button->label() != hideButton.label())
            button->setVisible(!button->isVisible());
    // Transparent, not hidden: it has to take the tap that brings the row back.
    hideButton.setAlpha(1 - hideButton.alpha());
}

} // namespace boxcar
