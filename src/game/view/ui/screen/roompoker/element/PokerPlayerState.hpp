#pragma once

#include "platform/display/Sprite.hpp"
#include "records/Chips.hpp"

namespace boxcar {

class Button;
class StandardLabel;
struct PlayerDataVO;
struct PokerGameDataVO;

/// The box beside a seated player: first name or last action, standing and chips. A tap hides it.
/// The box of an empty seat shows nothing and ignores every update.
class PokerPlayerState final : public Sprite {
public:
    /// RED, GRAY and ORANGE lock the box: only a forced update changes its caption then.
    enum class StateColor { WHITE, GREEN, RED, GRAY, ORANGE };

    /// Empties the chips line.
    static constexpr Chips NO_CHIPS = -1;

    /// How far the box stands from its seat's player position at the game's kind of table.
    static Point offsetAt(const PokerGameDataVO* game, int seat);

    /// Place it at the seat's player position, then `init` it.
    explicit PokerPlayerState(int seatId) : _seat(seatId) {}

    /// Shows the player who sits there, `offset` away. Without a player the box stays empty.
    void init(const PlayerDataVO* player, Point offset);

    int seatId() const { return _seat; }

    void updateChips(Chips chipsAmount);
    /// The chips that the box shows; `NO_CHIPS` before any.
    Chips shownChips() const { return _shownChips; }
    void updateRank(int rank);

    /// `action` is the text of a `DecisionType`, "winner" or a text key. Without one the first name is shown.
    void updateStateAndColor(StateColor color = StateColor::WHITE, std::string_view action = {}, bool force = false);
    void resetStateAndColor();
    bool isColorLocked() const { return _isColorLocked; }

    /// The outline that marks whose turn it is.
    void showPlayerTurn();
    void endPlayerTurn();

    void toggleVisible();

    void dispose() override;

private:
    void build(Point offset);

    int _seat;
    bool _isInited = false;
    bool _isColorLocked = false;
    Chips _shownChips = NO_CHIPS;
    std::string _firstName;
    Ptr<Button> _background;
    Ptr<DisplayObject> _rankPlate;
    Ptr<StandardLabel> _stateLabel, _rankLabel, _chipsLabel;
};

} // namespace boxcar
