// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 2: the equation of a line from one point and its slope or its
// intercept: random worked examples, a summary, textbook answers.
#include <cmath>
#include <string>

#include "grebe/grebe_program.h"

namespace lesson {

// Builds the chapter on finding y=ax+b from one point and either its slope or its intercept. Both
// random examples take one PointProblem from DrawPointProblem, which is a line plus a point on it.
// Both share PointExampleOpening for the problem text, the figure and the form ①. After that, each
// example solves its own unknown from y1=a·x1+b: b when the slope is given, a when the intercept
// is given. The summary lists its rules from a table, and the two answer topics write fixed
// textbook solutions row by row.
const Chapter<Grebe> Grebe::kEquationFromPoint{
    .goal = {"傾きや切片がわかっているとき、1次関数の式を求めよう。"},
    .topics = {{"傾きと1点", &Grebe::SlopeAndPointExample, TopicKind::drill,
                "例：傾きと通る1点から、1次関数の式を求める。"},
               {"切片と1点", &Grebe::InterceptAndPointExample, TopicKind::drill,
                "例：切片と通る1点から、1次関数の式を求める。"},
               {"まとめ", &Grebe::LineEquationSummary, TopicKind::explanation,
                "まとめ：傾き・切片・通る点などの条件から y=ax+b の a、b を求める手順。"},
               {"問2", &Grebe::SlopeAndPointAnswers, TopicKind::answer,
                "教科書72ページ問2の解答（傾きと1点から式を求める4問）。"},
               {"問3", &Grebe::InterceptPointAnswer, TopicKind::answer,
                "教科書72ページ問3の解答（切片と1点から式を求める）。"}},
};

// ---- Random examples --------------------------------------------------------------

Grebe::PointProblem Grebe::DrawPointProblem() {
    return Problem<PointProblem>([&] {
        PointProblem p;
        // Only a, b and x1 are drawn; y1 is computed from them, so the point always lies on the
        // line. The loop keeps y1 inside the -10..10 plane that the opening draws; for example,
        // a=4, x1=3, b=1 give 13, so all are drawn again.
        do {
            p.a = RandomWhole(5);
            RandomSign12(p.a);
            p.b = RandomWhole(3);
            RandomSign12(p.b);
            p.x1 = RandomWhole(5, 2);
            RandomSign12(p.x1);
            p.y1 = p.a * p.x1 + p.b;
        } while (std::fabs(p.y1) > 10);
        return p;
    });
}

void Grebe::SlopeAndPointExample() {
    RandomProblemScreen(area::text, 40, [this] { SlopeAndPointExercise(DrawPointProblem()); });
}

void Grebe::InterceptAndPointExample() {
    RandomProblemScreen(area::text, 40, [this] { InterceptAndPointExercise(DrawPointProblem()); });
}

// Steps 1 to 4 of both examples: the problem, the figure, the form of the
// equation and the point to substitute.
void Grebe::PointExampleOpening(const PointProblem& p, std::string_view heading, std::string_view givenWhat,
                                const std::string& givenValue, Colour pointColour, bool markIntercept,
                                const std::string& form) {
    const std::string x1 = NumberText(p.x1);
    const std::string y1 = NumberText(p.y1);
    const std::string point = "(" + x1 + "," + y1 + ")";
    RestartProblem(Wipe::FromOriginRow);
    Put(40, 30, ink::heading, heading);
    Next(ink::text, "yがxの1次関数で、そのグラフの" + std::string(givenWhat) + "が");
    Next(ink::emphasis, givenValue);
    Next(ink::text, "で、");
    NewRow(50, ink::text, "点");
    Next(ink::emphasis, point);
    Next(ink::text, "を通るとき、この1次関数の式を求めなさい。");

    StepReveal();
    const PlaneView plane =
        PlaneAt({.left = 800, .top = 200, .xFrom = -10, .xTo = 10, .yFrom = -10, .yTo = 10, .step = 20});
    plane.GraphOf({.a = p.a, .b = p.b, .colour = ink::text});
    const LabelShift shift = AwayFromYAxis(p.x1, p.a, point);
    // Reserves the intercept dot's radius of 8, plus 3, before the given point is placed, so that
    // point's label keeps clear of the intercept dot drawn just after it.
    if (markIntercept) KeepClear(plane.At(0, p.b), 8 + 3);
    plane.PointAt(
        p.x1, p.y1,
        {.radius = 8, .colour = pointColour, .label = point, .labelDx = shift.dx, .labelDy = shift.dy});
    // Only the intercept example marks (0,b), labelled with b alone and set 36 right of its dot.
    if (markIntercept) {
        const std::string intercept = NumberText(p.b);
        // One step below the x axis the label's minus would lie on the axis: it
        // stands level with its dot instead.
        const Num labelDy = p.b == -1 ? 20 : 0;
        plane.PointAt(
            0, p.b,
            {.radius = 8, .colour = ink::answer, .label = intercept, .labelDx = 36, .labelDy = labelDy});
    }

    StepReveal();
    NewRow(50, ink::emphasis, "<解答>");
    // The form ends in ①, which the substitution row at the end of this opening refers to.
    NewRow(70, ink::text, std::string(givenWhat) + "が" + givenValue + "だから、求める一次関数の式を");
    NewRow(50, ink::emphasis, form);
    Next(ink::text, "とする。");

    StepReveal();
    NewRow(50, ink::text, "点" + point + "を通るから");
    NewRow(50, ink::emphasis, "x=" + x1 + ",y=" + y1 + "を①に代入する");
    Next(ink::text, "と");
}

void Grebe::SlopeAndPointExercise(const PointProblem& p) {
    // Example: a=2, x1=3, b=1 give y1=7 and a product of 6, so the rows read 7=2*3+b, then 7=6+b,
    // then b=7-6=1.
    const std::string slope = NumberText(p.a);
    const std::string intercept = NumberText(p.b);
    const std::string y1 = NumberText(p.y1);
    const Num product = p.a * p.x1;
    const Num minusProduct = -product;
    const std::string coefficient = CoefficientForm(p.a, slope);
    const std::string interceptTerm = LaterTermForm(p.b, intercept);

    PointExampleOpening(p, "例2-1　", "傾き", slope, ink::answer, false, "y=" + coefficient + "x+b …①　");
    StepReveal();
    NewRow(50, ink::text, y1 + "=" + slope + "*" + SubstitutedForm(p.x1, NumberText(p.x1)) + "+b");
    StepReveal();
    NewRow(50, ink::text, y1 + "=" + NumberText(product) + "+b");
    StepReveal();
    NewRow(50, ink::text,
           "b=" + y1 + LaterTermForm(minusProduct, NumberText(minusProduct)) + "=" + intercept);
    NewRow(50, ink::text, "求める式は ");
    StepReveal();
    Next(ink::answer, "y=" + coefficient + "x" + interceptTerm);
}

void Grebe::InterceptAndPointExercise(const PointProblem& p) {
    const std::string slope = NumberText(p.a);
    const std::string intercept = NumberText(p.b);
    const std::string x1 = NumberText(p.x1);
    const std::string y1 = NumberText(p.y1);
    // ax1 is y1-b, the value of a·x1. Dividing it by x1 gives a, and Reduced shows that division.
    // For example, a=2, x1=3, b=1 give rows 7=3a+1, then 3a=7-1=6, then the working for 6/3.
    const Num minusB = -p.b;
    const Num ax1 = p.y1 + minusB;
    const std::string coefficient = CoefficientForm(p.a, slope);
    const std::string interceptTerm = LaterTermForm(p.b, intercept);
    const std::string slopeWorking = Reduced(ax1, p.x1).working;

    PointExampleOpening(p, "例2-2　", "切片", intercept, ink::emphasis, true,
                        "y=ax" + interceptTerm + " …①　");
    StepReveal();
    NewRow(50, ink::text, y1 + "=" + x1 + "a" + interceptTerm);
    StepReveal();
    // With y1 = 0 the 0 and the term -b are left out.
    const std::string moved = p.y1 != 0 ? y1 + LaterTermForm(minusB, NumberText(minusB)) + "=" : "";
    NewRow(50, ink::text, x1 + "a=" + moved + NumberText(ax1));
    StepReveal();
    NewRow(70, ink::emphasis, "a=" + slopeWorking);
    NewRow(60, ink::text, "求める式は ");
    StepReveal();
    Next(ink::answer, "y=" + coefficient + "x" + interceptTerm);
}

// ---- Summary -----------------------------------------------------------------------

void Grebe::LineEquationSummary() {
    // Each rule in the table below gets its own step. Empty tail or note strings are skipped, so ③
    // ends at its substitution with no note row.
    TopicScreen(area::text, 38);
    PenWidth(5);
    Put(38, 30, ink::emphasis, "1次関数の式を求める");
    Next(ink::text, " ⇒ ");
    Next(ink::emphasis, "y=ax+b の ");
    Next(ink::answer, "a,b");
    Next(ink::text, "を求める");

    // What a problem gives, what it leads to, and the note under the rule.
    struct Rule {
        std::string_view number, given, leadsTo, tail, note;
    };
    static constexpr Rule rules[] = {
        {.number = "① ",
         .given = "傾き,変化の割合,平行",
         .leadsTo = "y=△x+b",
         .tail = "　とする",
         .note = "平行のときは、△=平行な直線の傾き"},
        {.number = "② ",
         .given = "切片,y軸との交点の座標",
         .leadsTo = "y=ax+△",
         .tail = "　とする",
         .note = "座標のときは、△=交点のy座標"},
        {.number = "③ ",
         .given = "点(2,3)を通る,x=2のときy=3",
         .leadsTo = "x=2,y=3を代入",
         .tail = "",
         .note = ""},
    };
    for (const Rule& rule : rules) {
        StepReveal();
        NewRow(75, ink::emphasis, rule.number);
        Next(ink::answer, rule.given);
        Next(ink::text, "　→　");
        Next(ink::answer, rule.leadsTo);
        if (!rule.tail.empty()) Next(ink::text, rule.tail);
        if (!rule.note.empty()) NewRow(50, ink::emphasis, rule.note, 54);
    }
    StepReveal();
    NewRow(90, ink::text, "教科書P72 問2,問3 をしなさい。");
}

// ---- Textbook answers ---------------------------------------------------------------

void Grebe::SlopeAndPointAnswers() {
    // Fixed solutions of question 2. Parts (1) and (2) fill the left column, and (3) and (4) start
    // again at the top of the right column.
    TopicScreen(area::text, 114);
    Put(114, 30, ink::text, "問2　解答");
    NewRow(50, ink::emphasis, "(1)", -76);
    Next(ink::emphasis, "求める式をy=-3x+b");
    Next(ink::text, "とする。");
    StepReveal();
    NewRow(50, ink::text, "点(1,2)を通るから、");
    NewRow(50, ink::text, "x=1,y=2を代入して");
    StepReveal();
    NewRow(50, ink::text, "2=-3*1+b=-3+b");
    StepReveal();
    NewRow(50, ink::text, "b=2+3=5");
    NewRow(50, ink::answer, "答 y=-3x+5");
    StepReveal();
    // 59, not 70: the last row's descenders then end clear of the status band.
    NewRow(59, ink::emphasis, "(2)", -76);
    Next(ink::emphasis, "求める式をy=3x+b");
    Next(ink::text, "とする。");
    StepReveal();
    NewRow(50, ink::text, "x=1,y=4を代入して");
    StepReveal();
    NewRow(50, ink::text, "4=3*1+b=3+b");
    StepReveal();
    NewRow(50, ink::text, "b=4-3=1");
    NewRow(50, ink::answer, "答 y=3x+1");

    // Moves the pen to the right column at margin 760 and back to row 30, level with the heading.
    cursor.margin = 760;
    cursor.row = 30;
    NewRow(50, ink::emphasis, "(3)", -76);
    Next(ink::emphasis, "求める式をy=-x+b");
    Next(ink::text, "とする。");
    StepReveal();
    NewRow(50, ink::text, "x=-2,y=-3を代入して");
    StepReveal();
    NewRow(50, ink::text, "-3=-1*(-2)+b=2+b");
    StepReveal();
    NewRow(50, ink::text, "b=-3-2=-5");
    NewRow(50, ink::answer, "答 y=-x-5");
    StepReveal();
    NewRow(50, ink::emphasis, "(4)", -76);
    Next(ink::emphasis, "求める式をy=2x+b");
    Next(ink::text, "とする。");
    NewRow(50, ink::text, "点(2,0)を通るから、");
    NewRow(50, ink::text, "x=2,y=0を代入して");
    StepReveal();
    NewRow(50, ink::text, "0=2*2+b=4+b");
    StepReveal();
    NewRow(50, ink::text, "b=-4");
    NewRow(50, ink::answer, "答 y=2x-4");
}

// Fixed solution of question 3: intercept 5 and the point (2,1) give 1=2a+5, so 2a=-4 and a=-2.
void Grebe::InterceptPointAnswer() {
    TopicScreen(area::text, 114);
    Put(114, 30, ink::text, "問3　解答");
    StepReveal();
    NewRow(50, ink::emphasis, "求める式をy=ax+5");
    Next(ink::text, "とする。");
    StepReveal();
    NewRow(50, ink::text, "点(2,1)を通るから、");
    NewRow(50, ink::text, "x=2,y=1を代入して");
    StepReveal();
    NewRow(50, ink::text, "1=2a+5");
    StepReveal();
    NewRow(50, ink::text, "2a=1-5=-4");
    StepReveal();
    NewRow(50, ink::text, "a=-2");
    NewRow(50, ink::answer, "答 y=-2x+5");
}

}  // namespace lesson
