#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "platform/text/TextFormat.hpp"

// What the paper sheets over the table have in common.
namespace boxcar {

class DisplayObject;
class Sprite;
class TextField;
class UIHelper;

inline constexpr std::string_view SHEET_PAPER = "Poker_IF_overviewpaper_small";

/// Scales a sheet down evenly until a centred popup's layout, which would squeeze each side by itself, lets it be.
void fitSheetToStage(DisplayObject& sheet);

/// Adds an untouchable text in the language's font that stays inside `area`, however long it is.
Ptr<TextField> addSheetText(Sprite& parent, std::string text, const Rect& area, double size, Color color,
                            HAlign align = HAlign::LEFT, bool isBold = true);

/// Adds a row of dots whose middle is at `center`.
Ptr<DisplayObject> addDottedLine(Sprite& parent, Point center, double length);

/// Adds a player's hat with the middle of its left edge at `left`, unless there is no such hat.
void addMiniHat(UIHelper& helper, Sprite& parent, int hatId, Point left);

/// Where a `PokerCard` at that size ratio shows its face, without the margin that its picture has for the shadow.
Rect cardFaceArea(double sizeRatio);

} // namespace boxcar
