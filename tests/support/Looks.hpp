#pragma once

#include "support/Driver.hpp"

namespace boxcar::test {

/// Every text that the view shows is on the stage, inside its box, clear of the view's other texts, and neither too
/// small nor too narrow to read.
void expectReadable(const Driver& driver, const Sprite& view);

/// Every named button that the view shows is on the stage, and a touch reaches it.
void expectButtonsInReach(const Driver& driver, const Sprite& view);

} // namespace boxcar::test
