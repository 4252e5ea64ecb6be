#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

class TutorialPopup;
struct TutorialPopupDataVO;

/// Shows the lessons' speech bubbles, through the popup queue, and the offer of the next chapter. The table beneath
/// stays usable. It reports each closing to the queue first and to the running chapter second.
class TutorialPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "TutorialPopupMed";

    TutorialPopupMed();

    void close() override;

    void initListeners() override;

private:
    static void enqueue(const Notification& request);
    void showBubble(const TutorialPopupDataVO& request);
    void show(const Ptr<TutorialPopup>& bubble);
    void closeAfterSending(std::string_view notification);
};

} // namespace boxcar
