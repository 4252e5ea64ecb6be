/*
 * Turns a list of pieces into lines, each piece going to the current line or, if that refuses it,
 * to a new one below. Lines are never revisited, so the pieces keep their order.
 */
#include "game/view/ui/elements/tip/ImagedTextField.hpp"

#include "game/view/ui/elements/tip/LineContainer.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

namespace {

constexpr std::string_view OPENING = "[[";
constexpr std::string_view CLOSING = "]]";

} // namespace

ImagedTextField::ImagedTextField(double explicitWidth, std::vector<std::string> pieces)
    : ScrollContainer(LinearLayout{}), _maximumWidth(explicitWidth), _UIHelper(create<UIHelper>()),
      _pieces(std::move(pieces)) {}

bool ImagedTextField::isImageKeyword(std::string_view piece) {
    // The two marks share no character, so a match has at least four, and addImage can cut two
    // from each end.
    return piece.starts_with(OPENING) && piece.ends_with(CLOSING);
}

void ImagedTextField::onAddedToStage() {
    ScrollContainer::onAddedToStage();
    // Taking the pieces out leaves the list empty, so a later return to the stage adds nothing
    // twice.
    for (const auto& piece : std::exchange(_pieces, {})) {
        if (isImageKeyword(piece))
            addImage(piece);
        else
            addWord(piece);
    }
    validate();
}

void ImagedTextField::addWord(const std::string& word) {
    // The second attempt needs no check, because an empty line takes any word.
    if (!_currentLine || !_currentLine->appendText(word))
        startLine().appendText(word);
}

void ImagedTextField::addImage(std::string_view keyword) {
    keyword.remove_prefix(OPENING.size());
    keyword.remove_suffix(CLOSING.size());
    const auto image = _UIHelper->createImage(keyword);
    // Leaving before startLine keeps an unknown name from breaking the line.
    if (!image)
        return;
    if (!_currentLine || !_currentLine->checkChild(*image))
        startLine();
    _currentLine->appendChild(image);
}

LineContainer& ImagedTextField::startLine() {
    _currentLine = add<LineContainer>(toInt(_maximumWidth));
    return *_currentLine;
}

void ImagedTextField::dispose() {
    _UIHelper->dispose();
    ScrollContainer::dispose();
}

} // namespace boxcar
