#pragma once

#include <string_view>
#include <vector>

namespace boxcar {

/// A point of the table scene, with a rotation in degrees.
struct PositionDataVO {
    static constexpr std::string_view ALIAS = "PositionDataVO";

    double x = 0;
    double y = 0;
    double r = 0;

    void fields(auto& field) {
        field("x", x);
        field("y", y);
        field("r", r);
    }
};

struct CardPositionDataVO {
    static constexpr std::string_view ALIAS = "CardPositionDataVO";

    PositionDataVO cardFirst;
    PositionDataVO cardSecond;

    void fields(auto& field) {
        field("cardFirst", cardFirst);
        field("cardSecond", cardSecond);
    }
};

/// The layout of a table. Its lists go by seat.
struct TableDataVO {
    static constexpr std::string_view ALIAS = "TableDataVO";

    /// The player seats and the dealer's, which comes last.
    int capacity = 0;
    std::vector<PositionDataVO> playerPositionList;
    std::vector<CardPositionDataVO> cardPositionList;
    /// Two for each seat: where its button or blind mark lies, and where the small blind's lies beside the button.
    std::vector<std::vector<PositionDataVO>> blindPositionList;
    std::vector<PositionDataVO> chipPositionList;
    /// The pot.
    PositionDataVO joinedChipsPosition;
    PositionDataVO flopAreaPosition;

    void fields(auto& field) {
        field("capacity", capacity);
        field("playerPositionList", playerPositionList);
        field("cardPositionList", cardPositionList);
        field.array("blindPositionList", blindPositionList);
        field("chipPositionList", chipPositionList);
        field("joinedChipsPosition", joinedChipsPosition);
        field("flopAreaPosition", flopAreaPosition);
    }
};

} // namespace boxcar
