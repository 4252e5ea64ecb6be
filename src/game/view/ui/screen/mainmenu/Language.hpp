#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

class ToggleGroup;

/// A grid of flags, one for each language that has texts; the current one starts selected. Each is named after its
/// language.
class Language final : public BasePopupMenu {
public:
    /// Another flag was selected. Its data is the language's name.
    static constexpr std::string_view LANGUAGE = "LANGUAGE";
    static constexpr std::string_view EXIT_LANGUAGE_REQUEST = "exitLanguageRequest";

    Language() : BasePopupMenu(EXIT_LANGUAGE_REQUEST) {}

    /// `registered` are the languages that have texts. Only the first call counts.
    void init(const std::vector<std::string>& registered, std::string_view current);

private:
    void initalizeView(const std::vector<std::string>& registered, std::string_view current);
    void addFlag(std::string_view language, int index, bool isCurrent);
    Ptr<Sprite> createLook(std::string_view language, std::string_view border, double flagAlpha) const;

    Ptr<ToggleGroup> _flags;
};

} // namespace boxcar
