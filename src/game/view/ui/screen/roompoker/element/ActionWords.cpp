/*
 * Finds the text key of the word for a decision, and makes the translated caption in capitals from
 * it.
 */
#include "game/view/ui/screen/roompoker/element/ActionWords.hpp"

#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

std::string_view actionTextKey(DecisionType action) {
    switch (action) {
    case DecisionType::FOLD: return "pokerTermFold";
    case DecisionType::CHECK: return "pokerTermCheck";
    case DecisionType::CALL: return "pokerTermCall";
    case DecisionType::RAISE: return "pokerTermRaise";
    case DecisionType::BET: return "pokerTermBet";
    case DecisionType::ALL_IN: return "pokerTermAllin";
    case DecisionType::SMALL_BLIND: return "instSmBlind";
    case DecisionType::BIG_BLIND: return "instBgBlind";
    }
    // A value that no case names gives an empty key, which `actionCaption` passes to `translate`
    // as it is.
    return {};
}

std::string actionCaption(DecisionType action) {
    return toUpperCase(translate(actionTextKey(action)));
}

} // namespace boxcar
