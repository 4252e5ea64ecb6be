/*
 * Registers a view when it is created and fetches its textures, stopping at a missing one with its
 * name instead of handing on null.
 */
#include "game/view/ui/screen/Container.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "platform/display/Image.hpp"
#include "utils/ClassRegistration.hpp"

namespace boxcar {

Container::Container() = default;

void Container::onCreate() {
    ClassRegistration::registerClass(this);
}

Ptr<Texture> Container::texture(std::string_view name) const {
    auto found = atlasTexture(name);
    require(found, name);
    return found;
}

Ptr<Image> Container::createImage(std::string_view textureName) const {
    return create<Image>(texture(textureName));
}

} // namespace boxcar
