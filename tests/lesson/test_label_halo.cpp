// SPDX-License-Identifier: GPL-3.0-or-later
// Labels on a plane stand on a cleared ground: lines drawn before a label
// stop short of its box, the label itself keeps its place and colours, and
// nothing but lines gives way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "canvas_label.h"
#include "pixels.h"
#include "runtime/canvas.h"
#include "runtime/headless.h"
#include "runtime/reading_rules.h"
#include "tern_fixture.h"

namespace lesson::testing {
namespace {

// What was drawn inside a halo, and what outside one.
struct Split {
    Trace inside, outside;
};
Split splitByHalo(const std::vector<std::string>& lines) {
    std::vector<std::string> inside, outside;
    bool on = false;
    for (const auto& l : lines) {
        if (l == "halo on") {
            EXPECT_FALSE(on) << "halo opened twice";
            on = true;
        } else if (l == "halo off") {
            EXPECT_TRUE(on) << "halo closed without opening";
            on = false;
        } else {
            (on ? inside : outside).push_back(l);
        }
    }
    EXPECT_FALSE(on) << "halo left open";
    return {Trace(inside), Trace(outside)};
}

// How many pixels within a label's ground (its ink widened by a little less
// than the margin) differ between two canvases of one scale.
int pixelsDifferingInGround(rt::Canvas& a, rt::Canvas& b, const rt::UnitBox& ink) {
    const double m = rt::Canvas::kGroundMargin - 0.5;
    const int k = a.scale();
    int differ = 0;
    for (int py = static_cast<int>((ink.y0 - m) * k); py < static_cast<int>((ink.y1 + m) * k); ++py)
        for (int px = static_cast<int>((ink.x0 - m) * k); px < static_cast<int>((ink.x1 + m) * k); ++px)
            differ += pixelAt(a, px, py) != pixelAt(b, px, py);
    return differ;
}

// The canvas pixels within [0, w) x [0, h) that are not the page's, as a box.
rt::PixelRect inkBounds(rt::Canvas& c, int w, int h) {
    rt::PixelRect box{w, h, 0, 0};
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (pixelAt(c, px, py) != rgbOf(15))
                box = {std::min(box.x0, px), std::min(box.y0, py), std::max(box.x1, px + 1),
                       std::max(box.y1, py + 1)};
    return box;
}

// Pixel checks look at a canvas of twice the logical size, as the window's.
TernRun pictured(std::function<void(Tern&)> entry) {
    return TernRun(RunOptions{.scale = 2}, std::move(entry));
}

// Tern chapter 4 problem 2: the bold grid line x=5 (x 972, colour 1) runs
// through the minus of "2x-3y=12"; a halo keeps it off the minus, so the
// label does not read "2x+3y=12".
TEST(LabelHalo, TheGridLineStopsShortOfTheMinusOf2xMinus3y) {
    TernRun run = pictured(topic(&Tern::BasicProblemSystem));
    ASSERT_TRUE(run.ended());
    const Split split = splitByHalo(run.lines());
    // The minus: a 5-wide stroke of the label's colour across x 972.
    std::optional<float> y;
    for (const Segment& l : split.inside.segments({.colour = ink::emphasis}))
        if (l.width == 5 && l.y1 == l.y2 && l.x1 < 972 && l.x2 > 972) y = l.y1;
    ASSERT_TRUE(y) << "no minus across x 972 inside a halo";
    rt::Canvas& c = run.runtime->canvas();
    // Across the grid line's 3-unit width, the minus and a unit and a half
    // above and below it: no grid colour.
    EXPECT_EQ(pixelsOf(c, 1, 970.5, *y - 4, 973.5, *y + 4), 0);
    // The grid line itself is there, away from the label: below its ground
    // (and the axis letter's) and above the x axis, 62 below the minus.
    EXPECT_GT(pixelsOf(c, 1, 970.5, *y + 40, 973.5, *y + 55), 0);
    // The x axis, a line of meaning, runs on where the grid line crosses it.
    const int k = c.scale();
    EXPECT_EQ(c.lineAt(972 * k, 340 * k), rt::LineState::meaning);
    EXPECT_GT(pixelsOf(c, 0, 960, 339, 984, 341), 0) << "the x axis";
}

// The same plane's scale number "-5" under x=-5 stands on a ground of its
// own, 4 below the x axis: the grid line stops short of its box and runs on
// below. (The "5" under x=5 has a graph through its place: it stands
// elsewhere, on a ground of its own too.)
TEST(LabelHalo, AScaleNumberStandsOnItsOwnGround) {
    TernRun run = pictured(topic(&Tern::BasicProblemSystem));
    ASSERT_TRUE(run.ended());
    const Split split = splitByHalo(run.lines());
    // Plane at (532, 100), step 40, x -6..6, y -6..6: origin (772, 340).
    const auto five = split.inside.glyphs({.text = "-5", .near = Near{572 - 30, 344, 0.5f, 0.5f}});
    ASSERT_EQ(five.size(), 1u);
    // Drawn only on grounds of their own; one lifted off the letter "y" or a
    // graph is erased outside, in the page's colour, which is none.
    for (const char* own : {"5", "-5"})
        EXPECT_TRUE(split.outside.glyphs({.text = own, .colour = ink::text, .size = 30}).empty()) << own;
    EXPECT_FALSE(split.inside.glyphs({.text = "0", .size = 30}).empty());
    // The two labels' x and the axis letter, which stands on a ground of its own.
    EXPECT_EQ(split.inside.glyphs({.text = "x"}).size(), 3u);
    EXPECT_TRUE(split.outside.glyphs({.text = "x", .size = 24}).empty()) << "the axis letter";
    rt::Canvas& c = run.runtime->canvas();
    const Glyph& g = five.front();
    const rt::UnitBox ink =
        c.textInk(g.text, g.x, g.y, g.h, g.v, rt::TextStyle{g.face, g.size, g.bold, g.italic});
    EXPECT_EQ(pixelsOf(c, 1, 570.5, ink.y0, 573.5, ink.y1), 0) << "the grid line through the -5";
    EXPECT_GT(pixelsOf(c, 1, 570.5, ink.y1 + 10, 573.5, ink.y1 + 30), 0) << "the grid line below it";
    // The x axis (4 wide at y 340) clear of the -5 by more than the margin.
    EXPECT_GT(ink.y0, 342 + rt::Canvas::kGroundMargin);
}

// Which texts stand on a halo: labels of points and graphs always; texts a
// topic places inside a plane's box; nothing once a clear took the plane
// away; the plane's scale numbers and its axis letters each on its own.
TEST(LabelHalo, OnlyLabelsOnAPlaneGetAHalo) {
    TernRun run = pictured([](Tern& t) {
        const auto plane =
            t.PlaneAt({.left = 500, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -5, .yTo = 5, .grid = true});
        t.Label(600, 200, ink::text, "inside");
        t.Label(100, 200, ink::text, "left");
        t.Label(500, 500, ink::text, "under");  // at the bottom-left corner: hangs below the box
        t.TableText(650, 250, ink::text, "Q");
        plane.PointAt(2, 3, {.radius = 8, .colour = ink::emphasis, .label = "P", .labelDx = 10});
        plane.GraphOf({.kind = Curve::General, .a = 1, .b = 1, .c = 4, .colour = ink::answer, .label = "W"});
        t.EraseBox(0, 0, area::screen.width, area::screen.height);
        t.Label(600, 300, ink::text, "cleared");
        t.PlaneAt({.left = 500, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -5, .yTo = 5, .grid = true});
        t.EraseBox(0, 0, 300, 300);  // leaves the plane
        t.Label(601, 301, ink::text, "kept");
        t.ClearWorkArea();
        t.Label(602, 302, ink::text, "gone");
    });
    ASSERT_TRUE(run.ended());
    const Split split = splitByHalo(run.lines());
    struct Case {
        const char* text;
        bool haloed;
    };
    for (const Case& k : {Case{"inside", true}, Case{"left", false}, Case{"under", false}, Case{"P", true},
                          Case{"kept", true}, Case{"cleared", false}, Case{"gone", false}}) {
        // The maths text draws a word glyph by glyph: look for its first.
        const std::string first(1, k.text[0]);
        EXPECT_EQ(
            !split.inside.glyphs({.text = first}).empty() && split.outside.glyphs({.text = first}).empty(),
            k.haloed)
            << k.text;
    }
    // The table text and the graph's label.
    EXPECT_TRUE(!split.inside.glyphs({.text = "Q"}).empty() && split.outside.glyphs({.text = "Q"}).empty());
    EXPECT_TRUE(!split.inside.glyphs({.text = "W"}).empty() && split.outside.glyphs({.text = "W"}).empty());
    // The plane's numbers and its axis letters stand on grounds of their own.
    // (One that stepped off the graph was erased, drawn in the page's colour, where it stood.)
    for (const char* own : {"5", "-5", "0", "x", "y"}) {
        EXPECT_FALSE(split.inside.glyphs({.text = own}).empty()) << own;
        EXPECT_TRUE(split.outside.glyphs({.text = own, .colour = ink::text}).empty()) << own;
    }
}

// A label's ground clears only lines that give way, and all of them within
// its box: the label's ink widened by the margin. A line of meaning, a text,
// a point and an arrow head drawn before it keep every pixel; a line that
// gives way drawn after it stops at the box.
TEST(LabelHalo, TheGroundClearsOnlyTheLinesInTheLabelsBox) {
    rt::Canvas under(2), plain(2), haloed(2), alone(2), settled(2);
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    const rt::Point head[] = {{96, 112}, {104, 112}, {100, 104}};
    for (rt::Canvas* c : {&under, &plain, &haloed, &settled}) {
        c->segment(rt::Meaning::grid, 0, 120, 400, 120, 1, 3,
                   rt::LineRole::givesWay);  // a grid line through the label
        c->segment(rt::Meaning::grid, 150, 50, 150, 200, 8, 1,
                   rt::LineRole::givesWay);  // a grid line beside its minus
        c->circle(rt::Meaning::graph, 60, 140, 1, 8, 0, 0, true, -1, 5,
                  rt::LineRole::givesWay);  // a pen dot of a graph
        c->segment(rt::Meaning::guide, 0, 100, 400, 100, 4,
                   1);                              // an axis through the label: a line of meaning
        c->symbol("5", 176, 104, 3, 3, 2, digits);  // a scale number it meets
        c->circle(rt::Meaning::point, 100, 132, 8, 6, 0, 0, true, -1, 1);  // a point
        c->connectFilled(rt::Meaning::arrowHead, 6, 6, head, 1);           // an arrow head
    }
    for (rt::Canvas* c : {&plain, &haloed, &alone, &settled}) {
        const bool halo = c == &haloed || c == &settled;
        const std::vector<rt::CanvasShape> label{
            rt::TextShape{"2x", 60, 90, 3, 3, 3, digits},
            testing_support::segment(rt::Meaning::sign, 110, 120, 140, 120, 3, 5),
            rt::TextShape{"y", 160, 90, 3, 3, 3, digits}};
        if (halo)
            testing_support::drawLabel(*c, label);
        else
            for (const rt::CanvasShape& shape : label) c->draw(shape);
    }
    // The label's box, in canvas pixels, widened by the margin (its last
    // column and row within it).
    const int k = haloed.scale(), m = rt::Canvas::kGroundMargin * k;
    const rt::PixelRect ink = inkBounds(alone, 440 * k, 240 * k);
    ASSERT_FALSE(ink.empty());
    const int x0 = ink.x0 - m, y0 = ink.y0 - m, x1 = ink.x1 - 1 + m, y1 = ink.y1 - 1 + m;
    // The axis in the box, the label over it, before the later line.
    const int axis = pixelsOf(plain, 4, x0 / 2.0, y0 / 2.0, x1 / 2.0, y1 / 2.0);
    EXPECT_GT(axis, 0);
    for (rt::Canvas* c : {&plain, &haloed})
        c->segment(rt::Meaning::grid, 120, 60, 120, 180, 8, 1, rt::LineRole::givesWay);
    int cleared = 0;
    for (int py = 0; py < 240 * k; ++py)
        for (int px = 0; px < 440 * k; ++px) {
            const std::uint32_t was = pixelAt(under, px, py), a = pixelAt(plain, px, py),
                                b = pixelAt(haloed, px, py);
            const bool inBox = px >= x0 && px <= x1 && py >= y0 && py <= y1;
            if (inBox) {
                // No line's pixel is left in the box.
                ASSERT_NE(b, rgbOf(1)) << px << "," << py;
                ASSERT_NE(b, rgbOf(8)) << px << "," << py;
            }
            if (a == b) continue;
            // The later line left off: what lies under it (the label, the
            // axis, the page) shows as it was before the line.
            if (a == rgbOf(8) && inBox && b == pixelAt(settled, px, py)) continue;
            // Changed: a line's pixel inside the box, now the page colour.
            // A line that gives way is cleared across its whole width: a
            // stroke reaching into the box goes out to its edge, no further
            // than its widest (5) from the box.
            ASSERT_EQ(b, rgbOf(15)) << px << "," << py;
            const int w = 5 * k;
            ASSERT_TRUE(px >= x0 - w && px <= x1 + w && py >= y0 - w && py <= y1 + w) << px << "," << py;
            ASSERT_TRUE(was == rgbOf(1) || was == rgbOf(8) || a == rgbOf(8)) << px << "," << py;
            ++cleared;
        }
    EXPECT_GT(cleared, 0);
    // The pen dot the box reaches into is gone whole: no sliver of it left.
    EXPECT_GT(pixelsOf(plain, 8, 56, 136, 64, 144), 0);
    EXPECT_EQ(pixelsOf(haloed, 8, 56, 136, 64, 144), 0) << "a sliver of the pen dot";
    // The marks drawn earlier keep all their pixels inside the box.
    for (int colour : {2, 6})
        EXPECT_EQ(pixelsOf(plain, colour, x0 / 2.0, y0 / 2.0, x1 / 2.0, y1 / 2.0),
                  pixelsOf(haloed, colour, x0 / 2.0, y0 / 2.0, x1 / 2.0, y1 / 2.0))
            << colour;
    // The axis, a line of meaning, keeps every pixel the label leaves it,
    // the later line stopping short of it too.
    EXPECT_EQ(pixelsOf(haloed, 4, x0 / 2.0, y0 / 2.0, x1 / 2.0, y1 / 2.0), axis);
    // The later line runs on above and below the box.
    EXPECT_GT(pixelsOf(haloed, 8, 119, 60, 121, y0 / 2.0 - 1), 0);
    EXPECT_GT(pixelsOf(haloed, 8, 119, y1 / 2.0 + 1, 121, 180), 0);
    // The label keeps all its pixels, the later line none of them..
    EXPECT_EQ(pixelsOf(alone, 3, 0, 0, 440, 240), pixelsOf(haloed, 3, 0, 0, 440, 240));
}

// Where a ground clears a line drawn over a fill or a text, what lay under
// the line shows again, not the page: a label on a shaded figure leaves no
// white rim, and a text a line crossed is whole around the label.
TEST(LabelHalo, TheGroundShowsWhatLayUnderTheLine) {
    rt::Canvas crossed(2), plain(2);
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    const rt::UnitBox ink = crossed.textInk("x=9", 100, 100, 3, 3, digits);
    // A text a unit and a half right of the label's ink: inside its ground.
    const float textX = ink.x1 + 1.5f - crossed.textInk("8", 0, 100, 3, 3, digits).x0;
    for (rt::Canvas* c : {&crossed, &plain}) {
        c->filledBox(rt::Meaning::panel, 60, 60, 200, 180, 0, 13, 1);  // a shaded box under the label
        c->symbol("8", textX, 100, 3, 3, 2, digits);
        if (c == &crossed) c->segment(rt::Meaning::grid, 40, 120, 300, 120, 1, 3, rt::LineRole::givesWay);
        testing_support::drawLabel(*c, {rt::TextShape{"x=9", 100, 100, 3, 3, 3, digits}});
    }
    // Within the ground, across both the box and the text beside it.
    EXPECT_EQ(pixelsDifferingInGround(crossed, plain, ink), 0);
    EXPECT_GT(pixelsOf(crossed, 1, 40, 118, 100, 122), 0) << "the line, away from the label";
    // A line of meaning across the same place is never cleared.
    rt::Canvas axis(2);
    axis.segment(rt::Meaning::guide, 40, 120, 300, 120, 1, 3);
    testing_support::drawLabel(axis, {rt::TextShape{"x=9", 100, 100, 3, 3, 3, digits}});
    const int k = axis.scale();
    EXPECT_GT(pixelsOf(axis, 1, ink.x0 - 2, 118, ink.x1 + 2, 122), 0);
    EXPECT_EQ(axis.lineAt(static_cast<int>(ink.x1 + 2) * k, 120 * k), rt::LineState::meaning);
}

// Whatever the lines that give way went through before a label (cleared, covered by a
// fill, drawn twice, drawn as a graph's pen dots), its ground shows what the
// same screen shows without them.
TEST(LabelHalo, TheGroundShowsThePageAsItWouldBeWithoutTheLines) {
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    auto shade = [](rt::Canvas& c) { c.filledBox(rt::Meaning::panel, 60, 60, 200, 180, 0, 13, 1); };
    auto across = [](rt::Canvas& c, int colour) {
        c.segment(rt::Meaning::grid, 40, 120, 300, 120, colour, 3, rt::LineRole::givesWay);
    };
    struct Case {
        const char* what;
        std::function<void(rt::Canvas&)> withLines, without;
    };
    const Case cases[] = {
        {"a line the screen before",
         [&](rt::Canvas& c) {
             across(c, 1);
             c.clear();
             shade(c);
         },
         shade},
        {"a line under a fill",
         [&](rt::Canvas& c) {
             across(c, 1);
             shade(c);
         },
         shade},
        {"a line under a text",
         [&](rt::Canvas& c) {
             across(c, 1);
             c.symbol("8", 130, 100, 3, 3, 2, digits);
         },
         [&](rt::Canvas& c) { c.symbol("8", 130, 100, 3, 3, 2, digits); }},
        {"two lines over a fill",
         [&](rt::Canvas& c) {
             shade(c);
             across(c, 1);
             across(c, 8);
         },
         shade},
        {"a graph's pen dots over a fill",
         [&](rt::Canvas& c) {
             shade(c);
             for (float x = 40; x < 300; x += 0.5f)
                 c.circle(rt::Meaning::graph, x, 120 + (x - 40) / 20, 1, 1, 0, 0, true, -1, 3,
                          rt::LineRole::givesWay);
         },
         shade},
    };
    for (const Case& t : cases) {
        rt::Canvas crossed(2), plain(2);
        t.withLines(crossed);
        t.without(plain);
        for (rt::Canvas* c : {&crossed, &plain}) {
            testing_support::drawLabel(*c, {rt::TextShape{"x=9", 100, 100, 3, 3, 3, digits}});
        }
        const rt::UnitBox ink = plain.textInk("x=9", 100, 100, 3, 3, digits);
        EXPECT_EQ(pixelsDifferingInGround(crossed, plain, ink), 0) << t.what;
    }
}

// A later label's ground leaves an earlier label's strokes, its minus among
// them, as they are.
TEST(LabelHalo, AGroundKeepsAnEarlierLabelsMinus) {
    rt::Canvas c(2);
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    testing_support::drawLabel(c, {testing_support::segment(rt::Meaning::sign, 100, 120, 130, 120, 3, 5)});
    const int before = pixelsOf(c, 3, 90, 110, 140, 130);
    testing_support::drawLabel(c, {rt::TextShape{"1", 132, 100, 3, 3, 5, digits}});
    EXPECT_EQ(pixelsOf(c, 3, 90, 110, 140, 130), before);
    EXPECT_GT(before, 0);
}

// A graph passing a label's corner, its width grazed by the label's ground,
// runs on whole beside it: no gap across it where no label stands.
TEST(LabelHalo, AGraphPassingTheGroundsCornerKeepsNoGap) {
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    rt::Canvas alone(2);
    alone.symbol("1", 200, 200, 3, 3, 3, digits);
    const int k = alone.scale();
    const rt::PixelRect ink = inkBounds(alone, 400 * k, 400 * k);
    ASSERT_FALSE(ink.empty());
    const float m = static_cast<float>(rt::Canvas::kGroundMargin * k);
    const float cx = static_cast<float>(ink.x0) - m,
                cy = static_cast<float>(ink.y0) - m;  // the ground's corner
    // A steep graph 8 wide, rising to the right, its middle `off` units
    // up-left of the corner: the ground takes less than half its width.
    const float ux = 1 / std::sqrt(5.0f), uy = -2 / std::sqrt(5.0f), nx = -uy, ny = ux;
    for (float off : {1.0f, 2.0f, 3.0f}) {
        rt::Canvas c(2);
        const float mx = (cx - nx * off * k) / k, my = (cy - ny * off * k) / k;
        c.segment(rt::Meaning::grid, mx - 60 * ux, my - 60 * uy, mx + 60 * ux, my + 60 * uy, 1, 8,
                  rt::LineRole::givesWay);
        testing_support::drawLabel(c, {rt::TextShape{"1", 200, 200, 3, 3, 3, digits}});
        int gaps = 0;
        for (float t = -50; t <= 50; t += 0.25f) {
            const int px = static_cast<int>(std::floor((mx + t * ux) * k)),
                      py = static_cast<int>(std::floor((my + t * uy) * k));
            gaps += pixelAt(c, px, py) != rgbOf(1);
        }
        EXPECT_EQ(gaps, 0) << "the graph's middle " << off << " units off the corner";
    }
}

// A grid line stops at a label's ground until the label is erased.
TEST(LabelHalo, AnEraseTakesTheGroundAway) {
    rt::Canvas c(2);
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    testing_support::drawLabel(c, {rt::TextShape{"7", 100, 100, 3, 3, 3, digits}});
    c.segment(rt::Meaning::grid, 90, 124, 150, 124, 1, 3, rt::LineRole::givesWay);
    EXPECT_EQ(pixelsOf(c, 1, 100, 122, 120, 126), 0) << "the label's ground";
    // A line of meaning crosses the ground as it is.
    c.segment(rt::Meaning::guide, 90, 124, 150, 124, 4, 3);
    EXPECT_GT(pixelsOf(c, 4, 100, 122, 120, 126), 0) << "a line of meaning";
    c.filledBox(rt::Meaning::panel, 80, 80, 160, 160, 15, 15, 1);
    c.segment(rt::Meaning::grid, 90, 124, 150, 124, 1, 3, rt::LineRole::givesWay);
    EXPECT_GT(pixelsOf(c, 1, 100, 122, 120, 126), 0) << "erased";
}

// A graph's pen dots drawn together set what they set one at a time: over
// another graph, a grid line and an axis, beside a label whose ground they
// pass (where the trims beside it run after each dot), and under a label
// laid after them, whose ground shows what lay under each line.
TEST(LabelHalo, AGraphsDotsTogetherSetWhatTheyDoOneByOne) {
    const rt::TextStyle digits{"ゴシック", 16, true, false};
    // A line and a parabola (its rows each met twice), as a graph samples them.
    auto dotsOf = [](auto f, float from, float to) {
        std::vector<rt::Point> dots;
        const float step = (to - from) / 5000;
        for (float x = from; x <= to; x += step) dots.push_back({x, f(x)});
        return dots;
    };
    const std::vector<rt::Point> line = dotsOf([](float x) { return 0.6f * x + 30; }, 20, 380);
    const std::vector<rt::Point> bowl =
        dotsOf([](float x) { return 40 + (x - 200) * (x - 200) / 200; }, 60, 340);
    for (bool labelFirst : {false, true}) {
        rt::Canvas alone(2), together(2);
        for (rt::Canvas* c : {&alone, &together}) {
            c->segment(rt::Meaning::grid, 0, 120, 400, 120, 1, 3, rt::LineRole::givesWay);  // a grid line
            c->segment(rt::Meaning::guide, 200, 0, 200, 240, 4, 3);                         // an axis
            c->filledBox(rt::Meaning::panel, 290, 190, 350, 240, 6, 11, 1);                 // a filled box
            if (labelFirst) {
                testing_support::drawLabel(*c, {rt::TextShape{"12", 150, 96, 3, 3, 3, digits}});
            }
            for (const auto& graph : {std::pair{&line, 8}, std::pair{&bowl, 2}}) {
                if (c == &alone)
                    for (const rt::Point& p : *graph.first)
                        c->circle(rt::Meaning::graph, p.x, p.y, 1, graph.second, 0, 0, true, -1, 5,
                                  rt::LineRole::givesWay);
                else
                    c->discs(rt::Meaning::graph, *graph.first, 1, graph.second, 5, rt::LineRole::givesWay);
            }
            // Over the line where it crosses the box, and where the graphs cross.
            for (const auto& [text, x, y] : {std::tuple{"-3", 310, 200}, std::tuple{"7", 94, 76}}) {
                testing_support::drawLabel(
                    *c, {rt::TextShape{text, static_cast<float>(x), static_cast<float>(y), 3, 3, 5, digits}});
            }
        }
        int differ = 0;
        for (int py = 0; py < 240 * 2; ++py)
            for (int px = 0; px < 400 * 2; ++px)
                differ += pixelAt(alone, px, py) != pixelAt(together, px, py);
        EXPECT_EQ(differ, 0) << (labelFirst ? "a label laid before the graphs" : "no label before");
        EXPECT_GT(pixelsOf(together, 8, 0, 0, 400, 240), 0);
        EXPECT_GT(pixelsOf(together, 2, 0, 0, 400, 240), 0);
    }
}

// A clear drops whatever a halo held back: it would have been painted over.
TEST(LabelHalo, AClearInsideAHaloLeavesAPlainPage) {
    rt::HeadlessRuntime r({.scale = 1});
    r.setDrawWidth(5);
    r.beginHalo();
    r.segment(rt::Meaning::guide, 10, 10, 100, 10, rt::Colour::black);
    r.cls();
    r.endHalo();
    EXPECT_EQ(pixelsOf(r.canvas(), 0, 0, 0, 200, 40), 0);
}

// Where a reference "0" stands after lines are drawn across its place: the
// offset of its last drawing from where it was asked for, as the trace
// writes it (x, y).
std::pair<float, float> referenceAfter(rt::Placing placing, const std::function<void(rt::Runtime&)>& lines) {
    rt::HeadlessRuntime r({.scale = 1});
    std::ostringstream trace;
    r.setTrace(&trace);
    r.setFontName("ゴシック");
    r.setFontSize(20);
    r.setFontBold(true);
    r.setDrawWidth(4);
    r.segment(rt::Meaning::axis, 100, 100, 300, 100, ink::text);  // the x axis
    r.segment(rt::Meaning::axis, 200, 20, 200, 180, ink::text);   // the y axis
    {
        rt::HaloScope ground(r, placing, rt::Anchor::origin({200, 100}).on({.origin = {200, 100}}));
        r.symbol("0", 176, 107, 2, 1, ink::text);
    }
    lines(r);
    std::istringstream in(trace.str());
    std::pair<float, float> at{-1, -1};
    for (std::string l; std::getline(in, l);) {
        std::istringstream f(l);
        std::string op;
        float x, y;
        int h, v, colour;
        if (f >> op >> x >> y >> h >> v >> colour && op == "text" && colour == 0) at = {x - 176, y - 107};
    }
    return at;
}

// The origin's "0" stays where the plane puts it, unless a line of meaning
// (a slope arrow's run, a dotted dimension arc) is drawn through it: then
// it stands above-left of the origin, or a little farther out, never far
// from it nor right of the y axis.
TEST(ReferenceLabel, StepsALittleAsideOnlyForALineOfMeaning) {
    auto run = [](rt::Runtime& r) { r.segment(rt::Meaning::guide, 120, 118, 240, 118, ink::keyBox); };
    auto dotted = [](rt::Runtime& r) {
        r.setDrawWidth(5);
        for (float x = 120; x < 240; x += 10) r.disc(rt::Meaning::penDot, x, 118, 0.5f, ink::heading);
    };
    auto grid = [](rt::Runtime& r) {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.segment(rt::Meaning::guide, 120, 118, 240, 118, ink::blue);
    };
    auto walled = [](rt::Runtime& r) {
        for (float y = 70; y <= 170; y += 8) r.segment(rt::Meaning::guide, 60, y, 340, y, ink::keyBox);
    };
    const struct {
        const char* what;
        rt::Placing placing;
        std::function<void(rt::Runtime&)> lines;
        bool moves;
    } cases[] = {
        {"an arrow's run through it", rt::Placing::reference, run, true},
        {"a dotted arc through it", rt::Placing::reference, dotted, true},
        {"a grid line gives way to it", rt::Placing::reference, grid, false},
        {"nothing across it", rt::Placing::reference, [](rt::Runtime&) {}, false},
        {"a fixed label stays under an arrow", rt::Placing::fixed, run, false},
        {"no free place within reach", rt::Placing::reference, walled, false},
    };
    for (const auto& c : cases) {
        const auto [dx, dy] = referenceAfter(c.placing, c.lines);
        const float d = std::hypot(dx, dy);
        if (c.moves) {
            EXPECT_GT(d, 0) << c.what;
            EXPECT_LE(d, rt::reading::kReferenceReach) << c.what;
            EXPECT_LE(dx, 0) << c.what;
        } else {
            EXPECT_EQ(d, 0) << c.what;
        }
    }
}

// A point drawn over the origin's "0" (an intercept at y = -1) sends it
// above-left of the origin; one at the origin that only meets the "0"'s
// corner leaves it.
TEST(ReferenceLabel, MakesWayForAPointOverIt) {
    const struct {
        const char* what;
        float x, y;
        bool moves;
    } cases[] = {
        {"a point over its ink", 176, 118, true},
        {"a point at the origin", 200, 100, false},
    };
    for (const auto& c : cases) {
        const auto [dx, dy] = referenceAfter(rt::Placing::reference, [&](rt::Runtime& r) {
            r.disc(rt::Meaning::point, c.x, c.y, 8, ink::answer);
        });
        if (!c.moves) {
            EXPECT_EQ(std::hypot(dx, dy), 0) << c.what;
            continue;
        }
        EXPECT_LE(dx, 0) << c.what;
        EXPECT_LT(dy, -20) << c.what << ": above the x axis";
    }
}

// A label that is part of a text stands with it: the rest of a text asked
// for where it ends ("(0," then "3)"), and a highlight of its glyphs. Asked
// alone there, over a graph by a point, the same label steps off it.
TEST(LabelHalo, APartOfATextStandsWithIt) {
    struct Case {
        const char* name;
        bool continues;  // written after "(0," at the cursor's end
        bool stays;
    };
    for (const Case& k : {Case{"alone", false, false}, Case{"the rest of a text", true, true}}) {
        SCOPED_TRACE(k.name);
        rt::Point asked{};
        TernRun run = pictured([&](Tern& t) {
            const auto plane =
                t.PlaneAt({.left = 500, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -5, .yTo = 5});
            plane.GraphOf({.a = 1, .b = 0, .colour = ink::emphasis});
            const rt::Point p = plane.PointAt(2, 2, {.radius = 8, .colour = ink::text});
            // Its ")" by the point, over the graph leaving it down-left.
            asked = {p.x - 4 - t.MathTextWidth("3)"), p.y - 20};
            if (k.continues) {
                t.Put(asked.x - t.MathTextWidth("(0,"), asked.y, ink::text, "(0,");
                asked = {t.cursor.end, t.cursor.row};
            }
            t.Label(asked.x, asked.y, ink::text, "3)");
            t.Label(asked.x, asked.y, ink::answer, "3");
        });
        ASSERT_TRUE(run.ended());
        const Trace trace(run.lines());
        EXPECT_EQ(!trace.glyphs({.text = "3", .colour = ink::text, .near = At(asked.x, asked.y)}).empty(),
                  k.stays);
        // The highlight stands on its glyph, wherever that stands.
        const auto three = trace.glyphs({.text = "3", .colour = ink::text});
        const auto lit = trace.glyphs({.text = "3", .colour = ink::answer});
        ASSERT_FALSE(three.empty());
        ASSERT_FALSE(lit.empty());
        EXPECT_EQ(lit.back().x, three.back().x);
        EXPECT_EQ(lit.back().y, three.back().y);
    }
}

}  // namespace
}  // namespace lesson::testing
