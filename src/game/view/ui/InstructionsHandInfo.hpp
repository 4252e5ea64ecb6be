#pragma once

#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"

namespace boxcar {

/// The ranking of the ten hands as a bare table, for the instructions.
class InstructionsHandInfo final : public HandInfo {
public:
    static constexpr double WIDTH = 360;

    /// Marks no hand.
    void drawList(const std::vector<Row>& rows, std::optional<CardHandType> foundHand) override;

protected:
    void onCreate() override;
    void init() override {}

private:
    void addRow(const Row& row);
};

} // namespace boxcar
