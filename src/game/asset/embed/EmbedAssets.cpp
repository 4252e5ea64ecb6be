/*
 * Finds the bytes of an embedded asset: bytesOf searches a fixed table for the name and passes the
 * file path beside it to embeddedFile.
 */
#include "game/asset/embed/EmbedAssets.hpp"

#include "platform/runtime/EmbeddedFiles.hpp"

#include <stdexcept>
#include <string>

namespace boxcar::EmbedAssets {

namespace {

// Two names may share a file: Verdana_TTF and RoredEdovad_TTF both lead to RobotoSlab-Regular.otf.
constexpr std::pair<std::string_view, std::string_view> FILES[] = {
    {Thai_TTF, "fonts/Loma.ttf"},
    {Verdana_TTF, "fonts/RobotoSlab-Regular.otf"},
    {RoredEdovad_TTF, "fonts/RobotoSlab-Regular.otf"},
    {CJK_TTF, "fonts/wqy-microhei.ttc"},
    {PokerGameSpecs, "game/poker_game_specs.json"},
    {WildCardGameSpecs, "game/wild_card_game_specs.json"},
    {Table9, "game/table9.json"},
    {Table6, "game/table6.json"},
    {Table3, "game/table3.json"},
    {CityDefinitionListJSON, "game/city_definition_list.json"},
    {HatListJSON, "game/hat_list.json"},
};

} // namespace

std::string_view bytesOf(std::string_view name) {
    for (const auto& [known, file] : FILES)
        if (known == name)
            return embeddedFile(file);
    // Reached when no entry equals the name exactly, case included.
    throw std::invalid_argument("There is no embedded asset named " + std::string(name));
}

} // namespace boxcar::EmbedAssets
