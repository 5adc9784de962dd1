// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes on the canvas, in its pixels and in logical units.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace rt {

// A box of canvas pixels, [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const PixelRect&) const = default;
};

// A box in logical units, [x0, x1) x [y0, y1).
struct UnitBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// A box as whole units: the picture a pupil sees has a pixel a unit, and
// shows a pixel any ink touches.
inline UnitBox wholeUnits(const UnitBox& b) {
    return {std::floor(b.x0), std::floor(b.y0), std::ceil(b.x1), std::ceil(b.y1)};
}

// How far a label is moved from where it was asked for, in logical units.
struct Offset {
    float dx = 0, dy = 0;
};

// Whether a segment that only touches a box's edge, or runs along it, meets
// the box. The runtime moves a label for a line only where the line's pen
// enters the box it grows the label's ink by (misses); the legibility check
// counts a touch too (meets), so that it never passes a breach at the edge.
enum class EdgeTouch { meets, misses };

// The part of a segment inside a box, as fractions of the way from its
// first end to its second.
struct SegmentSpan {
    float t0 = 0, t1 = 1;
};

// The part of the segment a..b inside box (its edge as `edge` says); none
// where it misses.
inline std::optional<SegmentSpan> clipSegment(float ax, float ay, float bx, float by, const UnitBox& box,
                                              EdgeTouch edge) {
    const bool touchMeets = edge == EdgeTouch::meets;
    SegmentSpan s;
    const float dx = bx - ax, dy = by - ay;
    const float p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - box.x0, box.x1 - ax, ay - box.y0, box.y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (touchMeets ? q[i] < 0 : q[i] <= 0) return std::nullopt;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0)
            s.t0 = std::max(s.t0, t);
        else
            s.t1 = std::min(s.t1, t);
        if (touchMeets ? s.t0 > s.t1 : s.t0 >= s.t1) return std::nullopt;
    }
    return s;
}

}  // namespace rt
