#pragma once

#include "game/language/LanguageTable.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace boxcar {

class BaseLanguage;

/// One registered language. Only its name is stored.
struct LanguageDataVO {
    std::string name;
    /// Made afresh each time the language becomes current; null until then.
    std::shared_ptr<const BaseLanguage> data;
    LanguageTable dataClass = LanguageTable::Eng;

    void fields(auto& field) { field("name", name); }
    void unstored(auto& member) {
        member(data);
        member(dataClass);
    }
};

/// The language record inside the install record. Only the current name is read back.
struct LanguageProxyDataVO {
    static constexpr std::string_view ALIAS = "LanguageProxyDataVO";

    /// Empty until a language is chosen.
    std::string currentLanguageName;
    std::map<std::string, LanguageDataVO> languageDic;

    void fields(auto& field) {
        field("currentLanguageName", currentLanguageName);
        field("languageDic", languageDic);
    }
};

} // namespace boxcar
