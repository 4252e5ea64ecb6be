#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

/// Lets the user pick a flag, and switches to that language when the popup closes, in whichever way.
class LanguagePopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "LanguagePopupMed";

    LanguagePopupMed();

    void initListeners() override;
    void dispose() override;

private:
    void openFor(const Payload& opener);

    /// The mediator to return to.
    std::string _opener;
    /// Empty until a flag is tapped.
    std::string _choice;
};

} // namespace boxcar
