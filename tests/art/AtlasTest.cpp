#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <zstd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace boxcar::test {

namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;

struct Page {
    explicit Page(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        if (!bytes.starts_with("BXTX"))
            throw std::runtime_error("not a texture: " + file.string());
        std::memcpy(&width, &bytes.at(4), 4);
        std::memcpy(&height, &bytes.at(8), 4);
        pixels.resize(width * height * 4);
        EXPECT_EQ(ZSTD_decompress(pixels.data(), pixels.size(), &bytes.at(12), bytes.size() - 12), pixels.size());
    }

    Rgba at(int x, int y) const {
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

void readRegions(const fs::path& file, Regions& regions) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(file.c_str())) << file;
    for (const pugi::xml_node node : document.child("atlas").children("region")) {
        const auto [entry, isNew] = regions.try_emplace(node.attribute("name").value());
        EXPECT_TRUE(isNew) << "two textures are named " << entry->first;
        for (const pugi::xml_attribute attribute : node.attributes())
            entry->second[attribute.name()] = attribute.as_int();
    }
}

std::vector<fs::path> atlasFiles(std::string_view extension) {
    std::vector<fs::path> files;
    for (const char* folder : {"atlasses", "pokerrooms"})
        for (const auto& entry : fs::directory_iterator(fs::path(APP_DIR) / folder))
            if (entry.path().extension() == extension)
                files.push_back(entry);
    return files;
}

class AtlasPacker : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mkdtemp(_folder.data())); }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path file(const std::string& name) const { return fs::path(_folder) / name; }

    void draw(const std::string& name, const std::string& body) const {
        std::ofstream(file(name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)" << body << "</svg>";
    }

    bool pack() const { return std::system(("cd '" + _folder + "' && '" PACKER "' 2 a.atf a.xml .").c_str()) == 0; }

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
    EXPECT_THAT(
        first,
        testing::IsSupersetOf(Region{
            {"offsetX", 3}, {"offsetY", 5}, {"width", 10}, {"height", 6}, {"fullWidth", 40}, {"fullHeight", 20}}));
    EXPECT_EQ(page.at(first["x"], first["y"]), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(page.at(first["x"] + 1, first["y"] + 1), (Rgba{51, 0, 0, 51}));
    EXPECT_THAT(regions.at("moved"),
                testing::IsSupersetOf(Region{{"x", first["x"]}, {"y", first["y"]}, {"offsetX", 17}}));

    Region filled = regions.at("filled");
    EXPECT_EQ(page.at(filled["x"] - 1, filled["y"] - 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(page.at(filled["x"] + 40, filled["y"] + 20), (Rgba{0, 0, 255, 255}));
}

TEST_F(AtlasPacker, FailsOnABrokenPicture) {
    draw("broken", "<rect");
    EXPECT_FALSE(pack());
}

TEST(Atlases, FitTheMemoryBudget) {
    std::size_t bytes = 0;
    for (const fs::path& file : atlasFiles(".atf"))
        bytes += Page(file).pixels.size();
    EXPECT_EQ(atlasFiles(".atf").size(), 16u);
    EXPECT_LE(bytes, 128u << 20);
}

TEST(Atlases, GiveEverySleeveAHandAndKeepArmsInsideTheirFrames) {
    Regions regions;
    for (const fs::path& file : atlasFiles(".xml"))
        readRegions(file, regions);

    std::map<std::string, int> frames;
    for (auto& [name, region] : regions) {
        if (!name.starts_with("boy_") && !name.starts_with("girl_"))
            continue;
        ++frames[name.substr(0, name.rfind('_'))];
        EXPECT_TRUE(region["offsetX"] > 0 && region["offsetX"] + region["width"] < region["fullWidth"] &&
                    region["offsetY"] > 0 && region["offsetY"] + region["height"] < region["fullHeight"])
            << name << " is cut off";
    }

    EXPECT_EQ(frames.size(), 43u);
    for (const auto& [sequence, count] : frames) {
        const std::size_t layer = sequence.find('_') + 1;
        const std::string hand = sequence.substr(0, layer) + "skin" + sequence.substr(sequence.find('_', layer));
        EXPECT_EQ(frames.at(hand), count) << sequence;
    }
}

} // namespace

} // namespace boxcar::test
