/*
 * Writes the two files of an atlas: a binary texture with its compressed pixels, and an XML list
 * of the regions on it. Pixels pass from packed integers through `rgbaBytes` and `compress` into
 * the stream behind a short header. Both writers throw when the file cannot be written, and a
 * failed compression throws too.
 */
#include "AtlasFiles.hpp"

#include <pugixml.hpp>
#include <zstd.h>

#include <fstream>
#include <stdexcept>

namespace boxcar::atlas {

namespace {

constexpr int COMPRESSION_LEVEL = 6;

std::string rgbaBytes(const Picture& picture) {
    std::string bytes;
    bytes.reserve(picture.pixels().size() * 4);
    for (const std::uint32_t pixel : picture.pixels())
        for (const int shift : {16, 8, 0, 24})
            bytes.push_back(static_cast<char>(pixel >> shift));
    return bytes;
}

std::string compress(const std::string& bytes) {
    // The bound is the largest size a frame of this input can take, so the buffer suffices; it is
    // cut to the real size below.
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress(frame.data(), frame.size(), bytes.data(), bytes.size(), COMPRESSION_LEVEL);
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    frame.resize(size);
    return frame;
}

} // namespace

void writeTexture(const std::filesystem::path& file, const Picture& page) {
    std::ofstream stream(file, std::ios::binary);
    stream << "BXTX";
    for (const int side : {page.size().width, page.size().height})
        for (const int shift : {0, 8, 16, 24})
            stream.put(static_cast<char>(side >> shift));
    // The flush pushes buffered bytes out before the state is tested, so a full disk shows up
    // here. A file that failed to open is caught here as well, since the stream keeps its error.
    if (!(stream << compress(rgbaBytes(page)) << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

void writeRegions(const std::filesystem::path& file, const std::vector<Region>& regions, double density) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    // Stands on the root because it holds for the whole page, while the regions stay in pixels.
    root.append_attribute("density") = density;
    for (const Region& region : regions) {
        pugi::xml_node node = root.append_child("region");
        node.append_attribute("name") = region.name.c_str();
        node.append_attribute("x") = region.position.x;
        node.append_attribute("y") = region.position.y;
        node.append_attribute("width") = region.size.width;
        node.append_attribute("height") = region.size.height;
        node.append_attribute("offsetX") = region.offset.x;
        node.append_attribute("offsetY") = region.offset.y;
        node.append_attribute("fullWidth") = region.fullWidth;
        node.append_attribute("fullHeight") = region.fullHeight;
    }
    if (!document.save_file(file.c_str(), "  "))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace boxcar::atlas
