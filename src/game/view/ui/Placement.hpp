#pragma once

namespace boxcar {

class DisplayObject;

/// Puts the pivot at half the object's own width and height, in whole units.
void pivotAtHalfSize(DisplayObject& object);

/// Narrows an object that is too wide, by as many steps of its horizontal scale as it takes. The scale stays above 0.
void squeezeToWidth(DisplayObject& object, double maxWidth, double step);

/// Scales an object that is too wide down evenly.
void shrinkToWidth(DisplayObject& object, double maxWidth);

} // namespace boxcar
