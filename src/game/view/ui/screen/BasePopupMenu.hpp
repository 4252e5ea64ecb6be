#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "platform/controls/Button.hpp"

namespace boxcar {

class Image;
class Scale3Image;
class Scale9Image;
class StandardLabel;
class Texture;

/// The orange frame of the menus and questions; it centres itself on the stage. Its measures are design units of a
/// stage 600 high. A subclass sets the size, then adds the title, its content (to `_holder`), the bottom buttons and
/// the overlay, and ends with `update`.
class BasePopupMenu : public Container {
public:
    static constexpr int SMALL_POPUP_WIDTH = 430;
    static constexpr int SMALL_POPUP_HEIGHT = 180;
    static constexpr int MENU_POPUP_WIDTH = 470;
    static constexpr int MENU_POPUP_HEIGHT = 530;
    /// The name of the button in the corner.
    static constexpr std::string_view CLOSE_BUTTON_NAME = "popupCloseButton";
    static constexpr std::string_view YES_BUTTON_NAME = "popupYesButton";
    static constexpr std::string_view NO_BUTTON_NAME = "popupNoButton";

    /// The close button dispatches `closeEventType` on the frame. `alternateBg` names another background, and
    /// `alternateRect` is the part of it that stretches.
    explicit BasePopupMenu(std::string_view closeEventType, bool closeBtn = true, std::string_view alternateBg = {},
                           std::optional<Rect> alternateRect = {});

    /// Stage units per design unit.
    double ratio() const { return _ratio; }
    int bgWidth() const { return _bgWidth; }
    int bgHeight() const { return _bgHeight; }
    void setBgWidth(int width);
    void setBgHeight(int height);

    virtual void openAnimation() {}
    /// Shrinks the frame a little, then disposes it.
    virtual void closeAnimation();

protected:
    using TapHandler = std::function<void()>;

    /// Fits the background and the close button to the size, and centres all that the holder holds on the stage.
    void update();

    /// Shrinks to fit the width that the frame has now. A colour or size of 0 means the usual one.
    void setTitle(std::string titleText, bool dropShadow = false, Color alternateColor = 0, double textSize = 0);

    // Yellow buttons, centred on the lower edge. They grow with their labels, up to the width of the frame.
    Ptr<Button> createBottomButton(std::string label, TapHandler closeFunction);
    /// Yes stands on the left.
    void createDoubleBottomButton(std::string noText, std::string yesText, TapHandler onCancelTriggered,
                                  TapHandler onApproveTriggered);
    void createBottomButtonRow(std::vector<std::pair<std::string, TapHandler>> labelsAndHandlers);
    Ptr<Button> createSmallBottomButton(std::string yesText, TapHandler onApproveTriggered);
    Ptr<Button> createSmallSizeBottomButton(std::string label, TapHandler triggerFunction);

    /// A button in the holder, skinned and lettered like the bottom buttons.
    Ptr<Button> createScale3Button(const Ptr<Texture>& texture, std::string label, TapHandler triggerFunction);
    /// Null without a texture.
    static Ptr<Scale3Image> createScale3Image(const Ptr<Texture>& texture, double firstRegion, double secondRegion);
    static Ptr<Scale9Image> createScale9Image(const Ptr<Texture>& texture, const Rect& scale9Grid);

    void createLine(double yPos);
    /// A caption in the middle of a line.
    void createLineTitle(std::string label, double yPos);

    /// Darkens the stage behind the frame. When `touchable`, no touch counts as outside the popup.
    void createBlackOverlay(bool touchable = false);

    /// Everything but the overlay; scaled by the ratio.
    const Ptr<Sprite> _holder;
    Ptr<Button> _bottomButton;
    Ptr<StandardLabel> _title;

private:
    struct ButtonStyle;

    void createCloseButton(std::string_view eventType);
    Ptr<Button> createStyledButton(const ButtonStyle& style, std::string label, TapHandler onTap);
    void placeOnBottomEdge(const ButtonStyle& style, const std::vector<Ptr<Button>>& row) const;
    void addRule(double x, double y, double length);

    const double _ratio;
    Ptr<Scale9Image> _background;
    Ptr<Image> _paperWash;
    Ptr<Image> _closeImage;
    Ptr<Button> _closeButton;
    int _bgWidth = 100;
    int _bgHeight = 200;
};

} // namespace boxcar
