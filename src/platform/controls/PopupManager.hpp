#pragma once

#include "platform/display/DisplayObject.hpp"

/// Shows popups above the stage's root, and so above every screen; the latest lies on top.
namespace boxcar::PopupManager {

/// Under a modal popup lies a clear overlay that takes every touch. The popup is never moved.
void addPopup(const Ptr<DisplayObject>& popup, bool isModal);

/// Takes the popup and its overlay off the stage, without disposing it. Disposing a popup does the same.
void removePopup(const DisplayObject* popup);

bool isPopup(const DisplayObject* object);

} // namespace boxcar::PopupManager
