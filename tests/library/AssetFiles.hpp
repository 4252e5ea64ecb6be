#pragma once

#include "platform/display/Bitmap.hpp"
#include "support/Driver.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace boxcar::test {

/// A run whose application directory holds only what the test writes.
class AssetFiles : public testing::Test {
protected:
    void write(const std::string& name, std::string_view content = "text") {
        std::ofstream(directory.path() / name, std::ios::binary) << content;
    }

    void writeImage(const std::string& name, Color color = 0xFF0000) {
        Bitmap::filled(8, 4, color).savePng(directory.path() / name);
    }

    /// The files that the loader has begun to read, in that order.
    std::vector<std::string> reads() const {
        constexpr std::string_view MARK = "| resourceName:";
        std::vector<std::string> names;
        for (const auto& line : driver.log())
            if (const auto mark = line.find(MARK); mark != std::string::npos)
                names.push_back(line.substr(mark + MARK.size()));
        return names;
    }

    TemporaryDirectory directory;
    Driver driver{{.applicationDirectory = directory.path()}};
    /// Whatever the test's callbacks want to note.
    std::vector<std::string> heard;
};

} // namespace boxcar::test
