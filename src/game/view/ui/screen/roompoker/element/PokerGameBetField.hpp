#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "records/Chips.hpp"

namespace boxcar {

class Scale3Image;
class TextField;

/// A pile of chips with its amount on a tag, whose colour tells how the seat stands.
class PokerGameBetField final : public Container {
public:
    static constexpr std::string_view CHIPS_TEXTURE = "bet";

    void setAmount(Chips value);
    Chips getAmount() const { return _amount; }

    void colorizeIncreaseBet();
    /// Does not mind the lock; the caller does.
    void colorizeLowBet();
    // These lock the colour until the field is hidden.
    void colorizeFold();
    void colorizeAllIn();
    bool isColorLocked() const { return _isColorLocked; }

    void addKey(int totalKey);

    void show() { setVisible(true); }
    /// Also takes the keys away and unlocks the colour.
    void hide();

protected:
    void onCreate() override;

private:
    void setSkin(std::string_view textureName, double labelAlpha = 1);
    void fitTag();

    Chips _amount = 0;
    bool _isColorLocked = false;
    Ptr<Sprite> _tag;
    Ptr<Scale3Image> _skin;
    Ptr<TextField> _label;
    Ptr<Sprite> _keys;
};

} // namespace boxcar
