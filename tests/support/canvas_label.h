// SPDX-License-Identifier: GPL-3.0-or-later
// A label drawn straight onto a canvas, as the runtime draws one: its
// shapes laid by the labels' side (its ground around the minuses it
// finds); and what the canvas's drawing meant handed to the labels' side.
#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/label_layer.h"
#include "runtime/label_store.h"

namespace testing_support {

// The canvas's news since it was last heard: its events told to labels, and
// the grounds laid and dropped and the line pixels they took to the records
// of store (those of other labels dropped).
inline void hear(rt::Canvas& canvas, rt::LabelLayer& labels, rt::LabelStore* store = nullptr) {
    labels.hear(canvas.news().events);
    if (store) store->hear(canvas.news());
    canvas.clearNews();
}

// Draws the label of shapes on labels' canvas; answers its number (0 when
// its ink sets no pixel).
inline int drawLabel(rt::LabelLayer& labels, rt::Canvas& canvas, const std::vector<rt::CanvasShape>& shapes,
                     rt::LabelLayer::Pixels* beneath = nullptr) {
    hear(canvas, labels);
    return labels.lay(shapes, beneath);
}

// The same on a canvas no labels' room reads.
inline void drawLabel(rt::Canvas& canvas, const std::vector<rt::CanvasShape>& shapes) {
    rt::LabelLayer labels(canvas);
    drawLabel(labels, canvas, shapes);
    canvas.clearNews();
}

// A segment as Canvas::segment draws it.
inline rt::CanvasShape segment(rt::Meaning m, float x1, float y1, float x2, float y2, int colour, int width) {
    return rt::LineShape{
        m, x1, y1, x2, y2, colour, -1, width, rt::LineShape::Kind::segment, rt::LineRole::meaning};
}

}  // namespace testing_support
