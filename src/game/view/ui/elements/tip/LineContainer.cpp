/*
 * Fills one line from left to right. Words lengthen the current text run, while a picture ends it,
 * so that the next word opens a new run behind the picture. Each new element is placed from the
 * right edge of what the line already holds.
 */
#include "game/view/ui/elements/tip/LineContainer.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/Placement.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

/// Before each element.
constexpr double GAP = 4;
/// A line with less room than this is full.
constexpr double MIN_WORD_ROOM = 30;

} // namespace

LineContainer::LineContainer(int maximumWidth)
    : _maximumWidth(maximumWidth), _format{.font = std::string(Theme::font()),
                                           .size = 18,
                                           .color = Theme::BASE_COLOR,
                                           .isHtml = true} {}

bool LineContainer::checkChild(const DisplayObject& child) const {
    return isEmpty() || (!_isOverload && usedWidth() + GAP + child.width() <= _maximumWidth);
}

void LineContainer::appendChild(const Ptr<DisplayObject>& child) {
    shrinkToWidth(*child, std::max(MIN_WORD_ROOM, _maximumWidth - GAP));
    child->setPosition(usedWidth() + GAP, 0);
    // This must precede the assignment in appendText, which makes a newly added run current again.
    _currentRun = nullptr;
    addChild(child);
}

bool LineContainer::appendText(const std::string& word) {
    const std::string addition = " " + word;
    // Once a word is refused the line stays closed, even to a shorter word or a picture, which
    // would otherwise land ahead of the refused one.
    _isOverload = _isOverload || (!isEmpty() && !hasRoomFor(addition));
    if (_isOverload)
        return false;
    if (!_currentRun) {
        const auto run = create<TextField>("", _format);
        appendChild(run);
        _currentRun = run;
    }
    _currentRun->setText(_currentRun->text() + addition);
    // In a script without blanks, a whole sentence is one word.
    if (usedWidth() > _maximumWidth) {
        _currentRun->setWordWrap(true);
        _currentRun->setWidth(std::max(MIN_WORD_ROOM, _maximumWidth - _currentRun->x()));
    }
    return true;
}

bool LineContainer::hasRoomFor(const std::string& addition) const {
    const double end = _currentRun ? _currentRun->x() + measureText(_currentRun->text() + addition, _format).width
                                   : usedWidth() + GAP + measureText(addition, _format).width;
    return usedWidth() <= _maximumWidth - MIN_WORD_ROOM && end <= _maximumWidth;
}

} // namespace boxcar
