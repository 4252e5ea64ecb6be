#pragma once

#include "platform/controls/Button.hpp"

namespace boxcar {

class Scale3Image;
class Texture;

/// A texture and how it is cut in three: the first `firstRegion` units are fixed and the next `secondRegion` stretch.
struct Scale3Textures {
    Ptr<Texture> texture;
    double firstRegion = 0;
    double secondRegion = 0;
};

/// A button on a three-slice image, with a squeezed label. It builds itself when it first reaches the stage.
class ScalingButton : public Button {
public:
    ScalingButton(Scale3Textures textures, std::string text) : _textures(std::move(textures)), _text(std::move(text)) {}

    double width() const override;

protected:
    void onAddedToStage() override;

    Ptr<Scale3Image> _image;
    Ptr<TextField> _labelField;

private:
    void build();

    Scale3Textures _textures;
    std::string _text;
};

} // namespace boxcar
