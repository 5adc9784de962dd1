// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 2: what a linear function is, taught on boiling water, a filling
// container, a burning incense stick and textbook exercises.
#include <string_view>

#include "kestrel/kestrel_program.h"

namespace lesson {

// Each row of the topic table gives a menu label, the member that draws the topic, its kind and a
// description.
const Chapter<Kestrel> Kestrel::kLinearFunction{
    .goal = {"1次関数の意味を知り、式に表そう。"},
    .goalClears = true,
    .topics = {{"58Qお湯", &Kestrel::BoilingWaterQuestion, TopicKind::explanation,
                "教科書58ページのＱ：お湯を沸かすときの時間と水温の表とグラフから、水温が一定の割合で上がるこ"
                "とを見る。"},
               {"60Q", &Kestrel::BoilingWaterEquation, TopicKind::example,
                "水温 y を時間 x の式 y=8x+20 に表し、80℃になる時間を求める（教科書60ページのＱ）。"},
               {"問1,2", &Kestrel::BoilingWaterAnswers, TopicKind::answer,
                "教科書60ページ問1・問2の解答（中火のときの式と、強火と中火のガス代の比べ方）。"},
               {"意味", &Kestrel::LinearFunctionDefinition, TopicKind::explanation,
                "1次関数 y=ax+b の意味と、いくつかの式から1次関数を選ぶ問い。"},
               {"例１", &Kestrel::WaterDepthExample, TopicKind::example,
                "例1：一定の割合で深くなる水の深さを式に表し、1次関数かどうかを調べる。"},
               {"例2", &Kestrel::IncenseExample, TopicKind::example,
                "例2：一定の割合で短くなる線香の長さを式に表し、1次関数かどうかを調べる。"},
               {"問３", &Kestrel::PetrolAnswer, TopicKind::answer,
                "教科書61ページ問3の解答（ガソリンの残りの量を表す式）。"},
               {"問4", &Kestrel::SquareRectangleExercise, TopicKind::answer,
                "教科書61ページ問4の解答（正方形の周の長さは1次関数、面積が一定の長方形の縦と横は1次関数でな"
                "い）。"}},
};

// ---- Boiling water ----------------------------------------------------------------

void Kestrel::BoilingWaterQuestion() {
    TopicScreen(area::wide, 40);
    // Cell borders take the pen width in force, so the gas table below is drawn at 5.
    PenWidth(5);
    Put(40, 30, ink::heading, "お湯を沸かすとき、中火と強火ではどちらが安い？");

    // One row of the gas table: its fill and its flame and hourly cost texts; the accent-filled
    // first row is the heading.
    struct GasRow {
        Colour fill;
        std::string_view flame, cost;
    };
    static constexpr GasRow gasCosts[] = {
        {ink::accent, "火力", "ガス代(1時間)"},
        {ink::page, "強火(2.97kW)", "約36円"},
        {ink::paleCyan, "中火(1.68kW)", "約20円"},
        {ink::page, "弱火(0.38kW)", "約5円"},
    };
    // Rows start 60 below the current row and step down by their height of 55, so the four rows
    // touch and span 220.
    Num rowTop = cursor.row + 60;
    for (const GasRow& row : gasCosts) {
        const CellStyle cell{.width = 360, .height = 55, .border = ink::emphasis, .fill = row.fill};
        // Two 360-wide columns side by side: the flame at the margin, the cost 360 to its right.
        Cell(cursor.margin, rowTop, cell, row.flame);
        Cell(cursor.margin + 360, rowTop, cell, row.cost);
        rowTop += 55;
    }

    StepReveal();
    NewRow(120, ink::emphasis, "沸くまでの時間がわかれば比べられる。");
    StepReveal();
    NewRow(100, ink::heading, "時間を知るために、水の温度の上がり方を調べよう。");

    StepReveal();
    TopicScreen(area::wide, 38);
    PenWidth(5);
    Put(38, 30, ink::answer, "強火のときの温度の上がり方は？");

    // One row of the heating table: a head and three values. The six minutes are split into two
    // pairs of rows, minutes 0 to 2 and then 3 to 5, each pair with its own time row.
    struct HeatRow {
        Colour fill;
        std::string_view head, values[3];
    };
    static constexpr HeatRow heating[] = {
        {ink::page, "時間(分)", {"0", "1", "2"}},
        {ink::accent, "温度(℃)", {"20.0", "28.0", "36.0"}},
        {ink::page, "時間(分)", {"3", "4", "5"}},
        {ink::accent, "温度(℃)", {"44.1", "52.1", "60.0"}},
    };
    // rowTop is reused, restarting 60 below the current row for the heating table.
    rowTop = cursor.row + 60;
    for (const HeatRow& row : heating) {
        Cell(cursor.margin, rowTop, {.width = 152, .border = ink::emphasis, .fill = row.fill}, row.head);
        for (int k = 1; k <= 3; ++k) {
            // Value cells sit at fixed x of 190, 304 and 418, 114 apart; 190 is 38 + 152, where
            // the head cell ends when the margin is 38, the x of this screen's heading.
            Cell(190 + 114 * static_cast<Num>(k - 1), rowTop,
                 {.width = 114, .border = ink::emphasis, .fill = row.fill}, row.values[k - 1]);
        }
        rowTop += 50;
    }

    StepReveal();
    // From the table, 20, 28, 36 rise by 8.0 each, and 44.1, 52.1, 60.0 by 8.1, 8.0 and 7.9, hence
    // "about".
    NewRow(50, ink::emphasis, "1分間におよそ8.0℃ずつ上がっている。");
    StepReveal();
    NewRow(50, ink::heading, "時間と温度の関係は？比例、反比例？");
    StepReveal();
    NewRow(50, ink::emphasis, "どちらでもない。");
    StepReveal();
    StepReveal();
    const PlaneView plane = DrawHeatingPlane();
    // Points come from y=8x+20, not the measured values: minute 0 gives 20, minute 5 gives 60, one
    // point per reveal.
    for (int minute = 0; minute <= 5; ++minute) {
        StepReveal();
        plane.PointAt(static_cast<Num>(minute), static_cast<Num>(8 * minute + 20),
                      {.radius = 6, .colour = ink::emphasis});
    }
    StepReveal();
    StepReveal();
    NewRow(50, ink::heading, "点をとった図の特徴は？");
    StepReveal();
    // The line runs for x from 0 to 10, where 8*10+20=100, inside the plane's top of 104.
    plane.GraphOf({.a = 8, .b = 20, .colour = ink::emphasis}, {.xFrom = 0, .xTo = 10});
    StepReveal();
    NewRow(50, ink::emphasis, "点が一直線上に並んでいる。");
    StepReveal();
    NewRow(50, ink::heading, "水の温度は何にともなって変化していますか？");
    StepReveal();
    NewRow(50, ink::emphasis, "熱し始めてからの時間");
}

// A gridded plane from 0 to 17 minutes and 0 to 104 degrees, 20 per step; scaleNumbers is off in
// the setup and ScaleNumbers draws them afterwards. At 4 degrees a step the vertical axis is 104/4
// = 26 steps tall, so the ℃ label at step 28 stands above it.
Lesson::PlaneView Kestrel::DrawHeatingPlane() {
    // One grid step is a minute across and 4 degrees up.
    const PlaneView plane = PlaneAt({.left = 880,
                                     .top = 60,
                                     .xFrom = 0,
                                     .xTo = 17,
                                     .yFrom = 0,
                                     .yTo = 104,
                                     .step = 20,
                                     .grid = true,
                                     .scaleNumbers = false,
                                     .yPerStep = 4});
    plane.ScaleNumbers();
    const Point minutes = plane.AtStep(16, 0), degrees = plane.AtStep(0, 28);
    // The axis's unit right of the last scale number, as far from it as
    // numbers keep apart: it names the axis, not that number.
    TableText(minutes.x + 14, minutes.y, ink::text, "分");
    TableText(degrees.x - 50, degrees.y, ink::text, "℃");
    return plane;
}

void Kestrel::BoilingWaterEquation() {
    TopicScreen(area::wide, 38);
    PenWidth(5);
    // The same plane and line as in the question topic, drawn again on this new screen; the plane
    // is not kept.
    DrawHeatingPlane().GraphOf({.a = 8, .b = 20, .colour = ink::emphasis}, {.xFrom = 0, .xTo = 10});

    Put(38, 30, ink::heading, "x分後の水の温度をy℃として、");
    NewRow(50, ink::heading, "　yをxの式で表してみよう。");
    StepReveal();
    NewRow(50, ink::text, "1分間に8℃上がるからx分間では、");
    StepReveal();
    Next(ink::emphasis, "8x℃");
    StepReveal();
    NewRow(50, ink::text, "最初の水の温度は、");
    StepReveal();
    Next(ink::emphasis, "20℃");
    StepReveal();
    NewRow(50, ink::text, "したがって、");
    Next(ink::answer, "y=");
    StepReveal();
    Next(ink::answer, "8x+20");
    StepReveal();
    NewRow(60, ink::heading, "yはxの関数といえますか？");
    StepReveal();
    Next(ink::answer, "いえる", 30);
    StepReveal();
    NewRow(60, ink::heading, "80℃になるのは、熱し始めてから何分後ですか？");
    StepReveal();
    NewRow(50, ink::text, "x分後に80℃になるとすると、");
    NewRow(50, ink::text, "y=8x+20　だから");
    StepReveal();
    Next(ink::text, "80=8x+20", 38);
    StepReveal();
    NewRow(50, ink::emphasis, "8x+20=80");
    StepReveal();
    // 80-20=60, then x=60/8=7.5 minutes.
    NewRow(50, ink::text, "8x=80-20=60");
    // The last row stands 6 up, clear of the status band; the exercise's
    // text ends 10 short of the origin's "0" above it.
    NewRow(44, ink::emphasis, "x=7.5");
    Next(ink::answer, "7.5分後", 80);
    StepReveal();
    Next(ink::heading, "教科書P60 問1をしなさい。", 20);
}

void Kestrel::BoilingWaterAnswers() {
    TopicScreen(area::text, 114);
    Put(114, 30, ink::emphasis, "教科書P60 問1　解答");
    StepReveal();
    NewRow(50, ink::text, "(1)60℃上がるのに 12分かかったから", -76);
    NewRow(50, ink::text, "60/12=5 1分間に");
    Next(ink::answer, "5℃");
    Next(ink::text, "ずつ上がる。");
    StepReveal();
    NewRow(70, ink::text, "(2)1分間に5℃ずつ上がるからx分間では、", -76);
    Next(ink::emphasis, "5x℃");
    NewRow(50, ink::text, "最初の水の温度は、");
    Next(ink::emphasis, "20℃");
    NewRow(50, ink::text, "したがって、");
    Next(ink::answer, "y=5x+20");
    StepReveal();
    NewRow(70, ink::heading, "教科書P60 問2をしなさい。", -76);
    StepReveal();
    NewRow(50, ink::text, "80℃になるまで強火は7.5分、中火は12分かかるから");
    StepReveal();
    // Hourly costs from the gas table, 36 yen on high and 20 on medium, scaled to minutes:
    // 36/60*7.5=4.5 and 20/60*12=4.
    NewRow(70, ink::text, "強火は　ﾀ36/60ﾀ*7.5=");
    StepReveal();
    Next(ink::emphasis, "4.5(円)");
    StepReveal();
    Next(ink::text, "中火は　ﾀ20/60ﾀ*12=", 40);
    StepReveal();
    Next(ink::emphasis, "4(円)");
    StepReveal();
    NewRow(70, ink::text, "したがって、");
    Next(ink::answer, "中火の方がガス代が安くなる。");
}

// ---- Definition ---------------------------------------------------------------------

void Kestrel::LinearFunctionDefinition() {
    TopicScreen(area::screen, 76);
    PenWidth(5);
    Frame({38, 16}, 532, 275, ink::answer);

    Put(76, 30, ink::emphasis, "<１次関数の意味>");
    NewRow(50, ink::text, "2つの変数x,yについて、");
    NewRow(50, ink::answer, "y=ax+b");
    Next(ink::text, "(yがxの1次式)");
    NewRow(50, ink::text, "と表すことができるとき");
    NewRow(50, ink::answer, "yはxの１次関数");
    Next(ink::text, "であるという。");

    StepReveal();
    NewRow(70, ink::emphasis, "ax");
    Next(ink::text, "…xに比例する部分");
    NewRow(50, ink::emphasis, " b");
    Next(ink::text, "…定数の部分");

    StepReveal();
    // The exercise moves to a right-hand column: margin and row reset so the next NewRow starts
    // near the top at x 646.
    cursor.margin = 646;
    cursor.row = 30;
    NewRow(30, ink::emphasis, "課 次の関数で、１次関数はどれですか。", -38);
    NewRow(60, ink::text, "①y=8x+20 ②y=-ﾀ6/xﾀ");
    NewRow(60, ink::text, "③y=-2x+5 ④y=-2x");

    StepReveal();
    // ① and ③ have the form y=ax+b, ④ is the case b=0, and ② has x in the denominator, so it is
    // left out.
    NewRow(50, ink::answer, "答　①,③,④");
}

// ---- Water depth ----------------------------------------------------------------------

void Kestrel::WaterDepthExample() {
    TopicScreen(area::text, 38);
    Put(38, 30, ink::text, "例１　深さ3cmのところまで水が入っている。");
    NewRow(50, ink::text, "1分間に深さが2cmずつ増加する。");
    NewRow(50, ink::text, "x分後の深さをycmとするとき、");
    NewRow(50, ink::text, "①yをxの式で表しなさい。");
    NewRow(50, ink::text, "②１次関数ですか。");
    NewRow(50, ink::emphasis, "<解答>");
    const PlaneView paper = SetupDepthFigure();
    DrawDepthScale(paper);

    // The water rises from the 3 cm level: 1, 2, 3 and 4 minutes, then x minutes.
    for (Num rise : {2.0f, 4.0f, 6.0f, 8.0f, 15.0f}) {
        StepReveal();
        PenWidth(3);
        // The fill spans 0 to 10 and covers the scale at 1, so the scale is drawn again after each
        // fill.
        FilledBox(rt::Meaning::panel, paper.At(0, 3), paper.At(10, 3 + rise), ink::text, ink::paleCyan);
        DrawDepthScale(paper);
    }
    const Point label = paper.At(3, 17);
    Label(label.x, label.y, ink::text, "x分後");
    // Along the left wall the depth after x minutes, along the right one its
    // two parts: the rise and the first 3 cm.
    const Point bottom = paper.At(0, 0), afterX = paper.At(0, 18);
    const Point rightBottom = paper.At(10, 0), rightStart = paper.At(10, 3), rightAfterX = paper.At(10, 18);
    ArcOver({.from = afterX, .to = bottom, .label = "y㎝"});
    cursor.margin = 76;

    StepReveal();
    NewRow(50, ink::text, "①1分間に2cm深くなるからx分間では、", -38);
    StepReveal();
    Next(ink::emphasis, "2xcm");
    // Right wall from 18 down to 3: the 2x cm the water has risen.
    ArcOver({.from = rightAfterX, .to = rightStart, .label = "2x㎝"});
    StepReveal();
    NewRow(50, ink::text, "最初の深さは、");
    StepReveal();
    Next(ink::emphasis, "3cm");
    ArcOver({.from = rightStart,
             .to = rightBottom,
             .stepDegrees = 12,
             .labelColour = ink::accent,
             .label = "3㎝"});
    StepReveal();
    NewRow(50, ink::text, "したがって、");
    Next(ink::answer, "y=");
    StepReveal();
    Next(ink::answer, "2x+3");
    StepReveal();
    NewRow(50, ink::text, "②y=ax+b の形で表されるから、", -38);
    StepReveal();
    Next(ink::answer, "1次関数である。");
}

// The container in grid steps from its bottom-left corner: 10 wide and 20
// high, filled to 3.
Lesson::PlaneView Kestrel::SetupDepthFigure() {
    const PlaneView paper = GridFrame(968, 60, 12, 20, 25);

    const Point bottomLeft = paper.At(0, 0), bottomRight = paper.At(10, 0);
    const Point topLeft = paper.At(0, 20), topRight = paper.At(10, 20), water = paper.At(10, 3);
    // The water is filled at pen width 3, then the walls at 5 are drawn over it; only the bottom
    // and the two sides are drawn, so the top stays open.
    PenWidth(3);
    FilledBox(rt::Meaning::panel, bottomLeft, water, ink::text, ink::panel);
    PenWidth(5);
    Segment(rt::Meaning::outline, bottomLeft, bottomRight, ink::text);
    Segment(rt::Meaning::outline, bottomRight, topRight, ink::text);
    Segment(rt::Meaning::outline, bottomLeft, topLeft, ink::text);
    return paper;
}

// A centimetre scale on the left wall, and a ruler one step in from it.
void Kestrel::DrawDepthScale(const PlaneView& paper) {
    // The ruler runs up at x=1 from 0 to 11; ticks from the wall to it mark each cm from 1 to 10,
    // and ticks reaching one step past it mark 5 and 10.
    PenWidth(5);
    Segment(rt::Meaning::axis, paper.At(1, 0), paper.At(1, 11), ink::answer);
    for (int cm = 1; cm <= 10; ++cm) {
        const Num y = static_cast<Num>(cm);
        Segment(rt::Meaning::tick, paper.At(0, y), paper.At(1, y), ink::answer);
    }
    for (int k = 1; k <= 2; ++k) {
        const Num y = static_cast<Num>(5 * k);
        Segment(rt::Meaning::tick, paper.At(1, y), paper.At(2, y), ink::answer);
    }
}

// ---- Incense stick ----------------------------------------------------------------------

void Kestrel::IncenseExample() {
    TopicScreen(area::text, 38);
    Put(38, 30, ink::text, "例2　長さ16cmの線香に火をつけると、");
    NewRow(50, ink::text, "1分間に0.5cmずつ短くなる。");
    NewRow(50, ink::text, "x分後の長さをycmとするとき、");
    NewRow(50, ink::text, "①yをxの式で表しなさい。");
    NewRow(50, ink::text, "②１次関数ですか。");
    NewRow(50, ink::emphasis, "<解答>");
    const PlaneView paper = SetupIncenseFigure();

    // The burning stick stands 5 cm right of the plate's left end; the first
    // one, unlit, at 1 cm.
    const Point top = paper.At(5, 16), foot = paper.At(5, 0), afterX = paper.At(5, 7);
    // The minute label stands at height 19, above the stick's top at 16.
    const Point label = paper.At(3, 19);
    StepReveal();
    // A 15-wide pen draws the stick as a thick bar, grey before it burns.
    PenWidth(15);
    Segment(rt::Meaning::bar, top, foot, ink::grey);

    StepReveal();
    // Sixteen minutes at 0.5 cm each burn the stick from 16 down to 8. Each pass draws the burnt
    // part yellow from the top, labels the minute, waits, then erases a 1140-by-60 strip at 968,85
    // before the next minute.
    for (int minute = 1; minute <= 16; ++minute) {
        // 0.5 cm a minute burnt away from the top.
        Segment(rt::Meaning::bar, top, paper.At(5, 16 - 0.5f * static_cast<Num>(minute)), ink::yellow);
        Label(label.x, label.y, ink::text, NumberText(static_cast<Num>(minute)) + "分後");
        StepReveal();
        EraseBox(968, 85, 968 + 1140, 85 + 60);
    }
    PenWidth(15);
    // The x-minutes state burns down to 7, lower than after 16 minutes, so it reads as a general
    // x.
    Segment(rt::Meaning::bar, top, afterX, ink::yellow);
    Label(label.x, label.y, ink::text, "x分後");
    PenWidth(5);
    // side -1 puts this arc opposite to the 0.5x arc on the same stick, which leaves side unset.
    ArcOver({.from = afterX, .to = foot, .side = -1, .label = "y㎝"});
    cursor.margin = 76;

    StepReveal();
    NewRow(50, ink::text, "①1分間に0.5cm短くなるからx分間では、", -38);
    StepReveal();
    Next(ink::emphasis, "-0.5xcm");
    ArcOver({.from = afterX, .to = top, .label = "0.5x㎝"});
    StepReveal();
    NewRow(50, ink::text, "最初の長さは、");
    StepReveal();
    Next(ink::emphasis, "16cm");
    // The starting length is marked on the unlit stick at x=1, from 16 down to 0.
    ArcOver(
        {.from = paper.At(1, 16), .to = paper.At(1, 0), .stepDegrees = 5, .label = "16㎝", .labelDy = 50});
    StepReveal();
    NewRow(50, ink::text, "したがって、");
    Next(ink::answer, "y=");
    StepReveal();
    Next(ink::answer, "16-0.5x");
    StepReveal();
    NewRow(50, ink::text, "②y=ax+b の形で表されるから、", -38);
    StepReveal();
    Next(ink::answer, "1次関数である。");
    StepReveal();
    Put(44, cursor.row + 90, ink::emphasis, "教科書P61 問3　をしなさい。");
}

// The base plate, the unlit stick at 1 cm and the centimetre scale at 3 cm,
// in centimetres from the plate's left end.
Lesson::PlaneView Kestrel::SetupIncenseFigure() {
    const PlaneView paper = GridFrame(968, 60, 12, 20, 25);

    PenWidth(3);
    // The plate lies just under the 0 line, 8 wide and half a step deep, so both sticks stand on
    // it.
    FilledBox(rt::Meaning::panel, paper.At(0, 0), paper.At(8, -0.5f), ink::text, ink::nextBox);
    PenWidth(15);
    Segment(rt::Meaning::bar, paper.At(1, 16), paper.At(1, 0), ink::grey);
    PenWidth(3);
    // The scale at x=3 has short ticks from 2.5 to 3.5 at each cm up to 16, and wider ticks from 2
    // to 4 at 5, 10 and 15.
    Segment(rt::Meaning::axis, paper.At(3, 16), paper.At(3, 0), ink::answer);
    for (int cm = 1; cm <= 16; ++cm) {
        const Num y = static_cast<Num>(cm);
        Segment(rt::Meaning::tick, paper.At(2.5f, y), paper.At(3.5f, y), ink::answer);
    }
    for (int k = 1; k <= 3; ++k) {
        const Num y = static_cast<Num>(5 * k);
        Segment(rt::Meaning::tick, paper.At(2, y), paper.At(4, y), ink::answer);
    }
    return paper;
}

// ---- Textbook exercises --------------------------------------------------------------------

void Kestrel::PetrolAnswer() {
    // 0.1 L per km gives -0.1x, and the tank starts at 40 L, so y=-0.1x+40.
    TopicScreen(area::text, 114);
    Put(114, 30, ink::emphasis, "教科書P61 問3　解答");
    NewRow(50, ink::text, "1km走るのにガソリン0.1L使うからxkmでは、");
    Next(ink::emphasis, "-0.1xL");
    StepReveal();
    NewRow(50, ink::text, "最初のガソリンの量は、");
    Next(ink::emphasis, "40L");
    StepReveal();
    NewRow(50, ink::text, "したがって、");
    Next(ink::answer, "y=-0.1x+40");
    StepReveal();
    NewRow(150, ink::emphasis, "教科書P61 問4　をしなさい。", -70);
}

void Kestrel::SquareRectangleExercise() {
    TopicScreen(area::text, 114);
    // The heading stands 76 left of the margin the text rows use.
    Put(cursor.margin - 76, 30, ink::emphasis, "問4(1)");
    Next(ink::text, "1辺がxcmの正方形の");
    NewRow(50, ink::text, "周の長さをycmとするとき、");
    NewRow(50, ink::text, "①yをxの式で表しなさい。");
    NewRow(50, ink::text, "②１次関数ですか。");
    NewRow(50, ink::emphasis, "<解答>");
    StepReveal();
    NewRow(50, ink::text, "①周の長さは、4*x=", -38);
    Next(ink::emphasis, "4x (cm) ");
    StepReveal();
    NewRow(50, ink::text, "したがって、");
    Next(ink::answer, "y=4x");
    StepReveal();
    NewRow(50, ink::text, "②y=ax+b のb=0　の形だから、", -38);
    StepReveal();
    NewRow(50, ink::answer, "1次関数である。");
    StepReveal();
    NewRow(50, ink::emphasis, "比例の式y=ax は", -76);
    NewRow(50, ink::emphasis, "1次関数y=ax+b の特別な場合", -76);

    StepReveal();
    // The second question moves to a right-hand column at 722, its heading again 76 to the left at
    // 646.
    cursor.margin = 722;
    cursor.row = 30;
    Put(cursor.margin - 76, 30, ink::emphasis, "(2) ");
    Next(ink::text, "面積が24cm^2の長方形の");
    NewRow(50, ink::text, "縦をxcm,横をycmとするとき、");
    NewRow(50, ink::text, "①yをxの式で表しなさい。");
    NewRow(50, ink::text, "②１次関数ですか。");
    NewRow(50, ink::emphasis, "<解答>");
    StepReveal();
    NewRow(50, ink::text, "①x*y=24　だから", -38);
    StepReveal();
    // x*y=24 solved for y gives 24/x, an inverse proportion, so it is not of the form ax+b.
    NewRow(60, ink::answer, "y=ﾀ24/xﾀ");
    StepReveal();
    NewRow(50, ink::text, "②y=ax+b の形ではないから、", -38);
    StepReveal();
    NewRow(50, ink::answer, "1次関数ではない。");
}

}  // namespace lesson
