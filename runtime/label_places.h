// SPDX-License-Identifier: GPL-3.0-or-later
// Where a label may stand: a short list of places around what it names, the
// lesson's own place first, and the sides of the axes it keeps. The canvas
// says which of them is free; this says which are worth asking about, so
// that a label is read with its anchor and never across an axis from it.
#pragma once

#include <vector>

#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace rt {

// The places, as offsets from where the label's ink was asked for, best
// first; the first is no offset.
std::vector<Offset> placesAround(const Anchor& anchor, const UnitBox& ink);

// Whether the label's ink asked for at `asked`, moved by `at`, stays on its
// anchor's side of its plane's axes (and the origin's "0" left of the y axis).
bool keepsSide(const Anchor& anchor, const UnitBox& asked, Offset at);

// The first of the places around the anchor that keeps its side and that
// free(offset) takes; none: no offset, the lesson's own place.
template <class Free>
Offset firstFreePlace(const Anchor& anchor, const UnitBox& ink, Free free) {
    for (const Offset& o : placesAround(anchor, ink))
        if (keepsSide(anchor, ink, o) && free(o)) return o;
    return {};
}

}  // namespace rt
