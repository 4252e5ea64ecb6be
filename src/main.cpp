#include "api/APIActionList.hpp"
#include "api/main/APIManager.hpp"
#include "base/Numbers.hpp"
#include "game/GameConfig.hpp"
#include "game/GameRunner.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/SaveFolderError.hpp"
#include "game/startup/StartFailure.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/CommandLine.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/MessageWindow.hpp"
#include "platform/runtime/Window.hpp"
#include "platform/text/Fonts.hpp"

#include <csignal>
#include <iostream>

namespace {

using namespace boxcar;

constexpr int EXIT_BAD_USAGE = 2;

/// What to show of a start that has failed, once the game's window has gone; nothing when there is no desktop to show
/// it on.
std::optional<StartFailureNotice> failureNotice;

void showIcon(Window& window) {
    try {
        window.setIcon(Bitmap::decodeAtf(readAppFile("app:/icon.atf").bytes.value()));
    } catch (const std::exception&) {
        Logger::log(Logger::WARNING_LOG, "main", "icon.atf cannot be read");
    }
}

int play(const RuntimeOptions& options) {
    const auto runtime = create<Runtime>(options);
    // The fonts load while the start-up reads the saves and the art.
    Fonts::prepareAhead();
    // A player wants to hear of what went wrong; the whole log is for those who ask for it.
    const bool isWholeLog = std::string_view(std::getenv("BOXCAR_LOG") ? std::getenv("BOXCAR_LOG") : "") == "1";
    Logger::setSink([isWholeLog](std::string_view line) {
        if (isWholeLog || Logger::isWarningOrError(line))
            std::cerr << std::string(line) + '\n';
    });
    // The saves and the art are read on a worker while this thread makes the window; the game's first turn, too,
    // draws nothing.
    try {
        runtime->openWindowWhile([&runtime] {
            try {
                create<GameRunner>();
                runtime->begin();
            } catch (const SaveFolderError&) {
                throw;
            } catch (const std::exception& error) {
                // A full disk or a folder that turned read-only may stop the start after the save has opened.
                if (auto folderError =
                        DBConnectorProxy::asFolderError(runtime->storageDirectory() / GameConfig::DATABASE_NAME, error))
                    throw *std::move(folderError);
                throw;
            }
        });
    } catch (const SaveFolderError& error) {
        failureNotice = describeStartFailure(error);
        throw;
    } catch (const WindowError& error) {
        failureNotice = describeStartFailure(error);
        throw;
    }
    // The start is over: what it tracked, held until now in case it failed, goes out.
    APIManager::instance().reportAction(APIActionList::SEND_EVENTS);
    showIcon(runtime->window());
    if (runtime->window().isShrunkToFit())
        Logger::log(Logger::WARNING_LOG, "main",
                    "A window of " + std::to_string(toInt(options.windowSize.width)) + "x" +
                        std::to_string(toInt(options.windowSize.height)) +
                        " would not fit on the screen, so it is made as large as fits");
    if (const std::string& why = runtime->window().gpuInsteadOfProcessor(); !why.empty())
        Logger::log(Logger::WARNING_LOG, "main", "The GPU's back end draws, though OpenGL is only software: " + why);
    Logger::log(Logger::CHECKPOINT_LOG, "main",
                "Frames reach the window as " + runtime->window().presenter().description());
    return runtime->run();
}

} // namespace

int main(int argc, char** argv) {
    const Descriptor app = Descriptor::read();
    const std::string usage = "Usage: " + app.id + " " + std::string(CommandLine::SYNOPSIS) + "\n";
    std::optional<CommandLine> commandLine;
    try {
        commandLine = CommandLine::parse(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << app.id << ": " << error.what() << '\n' << usage;
        return EXIT_BAD_USAGE;
    }

    switch (commandLine->action) {
    case CommandLine::Action::SHOW_HELP: std::cout << usage << CommandLine::OPTION_HELP; return EXIT_SUCCESS;
    case CommandLine::Action::SHOW_VERSION:
        std::cout << app.name << ' ' << app.versionNumber << '\n';
        return EXIT_SUCCESS;
    case CommandLine::Action::PLAY: break;
    }

    try {
        return play(commandLine->options);
    } catch (const std::exception& error) {
        std::cerr << app.name << " cannot start: " << error.what() << '\n';
        // Asked to stop, the game says why it could not start, but waits for nobody; and from here on a signal ends
        // it as it comes.
        for (const int signal : {SIGINT, SIGTERM})
            std::signal(signal, SIG_DFL);
        if (failureNotice && !Runtime::isAskedToStop()) {
            std::cerr << failureNotice->text.title << ": " << failureNotice->text.message << '\n';
            showErrorWindow(failureNotice->text, failureNotice->plainMessage);
        }
        return EXIT_FAILURE;
    }
}
