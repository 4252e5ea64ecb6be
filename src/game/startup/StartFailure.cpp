#include "game/startup/StartFailure.hpp"

#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageProxy.hpp"

namespace boxcar {

StartFailureNotice describeStartFailure(const SaveFolderError& error) {
    using enum SaveFolderError::Cause;
    const std::string_view key = [&] {
        switch (error.cause()) {
        case FOLDER_IN_THE_WAY: return "desktop_cannotStartInTheWay";
        case FILE_IN_THE_WAY: return "desktop_cannotStartFileInTheWay";
        case NO_PERMISSION:
            return error.named() == error.folder() ? "desktop_cannotStartNoPermission"
                                                   : "desktop_cannotStartNoFolderPermission";
        case READ_ONLY_FILE: return "desktop_cannotStartReadOnlyFile";
        case DISK_FULL: return "desktop_cannotStartDiskFull";
        case ALREADY_RUNNING: return "desktop_cannotStartRunning";
        case NEWER_SAVE: return "desktop_cannotStartNewerSave";
        case DANGLING_LINK: return "desktop_cannotStartLink";
        case OTHER: break;
        }
        return "desktop_cannotStartOther";
    }();
    const std::filesystem::path& place = error.named();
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
