/*
 * Runs the app headless and plays it from a test: time passes in frames, touches go in as pointer
 * input, and the display tree is read back to find objects and texts. Tapping by name ties these
 * together, stepping frames until `find` and `canTouch` agree and then sending the touch. Log
 * lines, notification names and errors are gathered through hooks set each time a runtime starts.
 * Errors still held when the driver is destroyed become test failures.
 */
#include "support/Driver.hpp"

#include "log/Logger.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/runtime/System.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"

#include <gtest/gtest.h>

namespace boxcar::test {

namespace {

/// Noon on 1 June 2024.
constexpr double START_TIME = 1717243200000;
constexpr double STAGE_WIDTH = 800;
constexpr int DRAG_STEPS = 8;

/// What the game logs for an uncaught error and for a missing texture.
constexpr std::string_view FAULT_MARKS[] = {"handleGlobalErrors", "<<<< is null", "no texture for"};

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Lists a parent before its children and siblings in order, which gives bottom to top. Controls
// are validated first, so that changes this makes to their visibility or children are seen. An
// object of zero alpha is listed itself, but nothing inside it is.
void collectVisible(const Sprite& parent, std::vector<Ptr<DisplayObject>>& found) {
    for (const auto& child : parent.children()) {
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->validate();
        if (!child->isVisible())
            continue;
        found.push_back(child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()); sprite && child->alpha() > 0)
            collectVisible(*sprite, found);
    }
}

std::string_view textureName(const DisplayObject& object) {
    if (const auto* image = dynamic_cast<const Image*>(&object))
        return image->texture()->name();
    const auto* sliced = dynamic_cast<const Scale9Image*>(&object);
    return sliced ? std::string_view(sliced->texture()->name()) : "";
}

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

// Both directories must be filled in before the runtime starts, since it is handed them. An
// executable in `build/tests` gets `build/app`.
Driver::Driver(DriverOptions options) : _options(std::move(options)) {
    if (!_options.storageDirectory)
        _options.storageDirectory = _temporaryStorage.path();
    if (!_options.applicationDirectory)
        _options.applicationDirectory = System::executableDirectory().parent_path() / "app";
    startRuntime();
}

Driver::~Driver() {
    // Ends the run first, so that errors raised while it shuts down are reported as well.
    _runtime.reset();
    for (const auto& error : _errors)
        ADD_FAILURE() << error;
}

void Driver::startRuntime() {
    _runtime = create<Runtime>(RuntimeOptions{.windowSize = _options.screen,
                                              .isHeadless = true,
                                              .desktop = _options.desktop,
                                              .copiesWholeFrames = _options.copiesWholeFrames,
                                              .applicationDirectory = _options.applicationDirectory,
                                              .storageDirectory = _options.storageDirectory,
                                              .seed = _options.seed,
                                              .startTime = START_TIME,
                                              .languages = _options.languages});
    // A window that a test looks at on a desktop is there from the start, as the game's is.
    if (!_options.desktop.empty())
        _runtime->window();
    Logger::setSink([this](std::string_view line) { noteLogLine(line); });
    setUncaughtErrorHandler([this](const std::exception& error) { _errors.emplace_back(error.what()); });
    traceNotifications();
}

// The old runtime must go before `startRuntime` creates the next, as plain assignment would have
// both alive at once. Clearing afterwards also drops what the shutdown logged, but the errors are
// kept and still fail the test. Clock and seed begin again at the same values.
void Driver::reset() {
    _runtime.reset();
    _log.clear();
    _notifications.clear();
    startRuntime();
}

void Driver::traceNotifications() {
    Facade::instance().setTracer([this](const Notification& sent) {
        // Noted before the callback, which therefore finds this notification already counted.
        _notifications.push_back(sent.name);
        if (onNotification)
            onNotification(sent);
    });
}

void Driver::noteLogLine(std::string_view line) {
    _log.emplace_back(line);
    if (std::getenv("BOXCAR_LOG"))
        std::cerr << line << '\n';
    if (std::ranges::any_of(FAULT_MARKS, [&](auto mark) { return holds(line, mark); }))
        _errors.emplace_back(line);
}

Stage& Driver::showEmptyStage() {
    const auto stage = create<Stage>([] { return create<Sprite>(); });
    // Keeps the proportions of the screen: 1280 by 720 gives a stage of 800 by 450.
    stage->setStageSize({STAGE_WIDTH, _options.screen.height * STAGE_WIDTH / _options.screen.width});
    stage->start();
    _runtime->setActive(true);
    step();
    return *stage;
}

void Driver::step(double seconds) {
    passTime(seconds);
}

void Driver::wait(double seconds) {
    // Whole frames, then a shorter one for the rest: 0.05 seconds is a step of 1/30 and one of
    // 1/60. The small bound keeps a rounding remainder from becoming a step of its own.
    for (; seconds > 1e-9; seconds -= FRAME)
        step(std::min(seconds, FRAME));
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double timeout) {
    // The condition is asked before any time passes, so one that already holds costs no frame. The
    // timeout counts the app's seconds, not real ones.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= timeout)
            throw std::runtime_error("Waited in vain for " + std::string(what) + describeScreen());
        step();
    }
}

std::string Driver::describeScreen() const {
    std::string description = "; the screen shows:";
    for (const auto& text : visibleTexts())
        description += " [" + text + "]";
    return description;
}

std::vector<Ptr<DisplayObject>> Driver::visibleObjects() const {
    std::vector<Ptr<DisplayObject>> found;
    if (Stage::exists())
        collectVisible(Stage::current(), found);
    return found;
}

Ptr<DisplayObject> Driver::find(std::string_view nameOrText) const {
    const auto wantedText = toUpperCase(trimmed(nameOrText));
    const std::function<bool(const DisplayObject&)> tests[] = {
        [&](const auto& object) { return object.name() == nameOrText; },
        [&](const auto& object) { return textureName(object) == nameOrText; },
        [&](const auto& object) {
            const auto* field = dynamic_cast<const TextField*>(&object);
            return field && toUpperCase(trimmed(field->text())) == wantedText;
        }};
    const auto objects = visibleObjects();
    // Each test goes through all objects, topmost first, before the next is tried. An object named
    // "cancel" at the very bottom thus wins over a label "Cancel" on top.
    for (const auto& matches : tests)
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            if (matches(**object))
                return *object;
    return nullptr;
}

std::vector<std::string> Driver::visibleTexts() const {
    std::vector<std::string> texts;
    // Fully transparent fields are among the visible objects, so they are left out here.
    for (const auto& field : findAll<TextField>())
        if (auto text = trimmed(field->text()); !text.empty() && field->alpha() > 0)
            texts.push_back(std::move(text));
    return texts;
}

bool Driver::shows(std::string_view part) const {
    const auto wanted = toUpperCase(part);
    return std::ranges::any_of(visibleTexts(), [&](const auto& text) { return holds(toUpperCase(text), wanted); });
}

bool Driver::canTouch(const DisplayObject& object) const {
    const DisplayObject* const hit = Stage::current().hitTest(object.stageBounds().center());
    const auto* button = dynamic_cast<const Button*>(hit);
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    // The hit may be the object itself, a button around it, such as for a label, or something
    // inside it when it is a container.
    return hit == &object || (button && button->contains(&object)) || (sprite && sprite->contains(hit));
}

void Driver::tap(std::string_view nameOrText, double timeout) {
    Ptr<DisplayObject> object;
    // Looks the object up anew on each try, so one replaced while waiting is not tapped in its old
    // form. The pointer keeps the last one found alive for the tap.
    waitUntil([&] { return (object = find(nameOrText)) && canTouch(*object); },
              "\"" + std::string(nameOrText) + "\" to be in reach", timeout);
    tap(*object);
}

void Driver::tap(const DisplayObject& object) {
    if (!canTouch(object))
        throw std::runtime_error("A touch does not reach the " + className(typeid(object)) + " \"" + object.name() +
                                 "\"" + describeScreen());
    tapAt(object.stageBounds().center());
}

void Driver::tapAt(Point position) {
    if (beforeTap)
        beforeTap(position);
    // No time passes between press and release; the one step afterwards lets the app react.
    touch(TouchPhase::BEGAN, position);
    touch(TouchPhase::ENDED, position);
    step();
}

void Driver::doubleTapAt(Point position) {
    tapAt(position);
    touch(TouchPhase::BEGAN, position, 2);
    touch(TouchPhase::ENDED, position, 2);
    step();
}

void Driver::drag(Point from, Point to) {
    touch(TouchPhase::BEGAN, from);
    for (int index = 1; index <= DRAG_STEPS; ++index) {
        // Eight equal moves with a frame after each: from 0 to 80 they stop at 10, 20 and so on,
        // the last exactly on the target.
        touch(TouchPhase::MOVED, from + (to - from) * (1.0 * index / DRAG_STEPS));
        step();
    }
    touch(TouchPhase::ENDED, to);
    step();
}

void Driver::touch(TouchPhase phase, Point position, int clicks) {
    const Stage& stage = Stage::current();
    // Scales stage units to screen units: on a stage 800 wide and a screen of 1280, x 400 becomes
    // 640.
    passPointer({phase,
                 {position.x * _options.screen.width / stage.stageWidth(),
                  position.y * _options.screen.height / stage.stageHeight()},
                 clicks});
}

void Driver::pressBack() {
    _runtime->pressKey(Key::BACK);
    step();
}

Bitmap Driver::screenshot() {
    return Stage::current().screenshot();
}

void Driver::saveScreenshot(const std::string& name) {
    if (const char* directory = std::getenv("BOXCAR_SCREENSHOTS")) {
        std::filesystem::create_directories(directory);
        screenshot().savePng(std::filesystem::path(directory) / (name + ".png"));
    }
}

int Driver::countOf(std::string_view notification) const {
    return static_cast<int>(std::ranges::count(_notifications, notification));
}

bool Driver::hasLogged(std::string_view part) const {
    return std::ranges::any_of(_log, [&](const auto& line) { return holds(line, part); });
}

} // namespace boxcar::test
