// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs as a label's place sees them: straight pieces, what a ground
// hides of them, and where two of them cross.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/graph_lines.h"

namespace {

using rt::GraphLines;
using rt::Point;
using rt::UnitBox;

// Pen dots a unit and a half apart along f from x0 to x1.
template <class F>
std::vector<Point> dotsOf(float x0, float x1, F f) {
    std::vector<Point> out;
    for (float x = x0; x <= x1; x += 1.5f) out.push_back({x, f(x)});
    return out;
}

float gapTo(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const float t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

TEST(GraphLines, APathAsStraightPiecesStaysOnEveryDot) {
    struct Case {
        const char* what;
        std::vector<Point> dots;
        std::size_t most;  // pieces' ends at most
    };
    const Case cases[] = {
        {"a straight line", dotsOf(100, 400, [](float x) { return 0.5f * x + 20; }), 2},
        {"a parabola", dotsOf(100, 400, [](float x) { return (x - 250) * (x - 250) / 100; }), 60},
        {"one dot", {{5, 5}}, 1},
    };
    for (const Case& c : cases) {
        const std::vector<Point> pieces = rt::straightPieces(c.dots, 0.5f);
        EXPECT_LE(pieces.size(), c.most) << c.what;
        ASSERT_FALSE(pieces.empty()) << c.what;
        EXPECT_EQ(pieces.front().x, c.dots.front().x) << c.what;
        EXPECT_EQ(pieces.back().x, c.dots.back().x) << c.what;
        for (const Point& d : c.dots) {
            float nearest = pieces.size() == 1 ? std::hypot(d.x - pieces[0].x, d.y - pieces[0].y) : 1e9f;
            for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
                nearest = std::min(nearest, gapTo(d, pieces[i], pieces[i + 1]));
            EXPECT_LE(nearest, 0.5f + 1e-3f) << c.what << " at " << d.x;
        }
    }
}

TEST(GraphLines, TheLengthOfLineInABox) {
    struct Case {
        const char* what;
        std::vector<Point> pieces;
        UnitBox box;
        float length;
    };
    const Case cases[] = {
        {"across it", {{0, 50}, {200, 50}}, {40, 40, 100, 60}, 60},
        {"past it", {{0, 10}, {200, 10}}, {40, 40, 100, 60}, 0},
        {"ending in it", {{0, 50}, {70, 50}}, {40, 40, 100, 60}, 30},
        {"a slant corner to corner", {{40, 40}, {100, 100}}, {40, 40, 100, 100}, 60 * std::sqrt(2.0f)},
        {"two pieces, one in it", {{0, 50}, {50, 50}, {50, 200}}, {40, 40, 100, 60}, 20},
    };
    for (const Case& c : cases) EXPECT_NEAR(rt::lengthWithin(c.pieces, c.box), c.length, 0.01f) << c.what;
}

TEST(GraphLines, WhatAGroundHidesAndWhereTwoGraphsCross) {
    GraphLines graphs;
    // y = x and y = 400 - x cross at (200, 200); a level graph at y = 300.
    graphs.add(dotsOf(0, 400, [](float x) { return x; }), 3);
    graphs.add(dotsOf(0, 400, [](float x) { return 400 - x; }), 3);
    graphs.addStraight({0, 300}, {400, 300}, 5);
    EXPECT_EQ(graphs.size(), 3u);
    struct Case {
        const char* what;
        UnitBox ground;
        bool crossing;
        float least, most;  // what it hides
    };
    const Case cases[] = {
        {"over the crossing", {190, 190, 210, 210}, true, 0, 0},
        {"by nothing", {20, 100, 60, 130}, false, 0, 0},
        {"across the level graph", {40, 290, 80, 310}, false, 40, 46},
        {"on one slant only", {90, 90, 110, 110}, false, 28, 34},
    };
    for (const Case& c : cases) {
        const float h = graphs.hiddenUnder(c.ground, nullptr);
        if (c.crossing) {
            EXPECT_LT(h, 0) << c.what;
            continue;
        }
        EXPECT_GE(h, c.least) << c.what;
        EXPECT_LE(h, c.most) << c.what;
    }
    // The graph drawn again over a span of itself crosses nowhere.
    graphs.add(dotsOf(100, 150, [](float x) { return x; }), 5);
    EXPECT_GT(graphs.hiddenUnder({120, 120, 140, 140}, nullptr), 0);
    // A line's own label may meet its own line by its end, not farther off.
    const Point end = graphs.all()[0].path.back();
    const UnitBox byEnd{end.x - 30, end.y - 10, end.x - 10, end.y + 10};
    EXPECT_GT(graphs.hiddenUnder(byEnd, nullptr), 0);
    EXPECT_EQ(graphs.hiddenUnder(byEnd, &end), 0);
    const UnitBox farOff{end.x - 120, end.y - 130, end.x - 100, end.y - 110};
    EXPECT_GT(graphs.hiddenUnder(farOff, &end), 0);
    // Over its end and on along its line, the name hides all but the last
    // kOwnEndReach units it may stand on (71 units of y = x under it).
    const UnitBox alongIt{end.x - 50, end.y - 50, end.x, end.y};
    const float along = graphs.hiddenUnder(alongIt, nullptr);
    EXPECT_NEAR(graphs.hiddenUnder(alongIt, &end), along - rt::kOwnEndReach, 0.5f);
    // Erased, a graph's crossings go with it.
    graphs.eraseIf([](const rt::GraphLine& g) { return g.path.front().y == 400; });
    EXPECT_GE(graphs.hiddenUnder({190, 190, 210, 210}, nullptr), 0);
}

// Two graphs cross where they part on either side; lying on one another
// (a span of a graph drawn again over it) they are one line.
TEST(GraphLines, TwoGraphsCrossWhereOneRunsAcrossTheOther) {
    struct Case {
        const char* what;
        std::vector<Point> second;  // with the level graph y = 200 from 0 to 400
        bool crosses;               // at (200, 200)
    };
    const Case cases[] = {
        {"across it", dotsOf(100, 300, [](float x) { return x; }), true},
        {"across it at a shallow angle", dotsOf(0, 400, [](float x) { return 200 + 0.03f * (x - 200); }),
         true},
        {"over a span of it, a little off", dotsOf(150, 250, [](float) { return 200.3f; }), false},
        {"over a span of it, touching its end", dotsOf(300, 400, [](float) { return 200.0f; }), false},
        {"beside it", dotsOf(0, 400, [](float) { return 204.0f; }), false},
    };
    for (const Case& c : cases) {
        GraphLines graphs;
        graphs.add(dotsOf(0, 400, [](float) { return 200.0f; }), 3);
        graphs.add(c.second, 5);
        const std::vector<Point>& at = graphs.crossings();
        ASSERT_EQ(at.size(), c.crosses ? 1u : 0u) << c.what;
        if (c.crosses) {
            EXPECT_NEAR(at[0].x, 200, 0.5f) << c.what;
            EXPECT_NEAR(at[0].y, 200, 0.5f) << c.what;
        }
        EXPECT_EQ(graphs.hiddenUnder({195, 195, 205, 205}, nullptr) < 0, c.crosses) << c.what;
    }
}

// Many graphs through one point, and others across and off the screen: what
// a ground hides, and whether it covers a crossing, is what asking every
// graph and every crossing gives, to the last bit of the sum, wherever the
// ground stands (by the point, between graphs, past the screen's edge).
TEST(GraphLines, AGroundAsksOnlyTheGraphsNearItYetHidesAsAmongAll) {
    GraphLines graphs;
    std::vector<std::vector<Point>> pieces;
    auto line = [&](Point a, Point b, float width) {
        graphs.addStraight(a, b, width);
        pieces.push_back({a, b});
    };
    for (int i = 0; i < 60; ++i) {
        const float a = -3 + 0.1f * static_cast<float>(i);
        line({400, 300 - 200 * a}, {800, 300 + 200 * a}, 3);
    }
    line({-200, 700}, {1600, 650}, 5);
    line({1200, -100}, {1500, 900}, 1);
    graphs.add(dotsOf(100, 700, [](float x) { return (x - 400) * (x - 400) / 400 + 100; }), 3);
    pieces.push_back(graphs.all().back().pieces);
    auto brute = [&](const UnitBox& ground) {
        float hidden = 0;
        for (std::size_t i = 0; i < graphs.size(); ++i) {
            const rt::GraphLine& g = graphs.all()[i];
            const UnitBox zone{ground.x0 - g.half, ground.y0 - g.half, ground.x1 + g.half,
                               ground.y1 + g.half};
            if (zone.x0 < g.box.x1 && g.box.x0 < zone.x1 && zone.y0 < g.box.y1 && g.box.y0 < zone.y1)
                hidden += rt::lengthWithin(pieces[i], zone);
        }
        return hidden;
    };
    int crossings = 0, hiding = 0;
    for (float y = -150; y < 950; y += 7.5f)
        for (float x = -250; x < 1650; x += 9.25f) {
            const UnitBox ground{x, y, x + 31, y + 17};
            const float h = graphs.hiddenUnder(ground, nullptr);
            if (h < 0) {
                ++crossings;
                continue;
            }
            hiding += h > 0;
            ASSERT_EQ(h, brute(ground)) << "at " << x << ", " << y;
        }
    // The point every line passes, and a few grounds hiding graphs.
    EXPECT_LT(graphs.hiddenUnder({595, 295, 605, 305}, nullptr), 0);
    EXPECT_GT(crossings, 0);
    EXPECT_GT(hiding, 100);
}

}  // namespace
