#pragma once

#include "game/asset/Theme.hpp"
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

protected:
    /// From now on a tap on one of the factory's buttons dispatches its tag as an event of this view.
    void dispatchTapsByTag();

    /// Adds a yellow title between two ornaments, around `center`. One that is too wide is drawn smaller.
    void addCenteredTitle(std::string_view text, double size, Point center, double maxWidth, Sprite& parent);
    /// Adds centred lines of text in the middle of `box`; they wrap further and shrink to stay inside it.
    static void addLines(const std::vector<std::string>& lines, double size, const Rect& box, Sprite& parent,
                         Color color = Theme::BASE_COLOR);

private:
    void addOrnaments(Point center, double titleWidth, Sprite& parent);

    Ptr<ColoredText> _titleText;
};

} // namespace boxcar
