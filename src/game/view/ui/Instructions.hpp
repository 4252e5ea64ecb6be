#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "platform/text/TextFormat.hpp"

namespace boxcar {

class DynamicText;
class TextTable;
class ToggleGroup;
class UIHelper;
struct LanguageDataVO;

/// The rules on a sheet as high as the stage, in six tabs: the hands, then a page for each stage of a deal.
class Instructions final : public Container {
public:
    static constexpr std::string_view CLOSE_BUTTON = "closeButton";

    /// Only the first call counts.
    void init(const LanguageDataVO& languageData);
    void dispose() override;

private:
    struct TextPage;

    void addTitle(const std::string& title);
    void addRules();
    void addCloseButton();
    void addTab(const std::string& title, const Ptr<Sprite>& page);
    void showSelectedPage();
    Ptr<Sprite> createPage(const std::string& title) const;
    Ptr<Sprite> createHandsPage(const std::string& title) const;
    Ptr<Sprite> createTextPage(const TextTable& texts, const TextPage& content) const;
    Ptr<Sprite> createSections(const TextTable& texts, const TextPage& content, double fontSize) const;
    Ptr<DynamicText> createFittedText(std::string text, const Rect& area, double fontSize, Color color) const;

    Ptr<UIHelper> _UIHelper;
    /// Holds everything, in the sheet's own units.
    Ptr<Sprite> _masterContainer;
    Ptr<ToggleGroup> _tabs;
    std::vector<Ptr<Sprite>> _pages;
};

} // namespace boxcar
