#pragma once

#include <filesystem>

namespace boxcar {

/// What a start found damaged in the save file, so that the player can be told what went back to its defaults.
struct SaveDamage {
    enum Area : unsigned {
        /// Nothing could be read: the game starts afresh.
        FILE = 1,
        /// An account record, rebuilt as a new player's.
        PROFILE = 2,
        /// The install record: volumes, speed, language.
        SETTINGS = 4,
        /// A game state or a part of it: finished lessons among others.
        PROGRESS = 8,
        /// A value that the player never meets.
        DETAIL = 16,
        /// With `FILE`: the file held nothing, so there is no copy.
        EMPTY = 32,
        /// Of an account that was kept otherwise.
        NAME = 64,
        DIFFICULTY = 128,
    };
    static constexpr unsigned ALL_AREAS = FILE | PROFILE | SETTINGS | PROGRESS | DETAIL | EMPTY | NAME | DIFFICULTY;

    unsigned areas = 0;
    /// Where the file as it was found is kept; empty when there was nothing to keep.
    std::filesystem::path copy;

    bool isFound() const { return areas != 0; }
};

} // namespace boxcar
