#include "game/startup/StartFailure.hpp"

#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

StartFailureNotice describeStartFailure(const SaveFolderError& error) {
    // No save can be read, so the language is the device's.
    auto& texts = LanguageManager::instance();
    texts.setLangXML(std::make_shared<BaseLanguage>(LanguageProxy::textsOf(LanguageProxy::languageToUse(nullptr))));
    using enum SaveFolderError::Cause;
    const auto [key, place] = [&]() -> std::pair<std::string_view, std::filesystem::path> {
        switch (error.cause()) {
        case FOLDER_IN_THE_WAY: return {"desktop_cannotStartInTheWay", error.path()};
        case NO_PERMISSION: return {"desktop_cannotStartNoPermission", error.folder()};
        case DISK_FULL: return {"desktop_cannotStartDiskFull", error.folder()};
        case OTHER: break;
        }
        return {"desktop_cannotStartOther", error.folder()};
    }();
    // The path on a line of its own, where a long one breaks least.
    const std::string message = texts.translate(key) + "\n" + place.string();
    return {texts.translate("desktop_cannotStartTitle"), message};
}

} // namespace boxcar
