#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

class TexturePage;

/// Shows its children only where the mask is opaque. The mask lies in the sprite's space, and is no child of it.
class PixelMaskedSprite : public Sprite {
public:
    void dispose() override;

    /// Set it again after changing it, so that the change is drawn.
    void setMask(Ptr<DisplayObject> mask);

    void render(Painter& painter) override;

private:
    Ptr<DisplayObject> _mask;
    Ptr<TexturePage> _contentPage;
    Ptr<TexturePage> _maskPage;
};

} // namespace boxcar
