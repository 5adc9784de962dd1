// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "runtime/boxes.h"

namespace {

using rt::EdgeTouch;

// A segment against the box (10, 10)-(20, 20): the part inside, and at the
// edge, whether a touch meets it as the check counts or misses it as the
// runtime moves labels.
TEST(ClipSegment, ThePartInsideAndTheEdgeAsAsked) {
    // The box reads as x0, y0, x1, y1, so a segment from (0, 15) to (30, 15) enters at x = 10 (t =
    // 10/30 = 1/3) and leaves at x = 20 (t = 2/3).
    const rt::UnitBox box{10, 10, 20, 20};
    struct Case {
        const char* what;
        float ax, ay, bx, by;
        // Whether a segment that only touches the box's edge or corner counts as meeting it.
        EdgeTouch edge;
        // The expected span as fractions t0, t1 along a to b, or nullopt where nothing is kept.
        std::optional<rt::SegmentSpan> span;
    };
    const Case cases[] = {
        {"across it", 0, 15, 30, 15, EdgeTouch::misses, rt::SegmentSpan{1.0f / 3, 2.0f / 3}},
        {"across it, a touch counting", 0, 15, 30, 15, EdgeTouch::meets, rt::SegmentSpan{1.0f / 3, 2.0f / 3}},
        {"ending inside", 0, 15, 15, 15, EdgeTouch::misses, rt::SegmentSpan{2.0f / 3, 1}},
        {"wholly inside", 12, 12, 18, 18, EdgeTouch::misses, rt::SegmentSpan{0, 1}},
        {"beside it", 0, 25, 30, 25, EdgeTouch::meets, std::nullopt},
        {"slanting past its corner", 0, 5, 10, -5, EdgeTouch::meets, std::nullopt},
        {"along its top edge, a touch counting", 0, 10, 30, 10, EdgeTouch::meets,
         rt::SegmentSpan{1.0f / 3, 2.0f / 3}},
        {"along its top edge, a touch not counting", 0, 10, 30, 10, EdgeTouch::misses, std::nullopt},
        {"ending on its left edge, a touch counting", 0, 15, 10, 15, EdgeTouch::meets, rt::SegmentSpan{1, 1}},
        {"ending on its left edge, a touch not counting", 0, 15, 10, 15, EdgeTouch::misses, std::nullopt},
        {"through its corner, a touch counting", 0, 20, 20, 0, EdgeTouch::meets, rt::SegmentSpan{0.5f, 0.5f}},
        {"through its corner, a touch not counting", 0, 20, 20, 0, EdgeTouch::misses, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto span = rt::clipSegment(c.ax, c.ay, c.bx, c.by, box, c.edge);
        // ASSERT_EQ ends the test on a mismatch, so c.span is dereferenced below only when both
        // spans exist.
        ASSERT_EQ(span.has_value(), c.span.has_value()) << c.what;
        if (!span) continue;
        // EXPECT_FLOAT_EQ allows a few units in the last place, so fractions such as 1/3 match
        // however they are computed.
        EXPECT_FLOAT_EQ(span->t0, c.span->t0) << c.what;
        EXPECT_FLOAT_EQ(span->t1, c.span->t1) << c.what;
    }
}

}  // namespace
