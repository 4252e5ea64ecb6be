#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

/// A sprite that builds and lays out its content when that is due: before the next frame once it is on the stage,
/// or at once on `validate`. Its size is that of its children, as for any sprite.
class Control : public Sprite {
public:
    void invalidate();
    void validate();

protected:
    /// Runs once, before the first `draw`.
    virtual void initialize() {}
    /// Runs after each `invalidate`.
    virtual void draw() {}

    void onAddedToStage() override { invalidate(); }

private:
    bool _isInitialized = false;
    bool _isInvalid = true;
    bool _isDrawing = false;
};

/// A control with a box of its own, which its content fills. Setting the width or height resizes that box; without,
/// it is as large as the content needs. Reading its bounds validates it.
class SizedControl : public Control {
public:
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect boundsUnder(const Matrix& transform) const override;

protected:
    /// The size that the content asks for.
    virtual Size measure() = 0;
    virtual void layOut(Size size) = 0;
    /// The box, in the control's own space.
    virtual Rect box() const { return Rect::of(_size); }

    void draw() override;

    /// Puts `part` in place of the child in `slot`, which is disposed. Either may be null.
    void replacePart(Ptr<DisplayObject>& slot, Ptr<DisplayObject> part);

private:
    std::optional<double> _explicitWidth;
    std::optional<double> _explicitHeight;
    Size _size;
};

} // namespace boxcar
