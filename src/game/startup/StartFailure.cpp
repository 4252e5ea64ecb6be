#include "game/startup/StartFailure.hpp"

#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "platform/runtime/Window.hpp"

namespace boxcar {

namespace {

/// The text of that key, and on a line of its own, where a long path breaks least, what it is about.
StartFailureNotice noticeOf(std::string_view key, const std::string& about) {
    // No save can be read, so the language is the device's.
    const std::string language = LanguageProxy::languageToUse(nullptr);
    const BaseLanguage texts = LanguageProxy::textsOf(language);
    const BaseLanguage english = LanguageProxy::textsOf(LanguageList::ENGLISH);
    return {.text = {.title = texts.text("desktop_cannotStartTitle"),
                     .message = texts.text(key) + "\n" + about,
                     .button = texts.text("ok"),
                     .languageCode = std::string(LanguageProxy::codeOf(language))},
            .plainMessage = english.text(key) + "\n" + about};
}

} // namespace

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
        case PATH_TOO_LONG: return "desktop_cannotStartPathTooLong";
        // The start makes the folder that it uses.
        case FOLDER_GONE:
        case OTHER: break;
        }
        return "desktop_cannotStartOther";
    }();
    return noticeOf(key, error.named().string());
}

StartFailureNotice describeStartFailure(const WindowError& error) {
    return noticeOf("desktop_cannotStartGraphics", error.what());
}

} // namespace boxcar
