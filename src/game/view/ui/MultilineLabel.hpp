#pragma once

#include "game/view/ui/StandardLabel.hpp"

namespace boxcar {

/// Running text, in the regular weight, that wraps at its width. Given a height, it lowers its font size until the text
/// fits, and stands centred in a box of that height below the y that is set.
class MultilineLabel : public StandardLabel {
public:
    using StandardLabel::StandardLabel;

protected:
    void onCreate() override;
    void fit() override;
};

} // namespace boxcar
