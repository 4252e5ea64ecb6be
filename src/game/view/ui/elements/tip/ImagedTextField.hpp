#pragma once

#include "platform/controls/ScrollContainer.hpp"

namespace boxcar {

class LineContainer;
class UIHelper;

/// Flows words and pictures into lines, when it first reaches the stage. The piece "[[name]]" stands for the texture
/// of that name, and is left out when there is none.
class ImagedTextField final : public ScrollContainer {
public:
    /// `explicitWidth` limits the lines; the field is as large as they are.
    ImagedTextField(double explicitWidth, std::vector<std::string> pieces);

    static bool isImageKeyword(std::string_view piece);

    void dispose() override;

protected:
    void onAddedToStage() override;

private:
    void addWord(const std::string& word);
    void addImage(std::string_view keyword);
    LineContainer& startLine();

    const double _maximumWidth;
    const Ptr<UIHelper> _UIHelper;
    /// Those that are still to be laid out.
    std::vector<std::string> _pieces;
    Ptr<LineContainer> _currentLine;
};

} // namespace boxcar
