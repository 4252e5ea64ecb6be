#pragma once

#include "platform/controls/Control.hpp"
#include "platform/text/TextFormat.hpp"

namespace boxcar {

class TextField;
struct Touch;

struct Padding {
    double left = 0, top = 0, right = 0, bottom = 0;
};

/// Dispatches `Events::TRIGGERED` when a touch begins and ends on it. A skin is stretched over the whole button; the
/// icon or the label is centred inside the padding, and with both the icon stands at the left. While it is pressed it
/// shows its down skin, or else darkens.
class Button : public SizedControl {
public:
    Button();

    void setDefaultSkin(Ptr<DisplayObject> skin) { setSkin(_defaultSkin, std::move(skin)); }
    void setDownSkin(Ptr<DisplayObject> skin) { setSkin(_downSkin, std::move(skin)); }
    void setSelectedSkin(Ptr<DisplayObject> skin) { setSkin(_selectedSkin, std::move(skin)); }

    /// A button with nothing but an icon has that icon's bounds. `invalidate` after resizing an icon.
    void setDefaultIcon(Ptr<DisplayObject> icon) { replacePart(_defaultIcon, std::move(icon)); }
    void setSelectedIcon(Ptr<DisplayObject> icon) { replacePart(_selectedIcon, std::move(icon)); }

    /// A label that is too wide for the button is drawn smaller.
    void setLabel(std::string text);
    const std::string& label() const;
    void setLabelFormat(TextFormat format);
    void setSelectedLabelFormat(TextFormat format);
    /// Give the button a size too, or it follows the label.
    void setDownLabelFormat(TextFormat format);
    void setLabelOffset(Point offset);
    void setPadding(Padding padding);

    /// A disabled button looks the same and swallows touches.
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isEnabled() const { return _isEnabled; }
    void setSelected(bool isSelected);
    bool isSelected() const { return _isSelected; }

    DisplayObject* hitTest(Point point) override;
    void render(Painter& painter) override;

protected:
    Size measure() override;
    void layOut(Size size) override;
    Rect box() const override;

private:
    void setSkin(Ptr<DisplayObject>& slot, Ptr<DisplayObject> skin);
    void onTouch(const Touch& touch);
    void setDown(bool isDown);
    void showOnly(const Ptr<DisplayObject>& shown, std::initializer_list<Ptr<DisplayObject>> parts);
    const Ptr<DisplayObject>& currentSkin() const;
    const Ptr<DisplayObject>& currentIcon() const;

    Ptr<DisplayObject> _defaultSkin, _downSkin, _selectedSkin;
    Ptr<DisplayObject> _defaultIcon, _selectedIcon;
    Ptr<TextField> _label;
    TextFormat _labelFormat;
    std::optional<TextFormat> _selectedLabelFormat, _downLabelFormat;
    Size _skinSize;
    Padding _padding;
    Point _labelOffset;
    bool _isEnabled = true;
    bool _isSelected = false;
    bool _isDown = false;
};

} // namespace boxcar
