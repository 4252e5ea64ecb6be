#pragma once

#include <cstdint>

namespace boxcar {

/// A source of random draws. Draw once per expression: the order of evaluation must not change a game.
class Random {
public:
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() = 0;

    /// Uniform in 0 .. count - 1; one draw.
    int below(int count) { return static_cast<int>(next() * count); }
};

/// Gives the same draws for the same seed on every machine (SplitMix64).
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    double next() override {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t _state;
};

} // namespace boxcar
