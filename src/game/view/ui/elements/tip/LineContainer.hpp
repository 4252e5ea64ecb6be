#pragma once

#include "platform/display/Sprite.hpp"
#include "platform/text/TextFormat.hpp"

namespace boxcar {

class TextField;

/// One line of an `ImagedTextField`: runs of words and pictures from left to right, their tops aligned.
/// An empty line takes anything, so that every piece finds a place.
class LineContainer final : public Sprite {
public:
    explicit LineContainer(int maximumWidth);

    /// Whether the element fits after what the line holds.
    bool checkChild(const DisplayObject& child) const;
    /// Puts the element at the end of the line. One that is wider than a whole line is scaled down.
    void appendChild(const Ptr<DisplayObject>& child);
    /// False once the line takes no more words.
    bool appendText(const std::string& word);

private:
    bool isEmpty() const { return numChildren() == 0; }
    double usedWidth() const { return isEmpty() ? 0 : localBounds().right(); }
    bool hasRoomFor(const std::string& addition) const;

    const int _maximumWidth;
    const TextFormat _format;
    bool _isOverload = false;
    /// Null after a picture.
    Ptr<TextField> _currentRun;
};

} // namespace boxcar
