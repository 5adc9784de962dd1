// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 4: the basic problems of page 82. Four equations graphed, a system
// read from its graphs, and two lines read from a figure and intersected.
#include <string_view>

#include "tern/tern_program.h"

namespace lesson {

// Registers three answer topics under one prefix, each pointing at a Tern method that draws one
// problem's screen. Each method first calls BasicProblemHeading, then builds a plane with PlaneAt
// and draws on it. StepReveal calls between drawing calls split each screen into steps that appear
// in turn. Put, Next and NewRow write text and move the shared cursor, whose row later steps read
// to place themselves. Problem 3 also sets cursor.margin and cursor.row directly to start a second
// column of working.
const Chapter<Tern> Tern::kEquationGraphProblems{
    .prefix = "P82 基本の問題 ",
    .topics = {{"1", &Tern::BasicProblemGraphs, TopicKind::answer,
                "教科書82ページ基本の問題1の解答（4つの方程式のグラフ）。"},
               {"2", &Tern::BasicProblemSystem, TopicKind::answer,
                "基本の問題2の解答（グラフから連立方程式の解を読む）。"},
               {"3", &Tern::BasicProblemTwoLines, TopicKind::answer,
                "基本の問題3の解答（図の2直線の式と交点）。"}},
};

// Writes the page heading at the cursor's margin and the problem number in its own cell at x 40,
// 60 below the heading row.
void Tern::BasicProblemHeading(std::string_view number) {
    const Num numberLeft = 40;
    TopicScreen(area::screen, numberLeft + 54);
    PenWidth(5);
    Cell(cursor.margin, cursor.row, kPageCell, "P82 基本の問題");
    Cell(numberLeft, cursor.row + 60, kProblemCell, number);
}

// ---- Problems 1 and 2 ---------------------------------------------------------------------------

void Tern::BasicProblemGraphs() {
    BasicProblemHeading("1");
    const PlaneView plane =
        PlaneAt({.left = 600, .top = 100, .xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 6, .grid = true});
    struct Row {
        Num equationY;
        std::string_view label, equation, rewritten;
        Num a, b, c;
        Colour colour;
        Num labelDx, labelDy;
    };
    // a, b and c hold each equation reduced to ax+by=c. For example, x/2+y/3=1 times 6 gives
    // 3x+2y=6, so a=3, b=2, c=6. Likewise 3y+15=0 becomes 0x+1y=-5, the horizontal line y=-5.
    static constexpr Row rows[] = {
        {.equationY = 150,
         .label = "(1)",
         .equation = "x+3y=-3",
         .rewritten = "y=-ﾀ1/3ﾀx-1",
         .a = 1,
         .b = 3,
         .c = -3,
         .colour = ink::emphasis,
         .labelDx = 0,
         .labelDy = -70},
        {.equationY = 220,
         .label = "(2)",
         .equation = "ﾀx/2ﾀ+ﾀy/3ﾀ=1",
         .rewritten = "y=-ﾀ3/2ﾀx+3",
         .a = 3,
         .b = 2,
         .c = 6,
         .colour = ink::heading,
         .labelDx = 0,
         .labelDy = 10},
        {.equationY = 290,
         .label = "(3)",
         .equation = "3y+15=0",
         .rewritten = "y=-5",
         .a = 0,
         .b = 1,
         .c = -5,
         .colour = ink::answer,
         .labelDx = -378,
         .labelDy = -70},
        {.equationY = 360,
         .label = "(4)",
         .equation = "4x-12=0",
         .rewritten = "x=3",
         .a = 1,
         .b = 0,
         .c = 3,
         .colour = ink::answer,
         .labelDx = -96,  // 10 clear of the y axis's letter
         .labelDy = 0},
    };
    // The first row skips its leading StepReveal, so its equation appears together with the
    // heading. Every later row waits for its own step.
    bool first = true;
    for (const Row& r : rows) {
        if (!first) StepReveal();
        first = false;
        Put(40, r.equationY, ink::emphasis, r.label);
        Next(ink::text, r.equation);
        // Each row takes three steps: the equation as given, then its rewritten form, then its
        // graph.
        StepReveal();
        Next(ink::emphasis, r.rewritten, 40);
        StepReveal();
        plane.GraphOf({.kind = Curve::General,
                       .a = r.a,
                       .b = r.b,
                       .c = r.c,
                       .colour = r.colour,
                       .label = r.label,
                       .labelDx = r.labelDx,
                       .labelDy = r.labelDy});
    }
}

void Tern::BasicProblemSystem() {
    BasicProblemHeading("2");
    const PlaneView plane =
        PlaneAt({.left = 532, .top = 100, .xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 6, .grid = true});
    // Both lines go on one plane, and the solution is read where they cross. That point is (3,-2):
    // 3+3(-2)=-3 and 2(3)-3(-2)=12.
    plane.GraphOf({.kind = Curve::General,
                   .a = 1,
                   .b = 3,
                   .c = -3,
                   .colour = ink::emphasis,
                   .label = "x+3y=-3",
                   .labelDx = -108,
                   .labelDy = 10});
    plane.GraphOf({.kind = Curve::General,
                   .a = 2,
                   .b = -3,
                   .c = 12,
                   .colour = ink::emphasis,
                   .label = "2x-3y=12",
                   .labelDx = -108,
                   .labelDy = -70});
    NewRow(70, ink::answer, "答 x=3,y=-2");
}

// ---- Problem 3: two lines from a figure ---------------------------------------------------------

void Tern::BasicProblemTwoLines() {
    BasicProblemHeading("3");
    const PlaneView plane =
        PlaneAt({.left = 760, .top = 100, .xFrom = -7, .xTo = 3, .yFrom = -6, .yTo = 7, .step = 35});
    // Without a kind, a is the slope and b the intercept. So l is y=x+6 and m is y=-2x-4, matching
    // the equations derived below.
    plane.GraphOf({.a = 1, .b = 6, .colour = ink::text, .label = "l", .labelDy = -10});
    plane.GraphOf({.a = -2, .b = -4, .colour = ink::text, .label = "m", .labelDx = -40});
    // Where l and m cross the axes.
    const Point lOnX = plane.At(-6, 0), lOnY = plane.At(0, 6), mOnX = plane.At(-2, 0), mOnY = plane.At(0, -4);
    Label(lOnX.x, lOnX.y, ink::text, "-6");
    Label(lOnY.x + 10, lOnY.y, ink::text, "6");  // clear of the rise arrow's head
    Label(mOnX.x - 54, mOnX.y, ink::text, "-2");
    Label(mOnY.x + 12, mOnY.y - 20, ink::text, "-4");  // its minus clear of the rise arrow's head

    // Each line: its slope triangle from the x-axis crossing to the y-axis
    // crossing, then its slope, intercept and equation.
    struct Reading {
        std::string_view opening;
        Num openingY;
        Point from, to;
        std::string_view fraction, slope, intercept;
        Num equationY;
        std::string_view equation;
        bool runAgain;
    };
    // Slope is rise over run, from the x-axis crossing to the y-axis crossing. For l, from (-6,0)
    // to (0,6): 6/6=1. For m, from (-2,0) to (0,-4): -4/2=-2.
    const Reading readings[] = {
        {.opening = " 直線lの式は、傾き",
         .openingY = 90,
         .from = lOnX,
         .to = lOnY,
         .fraction = "ﾀ6/6ﾀ=",
         .slope = "1,",
         .intercept = "6",
         .equationY = 140,
         .equation = "y=x+6…①",
         .runAgain = false},
        {.opening = "直線mの式は、傾き",
         .openingY = 200,
         .from = mOnX,
         .to = mOnY,
         .fraction = "ﾀ-4/2ﾀ=",
         .slope = "-2,",
         .intercept = "-4",
         .equationY = 250,
         .equation = "y=-2x-4…②",
         .runAgain = true},
    };
    bool first = true;
    for (const Reading& r : readings) {
        StepReveal();
        Put(first ? cursor.end : cursor.margin, r.openingY, ink::text,
            r.opening);  // line l reads on from the number cell
        first = false;
        StepReveal();
        const SlopeCorners legs =
            plane.SlopeTriangle({.from = r.from, .to = r.to, .runLabel = true, .riseLabel = true});
        PenWidth(4);  // what follows draws in the triangle's pen
        // Only m's reading redraws its triangle's run leg, from the start to the corner, as an
        // arrow in answer ink.
        if (r.runAgain) ArrowTo(legs.start.x, legs.start.y, legs.corner.x, legs.corner.y, ink::answer);
        StepReveal();
        Next(ink::text, r.fraction);
        Next(ink::emphasis, r.slope);
        Next(ink::text, "切片");
        StepReveal();
        Next(ink::emphasis, r.intercept);
        StepReveal();
        Put(cursor.margin, r.equationY, ink::text, "だから、");
        Next(ink::emphasis, r.equation);
    }

    StepReveal();
    BracedSystem(cursor.margin, cursor.row + 50, "y=x+6…①", "y=-2x-4…②");
    StepReveal();
    // Subtracting ② from ① cancels y: 0=(x+6)-(-2x-4)=3x+10, so 3x=-10 and x=-10/3.
    Put(cursor.margin, cursor.row + 50, ink::emphasis, "①-②");
    // The row of "①-②" is saved here, because the working below moves cursor.row and the second
    // column is placed from this row.
    const Num subtractionRow = cursor.row;
    StepReveal();
    // The columns 46 below "①-②" and "3x=-10" 41 below "0=": it stays above the status band.
    const Columns columns = ColumnsAt(cursor.margin, cursor.row + 46, "y=　 x+6", "y=-2x-4", "-", true);
    StepReveal();
    ColumnSigns(columns, "+-  +  +");
    StepReveal();
    Put(columns.column, columns.lowerRow + 50, ink::text, "0= 3x+10");
    Put(columns.column, cursor.row + 41, ink::text, "3x=-10");
    StepReveal();
    // The working continues in a second column at x 418, starting 60 above the subtraction row, so
    // that it fits above the status band.
    cursor.margin = 418;
    cursor.row = subtractionRow - 60;
    Put(cursor.margin, cursor.row - 30, ink::heading, "x=-ﾀ10/3ﾀ");
    StepReveal();
    NewRow(70, ink::emphasis, "①に代入して");
    NewRow(62, ink::text, "y=-ﾀ10/3ﾀ+6");  // the answer's fractions stay above the status band
    StepReveal();
    // Substituting into ①: -10/3+6 = -10/3+18/3 = 8/3, which ② confirms: -2(-10/3)-4 = 20/3-12/3 =
    // 8/3.
    NewRow(70, ink::text, " =-ﾀ10/3ﾀ+ﾀ18/3ﾀ=");
    Next(ink::heading, "ﾀ8/3ﾀ");
    StepReveal();
    NewRow(70, ink::answer, "答 (-ﾀ10/3ﾀ,ﾀ8/3ﾀ)");
}

}  // namespace lesson
