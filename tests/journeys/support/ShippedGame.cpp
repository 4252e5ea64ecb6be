/*
 * Runs the game's executable as a separate process on a test desktop and steers it in step with a
 * guide, a copy of the game that the test itself drives. A tap of the guide goes through
 * repeatTap, which waits until the log and the pixels of the window agree with the guide and then
 * clicks the same spot. Positions are given in units of the start size, and inWindow turns them
 * into pixels of the current window. Conditions on the process are awaited through
 * awaitWhileRunning, so an early exit ends the wait with the log in its message.
 */
#include "journeys/support/ShippedGame.hpp"
#include "platform/runtime/Window.hpp"

#include "base/Numbers.hpp"

namespace boxcar::test {

namespace {

namespace fs = std::filesystem;

/// Smaller than any control.
constexpr Size TAP_AREA{40, 16};
/// Areas are compared by the mean colours of small cells, which scaling hardly changes.
constexpr double CELL = 8;
constexpr std::array CHANNELS{0, 1, 2};
// Out of 255 for each channel; a cell fails as soon as one channel is further off.
constexpr double COLOR_TOLERANCE = 30;
/// Text snaps to whole pixels, so in a resized window it may stand one off.
constexpr std::array<Point, 9> SHIFTS{{{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
/// Time for a control to come to rest.
constexpr double SETTLING_SECONDS = 0.5;
/// Logged for each bubble and each turn of a lesson, whose buttons look alike and often lie in the same place.
constexpr std::string_view LESSON_STEP = "TutorialStepCMD]";

// Before a first run there are no saves, and the guide then starts from an empty directory too.
fs::path copyOf(const fs::path& storage, const TemporaryDirectory& destination) {
    if (fs::exists(storage))
        fs::copy(storage, destination.path());
    return destination.path();
}

// The search goes on one character after each hit, so overlapping hits count: "aa" is found twice
// in "aaa".
int countIn(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// Their top left corners.
std::vector<Point> cellsOf(Rect area) {
    // Only whole cells are kept: the 40 by 16 area around a tap gives two rows of five, and a rest
    // at the right or lower edge is not compared.
    std::vector<Point> cells;
    for (int row = 0; (row + 1) * CELL <= area.height; ++row)
        for (int column = 0; (column + 1) * CELL <= area.width; ++column)
            cells.push_back({area.x + column * CELL, area.y + row * CELL});
    // Without cells a comparison of all of them would succeed at once, having compared nothing.
    if (cells.empty())
        throw std::invalid_argument("The area is too small to compare");
    return cells;
}

// The far edges are left out, so neighbouring cells share no pixel. Channel 0 is the lowest byte
// of the colour: 0xFF0000 gives 255 only for channel 2.
double meanOf(const Bitmap& picture, Point topLeft, Point bottomRight, int channel) {
    double sum = 0, count = 0;
    for (int y = toInt(topLeft.y); y < toInt(bottomRight.y); ++y)
        for (int x = toInt(topLeft.x); x < toInt(bottomRight.x); ++x, ++count)
            sum += (picture.colorAt(x, y) >> (8 * channel)) & 0xFF;
    return sum / count;
}

std::vector<std::string> commandLine(const Desktop& desktop, const fs::path& dataHome, const fs::path& application,
                                     std::vector<std::string> environment) {
    // With -i the process inherits nothing from the test's environment, so a variable it needs
    // must be listed here or come from the caller.
    std::vector<std::string> command{"env",
                                     "-i",
                                     "DISPLAY=" + desktop.name(),
                                     "XDG_DATA_HOME=" + dataHome.string(),
                                     "SDL_AUDIODRIVER=alsa",
                                     "BOXCAR_LOG=1",
                                     "ALSA_CONFIG_PATH=/dev/null"};
    // A back end forced for the tests is forced for the game too; one that a caller names wins.
    if (const char* const painter = std::getenv(Window::PAINTER_VARIABLE))
        command.push_back(std::string(Window::PAINTER_VARIABLE) + "=" + painter);
    // The caller's entries come last because env lets a later assignment replace an earlier one;
    // they can override the fixed entries above as well.
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {application / Descriptor::read().id, "--size",
                                   std::to_string(toInt(ShippedGame::START_SIZE.width)) + "x" +
                                       std::to_string(toInt(ShippedGame::START_SIZE.height))});
    return command;
}

} // namespace

// The order of the members matters: the saves are copied for the guide before the process starts
// and can change them.
ShippedGame::ShippedGame(Desktop& desktop, const fs::path& dataHome, std::vector<std::string> environment)
    : _desktop(desktop), _storage(dataHome / Descriptor::read().id),
      _guide({.screen = START_SIZE, .storageDirectory = copyOf(_storage, _guidesStorage)}),
      _process(commandLine(desktop, dataHome, _guide.runtime().applicationDirectory(), std::move(environment))) {
    awaitLogLine(ScreenNames::SPLASH);
    // The window is adopted only after the splash screen has been logged, which shows that the
    // game has come that far.
    _window = desktop.adoptWindow(Descriptor::read().name);
    _guide.beforeTap = [this](Point position) { repeatTap(position); };
}

// Runs before the guide's own tap takes effect, while the guide still shows the picture that the
// window has to reach.
void ShippedGame::repeatTap(Point position) {
    _guide.wait(SETTLING_SECONDS);
    // The guide's lines are counted, then the hits in the whole output of the process. After three
    // steps of the guide the window must have logged at least three, or the click could land on
    // the button of an earlier bubble.
    const auto steps = std::ranges::count_if(_guide.log(), [](const auto& line) { return countIn(line, LESSON_STEP); });
    awaitWhileRunning([&] { return countIn(_process.output(), LESSON_STEP) >= steps; }, "the lesson's next step");
    awaitLook({position.x - TAP_AREA.width / 2, position.y - TAP_AREA.height / 2, TAP_AREA.width, TAP_AREA.height});
    _desktop.click(inWindow(position));
}

void ShippedGame::awaitLook(Rect area) {
    // At the start size, a unit of the stage is a pixel.
    const Bitmap expected = _guide.screenshot();
    // At the start size the pictures must lie exactly on each other, so only the first shift, {0,
    // 0}, is tried.
    const auto shifts = std::span(SHIFTS).first(_size == START_SIZE ? 1 : SHIFTS.size());
    // The shift moves the cell in the guide's picture; the window's cell stays where inWindow puts
    // it.
    const auto cellsMatch = [&](const Bitmap& shown, Point from, Point shift) {
        const Point to = from + Point{CELL, CELL};
        return std::ranges::all_of(CHANNELS, [&](int channel) {
            return std::abs(meanOf(expected, from + shift, to + shift, channel) -
                            meanOf(shown, inWindow(from), inWindow(to), channel)) <= COLOR_TOLERANCE;
        });
    };
    const auto looksAlike = [&] {
        // One picture of the window is taken for each attempt and shared by its cells. Each cell
        // may match with a shift of its own, as pieces of text can be rounded differently.
        return std::ranges::all_of(cellsOf(area), [&, shown = picture()](Point from) {
            return std::ranges::any_of(shifts, [&](Point shift) { return cellsMatch(shown, from, shift); });
        });
    };
    awaitWhileRunning(looksAlike,
                      "the guide's picture at " + std::to_string(toInt(area.x)) + "," + std::to_string(toInt(area.y)));
}

void ShippedGame::awaitLogLine(std::string_view part) {
    awaitWhileRunning([&] { return countIn(_process.output(), part) > 0; }, std::string(part));
}

void ShippedGame::awaitWhileRunning(const std::function<bool()>& condition, const std::string& what) {
    // Besides building the message, this saves a picture of the guide and, if BOXCAR_SCREENSHOTS
    // names a directory, one of the window.
    const auto describe = [&] {
        _guide.saveScreenshot("guide");
        if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"))
            picture().savePng(fs::path(directory) / "window.png");
        return what + "; the game has logged:\n" + _process.output();
    };
    await(
        [&] {
            // The exit is checked first, since a condition on the log or the window of an ended
            // process might never come true.
            return _process.hasEnded() ? throw std::runtime_error("An exit came before " + describe()) : condition();
        },
        describe);
}

Point ShippedGame::inWindow(Point position) const {
    // The smaller ratio keeps the whole stage visible. In a window of 1600 by 1000 the scale is
    // min(2, 2.22) = 2, and the stage's corner (0, 0) lands on (0, 50), below an empty band.
    const double scale = std::min(_size.width / START_SIZE.width, _size.height / START_SIZE.height);
    return (position - Point{START_SIZE.width, START_SIZE.height} * 0.5) * scale +
           Point{_size.width, _size.height} * 0.5;
}

void ShippedGame::resize(Size size) {
    // Pictures and positions use this size from now on, so it must change together with the
    // window.
    _size = size;
    _desktop.resize(_window, size);
}

// Both games get the key, or they would drift apart. Unlike a tap this does not wait for the
// window to catch up first, so a caller that needs that must wait before.
void ShippedGame::pressEscape() {
    _desktop.pressKey("Escape");
    _guide.pressBack();
}

} // namespace boxcar::test
