#pragma once

#include "platform/display/Bitmap.hpp"
#include "resource/Module.hpp"
#include "resource/ResourceObj.hpp"

namespace boxcar {

class Image;
class Texture;

/// One load of one file, and then its content: plain data, an image or a module.
class ResourceLoader final : public Object {
public:
    /// Is given what went wrong, or nothing.
    using Report = std::function<void(const std::optional<std::string>& error)>;

    ResourceLoader(ResourceTypes type, DataFormat format, ImageDecodingPolicy policy)
        : _type(type), _format(format), _policy(policy) {}

    /// Reports in a later turn, unless it is unloaded first.
    void load(const std::string& url, Report report);
    /// Stops the load and releases the content.
    void unload();

    const std::string& data() const { return _data; }
    /// The data, given up: for a file that is not kept, which is released once it has been reported.
    std::string takeData() { return std::exchange(_data, {}); }
    /// The pixels of an image. Throws for any other content.
    const Bitmap& bitmap();
    /// A new display object of an image; all of them share one texture.
    Ptr<Image> createImage();
    /// Empty unless the content is a module with that class.
    ModuleClass getClass(std::string_view name) const { return _module ? _module->getClass(name) : nullptr; }

private:
    void accept(std::string bytes);

    ResourceTypes _type;
    DataFormat _format;
    ImageDecodingPolicy _policy;
    std::string _data;
    std::optional<Bitmap> _bitmap;
    Ptr<Texture> _texture;
    std::optional<Module> _module;
};

} // namespace boxcar
