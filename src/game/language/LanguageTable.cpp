/*
 * Maps each language to the path of its JSON file through a switch without a default, so a
 * compiler that warns about unhandled enumerators can point to a new language that has no path
 * here.
 */
#include "game/language/LanguageTable.hpp"

#include <stdexcept>

namespace boxcar {

std::string fileOf(LanguageTable table) {
    switch (table) {
    case LanguageTable::Eng: return "lang/english.json";
    case LanguageTable::Chinese: return "lang/chinese.json";
    case LanguageTable::Indonesian: return "lang/indonesian.json";
    case LanguageTable::Thai: return "lang/thai.json";
    case LanguageTable::Russian: return "lang/russian.json";
    case LanguageTable::Malaysian: return "lang/malaysian.json";
    case LanguageTable::Spanish: return "lang/spanish.json";
    case LanguageTable::Italian: return "lang/italian.json";
    case LanguageTable::German: return "lang/german.json";
    case LanguageTable::French: return "lang/french.json";
    case LanguageTable::Dutch: return "lang/dutch.json";
    case LanguageTable::Brazilian: return "lang/brazilian.json";
    case LanguageTable::Japanese: return "lang/japanese.json";
    }
    // Reached only by a value outside the enumerators, such as a cast from 13, because each of the
    // thirteen cases returns.
    throw std::invalid_argument("No such language table");
}

} // namespace boxcar
