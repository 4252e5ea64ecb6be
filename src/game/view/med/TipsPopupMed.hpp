#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

struct TipParamsDataVO;

/// Puts tips on the popup queue, and shows each in a bubble when its turn comes. A bubble outlasts screen changes.
class TipsPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "TipsPopupMed";

    TipsPopupMed();

    /// Lets the queue go on.
    void close() override;

private:
    void show(const Notification& request);
    void buildTip(const TipParamsDataVO& params);
    void hideAllTips();
};

} // namespace boxcar
