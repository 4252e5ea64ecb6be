/*
 * Reads an atlas description from XML and hands out textures for the pictures it names. The parsed
 * regions go into a map sorted by name, on which both the single lookup and the prefix search
 * rely. A lookup makes a new texture through `subTexture` and keeps no record of it.
 */
#include "platform/display/TextureAtlas.hpp"

#include <pugixml.hpp>

namespace boxcar {

TextureAtlas::Description TextureAtlas::Description::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("atlas"))
        throw std::runtime_error("not an atlas description");

    Description description{document.child("atlas").attribute("density").as_double(1), {}};
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(description.density > 0))
        throw std::runtime_error("the atlas has an impossible density");
    for (const auto node : document.child("atlas").children("region")) {
        const auto number = [&](const char* name, double fallback = 0) {
            return node.attribute(name).as_double(fallback);
        };
        const Rect area{number("x"), number("y"), number("width"), number("height")};
        // Without a full size the picture counts as untrimmed: a region 30 wide gets a `fullSize`
        // of 30.
        description.regions.push_back({node.attribute("name").value(),
                                       area,
                                       {number("offsetX"), number("offsetY")},
                                       {number("fullWidth", area.width), number("fullHeight", area.height)}});
    }
    return description;
}

TextureAtlas::TextureAtlas(Ptr<Texture> texture, const Description& description)
    : _texture(std::move(texture)), _density(description.density) {
    // Of two regions with the same name, `emplace` keeps the first.
    for (const auto& region : description.regions)
        _regions.emplace(region.name, region);
}

Ptr<Texture> TextureAtlas::getTexture(std::string_view name) {
    const auto region = _regions.find(name);
    return region == _regions.end() ? nullptr : require(_texture).subTexture(region->second, _density);
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names with a common prefix lie side by side in the map, so the first that lacks it ends the
    // search. An empty prefix matches every name.
    for (auto region = _regions.lower_bound(prefix); region != _regions.end() && region->first.starts_with(prefix);
         ++region)
        names.push_back(region->first);
    return names;
}

void TextureAtlas::dispose() {
    _regions.clear();
    _texture.reset();
    removeEventListeners();
    retire();
}

} // namespace boxcar
