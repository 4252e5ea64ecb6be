#pragma once

#include "game/trophy/TrophyItemDataVO.hpp"
#include "game/trophy/item/ITrophyItem.hpp"

namespace boxcar {

/// New records of all trophies, none of them earned.
TrophyMap makeTrophies();

/// A fresh observer of that trophy; null for a trophy that this game does not know.
Ptr<ITrophyItem> makeTrophyObserver(const Ptr<TrophyItemDataVO>& trophy);

} // namespace boxcar
