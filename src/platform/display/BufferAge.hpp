#pragma once

namespace boxcar {

/// How many presents ago the window's back buffer was drawn as it is now: 1 when it still holds the frame just
/// presented, 0 when the system does not tell, and its contents must be taken as lost.
int backBufferAge();

} // namespace boxcar
