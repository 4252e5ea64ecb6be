#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

class LastHand;

/// Shows the result of the last hand, if there was one, until a touch anywhere, another popup or another screen.
class LastHandMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "LastHandMed";

    LastHandMed();

    /// Null while there is no sheet.
    Ptr<LastHand> medData() const;

    /// Starts the sheet's slide; the popup goes when that has ended.
    void close() override;
    void initListeners() override;
    /// Takes the sheet away at once.
    void dispose() override;

private:
    void draw();
};

} // namespace boxcar
