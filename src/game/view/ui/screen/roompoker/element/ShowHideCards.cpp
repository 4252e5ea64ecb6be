/*
 * Offers two buttons that share one handler, which differs only in the `bool` it sends. The owner
 * listens for the answer and never needs to know which button was pressed.
 */
#include "game/view/ui/screen/roompoker/element/ShowHideCards.hpp"

#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

void ShowHideCards::onCreate() {
    Container::onCreate();
    Logger::log(Logger::CHECKPOINT_LOG, this, {}, "init");
    showButton = addAnswer("showCards", "IF_poker_button02", 0, true);
    hideButton = addAnswer("hideCards", "IF_poker_button03", 145, false);
}

Ptr<ControlButton> ShowHideCards::addAnswer(std::string_view textKey, std::string_view skin, double x,
                                            bool showsCards) {
    auto button = add<ControlButton>(createImage(skin), toUpperCase(translate(textKey)));
    button->setName(textKey);
    button->setX(x);
    button->addEventListener(Events::TRIGGERED, this, [this, showsCards] {
        dispatchEventWith(ANSWERED, showsCards);
        // Listeners have already run by now, so this hides the choice even if one of them showed
        // it again. It is hidden, not disposed, and can be shown later.
        setVisible(false);
    });
    addControlShade(*this, *button);
    return button;
}

} // namespace boxcar
