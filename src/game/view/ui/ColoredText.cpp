/*
 * Passes each change on to a stack of text fields, so that together they read as one title.
 */
#include "game/view/ui/ColoredText.hpp"

#include "game/view/ui/Placement.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

void ColoredText::add(const Ptr<TextField>& layer) {
    _layers.push_back(addChild(layer));
}

void ColoredText::setText(const std::string& text) {
    for (const auto& layer : _layers) {
        layer->setText(text);
        // A new text has a new size, so the pivot is worked out again for each layer.
        if (_alignCenter)
            pivotAtHalfSize(*layer);
    }
}

void ColoredText::setWidth(double width) {
    for (const auto& layer : _layers)
        layer->setWidth(width);
}

void ColoredText::dispose() {
    _layers.clear();
    Sprite::dispose();
}

} // namespace boxcar
