#pragma once

#include <string>

namespace boxcar {

/// The thirteen translations. `Eng` serves both "english" and "american".
enum class LanguageTable {
    Eng,
    Chinese,
    Indonesian,
    Thai,
    Russian,
    Malaysian,
    Spanish,
    Italian,
    German,
    French,
    Dutch,
    Brazilian,
    Japanese,
};

/// The embedded file that holds the table, such as "lang/english.json".
std::string fileOf(LanguageTable table);

} // namespace boxcar
