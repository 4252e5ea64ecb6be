#pragma once

#include <filesystem>
#include <vector>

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
    };

    unsigned areas = 0;
    /// Where the file as it was found is kept.
    std::filesystem::path copy;
    /// The ids of the accounts that were rebuilt and still need a name.
    std::vector<int> unnamedAccounts;

    bool isFound() const { return areas != 0; }
};

} // namespace boxcar
