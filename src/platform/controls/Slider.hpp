#pragma once

#include "platform/controls/Control.hpp"

namespace boxcar {

struct Touch;

/// A horizontal slider; a tap on the track moves the thumb there. Between its ends the value is the minimum plus a
/// whole number of steps, and both ends can always be reached. It dispatches `Events::CHANGE` for every new value.
class Slider : public SizedControl {
public:
    Slider();

    /// The thumb can be grabbed in at least `minTouchWidth`.
    void setThumb(Ptr<DisplayObject> thumb, double minTouchWidth = 0);
    /// Both are stretched to the slider's width; `filled` shows up to the thumb. Without them the track is invisible.
    void setTrack(Ptr<DisplayObject> empty, Ptr<DisplayObject> filled);

    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    /// Leaves the value alone: set that next.
    void setRange(double minimum, double maximum);
    double step() const { return _step; }
    void setStep(double step) { _step = step; }
    double value() const { return _value; }
    void setValue(double value);

    /// Where the middle of the thumb stands for a value, in the slider's own space.
    Point thumbCenterFor(double value) const;

    DisplayObject* hitTest(Point point) override;

protected:
    Size measure() override;
    void layOut(Size size) override;

private:
    void onTouch(const Touch& touch);
    double thumbWidth() const { return _thumb ? _thumb->width() : 0; }
    Rect thumbTouchArea() const;

    Ptr<DisplayObject> _thumb, _emptyTrack, _filledTrack;
    Ptr<Sprite> _filledPart;
    double _minTouchWidth = 0;
    double _minimum = 0;
    double _maximum = 0;
    double _step = 0;
    double _value = 0;
    /// How far from its middle the thumb was grabbed.
    double _grabOffset = 0;
};

} // namespace boxcar
