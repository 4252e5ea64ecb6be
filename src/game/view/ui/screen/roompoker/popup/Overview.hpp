#pragma once

#include "game/view/ui/screen/PaperInterface.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

/// The sheet with the standings of the game, and a ticker at its foot for a tournament's prizes.
class Overview final : public PaperInterface {
public:
    static constexpr std::size_t MAX_ROWS = 8;
    static constexpr Color USER_TEXT_COLOR = 0x0F55A0;

    /// `players` are all who are left in the game, the leader first; `town` is where the game is played.
    void drawList(const ConstPlayerList& players, std::string_view town, int playersAtStart);

    /// Ignored once the registry is closed.
    void registerSlidingMessage(std::string text);
    void closeRegistry() { _registryEnabled = false; }
    bool registryEnabled() const { return _registryEnabled; }
    /// Slides the messages across one after another, from that one on, for as long as the sheet lives.
    void runNextSpecialTextAnimation(std::size_t index = 0);

protected:
    void onCreate() override;

private:
    void drawHeading(std::string_view town);
    void drawRow(const PlayerDataVO& player, int number);
    void drawFooter(std::size_t playerCount, int playersAtStart);
    void reverseThis(std::size_t index);

    Ptr<Sprite> _textContainer;
    Ptr<Sprite> _ticker;
    std::vector<Ptr<DisplayObject>> _slidingMessageRegistry;
    bool _registryEnabled = true;
};

} // namespace boxcar
