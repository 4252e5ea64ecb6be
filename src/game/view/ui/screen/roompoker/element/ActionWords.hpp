#pragma once

#include "records/DecisionType.hpp"

#include <string>

namespace boxcar {

/// The text key of the word that the table writes for a move, on the control bar's buttons and in the seats' boxes
/// alike: one word for each move, wherever it is read.
std::string_view actionTextKey(DecisionType action);

/// The word in the current language, in capitals, as the table writes it.
std::string actionCaption(DecisionType action);

} // namespace boxcar
