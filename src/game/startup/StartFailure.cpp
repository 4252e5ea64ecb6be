#include "game/startup/StartFailure.hpp"

#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageProxy.hpp"

namespace boxcar {

StartFailureNotice describeStartFailure(const SaveFolderError& error) {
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
    // No save can be read, so the language is the device's. The path stands on a line of its own, where a long one
    // breaks least.
    const std::string language = LanguageProxy::languageToUse(nullptr);
    const BaseLanguage texts = LanguageProxy::textsOf(language);
    const BaseLanguage english = LanguageProxy::textsOf(LanguageList::ENGLISH);
    return {.text = {.title = texts.text("desktop_cannotStartTitle"),
                     .message = texts.text(key) + "\n" + place.string(),
                     .button = texts.text("ok"),
                     .languageCode = std::string(LanguageProxy::codeOf(language))},
            .plainMessage = english.text(key) + "\n" + place.string()};
}

} // namespace boxcar
