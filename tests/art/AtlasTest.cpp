/*
 * Runs the packer program on small SVG drawings in a temporary folder and checks the page and the
 * region list it writes. A second group of tests checks the app's own atlases: their memory, their
 * lighter copies and the frames of the arms. Both groups decode textures through one page type,
 * which gives access to single pixels, and read region numbers from the XML beside them. Positions
 * and sizes in that XML are pixels; dividing them by the atlas density gives units.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <zstd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace boxcar::test {

namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;

// A decoded texture. The file holds a four-byte tag, width and height as four-byte integers in the
// machine's own byte order, and from byte 12 on a zstd frame with four bytes per pixel.
struct Page {
    explicit Page(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        if (!bytes.starts_with("BXTX"))
            throw std::runtime_error("not a texture: " + file.string());
        std::memcpy(&width, &bytes.at(4), 4);
        std::memcpy(&height, &bytes.at(8), 4);
        // The buffer needs its full size before decompression, because zstd writes into it and
        // takes its size as the limit. A zstd error code is not equal to that size either, so the
        // check covers both errors and short data.
        pixels.resize(width * height * 4);
        EXPECT_EQ(ZSTD_decompress(pixels.data(), pixels.size(), &bytes.at(12), bytes.size() - 12), pixels.size());
    }

    Rgba at(int x, int y) const {
        // Rows follow each other without gaps: on a page 10 pixels wide, pixel (3, 2) starts at
        // byte (2 * 10 + 3) * 4 = 92.
        const auto* pixel = &pixels.at((y * width + x) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

/// A region's numbers by attribute name.
using Region = std::map<std::string, int>;
using Regions = std::map<std::string, Region>;

// Returns nothing because ASSERT_TRUE needs a void function. Regions are added to what the map
// already holds, so reading several files into one map also finds names that two atlases share.
void readRegions(const fs::path& file, Regions& regions) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str())) << file;
    for (const pugi::xml_node node : document.child("atlas").children("region")) {
        const auto [entry, isNew] = regions.try_emplace(node.attribute("name").value());
        EXPECT_TRUE(isNew) << "two textures are named " << entry->first;
        // as_int() drops a fraction, so a test that needs sizes such as 31.5 has to read the XML
        // itself.
        for (const pugi::xml_attribute attribute : node.attributes())
            entry->second[attribute.name()] = attribute.as_int();
    }
}

// Looks at the two folders themselves, not at their subfolders. A missing folder throws and so
// fails the test.
std::vector<fs::path> atlasFiles(std::string_view extension) {
    std::vector<fs::path> files;
    for (const char* folder : {"atlasses", "pokerrooms"})
        for (const auto& entry : fs::directory_iterator(fs::path(APP_DIR) / folder))
            if (entry.path().extension() == extension)
                files.push_back(entry);
    return files;
}

// Gives each test a folder of its own. mkdtemp() writes the final name over the X's in `_folder`,
// so the other helpers work only after SetUp().
class AtlasPacker : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mkdtemp(_folder.data())); }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path file(const std::string& name) const { return fs::path(_folder) / name; }

    void draw(const std::string& name, const std::string& body) const {
        // The temporary stream is closed at the end of the statement, so the drawing is complete
        // on disk before pack() runs.
        std::ofstream(file(name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" << body << "</svg>";
    }

    bool pack(const std::string& density = "2") const {
        // The command runs inside the test's folder, so the relative names refer to it. The
        // density is not quoted: an empty one vanishes in the shell and leaves the packer one
        // argument short.
        return std::system(("cd '" + _folder + "' && '" PACKER "' " + density + " a.atf a.xml .").c_str()) == 0;
    }

private:
    std::string _folder = fs::temp_directory_path() / "atlas-XXXXXX";
};

TEST_F(AtlasPacker, TrimsSharesAndPadsPremultipliedPictures) {
    draw("first", R"(<rect x="2" y="3" width="4" height="2" fill="#f00" opacity="0.2"/>)");
    draw("moved", R"(<rect x="9" y="5" width="4" height="2" fill="#f00" opacity="0.2"/>)");
    draw("filled", R"(<rect width="20" height="10" fill="#00f"/>)");
    ASSERT_TRUE(pack());
    const Page page(file("a.atf"));
    Regions regions;
    readRegions(file("a.xml"), regions);

    Region first = regions.at("first");
    // At density 2 the rectangle covers 8 by 4 pixels from (4, 6). One transparent pixel is kept
    // on each side, which makes the offsets 3 and 5 and the size 10 by 6.
    EXPECT_THAT(
        first,
        testing::IsSupersetOf(Region{
            {"offsetX", 3}, {"offsetY", 5}, {"width", 10}, {"height", 6}, {"fullWidth", 40}, {"fullHeight", 20}}));
    EXPECT_EQ(page.at(first["x"], first["y"]), (Rgba{0, 0, 0, 0}));
    // Opacity 0.2 gives alpha 0.2 * 255 = 51. Red is multiplied by it and is 51 too, not 255.
    EXPECT_EQ(page.at(first["x"] + 1, first["y"] + 1), (Rgba{51, 0, 0, 51}));
    // The trimmed pixels are the same as those of "first", so both regions share one place on the
    // page. Only the offset tells them apart: 9 * 2 - 1 = 17.
    EXPECT_THAT(regions.at("moved"),
                testing::IsSupersetOf(Region{{"x", first["x"]}, {"y", first["y"]}, {"offsetX", 17}}));

    Region filled = regions.at("filled");
    // This picture fills its frame of 40 by 20 pixels. The pixels diagonally outside two of its
    // corners must repeat its colour, or smooth scaling would blend in whatever lies beside it.
    EXPECT_EQ(page.at(filled["x"] - 1, filled["y"] - 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(page.at(filled["x"] + 40, filled["y"] + 20), (Rgba{0, 0, 255, 255}));
}

// At density 1.5 the picture measures 31.5 by 16.5 pixels. The full size must keep the fraction,
// while the stored rectangle is rounded up to whole pixels.
TEST_F(AtlasPacker, KeepsTheSizeOfAPictureThatEndsWithinAPixel) {
    std::ofstream(file("odd.svg")) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="21" height="11">)"
                                   << R"(<rect width="21" height="11" fill="#0f0"/></svg>)";
    ASSERT_TRUE(pack("1.5"));
    const Page page(file("a.atf"));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file("a.xml").c_str()));
    EXPECT_EQ(document.child("atlas").attribute("density").as_double(), 1.5);
    const pugi::xml_node odd = document.child("atlas").child("region");
    EXPECT_EQ(odd.attribute("fullWidth").as_double(), 31.5);
    EXPECT_EQ(odd.attribute("fullHeight").as_double(), 16.5);
    // The last column and row hold the half of a pixel that the picture covers.
    EXPECT_EQ(odd.attribute("width").as_int(), 32);
    // Half coverage gives 255 / 2 = 127.5, rounded to 128, in alpha and in the premultiplied green
    // alike.
    EXPECT_EQ(page.at(odd.attribute("x").as_int() + 31, odd.attribute("y").as_int()), (Rgba{0, 128, 0, 128}));
}

TEST_F(AtlasPacker, FailsOnABrokenPictureOrDensity) {
    // A valid picture, so that the density is the one thing wrong in the loop below.
    draw("fine", R"(<rect width="20" height="10" fill="#00f"/>)");
    for (const char* density : {"0", "-2", "1,5", "two", ""})
        EXPECT_FALSE(pack(density)) << density;
    draw("broken", "<rect");
    EXPECT_FALSE(pack());
}

TEST(Atlases, FitTheMemoryBudget) {
    std::size_t bytes = 0;
    // Counts decoded bytes, not file sizes. A page of 2048 by 2048 pixels takes 16 MiB, so eight
    // of them would use up the 128 MiB.
    for (const fs::path& file : atlasFiles(".atf"))
        bytes += Page(file).pixels.size();
    EXPECT_EQ(atlasFiles(".atf").size(), 16u);
    EXPECT_LE(bytes, 128u << 20);
}

TEST(Atlases, LighterCopiesHoldTheSamePicturesAtTheSameSizeAndColour) {
    std::size_t copies = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(APP_DIR) / LIGHTER_FOLDER)) {
        if (entry.path().extension() != ".xml")
            continue;
        ++copies;
        const fs::path lighterXml = entry.path();
        // The lighter folder mirrors the app folder, so the path relative to it leads to the full
        // atlas.
        const fs::path fullXml = fs::path(APP_DIR) / fs::relative(lighterXml, fs::path(APP_DIR) / LIGHTER_FOLDER);
        SCOPED_TRACE(fullXml);
        pugi::xml_document lighter, full;
        ASSERT_TRUE(lighter.load_file(lighterXml.c_str()));
        ASSERT_TRUE(full.load_file(fullXml.c_str()));
        const double density = lighter.child("atlas").attribute("density").as_double();
        const double fullDensity = full.child("atlas").attribute("density").as_double();
        EXPECT_LT(density, fullDensity);
        const Page lighterPage(fs::path(lighterXml).replace_extension(".atf"));
        const Page fullPage(fs::path(fullXml).replace_extension(".atf"));
        EXPECT_LT(lighterPage.pixels.size(), fullPage.pixels.size() * 3 / 4);

        // Looked up by name, because the two atlases may list their regions in a different order.
        // The nodes are handles into `full`, which must outlive them.
        std::map<std::string, pugi::xml_node> fullRegions;
        for (const pugi::xml_node node : full.child("atlas").children("region"))
            fullRegions[node.attribute("name").value()] = node;
        std::size_t regions = 0;
        for (const pugi::xml_node node : lighter.child("atlas").children("region")) {
            ++regions;
            const std::string name = node.attribute("name").value();
            ASSERT_TRUE(fullRegions.contains(name)) << name;
            const pugi::xml_node other = fullRegions[name];
            const auto units = [](pugi::xml_node region, const char* attribute, double density) {
                return region.attribute(attribute).as_double() / density;
            };
            // Views lay themselves out from these sizes.
            EXPECT_DOUBLE_EQ(units(node, "fullWidth", density), units(other, "fullWidth", fullDensity)) << name;
            EXPECT_DOUBLE_EQ(units(node, "fullHeight", density), units(other, "fullHeight", fullDensity)) << name;
            // The trimmed rectangle may grow or shrink by a pixel of either page at each edge.
            const double slack = 1 / density + 1 / fullDensity;
            // Compares both edges of the rectangle, its start and its start plus length. With
            // densities 1 and 2 each edge may differ by 1 + 0.5 = 1.5 units.
            for (const auto& [start, length] : {std::pair{"offsetX", "width"}, std::pair{"offsetY", "height"}}) {
                EXPECT_NEAR(units(node, start, density), units(other, start, fullDensity), slack) << name;
                EXPECT_NEAR(units(node, start, density) + units(node, length, density),
                            units(other, start, fullDensity) + units(other, length, fullDensity), slack)
                    << name;
            }
            // The same picture: its mean colour over the trimmed rectangle, weighed by area in units.
            const auto meanColour = [](const Page& page, pugi::xml_node region) {
                std::array<double, 4> sum{};
                const int left = region.attribute("x").as_int(), top = region.attribute("y").as_int();
                const int width = region.attribute("width").as_int(), height = region.attribute("height").as_int();
                for (int y = top; y < top + height; ++y)
                    for (int x = left; x < left + width; ++x)
                        for (int channel = 0; channel < 4; ++channel)
                            sum[channel] += page.at(x, y)[channel];
                // Dividing by the full size keeps an extra row of transparent pixels from changing
                // the result. Twice the density sums four times the pixels over four times the
                // area, so the two atlases stay comparable.
                const double area =
                    region.attribute("fullWidth").as_double() * region.attribute("fullHeight").as_double();
                for (double& channel : sum)
                    channel /= area;
                return sum;
            };
            const auto lighterColour = meanColour(lighterPage, node);
            const auto fullColour = meanColour(fullPage, other);
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(lighterColour[channel], fullColour[channel], 2) << name << " channel " << channel;
        }
        // Each lighter region was found in the full atlas, so with unique names an equal count
        // means that none is missing.
        EXPECT_EQ(regions, fullRegions.size());
    }
    // Without any copies the loop would check nothing and the test would pass.
    EXPECT_GT(copies, 0u);
}

TEST(Atlases, GiveEverySleeveAHandAndKeepArmsInsideTheirFrames) {
    Regions regions;
    for (const fs::path& file : atlasFiles(".xml"))
        readRegions(file, regions);

    std::map<std::string, int> frames;
    for (auto& [name, region] : regions) {
        if (!name.starts_with("boy_") && !name.starts_with("girl_"))
            continue;
        // Cuts off the frame number: "boy_shirt_wave_07" would count towards "boy_shirt_wave".
        ++frames[name.substr(0, name.rfind('_'))];
        // The strict comparisons demand free space on all four sides, since a drawing that touches
        // its frame may continue beyond it.
        EXPECT_TRUE(region["offsetX"] > 0 && region["offsetX"] + region["width"] < region["fullWidth"] &&
                    region["offsetY"] > 0 && region["offsetY"] + region["height"] < region["fullHeight"])
            << name << " is cut off";
    }

    EXPECT_EQ(frames.size(), 43u);
    for (const auto& [sequence, count] : frames) {
        // Swaps the part between the first two underscores for "skin", so "boy_shirt_wave" would
        // look for "boy_skin_wave". A skin sequence finds itself, and at() throws if a sleeve has
        // no hand.
        const std::size_t layer = sequence.find('_') + 1;
        const std::string hand = sequence.substr(0, layer) + "skin" + sequence.substr(sequence.find('_', layer));
        EXPECT_EQ(frames.at(hand), count) << sequence;
    }
}

} // namespace

} // namespace boxcar::test
