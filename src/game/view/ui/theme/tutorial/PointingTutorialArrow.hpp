#pragma once

#include "platform/controls/SlicedImage.hpp"

namespace boxcar {

/// A speech bubble's arrow. It points right from its pivot, and its length pulses in real time.
class PointingTutorialArrow final : public Scale3Image {
public:
    explicit PointingTutorialArrow(const Ptr<Texture>& texture);

    /// Its height before any rotation.
    double thickness() const;

protected:
    void onAddedToStage() override;
};

} // namespace boxcar
