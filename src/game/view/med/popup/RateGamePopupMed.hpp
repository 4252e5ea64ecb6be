#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

class RateGame;

/// Asks for a rating, and passes the answer to the services. Once the user has rated, it leaves the facade for good.
class RateGamePopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "RateGamePopupMed";

    RateGamePopupMed();

    Ptr<RateGame> medView() const;

    void init();
    void initListeners() override;
    void dispose() override;
    void onRemove() override;

private:
    void answer(std::string_view notification);
};

} // namespace boxcar
