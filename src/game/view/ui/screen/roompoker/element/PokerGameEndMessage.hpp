#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"

namespace boxcar {

/// A message in large letters on a plaque over the table. It places itself on an unscaled layer, and goes after five
/// seconds of table time or, with `clickToRemove`, on a tap anywhere.
class PokerGameEndMessage final : public Sprite {
public:
    /// Dispatched just before the message disposes itself.
    static constexpr std::string_view REMOVE_MESSAGE_EVENT = "removeMessageEvent";

    PokerGameEndMessage(std::string_view text, Color color, Color glowColor, bool clickToRemove = false);

    /// Of the text.
    int getHeight() const { return _height; }

private:
    void addPlaque(const Rect& area);
    void addTapCatcher();
    void remove();

    int _height = 0;
};

} // namespace boxcar
