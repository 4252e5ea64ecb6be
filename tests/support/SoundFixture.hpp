#pragma once

#include "log/Logger.hpp"
#include "support/Driver.hpp"
#include "support/Recording.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

/// A runtime with the game's sound files and nothing started in it.
class SoundFixture : public testing::Test {
protected:
    /// No more than rounding.
    static constexpr double EXACT = 1e-5;

    SoundFixture() {
        Logger::setReporter([this](const std::string& message, Logger::Severity) { warnings.push_back(message); });
    }

    Runtime& runtime() { return _driver.runtime(); }

    std::vector<std::string> warnings;

private:
    Driver _driver;
};

} // namespace boxcar::test
