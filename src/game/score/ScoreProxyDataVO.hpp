/*
 * Holds the score that `ScoreProxy` adds to, serialized through `fields`.
 */
#pragma once

#include <string_view>

namespace boxcar {

struct ScoreProxyDataVO {
    static constexpr std::string_view ALIAS = "ScoreProxyDataVO";

    int score = 0;

    void fields(auto& field) { field("score", score); }
};

} // namespace boxcar
