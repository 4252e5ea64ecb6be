#pragma once

#include "platform/controls/Control.hpp"

namespace boxcar {

struct Touch;

struct LinearLayout {
    enum class Direction { ROW, COLUMN };
    /// Across the direction.
    enum class Align { START, CENTER, END };

    Direction direction = Direction::COLUMN;
    double gap = 0;
    Align align = Align::START;
};

/// Lines its children up, by their bounds, in a row or a column. If it is given less room along that line than they
/// need, it shows what fits and is dragged for the rest. Without a layout the children stay where they are put.
class ScrollContainer : public SizedControl {
public:
    explicit ScrollContainer(std::optional<LinearLayout> layout = {});

protected:
    Size measure() override;
    void layOut(Size size) override;
    void onChildrenChanged() override { invalidate(); }

private:
    void onTouch(const Touch& touch);
    /// Swaps the two for a column, so that the first runs along the line and the second across it, or back.
    Point alongLine(double x, double y) const;

    std::optional<LinearLayout> _layout;
    double _scrollPosition = 0;
    double _dragAnchor = 0;
};

} // namespace boxcar
