#pragma once

#include "game/view/ui/screen/PaperInterface.hpp"

namespace boxcar {

struct CurrencyDataVO;
struct ShowRewardParamsDataVO;

/// The sheet that congratulates the user on a reward. Either of its buttons dispatches `OK_BUTTON`.
class Reward final : public PaperInterface {
public:
    static constexpr std::string_view OK_BUTTON = "okButton";
    static constexpr std::string_view QUIT_BUTTON = "quitButton";

    /// Builds the paper and the buttons. Only the first call counts.
    void init();
    /// Shows a reward, in place of the one that was shown.
    void createView(const ShowRewardParamsDataVO& input);

private:
    void addAmounts(const CurrencyDataVO& reward);
    /// Below `top` and above `bottom`, which are shares of the sheet's height.
    Rect band(double top, double bottom) const;

    Size _sheet;
    Ptr<Sprite> _content;
};

} // namespace boxcar
