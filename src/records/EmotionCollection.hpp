#pragma once

#include <vector>

namespace boxcar {

/// The seats in each mood after a hand. A seat may be in several lists.
struct EmotionCollection {
    std::vector<int> tilt;
    std::vector<int> steamy;
    std::vector<int> onFire;
    std::vector<int> lucky;
    std::vector<int> didBigIrritationIncrease;
};

} // namespace boxcar
