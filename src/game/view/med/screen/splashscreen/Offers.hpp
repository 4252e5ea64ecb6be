#pragma once

#include <string_view>

namespace boxcar {

/// Opens the store page of the sibling game behind a half of the poster (`PromotionScene::OFFER_TAPPED`), and
/// reports the tap.
void openOffer(std::string_view half);

} // namespace boxcar
