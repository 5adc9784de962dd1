// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 5: worked answers of the textbook's chapter exercises A (page 92).
#include <array>
#include <vector>

#include "plover/plover_program.h"

namespace lesson {

// Registers the five answer topics of exercises A, each pairing a key and a description with the
// member that draws its worked answer, and defines those members. Every member opens with
// TopicScreen and PenWidth, then writes its rows through Put, Next and NewRow, which all work from
// the shared cursor's margin and row. All but exercise 4 split their work with StepReveal calls. A
// member that moves to a second column sets cursor.margin and cursor.row outright, and each later
// NewRow in that column steps down from that corner.
const Chapter<Plover> Plover::kExercisesA{
    .prefix = "P92 章の問題A ",
    .topics = {{"1,2", &Plover::ExerciseA1and2Answers, TopicKind::answer,
                "教科書92ページ章の問題A 1・2の解答（式の値、y の増加量、傾きと切片）。"},
               {"3", &Plover::ExerciseA3Answers, TopicKind::answer,
                "章の問題A 3の解答（条件から1次関数の式を求める）。"},
               {"4", &Plover::ExerciseA4Answers, TopicKind::answer, "章の問題A 4の解答（方程式のグラフ）。"},
               {"5", &Plover::ExerciseA5Answers, TopicKind::answer,
                "章の問題A 5の解答（グラフから2直線の式を読み、交点を求める）。"},
               {"6", &Plover::ExerciseA6Answers, TopicKind::answer,
                "章の問題A 6の解答（道のりと時間のグラフ）。"}},
};

// ---- Exercises 1 and 2 -------------------------------------------------------------------

void Plover::ExerciseA1and2Answers() {
    // Item (1) substitutes into y=-3x+5: x=-3 gives 9+5=14 and x=2 gives -6+5=-1. Item (2)
    // multiplies the rate of change -3 by an increase of 5 in x, giving -15.
    TopicScreen(area::screen, 114);
    PenWidth(3);
    Cell(cursor.margin, cursor.row, kPageCell, "P92 章の問題A");
    Cell(cursor.margin - 76, cursor.row + 60, kProblemCell, "1");
    Put(cursor.margin - 38, cursor.row, ink::emphasis, "(1)");
    Next(ink::text, "x=-3を代入して");
    NewRow(50, ink::text, "y=-3*(-3)+5=9+5=");
    Next(ink::answer, "14");
    NewRow(50, ink::text, "x=2を代入して");
    NewRow(50, ink::text, "y=-3*2+5=-6+5=");
    Next(ink::answer, "-1");
    NewRow(60, ink::emphasis, "(2)", -38);
    Next(ink::text, "変化の割合が-3　だから");
    NewRow(50, ink::text, "-3*5=");
    Next(ink::answer, "-15");

    StepReveal();
    // Exercise 2 starts a second column. Its margin and row are set outright instead of stepping
    // on from exercise 1's last row.
    cursor.margin = 760;
    cursor.row = 30;
    Cell(cursor.margin - 76, cursor.row + 60, kProblemCell, "2");
    Next(ink::emphasis, "(1)");
    // The answers are slope 3 and intercept 1 for (1), and slope -1/2 and intercept -3 for (2).
    Next(ink::text, "傾き…");
    Next(ink::answer, "3");
    NewRow(60, ink::text, "切片…", 38);
    Next(ink::answer, "1");
    NewRow(60, ink::emphasis, "(2)", -27);
    Next(ink::text, "傾き…");
    Next(ink::answer, "-ﾀ1/2ﾀ");
    NewRow(60, ink::text, "切片…", 38);
    Next(ink::answer, "-3");
}

// ---- Exercise 3 ----------------------------------------------------------------------------

void Plover::ExerciseA3Answers() {
    // Item (1) takes the rate of change 2/5 as the slope and substitutes x=5, y=3 into y=2/5x+b:
    // 3=2+b, so b=1.
    TopicScreen(area::screen, 76);
    PenWidth(5);
    PageHeading(cursor.margin, 30, "P92 章の問題A", 44, "3");
    Put(cursor.margin - 76, 90, ink::emphasis, "(1)");
    Next(ink::emphasis, "変化の割合がﾀ2/5ﾀ");
    Next(ink::text, "だから");
    NewRow(70, ink::emphasis, "求める式をy=ﾀ2/5ﾀx+b");
    Next(ink::text, "とする。");
    // Rows 56 apart, not 60: the system of item (2) then ends above the
    // status band.
    NewRow(56, ink::text, "x=5,y=3を代入して");
    NewRow(56, ink::text, "3=ﾀ2/5ﾀ*5+b=2+b");
    NewRow(56, ink::text, "b=3-2=1");
    NewRow(56, ink::answer, "答 y=ﾀ2/5ﾀx+1");
    NewRow(56, ink::emphasis, "(2)", -76);
    Next(ink::emphasis, "求める式をy=ax+b");
    Next(ink::text, "とする。");
    // Item (2) substitutes (2,3) and (-5,-11) into y=ax+b. The braced system ① and ② that this
    // gives is solved in the right-hand column.
    NewRow(50, ink::text, "x=2,y=3とx=-5,y=-11を代入して");
    BracedSystem(cursor.margin, cursor.row + 50, "3=2a+b…①", "-11=-5a+b…②");

    // Subtracting ② from ① cancels b: 3-(-11)=14 and 2a-(-5a)=7a, so a=2. Then ① gives 3=4+b, so
    // b=-1.
    cursor.margin = 760;
    cursor.row = 30;
    Put(cursor.margin, cursor.row, ink::emphasis, "①-②");
    const Columns columns = ColumnsAt(cursor.margin, cursor.row + 50, "  3=2a+b", "-11=-5a+b", "-", true);
    ColumnSigns(columns, "+ +   +  -");
    Put(columns.column, cursor.row + 50, ink::text, " 14=7a");
    Put(columns.column, cursor.row + 50, ink::emphasis, "  a=2");
    NewRow(50, ink::emphasis, "a=2 を①に代入して");
    NewRow(50, ink::text, "3=2*2+b=4+b");
    NewRow(50, ink::text, "b=3-4");
    NewRow(50, ink::emphasis, "b=-1");
    NewRow(50, ink::answer, "答 y=2x-1");

    StepReveal();
    // Item (3) gets a fresh screen with the same heading. Slope -3 through x=-1, y=5 gives 5=3+b,
    // so b=2.
    TopicScreen(area::screen, 76);
    PenWidth(5);
    PageHeading(cursor.margin, 30, "P92 章の問題A", 44, "3");
    Put(cursor.margin - 76, 90, ink::emphasis, "(3)");
    Next(ink::emphasis, "傾きが-3");
    Next(ink::text, "だから");
    NewRow(60, ink::emphasis, "求める式をy=-3x+b");
    Next(ink::text, "とする。");
    NewRow(60, ink::text, "x=-1,y=5を代入して");
    NewRow(60, ink::text, "5=-3*(-1)+b=3+b");
    NewRow(60, ink::text, "b=5-3=2");
    NewRow(60, ink::answer, "答 y=-3x+2");
}

// ---- Exercise 4 ----------------------------------------------------------------------------

void Plover::ExerciseA4Answers() {
    // Item (1) rearranges x-2y+4=0 to y=1/2x+2, (2) is the horizontal line y=-3, and (3) solves
    // 4x-6=0 for the vertical line x=3/2. The plane beside the working draws all three.
    TopicScreen(area::screen, 76);
    PenWidth(5);
    PageHeading(cursor.margin, 30, "P92 章の問題A", 44, "4");
    Put(cursor.margin - 38, 90, ink::emphasis, "(1)");
    Next(ink::text, "x-2y+4=0 ");
    NewRow(70, ink::emphasis, "y=ﾀ1/2ﾀx+2");
    NewRow(70, ink::emphasis, "(2)", -38);
    NewRow(50, ink::emphasis, "y=-3");
    NewRow(70, ink::emphasis, "(3)", -38);
    Next(ink::text, "4x-6=0 ");
    NewRow(50, ink::emphasis, "x=ﾀ3/2ﾀ");

    // Both axes run from -6 to 6, which holds the intercepts 2, -3 and 3/2 and the point -4 where
    // line (1) crosses the x axis.
    const PlaneView plane =
        PlaneAt({.left = 380, .top = 100, .xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 6, .grid = true});
    // Each line ax+by=c over the whole x range, labelled at its end.
    struct Line {
        Num a, b, c;
        Colour colour;
        std::string_view label;
    };
    // Entry (1) is x-2y+4=0 written as 1x-2y=-4, (2) is 0x+1y=-3 and (3) is 4x+0y=6. With b zero,
    // (3) is vertical and has no slope and intercept, so every entry uses the General form.
    static constexpr Line lines[3] = {
        {.a = 1, .b = -2, .c = -4, .colour = ink::emphasis, .label = "(1)"},
        {.a = 0, .b = 1, .c = -3, .colour = ink::answer, .label = "(2)"},
        {.a = 4, .b = 0, .c = 6, .colour = ink::heading, .label = "(3)"},
    };
    for (const Line& line : lines) {
        plane.GraphOf({.kind = Curve::General,
                       .a = line.a,
                       .b = line.b,
                       .c = line.c,
                       .colour = line.colour,
                       .label = line.label,
                       .labelDx = -27,
                       .labelDy = -44});
    }
}

// ---- Exercise 5 ----------------------------------------------------------------------------

void Plover::ExerciseA5Answers() {
    // Exercise 5 reads both lines off the graph, then solves them as a system for their crossing
    // point.
    TopicScreen(area::screen, 76);
    PenWidth(5);
    PageHeading(cursor.margin, 30, "P92 章の問題A", 44, "5");
    const PlaneView plane =
        PlaneAt({.left = 874, .top = 100, .xFrom = -4, .xTo = 5, .yFrom = -4, .yTo = 6, .grid = true});
    // With no kind given, a and b are the slope and intercept, as the working reads them: ① is
    // y=-2x+4 and ② is y=x-1.
    plane.GraphOf({.a = -2, .b = 4, .colour = ink::text, .label = "①", .labelDx = -162, .labelDy = -400});
    plane.GraphOf({.a = 1, .b = -1, .colour = ink::text, .label = "②", .labelDy = 10});
    Put(cursor.margin, 80, ink::text, "①の直線の式は");
    NewRow(50, ink::text, "傾き");
    Next(ink::emphasis, "-2, ");
    Next(ink::text, "切片");
    Next(ink::emphasis, "4 ");
    Next(ink::text, "で、y=-2x+4");

    StepReveal();
    NewRow(50, ink::text, "②の直線の式は");
    NewRow(50, ink::text, "傾き");
    Next(ink::emphasis, "1, ");
    Next(ink::text, "切片");
    Next(ink::emphasis, "-1 ");
    Next(ink::text, "で、y=x-1");

    StepReveal();
    NewRow(50, ink::text, "");
    // systemRow keeps the row of the braced system, so the substitution column can later start
    // level with it.
    const Num systemRow = cursor.row;
    BracedSystem(cursor.margin, cursor.row, "y=-2x+4…①", "y=x-1…②");

    StepReveal();
    NewRow(50, ink::emphasis, "①-②");
    // The columns 42 below "①-②" and "3x=5" 52 below their result, not 50
    // and 60: the fraction of x's value then ends above the status band.
    const Columns columns = ColumnsAt(cursor.margin, cursor.row + 42, "y=-2x+4", "y=  x-1", "-", true);
    ColumnSigns(columns, "+-  -  +");
    // Subtracting ② from ① cancels y: 0=-3x+5, so 3x=5 and x=5/3.
    Put(columns.column, cursor.row + 50, ink::text, "0=-3x+5");
    NewRow(52, ink::text, "3x=5");
    Next(ink::emphasis, " x=ﾀ5/3ﾀ", 20);

    StepReveal();
    cursor.margin = 418;
    cursor.row = systemRow;
    NewRow(20, ink::emphasis, "x=ﾀ5/3ﾀ を②に代入して");
    // Substituting x=5/3 into ② gives 5/3-1=5/3-3/3=2/3, so the lines cross at (5/3, 2/3).
    NewRow(70, ink::text, "y=ﾀ5/3ﾀ-1=ﾀ5/3ﾀ-ﾀ3/3ﾀ=");
    Next(ink::emphasis, "ﾀ2/3ﾀ");
    NewRow(70, ink::answer, "答 (ﾀ5/3ﾀ,ﾀ2/3ﾀ)");
}

// ---- Exercise 6 ----------------------------------------------------------------------------

void Plover::ExerciseA6Answers() {
    // Exercise 6 plots kilometres against minutes. One movement is a line followed by a segment,
    // the other is a single segment, and their crossing answers item (2).
    TopicScreen(area::screen, 76);
    PenWidth(5);
    PageHeading(cursor.margin, 30, "P92 章の問題A", 114, "6");
    // Five minutes per grid step across, one kilometre up.
    const PlaneView plane = PlaneAt({.left = 760,
                                     .top = 50,
                                     .xTo = 55,
                                     .yTo = 9,
                                     .grid = true,
                                     .scaleNumbers = false,
                                     .xPerStep = 5,
                                     .yPerStep = 1});
    plane.ScaleNumbers();
    // "分" under "50" with page between them; "km" clear of the y axis and
    // its letter.
    PlaneUnits(plane, "分", 34, "km", -70, -16);
    // The line y=0.2x from 0 to 25 minutes covers 0.2 km a minute and ends at 5 km, the first
    // corner in points.
    LineOnPlane(plane, 25, 0.2f, 0, ink::text);

    // Minutes and kilometres of the two movements' corners; the fourth is
    // where they meet.
    static constexpr Num points[5][2] = {{25, 5}, {55, 7}, {20, 0}, {40, 6}, {50, 9}};
    // corners keeps the order of points: corners[0] to corners[1] joins (25,5) to (55,7), and
    // corners[2] to corners[4] joins (20,0) to (50,9). corners[3], (40,6), lies on both, since
    // each segment reaches 6 km at 40 minutes.
    const std::vector<Point> corners = PlotPoints(plane, points, 0.01f);
    PenWidth(8);
    Segment(rt::Meaning::graph, corners[0], corners[1], ink::text);

    StepReveal();
    Put(cursor.margin - 57, cursor.row + 70, ink::emphasis, "(1)");
    Next(ink::text, "25分で5km進んだから ");
    Next(ink::emphasis, "分速ﾀ1/5ﾀkm");
    // Five km in 25 minutes is 1/5 km a minute, and 1/5*60 gives 12 km an hour.
    NewRow(60, ink::text, "ﾀ1/5ﾀ*60=12");
    Next(ink::answer, "  時速12km");

    StepReveal();
    Segment(rt::Meaning::graph, corners[2], corners[4], ink::emphasis);

    StepReveal();
    Put(cursor.margin - 57, cursor.row + 80, ink::emphasis, "(2)");
    Next(ink::text, "グラフから ");
    // Item (2) reads the crossing (40,6) off the graph: 40 minutes along and 6 km from home.
    NewRow(60, ink::answer, "10時40分");
    NewRow(60, ink::answer, "家から6kmの地点");
}

}  // namespace lesson
