#pragma once

#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayerState.hpp"
#include "records/DecisionType.hpp"
#include "records/PlayerDataVO.hpp"

#include <map>

namespace boxcar {

class HouseKeyStack;
class PlayerMoodText;
class PokerGameBetField;
class PokerPlayer;
class Table;

/// Who sits at the table, and what is shown for each: figure, bet field, info box, mood caption and house keys.
/// An operation passes over whatever its seat does not have.
class TableSeats {
public:
    explicit TableSeats(Table& table) : _table(table) {}

    /// Every seat that has held a figure, in order; also those that are empty again.
    std::vector<int> usedSeats() const;
    // Null for a seat without one.
    Ptr<PokerPlayer> figure(int seat) const { return at(seat).figure; }
    Ptr<PokerGameBetField> betField(int seat) const { return at(seat).betField; }
    Ptr<PokerPlayerState> infoBox(int seat) const { return at(seat).infoBox; }

    void addDealer(const Ptr<PokerPlayer>& display, int dealerSeat);
    /// Takes the place of whoever sits there.
    void addPokerPlayer(const Ptr<PokerPlayer>& display, int seat, Point boxOffset);
    /// Ends the figure and its info box, and returns its record. Unless forced, it leaves another player alone.
    Ptr<const PlayerDataVO> removePokerPlayer(int seat, int playerId, bool force = false);

    void addHouseKeyStacks(int seat);
    void updateKeys(int seat, int amount);

    // Colours. A fold, an all-in and a win lock theirs for the rest of the hand.
    /// `word` is the engine's name for the move (`DecisionDataVO::tableWord`).
    void colorizeAsActed(int seat, DecisionType word);
    void colorizeBetfieldAsCall(int seat);
    void colorizeBetfieldAsFold(int seat);
    void colorizeBetfieldAsAllIn(int seat);
    void colorizeBetFieldsLow(int exceptSeat = NO_SEAT);
    void showWinnersInPlayerInfoPopup(const std::vector<int>& seats);
    /// A plate where the seat's box stands, for the user, whose own box is hidden: what the hand brought, a line
    /// each. It stays until `hideResult`.
    void showResult(int seat, const std::vector<std::string>& lines);
    void hideResult();
    Ptr<Sprite> resultPlate() const { return _resultPlate; }
    void resetAllPlayerState();

    // The info boxes.
    void updatePlayerState(int seat, Chips chips, std::optional<int> rank = {});
    void onlyUpdateChipsInPlayerStatePopup(int seat, Chips chips) { updatePlayerState(seat, chips); }
    void toggleVisiblePlayerState(int seat);
    void showActivePlayer(int activeSeat);
    void hideActivePlayer() { showActivePlayer(NO_SEAT); }

    /// Pops the mood's caption up over the seat, in place of the one before.
    void animatePlayerMood(PokerPlayerStates state, int seat);
    /// The language that the mood captions name when a text is missing.
    void setLanguageName(std::string name) { _languageName = std::move(name); }

    void clear() {
        _seats.clear();
        _resultPlate.reset();
    }

private:
    struct Seat {
        Ptr<PokerPlayer> figure;
        /// It stays when the player leaves: the bet is still to be gathered.
        Ptr<PokerGameBetField> betField;
        Ptr<PokerPlayerState> infoBox;
        Ptr<PlayerMoodText> mood;
        Ptr<HouseKeyStack> keys;
        Point boxOffset;
    };

    const Seat& at(int seat) const;
    void colorize(int seat, void (PokerGameBetField::*paint)(), PokerPlayerState::StateColor color,
                  std::string_view word);

    Table& _table;
    std::map<int, Seat> _seats;
    Ptr<Sprite> _resultPlate;
    std::string _languageName;
};

} // namespace boxcar
