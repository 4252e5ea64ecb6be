#pragma once

#include "platform/controls/Control.hpp"

namespace boxcar {

class Image;
class Texture;

/// The base of the game's own views. Disposing it disposes everything in it.
class Container : public Control {
public:
    Container();

protected:
    /// An override calls this first.
    void onCreate() override;

    /// For a picture that the view cannot do without: these throw when no atlas has it.
    Ptr<Texture> texture(std::string_view name) const;
    Ptr<Image> createImage(std::string_view textureName) const;
};

} // namespace boxcar
