// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 1: reading the equation y=ax+b of a line off its graph: a worked
// example, practice with whole and with fractional slopes, textbook answers.
#include <cmath>
#include <string>

#include "grebe/grebe_program.h"

namespace lesson {

// Builds the chapter on reading y=ax+b off a graph, with its four topics: a worked example, two
// drills and the textbook answers. The example and the answers draw fixed lines. Each drill draws
// a random line through Problem. The integer and fraction drills differ only in how they draw that
// line and in the slope text they hand to ReadGraphExercise, which draws the figure, the dots, the
// slope triangle and the rows of working. StepReveal calls split every screen into the steps it is
// shown in.
const Chapter<Grebe> Grebe::kEquationFromGraph{
    .goal = {"グラフから直線の式を求めよう。"},
    .topics = {{"P71Q", &Grebe::EquationFromGraphExample, TopicKind::example,
                "教科書71ページのＱ：グラフから切片と傾きを読んで、直線の式を求める。"},
               {"練習１", &Grebe::IntegerGraphPractice, TopicKind::drill,
                "練習1：傾きが整数の直線の式を、図から読んで求める。"},
               {"練習２", &Grebe::FractionGraphPractice, TopicKind::drill,
                "練習2：傾きが分数の直線の式を、図から読んで求める。最後に教科書71ページ問1の指示。"},
               {"問１", &Grebe::EquationFromGraphAnswers, TopicKind::answer,
                "教科書71ページ問1の解答（3本の直線の式）。"}},
};

// ---- Worked example --------------------------------------------------------------

void Grebe::EquationFromGraphExample() {
    TopicScreen(area::text, 76);
    PenWidth(5);
    Put(40, 30, ink::emphasis, "図の直線は、1次関数 y=ax+b のグラフです。");
    Put(40, 80, ink::emphasis, "式を求めなさい。");
    const PlaneView plane =
        PlaneAt({.left = 722, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -3, .yTo = 7, .grid = true});
    // Slope 1/2 and intercept 3: the three points read off below must lie on this line, so
    // changing a or b here means changing them and every row of working as well.
    plane.GraphOf({.a = 0.5f, .b = 3, .colour = ink::text});
    // Where the line meets the y axis, 2 right of it, and 1 up from there.
    const Point intercept = plane.At(0, 3);
    const Point right = plane.At(2, 3);
    const Point up = plane.At(2, 4);
    // Draws one leg of the slope triangle: 2 right from (0,3), then 1 up to (2,4), which gives a =
    // 1/2. Both legs use the same colour and head size.
    const auto legArrow = [this](Point from, Point to) {
        ArrowTo(from.x, from.y, to.x, to.y, ink::emphasis, 16, 2);
    };

    StepReveal();
    Put(38, 130, ink::text, "① bは切片だから、");
    // The label stands 135 left of and 50 above the intercept dot. Left of the y axis the line
    // falls below the dot, so the label stays off it.
    Label(intercept.x - 135, intercept.y - 50, ink::emphasis, "(0,3)");
    StepReveal();
    Next(ink::emphasis, "b=3");
    StepReveal();
    Put(38, 200, ink::text, "② aは傾きで、");
    StepReveal();
    Put(76, 250, ink::text, "右へ2進むと、");
    legArrow(intercept, right);
    // The run's value sits 27 right of the intercept, on the horizontal leg. The rise's value
    // below it goes 6 right of the vertical leg, level with that leg's top.
    Label(intercept.x + 27, intercept.y, ink::emphasis, "2");
    StepReveal();
    Next(ink::text, "上へ1進むから、");
    legArrow(right, up);
    Label(right.x + 6, up.y, ink::emphasis, "1");
    StepReveal();
    Put(76, 320, ink::emphasis, "a=ﾀ1/2ﾀ");
    StepReveal();
    Next(ink::answer, "答 y=ﾀ1/2ﾀx+3", 80);
    StepReveal();
    Put(38, 400, ink::emphasis, "傾きと切片をよみとれば、a,bがわかる。");
    StepReveal();
    Put(40, 480, ink::text, "図のグラフを");
    Next(ink::answer, "直線 y=ﾀ1/2ﾀx+3", 20);
    Next(ink::text, "といい、", 20);
    StepReveal();
    Put(40, 550, ink::answer, "y=ﾀ1/2ﾀx+3");
    Next(ink::text, "をこの", 20);
    Next(ink::answer, "直線の式");
    Next(ink::text, "という。");
}

// ---- Practice ----------------------------------------------------------------------

Grebe::GraphLine Grebe::DrawIntegerGraphLine() {
    // Draws the slope n and the intercept b until RepeatsKept accepts b, so a new problem does not
    // reuse the intercept it keeps in lastExampleDraw.
    return Problem<GraphLine>([&] {
        GraphLine line;
        do {
            line.n = RandomWhole(3);
            RandomSign12(line.n);
            line.b = RandomWhole(3);
            RandomSign12(line.b);
        } while (RepeatsKept(line.b, lastExampleDraw));
        return line;
    });
}

Grebe::GraphLine Grebe::DrawFractionGraphLine() {
    return Problem<GraphLine>([&] {
        GraphLine line;
        do {
            line.n = RandomWhole(5);
            // By the count-and-start rule RandomWhole takes, d is 2, 3 or 4.
            line.d = RandomWhole(3, 2);
            // Numerators sharing a factor with d move up to the next one prime to it.
            if (line.d == 3) {
                if (line.n == 3) line.n = 2;
            } else if (line.n == 2 || line.n == 4) {
                line.n += 1;
            }
            RandomSign12(line.n);
            line.b = RandomWhole(3);
            RandomSign12(line.b);
        } while (std::fabs(line.n + line.b) > 6);
        return line;
    });
}

void Grebe::IntegerGraphPractice() {
    RandomProblemScreen(area::text, 40, [this] { IntegerGraphExercise(DrawIntegerGraphLine()); });
}

void Grebe::FractionGraphPractice() {
    RandomProblemScreen(area::text, 40, [this] { FractionGraphExercise(DrawFractionGraphLine()); });
    StepReveal();
    NewRow(90, ink::text, "教科書P71 問1 をしなさい。");
}

void Grebe::IntegerGraphExercise(const GraphLine& line) {
    // The whole slope is first written as n over 1 and then equated to n, so the integer drill's
    // working has the same shape as the fraction drill's.
    const std::string slope = NumberText(line.n);
    ReadGraphExercise(line, {.heading = "練習1 図の直線の式を求めなさい。",
                             .slope = "傾きは、ﾀ" + slope + "/1ﾀ=" + slope,
                             .coefficient = CoefficientForm(line.n, slope),
                             .slopeRow = 250,
                             .answerRow = 330});
}

void Grebe::FractionGraphExercise(const GraphLine& line) {
    // Reduced gives both the working shown for n/d and the coefficient text set before x in the
    // answer.
    const ReducedFraction slope = Reduced(line.n, line.d);
    ReadGraphExercise(line, {.heading = "練習2 図の直線の式を求めなさい。",
                             .slope = "傾きは、" + slope.working,
                             .coefficient = slope.text,
                             .slopeRow = 270,
                             .answerRow = 360});
}

// The intercept from the dot on the y axis, the slope from d steps right and
// n steps up or down.
void Grebe::ReadGraphExercise(const GraphLine& line, const GraphReading& reading) {
    const std::string intercept = NumberText(line.b);
    const std::string interceptPoint = "(0," + intercept + ")";
    // Only the direction word carries the sign; the count after it uses |n|, so n=-3 reads as 下へ3.
    const std::string rise = line.n > 0 ? "上へ" : "下へ";
    const std::string run = NumberText(line.d);

    RestartProblem(Wipe::FromOriginRow);
    Put(40, 30, ink::heading, reading.heading);
    const PlaneView plane =
        PlaneAt({.left = 722, .top = 50, .xFrom = -5, .xTo = 5, .yFrom = -7, .yTo = 7, .grid = true});
    plane.GraphOf({.a = line.n / line.d, .b = line.b, .colour = ink::text});

    StepReveal();
    Put(40, 100, ink::text, "点" + interceptPoint + "を通るから、");
    Next(ink::emphasis, "切片は" + intercept);
    // The intercept dot's position becomes the triangle's start. Its label goes 162 to the left,
    // across the y axis from the line's right-hand part.
    const Point start = plane.PointAt(
        0, line.b, {.radius = 8, .colour = ink::answer, .label = interceptPoint, .labelDx = -162});

    StepReveal();
    Put(40, 180, ink::text, "右へ" + run + "進むと、" + rise + NumberText(std::fabs(line.n)) + "進むから ");
    Put(40, reading.slopeRow, ink::emphasis, reading.slope);
    // The second dot is d right and n up or down from the intercept, at (d, n+b), which is the
    // corner the fraction draw keeps inside the plane.
    const Point end = plane.PointAt(line.d, line.n + line.b, {.radius = 8, .colour = ink::answer});
    plane.SlopeTriangle({.from = start, .to = end});
    PenWidth(4);  // what follows draws in the triangle's pen

    StepReveal();
    // The coefficient text comes from the caller, and b becomes the trailing term through
    // LaterTermForm, given both its value and its text.
    Put(40, reading.answerRow, ink::answer,
        "答　y=" + reading.coefficient + "x" + LaterTermForm(line.b, intercept));
}

// ---- Textbook answers ---------------------------------------------------------------

void Grebe::EquationFromGraphAnswers() {
    TopicScreen(area::text, 38);
    PenWidth(5);
    Put(38, 30, ink::emphasis, "教科書P71 問1　解答");
    const PlaneView plane =
        PlaneAt({.left = 380, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -5, .yTo = 5, .grid = true});

    // Each rise equals a times run (1·1=1, -2·1=-2, 1.5·2=3), so each arrow pair ends on its line.
    // The answers table below lists the same lines in the same order.
    static constexpr ArrowedLine lines[] = {
        {.a = 1, .b = -4, .label = "(1)", .labelDx = -27, .labelDy = -44, .run = 1, .rise = 1},
        {.a = -2, .b = 1, .label = "(2)", .labelDx = -54, .labelDy = 0, .run = 1, .rise = -2},
        // Right of its end, clear of the rise arrow that ends there and of the y axis's letter.
        {.a = 1.5f, .b = 2, .label = "(3)", .labelDx = 14, .labelDy = -44, .run = 2, .rise = 3},
    };
    for (const ArrowedLine& line : lines) LineWithSlopeArrows(plane, line);

    static constexpr std::string_view answers[][2] = {
        {"(1)", "y=x-4"},
        {"(2)", "y=-2x+1"},
        {"(3)", "y=ﾀ3/2ﾀx+2"},
    };
    for (const auto& answer : answers) {
        NewRow(70, ink::text, answer[0]);
        Next(ink::answer, answer[1]);
    }
}

}  // namespace lesson
