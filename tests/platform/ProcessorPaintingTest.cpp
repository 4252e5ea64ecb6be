#include "platform/display/BilinearSpan.hpp"
#include "platform/display/CpuPaintBackend.hpp"
#include "platform/display/KeptQuads.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <pixman.h>
#include <random>

namespace boxcar::test {
namespace {

using Vertex = PaintBackend::Vertex;

/// Premultiplied: no channel above its alpha.
std::vector<std::uint32_t> randomPixels(std::mt19937& random, int count) {
    std::vector<std::uint32_t> pixels(count);
    for (auto& pixel : pixels) {
        const std::uint32_t alpha = random() % 4 == 0 ? 0 : random() % 3 == 0 ? 255 : random() % 256;
        pixel = alpha << 24;
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= (alpha ? random() % (alpha + 1) : 0) << shift;
    }
    return pixels;
}

TEST(BilinearSpans, TurnedPagesComeOutAsPixmanDrawsThem) {
    if (!BilinearSpan::IS_AVAILABLE)
        GTEST_SKIP() << "pixman draws turned pages here";
    // Every path that this processor can take; one without AVX2 checks only the first.
    std::vector<std::pair<BilinearSpan::Path, const char*>> paths;
    for (const auto& [path, name] : {std::pair{BilinearSpan::Path::SSE2, "SSE2"}, {BilinearSpan::Path::AVX2, "AVX2"}})
        if (BilinearSpan::canTake(path))
            paths.emplace_back(path, name);
    // Large enough for most rows to lie within it, and with clear blocks, which are passed over.
    constexpr int PAGE_WIDTH = 160, PAGE_HEIGHT = 120, SIDE = 80;
    std::mt19937 random(7);
    auto texels = randomPixels(random, PAGE_WIDTH * PAGE_HEIGHT);
    for (int at = 0; at < PAGE_WIDTH * PAGE_HEIGHT; ++at)
        if ((at % PAGE_WIDTH / 12 + at / PAGE_WIDTH / 12) % 3 == 0)
            texels[at] = 0;
    pixman_image_t* const page =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, PAGE_WIDTH, PAGE_HEIGHT, texels.data(), PAGE_WIDTH * 4);
    pixman_image_set_filter(page, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(page, PIXMAN_REPEAT_PAD);
    // Rows of every length up to SIDE - 5, so that each path ends rows on each pixel of its step, and some too short
    // for a single step.
    const auto countOf = [](int y) { return 1 + y % (SIDE - 5); };
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 300; ++round) {
        // Turned, sheared, shrunk and stretched, and reaching past the page's edges, which clamp.
        const double angle = (unit(random) - 0.5) * 7, scale = 0.3 + 2 * unit(random), shear = unit(random) - 0.5;
        const double matrix[2][3] = {
            {scale * std::cos(angle), -scale * std::sin(angle) + shear, (unit(random) - 0.3) * PAGE_WIDTH},
            {scale * std::sin(angle), scale * std::cos(angle), (unit(random) - 0.3) * PAGE_HEIGHT}};
        pixman_transform_t transform;
        pixman_transform_init_identity(&transform);
        BilinearSpan::Transform fixed;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                fixed[row][column] = transform.matrix[row][column] = pixman_double_to_fixed(matrix[row][column]);
        pixman_image_set_transform(page, &transform);
        const auto alpha = static_cast<std::uint8_t>(round % 3 == 0 ? 255 : random() % 256);

        const auto beneath = randomPixels(random, SIDE * SIDE);
        auto theirs = beneath;
        pixman_image_t* const target = pixman_image_create_bits(PIXMAN_a8r8g8b8, SIDE, SIDE, theirs.data(), SIDE * 4);
        const pixman_color_t fade{0, 0, 0, static_cast<std::uint16_t>(alpha * 0x101)};
        pixman_image_t* const mask = pixman_image_create_solid_fill(&fade);
        for (int y = 0; y < SIDE; ++y)
            pixman_image_composite32(PIXMAN_OP_OVER, page, alpha == 255 ? nullptr : mask, target, 3, y, 0, 0, 3, y,
                                     countOf(y), 1);
        pixman_image_unref(mask);
        pixman_image_unref(target);
        for (const auto& [path, name] : paths) {
            auto ours = beneath;
            for (int y = 0; y < SIDE; ++y)
                BilinearSpan::drawOver(path, {texels.data(), PAGE_WIDTH, PAGE_HEIGHT, PAGE_WIDTH}, fixed, 3, y,
                                       countOf(y), alpha, &ours[y * SIDE + 3]);
            ASSERT_EQ(ours, theirs) << name << ", round " << round << ", angle " << angle << ", scale " << scale;
        }
    }
    pixman_image_unref(page);
}

/// A quad's six corners, the first three its top left, top right and bottom left, as the painter gives them.
std::vector<Vertex> quad(double x, double y, double width, double height, double angle, std::uint8_t alpha) {
    const double cos = std::cos(angle), sin = std::sin(angle);
    const auto at = [&](double across, double down, float u, float v) {
        return Vertex{static_cast<float>(x + across * width * cos - down * height * sin),
                      static_cast<float>(y + across * width * sin + down * height * cos),
                      u,
                      v,
                      {alpha, alpha, alpha, alpha}};
    };
    return {at(0, 0, 0, 0), at(1, 0, 1, 0), at(0, 1, 0, 1), at(1, 0, 1, 0), at(1, 1, 1, 1), at(0, 1, 0, 1)};
}

/// Turned, shrunk, faded and clipped, as the table's still pictures and its figures are, each moved by (`dx`, `dy`).
std::vector<std::pair<std::vector<Vertex>, std::optional<PaintBackend::Box>>> tablePictures(float dx = 0,
                                                                                            float dy = 0) {
    std::vector<std::pair<std::vector<Vertex>, std::optional<PaintBackend::Box>>> pictures{
        {quad(40.3, 10.6, 50, 40, 0.4, 255), std::nullopt},
        {quad(5.5, 60.25, 27.7, 29.1, 0, 255), std::nullopt},
        {quad(90.1, 50.7, 60, 45, -0.2, 140), PaintBackend::Box{100, 60, 30, 25}},
        {quad(70.5, 5.5, 40, 30, 0, 200), std::nullopt}};
    for (auto& [corners, clip] : pictures)
        for (Vertex& corner : corners) {
            corner.x += dx;
            corner.y += dy;
        }
    return pictures;
}

/// A back end with a page and a target of its own.
struct Painting {
    CpuPaintBackend backend{nullptr};
    std::unique_ptr<PaintBackend::Store> page = backend.makeStore(32, 32, false);
    std::unique_ptr<PaintBackend::Store> target = backend.makeStore(160, 120, true);

    void write(const std::vector<std::uint32_t>& pixels) {
        backend.write(*page, 0, 32, {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * 4});
    }
    Bitmap frame(float dx = 0, float dy = 0) {
        PaintBackend& painter = backend;
        painter.setTarget(target.get());
        painter.fill(0xFF203040);
        for (const auto& [corners, clip] : tablePictures(dx, dy))
            painter.drawQuads(corners, page.get(), clip, PaintBackend::Blend::OVER);
        return painter.readTarget();
    }
};

TEST(KeptQuadsOfTheProcessor, CopyWhatFilteringDrewAndFollowTheirPage) {
    std::mt19937 random(3);
    Painting kept;
    kept.write(randomPixels(random, 32 * 32));
    const Bitmap first = kept.frame();
    EXPECT_EQ(kept.backend.kept().bytes(), 0U) << "nothing is kept the first time";
    for (int again = 1; again <= 3; ++again)
        ASSERT_TRUE(kept.frame() == first) << "drawn again " << again << " times";
    EXPECT_GT(kept.backend.kept().bytes(), 0U);

    const auto pixels = randomPixels(random, 32 * 32);
    kept.write(pixels);
    Painting fresh;
    fresh.write(pixels);
    const Bitmap rewritten = kept.frame();
    EXPECT_FALSE(rewritten == first);
    EXPECT_TRUE(rewritten == fresh.frame());
}

TEST(KeptQuadsOfTheProcessor, CopyWhatTheyKeptWhereTheQuadsMovedByWholePixels) {
    std::mt19937 random(5);
    const auto pixels = randomPixels(random, 32 * 32);
    Painting kept;
    kept.write(pixels);
    kept.frame();
    kept.frame();
    const std::size_t bytes = kept.backend.kept().bytes();
    ASSERT_GT(bytes, 0U);
    // Moves that keep every corner within the target and move it exactly in floats, as a figure's corners move on the
    // screen, which a move up past a power of two need not do.
    const auto still = tablePictures();
    const auto isExact = [&](float dx, float dy) {
        const auto moved = tablePictures(dx, dy);
        for (std::size_t picture = 0; picture < moved.size(); ++picture)
            for (std::size_t corner = 0; corner < moved[picture].first.size(); ++corner) {
                const Vertex &from = still[picture].first[corner], &to = moved[picture].first[corner];
                if (to.x - dx != from.x || to.y - dy != from.y || to.x < 0 || to.x > 160 || to.y < 0 || to.y > 120)
                    return false;
            }
        return true;
    };
    int moves = 0;
    for (float dx = -3; dx <= 1; ++dx)
        for (float dy = -4; dy <= 9; dy += 3) {
            if ((dx == 0 && dy == 0) || !isExact(dx, dy))
                continue;
            ++moves;
            Painting fresh;
            fresh.write(pixels);
            // Twice, as a quad found nowhere is kept the second time it is drawn.
            kept.frame(dx, dy);
            EXPECT_TRUE(kept.frame(dx, dy) == fresh.frame(dx, dy)) << "moved by " << dx << ", " << dy;
            EXPECT_EQ(kept.backend.kept().bytes(), bytes) << "nothing new kept, moved by " << dx << ", " << dy;
        }
    ASSERT_GE(moves, 3);
    // Moved by part of a pixel, the quads filter their pages anew, and are kept anew.
    Painting fresh;
    fresh.write(pixels);
    kept.frame(0.5f, 0.25f);
    EXPECT_TRUE(kept.frame(0.5f, 0.25f) == fresh.frame(0.5f, 0.25f));
    EXPECT_GT(kept.backend.kept().bytes(), bytes);
}

TEST(KeptQuadsOfTheProcessor, KeepWhatIsDrawnTwiceAndLetTheOldestGo) {
    KeptQuads kept;
    int made = 0;
    const auto make = [&] {
        ++made;
        return pixman_image_create_bits(PIXMAN_a8r8g8b8, 4, 4, nullptr, 0);
    };
    const auto key = [](std::uint64_t page, int width) {
        return KeptQuads::Key{page, {65536, 0, 0, 0, 65536, 0}, {0, 0, width, 1024}, {}};
    };
    EXPECT_EQ(kept.find(key(1, 64), make), nullptr);
    EXPECT_NE(kept.find(key(1, 64), make), nullptr);
    EXPECT_NE(kept.find(key(1, 64), make), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(kept.find(key(2, 64), make), nullptr) << "another page";
    // Each a quarter of the budget: the fifth pushes out the one least lately drawn.
    const int quarter = static_cast<int>(KeptQuads::LARGEST_BYTES / 4 / 1024);
    for (std::uint64_t page = 10; page < 15; ++page) {
        kept.find(key(page, quarter), make);
        kept.find(key(page, quarter), make);
        kept.find(key(1, 64), make);
    }
    EXPECT_LE(kept.bytes(), KeptQuads::BUDGET_BYTES);
    EXPECT_EQ(made, 6);
    EXPECT_NE(kept.find(key(1, 64), make), nullptr) << "drawn lately, so kept";
    EXPECT_EQ(kept.find(key(10, quarter), make), nullptr) << "the oldest";
    EXPECT_EQ(kept.find(key(2, KeptQuads::LARGEST_BYTES / 4096 + 1), make), nullptr) << "too large to keep";
    EXPECT_EQ(kept.find(key(2, KeptQuads::LARGEST_BYTES / 4096 + 1), make), nullptr);
}

} // namespace
} // namespace boxcar::test
