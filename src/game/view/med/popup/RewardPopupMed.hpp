#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

struct ShowRewardParamsDataVO;

/// Shows the reward of a `SHOW_REWARD`, which comes through the popup queue.
class RewardPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "RewardPopupMed";
    static constexpr std::string_view REWARD_TYPE_CASH = "cash";
    static constexpr std::string_view REWARD_TYPE_DIAMOND = "diamond";

    RewardPopupMed();

    /// What the latest reward held: cash, else diamonds, else an empty text.
    std::string_view lastRewardType() const { return _lastRewardType; }

    void init();
    void dispose() override;

private:
    void show(const ShowRewardParamsDataVO& request);

    std::string_view _lastRewardType;
};

} // namespace boxcar
