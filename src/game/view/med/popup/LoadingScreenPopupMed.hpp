#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

struct AssetZone;

/// Shows the loading screen from `OPEN_LOADING_SCREEN` to `CLOSE_LOADING_SCREEN`, with the progress of the asset
/// zone that is being loaded.
class LoadingScreenPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "LoadingScreenPopupMed";

    LoadingScreenPopupMed();

    void init();
    void initListeners() override;
    void removeListeners() override;
    void dispose() override;

private:
    void showProgress(const AssetZone* zone) const;
};

} // namespace boxcar
