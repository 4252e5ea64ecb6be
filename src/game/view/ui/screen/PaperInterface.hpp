#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "game/view/ui/theme/UIHelper.hpp"

namespace boxcar {

/// A view on a sheet of paper, with a widget factory of its own.
class PaperInterface : public Container {
public:
    /// Adds a yellow title between two ornaments to `parent`, squeezed to at most 200 units. `y` is its top.
    void setTitle(std::string_view text, double y, double centerX, Sprite& parent);

    void dispose() override;

    const Ptr<UIHelper> _UIHelper = create<UIHelper>();

private:
    Ptr<ColoredText> _titleText;
};

} // namespace boxcar
