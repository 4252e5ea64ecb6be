#pragma once

#include "platform/display/Image.hpp"

namespace boxcar {

/// A dashed horizontal rule.
class DottedLine final : public Image {
public:
    explicit DottedLine(int length);
};

} // namespace boxcar
