#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

/// An account's progress through the lessons.
struct TutorialProxyDataVO {
    static constexpr std::string_view ALIAS = "TutorialProxyDataVO";

    /// Chapter ids, each once, in the order they were first completed.
    std::vector<std::string> completedTutorials;

    void fields(auto& field) { field.array("completedTutorials", completedTutorials); }
};

} // namespace boxcar
