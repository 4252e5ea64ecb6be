#pragma once

#include "base/Object.hpp"

namespace boxcar {

class AnalyticsClient;
class GamesService;
class RatingPrompt;
class SocialService;

/// The four services that the wrappers talk to.
struct OutsideServices {
    Ptr<AnalyticsClient> analytics;
    Ptr<SocialService> social;
    Ptr<RatingPrompt> rating;
    Ptr<GamesService> games;

    /// The stand-ins, which keep their files in the storage directory and send nothing off the machine.
    static OutsideServices desktop();
};

} // namespace boxcar
