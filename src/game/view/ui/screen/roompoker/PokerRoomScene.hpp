#pragma once

#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/element/PotBox.hpp"
#include "game/view/ui/screen/roompoker/scene/BlindMarks.hpp"
#include "game/view/ui/screen/roompoker/scene/PeekEyes.hpp"
#include "game/view/ui/screen/roompoker/scene/Table.hpp"
#include "game/view/ui/screen/roompoker/scene/TableCards.hpp"
#include "game/view/ui/screen/roompoker/scene/TableChips.hpp"
#include "game/view/ui/screen/roompoker/scene/TableSeats.hpp"

namespace boxcar {

struct PokerGameWinnerDataVO;

/// The room and everything on its table. It drives nothing: the room's mediator starts each animation, and hears of
/// its end through the view events of `PokerRoomScreen`.
///
/// Each part in `scene/` looks after one kind of thing; what takes several of them is here.
class PokerRoomScene : public BaseScreenLayer {
public:
    explicit PokerRoomScene(BaseScreen& owner) : BaseScreenLayer(owner) {}

    /// Draws the room, with nobody in it. `roomBg` is a key of `AssetURLList`.
    /// A tournament's table shows its city's logo.
    void init(std::string_view roomBg, const TableDataVO& tableData, int cityId, bool isTournament);

    TableSeats& seats() { return _seats; }
    TableCards& cards() { return _cards; }
    TableChips& chips() { return _chips; }
    BlindMarks& marks() { return _marks; }
    PeekEyes& peekEyes() { return _peekEyes; }
    /// Throws before `init`.
    PotBox& pot() const { return require(_pot, "the pot"); }

    /// A skipped hand shortens what is started from then on, except the deal.
    bool isRoundSkipped() const { return _table->isRoundSkipped; }
    void setRoundSkipped(bool isSkipped) { _table->isRoundSkipped = isSkipped; }

    /// `boxOffset` places the player's info box.
    void addPokerPlayer(const Ptr<PokerPlayer>& display, int seat, Point boxOffset);

    /// Shows any decision but a fold, by the word the table calls it (`DecisionDataVO::tableWord`). `keys` counts the
    /// houses that go with it.
    void increaseChipAmountBySeatId(Chips amount, int seat, DecisionType action, int keys = 0);

    /// Sends the pile to the winners and every card back to the dealer, then reports `TABLE_CLEANED`.
    /// `onPaid` runs as the chips arrive. Without `clearsCards` the cards and the winners' marks stay where they are.
    void cleanTable(const std::vector<PokerGameWinnerDataVO>& winners, std::function<void()> onPaid,
                    bool clearsCards = true);

    void dispose() override;

protected:
    virtual Ptr<Sprite> getBackground(std::string_view roomBg);

private:
    void addCityLogo(int cityId);
    void clearPlayerCards();
    void clearDealerCards();

    Ptr<Table> _table = create<Table>(*this);
    TableSeats _seats{*_table};
    TableCards _cards{*_table};
    TableChips _chips{*_table, _seats};
    BlindMarks _marks{*_table};
    PeekEyes _peekEyes{*_table, _seats};
    Ptr<PotBox> _pot;
};

/// The table of the lessons.
class TutorialPokerRoomScene final : public PokerRoomScene {
public:
    using PokerRoomScene::PokerRoomScene;
};

} // namespace boxcar
