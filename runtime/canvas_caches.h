// SPDX-License-Identifier: GPL-3.0-or-later
// What the canvas keeps so as not to work a thing out twice, in one place:
// each cache with its bound and what empties it. Two kinds: what depends on
// nothing drawn (a glyph's pixels, a disc's, a shape's), kept while the
// canvas lives, bounded where the lessons could pile it up; and what holds
// only while the picture stays as it is (the last fill, the grounds near a
// graph's pen), which the canvas empties through pictureChanged() and
// groundsChanged().
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/line_layer.h"
#include "runtime/runtime.h"

namespace rt {

// A run of set pixels of a rasterised shape, relative to its origin pixel.
struct PixelSpan {
    std::int16_t dy, dx, len;
};

// A run of the pixels a stroke sets, in its pixel row.
struct ShapeRun {
    std::int32_t row, from, to;
};

// The runs of pixels a stroke sets and its extent in logical units (as
// cairo_stroke_extents gives it).
struct KeptShape {
    std::vector<ShapeRun> runs;
    std::array<double, 4> extent{};  // x0, y0, x1, y1
};

// A stroke's path and pen, as the key of its pixels.
struct ShapeKey {
    double width = 0;
    int join = 0;
    std::vector<double> path;  // each element's type and points, as Cairo holds it
    bool operator==(const ShapeKey&) const = default;
};
struct ShapeHash {
    std::size_t operator()(const ShapeKey& k) const;
};

// A point (a filled circle, a small ring): its pixels as Cairo sets them,
// relative to the pixel its centre lies in. fillBox and strokeBox are the
// damage boxes of the fill's and the stroke's extents (used at a
// power-of-two scale).
struct PointShape {
    std::vector<ShapeRun> fill, stroke;
    PixelRect fillBox, strokeBox;
};

// A glyph's or a disc's key: the face and glyph (none for a disc), its
// scale, and its origin's phase.
struct StampKey {
    void* face;
    unsigned long index;
    long sx, sy;  // glyph scale in 1/64 pixel
    int fx, fy;   // origin's quarter-pixel phase
    bool operator==(const StampKey&) const = default;
};
struct StampHash {
    std::size_t operator()(const StampKey& k) const {
        std::size_t h = std::hash<void*>()(k.face);
        for (long v : {static_cast<long>(k.index), k.sx, k.sy, static_cast<long>(k.fx * 4 + k.fy)})
            h = h * 1000003u ^ std::hash<long>()(v);
        return h;
    }
};

// The box of a span list's pixels, relative to its origin.
struct SpanBox {
    const std::vector<PixelSpan>* spans = nullptr;
    long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The canvas's last fill, as fill() compares it.
struct LastFill {
    const std::vector<PixelSpan>* spans = nullptr;
    long ox = 0, oy = 0;
    int colour = 0;
    bool lineStroke = false;
    LineRole role = LineRole::meaning;
    bool intoMask = false, drawingLabel = false;
    bool operator==(const LastFill&) const = default;
};

class CanvasCaches {
public:
    // --- Kept while the canvas lives: none depends on what is drawn.

    // Glyphs and discs as runs of pixels, by StampKey; make() rasterises
    // one not kept. No bound: the lessons' faces, sizes and quarter-pixel
    // phases are few. Entries never move: the caches below keep their
    // addresses.
    template <class Make>
    const std::vector<PixelSpan>& stamp(const StampKey& key, Make make);
    // The disc of pixels whose centres lie within radius (canvas pixels)
    // of the phase (fx, fy) of its origin pixel, as the unantialiased fill
    // of the circle sets them. A graph asks for the same few thousands of
    // times: the last of each of the 16 phases is kept aside.
    const std::vector<PixelSpan>& disc(double radius, int fx, int fy);
    // The box of a kept span list (not empty): 64 of them, by the list's
    // address, the last one asked replacing another of its slot.
    const SpanBox& boxOf(const std::vector<PixelSpan>& spans);
    // The runs of spans that the runs of before, their origin (dx, dy)
    // pixels before spans' own, do not cover: a graph's next pen dot lies
    // nearly all over the one before. No bound: both are kept discs, dx
    // and dy within 2. The last 64 answers, by their key's hash, are kept
    // aside.
    const std::vector<PixelSpan>& beyond(const std::vector<PixelSpan>& before,
                                         const std::vector<PixelSpan>& spans, long dx, long dy);

    // Strokes by their path and pen: the same path and pen set the same
    // pixels every time. At most kMostShapeRuns runs (12 bytes each) in
    // all: a random problem's boxes, each drawn once, would otherwise pile
    // up; when the next would pass it all go.
    static constexpr std::size_t kMostShapeRuns = std::size_t{1} << 17;
    const KeptShape* shape(const ShapeKey& key) const;
    // Keeps the shape; one of more than kMostShapeRuns is held alone,
    // valid until the next.
    const KeptShape& keepShape(ShapeKey key, KeptShape shape);

    // Points by their path from the pixel their centre lies in, and
    // whether filled: at most kMostPoints (points at ever new places within
    // their pixels); when full, all go.
    static constexpr std::size_t kMostPoints = 256;
    const PointShape* point(const ShapeKey& key) const;
    const PointShape& keepPoint(ShapeKey key, PointShape shape);

    // --- Valid while the picture stays as it is.

    // Whether a fill is the same as the last, nothing else drawn since: it
    // sets nothing new (a graph's dots where it moves less than a quarter
    // pixel). setLastFill: one is drawn.
    bool isLastFill(const LastFill& now) const { return lastFill_ == now; }
    void setLastFill(const LastFill& now) { lastFill_ = now; }
    // The grounds that meet a region around a pen dot, while the grounds
    // stay as they are and the dots within it: a graph is thousands of
    // dots, seldom near any ground. A dot's box (canvas pixels) outside the
    // region finds them anew among all, around it.
    void findNear(long x0, long y0, long x1, long y1, std::span<const Ground> all) {
        if (!near_.holds(x0, y0, x1, y1)) findNearAnew(x0, y0, x1, y1, all);
    }
    // The grounds found last. The list stays as it was when the grounds
    // change, until found anew: fill()'s trims read it as it stands.
    const std::vector<Ground>& nearGrounds() const { return nearGrounds_; }

    // The invalidations. Anything but a fill changed the picture, its
    // layers or the damage: the last fill is no longer the last. The
    // grounds changed: the grounds near a region must be found anew (the
    // picture changed too). They differ because the near grounds depend on
    // the grounds alone, which most drawing leaves as they are.
    void pictureChanged() { lastFill_ = {}; }
    void groundsChanged() {
        pictureChanged();
        near_.valid = false;
    }

private:
    std::unordered_map<StampKey, std::vector<PixelSpan>, StampHash> stamps_;
    std::array<std::pair<StampKey, const std::vector<PixelSpan>*>, 16> lastDiscs_{};  // by phase
    using LastDisc = std::pair<StampKey, const std::vector<PixelSpan>*>;
    // disc() where its phase's last is another: found among the stamps or made.
    const std::vector<PixelSpan>& findDisc(const StampKey& key, double radius, LastDisc& last);
    std::array<SpanBox, 64> spanBoxes_{};
    struct BeyondKey {
        const std::vector<PixelSpan>*before, *spans;
        long dx, dy;
        bool operator==(const BeyondKey&) const = default;
    };
    struct BeyondHash {
        std::size_t operator()(const BeyondKey& k) const {
            return std::hash<const void*>()(k.before) * 31 ^ std::hash<const void*>()(k.spans) * 7 ^
                   static_cast<std::size_t>((k.dx + 2) * 5 + (k.dy + 2));
        }
    };
    std::unordered_map<BeyondKey, std::vector<PixelSpan>, BeyondHash> beyond_;
    using LastBeyond = std::pair<BeyondKey, const std::vector<PixelSpan>*>;
    std::array<LastBeyond, 64> lastBeyond_{};
    // beyond() where the last answer of its slot is another's: found among
    // those kept (and kept aside then) or worked out.
    const std::vector<PixelSpan>& findBeyond(const BeyondKey& key, LastBeyond& last);
    std::unordered_map<ShapeKey, KeptShape, ShapeHash> shapes_;
    std::size_t shapeRuns_ = 0;  // how many runs shapes_ keeps
    KeptShape unkept_;
    std::unordered_map<ShapeKey, PointShape, ShapeHash> points_;

    LastFill lastFill_;
    struct NearRegion {
        bool valid = false;
        long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool holds(long bx0, long by0, long bx1, long by1) const {
            return valid && bx0 >= x0 && by0 >= y0 && bx1 <= x1 && by1 <= y1;
        }
    };
    NearRegion near_;
    std::vector<Ground> nearGrounds_;
    void findNearAnew(long x0, long y0, long x1, long y1, std::span<const Ground> all);
};

template <class Make>
const std::vector<PixelSpan>& CanvasCaches::stamp(const StampKey& key, Make make) {
    auto it = stamps_.find(key);
    if (it == stamps_.end()) it = stamps_.emplace(key, make()).first;
    return it->second;
}

inline const std::vector<PixelSpan>& CanvasCaches::disc(double radius, int fx, int fy) {
    const StampKey key{nullptr, 0, std::lround(radius * 64), 0, fx, fy};
    auto& last = lastDiscs_[static_cast<std::size_t>(fx & 3) * 4 + static_cast<std::size_t>(fy & 3)];
    if (last.second && last.first == key) return *last.second;
    return findDisc(key, radius, last);
}

inline const SpanBox& CanvasCaches::boxOf(const std::vector<PixelSpan>& spans) {
    SpanBox& box = spanBoxes_[(reinterpret_cast<std::uintptr_t>(&spans) / sizeof(spans)) % spanBoxes_.size()];
    if (box.spans != &spans) {
        long x0 = spans.front().dx, x1 = x0 + spans.front().len, y0 = spans.front().dy, y1 = y0 + 1;
        for (const PixelSpan& sp : spans) {
            x0 = std::min<long>(x0, sp.dx), x1 = std::max<long>(x1, sp.dx + sp.len);
            y0 = std::min<long>(y0, sp.dy), y1 = std::max<long>(y1, sp.dy + 1);
        }
        box = {&spans, x0, y0, x1, y1};
    }
    return box;
}

inline const std::vector<PixelSpan>& CanvasCaches::beyond(const std::vector<PixelSpan>& before,
                                                          const std::vector<PixelSpan>& spans, long dx,
                                                          long dy) {
    const BeyondKey key{&before, &spans, dx, dy};
    const std::size_t h = BeyondHash()(key);
    auto& last = lastBeyond_[(h ^ h >> 6 ^ h >> 12) % lastBeyond_.size()];
    if (last.second && last.first == key) return *last.second;
    return findBeyond(key, last);
}

}  // namespace rt
