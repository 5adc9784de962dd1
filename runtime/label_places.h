// SPDX-License-Identifier: GPL-3.0-or-later
// Where a label may stand: a short list of places around what it names, the
// lesson's own place first, and the sides of the axes it keeps. The labels'
// room (label_layer.h) says which of them is free; this says which are worth
// asking about, so that a label is read with its anchor and never across an
// axis from it.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/runtime.h"

namespace rt {

// The label's ground, its ink moved by at: what it clears of the lines
// that give way.
inline UnitBox labelGround(const UnitBox& ink, Offset at) {
    constexpr float m = Canvas::kGroundMargin;
    return {ink.x0 + at.dx - m, ink.y0 + at.dy - m, ink.x1 + at.dx + m, ink.y1 + at.dy + m};
}

// The lesson's own place, as an offset from where the label's ink was
// asked for: none, but for a line across its plane, whose places the
// runtime makes from the line.
Offset ownPlace(const Anchor& anchor);

// The places, as offsets from where the label's ink was asked for, best
// first; the first is the lesson's own place, but for an arrow's value asked
// for in the y scale's column, where a number reads as a scale number. A
// traced line's name whose anchor gives its way in (its end hidden) has the
// places beside its line farther in last.
std::vector<Offset> placesAround(const Anchor& anchor, const UnitBox& ink);

// How many of placesAround's, the last, a label takes only where they read
// as its own and hide no graph (a scale number slid farther along its
// axis): where no place is fit, it keeps its choice among the others.
std::size_t placesFitOnly(const Anchor& anchor, const UnitBox& ink);

// Where a label whose anchor makes its own place stands first, as a move of
// its ink as drawn: a marked value beside its mark, on the side asked, from
// the ink the runtime measures (the lesson guesses no width). No move for
// any other label: it stands first where the lesson asked.
Offset ownPlace(const Anchor& anchor, const UnitBox& ink);

// Whether the label's ink asked for at `asked`, moved by `at`, stays on its
// anchor's side of its plane's axes (and the origin's "0" left of the y axis).
bool keepsSide(const Anchor& anchor, const UnitBox& asked, Offset at);

// Whether a point's label, moved by at, stands inside its plane's frame,
// its ground too: a point's coordinates are read inside the plane, never
// across its edge. Any other label, and one on no plane, always does.
bool insidePlane(const Anchor& anchor, const UnitBox& asked, Offset at);

// Whether a line's label, moved by at, stands by its line's end: the end
// under its ground or a piece of line from it.
bool byLineEnd(const Anchor& anchor, const UnitBox& asked, Offset at);

// Whether the label keeps the side of its tick's axis it was asked for: a
// scale number goes across its axis only where no place on its own side is
// free.
bool ownSideOfTick(const Anchor& anchor, const UnitBox& asked, Offset at);

// Whether a scale number, moved by at, stands at one of its places just
// outside its plane's frame, in its own row or column.
bool outsideFrame(const Anchor& anchor, const UnitBox& asked, Offset at);

// Whether a line's label, moved by at, stands on its line (the whole line
// from `from` to `at`, where the anchor gives it) rather than beside it, its
// ground hiding a piece of what it names.
bool onItsLine(const Anchor& anchor, const UnitBox& asked, Offset at);

// The first of the places around the anchor that keeps its side and that
// free(offset) takes; before it, the first within reach of it that
// prefer(offset, first free) also takes; none: the lesson's own place.
template <class Free, class Prefer>
Offset firstFreePlace(const Anchor& anchor, const UnitBox& ink, Free free, float reach, Prefer prefer) {
    std::optional<Offset> first;
    for (const Offset& o : placesAround(anchor, ink)) {
        if (first && std::hypot(o.dx - first->dx, o.dy - first->dy) > reach) continue;
        if (!keepsSide(anchor, ink, o) || !free(o)) continue;
        if (!first) first = o;
        if (prefer(o, *first)) return o;
    }
    return first.value_or(ownPlace(anchor));
}

template <class Free>
Offset firstFreePlace(const Anchor& anchor, const UnitBox& ink, Free free) {
    return firstFreePlace(anchor, ink, free, 0.0f, [](Offset, Offset) { return true; });
}

}  // namespace rt
