// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes on the canvas, in its pixels and in logical units.
#pragma once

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

// How far a label is moved from where it was asked for, in logical units.
struct Offset {
    float dx = 0, dy = 0;
};

}  // namespace rt
