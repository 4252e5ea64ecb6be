/*
 * Fetches one file and turns its bytes into the content its type calls for, either on arrival or,
 * for images decoded on demand, at first use. The bitmap and the texture are made once and kept
 * until unload, which also cancels a report still to come.
 */
#include "resource/ResourceLoader.hpp"

#include "platform/display/Image.hpp"
#include "platform/runtime/Files.hpp"

namespace boxcar {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

void ResourceLoader::load(const std::string& url, Report report) {
    loadFile(this, url, [this, url, report = std::move(report)](LoadedFile file) {
        if (!file.bytes)
            return report(file.error);
        try {
            accept(std::move(*file.bytes));
        } catch (const std::exception& error) {
            return report(url + ": " + error.what());
        }
        // Stays outside the try, so that an exception from the receiver is not taken for damaged
        // content and reported a second time.
        report(std::nullopt);
    });
}

void ResourceLoader::accept(std::string bytes) {
    if (_type == ResourceTypes::MODULE_FILE)
        _module.emplace(bytes);
    else if (_type == ResourceTypes::IMAGE_FILE && _policy == ImageDecodingPolicy::ON_LOAD)
        _bitmap = Bitmap::decodeImage(bytes);
    else if (_format == DataFormat::TEXT && bytes.starts_with(BYTE_ORDER_MARK))
        _data = bytes.substr(BYTE_ORDER_MARK.size());
    else
        _data = std::move(bytes);
}

void ResourceLoader::unload() {
    cancelCallbacks();
    std::string().swap(_data);
    _bitmap.reset();
    _texture.reset();
    _module.reset();
}

const Bitmap& ResourceLoader::bitmap() {
    // With ON_DEMAND decoding, the raw bytes wait in _data until this point.
    if (!_bitmap)
        _bitmap = Bitmap::decodeImage(_data);
    return *_bitmap;
}

Ptr<Image> ResourceLoader::createImage() {
    if (!_texture)
        _texture = Texture::fromBitmap(bitmap());
    return create<Image>(_texture);
}

} // namespace boxcar
