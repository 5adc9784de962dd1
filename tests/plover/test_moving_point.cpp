// SPDX-License-Identifier: GPL-3.0-or-later
// Plover chapter 4, the point moving round rectangle ABCD: the animation's
// positions, the case figures with their arcs and equations, and the graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pixels.h"
#include "plover_fixture.h"

namespace lesson::testing {
namespace {

using lesson::testing::PrintTo;

// One expected frame of the animation: after `moves` keys in the loop, P and its letter must stand
// at the given points. The letter's offset from P depends on the side P is on, as the values below
// show: on AB it is (-45, -22), on BC (-14, +18), on CD (+18, -22).
struct Frame {
    int moves;  // keys pressed in the loop before this frame
    float px, py, letterX, letterY;
};
// Prints each parameter by its key count, so a failing instance names its frame instead of having
// gtest dump the struct's bytes.
void PrintTo(const Frame& f, std::ostream* out) { *out << "after " << f.moves << " keys"; }

class MovingPointAnimation : public ::testing::TestWithParam<Frame> {};

// The first key leaves the first state; each later key moves P one step.
TEST_P(MovingPointAnimation, FrameShowsPAndItsLetterWhereTheStepPutsThem) {
    const Frame& fr = GetParam();
    // The leading "a" leaves the first state and shows frame 0 with P at A; each of the `moves`
    // further keys then advances P by one grid step of 45.
    PloverRun run("a" + steps(fr.moves), &Plover::MovingPointQuestion);
    // The list of P dots grows with every frame shown, so its last entry is the frame reached
    // after the final key, not the first state.
    const auto dots = run.records().dots({.r = 6, .colour = ink::emphasis});  // P
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back().x, fr.px) << fr.moves;
    EXPECT_EQ(dots.back().y, fr.py) << fr.moves;
    const auto letters = run.drawn("P");
    ASSERT_FALSE(letters.empty());
    EXPECT_EQ(letters.back().x, fr.letterX) << fr.moves;
    EXPECT_EQ(letters.back().y, fr.letterY) << fr.moves;
    // The triangle APD, outlined in 0 and filled with 13 at pen 7.
    const auto polys = run.records().polygons({.filled = true});
    ASSERT_FALSE(polys.empty());
    // The last filled polygon is the current triangle APD, A (200,230), P, D (560,230) and back to
    // A, so its second vertex must follow P frame by frame.
    EXPECT_TRUE((PolygonQuery{.colour = ink::text,
                              .fillColour = ink::accent,
                              .width = 7,
                              .points = {{{200, 230}, {fr.px, fr.py}, {560, 230}, {200, 230}}}})
                    .holds(polys.back()))
        << fr.moves;
    // The prompt is drawn once per frame, frame 0 included, so `moves` keys give moves+1 copies; a
    // key that moved P without a new frame would show here.
    EXPECT_EQ(run.count("1で次へ:他のキーで動く"), fr.moves + 1);
}

// Worked path: AB runs down from (200,230) to B (200,500) in 6 steps (230+6×45=500), BC right to C
// (560,500) in 8 steps (200+8×45=560), CD up to D (560,230) in 6 more. The 20 steps reach D at key
// 20, key 21 is A again, and key 42 equals key 0.
INSTANTIATE_TEST_SUITE_P(Positions, MovingPointAnimation,
                         ::testing::Values(Frame{0, 200, 230, 155, 208}, Frame{1, 200, 275, 155, 253},
                                           Frame{5, 200, 455, 155, 433}, Frame{6, 200, 500, 155, 478},
                                           Frame{7, 245, 500, 231, 518}, Frame{10, 380, 500, 366, 518},
                                           Frame{14, 560, 500, 546, 518}, Frame{15, 560, 455, 578, 433},
                                           Frame{19, 560, 275, 578, 253}, Frame{20, 560, 230, 578, 208},
                                           // After D, A again: the positions repeat every 21 keys.
                                           Frame{21, 200, 230, 155, 208}, Frame{22, 200, 275, 155, 253},
                                           Frame{35, 560, 500, 546, 518}, Frame{42, 200, 230, 155, 208}),
                         [](const auto& info) {
                             // Test names must be identifiers, so the key count is spelled into
                             // the name, as in after14keys.
                             return "after" + std::to_string(info.param.moves) + "keys";
                         });

TEST(MovingPointAnimation, FirstStateShowsPFourStepsBelowAWithArcAndArea) {
    // With no keys only the first state is drawn: P at (200,410), which is 180 = 4×45 below A,
    // with the triangle outlined at pen 7.
    PloverRun run("", &Plover::MovingPointQuestion);
    EXPECT_FALSE(run.records()
                     .polygons({.filled = true,
                                .colour = ink::text,
                                .fillColour = ink::accent,
                                .width = 7,
                                .points = {{{200, 230}, {200, 410}, {560, 230}, {200, 230}}}})
                     .empty());
    EXPECT_EQ(run.place("P"), "165 388 3");
    EXPECT_EQ(run.place("ycm^2"), "250 270 7");
    EXPECT_EQ(run.count("xcm"), 1);
    // The rectangle at pen 5, in grid steps of 45 from (200, 230).
    EXPECT_FALSE(
        run.records()
            .segments(Stroke{.from = At(200, 230), .to = At(200, 500), .colour = ink::text, .width = 5})
            .empty());
    // Both long sides are checked: AB from A down to (200,500), and CD from C up to D, a rectangle
    // of 360 by 270, that is 8 by 6 grid steps.
    EXPECT_FALSE(
        run.records()
            .segments(Stroke{.from = At(560, 500), .to = At(560, 230), .colour = ink::text, .width = 5})
            .empty());
}

TEST(MovingPointAnimation, EveryKeyButTheDigit1MovesP) {
    // After "a" leaves the first state, the five keys Enter, 2, b, Space and 0 each move P one
    // step down AB: 230+5×45 = 455, so none of them is taken as the stop key.
    PloverRun run("a Enter 2 b Space 0", &Plover::MovingPointQuestion);
    const auto dots = run.records().dots({.r = 6, .colour = ink::emphasis});  // P
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back().x, 200);
    EXPECT_EQ(dots.back().y, 455);
}

// "1" in the first frame: the figure returns to its first state at once, and
// the topic goes on to the case figures.
TEST(MovingPointAnimation, OneInTheFirstFrameRestoresTheFirstState) {
    PloverRun run("a 1", &Plover::MovingPointQuestion);
    const auto letters = run.drawn("P");
    // The last of the three letters stands at the first state's (165,388), not at frame 0's
    // (155,208), so the first state really was redrawn.
    ASSERT_EQ(letters.size(), 3u);  // first state, frame 0, first state again
    EXPECT_EQ(letters.back().x, 165);
    EXPECT_EQ(letters.back().y, 388);
    // The labels xcm and ycm^2 belong to the first state, so two copies of each show the whole
    // state was drawn again, not only P moved.
    EXPECT_EQ(run.count("xcm"), 2);
    EXPECT_EQ(run.count("ycm^2"), 2);
    const auto trace = run.records();
    const int stop = trace.firstKey("1");
    ASSERT_GE(stop, 0);
    // Only the closing erase: the frame of the "1" is not erased on its own.
    const Trace afterStop = trace.after(stop + 1);
    // Two erases with the same top-left corner are told apart by their bottom edge: none ending at
    // y=600 may follow the "1", while one ending at y=550 must.
    EXPECT_TRUE(afterStop.segments(eraseOf(At(100, 180), At(660, 600))).empty());
    EXPECT_FALSE(afterStop.segments(eraseOf(At(100, 180), At(660, 550))).empty());
    EXPECT_EQ(run.waits(), 3);  // first state, frame 0, the wait before the cases
}

TEST(MovingPointQuestion, ClosingTextsStandUnderTheThreeCases) {
    // "a 1" reaches the case figures; four more keys are the waits the question still has before
    // it ends.
    PloverRun run("a 1" + steps(4), &Plover::MovingPointQuestion);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.place("△APDは増加する"), "152 550 5");
    EXPECT_EQ(run.place("△APDは一定"), "502 550 5");
    EXPECT_EQ(run.place("△APDは減少する"), "852 550 5");
    EXPECT_EQ(run.place("長方形ABCDで、点PはAを出発して、辺B,Cを通ってDまで動きます。"), "76 30 0");
    EXPECT_EQ(run.place("△APDの面積の面積はどのように変化するでしょうか。"), "76 130 0");
}

// ---- Case figures and equations ---------------------------------------------------------

TEST(MovingPointEquations, CaseFiguresArcsAndEquations) {
    // Thirteen keys take the topic to its end and each is one wait, so a missing or extra pause
    // shows in waits().
    PloverRun run(steps(13), &Plover::MovingPointEquations);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.waits(), 13);
    const auto lines = run.lines();
    const Trace trace(lines);
    // The shaded triangles APD, outlined over their fill, at pen 5.
    EXPECT_FALSE(trace
                     .polygons({.filled = true,
                                .colour = ink::text,
                                .fillColour = ink::accent,
                                .width = 5,
                                .points = {{{152, 190}, {152, 330}, {432, 190}, {152, 190}}}})
                     .empty());
    // Figure 1's P at (152,330) lies 140 below A. With AD = 4 cm drawn as 280 units, that is 70
    // units per cm, so x = 2. Figure 2's P at (642,400) lies 140 = 2 cm past B (502+140), so x =
    // 3+2 = 5, where the area is ½·4·3 = 6.
    EXPECT_FALSE(trace
                     .polygons({.filled = true,
                                .colour = ink::text,
                                .fillColour = ink::accent,
                                .width = 5,
                                .points = {{{502, 190}, {642, 400}, {782, 190}, {502, 190}}}})
                     .empty());
    // Figure 3's P at (1132,330) lies 140 below D (1132,190), so DP = 2 cm, 10-x = 2 and x = 8.
    EXPECT_FALSE(trace
                     .polygons({.filled = true,
                                .colour = ink::text,
                                .fillColour = ink::accent,
                                .width = 5,
                                .points = {{{852, 190}, {1132, 330}, {1132, 190}, {852, 190}}}})
                     .empty());
    EXPECT_FALSE(trace.dots(Disc{.at = At(642, 400), .r = 6, .colour = ink::emphasis, .width = 5}).empty());
    EXPECT_EQ(run.place("(1)PがAB上"), "152 90 3");
    EXPECT_EQ(run.place("(3)PがCD上"), "852 90 3");
    EXPECT_EQ(run.place("ycm^2"), "182 220 7");
    const auto letters = run.drawn("P");
    // There is one P letter per figure: left of AB in figure 1, under P in figure 2 (y 408 is
    // below BC at 400), and right of CD in figure 3.
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].x, 107);
    EXPECT_EQ(letters[1].x, 628);
    EXPECT_EQ(letters[1].y, 408);
    EXPECT_EQ(letters[2].x, 1140);

    // Each case shows its working in colour 0 and its result in colour 5, with its range at the
    // result's y in the emphasis colour; case 3 needs a third line, so its result and range sit
    // lower, at 589.
    EXPECT_EQ(run.place("y=ﾀ1/2ﾀ*4*x"), "152 450 0");
    EXPECT_EQ(run.place("y=2x"), "152 510 5");
    EXPECT_EQ(run.drawn("(0≦x≦3)").at(0).y, 510);
    EXPECT_EQ(run.drawn("(0≦x≦3)").at(0).colour, ink::emphasis);
    EXPECT_EQ(run.place("y=ﾀ1/2ﾀ*4*3"), "502 480 0");
    EXPECT_EQ(run.place("y=6"), "502 540 5");
    EXPECT_EQ(run.drawn("(3≦x≦7)").at(0).y, 540);
    EXPECT_EQ(run.place("y=ﾀ1/2ﾀ*4*(10-x)"), "852 480 0");
    EXPECT_EQ(run.place("y=2(10-x)"), "852 540 0");
    EXPECT_EQ(run.place("y=20-2x"), "822 589 5");
    EXPECT_EQ(run.drawn("(7≦x≦10)").at(0).y, 589);
    EXPECT_EQ(run.count("xcm"), 3);

    // Only the arc D to P of figure 3 (colour 5) lies inside the rectangle;
    // the "xcm" arc of figure 1 lies left of AB.
    const auto all5 = trace.dots({.r = 0.5f, .colour = ink::answer, .in = Box{0, 1400, 0, 720}});
    // More than 20 colour-5 dots of radius 0.5 exist, and every one falls inside the thin strip x
    // 1111..1132, y 190..330 beside DP; the .01 margins only absorb float rounding.
    EXPECT_GT(all5.size(), 20u);
    EXPECT_EQ(
        trace.dots({.r = 0.5f, .colour = ink::answer, .in = Box{1111, 1132.01f, 189.99f, 330.01f}}).size(),
        all5.size());
    // Likewise the heading-coloured arc: every such dot found within x 100..170 must also be
    // within x 100..152, that is left of AB at x=152.
    const auto nearAB =
        trace.dots({.r = 0.5f, .colour = ink::heading, .in = Box{100, 170, 189.99f, 330.01f}});
    EXPECT_GT(nearAB.size(), 20u);
    EXPECT_EQ(
        trace.dots({.r = 0.5f, .colour = ink::heading, .in = Box{100, 152.01f, 189.99f, 330.01f}}).size(),
        nearAB.size());
}

// "(10-x)cm" names DP of figure 3, A (852,190), C (1132,400), P (1132,330):
// it stands inside the rectangle left of DP, below the diagonal AP, which
// stays whole; no line runs within 4 units of the label, its minus included.
TEST(MovingPointEquations, TenMinusXStandsClearOfTheDiagonal) {
    // At scale 2 each unit is two canvas pixels; the scan below multiplies unit coordinates by
    // c.scale() to match.
    PloverRun run(RunOptions{.keys = steps(13), .scale = 2}, &Plover::MovingPointEquations);
    ASSERT_TRUE(run.ended());
    const Trace trace(run.lines());
    rt::Canvas& c = run.runtime->canvas();
    rt::UnitBox label;
    // Builds the union of the inked boxes of all answer-coloured glyphs inside rectangle A..C.
    // Glyphs whose ink box is empty are skipped so they cannot widen the label.
    for (const Glyph& g : trace.glyphs({.colour = ink::answer, .in = Box{852, 1132, 190, 400}})) {
        const rt::UnitBox b =
            c.textInk(g.text, g.x, g.y, g.h, g.v, rt::TextStyle{g.face, g.size, g.bold, g.italic});
        if (b.empty()) continue;
        label = label.empty() ? b
                              : rt::UnitBox{std::min(label.x0, b.x0), std::min(label.y0, b.y0),
                                            std::max(label.x1, b.x1), std::max(label.y1, b.y1)};
    }
    ASSERT_FALSE(label.empty());
    // The diagonal AP runs from (852,190) to (1132,330), a slope of 140/280 = 1/2; for example, at
    // x=1000 it is at 190+74 = 264.
    auto diagonalAt = [](float x) { return 190 + (x - 852) / 2; };
    EXPECT_GT(label.x0, 852);
    EXPECT_LT(label.x1, 1132);
    // The label's top must clear the diagonal by 4 at the label's right end, where the falling
    // diagonal is lowest over the label.
    EXPECT_GT(label.y0, diagonalAt(label.x1) + 4) << "below the diagonal";
    EXPECT_LT(label.y1, 400 - 4);
    EXPECT_GT(label.x1, 1132 - 60) << "beside DP";
    const int k = c.scale();
    int lines = 0;
    // Every canvas pixel within 4 units of the label is tested for a meaning line; the bounds are
    // the label box widened by 4 and multiplied by the scale.
    for (int py = static_cast<int>((label.y0 - 4) * k); py < static_cast<int>((label.y1 + 4) * k); ++py)
        for (int px = static_cast<int>((label.x0 - 4) * k); px < static_cast<int>((label.x1 + 4) * k); ++px)
            lines += c.lineAt(px, py) == rt::LineState::meaning;
    EXPECT_EQ(lines, 0) << label.x0 << " " << label.y0 << " " << label.x1 << " " << label.y1;
    // Sampling the diagonal every 25 units from 870 to 1095 shows that lineAt does see it, so the
    // zero count above is not vacuous and the diagonal is not cut by the label.
    for (float x = 870; x < 1120; x += 25)
        EXPECT_EQ(c.lineAt(static_cast<int>(x * k), static_cast<int>(diagonalAt(x) * k)),
                  rt::LineState::meaning)
            << "the diagonal at " << x;
}

// Figure 1's corner letters stand where the usual way in puts them, whatever
// font an earlier screen left.
TEST(MovingPointEquations, CornerLettersIgnoreTheDistanceLeftBehind) {
    PloverRun usual(steps(13), &Plover::MovingPointEquations);
    // The hook runs before the topic and leaves a 40-point bold font; the whole line log must
    // still match the usual run, line for line.
    PloverRun after(steps(13), &Plover::MovingPointEquations, [](Plover& p) {
        p.Rt().setFontSize(40);
        p.Rt().setFontBold(true);
    });
    EXPECT_EQ(firstDifferentLine(usual.lines(), after.lines()), "");
}

// ---- Graph ---------------------------------------------------------------------------------

TEST(MovingPointGraph, ThreePiecesAndUnitLabels) {
    // Three keys take the graph topic to its end.
    PloverRun run(steps(3), &Plover::MovingPointGraph);
    EXPECT_TRUE(run.ended());
    const auto lines = run.lines();
    const Trace trace(lines);
    // The unit labels are matched on exact place, alignment codes 2 and 1, size 30 and not bold,
    // so a font left behind would fail them.
    EXPECT_FALSE(
        trace.glyphs(Typeset{.text = "㎝", .at = At(1081, 384), .h = 2, .v = 1, .size = 30, .bold = false})
            .empty());
    EXPECT_FALSE(
        trace.glyphs(Typeset{.text = "㎝", .at = At(568, 116), .h = 2, .v = 1, .size = 30, .bold = false})
            .empty());
    EXPECT_FALSE(
        trace.glyphs(Typeset{.text = "2", .at = At(622, 106), .h = 2, .v = 2, .bold = false}).empty());
    EXPECT_EQ(run.place("(2)PがBC上"), "38 180 3");
    EXPECT_EQ(run.place("y=20-2x(7≦x≦10)"), "114 330 0");
    // These are the graph's corners. x=0 is at 646 and y=0 at 380, with 40 units per cm on both
    // axes. So (3,6) is (766,140), (7,6) is (926,140) and (10,0) is (1046,380), meeting y=2x, y=6
    // and y=20-2x at their ends.
    for (auto [x, y] : {std::pair{646.f, 380.f}, {766.f, 140.f}, {926.f, 140.f}, {1046.f, 380.f}})
        EXPECT_FALSE(
            trace.dots({.r = 1, .colour = ink::answer, .in = Box{x - 0.5f, x + 0.5f, y - 0.5f, y + 0.5f}})
                .empty())
            << x << ' ' << y;
    // Nothing beyond x = 10.
    EXPECT_TRUE(trace.dots({.r = 1, .colour = ink::answer, .in = Box{1047, 1400, 0, 720}}).empty());
}

}  // namespace
}  // namespace lesson::testing
