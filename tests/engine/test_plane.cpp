// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate plane: axes, scale numbers, points and graphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "runtime/canvas_runtime.h"
#include "trace.h"

namespace {

namespace ink = lesson::ink;
namespace segmentKind = lesson::testing::segmentKind;
using lesson::Curve;
using lesson::Engine;
using lesson::PlaneFrame;
using lesson::Point;
using lesson::testing::At;
using lesson::testing::Dot;
using lesson::testing::Headless;
using lesson::testing::Segment;
using lesson::testing::Stroke;
using lesson::testing::Trace;

std::vector<Dot> dots(const Headless& h) { return h.records().dots(); }

// "X Y SIZE" of the texts drawn as text, in order.
std::vector<std::string> placedAll(const Headless& h, const std::string& text) {
    std::vector<std::string> out;
    for (const auto& g : h.records().glyphs({.text = text}))
        out.push_back(rt::traceNumber(g.x) + " " + rt::traceNumber(g.y) + " " + std::to_string(g.size));
    return out;
}

// The same of the texts standing at the end: one drawn again in the page's
// colour (a label lifted to stand elsewhere) is gone.
std::vector<std::string> standing(const Headless& h, const std::string& text) {
    std::vector<std::string> out;
    for (const auto& g : h.records().glyphs({.text = text})) {
        const std::string at =
            rt::traceNumber(g.x) + " " + rt::traceNumber(g.y) + " " + std::to_string(g.size);
        if (g.colour != ink::page)
            out.push_back(at);
        else if (const auto it = std::find(out.begin(), out.end(), at); it != out.end())
            out.erase(it);
    }
    return out;
}

lesson::Plane plane(float left, float top, float x0, float x1, float y0, float y1, float step,
                    bool grid = true) {
    return {
        .left = left, .top = top, .xFrom = x0, .xTo = x1, .yFrom = y0, .yTo = y1, .step = step, .grid = grid};
}

TEST(DrawAxes, BoilingWaterPlane) {
    Headless h;
    h.start();
    Engine& e = h.e();
    h.rt().setDrawWidth(2);
    const PlaneFrame f = e.DrawAxes(plane(880, 60, 0, 17, 0, 26, 20));
    EXPECT_EQ(f.origin, (Point{880, 580}));
    EXPECT_EQ(f.left, 880);
    EXPECT_EQ(f.top, 60);
    EXPECT_EQ(f.right, 1220);
    EXPECT_EQ(f.bottom, 580);
    EXPECT_EQ(f.scaleSize, 26);
    EXPECT_EQ(f.step, 20);
    const auto lines = h.lines();
    const Trace trace(lines);
    // Thin lines half a unit off the grid, bold lines on it, axes last.
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(879.5f, 60), .to = At(879.5f, 580), .colour = ink::text, .width = 1})
            .empty());
    EXPECT_FALSE(trace
                     .segments(Stroke{
                         .from = At(1219.5f, 60), .to = At(1219.5f, 580), .colour = ink::text, .width = 1})
                     .empty());
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(880, 59.5f), .to = At(1220, 59.5f), .colour = ink::text, .width = 1})
            .empty());
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(980, 60), .to = At(980, 580), .colour = ink::blue, .width = 3})
            .empty());
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(880, 480), .to = At(1220, 480), .colour = ink::blue, .width = 3})
            .empty());
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(880, 60), .to = At(880, 580), .colour = ink::text, .width = 4})
            .empty());
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(880, 580), .to = At(1220, 580), .colour = ink::text, .width = 4})
            .empty());
    EXPECT_EQ(placedAll(h, "5"), (std::vector<std::string>{"967 584 26", "850 463 26"}));
    // The last x number, under the letter "x" once it is written, steps 2
    // down: 10 from it, as numbers keep from an axis letter at any height.
    EXPECT_EQ(placedAll(h, "15"),
              (std::vector<std::string>{"1154 584 26", "824 263 26", "1154 584 26", "1154 586 26"}));
    EXPECT_EQ(standing(h, "15"), (std::vector<std::string>{"824 263 26", "1154 586 26"}));
    // The top number, on the line of the axis letter "y", keeps as far from it as numbers keep apart.
    EXPECT_EQ(placedAll(h, "25"), std::vector<std::string>{"818 63 26"});
    auto x = h.records().glyphs({.text = "x"});
    ASSERT_EQ(x.size(), 1u);
    EXPECT_NEAR(x[0].x, 1199.2f, 1e-3);
    EXPECT_EQ(x[0].y, 541);
    EXPECT_EQ(x[0].h, 3);
    EXPECT_EQ(x[0].v, 2);
    EXPECT_EQ(placedAll(h, "0"), std::vector<std::string>{"850 584 26"});
    EXPECT_EQ(placedAll(h, "y"), std::vector<std::string>{"880 47 26"});
    EXPECT_EQ(h.rt().drawWidth(), 2);
}

TEST(DrawAxes, DefaultCornerAndScaledSteps) {
    Headless h;
    h.start();
    Engine& e = h.e();
    lesson::Plane p = plane(0, 0, -6, 6, -6, 6, 20);
    p.xPerStep = 0.5f;
    p.yPerStep = -2;
    const PlaneFrame f = e.DrawAxes(p);
    EXPECT_EQ(f.left, 640);
    EXPECT_EQ(f.top, 180);
    EXPECT_EQ(f.steps.xFrom, -12);
    EXPECT_EQ(f.steps.xTo, 12);
    EXPECT_EQ(f.steps.yFrom, -3);
    EXPECT_EQ(f.steps.yTo, 3);
    EXPECT_EQ(f.xPerStep, 0.5f);
    EXPECT_EQ(f.yPerStep, 2);
    EXPECT_EQ(f.origin, (Point{880, 240}));
    // Numbered in values: grid counts -10, -5, 5, 10 are -5, -2.5, 2.5, 5.
    // Each whole part once, the tenths "5" of -2.5 and 2.5 beside their points.
    for (const char* n : {"-5", "-2", "2"}) EXPECT_EQ(standing(h, n).size(), 1u) << n;
    EXPECT_EQ(standing(h, "5").size(), 3u);
    EXPECT_EQ(standing(h, ".").size(), 2u);
    EXPECT_EQ(placedAll(h, "10").size(), 0u);
    // Grid counts -10, -5, 0, 5, 10 are bold.
    int bold = 0;
    for (const Segment& l : h.records().segments())
        if (l.colour == ink::blue && l.kind == segmentKind::line && !l.fill && l.width == 3) ++bold;
    EXPECT_EQ(bold, 5 + 1);  // the y range -3..3 holds only 0
}

// A plane that names only its ranges is one of 40 units a step, without a
// grid: never a plane of no size.
TEST(DrawAxes, ThePlanesTheChaptersRepeatAreTheDefault) {
    Headless h;
    h.start();
    const PlaneFrame f =
        h.e().DrawAxes({.left = 100, .top = 100, .xFrom = -2, .xTo = 3, .yFrom = -1, .yTo = 2});
    EXPECT_EQ(f.step, 40);
    EXPECT_EQ(f.right - f.left, 5 * 40);
    EXPECT_EQ(f.bottom - f.top, 3 * 40);
    EXPECT_EQ(f.scaleSize, 30);
    EXPECT_EQ(h.records().segments().size(), 2u) << "the two axes, no grid";
}

TEST(DrawAxes, SwitchesAndFontSize) {
    struct Case {
        bool gridOn;
        bool scaleNumbers;
        float naka;
        bool numbers;
        bool grid;
        int size;
    } cases[] = {
        {false, true, 20, false, false, 26},
        {true, false, 39, false, true, 26},
        {true, true, 40, true, true, 30},
    };
    for (const Case& c : cases) {
        Headless h;
        h.start();
        Engine& e = h.e();
        lesson::Plane p = plane(100, 100, -6, 6, -6, 6, c.naka, c.gridOn);
        p.scaleNumbers = c.scaleNumbers;
        EXPECT_EQ(e.DrawAxes(p).scaleSize, c.size);
        EXPECT_EQ(standing(h, "5").size(), c.numbers ? 2u : 0u);
        EXPECT_EQ(h.records().segments().size(), c.grid ? 13u * 2 + 3 * 2 + 2 : 2u);
        ASSERT_EQ(placedAll(h, "0").size(), 1u);
        EXPECT_TRUE(placedAll(h, "0")[0].ends_with(std::to_string(c.size)));
    }
}

TEST(LabelAxisScales, ValuesWithOneDecimal) {
    Headless h;
    h.start();
    Engine& e = h.e();
    lesson::Plane p = plane(100, 100, 0, 140, 0, 11, 20);
    p.xPerStep = 10;
    p.yPerStep = 0.5f;
    p.scaleNumbers = false;
    const PlaneFrame f = e.DrawAxes(p);
    h.clear();
    e.LabelAxisScales(f);
    // Origin (100, 540); scale numbers 26 high.
    EXPECT_EQ(placedAll(h, "50"), std::vector<std::string>{"174 544 26"});
    EXPECT_EQ(placedAll(h, "100"), std::vector<std::string>{"261 544 26"});
    // 2.5 and 7.5: the whole part, the point on the digits' line in a room
    // of its own, the tenths digit where a whole number's last digit stands.
    EXPECT_EQ(placedAll(h, "2"), std::vector<std::string>{"36 427 26"});
    EXPECT_EQ(placedAll(h, "5"), (std::vector<std::string>{"70 427 26", "70 327 26", "70 227 26"}));
    EXPECT_EQ(placedAll(h, "7"), std::vector<std::string>{"36 227 26"});
    EXPECT_EQ(placedAll(h, "10"), std::vector<std::string>{"44 127 26"});
    EXPECT_EQ(placedAll(h, "."), (std::vector<std::string>{"59 427 26", "59 227 26"}));
}

TEST(LabelAxisScales, AGridOfOtherValuesAStepNumbersItselfInThem) {
    // The plane's own scale numbers, as every value on the plane, count its
    // values: "50" and "100" along x, not the grid steps' "5" and "10".
    lesson::Plane p = plane(100, 100, 0, 140, 0, 11, 20);
    p.xPerStep = 10;
    p.yPerStep = 0.5f;
    Headless own;
    own.start();
    own.e().DrawAxes(p);
    Headless labelled;
    labelled.start();
    p.scaleNumbers = false;
    labelled.e().LabelAxisScales(labelled.e().DrawAxes(p));
    for (const char* text : {"50", "100", "2", "5", "7", "10", "."})
        EXPECT_EQ(placedAll(own, text), placedAll(labelled, text)) << text;
    EXPECT_EQ(placedAll(own, "100"), std::vector<std::string>{"261 544 26"});
}

TEST(LabelAxisScales, TruncatesAndSigns) {
    struct Case {
        float step;
        std::string whole, tenths;  // no tenths: no point
    } cases[] = {
        {0.25f, "1", "2"},   // 1.25 is written 1.2
        {-0.5f, "-2", "5"},  // count -5: -2.5
        {-0.01f, "0", ""},   // -0.05 has no tenths: never "-0"
        {-1, "-5", ""},     {0.1f, "0", "5"},
    };
    for (const Case& c : cases) {
        Headless h;
        h.start();
        Engine& e = h.e();
        // Count 5 on x only; the frame's value per step is used as given,
        // sign included.
        lesson::Plane p = plane(100, 100, 0, 5, 0, 0, 20);
        p.scaleNumbers = false;
        PlaneFrame f = e.DrawAxes(p);
        f.xPerStep = c.step;
        h.clear();
        e.LabelAxisScales(f);
        EXPECT_EQ(placedAll(h, c.whole).size(), 1u) << c.step << " " << h.text();
        if (!c.tenths.empty()) {
            EXPECT_EQ(placedAll(h, c.tenths).size(), 1u) << c.step << " " << h.text();
        }
        EXPECT_EQ(placedAll(h, ".").size(), c.tenths.empty() ? 0u : 1u) << c.step;
        EXPECT_EQ(placedAll(h, "-0").size(), 0u);
    }
}

TEST(PlotPoint, PlacesDotAndLabel) {
    Headless h;
    h.start();
    Engine& e = h.e();
    const PlaneFrame plane{.origin = {874, 360}, .step = 20};
    const Point at = e.PlotPoint(
        plane, 3.5f, 10, {.radius = 6, .colour = ink::emphasis, .label = "A", .labelDx = 8, .labelDy = -20});
    EXPECT_EQ(h.lines("circle"), std::vector<std::string>{"circle 944 160 6 3 0 0 1 -1 3"});
    auto a = h.records().glyphs({.text = "A"});
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].x, 932);
    EXPECT_EQ(a[0].y, 100);
    EXPECT_EQ(a[0].colour, ink::emphasis);
    EXPECT_EQ(at, (Point{944, 160}));
}

TEST(PlotPoint, TheFramesValuePerStep) {
    Headless h;
    h.start();
    Engine& e = h.e();
    const PlaneFrame plane{.origin = {880, 580}, .step = 20};
    PlaneFrame heating = plane;
    heating.yPerStep = 4;
    EXPECT_EQ(e.PlotPoint(heating, 2, 36, {.radius = 6}), (Point{920, 400}));
    EXPECT_EQ(e.PlotPoint(plane, 2, 36, {.radius = 6}), (Point{920, -140}));
    EXPECT_TRUE(h.records().glyphs().empty());
}

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.start();
        frame = e().DrawAxes(plane(100, 100, -6, 6, -6, 6, 20, false));
        h.clear();
    }
    Engine& e() { return h.e(); }
    std::optional<Point> graph(lesson::Curve kind, float a, float b, float c, const char* label = "",
                               lesson::GraphSpan span = {-6, 6}, float labelDx = 0, float labelDy = 0) {
        return e().DrawGraph(frame,
                             {.kind = kind,
                              .a = a,
                              .b = b,
                              .c = c,
                              .colour = ink::answer,
                              .label = label,
                              .labelDx = labelDx,
                              .labelDy = labelDy},
                             span);
    }
    Headless h;
    PlaneFrame frame;
};

TEST_F(GraphTest, StraightLineClipsAtTopAndBottomOnly) {
    // Origin (220, 220); the plane runs 100..340 both ways.
    const std::optional<Point> end = graph(Curve::Line, 2, 3, 0, "y=2x+3", {-6, 6}, -27, 4);
    auto d = dots(h);
    ASSERT_FALSE(d.empty());
    EXPECT_LT(d.size(), 5001u);
    for (const Dot& p : d) {
        EXPECT_GE(p.y, 100);
        EXPECT_LE(p.y, 340);
    }
    EXPECT_NEAR(d.front().x, 220 + 20 * -4.5f, 0.1f);  // y=-6 at x=-4.5
    EXPECT_NEAR(d.back().x, 220 + 20 * 1.5f, 0.1f);    // y=6 at x=1.5
    ASSERT_TRUE(end);
    EXPECT_EQ(end->x, d.back().x);
    EXPECT_EQ(end->y, d.back().y);
    auto label = h.records().glyphs({.text = "y"});
    ASSERT_FALSE(label.empty());
    // 20 right of where it was asked and 20 lower: off the y axis, which it
    // may not clear, off the line's last piece, which it would cut into a
    // stub, and 10 off the y axis's letter, which it would read with.
    EXPECT_NEAR(label[0].x, d.back().x - 27 + 20, 0.01f);
    EXPECT_NEAR(label[0].y, d.back().y + 4 + 20, 0.01f);
    EXPECT_EQ(label[0].colour, ink::answer);
}

TEST_F(GraphTest, EveryDotIsDrawnWhenInside) {
    graph(Curve::Line, 0.5f, 0, 0);
    EXPECT_EQ(dots(h).size(), 5001u);
}

TEST_F(GraphTest, InverseProportionSkipsTheAxis) {
    const std::optional<Point> end = graph(Curve::Inverse, 6, 0, 0);
    auto d = dots(h);
    ASSERT_FALSE(d.empty());
    for (const Dot& p : d) {
        const float x = (p.x - 220) / 20;
        EXPECT_GE(std::fabs(x), 0.999f);
    }
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->x, 340, 0.1f);  // the last dot, x near 6
}

TEST_F(GraphTest, InverseProportionStartingAtZero) {
    graph(Curve::Inverse, 6, 0, 0, "", {0, 6});
    auto d = dots(h);
    ASSERT_FALSE(d.empty());
    EXPECT_GE((d.front().x - 220) / 20, 0.999f);
}

TEST_F(GraphTest, VerticalLineKeepsThePenAndTheGrid) {
    h.rt().setDrawWidth(2);
    // The y ends are the plane's grid counts, whatever the values per step.
    frame.yPerStep = 2;
    const std::optional<Point> end = graph(Curve::General, 3, 0, 6, "x=2");
    EXPECT_EQ(h.lines("line"), std::vector<std::string>{"line 260 340 260 100 5 0 -1 5"});
    EXPECT_FALSE(h.records().glyphs({.text = "x"}).empty());
    // The label's top-left: 10 right of the line's top end.
    EXPECT_EQ(end, (Point{270, 100}));
    EXPECT_EQ(h.rt().drawWidth(), 2);
}

// x = c stands at the value c, as a point would.
TEST_F(GraphTest, UprightLineAtItsValueAcross) {
    const struct { float xPerStep, x; } cases[] = {{1, 260}, {2, 240}, {0.5f, 300}};
    for (const auto& c : cases) {
        h.clear();
        frame.xPerStep = c.xPerStep;
        const std::optional<Point> end = graph(Curve::General, 3, 0, 6);
        ASSERT_TRUE(end) << c.xPerStep;
        EXPECT_EQ(end->x, c.x + 10) << c.xPerStep;
        const auto lines = h.records().segments();
        ASSERT_EQ(lines.size(), 1u) << c.xPerStep;
        EXPECT_EQ(lines[0].x1, c.x) << c.xPerStep;
        EXPECT_EQ(lines[0].x2, c.x) << c.xPerStep;
    }
}

TEST_F(GraphTest, KindFourBecomesAStraightLine) {
    graph(Curve::General, 0, 1, -3);
    const auto d = dots(h);
    EXPECT_EQ(d.size(), 5001u);
    for (const Dot& p : d) EXPECT_EQ(p.y, 280);
    h.clear();
    // x - 2y = 4 is y = 0.5x - 2.
    graph(Curve::General, 1, -2, 4);
    for (const Dot& p : dots(h)) EXPECT_NEAR(p.y, 220 - 20 * (0.5f * (p.x - 220) / 20 - 2), 0.01f);
}

TEST_F(GraphTest, NothingInsideDrawsNoLabel) {
    EXPECT_FALSE(graph(Curve::Line, 0, 100, 0, "m"));
    EXPECT_TRUE(h.records().dots().empty());
    EXPECT_TRUE(h.records().glyphs().empty());
    // 0x + 0y = c is no line.
    EXPECT_FALSE(graph(Curve::General, 0, 0, 5, "n"));
    EXPECT_TRUE(h.records().segments().empty());
    EXPECT_TRUE(h.records().glyphs().empty());
}

// A straight line that asks for it has its label placed across its plane
// by the runtime, with no offsets from the lesson. y = x/2 + 1 leaves by the
// right edge, where its line would run by the label: the label stands in
// the band under the frame's top, right of the y axis (origin (896, 350)),
// nearest the line that runs well below it. Traced over -10..10, the line's
// last dot stands a hair past the frame, which is no matter.
TEST(DrawGraph, ALineAcrossItsPlaneIsLabelledInABandClearOfIt) {
    Headless h;
    h.start();
    Engine& e = h.e();
    const PlaneFrame f = e.DrawAxes(plane(646, 100, -10, 10, -10, 10, 25, false));
    h.clear();
    const std::optional<Point> end = e.DrawGraph(
        f, {.a = 0.5f, .b = 1, .colour = ink::answer, .label = "m", .labelAcross = true}, {-10, 10});
    ASSERT_TRUE(end);
    EXPECT_GT(end->x, 1146);
    const auto label = h.records().glyphs({.text = "m"});
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0].x, 896 + 39, 2);
    EXPECT_GT(label[0].y, 100);
    EXPECT_LT(label[0].y, 140);
}

TEST(DrawGraph, BoilingWaterLine) {
    Headless h;
    h.start();
    Engine& e = h.e();
    lesson::Plane p = plane(880, 60, 0, 17, 0, 104, 20, true);
    p.yPerStep = 4;
    const PlaneFrame f = e.DrawAxes(p);
    h.clear();
    e.DrawGraph(f, {.a = 8, .b = 20}, {.xFrom = 0, .xTo = 10});
    auto d = dots(h);
    ASSERT_EQ(d.size(), 5001u);
    EXPECT_NEAR(d.front().x, 880, 0.01f);
    EXPECT_NEAR(d.front().y, 480, 0.01f);
    EXPECT_NEAR(d.back().x, 1080, 0.1f);
    EXPECT_NEAR(d.back().y, 80, 0.5f);
}

}  // namespace
