#pragma once

#include "game/lang/LanguageList.hpp"
#include "game/lang/LanguageProxyDataVO.hpp"
#include "game/language/BaseLanguage.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Knows the 14 languages, picks one at the start and switches on request.
class LanguageProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "LanguageProxy";

    LanguageProxy() : Proxy(NAME) {}

    void onRegister() override;

    /// Makes the saved language current or, when there is no such language, the device's. Only the first call counts.
    void init(const Ptr<LanguageProxyDataVO>& saved);
    /// The language that `init` would make current.
    static std::string languageToUse(const LanguageProxyDataVO* saved);
    /// The texts of a language that `getLanguages` names.
    static BaseLanguage textsOf(std::string_view language);
    /// The tag of a language, such as "ja".
    static std::string_view codeOf(std::string_view language);

    /// Makes the language current, and its font the views' (`Theme`), without installing its texts. Throws for a
    /// name that is not registered.
    void setCurrentLanguageName(std::string_view name);
    /// Also installs the texts and sends `CHANGED_LANGUAGE`. Storing the choice is up to the caller
    /// (`ApplicationDataProxy::requestOptionsSave`).
    void changeCurrentLanguage(std::string_view name);

    const std::string& getCurrentLanguageName() const { return _data->currentLanguageName; }
    /// Null before `init`.
    const LanguageDataVO* getCurrentLanguage() const;
    /// By name.
    static std::vector<std::string> getLanguages();

    /// Puts every character that the texts use on the clipboard, for checking a font against them.
    void traceAllCharacters() const;

    Ptr<const LanguageProxyDataVO> proxyData() const { return _data; }

private:
    // The install record stores this very record, so that it is saved as it changes.
    friend class ApplicationDataProxy;
    Ptr<LanguageProxyDataVO> _data = std::make_shared<LanguageProxyDataVO>();
    bool _isInitialized = false;
};

} // namespace boxcar
