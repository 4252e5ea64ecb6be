#pragma once

#include "platform/controls/TextInput.hpp"

namespace boxcar {

/// A field for an age of one or two digits. It shows dashes at first, and empties itself on getting the focus.
class AgeLockTextInput final : public TextInput {
public:
    static constexpr Size SIZE{134, 40};

    AgeLockTextInput();

    /// Back to the dashes, without the focus.
    void reset();
    /// Nothing while it is empty or shows the dashes.
    std::optional<int> age() const;
};

} // namespace boxcar
