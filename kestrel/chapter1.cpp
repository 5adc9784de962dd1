// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 1: a review of proportion (y=2x) and inverse proportion (y=6/x).
#include "kestrel/kestrel_program.h"

namespace lesson {

// The chapter's goal and its two topics; each topic row pairs a menu label with the member that
// draws it, a topic kind and a description, and the two topic functions below are reached only
// through this table.
const Chapter<Kestrel> Kestrel::kFunctionReview{
    .goal = {"比例、反比例の復習をしよう。"},
    .prefix = " ",
    .topics =
        {{"表式,変化の様子", &Kestrel::ProportionTablesTopic, TopicKind::example,
          "比例 y=2x と反比例 y=6/x の表から式を求め、x が増えるときの y の変わり方を比べる復習。"},
         {"グラフ", &Kestrel::ProportionGraphsTopic, TopicKind::example,
          "y=2x と y=6/x "
          "のグラフを選び、比例のグラフ（原点を通る直線）と反比例のグラフ（双曲線）の特徴をまとめる復習。"}},
};

void Kestrel::ProportionTablesTopic() {
    // The cell borders take the pen width in force; fix the one a pupil sees
    // on the way in from the menu, whatever ran before.
    PenWidth(3);
    TopicScreen(area::screen, 44);
    const CellStyle cell{.width = 44, .colour = ink::emphasis};

    Put(44, 30, ink::heading, "課1 ");
    NewRow(70, ink::text, "①比例");
    cursor.row += 50;
    Cell(44, cursor.row, cell, "x");
    Cell(cursor.end, cursor.row, cell, "…");
    // Each Cell starts at cursor.end, the right edge of the one before, so a row builds left to
    // right: "x", "…", the values 0 to 3 and a closing "…", seven cells.
    for (int x = 0; x <= 3; ++x) Cell(cursor.end, cursor.row, cell, NumberText(static_cast<Num>(x)));
    Cell(cursor.end, cursor.row, cell, "…");
    // Taken after the x row, whose seven cells match the y rows', so it is the tables' right edge;
    // the question column and the later erase box are placed from it.
    const Num tableRight = cursor.end;
    cursor.row += 50;
    Cell(44, cursor.row, cell, "y");
    Cell(cursor.end, cursor.row, cell, "…");
    for (int x = 0; x <= 3; ++x) Cell(cursor.end, cursor.row, cell, NumberText(static_cast<Num>(2 * x)));
    Cell(cursor.end, cursor.row, cell, "…");

    NewRow(70, ink::text, "②反比例");
    cursor.row += 50;
    Cell(44, cursor.row, cell, "x");
    Cell(cursor.end, cursor.row, cell, "…");
    for (int x = 0; x <= 3; ++x) Cell(cursor.end, cursor.row, cell, NumberText(static_cast<Num>(x)));
    Cell(cursor.end, cursor.row, cell, "…");
    cursor.row += 50;
    Cell(44, cursor.row, cell, "y");
    Cell(cursor.end, cursor.row, cell, "…");
    // 6/x has no value at x=0, so that column holds "*" and the loop starts at 1, giving 6, 3 and
    // 2.
    Cell(cursor.end, cursor.row, cell, "*");
    for (int x = 1; x <= 3; ++x) Cell(cursor.end, cursor.row, cell, NumberText(6 / static_cast<Num>(x)));
    Cell(cursor.end, cursor.row, cell, "…");

    // The right-hand column starts 44 beyond the first table.
    cursor.margin = tableRight + 44;
    Put(cursor.margin, 30, ink::text, "(1)関数の式は？ ");
    // The summary goes on the question's own row, 44 right of where the question text ends.
    const Num questionRow = 30;
    const Num summaryX = cursor.end + 44;

    StepReveal();
    NewRow(90, ink::text, "①y=ax にx=1,y=2を代入して");
    StepReveal();
    NewRow(60, ink::text, "　2=a*1");
    StepReveal();
    Next(ink::text, "　a=2");
    StepReveal();
    Next(ink::emphasis, "　y=2x");
    StepReveal();
    NewRow(90, ink::text, "②y=ﾀa/xﾀ にx=1,y=6を代入して");
    StepReveal();
    NewRow(110, ink::text, "　6=ﾀa/1ﾀ");
    StepReveal();
    Next(ink::text, "　a=6");
    StepReveal();
    Next(ink::emphasis, "　y=ﾀ6/xﾀ");

    StepReveal();
    Put(summaryX, questionRow, ink::text, "①");
    Next(ink::emphasis, "y=2x");
    Next(ink::text, " ②");
    Next(ink::emphasis, "y=ﾀ6/xﾀ");

    StepReveal();
    // Clears a box from the right-hand column's left edge, 60 below the current row, before
    // questions (2) and (3) are written.
    EraseBox(tableRight + 44, cursor.row + 60, tableRight + 44 + 1760, cursor.row + 60 + 1800);
    NewRow(70, ink::text, "(2)xが1ずつ増加するとyは？");
    NewRow(50, ink::text, "①", 44);
    StepReveal();
    Next(ink::emphasis, "2ずつ増加する ");
    NewRow(50, ink::text, "②", 44);
    StepReveal();
    // From the table, y goes 6, 3, 2 for x of 1, 2, 3: it drops by 3, then by 1.
    Next(ink::emphasis, "減少のしかたが一定ではない");
    StepReveal();
    NewRow(70, ink::text, "(3)xが２倍、３倍…となると、yは？");
    NewRow(50, ink::text, "①", 44);
    StepReveal();
    Next(ink::emphasis, "２倍、３倍…となる");
    NewRow(80, ink::text, "②", 44);
    StepReveal();
    // From the table, x doubling from 1 to 2 takes y from 6 to 3, and x of 3 gives 2: 1/2 and 1/3
    // of 6.
    Next(ink::emphasis, "ﾀ1/2ﾀ倍、ﾀ1/3ﾀ倍…となる");
}

void Kestrel::ProportionGraphsTopic() {
    // The graphs' dots take the pen width in force; fix the one a pupil sees
    // on the way in from the menu, whatever ran before.
    PenWidth(3);
    TopicScreen(area::screen, 44);
    Put(44, 30, ink::heading, "課2 ");
    Next(ink::text, "①y=2x ②y=ﾀ6/xﾀ ");
    // The returned plane keeps its axes, so y=-3x and y=-6/x are drawn later on the same grid as
    // the choices.
    const PlaneView plane = DrawGraphChoices();
    NewRow(80, ink::text, "(1)①,②の関数のグラフは？");
    NewRow(50, ink::text, " ①", 44);

    StepReveal();
    // ウ is the line a=2, b=0 and ア the inverse curve a=6, as drawn by DrawGraphChoices.
    Next(ink::emphasis, "ウ ");
    Next(ink::text, " ②");
    StepReveal();
    Next(ink::emphasis, "ア");
    StepReveal();
    NewRow(70, ink::text, "(2)グラフの特徴は？");
    NewRow(50, ink::text, "①", 44);
    StepReveal();
    Next(ink::emphasis, "原点を通る直線");
    NewRow(50, ink::text, "a>0のとき右上がり", 88);
    StepReveal();
    NewRow(50, ink::text, "a<0のとき右下がり", 88);
    plane.GraphOf({.a = -3, .b = 0, .colour = ink::heading, .label = "y=-3x", .labelDx = -88});
    NewRow(50, ink::text, "②", 44);
    StepReveal();
    Next(ink::emphasis, "双曲線 ");
    Next(ink::text, "a<0のときは図の位置");
    plane.GraphOf({.kind = Curve::Inverse,
                   .a = -6,
                   .b = 0,
                   .colour = ink::emphasis,
                   .label = "y=-ﾀ6/xﾀ",
                   // Under the curve's right end: farther left it stands on
                   // the curve, which bends down under it.
                   .labelDx = -68,
                   .labelDy = 46});
}

// A plane from -6 to 6 on both axes, 30 per step, with three labelled choices: ア the inverse curve
// a=6, イ the line a=1, b=1, ウ the line a=2, b=0; returned for more graphs.
Lesson::PlaneView Kestrel::DrawGraphChoices() {
    const PlaneView plane =
        PlaneAt({.left = 748, .top = 100, .xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 6, .step = 30});
    plane.GraphOf(
        {.kind = Curve::Inverse, .a = 6, .b = 0, .colour = ink::emphasis, .label = "ア", .labelDy = -40});
    plane.GraphOf({.a = 1, .b = 1, .colour = ink::text, .label = "イ"});
    plane.GraphOf({.a = 2, .b = 0, .colour = ink::heading, .label = "ウ", .labelDy = -30});
    return plane;
}

}  // namespace lesson
