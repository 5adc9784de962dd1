// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 4: worked answers to the basic problems of the textbook's page 74.
#include <array>
#include <string_view>

#include "grebe/grebe_program.h"

namespace lesson {

// The chapter's table. The empty goal gives no goal screen, and the prefix heads the choice line.
// Each topic row joins its choice-line name to the member that draws it, its kind and its one-line
// description. A row's place sets its number, so "4" is the second topic. All four rows are
// answers, and the guide generator fails if a topic not called a drill draws random numbers when
// it runs.
const Chapter<Grebe> Grebe::kBasicProblems{
    .goal = {},  // no goal screen
    .prefix = "P74 基本の問題 ",
    .topics = {{"1,2,3", &Grebe::BasicProblemsOneToThree, TopicKind::answer,
                "教科書74ページ基本の問題1～3の解答。"},
               {"4", &Grebe::BasicProblemFourGraphs, TopicKind::answer, "基本の問題4の解答（2本のグラフ）。"},
               {"5", &Grebe::BasicProblemFiveGraphs, TopicKind::answer,
                "基本の問題5の解答（グラフから直線の式を読む）。"},
               {"6", &Grebe::BasicProblemSixAnswers, TopicKind::answer,
                "基本の問題6の解答（条件から直線の式を求める）。"}},
};

// Problems 1 to 3 share one screen. Each problem number sits 76 left of the margin and 60 below
// the current row. StepReveal follows the first two problems, so each following problem comes
// after it.
void Grebe::BasicProblemsOneToThree() {
    TopicScreen(area::screen, 114);
    PenWidth(3);
    Cell(cursor.margin, cursor.row, kPageCell, "P74 基本の問題");

    Cell(cursor.margin - 76, cursor.row + 60, kProblemCell, "1");
    Next(ink::emphasis, "(1)");
    Next(ink::answer, "3L");
    // The rate of change is the increase of y over the increase of x: (11-2)/3 gives 3, the slope
    // in y=3x+2.
    NewRow(50, ink::text, "(11-2)/3=");
    Next(ink::emphasis, "3");
    NewRow(60, ink::emphasis, "(2)", -38);
    Next(ink::answer, "y=3x+2");
    StepReveal();

    Cell(cursor.margin - 76, cursor.row + 60, kProblemCell, "2");
    Next(ink::emphasis, "変化の割合…");
    Next(ink::answer, "4");
    StepReveal();

    Cell(cursor.margin - 76, cursor.row + 60, kProblemCell, "3");
    Next(ink::emphasis, "傾き…");
    Next(ink::answer, "5");
    NewRow(60, ink::emphasis, "切片…", -38);
    Next(ink::answer, "-3");
}

// The heading shared by topics 4 to 6: the problem number is passed to PageHeading after the page
// title.
void Grebe::ProblemHeadingCells(std::string_view number) {
    TopicScreen(area::screen, 76);
    PenWidth(5);
    PageHeading(cursor.margin, cursor.row, "P74 基本の問題", 44, number);
}

// Opens a graph problem. The heading is drawn first, then a gridded plane from -6 to 6 on both
// axes. The caller draws its lines on the returned view.
Lesson::PlaneView Grebe::GraphProblemOpening(std::string_view number) {
    ProblemHeadingCells(number);
    return PlaneAt({.left = 380, .top = 100, .xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 6, .grid = true});
}

void Grebe::BasicProblemFourGraphs() {
    const PlaneView plane = GraphProblemOpening("4");
    plane.GraphOf({.a = 3, .b = -4, .colour = ink::emphasis, .label = "(1)", .labelDx = -27, .labelDy = -44});
    // 1.0f / 3 divides in float; 1 / 3 would be integer division and give a flat line of slope 0.
    plane.GraphOf(
        {.a = 1.0f / 3, .b = 2, .colour = ink::answer, .label = "(2)", .labelDx = -27, .labelDy = -44});
}

void Grebe::BasicProblemFiveGraphs() {
    const PlaneView plane = GraphProblemOpening("5");

    // Each line's arrows give its slope as rise over run: 2 is rise 2 over run 1, and -2/3 is rise
    // -2 over run 3.
    static constexpr ArrowedLine lines[] = {
        {.a = 2, .b = 1, .label = "(1)", .labelDx = -27, .labelDy = -44, .run = 1, .rise = 2},
        {.a = -2.0f / 3, .b = -3, .label = "(2)", .labelDx = -54, .labelDy = 0, .run = 3, .rise = -2},
    };
    for (const ArrowedLine& line : lines) LineWithSlopeArrows(plane, line);

    NewRow(70, ink::text, "(1)");
    Next(ink::answer, "y=2x+1");
    NewRow(70, ink::text, "(2)");
    Next(ink::answer, "y=-ﾀ2/3ﾀx-3");
}

// Problem 6 traced. In (1), slope 2 through (1,-1) gives -1=2+b, so b=-3. In (2), the line passes
// through (-3,3) and (3,5); adding ① and ② cancels a, giving 8=2b and b=4; then 3=-3a+4 gives
// a=1/3.
void Grebe::BasicProblemSixAnswers() {
    ProblemHeadingCells("6");
    NewRow(60, ink::text, "(1)", -38);
    Next(ink::emphasis, "求める式をy=2x+b");
    Next(ink::text, "とする。");
    NewRow(50, ink::text, "x=1,y=-1を代入して");
    NewRow(50, ink::text, "-1=2*1+b=2+b");
    NewRow(50, ink::text, "b=-1-2=-3");
    NewRow(50, ink::answer, "答 y=2x-3");
    NewRow(80, ink::text, "(2)", -38);
    Next(ink::emphasis, "求める式をy=ax+b");
    Next(ink::text, "とする。");
    NewRow(50, ink::text, "x=-3,y=3とx=3,y=5を代入して");
    BracedSystem(cursor.margin, cursor.row + 50, "3=-3a+b…①", "5= 3a+b…②");

    // The elimination is written in a second column, at x 760 near the top, beside the work on the
    // left. The NewRow calls after this continue from the moved cursor.
    cursor.margin = 760;
    cursor.row = 30;
    Put(cursor.margin, cursor.row, ink::emphasis, "①+②");
    const Columns columns = ColumnsAt(cursor.margin, cursor.row + 50, "3=-3a+b", "5= 3a+b", "+");
    // The sum 8=2b goes 50 below the lower of the two stacked equations, and b=4 goes 50 below
    // that.
    const Num resultRow = columns.lowerRow + 50;
    Put(columns.column, resultRow, ink::text, "8=   2b");
    Put(columns.column, resultRow + 50, ink::emphasis, "b=4");
    NewRow(50, ink::emphasis, "b=4 を①に代入して");
    NewRow(50, ink::text, "3=-3a+4");
    NewRow(50, ink::text, "-3a=3-4=-1");
    NewRow(70, ink::emphasis, "  a=ﾀ1/3ﾀ");
    NewRow(70, ink::answer, "答 y=ﾀ1/3ﾀx+4");
}

}  // namespace lesson
