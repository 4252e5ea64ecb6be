/*
 * Redraws the parts of a frame that differ from the one before, found by comparing lists of quads.
 * `draw` finds the changed areas, adds what an older back buffer missed and the slightly moved
 * quads they touch, and paints them into the window, or into a canvas where swaps lose the frame;
 * `present` then shows the result. `_last` describes what the kept frame shows, which may lag
 * behind the painter by moves of less than a pixel. On the processor, a steady start of the list
 * may be kept in a store of its own and reused beneath what changes.
 */
#include "platform/display/Repainter.hpp"

#include "platform/display/GpuPaintBackend.hpp"
#include "platform/display/Presenter.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace boxcar {

namespace {

constexpr int CORNER_COUNT = Painter::CORNER_COUNT;
/// How far ahead a changed list is searched for the next quad in common; past that, the rest counts as changed.
constexpr std::size_t LOOKAHEAD = 48;
/// Beyond that many changed quads, telling their areas apart costs more than it saves.
constexpr std::size_t MOST_SEPARATE_QUADS = 256;
/// Fewer quads beneath what changes are not worth keeping apart.
constexpr std::size_t LEAST_BENEATH = 8;
/// How much further each way the part beneath is drawn than an area needs, so that it serves the next few frames of
/// whatever sways there.
constexpr double BENEATH_MARGIN = 12;

SDL_Renderer* renderer() {
    return Runtime::instance().window().context().get();
}

/// Not the renderer's: that is the size of the texture being drawn into, if any.
Size outputSize() {
    return Runtime::instance().window().outputSize();
}

// Counts an overlap twice, so `tidied` joins the areas before it asks.
double areaOf(const std::vector<Rect>& areas) {
    double sum = 0;
    for (const Rect& area : areas)
        sum += area.width * area.height;
    return sum;
}

/// Joins areas that touch, until none do.
std::vector<Rect> joined(std::vector<Rect> areas) {
    // Spans 0 to 10, 20 to 30 and 5 to 22 in one row: the first misses the second, joins the third
    // to become 0 to 22, and then meets the second, giving 0 to 30. Another pass is needed because
    // a grown area may also meet one that stands before it in the list.
    for (bool hasJoined = true; hasJoined;) {
        hasJoined = false;
        for (std::size_t first = 0; first < areas.size(); ++first)
            for (std::size_t second = first + 1; second < areas.size(); ++second)
                if (!areas[first].intersected(areas[second]).isEmpty()) {
                    areas[first] = areas[first].united(areas[second]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
                    hasJoined = true;
                    // The loop's increment moves on to `first + 1`, so the grown area is held
                    // against those it missed before.
                    second = first;
                }
    }
    return areas;
}

// Needs at least one area, since it starts from the first.
Rect boundsOf(const std::vector<Rect>& areas) {
    Rect bounds = areas.front();
    for (const Rect& area : areas)
        bounds = bounds.united(area);
    return bounds;
}

} // namespace

// The same picture, colour and clip, with no corner moved by a whole pixel along either axis: x
// going from 10.2 to 10.9 is a nudge, from 10.2 to 11.3 is not.
bool Repainter::Quad::isNudgeOf(const Quad& other) const {
    if (content != other.content || clip != other.clip)
        return false;
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
        const auto& [x, y, u, v, color] = corners[corner];
        const auto& was = other.corners[corner];
        if (u != was.u || v != was.v || std::memcmp(color, was.color, sizeof color) != 0 || std::abs(x - was.x) >= 1 ||
            std::abs(y - was.y) >= 1)
            return false;
    }
    return true;
}

// The largest shift of a corner along one axis: 3 across and 4 down gives 4, not 5. The result is
// also 0 when the two do not show the same part of the same content under the same clip. Colour is
// not compared.
double Repainter::Quad::moveFrom(const Quad& other) const {
    if (content != other.content || clip != other.clip)
        return 0;
    double largest = 0;
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
        const auto& now = corners[corner];
        const auto& was = other.corners[corner];
        if (now.u != was.u || now.v != was.v)
            return 0;
        largest = std::max({largest, double{std::abs(now.x - was.x)}, double{std::abs(now.y - was.y)}});
    }
    return largest;
}

// Compares the corners bit by bit. Values that are equal but differ in their bits, such as 0 and
// -0, count as a change, which costs a redraw but leaves nothing stale.
bool Repainter::Quad::operator==(const Quad& other) const {
    return content == other.content && clip == other.clip &&
           std::memcmp(corners.data(), other.corners.data(), sizeof corners) == 0;
}

// The clip is widened by the margin before it cuts the reach, so that pixels along its edge count
// as touched. Whole pixels are needed because `submitWithin` clears and draws nothing smaller.
Rect Repainter::Quad::pixels() const {
    const Rect reach = Painter::reachOf(corners.data());
    return (clip ? reach.intersected(clip->inflated(Painter::REACH_MARGIN, Painter::REACH_MARGIN)) : reach)
        .onWholePixels();
}

// How many quads the lists have in common from the start: A B C D and A B X D share 2, whatever
// follows. A shorter list ends the count.
std::size_t Repainter::sharedStart(const std::vector<Quad>& some, const std::vector<Quad>& others) {
    return static_cast<std::size_t>(std::ranges::mismatch(some, others).in1 - some.begin());
}

// What is held stays good while its quads still open the new list in the same order; quads added
// after them do not matter.
bool Repainter::isBeneathCurrent(const std::vector<Quad>& quads, Size output) const {
    return _beneath && _beneath->size == output && _beneath->quads.size() <= quads.size() &&
           std::equal(_beneath->quads.begin(), _beneath->quads.end(), quads.begin());
}

// Sets up the store and the quads it stands for, but draws nothing yet: `holdBeneath` fills in
// areas as they are needed. With too few quads `_beneath` stays unset, so callers must test it.
void Repainter::startBeneath(const std::vector<Quad>& quads, std::size_t count, Size output) {
    if (count < LEAST_BENEATH)
        return;
    _beneath.emplace();
    _beneath->store = Runtime::instance().window().backend().makeStore(toInt(output.width), toInt(output.height), true);
    _beneath->size = output;
    _beneath->quads.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count));
}

void Repainter::holdBeneath(const Painter& painter, const std::vector<Rect>& areas, Size output) {
    const Rect screen = Rect::of(output);
    for (const Rect& area : areas) {
        if (std::ranges::any_of(_beneath->areas, [&](const Rect& held) { return held.contains(area); }))
            continue;
        // An area at 100, 100 of 20 by 20 becomes one at 88, 88 of 44 by 44. If the next frame's
        // area still lies within that, the check above finds it held and nothing beneath is drawn
        // again.
        Rect grown = Rect{area.x - BENEATH_MARGIN, area.y - BENEATH_MARGIN, area.width + 2 * BENEATH_MARGIN,
                          area.height + 2 * BENEATH_MARGIN}
                         .intersected(screen);
        // What it meets joins it, so that the areas held stay apart and few.
        for (bool hasGrown = true; hasGrown;) {
            hasGrown = false;
            for (auto held = _beneath->areas.begin(); held != _beneath->areas.end();)
                if (!held->intersected(grown).isEmpty()) {
                    grown = grown.united(*held);
                    held = _beneath->areas.erase(held);
                    hasGrown = true;
                } else {
                    ++held;
                }
        }
        // Draws the united area afresh, including the parts that were held before, so that one
        // entry can stand for all of it.
        painter.submitBeneath(*_beneath->store, _beneath->quads.size(), grown);
        _beneath->areas.push_back(grown);
    }
    // May drop the store altogether, so the caller has to look at `_beneath` again afterwards.
    if (_beneath->areas.size() > MOST_AREAS)
        _beneath.reset();
}

std::vector<Repainter::Quad> Repainter::quadsOf(const Painter& painter) {
    std::vector<Quad> quads;
    quads.reserve(painter._vertices.size() / CORNER_COUNT);
    // The corners of all batches lie in one run, in the order of the batches, so this pointer
    // carries on from one batch to the next.
    const Painter::Vertex* next = painter._vertices.data();
    for (const auto& batch : painter._batches)
        for (int quad = 0; quad < batch.vertexCount / CORNER_COUNT; ++quad, next += CORNER_COUNT) {
            // The stamp stands for the picture, so a page whose content was replaced makes its
            // quads differ even at the same place. Quads without a page get 0.
            Quad& added = quads.emplace_back(Quad{batch.page ? batch.page->contentStamp() : 0, batch.clip, {}});
            std::copy_n(next, CORNER_COUNT, added.corners.begin());
        }
    return quads;
}

// Null means that the whole frame should be drawn, an empty list that nothing needs drawing now.
// Needs `_last`, and leaves `_nudges`, `_largestMove` and, unless it gives up early, `_isBehind`
// describing this comparison.
std::optional<std::vector<Rect>> Repainter::changedAreas(const std::vector<Quad>& quads, Size output) {
    // Quads matched in order stand in the same order in both lists. Outside the areas of the others, each pixel is
    // therefore drawn by the same quads in the same order, and comes out as it was.
    const auto& before = *_last;
    std::vector<Rect> areas;
    _nudges.clear();
    _largestMove = 0;
    const auto changed = [&](const Quad& quad) {
        if (const Rect pixels = quad.pixels(); !pixels.isEmpty())
            areas.push_back(pixels);
    };
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < before.size() && now < quads.size() && areas.size() <= MOST_SEPARATE_QUADS) {
        if (before[old] == quads[now]) {
            ++old;
            ++now;
            continue;
        }
        // The nearest pair in common: a quads dropped from the old list and b added to the new one.
        std::optional<std::pair<std::size_t, std::size_t>> skip;
        // Tries the pairs with the fewest skipped quads first: 0 and 1, 1 and 0, then 0 and 2, 1
        // and 1, 2 and 0. From A B C to A X B C, the mismatch at X is settled by dropping none and
        // adding one, so X alone counts as changed.
        for (std::size_t distance = 1; distance <= 2 * LOOKAHEAD && !skip; ++distance)
            for (std::size_t dropped = 0; dropped <= distance && !skip; ++dropped) {
                const std::size_t added = distance - dropped;
                if (old + dropped < before.size() && now + added < quads.size() &&
                    before[old + dropped] == quads[now + added])
                    skip = {dropped, added};
            }
        // With nothing in common within reach, the rest of both lists counts as changed.
        const auto [dropped, added] = skip.value_or(std::pair{before.size() - old, quads.size() - now});
        // Equal numbers dropped and added are taken as the same quads in new places, paired in
        // order.
        if (dropped == added)
            for (std::size_t index = 0; index < added; ++index)
                _largestMove = std::max(_largestMove, quads[now + index].moveFrom(before[old + index]));
        // A lone nudge adds no area. It is noted with both its old and new pixels, for
        // `withNudgesMet` to decide on.
        if (dropped == 1 && added == 1 && quads[now].isNudgeOf(before[old])) {
            _nudges.push_back({now, before[old], before[old].pixels().united(quads[now].pixels())});
            ++old;
            ++now;
            continue;
        }
        for (const std::size_t end = old + dropped; old < end; ++old)
            changed(before[old]);
        for (const std::size_t end = now + added; now < end; ++now)
            changed(quads[now]);
    }
    // One list may end before the other, and what remains of the longer was dropped or added.
    // After too many areas, these loops merely run on to the null result.
    for (; old < before.size(); ++old)
        changed(before[old]);
    for (; now < quads.size(); ++now)
        changed(quads[now]);
    if (areas.size() > MOST_SEPARATE_QUADS)
        return std::nullopt;
    // What moved by less than a pixel may wait until it has moved further.
    _isBehind = areas.empty() && !_nudges.empty();
    if (areas.empty())
        return areas;
    return tidied(std::move(areas), output);
}

std::vector<Rect> Repainter::withNudgesMet(std::vector<Rect> areas, std::vector<Quad>& quads, Size output) {
    // A nudged quad drawn in part would be torn between where it was and where it is.
    const auto meets = [&](const Rect& pixels) {
        return std::ranges::any_of(areas, [&](const Rect& area) { return !area.intersected(pixels).isEmpty(); });
    };
    // Taking in one nudge enlarges the areas, which may then meet another, so the search repeats
    // until a pass adds none.
    for (bool hasGrown = !areas.empty(); hasGrown;) {
        hasGrown = false;
        for (auto nudge = _nudges.begin(); nudge != _nudges.end();)
            if (meets(nudge->pixels)) {
                areas.push_back(nudge->pixels);
                nudge = _nudges.erase(nudge);
                hasGrown = true;
            } else {
                ++nudge;
            }
        if (hasGrown)
            areas = tidied(std::move(areas), output).value_or(std::vector{Rect::of(output)});
    }
    // Nudges left alone are written back as they are shown, so that small moves add up in the next
    // comparison. At 0.4 pixels a frame, a quad is 0.4, then 0.8, then 1.2 away from where it is
    // shown, and the third frame redraws it.
    for (const Nudge& nudge : _nudges) {
        quads[nudge.index] = nudge.shown;
        _waiting.push_back(nudge.pixels);
    }
    _nudges.clear();
    return areas;
}

std::optional<std::vector<Rect>> Repainter::tidied(std::vector<Rect> areas, Size output) {
    const Rect screen = Rect::of(output);
    // Cut to the screen first, or parts outside it would count towards the share measured below.
    for (Rect& area : areas)
        area = area.intersected(screen);
    std::erase_if(areas, [](const Rect& area) { return area.isEmpty(); });
    areas = joined(std::move(areas));
    // Too many areas become one around them all, which may cover far more than they did and so tip
    // the result to a whole frame.
    if (areas.size() > MOST_AREAS)
        areas = {boundsOf(areas)};
    if (areaOf(areas) > MOST_PARTIAL_SHARE * output.width * output.height)
        return std::nullopt;
    return areas;
}

bool Repainter::isCanvasCurrent(Size output) const {
    return _canvas && !_canvas->isLost() && _canvas->width() == toInt(output.width) &&
           _canvas->height() == toInt(output.height);
}

// An age of 1 adds nothing; an age of 3 adds the two newest entries of the history. An age of 0
// turns into a huge unsigned number in the check, and so gives null, for a whole frame, as does an
// age beyond the history.
std::optional<std::vector<Rect>> Repainter::withEarlierDamage(std::vector<Rect> areas, int age) const {
    // The back buffer has missed what the frames presented since it was drawn changed.
    if (static_cast<std::size_t>(age - 1) > _history.size())
        return std::nullopt;
    for (int frame = 0; frame < age - 1; ++frame)
        areas.insert(areas.end(), _history[frame].begin(), _history[frame].end());
    return tidied(std::move(areas), _output);
}

std::vector<Rect> Repainter::draw(const Painter& painter) {
    const Size output = outputSize();
    Presenter& presenter = Runtime::instance().window().presenter();
    // Comes before the age is read, because it may swap and so change which buffer is drawn into.
    presenter.prepareToDraw();
    const int age = presenter.backBufferAge();
    const bool isInWindow = presenter.keepsFrames();
    if (output != _output || isInWindow != _isInWindow || (!isInWindow && !isCanvasCurrent(output)))
        forget();
    _output = output;
    _isInWindow = isInWindow;
    if (!isInWindow && !isCanvasCurrent(output)) {
        if (!_canvas)
            _canvas = create<TexturePage>();
        _canvas->makeTarget(toInt(output.width), toInt(output.height));
        // Only the GPU's window forgets its frames.
        SDL_Texture* const texture = GpuPaintBackend::textureOf(_canvas->store());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }

    auto quads = quadsOf(painter);
    // As the painter draws them, before the quads that moved by less than a pixel are set back to where the kept frame
    // shows them.
    const std::size_t unchanged = _last ? sharedStart(quads, *_last) : 0;
    if (!isInWindow || !isBeneathCurrent(quads, output))
        _beneath.reset();
    // Takes the start of the list that held through the last two comparisons: 40 quads unchanged
    // before and 25 now give 25. A start that changes often would be drawn into the store for
    // nothing.
    if (!_beneath && isInWindow && Runtime::instance().window().backend().isOnProcessor())
        startBeneath(quads, std::min(unchanged, _lastUnchanged), output);
    _lastUnchanged = unchanged;
    _isBehind = false;
    _nudges.clear();
    _waiting.clear();
    const std::vector whole{Rect::of(output)};
    auto areas = (_last ? changedAreas(quads, output) : std::nullopt).value_or(whole);
    // Leaves `_last` as it is, so the next frame is again compared with what is shown.
    if (_isBehind)
        return {};
    // The canvas is a single picture that holds the last frame, so it has no missed frames to make
    // up for.
    if (isInWindow && !areas.empty())
        areas = withEarlierDamage(std::move(areas), age).value_or(whole);
    // Follows the earlier damage, since the areas added there may cut through nudged quads too.
    areas = withNudgesMet(std::move(areas), quads, output);
    const bool isPart = !areas.empty() && !(areas.size() == 1 && areas[0] == Rect::of(output));
    if (_beneath && isPart)
        holdBeneath(painter, areas, output);
    // Unless it grew too scattered to hold.
    if (_beneath && isPart) {
        painter.submitOver(*_beneath->store, _beneath->quads.size(), areas);
        // Newest first, as `withEarlierDamage` reads it.
        _history.push_front(areas);
        _history.resize(std::min(_history.size(), MOST_AGE));
    } else if (!areas.empty()) {
        painter.submitWithin(isInWindow ? nullptr : _canvas.get(), areas);
        if (isInWindow) {
            _history.push_front(areas);
            _history.resize(std::min(_history.size(), MOST_AGE));
        }
    }
    // Stored after `withNudgesMet` has set the waiting quads back, so that it matches the pixels
    // kept.
    _last = std::move(quads);
    _drawn = areas;
    return areas;
}

bool Repainter::wouldDrawPart(const Painter& painter) {
    const Size output = outputSize();
    if (!_last || output != _output)
        return false;
    // This is a trial comparison, while `_isBehind` speaks of the last real draw, so it is put
    // back afterwards. `_nudges` stays overwritten; `draw` clears it before use.
    const bool wasBehind = _isBehind;
    const auto areas = changedAreas(quadsOf(painter), output);
    const bool isPart = areas && !areas->empty() && !_isBehind;
    _isBehind = wasBehind;
    return isPart;
}

// Without `_last`, the next `draw` has nothing to compare with and paints the whole frame.
void Repainter::forget() {
    _last.reset();
    _history.clear();
    _beneath.reset();
}

void Repainter::present() const {
    auto& window = Runtime::instance().window();
    if (_isInWindow) {
        // The presenter reads an empty list as the whole frame.
        const bool isWhole = _drawn.size() == 1 && _drawn.front() == Rect::of(_output);
        return window.present(isWhole ? std::vector<Rect>{} : _drawn);
    }
    auto* const context = renderer();
    // Drawing may have left the canvas as the target and a clip set; the copy has to reach the
    // window, and all of it.
    SDL_SetRenderTarget(context, nullptr);
    SDL_RenderSetClipRect(context, nullptr);
    SDL_RenderCopy(context, GpuPaintBackend::textureOf(_canvas->store()), nullptr, nullptr);
    window.present();
}

} // namespace boxcar
