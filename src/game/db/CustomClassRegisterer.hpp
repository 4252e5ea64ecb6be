#pragma once

namespace boxcar::CustomClassRegisterer {

/// Registers the type names that records are stored under. They are part of the file format.
void init();

} // namespace boxcar::CustomClassRegisterer
