#include "game/startup/StartFailure.hpp"

#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

StartFailureNotice describeStartFailure(const SaveFolderError& error) {
    // No save can be read, so the language is the device's.
    auto& texts = LanguageManager::instance();
    texts.setLangXML(std::make_shared<BaseLanguage>(LanguageProxy::textsOf(LanguageProxy::languageToUse(nullptr))));
    const std::string folder = error.folder().string();
    using enum SaveFolderError::Cause;
    std::string message;
    switch (error.cause()) {
    case FOLDER_IN_THE_WAY:
        message = texts.translate("desktop_cannotStartInTheWay", {{"path", error.path().string()}});
        break;
    case NO_PERMISSION: message = texts.translate("desktop_cannotStartNoPermission", {{"folder", folder}}); break;
    case DISK_FULL: message = texts.translate("desktop_cannotStartDiskFull", {{"folder", folder}}); break;
    case OTHER: message = texts.translate("desktop_cannotStartOther", {{"folder", folder}}); break;
    }
    return {texts.translate("desktop_cannotStartTitle"), message};
}

} // namespace boxcar
