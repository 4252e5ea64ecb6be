#pragma once

#include "game/score/ScoreProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The account's running score, which only grows.
class ScoreProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "ScoreProxy";

    ScoreProxy() : Proxy(NAME) {}

    /// Adopts the record of a loaded game state.
    void init(Ptr<ScoreProxyDataVO> data) { _data = std::move(data); }
    Ptr<const ScoreProxyDataVO> proxyData() const { return _data; }

    /// Adds to the score.
    void setScore(int point) { require(_data).score += point; }
    int getScore() const { return require(_data).score; }

private:
    Ptr<ScoreProxyDataVO> _data = std::make_shared<ScoreProxyDataVO>();
};

} // namespace boxcar
