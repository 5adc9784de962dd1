// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/canvas_caches.h"

#include <algorithm>
#include <cmath>

namespace rt {

// Order matters: each path value multiplies the running hash by 1000003 before it is xored in, so
// the same numbers in another order hash differently.
std::size_t ShapeHash::operator()(const ShapeKey& k) const {
    std::size_t h = std::hash<double>()(k.width) ^ static_cast<std::size_t>(k.join);
    for (double v : k.path) h = h * 1000003u ^ std::hash<double>()(v);
    return h;
}

const std::vector<PixelSpan>& CanvasCaches::findDisc(const StampKey& key, double radius, LastDisc& last) {
    if (auto it = stamps_.find(key); it != stamps_.end()) {
        last = {key, &it->second};
        return it->second;
    }
    // Pixels whose centres lie inside the circle, as the unantialiased fill
    // of the same circle would set them.
    std::vector<PixelSpan> spans;
    // The key gives the centre's offset within the origin pixel in quarters of a pixel.
    const double cx = key.fx / 4.0, cy = key.fy / 4.0;
    // One more than the rounded-up radius, so rows and columns reached through the centre's offset
    // are still visited.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        const double yc = dy + 0.5 - cy;
        if (std::fabs(yc) > radius) continue;
        const double half = std::sqrt(radius * radius - yc * yc);
        // Columns whose centres x + 0.5 lie within the chord: for radius 1 centred on the origin,
        // each of rows -1 and 0 gets columns -1 and 0, a 2 by 2 block.
        const long from = static_cast<long>(std::ceil(cx - half - 0.5));
        const long to = static_cast<long>(std::floor(cx + half - 0.5));
        if (to >= from)
            spans.push_back({static_cast<std::int16_t>(dy), static_cast<std::int16_t>(from),
                             static_cast<std::int16_t>(to - from + 1)});
    }
    // The made spans are kept under the key, so the next dot with the same radius and offset is a
    // lookup; last is pointed at them too.
    const std::vector<PixelSpan>& made = stamps_.emplace(key, std::move(spans)).first->second;
    last = {key, &made};
    return made;
}

const std::vector<PixelSpan>& CanvasCaches::findBeyond(const BeyondKey& key, LastBeyond& last) {
    if (const auto kept = beyond_.find(key); kept != beyond_.end()) {
        last = {key, &kept->second};
        return kept->second;
    }
    const std::vector<PixelSpan>&before = *key.before, &spans = *key.spans;
    const long dx = key.dx, dy = key.dy;
    std::vector<PixelSpan> out;
    for (const PixelSpan& sp : spans) {
        // The dot before's pixels of the row, from this dot's origin; a row
        // of it in more than one run is taken as not covered.
        const PixelSpan* other = nullptr;
        int count = 0;
        // Rows of the previous dot are moved into this dot's frame by subtracting dy before they
        // are matched against this span's row.
        for (const PixelSpan& b : before)
            if (b.dy - dy == sp.dy) other = &b, ++count;
        const long from = sp.dx, to = sp.dx + sp.len;
        if (count != 1) {
            out.push_back(sp);
            continue;
        }
        // The previous dot's run, moved into this dot's columns; an overlap keeps only what sticks
        // out on each side: span [0, 5) against [2, 4) leaves [0, 2) and [4, 5).
        const long a = other->dx - dx, b = other->dx - dx + other->len;
        auto piece = [&](long f, long t) {
            if (f < t) out.push_back({sp.dy, static_cast<std::int16_t>(f), static_cast<std::int16_t>(t - f)});
        };
        if (b <= from || to <= a) {
            piece(from, to);
        } else {
            piece(from, std::min(to, a));
            piece(std::max(from, b), to);
        }
    }
    return beyond_.emplace(key, std::move(out)).first->second;
}

const KeptShape* CanvasCaches::shape(const ShapeKey& key) const {
    const auto kept = shapes_.find(key);
    return kept == shapes_.end() ? nullptr : &kept->second;
}

const KeptShape& CanvasCaches::keepShape(ShapeKey key, KeptShape shape) {
    // A shape with more runs than the whole budget is never cached: it sits in unkept_ until the
    // next such shape replaces it.
    if (shape.runs.size() > kMostShapeRuns) {
        unkept_ = std::move(shape);
        return unkept_;
    }
    // Going over the budget empties the whole cache rather than evicting single shapes, which also
    // drops references handed out earlier.
    if (shapeRuns_ + shape.runs.size() > kMostShapeRuns) {
        shapes_.clear();
        shapeRuns_ = 0;
    }
    shapeRuns_ += shape.runs.size();
    return shapes_.emplace(std::move(key), std::move(shape)).first->second;
}

const PointShape* CanvasCaches::point(const ShapeKey& key) const {
    const auto kept = points_.find(key);
    return kept == points_.end() ? nullptr : &kept->second;
}

const PointShape& CanvasCaches::keepPoint(ShapeKey key, PointShape shape) {
    // Likewise the points cache is emptied whole once it holds kMostPoints entries.
    if (points_.size() >= kMostPoints) points_.clear();
    return points_.emplace(std::move(key), std::move(shape)).first->second;
}

void CanvasCaches::findNearAnew(long x0, long y0, long x1, long y1, std::span<const Ground> all) {
    constexpr long kAround = 64;
    // The search box is the given pixel box widened by 64 pixels on every side; grounds
    // overlapping it, edges exclusive, are copied in their order.
    near_ = {true, x0 - kAround, y0 - kAround, x1 + kAround, y1 + kAround};
    nearGrounds_.clear();
    for (const Ground& g : all)
        if (g.x0 < near_.x1 && near_.x0 < g.x1 && g.y0 < near_.y1 && near_.y0 < g.y1)
            nearGrounds_.push_back(g);
}

}  // namespace rt
