// SPDX-License-Identifier: GPL-3.0-or-later
// The clears tests look for: a filled box in the page colour from the
// screen's corner over one of the areas a topic clears (area:: in
// lesson/values.h), the whole screen's (area::screen) being the main menu's.
#pragma once

#include <optional>

#include "lesson/values.h"
#include "trace.h"

namespace lesson::testing {

// The far corner of an area cleared from (0, 0).
constexpr Near farCorner(WorkArea area) { return At(area.width, area.height); }

// An erase: a filled box in the page colour from one corner to the other;
// width, when given, is the pen it was drawn with.
inline SegmentQuery eraseOf(Near from, Near to, std::optional<int> width = std::nullopt) {
    return {.colour = ink::page,
            .from = from,
            .to = to,
            .kind = segmentKind::filledBox,
            .fill = ink::page,
            .width = width};
}

// The clear of area.
inline SegmentQuery clearOf(WorkArea area, std::optional<int> width = std::nullopt) {
    return eraseOf(At(0, 0), farCorner(area), width);
}

// The frame a framed explanation (FramedScreen) draws: width by height from
// (38, 16), pen 10, in ink::onBox.
inline SegmentQuery framedScreenFrame(float width, float height) {
    return {.colour = ink::onBox,
            .from = At(38, 16),
            .to = At(38 + width, 16 + height),
            .kind = segmentKind::box,
            .width = 10};
}

// The wipe of a problem's rows from row down (Wipe::FromOriginRow): the wide
// area's width, its height below the row.
inline SegmentQuery wipeFromRow(float row) {
    return eraseOf(At(0, row), At(area::wide.width, row + area::wide.height));
}

}  // namespace lesson::testing
