#pragma once

#include <string>

namespace boxcar {

/// Opens a sibling game's store page in the browser. When this edition has none, a brief notice says so.
void openStorePage(const std::string& link);

/// Reports `FACEBOOK_LIKE`, which opens the game's social page, with the same kind of notice.
void openSocialPage();

/// The rate button asks for no rating: the game asks after a lesson. Where it never asks, a notice says so.
void explainRating();

} // namespace boxcar
