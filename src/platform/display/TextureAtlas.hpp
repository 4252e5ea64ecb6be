#pragma once

#include "base/EventDispatcher.hpp"
#include "platform/display/Texture.hpp"

#include <map>

namespace boxcar {

/// Many named pictures on one texture.
class TextureAtlas : public EventDispatcher {
public:
    struct Description {
        double density = 1;
        std::vector<Texture::Region> regions;

        /// Reads `<atlas density=""><region name="" x="" y="" width="" height="" offsetX="" offsetY=""
        /// fullWidth="" fullHeight=""/></atlas>`. Throws for anything else.
        static Description parse(std::string_view xml);
    };

    TextureAtlas(Ptr<Texture> texture, const Description& description);

    /// A new texture of the named picture, or null.
    virtual Ptr<Texture> getTexture(std::string_view name);
    /// The names that begin with the prefix, in ascending order.
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

    /// Lets go of the texture; pictures that are still shown keep it alive.
    virtual void dispose();

private:
    Ptr<Texture> _texture;
    double _density;
    std::map<std::string, Texture::Region, std::less<>> _regions;
};

} // namespace boxcar
