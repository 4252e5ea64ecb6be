#pragma once

#include <string_view>
#include <vector>

namespace boxcar {

enum class TextKind { Single, List };

enum class TextUse {
    /// Read by this game; every table must set it.
    Game,
    /// Read by the panels and notices that stand in for a phone's services; every table must set it.
    Desktop,
    /// Belongs to the wider game: no screen of this one shows it.
    WiderGame,
};

struct TextKey {
    std::string_view name;
    TextKind kind;
    TextUse use;
};

/// Every key that a language table may set.
const std::vector<TextKey>& textKeys();

} // namespace boxcar
