#pragma once

#include "platform/controls/Button.hpp"

namespace boxcar {

/// A large button of the menu scenes: a stretching picture under a glowing white label.
class MenuButton final : public Button {
public:
    struct Skin {
        std::string_view texture;
        double firstRegion;
        double secondRegion;
    };
    struct Style {
        Skin skin;
        Skin downSkin;
        double labelSize;
        Color glow;
        Padding padding;
        double labelRise;
    };

    explicit MenuButton(const Style& style) : _style(style) {}

    /// Shows the text in upper case and in the current language's font. The button grows with it up to `maxWidth`;
    /// beyond that the label shrinks.
    void setCaption(std::string_view text, double maxWidth);

protected:
    void onCreate() override;

private:
    TextFormat labelFormat(double size) const;

    const Style _style;
    double _minWidth = 0;
};

} // namespace boxcar
