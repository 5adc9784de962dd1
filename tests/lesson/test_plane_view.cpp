// SPDX-License-Identifier: GPL-3.0-or-later
// A plane a chapter holds: its points, graphs and scale numbers land on it,
// whatever plane was drawn or placed since.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tern_fixture.h"

namespace lesson::testing {
namespace {

TEST(PlaneView, DrawsOnItsOwnPlaneWhateverWasDrawnSince) {
    TernRun run(RunOptions{}, [](Tern& t) {
        const auto left =
            t.PlaneAt({.left = 100, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -5, .yTo = 5, .grid = true});
        const auto right = t.PlaneAt({.left = 700,
                                      .top = 100,
                                      .xFrom = 0,
                                      .xTo = 20,
                                      .yFrom = 0,
                                      .yTo = 10,
                                      .step = 20,
                                      .xPerStep = 2,
                                      .yPerStep = 1});
        t.PlaceOfPlane({.left = 300, .top = 500, .xTo = 3, .yTo = 3, .step = 10});
        left.PointAt(1, 2, {.radius = 8, .colour = ink::emphasis});
        right.PointAt(4, 3, {.radius = 6, .colour = ink::answer});
        left.GraphOf({.a = 1, .b = 0, .colour = ink::answer});
        right.ScaleNumbers();
    });
    ASSERT_TRUE(run.ended());
    // The left plane's origin stands at (300, 300), 40 units a step.
    EXPECT_EQ(run.records().dots({.r = 8}).front().x, 340);
    EXPECT_EQ(run.records().dots({.r = 8}).front().y, 220);
    // The right one's at (700, 300), 20 units a step of 2 across.
    EXPECT_EQ(run.records().dots({.r = 6}).front().x, 740);
    EXPECT_EQ(run.records().dots({.r = 6}).front().y, 240);
    // The graph's pen dots run over the left plane's range only.
    const auto graph = run.records().dots({.r = 1});
    ASSERT_FALSE(graph.empty());
    for (const auto& d : graph) {
        EXPECT_GE(d.x, 100);
        EXPECT_LE(d.x, 500);
    }
    // Scale numbers along the right plane's x axis, every fifth step.
    EXPECT_FALSE(run.records().glyphs({.text = "10"}).empty());
    EXPECT_FALSE(run.records().glyphs({.text = "20"}).empty());
}

// A plane's verbs take values in its own units, the values per step it was
// drawn with; AtStep alone counts grid steps. Each plane is ten steps of 20
// both ways, its origin at (200, 200).
TEST(PlaneView, ValuesInThePlanesOwnUnitsAndStepsApart) {
    const struct {
        Num xPerStep, yPerStep;  // as the plane is drawn
        Num x, y;                // a value point on it
        Point at;                // where that point stands
    } cases[] = {
        {1, 1, 3, -2, {260, 240}}, {10, 0.5f, 30, 1.5f, {260, 140}}, {2, 5, 4, -10, {240, 240}},
        {-2, 1, 4, 1, {240, 180}},  // a negative value per step counts as its size
        {0, 0, 3, 2, {260, 160}},   // and 0 as 1
    };
    for (const auto& c : cases) {
        const Num xSize = c.xPerStep == 0 ? 1 : std::abs(c.xPerStep);
        const Num ySize = c.yPerStep == 0 ? 1 : std::abs(c.yPerStep);
        Point at, step, dot;
        TernRun run(RunOptions{}, [&](Tern& t) {
            const auto plane = t.PlaneAt({.left = 100,
                                          .top = 100,
                                          .xFrom = -5 * xSize,
                                          .xTo = 5 * xSize,
                                          .yFrom = -5 * ySize,
                                          .yTo = 5 * ySize,
                                          .step = 20,
                                          .xPerStep = c.xPerStep,
                                          .yPerStep = c.yPerStep});
            at = plane.At(c.x, c.y);
            step = plane.AtStep(3, -4);
            dot = plane.PointAt(c.x, c.y, {.radius = 7, .colour = ink::answer});
            plane.GraphOf({.a = 0, .b = 0, .colour = ink::emphasis});
        });
        ASSERT_TRUE(run.ended());
        EXPECT_EQ(at, c.at) << c.xPerStep << " " << c.yPerStep;
        EXPECT_EQ(dot, c.at) << c.xPerStep << " " << c.yPerStep;
        EXPECT_EQ(step, (Point{260, 280})) << c.xPerStep << " " << c.yPerStep;
        // The graph runs over the plane's whole x range, edge to edge.
        const auto graph = run.records().dots({.r = 1, .colour = ink::emphasis});
        ASSERT_FALSE(graph.empty());
        EXPECT_NEAR(graph.front().x, 100, 0.01f) << c.xPerStep;
        EXPECT_NEAR(graph.back().x, 300, 0.05f) << c.xPerStep;
    }
}

}  // namespace
}  // namespace lesson::testing
