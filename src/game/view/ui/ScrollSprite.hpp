#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

struct Touch;

/// A horizontal slider from 1 to 100, which uncovers the active image over the passive one up to its value.
class ScrollSprite : public Sprite {
public:
    static constexpr std::string_view VALUE_CHANGED = "valueChanged";

    /// The tracker may be null.
    ScrollSprite(Ptr<DisplayObject> passive, Ptr<DisplayObject> active, Ptr<DisplayObject> tracker,
                 bool drawInstantly = false);

    /// Only the first call counts.
    void draw();

    int scrollRatio() const { return _value; }
    void setScrollRatio(int value);
    void setForcedScrollRatio(int value) { setScrollRatio(value); }

private:
    static constexpr int MIN_VALUE = 1;
    static constexpr int MAX_VALUE = 100;

    void onTouch(const Touch& touch);
    void showValue();

    Ptr<DisplayObject> _passive;
    Ptr<DisplayObject> _active;
    Ptr<DisplayObject> _tracker;
    Ptr<Sprite> _uncovered;
    int _value = 50;
};

} // namespace boxcar
