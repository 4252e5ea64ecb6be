#pragma once

#include "base/EnumText.hpp"
#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "base/Shared.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace boxcar {

/// The three kinds of trophy, then the three metals, whose texts are also text keys.
enum class TrophyType { MEDAL, SPECIAL, TROPHY, GOLD, SILVER, BRONZE };

constexpr auto enumTexts(TrophyType) {
    return std::to_array<std::string_view>({"medal", "special", "trophy", "Gold", "Silver", "Bronze"});
}

/// One trophy, and how far the user has come with it.
struct TrophyItemDataVO {
    static constexpr std::string_view ALIAS = "TrophyItemDataVO";

    int id = 0;
    /// The text key of the title.
    std::string name;
    std::string imageName;
    /// A text key.
    std::string description;
    std::optional<TrophyType> metal;
    std::optional<TrophyType> type;
    /// Where its picture stands in a trophy display.
    Point position;
    /// How many of the thresholds the count has reached.
    int rank = 0;
    /// The thresholds, ascending.
    std::vector<int> progressValues;
    /// How often the condition has been met; it counts on past the last threshold.
    int progressCount = 0;
    /// With n entries, the trophy is no longer watched once its rank reaches n.
    std::vector<int> parametricRequirements;

    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("imageName", imageName);
        field("description", description);
        field("metal", metal);
        field("type", type);
        field("position", position);
        field("rank", rank);
        field.array("progressValues", progressValues);
        field("progressCount", progressCount);
        field.array("parametricRequirements", parametricRequirements);
    }
};

/// By trophy id.
using TrophyMap = std::map<int, Shared<TrophyItemDataVO>>;
/// The body of `TROPHY_GAIN`.
using TrophyList = std::vector<Ptr<TrophyItemDataVO>>;
using ConstTrophyList = std::vector<Ptr<const TrophyItemDataVO>>;

} // namespace boxcar
