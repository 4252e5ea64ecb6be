#pragma once

#include "game/db/SaveFolderError.hpp"

#include <filesystem>
#include <string>

namespace boxcar {

/// A save during play that the file would not take: the body of `SAVE_FAILED`. Play goes on, and the next save of
/// each part tries again.
struct SaveFailure {
    enum Part : unsigned {
        /// The account and its game state: finished lessons among others.
        PROGRESS = 1,
        /// The install record: volumes, speed, language.
        SETTINGS = 2,
    };

    unsigned parts = 0;
    SaveFolderError::Cause cause = SaveFolderError::Cause::OTHER;
    /// The folder that the player has to see to.
    std::filesystem::path folder;
    /// What the player would miss at the next start. A failure that loses no more than the one last told, for the
    /// same cause, is not told again.
    std::string stake;

    bool losesNoMoreThan(const SaveFailure& told) const {
        return (parts & ~told.parts) == 0 && cause == told.cause && stake == told.stake;
    }
};

} // namespace boxcar
