#pragma once

#include "platform/animation/Tween.hpp"
#include "platform/display/Sprite.hpp"
#include "records/TableDataVO.hpp"

namespace boxcar {

class BaseScreenLayer;

inline Point pointOf(const PositionDataVO& position) {
    return {position.x, position.y};
}

/// Moves and turns the object to a place of the table layout.
void placeAt(DisplayObject& object, const PositionDataVO& position);

/// What the parts of the table scene share: the layers, the layout and the pace of the hand. All their flights and
/// waits run through here, on the poker-table clock, and end when this is disposed.
class Table final : public Sprite {
public:
    /// The width of the space that a layout speaks of. It lies in the middle of the room.
    static constexpr double WIDTH = 800;

    /// Bottom to top.
    struct Layers {
        /// The room, the pot, the hole cards and whatever flies.
        Ptr<Sprite> table;
        Ptr<Sprite> houseKeys, chips, blindButtons, dealerCards, players, pokerStates, moodTexts, eyes;
    };

    explicit Table(BaseScreenLayer& scene) : _scene(scene) {}

    /// Takes the layout, and fits the table to the stage.
    void init(TableDataVO tableData);
    /// From `init` until disposal.
    bool isReady() const { return _isReady && !isDisposed(); }

    BaseScreenLayer& scene() const { return _scene; }
    const Layers& layers() const { return _layers; }
    const TableDataVO& layout() const { return _layout; }

    /// The user has folded and skips the rest of the hand.
    bool isRoundSkipped = false;
    // A flight's duration and a wait, cut short in a skipped hand.
    double shortenedFlight(double seconds) const;
    double shortenedWait(double seconds) const;

    /// Eases the object to its target, in place of any flight that it is on.
    void fly(const Ptr<DisplayObject>& object, double seconds, TweenVars target);
    void after(double seconds, std::function<void()> step);
    /// Dispatches a view event of `PokerRoomScreen` when the time has passed.
    void reportAfter(double seconds, std::string_view event);

protected:
    void onCreate() override;

private:
    BaseScreenLayer& _scene;
    Layers _layers;
    TableDataVO _layout;
    bool _isReady = false;
};

} // namespace boxcar
