#pragma once

#include "game/view/ui/Tip.hpp"

namespace boxcar {

/// A tip with pictures in its message. It has no control to hide all tips, and is never narrowed.
class ImagedTip final : public Tip {
public:
    /// `dividedWords` is the message, cut up for an `ImagedTextField`.
    explicit ImagedTip(std::vector<std::string> dividedWords) : _dividedWords(std::move(dividedWords)) {}

protected:
    void createText() override { createHeader(); }
    void calculateDimensionsAndPositions() override;
    void checkStageLimit(const Rect& extent, std::optional<ArrowDirection>) override {
        Tip::checkStageLimit(extent, std::nullopt);
    }

private:
    std::vector<std::string> _dividedWords;
};

} // namespace boxcar
