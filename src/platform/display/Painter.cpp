/*
 * Collects quads as runs of six vertices, grouped into batches by page and clip, and hands them to
 * the back end when submitted. `draw` composes an object's transform and alpha into `_state`, then
 * either replays what the object drew last time or renders it, which reaches `drawPage` and
 * appends vertices. Batches store only counts, in the order of the vertices, so each walk over
 * them has to keep its own running position. The submit methods leave both lists as they are;
 * those that take areas use `lastHiding` to start at the topmost opaque quad covering an area.
 */
#include "platform/display/Painter.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Window.hpp"

#include <cstring>

namespace boxcar {

namespace {

/// The corners of a quad's two triangles.
constexpr Point CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
// The order of the corners matters as well: `isUpright`, `boxOf` and `texelsWithin` take index 0
// as top left, 1 as top right, 2 as bottom left and 4 as bottom right.
static_assert(std::size(CORNERS) == Painter::CORNER_COUNT);

using Box = PaintBackend::Box;
using Blend = PaintBackend::Blend;

PaintBackend& backend() {
    return Runtime::instance().window().backend();
}

/// As the window is cleared: opaque black. A page is cleared to nothing.
constexpr std::uint32_t WINDOW_CLEAR = 0xFF000000;

PaintBackend::Store* storeOf(TexturePage* target) {
    if (!target)
        return nullptr;
    if (auto* const store = target->store())
        return store;
    // Returning null here would mean the window, and the page's quads would land on the screen.
    throw std::logic_error("A page that is lost cannot be drawn into");
}

long recordingEpoch = 0;

bool operator==(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d && one.tx == other.tx &&
           one.ty == other.ty;
}

} // namespace

// Recordings carry the epoch they were made in, so raising it makes `replay` refuse them all
// without visiting a single object.
void Painter::forgetRecordings() {
    ++recordingEpoch;
}

void Painter::draw(DisplayObject& object) {
    // Leaves before `_hasChanged` is touched, so a change made while the object is hidden still
    // counts once it shows again.
    if (!object.isVisible() || object.alpha() <= 0 || object.scaleX() == 0 || object.scaleY() == 0)
        return;
    const State outer = _state;
    _state.transform = outer.transform * object.transform();
    _state.alpha *= object.alpha();
    if (_keepsRecordings && replay(object)) {
        object._changedDraws = 0;
        return void(_state = outer);
    }

    // A painter that keeps no recordings leaves the object's change flags alone, so it cannot use
    // up a change that a recording painter has yet to see.
    if (!_keepsRecordings) {
        object.render(*this);
        return void(_state = outer);
    }

    // Taken before rendering, which may alter `_state`, for instance by `clipTo`. `replay`
    // compares this copy with the state at the next draw.
    const State entry = _state;
    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstBatch = _batches.size();
    // The object's first quads may join the batch already open, so its count is needed to tell
    // them from the earlier ones.
    const int lastBatchVertices = _batches.empty() ? 0 : _batches.back().vertexCount;
    // What has changed at each of its last two draws, such as what holds a swaying figure, would only be recorded to
    // be drawn anew in the next frame: it is drawn anew until it keeps still for a frame, and its parts that keep
    // still are replayed meanwhile.
    object._changedDraws = object._hasChanged ? std::min(object._changedDraws + 1, 2) : 0;
    // The first changed draw in a row is still recorded, the second and later ones are not. One
    // draw without a change sets the count back to 0.
    const bool isWorthRecording = object._changedDraws < 2;
    // Whatever changes while it draws (a text coming to rest at a new scale) is drawn again next time.
    object._hasChanged = false;
    object.render(*this);
    if (!object._hasChanged && isWorthRecording) {
        // If the open batch held 12 vertices and now holds 18, the object added 6 to it, and its
        // recording has to begin with those.
        const int merged = firstBatch == 0 ? 0 : _batches[firstBatch - 1].vertexCount - lastBatchVertices;
        record(object, entry, firstVertex, firstBatch, merged);
    } else {
        // An old recording must go: `_hasChanged` may be false by now, so `replay` could accept it
        // and show what the object looked like before.
        object._recording.reset();
    }
    _state = outer;
}

// Appends the object's recorded vertices and batches if they would come out the same now. Every
// check precedes the first append, so a false return leaves the lists untouched for `render`.
bool Painter::replay(const DisplayObject& object) {
    const PaintRecording* const recording = object._recording.get();
    if (!recording || object._hasChanged || recording->epoch != recordingEpoch)
        return false;
    const State& entry = recording->entry;
    // Position and colour are already worked into the recorded vertices, and the clip into the
    // runs, so any difference in the state makes them wrong.
    if (!(entry.transform == _state.transform) || entry.alpha != _state.alpha ||
        entry.brightness != _state.brightness || entry.clip != _state.clip)
        return false;
    for (const auto& run : recording->runs)
        if (run.page && (run.page->isLost() || run.page->contentStamp() != run.stamp))
            return false;

    _vertices.insert(_vertices.end(), recording->vertices.begin(), recording->vertices.end());
    // Only the first run can continue the open batch, as `drawPage` would have done. Later runs
    // follow one with another page or clip, so each opens its own.
    for (bool isFirst = true; const auto& run : recording->runs) {
        if (std::exchange(isFirst, false) && !_batches.empty() && _batches.back().page == run.page &&
            _batches.back().clip == run.clip)
            _batches.back().vertexCount += run.vertexCount;
        else
            _batches.push_back({run.page, run.clip, run.vertexCount});
    }
    return true;
}

// Copies all that was appended since `firstVertex`, the object's children included. The storage of
// an earlier recording is used again.
void Painter::record(DisplayObject& object, const State& entry, std::size_t firstVertex, std::size_t firstBatch,
                     int mergedVertices) {
    if (!object._recording)
        object._recording = std::make_unique<PaintRecording>();
    PaintRecording& recording = *object._recording;
    recording.epoch = recordingEpoch;
    recording.entry = entry;
    recording.vertices.assign(_vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), _vertices.end());
    recording.runs.clear();
    // The stamp is the page's at this moment; 0 stands in where there is no page, and `replay`
    // does not look at it there.
    const auto add = [&](const Batch& batch, int vertexCount) {
        recording.runs.push_back({batch.page, batch.page ? batch.page->contentStamp() : 0, batch.clip, vertexCount});
    };
    if (mergedVertices > 0)
        add(_batches[firstBatch - 1], mergedVertices);
    for (std::size_t batch = firstBatch; batch < _batches.size(); ++batch)
        add(_batches[batch], _batches[batch].vertexCount);
}

void Painter::drawPage(const Ptr<TexturePage>& page, const Rect& uv, const Rect& target, Color tint) {
    if (_state.clip && _state.transform.apply(target).intersected(*_state.clip).isEmpty())
        return;
    // Only the last batch is tried, never an earlier one with the same page, because quads must
    // keep the order in which they cover each other.
    if (_batches.empty() || _batches.back().page != page || _batches.back().clip != _state.clip)
        _batches.push_back({page, _state.clip});
    _batches.back().vertexCount += std::size(CORNERS);

    // Colours are premultiplied, and brightness darkens them without touching the alpha byte. A
    // tint of 0xFF8000 at alpha 0.5 and brightness 1 gives 128, 64, 0 and alpha 128.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((tint >> shift & 0xFF) * _state.alpha * _state.brightness + 0.5);
    };
    Vertex vertex{.color = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(255 * _state.alpha + 0.5)}};
    for (const Point corner : CORNERS) {
        const Point at =
            _state.transform.apply(Point{target.x + corner.x * target.width, target.y + corner.y * target.height});
        vertex.x = static_cast<float>(at.x);
        vertex.y = static_cast<float>(at.y);
        vertex.u = static_cast<float>(std::clamp(uv.x + corner.x * uv.width, 0.0, 1.0));
        vertex.v = static_cast<float>(std::clamp(uv.y + corner.y * uv.height, 0.0, 1.0));
        _vertices.push_back(vertex);
    }
}

// The clip is kept in the target's pixels, so it stays valid when children change the transform.
// It can only shrink within an object; `draw` restores the outer one afterwards.
void Painter::clipTo(const Rect& rect) {
    const Rect clip = _state.transform.apply(rect);
    _state.clip = _state.clip ? _state.clip->intersected(clip) : clip;
}

// The lengths of the transformed unit vectors, so that turning does not count: scaled by 2 and
// turned by 90 degrees, the matrix has a 0, b 2, c -2, d 0 and gives 2 and 2.
Point Painter::pixelsPerUnit() const {
    const Matrix& matrix = _state.transform;
    return {std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b), std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d)};
}

void Painter::submit(TexturePage* target) const {
    auto& back = backend();
    back.setTarget(storeOf(target));
    back.fill(target ? 0 : WINDOW_CLEAR);
    drawBatches(back, Blend::OVER);
    // The target stays set until another is, so the window is put back for whoever draws next.
    back.setTarget(nullptr);
    if (target)
        target->markContentChanged();
}

// Redraws the given areas only; the rest of the target keeps its pixels. Areas without a hiding
// quad are first filled with opaque black, even in a page, which `submit` clears to nothing.
void Painter::submitWithin(TexturePage* target, const std::vector<Rect>& areas) const {
    auto& back = backend();
    back.setTarget(storeOf(target));
    for (const Rect& area : areas) {
        // What an opaque quad hides would only be painted over, and comes out the same without it.
        const auto hiding = lastHiding(area);
        if (hiding) {
            drawBatches(back, Blend::OVER, area, *hiding);
            continue;
        }
        back.fill(WINDOW_CLEAR, Box::rounded(area));
        drawBatches(back, Blend::OVER, area);
    }
    back.setTarget(nullptr);
    if (target)
        target->markContentChanged();
}

// Draws the first `count` quads only, for `submitOver` to copy from later. Both must be given the
// same `count`, or quads between the two would be missing or drawn twice.
void Painter::submitBeneath(PaintBackend::Store& target, std::size_t count, const Rect& area) const {
    auto& back = backend();
    back.setTarget(&target);
    back.fill(WINDOW_CLEAR, Box::rounded(area));
    drawBatches(back, Blend::OVER, area, {0, 0}, placeOf(count));
    back.setTarget(nullptr);
}

void Painter::submitOver(PaintBackend::Store& beneath, std::size_t count, const std::vector<Rect>& areas) const {
    auto& back = backend();
    back.setTarget(nullptr);
    const Place first = placeOf(count);
    // A hiding quad below `first` is of no use here, since the copied pixels already contain it.
    for (const Rect& area : areas) {
        // Where an opaque quad above the kept part hides the area, that part would only be painted over.
        if (const auto hiding = lastHiding(area); hiding && *hiding >= first) {
            drawBatches(back, Blend::OVER, area, *hiding);
            continue;
        }
        back.copy(beneath, Box::rounded(area));
        drawBatches(back, Blend::OVER, area, first);
    }
}

// Finds the batch and vertex where a quad starts. With batches of 12 and 18 vertices, quad 3
// starts at vertex 18, which is vertex 6 of batch 1. Quad 2 gives vertex 0 of batch 1, not the end
// of batch 0. A number past the last quad gives the place after all batches.
Painter::Place Painter::placeOf(std::size_t quad) const {
    std::size_t vertices = quad * CORNER_COUNT;
    for (std::size_t batch = 0; batch < _batches.size(); ++batch) {
        const auto count = static_cast<std::size_t>(_batches[batch].vertexCount);
        if (vertices < count)
            return {batch, static_cast<int>(vertices)};
        vertices -= count;
    }
    return {_batches.size(), 0};
}

// Nothing is cleared first: the page's present pixels are what the quads' alpha trims.
void Painter::submitAsMask(TexturePage& target) const {
    auto& back = backend();
    back.setTarget(storeOf(&target));
    drawBatches(back, Blend::KEEP_COVERED);
    back.setTarget(nullptr);
    target.markContentChanged();
}

// Searches from the last quad drawn to the first, so the match leaves the fewest quads to draw
// above it. `end` steps back by each batch's count to find where its vertices begin.
std::optional<Painter::Place> Painter::lastHiding(const Rect& area) const {
    const Vertex* end = _vertices.data() + _vertices.size();
    for (std::size_t batch = _batches.size(); batch-- > 0;) {
        const Vertex* const first = end - _batches[batch].vertexCount;
        for (int vertex = _batches[batch].vertexCount - CORNER_COUNT; vertex >= 0; vertex -= CORNER_COUNT)
            if (hides(_batches[batch], first + vertex, area))
                return Place{batch, vertex};
        end = first;
    }
    return std::nullopt;
}

// True for a quad with level and plumb edges whose texture runs along them; a mirrored one passes
// too. The corners that both triangles share must match to the byte, colour included.
bool Painter::isUpright(const Vertex* corners) {
    const auto isSame = [](const Vertex& one, const Vertex& other) {
        return std::memcmp(&one, &other, sizeof one) == 0;
    };
    const Vertex& topLeft = corners[0];
    const Vertex& topRight = corners[1];
    const Vertex& bottomLeft = corners[2];
    const Vertex& bottomRight = corners[4];
    return isSame(corners[3], topRight) && isSame(corners[5], bottomLeft) && topLeft.y == topRight.y &&
           bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x && topRight.x == bottomRight.x &&
           topLeft.v == topRight.v && bottomLeft.v == bottomRight.v && topLeft.u == bottomLeft.u &&
           topRight.u == bottomRight.u;
}

// Meant for upright quads, as it reads three corners only. Mirrored ones have their left corner on
// the right, hence the minimum and maximum.
Rect Painter::boxOf(const Vertex* corners) {
    return Rect::between(std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[2].y),
                         std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[2].y));
}

// Gives the range of texels that drawing the quad within the area may read, both ends included, or
// nothing if the quad is not upright or covers no pixel there.
std::optional<Painter::Texels> Painter::texelsWithin(const Vertex* corners, const Rect& area, const TexturePage& page) {
    const Vertex& topLeft = corners[0];
    const Vertex& topRight = corners[1];
    const Vertex& bottomLeft = corners[2];
    if (!isUpright(corners))
        return std::nullopt;
    const Rect covered = boxOf(corners).intersected(area).onWholePixels();
    if (covered.isEmpty())
        return std::nullopt;
    // What filtering reads for the centres of those pixels, with one more texel on each side for rounding.
    const auto texels = [](double size, double from, double to, float fromUv, float toUv, double first, double last) {
        // Texel centres lie at halves, hence the 0.5 taken off. On a page 256 wide, with pixels 0
        // to 128 showing u 0 to 0.5, the columns 10 to 20 have centres at texels 10 to 19, and the
        // result is 9 to 21.
        const auto at = [&](double pixel) {
            return (fromUv + (pixel - from) / (to - from) * (toUv - fromUv)) * size - 0.5;
        };
        const double one = at(first + 0.5), other = at(last - 0.5);
        // In a mirrored quad the texels run against the pixels.
        const double low = std::min(one, other), high = std::max(one, other);
        const auto clamped = [&](double texel) {
            return std::clamp(static_cast<int>(std::floor(texel)), 0, int(size) - 1);
        };
        return std::pair{clamped(low - 1), clamped(high + 2)};
    };
    const auto [left, right] =
        texels(page.width(), topLeft.x, topRight.x, topLeft.u, topRight.u, covered.x, covered.right());
    const auto [top, bottom] =
        texels(page.height(), topLeft.y, bottomLeft.y, topLeft.v, bottomLeft.v, covered.y, covered.bottom());
    return Texels{left, top, right, bottom};
}

bool Painter::hides(const Batch& batch, const Vertex* corners, const Rect& area) {
    // Blended with premultiplied alpha, an opaque pixel replaces what lies beneath it exactly.
    for (int corner = 0; corner < CORNER_COUNT; ++corner)
        if (corners[corner].color[3] != 255)
            return false;
    // Turned or sheared, its edges would cross the area.
    if (!isUpright(corners) || !boxOf(corners).contains(area))
        return false;
    // Rounded as `drawBatches` rounds it, so the test concerns the pixels that will really be
    // drawn.
    if (batch.clip) {
        const Box clip = Box::rounded(*batch.clip);
        if (!Rect{1.0 * clip.x, 1.0 * clip.y, 1.0 * clip.width, 1.0 * clip.height}.contains(area))
            return false;
    }
    // Without a page the quad is its plain colour, found opaque above.
    if (!batch.page)
        return true;
    const auto texels = texelsWithin(corners, area, *batch.page);
    return texels && batch.page->opaque().isOpaque(texels->left, texels->top, texels->right, texels->bottom);
}

// Draws the quads from `from` up to, but not including, `until`, cut to `area` if there is one.
// Without an `until` it goes on to the last quad.
void Painter::drawBatches(PaintBackend& backend, Blend blend, const std::optional<Rect>& area, Place from,
                          std::optional<Place> until) const {
    std::vector<Vertex> within;
    const Vertex* next = _vertices.data();
    for (std::size_t index = 0; index < _batches.size(); ++index) {
        const Batch& batch = _batches[index];
        // `next` moves on before any `continue`, so a skipped batch does not shift the vertices of
        // those after it.
        const Vertex* first = std::exchange(next, next + batch.vertexCount);
        if (index < from.batch)
            continue;
        if (until && index >= until->batch && (index > until->batch || until->vertex == 0))
            break;
        // Both ends may fall in one batch: from vertex 6 until vertex 18 skips 6 and draws 12.
        const int skipped = index == from.batch ? from.vertex : 0;
        first += skipped;
        PaintBackend::Store* const store = batch.page ? batch.page->store() : nullptr;
        std::optional<Box> clip;
        if (batch.clip)
            clip = Box::rounded(*batch.clip);
        if (area)
            clip = clip ? clip->intersected(Box::rounded(*area)) : Box::rounded(*area);
        // A batch whose page has lost its store is left out, since a null store would draw its
        // quads as plain colour.
        if ((batch.page && !store) || (clip && clip->isEmpty()))
            continue;
        // Quads that miss the area would only cost the time to set them up.
        int count = (until && index == until->batch ? until->vertex : batch.vertexCount) - skipped;
        // Copies the quads that reach the area, in their order. The buffer serves one batch at a
        // time and is refilled for the next, after `drawQuads` has had it.
        if (area) {
            within.clear();
            for (const Vertex* quad = first; quad < first + count; quad += CORNER_COUNT)
                if (!reachOf(quad).intersected(*area).isEmpty())
                    within.insert(within.end(), quad, quad + CORNER_COUNT);
            if (within.empty())
                continue;
            first = within.data();
            count = static_cast<int>(within.size());
        }
        if (count > 0)
            backend.drawQuads({first, static_cast<std::size_t>(count)}, store, clip, blend);
    }
}

// Takes in all six corners, so unlike `boxOf` it holds for turned and sheared quads. The margin
// makes it err towards drawing a quad that only just misses the area.
Rect Painter::reachOf(const Vertex* corners) {
    auto [left, right] = std::pair{corners[0].x, corners[0].x};
    auto [top, bottom] = std::pair{corners[0].y, corners[0].y};
    for (int corner = 1; corner < CORNER_COUNT; ++corner) {
        left = std::min(left, corners[corner].x);
        right = std::max(right, corners[corner].x);
        top = std::min(top, corners[corner].y);
        bottom = std::max(bottom, corners[corner].y);
    }
    return Rect::between(left, top, right, bottom).inflated(REACH_MARGIN, REACH_MARGIN);
}

} // namespace boxcar
