#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

class TextField;

/// Layers of one text that change together: the outlined titles of `UIHelper`.
class ColoredText : public Sprite {
public:
    explicit ColoredText(bool alignCenter = false) : _alignCenter(alignCenter) {}

    void add(const Ptr<TextField>& layer);
    const std::vector<Ptr<TextField>>& layers() const { return _layers; }

    /// Whether `setText` centres the layers on the origin.
    void setAlignCenter(bool alignCenter) { _alignCenter = alignCenter; }
    /// The text is shown as it is given.
    void setText(const std::string& text);
    /// Sets the box of every layer.
    void setWidth(double width) override;

    void dispose() override;

private:
    std::vector<Ptr<TextField>> _layers;
    bool _alignCenter;
};

} // namespace boxcar
