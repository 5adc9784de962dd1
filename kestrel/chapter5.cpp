// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 5: the slope of a line and how to draw a line from its intercept
// and slope, with random drills and drawing practice.
#include <string>
#include <string_view>

#include "kestrel/kestrel_program.h"
#include "runtime/reading_rules.h"

namespace lesson {

// Each topic entry binds a menu title to the Kestrel member that draws it, with a TopicKind and a
// summary. Renaming or removing one of the members below means changing its entry here too.
const Chapter<Kestrel> Kestrel::kSlopeDrawing{
    .goal = {"①　1次関数のグラフの傾きぐあいを調べよう。", "②　1次関数のグラフをかこう。"},
    .topics = {{"傾き", &Kestrel::SlopeOnGraphTopic, TopicKind::explanation,
                "x が増えるとグラフ上で y がどれだけ上下するかを見て、a "
                "の値が直線の傾きぐあいを決めること（傾き）を知る。"},
               {"説明", &Kestrel::SlopeInterceptTopic, TopicKind::drill,
                "まとめ：y=ax+b のグラフは傾き a、切片 b の直線。続けて傾きと切片を答える問。"},
               {"問4", &Kestrel::SlopeInterceptAnswers, TopicKind::answer,
                "教科書68ページ問4の解答（4つの式の傾きと切片）。"},
               {"y=-2x+3のグラフ", &Kestrel::GraphFromSlopeExample, TopicKind::example,
                "y=−2x+3 のグラフを、切片と傾きから2点をとってかく。"},
               {"問５", &Kestrel::GraphFromSlopeProblem5, TopicKind::answer,
                "問5の解答（y=½x+1 のグラフを切片と傾きを使ってかく）。"},
               {"整数練習", &Kestrel::IntegerSlopePractice, TopicKind::drill,
                "傾きが整数の1次関数2つのグラフをかく練習。"},
               {"分数練習", &Kestrel::FractionSlopePractice, TopicKind::drill,
                "傾きが分数の1次関数2つのグラフをかく練習。最後に教科書69ページ問6の指示。"},
               {"問６", &Kestrel::GraphDrawingAnswers, TopicKind::answer,
                "教科書69ページ問6の解答（4本の直線のグラフ）。"}},
};

// ---- Figure helpers ---------------------------------------------------------------

// ---- Topic 1: slope on the graph ----------------------------------------------------

namespace {

// One screen of the first topic: the line y=ax+b to graph, its plane, and the question and answer
// rows revealed step by step. The text fields are written by hand, so they must agree with a, b,
// firstX and lastPoint.
struct SlopeScreen {
    std::string_view question, secondLine;
    Num secondIndent;
    // The plane's range must hold all six staircase points. First screen: x runs -2..3 and y=2x+3
    // gives -1..9, inside -4..5 by -2..10. Second screen: x runs 0..5 and y=-2x+5 gives 5..-5,
    // inside -5..6.
    Num xFrom, xTo, yFrom, yTo;
    // These coefficients both draw the line and place the staircase points on it, so the two
    // always match.
    Num a, b;
    std::string_view graphLabel;
    // The label offsets are handed to GraphOf unchanged.
    Num labelDx, labelDy;
    Num firstX;  // x of the first of the six staircase points
    std::string_view unitSteps, increaseQuestion;
    // Counted from 1, so the big triangle ends at stairs[lastPoint - 1]; the value must stay in
    // 1..6. With lastPoint 4 and firstX -2, the run goes from x -2 to x 1, which is 3 and matches
    // runText.
    int lastPoint;  // the large triangle runs from point 1 to this one
    std::string_view runText;
    // Passed as the offset argument of RunLabel. The falling screen uses -44, where its triangle's
    // run lies on the other side of the line.
    Num runDy;
    // product and increase state a times the run: 2*3=6 on the first screen, -2*4=-8 on the
    // second.
    std::string_view product, increase, riseText, moveQuestion, move;
};

// There are two screens, a rising line and then a falling one. SlopeOnGraphTopic shows them in
// this order before its closing comparison screen.
constexpr SlopeScreen kSlopeScreens[] = {
    {.question = "問　1次関数y=2x+3では、x軸方向を",
     .secondLine = "右へ1ずつ進むとy軸方向はどうなりますか。",
     .secondIndent = 0,
     .xFrom = -4,
     .xTo = 5,
     .yFrom = -2,
     .yTo = 10,
     .a = 2,
     .b = 3,
     .graphLabel = "y=2x+3",
     .labelDx = -108,
     .labelDy = -50,
     .firstX = -2,
     .unitSteps = " 右へ１ずつ進むと　上へ2ずつ進む",
     .increaseQuestion = "① xの値が3だけ増加すると、",
     .lastPoint = 4,
     .runText = "3",
     .runDy = 0,
     .product = "2*3=",
     .increase = "6 (だけ増加する。)",
     .riseText = "6",
     .moveQuestion = "② 右へ3だけ進むとy軸方向はどうなる？",
     .move = " 上へ6だけ進む"},
    {.question = "問　1次関数y=-2x+5では、x軸方向を",
     .secondLine = "右へ1ずつ進むとy軸方向はどうなりますか。",
     .secondIndent = 38,
     .xFrom = -2,
     .xTo = 6,
     .yFrom = -5,
     .yTo = 6,
     .a = -2,
     .b = 5,
     .graphLabel = "y=-2x+5",
     .labelDx = -135,
     .labelDy = 0,
     .firstX = 0,
     .unitSteps = " 右へ１ずつ進むと　下へ2ずつ進む",
     .increaseQuestion = "① xの値が4だけ増加すると、",
     .lastPoint = 5,
     .runText = "4",
     .runDy = -44,
     .product = "-2*4=",
     .increase = "-8 (だけ増加する。)",
     .riseText = "-8",
     .moveQuestion = "② 右へ4だけ進むとy軸方向はどうなる？",
     .move = " 下へ8だけ進む"},
};

}  // namespace

// Each record gets a fresh screen: the question, the graph, a staircase of unit triangles, then a
// larger triangle whose run and rise answer the question. A last screen compares y=x+2, y=2x+2 and
// y=3x+2 to name a the slope.
void Kestrel::SlopeOnGraphTopic() {
    const Num heading = 40;
    // This flag puts a reveal step between screens but none before the first screen.
    bool first = true;
    for (const SlopeScreen& s : kSlopeScreens) {
        if (!first) StepReveal();
        first = false;
        TopicScreen(area::text, 76);
        PenWidth(5);
        Put(heading, 30, ink::heading, "変化の割合は、グラフではどのようなことを表している？");
        Put(heading, cursor.row + 50, ink::text, s.question);
        NewRow(50, ink::text, s.secondLine, s.secondIndent);
        // The plane's position is fixed, and only its axis ranges come from the record.
        const PlaneView plane = PlaneAt({.left = 798,
                                         .top = 100,
                                         .xFrom = s.xFrom,
                                         .xTo = s.xTo,
                                         .yFrom = s.yFrom,
                                         .yTo = s.yTo,
                                         .grid = true});
        plane.GraphOf({.a = s.a,
                       .b = s.b,
                       .colour = ink::text,
                       .label = s.graphLabel,
                       .labelDx = s.labelDx,
                       .labelDy = s.labelDy});
        // Six points of the line one step apart, with a unit triangle between
        // each two; their runs are written first, their rises after a key.
        Point stairs[6];
        // The points sit at x = firstX, firstX+1, … firstX+5, each on the line. On the first
        // screen these are (-2,-1), (-1,1), (0,3), (1,5), (2,7) and (3,9).
        for (int i = 0; i < 6; ++i) {
            const Num x = s.firstX + static_cast<Num>(i);
            stairs[i] = plane.At(x, s.a * x + s.b);
        }
        // Five triangles join the six points. One pass labels only the runs and a later pass
        // labels only the rises, so the rises appear after a key.
        auto staircase = [&](bool runs) {
            for (int i = 0; i < 5; ++i)
                plane.SlopeTriangle(
                    {.from = stairs[i], .to = stairs[i + 1], .runLabel = runs, .riseLabel = !runs});
            PenWidth(4);  // what follows draws in the triangles' pen
        };
        // The runs come first; the sentence about the rises is revealed before the second pass.
        staircase(true);

        StepReveal();
        NewRow(70, ink::emphasis, s.unitSteps);
        staircase(false);
        StepReveal();
        Put(heading, cursor.row + 70, ink::heading, s.increaseQuestion);
        NewRow(50, ink::heading, "yの値はどれだけ増加する？");
        StepReveal();
        // Drawn at the pen width the staircase left.
        const SlopeSteps legs{.from = stairs[0], .to = stairs[s.lastPoint - 1], .legsColour = ink::answer};
        RunLeg(legs);
        RiseLeg(legs);
        // Both legs are drawn now but only the run is labelled. The rise's value waits until the
        // product has been shown.
        RunLabel(legs, s.runText, s.runDy);
        StepReveal();
        NewRow(50, ink::text, s.product);
        Next(ink::emphasis, s.increase);
        // The rise label appears together with the product's answer, so the figure and the
        // arithmetic give the same number.
        RiseLabel(legs, s.riseText);
        StepReveal();
        Put(heading, cursor.row + 70, ink::heading, s.moveQuestion);
        StepReveal();
        NewRow(50, ink::emphasis, s.move);
    }

    // The closing screen: three lines through (0,2) with a = 1, 2 and 3, drawn in three colours so
    // the growing steepness can be compared.
    StepReveal();
    TopicScreen(area::text, 38);
    PenWidth(5);
    Put(38, 30, ink::text, "問　直線y=ax+bは、");
    NewRow(50, ink::text, "aの値が変わるとどうなりますか。", 38);
    // The y range reaches 11 so the steep lines climb far before leaving the plane.
    const PlaneView plane =
        PlaneAt({.left = 798, .top = 100, .xFrom = -3, .xTo = 5, .yFrom = -2, .yTo = 11, .grid = true});
    plane.GraphOf({.a = 1, .b = 2, .colour = ink::text, .label = "y=x+2", .labelDx = -54, .labelDy = 75});
    // The two steep lines end at the plane's top, close together: each label
    // stands above its own end, where no other line runs under it.
    plane.GraphOf(
        {.a = 2, .b = 2, .colour = ink::emphasis, .label = "y=2x+2", .labelDx = -18, .labelDy = -64});
    plane.GraphOf(
        {.a = 3, .b = 2, .colour = ink::heading, .label = "y=3x+2", .labelDx = -172, .labelDy = -64});
    StepReveal();
    NewRow(50, ink::emphasis, "y=ax+b のaの値が大きいほど、");
    NewRow(50, ink::emphasis, "直線の傾きぐあいが急になる。");
    StepReveal();
    NewRow(50, ink::text, "aの値を、直線の");
    Next(ink::answer, "傾き");
    Next(ink::text, "という。");
    StepReveal();
    NewRow(90, ink::answer, "変化の割合=ﾀyの増加量/xの増加量ﾀ=a=傾き");
    StepReveal();
    NewRow(90, ink::emphasis, "傾きaは、xが1増加したときのyの増加量");
}

// ---- Topic 2: slope and intercept, with a drill ---------------------------------------

void Kestrel::SlopeInterceptTopic() {
    // The framed summary states the rule. Its two figures follow, one for a>0 and one for a<0.
    FramedScreen(area::text, 570, 175, "<1次関数のグラフ>");
    NewRow(50, ink::text, "1次関数 y=ax+bのグラフは、");
    NewRow(50, ink::answer, "傾きがa,切片がbの直線");
    Next(ink::text, "である。");

    // A rising and a falling line, each with its intercept and a slope
    // triangle from x = 0.5 to 2.5; the run's "1" under or over its arrow.
    struct SideLine {
        Num left, a, b;
        std::string_view label, sign;
        Num runDy;
    };
    // The rising line has an empty label because its "y=ax+b" is placed at the origin by hand
    // further down. The falling line lets GraphOf place its label. Both triangles span x 0.5 to
    // 2.5; on the rising line that is y 1.75 to 4.75.
    static constexpr SideLine sides[] = {
        {.left = 114, .a = 1.5f, .b = 1, .label = "", .sign = "a>0のとき", .runDy = 0},
        {.left = 494, .a = -1.5f, .b = 5, .label = "y=ax+b", .sign = "a<0のとき", .runDy = -50}};
    PenWidth(5);
    // Each plane's caption stands just over its bottom edge, clear of the
    // next-step box; the labels keep clear of it.
    constexpr Num kCaptionRise = 8, kCaptionWidth = 240, kCaptionHeight = 44;
    // These outlive each pass of the loop. The second pass reads captionY before replacing it,
    // which puts the left caption on the first plane's row. After the loop, both values belong to
    // the right plane.
    Num captionY = 0, rightCaptionX = 0;
    for (const SideLine& s : sides) {
        // Address comparison tells the first element apart. Only later planes show the caption of
        // the plane before them.
        if (&s != &sides[0]) {
            StepReveal();
            Label(cursor.margin, captionY, ink::heading, "右上がりの直線", false);
        }
        // Both planes share the same axis ranges and differ only in left and in the line drawn.
        const Plane plane{
            .left = s.left, .top = cursor.row + 150, .xFrom = -2, .xTo = 4, .yFrom = -2, .yTo = 6};
        const PlaneView view = PlaneAt(plane);
        // This is the screen y of the plane's bottom edge at x = 0, raised by kCaptionRise.
        captionY = view.At(0, plane.yFrom).y - kCaptionRise;
        // The right plane's caption right of its y axis, whose foot would run into it.
        const Num captionX = &s == &sides[0] ? cursor.margin : view.At(0, 0).x + rt::reading::kApart;
        rightCaptionX = captionX;
        // The box is reserved before GraphOf and the labels, so everything placed after it is kept
        // out of the caption's space.
        KeepClear({captionX, captionY}, {captionX + kCaptionWidth, captionY + kCaptionHeight});
        view.GraphOf({.a = s.a, .b = s.b, .colour = ink::emphasis, .label = s.label, .labelDx = -135});
        const Point origin = view.At(0, 0);
        Label(origin.x - 135, plane.top - 50, ink::emphasis, s.sign);
        if (s.label.empty()) Label(origin.x, origin.y, ink::emphasis, "y=ax+b");
        // The intercept dot sits at (0,b); its "(0,b)" label stands half a unit higher and 135 to
        // the left.
        view.PointAt(0, s.b, {.radius = 8, .colour = ink::answer});
        const Point interceptLabel = view.At(0, s.b + 0.5f);
        Label(interceptLabel.x - 135, interceptLabel.y, ink::answer, "(0,b)");
        // The legs run from x 0.5 to 2.5 on the line. Their labels "1" and "a" state the rule and
        // do not measure the drawn length.
        const SlopeSteps legs{.from = view.At(0.5f, 0.5f * s.a + s.b),
                              .to = view.At(2.5f, 2.5f * s.a + s.b),
                              .legsColour = ink::answer};
        RunLeg(legs);
        RiseLeg(legs);
        RunLabel(legs, "1", s.runDy);
        RiseLabel(legs, "a");
    }
    StepReveal();
    // The right caption uses the x kept from the loop and the last plane's captionY.
    Label(rightCaptionX, captionY, ink::heading, "右下がりの直線", false);
    StepReveal();

    // The drill starts at a known pen width, whatever the figures above left behind.
    PenWidth(5);
    SlopeInterceptDrill();
    StepReveal();
    Put(720, cursor.row + 90, ink::heading, "教科書P68 問4 をしなさい。");
}

void Kestrel::SlopeInterceptDrill() {
    // Each round draws a fresh pair through DrawSlopeIntercept and shows it with
    // SlopeInterceptProblem. The loop decides when the rounds end.
    RandomExerciseLoop([&] { SlopeInterceptProblem(DrawSlopeIntercept()); });
}

Kestrel::SlopeIntercept Kestrel::DrawSlopeIntercept() {
    // Problem wraps the generator lambda. a and b are drawn in the same way: a RandomWhole(5)
    // value, then RandomSign12 applied to it.
    return Problem<SlopeIntercept>([this] {
        Num a = RandomWhole(5);
        RandomSign12(a);
        Num b = RandomWhole(5);
        RandomSign12(b);
        return SlopeIntercept{.a = a, .b = b};
    });
}

void Kestrel::SlopeInterceptProblem(const SlopeIntercept& problem) {
    // The same number texts go into the equation, through CoefficientForm and LaterTermForm, and
    // bare into the answers, so question and answer agree.
    const std::string a = NumberText(problem.a), b = NumberText(problem.b);
    const Num left = 720;
    // Setting the cursor and erasing a 600 by 300 box from (720,30) repaints only the right-hand
    // area for each round. The framed figures on the left stay in place.
    cursor.margin = left + 36;
    cursor.row = 30;
    EraseBox(left, 30, left + 600, 30 + 300);
    Put(left, 30, ink::text,
        "問 1次関数 y=" + CoefficientForm(problem.a, a) + "x" + LaterTermForm(problem.b, b) + "　で");
    NewRow(50, ink::text, "傾きと切片をいいなさい。");
    // The slope and then the intercept are revealed one key apart.
    StepReveal();
    NewRow(50, ink::text, "傾き…");
    Next(ink::answer, a);
    StepReveal();
    NewRow(50, ink::text, "切片…");
    Next(ink::answer, b);
}

// ---- Topic 3: answers of textbook problem 4 ---------------------------------------------

void Kestrel::SlopeInterceptAnswers() {
    // No figure, but the fraction bar takes the pen width; fix the one a pupil
    // sees on the way in from the menu, whatever ran before.
    PenWidth(3);
    TopicScreen(area::beyond, 114);
    Put(114, 30, ink::emphasis, "教科書P68 問4の解答");

    struct Answer {
        std::string_view function, slope, intercept;
        Num functionStep, answerStep;
    };
    // The third entry's functionStep is 0 because the cursor has just been set to row 30, so "(3)"
    // stands on the heading's row. The fraction entry uses 60 instead of 50 for its answers, as
    // other rows with a fraction do.
    static constexpr Answer answers[] = {
        {.function = "(1)y=-2x-1", .slope = "-2", .intercept = "-1", .functionStep = 50, .answerStep = 50},
        {.function = "(2)y=x-2", .slope = "1", .intercept = "-2", .functionStep = 70, .answerStep = 50},
        {.function = "(3)y=-4x", .slope = "-4", .intercept = "0", .functionStep = 0, .answerStep = 50},
        {.function = "(4)y=ﾀ3/2ﾀx-6",
         .slope = "ﾀ3/2ﾀ",
         .intercept = "-6",
         .functionStep = 70,
         .answerStep = 60},
    };
    for (const Answer& a : answers) {
        // The check compares addresses, so only the third answer starts the right-hand column.
        if (&a == &answers[2]) {
            // The right-hand column starts on the heading's row.
            cursor.margin = 760;
            cursor.row = 30;
        }
        NewRow(a.functionStep, ink::emphasis, a.function, -76);
        StepReveal();
        NewRow(a.answerStep, ink::text, "傾き…");
        Next(ink::answer, a.slope);
        NewRow(a.answerStep, ink::text, "切片…");
        Next(ink::answer, a.intercept);
    }
}

// ---- Topics 4 and 5: drawing a line from its intercept and slope ---------------------------

struct Kestrel::SlopeDrawing {
    std::string_view question, instruction;
    // The textbook example uses 50 and problem 5 uses 60.
    Num rowBelowQuestion;  // 60 below a question with a fraction
    Num xFrom, xTo, yFrom, yTo, step;
    // The second point is (run, b + rise). a, further down, must equal rise/run, or the drawn line
    // misses that point. The example has -2/1 = -2 and problem 5 has 1/2 = 0.5.
    Num b, run, rise;
    std::string_view interceptLine, interceptPoint, interceptLabel;
    std::string_view slopeLine, runLine;  // runLine "": the run comes with the slope line
    std::string_view runText;
    Num runDy;
    std::string_view riseLine;
    // The rise's text row steps by this amount, matching rowBelowQuestion in both records.
    Num riseRowStep;
    std::string_view riseText, secondPoint, secondLabel;
    // Problem 5 sets this to 51 and the example to -135, so each label sits on its own side of the
    // second point.
    Num secondLabelDx;
    Num a;
    std::string_view graphLabel;
    Num graphLabelDx, graphLabelDy;
};

// One screen builds the line in three numbered steps. It marks the intercept (0,b), draws the run
// and then the rise from it to reach the second point, and joins the two points with the line.
// Every piece of text and geometry comes from the record.
void Kestrel::DrawGraphFromSlope(const SlopeDrawing& d) {
    TopicScreen(area::text, 38);
    PenWidth(5);
    Put(38, 30, ink::text, d.question);
    NewRow(d.rowBelowQuestion, ink::text, d.instruction, 38);
    const PlaneView plane = PlaneAt({.left = 722,
                                     .top = 100,
                                     .xFrom = d.xFrom,
                                     .xTo = d.xTo,
                                     .yFrom = d.yFrom,
                                     .yTo = d.yTo,
                                     .step = d.step,
                                     .grid = true});
    StepReveal();
    NewRow(50, ink::answer, "直線だから、2点がわかればかける。");
    StepReveal();
    NewRow(80, ink::text, d.interceptLine);
    StepReveal();
    Next(ink::emphasis, d.interceptPoint);
    StepReveal();
    plane.PointAt(
        0, d.b,
        {.radius = 8, .colour = ink::emphasis, .label = d.interceptLabel, .labelDx = -135, .labelDy = 20});
    StepReveal();
    NewRow(80, ink::text, d.slopeLine);
    // An empty runLine keeps the run's wording on the slope line's row. Problem 5 gives it its own
    // reveal step.
    if (!d.runLine.empty()) {
        StepReveal();
        Next(ink::emphasis, d.runLine);
    }
    // In the example the legs go from (0,3) to (1,1); in problem 5 they go from (0,1) to (2,2).
    const SlopeSteps legs{
        .from = plane.At(0, d.b), .to = plane.At(d.run, d.b + d.rise), .legsColour = ink::answer};
    RunLeg(legs);
    RunLabel(legs, d.runText, d.runDy);
    StepReveal();
    NewRow(d.riseRowStep, ink::text, d.riseLine, 38);
    RiseLeg(legs);
    // The rise's value keeps clear of the point marked at the leg's end next.
    KeepClear(legs.to, 8 + 3);
    RiseLabel(legs, d.riseText);
    StepReveal();
    NewRow(50, ink::emphasis, d.secondPoint, 38);
    StepReveal();
    plane.PointAt(d.run, d.b + d.rise,
                  {.radius = 8,
                   .colour = ink::emphasis,
                   .label = d.secondLabel,
                   .labelDx = d.secondLabelDx,
                   .labelDy = 20});
    StepReveal();
    NewRow(80, ink::text, "③2点を通る直線をひく。");
    StepReveal();
    // Drawing the line last puts it through both dots already marked.
    plane.GraphOf({.a = d.a,
                   .b = d.b,
                   .colour = ink::emphasis,
                   .label = d.graphLabel,
                   .labelDx = d.graphLabelDx,
                   .labelDy = d.graphLabelDy});
}

void Kestrel::GraphFromSlopeExample() {
    // y=-2x+3: a run of 1 and a rise of -2 take the intercept (0,3) to (1,1).
    static constexpr SlopeDrawing example{.question = "問　1次関数 y=-2x+3 のグラフを、",
                                          .instruction = "傾きと切片を使ってかきなさい。",
                                          .rowBelowQuestion = 50,
                                          .xFrom = -3,
                                          .xTo = 5,
                                          .yFrom = -4,
                                          .yTo = 6,
                                          .step = 50,
                                          .b = 3,
                                          .run = 1,
                                          .rise = -2,
                                          .interceptLine = "①切片が3 だから、",
                                          .interceptPoint = "(0,3)に点をうつ",
                                          .interceptLabel = "(0,3)",
                                          .slopeLine = "②傾きが-2だから、右へ1進むと、",
                                          .runLine = "",
                                          .runText = "1",
                                          .runDy = -50,
                                          .riseLine = "下へ2進むから　",
                                          .riseRowStep = 50,
                                          .riseText = "-2",
                                          .secondPoint = "(1,1)に点をうつ",
                                          .secondLabel = "(1,1)",
                                          .secondLabelDx = -135,
                                          .a = -2,
                                          .graphLabel = "y=-2x+3",
                                          .graphLabelDx = -54,
                                          .graphLabelDy = 0};
    DrawGraphFromSlope(example);
}

void Kestrel::GraphFromSlopeProblem5() {
    // The slope ½ is drawn as a run of 2 and a rise of 1, so the second point (2,2) lands on a
    // grid crossing.
    static constexpr SlopeDrawing problem5{.question = "問5　1次関数 y=ﾀ1/2ﾀx+1 のグラフを、",
                                           .instruction = "傾きと切片を使ってかきなさい。",
                                           .rowBelowQuestion = 60,
                                           .xFrom = -6,
                                           .xTo = 6,
                                           .yFrom = -6,
                                           .yTo = 6,
                                           .step = 40,
                                           .b = 1,
                                           .run = 2,
                                           .rise = 1,
                                           .interceptLine = "①切片が1 だから、",
                                           .interceptPoint = "(0,1)に点をうつ",
                                           .interceptLabel = "(0,1)",
                                           .slopeLine = "②傾きがﾀ1/2ﾀだから、",
                                           .runLine = "右へ2進むと、",
                                           .runText = "2",
                                           .runDy = 0,
                                           .riseLine = "上へ1進むから　",
                                           .riseRowStep = 60,
                                           .riseText = "1",
                                           .secondPoint = "(2,2)に点をうつ",
                                           .secondLabel = "(2,2)",
                                           .secondLabelDx = 51,
                                           .a = 0.5f,
                                           .graphLabel = "y=ﾀ1/2ﾀx+1",
                                           .graphLabelDx = -108,
                                           .graphLabelDy = -70};
    DrawGraphFromSlope(problem5);
}

// ---- Topics 6 and 7: drawing practice --------------------------------------------------

// Two lines drawn the way the chapter teaches: the intercept, the point one
// step of the slope away, the line; first the rising one, then the falling.
void Kestrel::TwoGraphsByPoints(std::string_view heading, const LineByPoints& rising,
                                const LineByPoints& falling) {
    // Both practice topics share this screen. The heading stands 44 to the left of the margin that
    // TopicScreen sets.
    TopicScreen(area::screen, 88);
    Put(cursor.margin - 44, cursor.row, ink::text, heading);
    const PlaneView plane = PlaneAt(
        {.left = 680, .top = 50, .xFrom = -10, .xTo = 10, .yFrom = -10, .yTo = 10, .step = 25, .grid = true});
    // Each equation row joins the slope text, "x" and the intercept term. Its text comes from
    // LineByPoints and from b, not from rise/run.
    NewRow(80, ink::emphasis, "① y=" + rising.slope + "x" + LaterTermForm(rising.b, NumberText(rising.b)));
    NewRow(80, ink::emphasis, "② y=" + falling.slope + "x" + LaterTermForm(falling.b, NumberText(falling.b)));

    struct Line {
        const LineByPoints& line;
        Colour dotColour;
        std::string_view label;
    };
    // Line holds references to the two arguments, so this array is valid only for the duration of
    // the call.
    const Line lines[] = {{rising, ink::heading, "①"}, {falling, ink::answer, "②"}};
    for (const Line& l : lines) {
        StepReveal();
        // For each line, in order: the intercept dot, the dot one run and rise away, then the line
        // through both. Each part waits for its own reveal step.
        plane.PointAt(0, l.line.b, {.radius = 10, .colour = l.dotColour});
        StepReveal();
        plane.PointAt(l.line.run, l.line.b + l.line.rise, {.radius = 10, .colour = l.dotColour});
        StepReveal();
        plane.GraphOf(
            {.a = l.line.rise / l.line.run, .b = l.line.b, .colour = ink::emphasis, .label = l.label});
    }
}

// An intercept of -5 .. 5 but 0.
Num Kestrel::DrawNonZeroIntercept() {
    Num b = RandomWhole(5);
    RandomSign01(b);
    return b;
}

void Kestrel::IntegerSlopePractice() {
    // The dots and lines take the pen width in force; fix the one a pupil
    // sees on the way in from the menu, whatever ran before.
    PenWidth(3);
    // Each round draws a new pair of integer slopes and shows both lines on the shared plane.
    RandomExerciseLoop([&] { IntegerSlopeProblem(DrawIntegerSlopes()); });
}

Kestrel::IntegerSlopes Kestrel::DrawIntegerSlopes() {
    return Problem<IntegerSlopes>([this] {
        const Num a1 = RandomWhole(5);
        // The second slope is the negation of a draw, so the two lines take slopes of opposite
        // sign, matching the rising and falling parameters.
        const Num a2 = -RandomWhole(5);
        const Num b1 = DrawNonZeroIntercept();
        const Num b2 = DrawNonZeroIntercept();
        return IntegerSlopes{.a1 = a1, .a2 = a2, .b1 = b1, .b2 = b2};
    });
}

void Kestrel::IntegerSlopeProblem(const IntegerSlopes& problem) {
    // The fields are the slope text, the run, the rise and b. With a run of 1, the rise is a
    // itself: a1=3 and b1=-2 put the dots at (0,-2) and (1,1).
    const LineByPoints rising{CoefficientForm(problem.a1, NumberText(problem.a1)), 1, problem.a1, problem.b1};
    const LineByPoints falling{CoefficientForm(problem.a2, NumberText(problem.a2)), 1, problem.a2,
                               problem.b2};
    TwoGraphsByPoints("Q1 次の1次関数のグラフをかきなさい。", rising, falling);
}

void Kestrel::FractionSlopePractice() {
    // As in the integer practice: the pen width of the way in from the menu.
    PenWidth(3);
    RandomExerciseLoop([&] { FractionSlopeProblem(DrawFractionSlopes()); });
    // The textbook instruction appears only after the practice loop has returned.
    Put(88, 280, ink::text, "教科書P69 問6 をしなさい。");
}

// Denominators 2 to 5 and numerators below them; the slopes are put in
// lowest terms when the problem is shown.
Kestrel::FractionSlopes Kestrel::DrawFractionSlopes() {
    return Problem<FractionSlopes>([this] {
        const Num den1 = RandomWhole(4, 2);
        const Num num1 = RandomWhole(den1 - 1);
        const Num den2 = RandomWhole(4, 2);
        // Negation gives the second line a falling slope whose size is below 1, as for the first
        // line.
        const Num num2 = -RandomWhole(den2 - 1);
        const Num b1 = DrawNonZeroIntercept();
        const Num b2 = DrawNonZeroIntercept();
        return FractionSlopes{.num1 = num1, .den1 = den1, .num2 = num2, .den2 = den2, .b1 = b1, .b2 = b2};
    });
}

// The line of slope num/den: one step of it is the slope in lowest terms.
Kestrel::LineByPoints Kestrel::FractionLine(Num num, Num den, Num b) {
    // The step follows the reduced fraction: 2/4 becomes 1/2, giving dots at (0,b) and (2,b+1).
    const ReducedFraction slope = Reduced(num, den);
    // The order is text, run, rise and b; the run is the denominator and the rise is the
    // numerator.
    return {slope.text, slope.den, slope.num, b};
}

void Kestrel::FractionSlopeProblem(const FractionSlopes& problem) {
    const LineByPoints rising = FractionLine(problem.num1, problem.den1, problem.b1);
    const LineByPoints falling = FractionLine(problem.num2, problem.den2, problem.b2);
    TwoGraphsByPoints("Q2 次の1次関数のグラフをかきなさい。", rising, falling);
}

// ---- Topic 8: answers of textbook problem 6 ----------------------------------------------

void Kestrel::GraphDrawingAnswers() {
    // One plane carries all four answer lines of the textbook problem, with no reveal steps.
    TopicScreen(area::text, 38);
    PenWidth(5);
    Put(38, 30, ink::emphasis, "教科書P69 問6　解答");
    const PlaneView plane =
        PlaneAt({.left = 342, .top = 100, .xFrom = -6, .xTo = 6, .yFrom = -6, .yTo = 6, .grid = true});

    // Each pair of points takes the colour of the next answer's line.
    struct Answer {
        Num a, b;
        Colour colour;
        std::string_view label;
        Num labelDx, labelDy;
        Num run, rise;
        Colour pointColour;
    };
    // Each a equals rise/run: 2/1, 1/1, -2/1 and -1/3. The dot colours move one answer along, and
    // the last wraps round to the first answer's colour.
    static constexpr Answer answers[] = {
        {.a = 2,
         .b = -1,
         .colour = ink::text,
         .label = "(1)",
         .labelDx = -54,
         .labelDy = -50,
         .run = 1,
         .rise = 2,
         .pointColour = ink::emphasis},
        {.a = 1,
         .b = 1,
         .colour = ink::emphasis,
         .label = "(2)",
         .labelDx = -27,
         .labelDy = -50,
         .run = 1,
         .rise = 1,
         .pointColour = ink::answer},
        {.a = -2,
         .b = 2,
         .colour = ink::answer,
         .label = "(3)",
         .labelDx = 0,
         .labelDy = 0,
         .run = 1,
         .rise = -2,
         .pointColour = ink::heading},
        {.a = -1.0f / 3,
         .b = -3,
         .colour = ink::heading,
         .label = "(4)",
         .labelDx = -54,
         .labelDy = -50,
         .run = 3,
         .rise = -1,
         .pointColour = ink::text},
    };
    // Each line is drawn before its own two dots, at (0,b) and (run, b+rise), so those dots lie
    // over that line.
    for (const Answer& a : answers) {
        plane.GraphOf({.a = a.a,
                       .b = a.b,
                       .colour = a.colour,
                       .label = a.label,
                       .labelDx = a.labelDx,
                       .labelDy = a.labelDy});
        plane.PointAt(0, a.b, {.radius = 8, .colour = a.pointColour});
        plane.PointAt(a.run, a.b + a.rise, {.radius = 8, .colour = a.pointColour});
    }
}

}  // namespace lesson
