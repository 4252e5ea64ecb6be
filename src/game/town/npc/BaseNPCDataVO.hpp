/*
 * Describes a town character as a plain record whose `fields` shows each member to a visitor under
 * a text name.
 */
#pragma once

#include "records/TableDataVO.hpp"

#include <string>
#include <vector>

namespace boxcar {

/// A town character.
struct BaseNPCDataVO {
    static constexpr std::string_view ALIAS = "BaseNPCDataVO";

    std::string id;
    std::string name;
    std::string commandName;
    std::vector<std::string> conversations;
    PositionDataVO position;

    // A new member needs its own line here, or visitors will not see it.
    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("commandName", commandName);
        field("conversations", conversations);
        field("position", position);
    }
};

} // namespace boxcar
