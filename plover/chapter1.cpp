// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 1: how long a drink in a cool bag stays at 10℃ or below, found from
// five measurements by a table, a graph and an equation.
#include <string_view>

#include "plover/plover_program.h"

namespace lesson {

namespace {

// Six time headings, in minutes, for the top row of the table; the sixth, "?", is the unknown time
// that CoolBagAnswerCell later covers with "100". kTemperatures pairs each with a temperature, its
// sixth entry being the 10℃ target, so a table can have at most six data columns.
constexpr std::string_view kTimes[6] = {"20", "30", "40", "50", "60", "?"};
constexpr std::string_view kTemperatures[6] = {"5.2", "5.8", "6.5", "7.0", "7.6", "10.0"};
// Numeric copies of the five measured temperatures, for CoolBagPoint to plot; the 10℃ point is not
// plotted but read off the line.
constexpr Num kTemperatureValues[5] = {5.2f, 5.8f, 6.5f, 7.0f, 7.6f};
// Labels for the arcs under the table, arc k taking entry k-1. The first four are the rises
// between neighbouring measurements (5.8-5.2=0.6, 6.5-5.8=0.7, 7.0-6.5=0.5, 7.6-7.0=0.6); the
// fifth, 2.4, is 10-7.6, the rise still needed from the last measurement to the target.
constexpr std::string_view kIncreases[5] = {"0.6", "0.7", "0.5", "0.6", "2.4"};

// The table: a head column, then data columns, two rows.
constexpr Num kHeadWidth = 152;
// CoolBagArc takes 2 * kRowHeight as the bottom of the two-row table, so the arcs hang from its
// lower edge.
constexpr Num kColumnWidth = 105;
constexpr Num kRowHeight = 50;

// Data columns are counted from 1, column 1 starting right after the head column; for example
// table.x = 34 and k = 6 give 34 + 152 + 105 * 5 = 711.
Num DataColumnLeft(Point table, int k) {
    return table.x + kHeadWidth + kColumnWidth * static_cast<Num>(k - 1);
}

// 10℃ on the line, at 100 minutes.
constexpr Num kReadingMinutes = 100, kReadingDegrees = 10;

}  // namespace

// Each topic pairs a short label with the member that draws it, a kind and a description; the two
// hints run the same step sequences as the table and graph methods and stop before the answers.
const Chapter<Plover> Plover::kCoolBag{
    .goal = {"保冷バックに入れた飲み物が、10℃以下に保てる時間を考えよう。"},
    .goalClears = true,
    .topics = {{"P83Q問題", &Plover::CoolBagQuestion, TopicKind::explanation,
                "教科書83ページのＱ：保冷バックに入れた飲み物の温度の表から、10℃以下に保てる時間をどう調べる"
                "かを考える。"},
               {"表", &Plover::CoolBagTableMethod, TopicKind::example,
                "表で調べる：10分ごとの温度の上がり方と変化の割合から、10℃になる時間（100分後）を求める。"},
               {"グラフ", &Plover::CoolBagGraphMethod, TopicKind::example,
                "グラフで調べる：点をとって直線をひき、10℃になる時間を読む。"},
               {"式", &Plover::CoolBagEquationMethod, TopicKind::example,
                "式で調べる：y=0.06x+4 を求め、y=10 を代入して時間を求める。"},
               {"まとめ", &Plover::CoolBagSummary, TopicKind::explanation,
                "表・グラフ・式の三つの調べ方のまとめと、温度を時間の1次関数とみなしたこと。"},
               {"表ヒント", &Plover::CoolBagTableHint, TopicKind::explanation,
                "表で調べるときの手がかり：最初の問いだけを示し、答えは示さない。"},
               {"グラフヒント", &Plover::CoolBagGraphHint, TopicKind::explanation,
                "グラフで調べるときの手がかり：点をうつところまでを示し、答えは示さない。"}},
};

// ---- The table, the plane and their marks ---------------------------------------

void Plover::CoolBagDataTable(Point at, int columns, std::string_view timeHead,
                              std::string_view temperatureHead) {
    // cells points into kTimes or kTemperatures, so it holds six entries and a row reads at most
    // that many.
    struct Row {
        std::string_view head;
        const std::string_view* cells;
        Num top;
        Colour fill;
    };
    // The time row sits at the table's top and the temperature row one row height below it, in the
    // accent fill.
    const Row rows[2] = {{timeHead, kTimes, at.y, ink::page},
                         {temperatureHead, kTemperatures, at.y + kRowHeight, ink::accent}};
    // Each row is its head cell followed by its data cells, all with the same border and fill, so
    // the two rows line up column for column.
    for (const Row& row : rows) {
        Cell(at.x, row.top,
             {.width = kHeadWidth, .height = kRowHeight, .border = ink::emphasis, .fill = row.fill},
             row.head);
        // columns must stay within 1 to 6: 5 shows only the measurements, while 6 also shows the
        // "?" and 10.0 column.
        for (int k = 1; k <= columns; ++k) {
            Cell(DataColumnLeft(at, k), row.top,
                 {.width = kColumnWidth, .height = kRowHeight, .border = ink::emphasis, .fill = row.fill},
                 row.cells[k - 1]);
        }
    }
}

// Writes "100" in data column 6 of the time row, so the table must already have been drawn at the
// same point with six columns.
void Plover::CoolBagAnswerCell(Point table) {
    // Drawn over the "?" cell; the text cursor stays on the working row.
    const Num row = cursor.row, after = cursor.end;
    // The cell sits at table.y, the top row, where the "?" was drawn.
    Cell(DataColumnLeft(table, 6), table.y,
         {.width = kColumnWidth, .height = kRowHeight, .border = ink::emphasis, .colour = ink::answer},
         "100");
    cursor.row = row;
    cursor.end = after;
}

// The offset 52 is about half of kColumnWidth, which puts each arc end at a column's middle; for
// example table.x = 34 and k = 1 give from.x = 34 + 152 + 52 = 238 and to.x = 343. With k = 5 the
// arc runs from the 60-minute column to the "?" column.
void Plover::CoolBagArc(Point table, int k, std::string_view label, Colour labelColour, Num labelDown) {
    // From the middle of data column k to that of column k+1, under the table.
    const Point from{DataColumnLeft(table, k) + 52, table.y + 2 * kRowHeight};
    const Point to{from.x + kColumnWidth, from.y};
    ArcOver({.from = from,
             .to = to,
             .stepDegrees = 11,
             .labelColour = labelColour,
             .label = label,
             .labelDy = labelDown});
}

// The plane runs from 0 to 140 minutes at 10 per step and from 0 to 11℃ at 0.5 per step, 25 units
// to a step; its left edge at 874 keeps it to the right of a six-column table, which ends at 816
// in the summary.
Lesson::PlaneView Plover::CoolBagPlane() {
    const PlaneView plane = PlaneAt({.left = 874,
                                     .top = 60,
                                     .xTo = 140,
                                     .yTo = 11,
                                     .step = 25,
                                     .grid = true,
                                     .scaleNumbers = false,
                                     .xPerStep = 10,
                                     .yPerStep = 0.5f});
    plane.ScaleNumbers();
    PlaneUnits(plane, "分", 0, "℃", -50, 0);
    return plane;
}

// k runs from 1 to 5, and 20 + 10(k-1) gives 20 to 60 minutes, the same times kTimes shows; for
// example k = 3 plots (40, 6.5).
void Plover::CoolBagPoint(const PlaneView& plane, int k) {
    plane.PointAt(static_cast<Num>(20 + 10 * (k - 1)), kTemperatureValues[k - 1],
                  {.radius = 6, .colour = ink::emphasis});
}

// Draws y = 0.06x + 4 from 0 to 140 minutes; it gives 7.0 at x = 50, the value the equation topic
// substitutes, and 10 at x = 100, the answer.
void Plover::CoolBagLine(const PlaneView& plane) { LineOnPlane(plane, 140, 0.06f, 4, ink::emphasis); }

// (100, 10) lies on the line, since 0.06 * 100 + 4 = 10. The arrow runs across from the y axis,
// and the dot then marks the point that CoolBagReadingDown drops from.
void Plover::CoolBagReadingAcross(const PlaneView& plane) {
    const Point onLine = plane.At(kReadingMinutes, kReadingDegrees);
    ReadingArrow(plane.At(0, kReadingDegrees), onLine);
    BigDot(onLine, ink::answer);
}

// Goes down from the dot on the line to 100 on the minutes axis, so callers draw it after
// CoolBagReadingAcross.
void Plover::CoolBagReadingDown(const PlaneView& plane) {
    ReadingArrow(plane.At(kReadingMinutes, kReadingDegrees), plane.At(kReadingMinutes, 0));
}

// The common opening for the three method topics; it ends with the cursor after the method's
// sentence, and each caller places its table 60 below cursor.row.
void Plover::CoolBagHeading(std::string_view method) {
    TopicScreen(area::wide, 76);
    PenWidth(5);
    Put(76, 30, ink::emphasis, "いつまで冷たく保てる？");
    Next(ink::text, method, 40);
}

// ---- Topic 1: the question ----------------------------------------------------------

void Plover::CoolBagQuestion() {
    TopicScreen(area::wide, 76);
    PenWidth(5);
    Put(76, 30, ink::text, "飲み物を冷たいと感じる温度は、10℃以下といわれている。");
    Put(40, 80, ink::emphasis, "Q 気温が30℃のとき、保冷バックに入れた飲み物は、");
    Put(76, 130, ink::emphasis, "どのくらいの間10℃以下に保てるでしょうか？");
    StepReveal();
    NewRow(60, ink::text, "<気温が30℃のときの飲み物の温度変化>");
    // Five columns only: the question shows the measurements without the "?" column.
    CoolBagDataTable({cursor.margin, cursor.row + 60}, 5);
    StepReveal();
    NewRow(60, ink::emphasis, "Q どのようにして調べますか?", -36);
    StepReveal();
    NewRow(50, ink::heading, "① 表で、10分ごとの温度の変化から10℃になる時間を調べる。");
    StepReveal();
    NewRow(50, ink::heading, "② 点をとって、グラフで10℃になる時間を調べる。");
}

// ---- Topic 2: the table method, and its hint -------------------------------------------

Point Plover::CoolBagTableSteps(bool labelled) {
    // Shared by CoolBagTableMethod and CoolBagTableHint; it returns the table's corner so the
    // method can add the fifth arc and the answer cell to the same table.
    CoolBagHeading("表で調べよう。");
    const Point table{cursor.margin, cursor.row + 60};
    CoolBagDataTable(table, 6);
    StepReveal();
    NewRow(120, ink::text, "①10分ごとの温度の変化は?", -36);
    StepReveal();
    // One reveal before each arc brings in the rises one at a time; only four are drawn here
    // because the fifth, to the "?" column, belongs to step ③ of the method.
    for (int k = 1; k <= 4; ++k) {
        StepReveal();
        // With labelled false the hint gets bare arcs, which shows where to look without giving
        // the rises.
        CoolBagArc(table, k, labelled ? kIncreases[k - 1] : "");
    }
    return table;
}

void Plover::CoolBagTableMethod() {
    const Point table = CoolBagTableSteps(true);
    StepReveal();
    Next(ink::emphasis, " およそ0.6℃ずつ上がっている。");
    StepReveal();
    NewRow(50, ink::heading, "変化の割合が一定と考えられる。");
    StepReveal();
    NewRow(50, ink::emphasis, "②変化の割合は?　", -36);
    StepReveal();
    // The typical rise of 0.6℃ per 10 minutes gives 0.06℃ a minute.
    Next(ink::text, "0.6/10=");
    Next(ink::answer, "0.06  ");
    StepReveal();
    NewRow(50, ink::text, "③7.6℃から10℃までの差は?　", -36);
    StepReveal();
    Next(ink::text, "10-7.6=");
    Next(ink::answer, "2.4  ");
    // The fifth arc, 7.6 to 10℃, appears once its 2.4 has been worked out, and in the heading
    // colour rather than the default.
    CoolBagArc(table, 5, kIncreases[4], ink::heading);
    StepReveal();
    NewRow(50, ink::heading, "④10℃になるのは?", -36);
    StepReveal();
    NewRow(50, ink::emphasis, "2.4℃上がるのは ");
    StepReveal();
    // 2.4 / 0.06 = 40 minutes after the last measurement at 60 minutes, hence 60 + 40 = 100.
    Next(ink::text, "2.4/0.06=");
    Next(ink::answer, "40(分)  ");
    StepReveal();
    NewRow(50, ink::emphasis, "10℃になるのは ");
    StepReveal();
    Next(ink::text, "60+40=");
    Next(ink::answer, "100(分)  ");
    // Fills the "?" only after the sum, so the answer reaches the table last.
    CoolBagAnswerCell(table);
}

void Plover::CoolBagTableHint() { CoolBagTableSteps(false); }

// ---- Topic 3: the graph method, and its hint -------------------------------------------

Lesson::PlaneView Plover::CoolBagGraphSteps() {
    // Shared by CoolBagGraphMethod and CoolBagGraphHint; the hint stops after the points, and the
    // method goes on with the returned plane.
    CoolBagHeading("グラフで調べよう。");
    const Point table{cursor.margin, cursor.row + 60};
    CoolBagDataTable(table, 5);
    const PlaneView plane = CoolBagPlane();
    StepReveal();
    // kRowHeight + 60 below the table's top puts the text just under the second row.
    Put(40, table.y + kRowHeight + 60, ink::text, "①点をうつと ");
    StepReveal();
    // A reveal after each point brings the five points in one at a time.
    for (int k = 1; k <= 5; ++k) {
        CoolBagPoint(plane, k);
        StepReveal();
    }
    return plane;
}

void Plover::CoolBagGraphMethod() {
    const PlaneView plane = CoolBagGraphSteps();
    StepReveal();
    Next(ink::emphasis, "ほぼ1つの直線上に並んでいる。");
    StepReveal();
    Put(38, cursor.row + 60, ink::heading, "②直線をひく。");
    StepReveal();
    // The line comes before the reading, since the reading ends at a point on it.
    CoolBagLine(plane);
    StepReveal();
    Put(38, cursor.row + 60, ink::emphasis, "③y=10 のときの xの値を読む。");
    StepReveal();
    NewRow(50, ink::emphasis, "y=10のとき ");
    CoolBagReadingAcross(plane);
    StepReveal();
    CoolBagReadingDown(plane);
    Next(ink::answer, "x=100");
    Put(38, cursor.row + 60, ink::answer, "10℃になるのは100分後");
}

void Plover::CoolBagGraphHint() { CoolBagGraphSteps(); }

// ---- Topic 4: the equation method -------------------------------------------------------

void Plover::CoolBagEquationMethod() {
    CoolBagHeading("式で調べよう。");
    const Point table{cursor.margin, cursor.row + 60};
    // Six columns with x and y heads, so the columns read as values of the function.
    CoolBagDataTable(table, 6, "x(分)", "y(℃)");
    // All four arcs come at once, with no reveal between them, since the rises were already found
    // in the table topic.
    for (int k = 1; k <= 4; ++k) CoolBagArc(table, k, kIncreases[k - 1]);
    StepReveal();
    NewRow(120, ink::heading, "①変化の割合は?　", -36);
    StepReveal();
    Next(ink::text, "0.6/10=");
    Next(ink::answer, "0.06  ");
    StepReveal();
    NewRow(60, ink::heading, "②式は?　", -36);
    StepReveal();
    Next(ink::emphasis, "y=0.06x+b");
    Next(ink::text, "とする。");
    StepReveal();
    // Any measured pair would do; (50, 7.0) gives 0.06 * 50 = 3 and so b = 4.
    NewRow(50, ink::emphasis, "x=50,y=7.0 を代入して");
    StepReveal();
    NewRow(50, ink::text, "7=0.06*50+b ");
    StepReveal();
    Next(ink::text, "7=3+b ");
    StepReveal();
    Next(ink::text, "b=7-3=4 ");
    StepReveal();
    Next(ink::emphasis, "y=0.06x+4 ");
    StepReveal();
    NewRow(50, ink::heading, "③10℃になる時間は?　", -36);
    StepReveal();
    Next(ink::emphasis, " y=10 を代入して");
    StepReveal();
    NewRow(50, ink::text, "10=0.06x+4");
    StepReveal();
    // 6 / 0.06 = 100, the same 100 minutes as the table and the graph.
    NewRow(50, ink::text, "0.06x=10-4=6 ");
    Next(ink::answer, "x=100");
}

// ---- Topic 5: the summary ----------------------------------------------------------------

void Plover::CoolBagSummary() {
    TopicScreen(area::wide, 76);
    PenWidth(5);
    // Six columns reach the plane of the graph method: the table stands a
    // little left of the margin, so that its right rule keeps clear of the
    // scale number 10.
    const Point table{34, 30};
    CoolBagDataTable(table, 6);
    StepReveal();
    Put(40, cursor.row + 107, ink::text, "①");
    Next(ink::emphasis, "変化の割合は　");
    StepReveal();
    // All five arcs at once, the 2.4 included; labelDown of -10 sets each label 10 units higher
    // than the default.
    for (int k = 1; k <= 5; ++k) CoolBagArc(table, k, kIncreases[k - 1], ink::text, -10);
    StepReveal();
    Next(ink::text, "0.6/10=");
    Next(ink::answer, "0.06  ");
    StepReveal();
    NewRow(50, ink::emphasis, "2.4℃上がるのは ");
    Next(ink::text, "2.4/0.06=");
    Next(ink::answer, "40(分)  ");
    StepReveal();
    NewRow(50, ink::emphasis, "10℃になるのは ");
    Next(ink::text, "60+40=");
    Next(ink::answer, "100(分)  ");
    // Covers the "?" with 100 only after the time has been worked out, as in the table method.
    CoolBagAnswerCell(table);
    StepReveal();
    // The plane stands to the right of the table, whose right edge is at 34 + 152 + 6 * 105 = 816.
    const PlaneView plane = CoolBagPlane();
    // Sections 52 apart, not 60, from 107 under the table: the last row stays above the status band.
    NewRow(52, ink::text, "②グラフでは、", -36);
    StepReveal();
    // The points appear together, unlike in the graph method.
    for (int k = 1; k <= 5; ++k) CoolBagPoint(plane, k);
    StepReveal();
    Next(ink::emphasis, "直線になる。");
    CoolBagLine(plane);
    StepReveal();
    NewRow(50, ink::emphasis, "y=10のとき ");
    CoolBagReadingAcross(plane);
    StepReveal();
    CoolBagReadingDown(plane);
    Next(ink::answer, "x=100");
    StepReveal();
    NewRow(52, ink::text, "③直線の式は、", -36);
    StepReveal();
    Next(ink::emphasis, "y=0.06x+4");
    StepReveal();
    NewRow(50, ink::emphasis, "y=10を代入して ");
    Next(ink::text, "10=0.06x+4 ");
    Next(ink::answer, "x=100");
    StepReveal();
    NewRow(52, ink::heading, "Q 何と何の間にどんな関係があるとみなしましたか?", -36);
    StepReveal();
    NewRow(50, ink::answer, "温度は時間の1次関数とみなして考えた。");
}

}  // namespace lesson
