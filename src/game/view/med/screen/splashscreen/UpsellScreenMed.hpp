#pragma once

#include "game/screen/ScreenNames.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"

namespace boxcar {

/// Promotes the sibling games, and leads back to the screen in `StatusInfo::OPEN_AFTER_UPSELL`.
class UpsellScreenMed final : public BaseScreenMed {
public:
    static constexpr std::string_view NAME = ScreenNames::UPSELL;

    UpsellScreenMed();

private:
    void createScene() override;
    void goBack();
};

} // namespace boxcar
