// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 2: the lines y=k and x=k, graphs of ax+by=c with a or b 0, each
// parallel to an axis; two examples, their textbook answers and a summary.
#include <string_view>

#include "tern/tern_program.h"

namespace lesson {

// Five topics: two examples, each followed by the answers to the textbook question it ends by
// setting, and a closing summary.
const Chapter<Tern> Tern::kAxisParallelLines{
    .goal = {"y=3 や x=2 のような2元1次方程式のグラフをかこう。"},
    .goalClears = true,
    .topics = {{"例3", &Tern::HorizontalLineExample, TopicKind::example,
                "例3：2y=6 のグラフは x 軸に平行な直線。"},
               {"問4", &Tern::HorizontalLineAnswers, TopicKind::answer,
                "教科書79ページ問4の解答（y=k の形のグラフ）。"},
               {"例4", &Tern::VerticalLineExample, TopicKind::example,
                "例4：3x=6 のグラフは y 軸に平行な直線。"},
               {"問5", &Tern::VerticalLineAnswers, TopicKind::answer,
                "教科書79ページ問5の解答（x=k の形のグラフ）。"},
               {"まとめ", &Tern::AxisParallelSummary, TopicKind::explanation,
                "まとめ：ax+by=c のグラフは直線で、a=0 なら x 軸に、b=0 なら y 軸に平行。"}},
};

// ---- Examples 3 and 4: a line from two points ---------------------------------------------------

struct Tern::AxisLineExample {
    // One of the two points: the substitution, its equation solved, the
    // point found and where it lies.
    struct Half {
        // substitute is the substitution's text and through the point it yields; x and y place
        // that point on the plane.
        std::string_view substitute, through;
        Num x, y;
    };
    // One axis-parallel example as data: the plane's place and range, the question, the equation
    // and its solved form (shown in both halves), the two halves in order, the graph's kind and
    // numbers, its label, and the closing texts.
    Num planeLeft, planeTop, xFrom, xTo, yFrom, yTo;
    std::string_view question, equation, solved;
    Half halves[2];
    Curve kind;  // the graph: y=ax+b or ax+by=c
    // Read according to kind. For Curve::Line it is y=ax+b, and the horizontal example gives a=0,
    // b=3. For Curve::General it is ax+by=c, which the vertical example 3x=6 needs because it has
    // no y=ax+b form.
    Num a, b, rightSide;
    std::string_view label;
    Num labelDx;
    std::string_view conclusion, assignment;
};

// Lays out one example: the question, then for each half the four substitution rows with its dot a
// step later, then the line, the conclusion, and finally the assignment at a fixed place near the
// bottom.
void Tern::AxisLineFromTwoPoints(const AxisLineExample& e) {
    TopicScreen(area::wide, 38);
    PenWidth(5);
    const PlaneView plane = PlaneAt({.left = e.planeLeft,
                                     .top = e.planeTop,
                                     .xFrom = e.xFrom,
                                     .xTo = e.xTo,
                                     .yFrom = e.yFrom,
                                     .yTo = e.yTo,
                                     .grid = true});
    Put(38, 30, ink::emphasis, e.question);
    for (const AxisLineExample::Half& half : e.halves) {
        // Both halves show the same equation and solved form; only the substitution and the point
        // differ, because the equation fixes one coordinate whatever the other is.
        SubstitutionSteps(half.substitute, e.equation, e.solved, half.through);
        StepReveal();
        plane.PointAt(half.x, half.y, {.radius = 8, .colour = ink::answer});
    }
    StepReveal();
    plane.GraphOf({.kind = e.kind,
                   .a = e.a,
                   .b = e.b,
                   .c = e.rightSide,
                   .colour = ink::emphasis,
                   .label = e.label,
                   .labelDx = e.labelDx});
    StepReveal();
    NewRow(70, ink::answer, e.conclusion);
    StepReveal();
    Put(38, 540, ink::heading, e.assignment);
}

void Tern::HorizontalLineExample() {
    // 2y=6 gives y=3 for any x, so x=0 and x=3 both give points at height 3.
    static constexpr AxisLineExample example{
        .planeLeft = 760,
        .planeTop = 100,
        .xFrom = -4,
        .xTo = 4,
        .yFrom = -2,
        .yTo = 5,
        .question = "方程式 2y=6 のグラフを2点を求めてかきなさい。",
        .equation = "2y=6",
        .solved = "y=3",
        .halves = {{"0x+2y=6 に　x=0 を代入すると、", "点(0,3)を通る。", 0, 3},
                   {"x=3 を代入すると、", "点(3,3)を通る。", 3, 3}},
        .kind = Curve::Line,
        .a = 0,
        .b = 3,
        .rightSide = 0,
        .label = "2y=6",
        .labelDx = -135,
        .conclusion = "点(0,3)を通り、x軸に平行な直線",
        .assignment = "教科書P79 問4　をやってみよう。",
    };
    AxisLineFromTwoPoints(example);
}

void Tern::VerticalLineExample() {
    // 3x=6 gives x=2 for any y, so y=0 and y=3 give (2,0) and (2,3).
    static constexpr AxisLineExample example{
        .planeLeft = 684,
        .planeTop = 100,
        .xFrom = -5,
        .xTo = 5,
        .yFrom = -6,
        .yTo = 6,
        .question = "方程式 3x=6 のグラフを2点を求めてかきなさい。",
        .equation = "3x=6",
        .solved = "x=2",
        .halves = {{"3x+0y=6 に y=0 を代入すると、", "点(2,0)を通る。", 2, 0},
                   {"y=3 を代入すると、", "点(2,3)を通る。", 2, 3}},
        .kind = Curve::General,
        .a = 3,
        .b = 0,
        .rightSide = 6,
        .label = "3x=6",
        .labelDx = 6,
        .conclusion = "点(2,0)を通り、y軸に平行な直線",
        .assignment = "教科書P79 問5　をやってみよう。",
    };
    AxisLineFromTwoPoints(example);
}

// ---- Questions 4 and 5: answers ------------------------------------------------------------------

void Tern::HorizontalLineAnswers() {
    TopicScreen(area::wide, 114);
    PenWidth(5);
    const PlaneView plane =
        PlaneAt({.left = 646, .top = 100, .xFrom = -7, .xTo = 7, .yFrom = -5, .yTo = 5, .grid = true});
    Put(114, 30, ink::emphasis, "教科書P79 問4　解答");
    // The negative indent hangs each question number 76 to the left of its answer rows.
    NewRow(50, ink::text, "(1) y=-2", -76);
    StepReveal();
    NewRow(50, ink::emphasis, "点(0,-2)を通り、");
    StepReveal();
    plane.PointAt(0, -2, {.radius = 8, .colour = ink::answer});
    StepReveal();
    NewRow(50, ink::emphasis, "x軸に平行な直線");
    NewRow(50, ink::text, "をかけばよい");
    StepReveal();
    // a is the slope 0 and b the height -2, so this is the line y=-2.
    plane.GraphOf(
        {.a = 0, .b = -2, .colour = ink::emphasis, .label = "(1)", .labelDx = -135, .labelDy = -60});
    StepReveal();
    NewRow(50, ink::text, "(2)-3y+3=0", -76);
    StepReveal();
    // -3y+3=0: moving the 3 gives -3y=-3, so y=1.
    NewRow(50, ink::text, "-3y=-3  y=1 だから");
    NewRow(50, ink::emphasis, "点(0,1)を通り、");
    StepReveal();
    plane.PointAt(0, 1, {.radius = 8, .colour = ink::answer});
    StepReveal();
    NewRow(50, ink::emphasis, "x軸に平行な直線");
    NewRow(50, ink::text, "をかけばよい");
    StepReveal();
    plane.GraphOf({.a = 0, .b = 1, .colour = ink::emphasis, .label = "(2)", .labelDx = -135, .labelDy = -80});
}

void Tern::VerticalLineAnswers() {
    TopicScreen(area::wide, 114);
    PenWidth(5);
    const PlaneView plane =
        PlaneAt({.left = 760, .top = 50, .xFrom = -5, .xTo = 5, .yFrom = -7, .yTo = 7, .grid = true});
    Put(114, 30, ink::emphasis, "教科書P79 問5　解答");
    StepReveal();
    NewRow(50, ink::text, "(1)2x=-4", -76);
    StepReveal();
    NewRow(50, ink::text, "x=-2 だから");
    StepReveal();
    NewRow(50, ink::emphasis, "点(-2,0)を通り、");
    StepReveal();
    plane.PointAt(-2, 0, {.radius = 8, .colour = ink::answer});
    StepReveal();
    NewRow(50, ink::emphasis, "y軸に平行な直線をかけばよい");
    StepReveal();
    // Between the line and the y axis, lower than the axis's letter and over
    // the scale number 5: no room beside the letter.
    plane.GraphOf({.kind = Curve::General,
                   .a = 2,
                   .b = 0,
                   .c = -4,
                   .colour = ink::emphasis,
                   .label = "(1)",
                   .labelDx = -10,
                   .labelDy = 8});
    StepReveal();
    NewRow(80, ink::text, "(2)-x+4=0", -76);
    StepReveal();
    NewRow(50, ink::text, "x=4 だから");
    StepReveal();
    NewRow(50, ink::emphasis, "点(4,0)を通り、");
    StepReveal();
    plane.PointAt(4, 0, {.radius = 8, .colour = ink::answer});
    StepReveal();
    NewRow(50, ink::emphasis, "y軸に平行な直線をかけばよい");
    StepReveal();
    // -x+4=0 is -x=-4 in ax+by=c form: a=-1, b=0, c=-4, the line x=4.
    plane.GraphOf({.kind = Curve::General,
                   .a = -1,
                   .b = 0,
                   .c = -4,
                   .colour = ink::emphasis,
                   .label = "(2)",
                   .labelDx = 6});
}

// ---- Summary ----------------------------------------------------------------------------------------

void Tern::AxisParallelSummary() {
    // No StepReveal between the framed rows, so the summary appears in one step.
    TopicScreen(area::screen, 76);
    PenWidth(8);
    Frame({38, 16}, 800, 360, ink::onBox);
    NewRow(30, ink::emphasis, "<2元1次方程式のグラフ>");
    NewRow(50, ink::text, "a,b,cを定数とすると、2元1次方程式は");
    NewRow(50, ink::emphasis, "ax+by=c");
    Next(ink::text, " と表すことができる。");
    NewRow(50, ink::text, "① このグラフは");
    Next(ink::emphasis, " 直線");
    Next(ink::text, " である。");
    struct Case {
        std::string_view number, condition, line;
    };
    // a=0 leaves by=c, a constant y, so the line is parallel to the x axis. b=0 leaves ax=c, so it
    // is parallel to the y axis.
    static constexpr Case cases[] = {{"② ", "a=0", "x軸に平行な直線"}, {"③ ", "b=0", "y軸に平行な直線"}};
    for (const Case& c : cases) {
        NewRow(50, ink::text, c.number);
        Next(ink::emphasis, c.condition);
        Next(ink::text, " の場合は、");
        Next(ink::emphasis, c.line);
        Next(ink::text, " である。");
    }
}

}  // namespace lesson
