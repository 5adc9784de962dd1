// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 1: the graph of ax+by=c. The solutions of x-2y=4 fill a line;
// equations rewritten to y=mx+n and graphed from the intercept and slope or
// from the two axis intercepts, with random examples and textbook answers.
#include <algorithm>
#include <string>
#include <string_view>

#include "tern/tern_program.h"

namespace lesson {

namespace {

// The plane of the random examples: -10..10 both ways, beside the working.
constexpr Plane kRandomProblemPlane{
    .left = 646, .top = 100, .xFrom = -10, .xTo = 10, .yFrom = -10, .yTo = 10, .step = 25, .grid = true};

}  // namespace

// The chapter's table: its goal line, with goalClears set, and seven topics, each pairing a short
// label with the Tern member that draws it, a TopicKind and a one-line description. The
// introduction is the only explanation topic. It and the two random graph examples each end by
// setting a textbook question, and the answer topic for that question comes right after them.
const Chapter<Tern> Tern::kLinearEquationGraph{
    .goal = {"2元1次方程式のグラフをかこう。"},
    .goalClears = true,
    .topics = {{"導入Q", &Tern::EquationGraphIntro, TopicKind::explanation,
                "方程式 x−2y=4 の解を座標とする点をとると直線になることを見て、その傾きと切片を調べる。"},
               {"問１", &Tern::PointOnGraphCheck, TopicKind::answer,
                "教科書77ページ問1の解答（点 A、B が x−2y=4 のグラフ上にあるかを調べる）。"},
               {"例1変形", &Tern::RandomSlopeInterceptExample, TopicKind::drill,
                "例1：方程式を y について解き、グラフの傾きと切片を答える。"},
               {"グラフ", &Tern::RandomEquationGraphExample, TopicKind::drill,
                "方程式を y について解いてグラフをかく。最後に教科書77ページ問2の指示。"},
               {"問２", &Tern::RewriteAndGraphAnswers, TopicKind::answer,
                "教科書77ページ問2の解答（3つの方程式のグラフ）。"},
               {"例2", &Tern::RandomInterceptsGraphExample, TopicKind::drill,
                "例2：x=0、y=0 を代入して2点を求め、グラフをかく。最後に教科書78ページ問3の指示。"},
               {"問3", &Tern::InterceptsGraphAnswers, TopicKind::answer,
                "教科書78ページ問3の解答（4つの方程式のグラフを2点から）。"}},
};

// ---- Shared figures and texts ---------------------------------------------------------

std::string Tern::EquationText(std::string_view xCoefficient, std::string_view yTerm,
                               std::string_view rightSide) {
    // Plain concatenation, so the caller passes each part already signed and shaped, and yTerm
    // must carry its own "+" when it is positive; for example "2", "+3" and "6" give "2x+3y=6".
    return std::string(xCoefficient) + "x" + std::string(yTerm) + "y=" + std::string(rightSide);
}

// Four pieces, each behind its own StepReveal: the substitution on a new row, then the equation it
// leaves on the next row, then the solved form on that same row, then the point on a row of its
// own in emphasis. The random two-crossings example and chapter 2's axis-parallel examples both
// build their working from it.
void Tern::SubstitutionSteps(std::string_view substitute, std::string_view equation, std::string_view solved,
                             std::string_view point) {
    StepReveal();
    NewRow(50, ink::text, substitute);
    StepReveal();
    NewRow(50, ink::text, equation);
    StepReveal();
    Next(ink::text, solved, 50);
    StepReveal();
    NewRow(50, ink::emphasis, point);
}

// ---- Topic 1: the solutions of x-2y=4 fill a line ----------------------------------------

void Tern::EquationGraphIntro() {
    const Num outer = 40;  // the headline's and the lines ① and ②'s margin
    TopicScreen(area::wide, 76);
    PenWidth(5);
    Put(outer, 30, ink::heading, "2元1次方程式");
    Next(ink::emphasis, "x-2y=4", 20);
    Next(ink::heading, "の解を求め、解を座標とする点をとろう。", 20);
    // The plane spans -5..5 both ways, so every point plotted below stays inside it: on y=x/2-2, x
    // from -5 to 5 gives y from -4.5 to 0.5.
    const PlaneView plane =
        PlaneAt({.left = 760, .top = 100, .xFrom = -5, .xTo = 5, .yFrom = -5, .yTo = 5, .grid = true});

    // All three styles share the 68-wide column, so the loops below can place column k at 40+68k.
    // The emphasis colour of valueCell sets the computed y values apart from the headers and the x
    // values.
    const CellStyle xCell{.width = 68, .height = 50, .fill = ink::page, .colour = ink::text};
    const CellStyle yCell{.width = 68, .height = 80, .fill = ink::page, .colour = ink::text};
    const CellStyle valueCell{.width = 68, .height = 80, .fill = ink::page, .colour = ink::emphasis};
    // Ten columns: column 0 holds the row header and columns 1..9 hold the x values k-5. So k=1
    // gives x=-4 at left 108, and k=9 gives x=4 at left 584.
    for (int k = 0; k <= 9; ++k) {
        const Num left = 40 + 68 * static_cast<Num>(k);
        Cell(left, 100, xCell, k == 0 ? "x" : NumberText(static_cast<Num>(k - 5)));
    }
    // The y row starts empty apart from its header, so the values can fill it in one at a time
    // below.
    for (int k = 0; k <= 9; ++k) Cell(40 + 68 * static_cast<Num>(k), 150, yCell, k == 0 ? "y" : "");
    StepReveal();
    StepReveal();

    // y = x/2 - 2 under x = -4 .. 4
    static constexpr std::string_view yValues[9] = {"-4",     "-ﾀ7/2ﾀ", "-3",     "-ﾀ5/2ﾀ", "-2",
                                                    "-ﾀ3/2ﾀ", "-1",     "-ﾀ1/2ﾀ", "0"};
    // Cell i covers the empty y cell of column i, since 108+68(i-1) equals 40+68i. yValues[i-1] is
    // y for x=i-5, so i=1 is x=-4, y=-4, and i=9 is x=4, y=0.
    for (int i = 1; i <= 9; ++i) {
        Cell(108 + 68 * static_cast<Num>(i - 1), 150, valueCell, yValues[i - 1]);
        StepReveal();
    }
    // The same nine points, computed here rather than read from the table. For example, x=-3 gives
    // -3/2-2=-3.5, the table's second value.
    for (int x = -4; x <= 4; ++x) {
        plane.PointAt(static_cast<Num>(x), static_cast<Num>(x) / 2 - 2,
                      {.radius = 6, .colour = ink::emphasis});
        StepReveal();
    }
    StepReveal();
    Put(outer, cursor.row + 100, ink::text, "①点をさらに多くとると、");
    StepReveal();
    // Every half unit, then every fifth of a unit, counted so both ends are reached.
    for (int k = 0; k <= 20; ++k) {
        // Each x is k*0.5 from -5 rather than a running sum, so k=0 is x=-5 (y=-4.5) and k=20 is
        // exactly x=5 (y=0.5).
        const Num x = -5 + 0.5f * static_cast<Num>(k);
        plane.PointAt(x, x / 2 - 2, {.radius = 2, .colour = ink::emphasis});
    }
    StepReveal();
    for (int k = 0; k <= 50; ++k) {
        // 51 points a fifth of a unit apart; k=50 gives -5+10=5.
        const Num x = -5 + 0.2f * static_cast<Num>(k);
        plane.PointAt(x, x / 2 - 2, {.radius = 2, .colour = ink::emphasis});
    }
    StepReveal();
    // With no kind given, a is the slope and b the intercept, as in the answer tables further
    // down. So this is y=x/2-2, drawn in full over the dots.
    plane.GraphOf({.a = 0.5f, .b = -2, .colour = ink::emphasis});
    Next(ink::emphasis, "直線になる。", 20);
    StepReveal();
    // Sections ② and ③ start 16 and 10 closer: the last row stays above the status band.
    Put(outer, cursor.row + 54, ink::text, "②この直線の切片と傾きを求めよう。");
    StepReveal();
    NewRow(50, ink::text, "切片は ");
    StepReveal();
    Next(ink::emphasis, "-2 ");
    // The point's own label: where its dotted line, the origin's "O" and the
    // y axis crowd the place asked for, it stands elsewhere around the point.
    const Point intercept =
        plane.PointAt(0, -2, {.radius = 8, .colour = ink::answer, .label = "(0,-2)", .labelDx = -142});
    StepReveal();
    Next(ink::text, "傾きは ");
    StepReveal();
    Next(ink::emphasis, "ﾀ1/2ﾀ");
    // From the intercept (0,-2) to (2,-1): two across and one up, the slope 1/2 just written.
    plane.SlopeTriangle({.from = intercept, .to = plane.At(2, -1), .legsColour = ink::answer});
    StepReveal();
    Put(cursor.margin - 38, cursor.row + 60, ink::text, "③x-2y=4 をyについて解こう。");
    StepReveal();
    // The solved form, whose 1/2 and -2 are the slope and intercept read off the graph above.
    NewRow(60, ink::emphasis, "y=ﾀ1/2ﾀx-2");
    StepReveal();
    NewRow(70, ink::text, "この直線を");
    Next(ink::answer, "方程式 x-2y=4のグラフ");
    Next(ink::text, "という。");
    StepReveal();
    // Sets textbook question 1, which the next topic answers.
    NewRow(50, ink::heading, "教科書P77 問1　をやってみよう。");
}

// ---- Topic 2: question 1, points on the graph ----------------------------------------------

void Tern::PointOnGraphCheck() {
    const Num outer = 40;  // the question's and the point headings' margin
    TopicScreen(area::wide, 76);
    PenWidth(5);
    Put(outer, 30, ink::text, "問1 ");
    Next(ink::emphasis, "A(-5,-3) B(5.2,0.6)");
    Next(ink::text, "は、");
    Next(ink::emphasis, "方程式 x-2y=4 ");
    NewRow(50, ink::text, "のグラフ上の点ですか。");
    const PlaneView plane =
        PlaneAt({.left = 760, .top = 100, .xFrom = -5, .xTo = 6, .yFrom = -5, .yTo = 2, .grid = true});
    // The line is drawn before either check, so both points are judged against a graph already on
    // screen.
    plane.GraphOf(
        {.a = 0.5f, .b = -2, .colour = ink::emphasis, .label = "x-2y=4", .labelDx = -216, .labelDy = 100});

    // One substitution per point. The text fields are written in the order they are declared, from
    // heading to verdict. verdictOnNewRow chooses whether the verdict wraps to a row of its own.
    struct Check {
        std::string_view heading, values, leftSide, worked, result, relation, reason, verdict;
        Num x, y;
        Colour colour;
        std::string_view label;
        bool verdictOnNewRow;
    };
    // A: -5-2*(-3) = -5+6 = 1, which is not the right side 4, so A is off the line. B: 5.2-2*0.6 =
    // 5.2-1.2 = 4, so B is on it, and its dot lands on the drawn line.
    static constexpr Check checks[] = {
        {.heading = "点A ",
         .values = "x=-5,y=-3 を左辺に代入して",
         .leftSide = "=-5-2*(-3)=",
         .worked = "-5+6",
         .result = "=1",
         .relation = "≠右辺",
         .reason = " 方程式が成り立たないから",
         .verdict = " グラフ上の点ではない",
         .x = -5,
         .y = -3,
         .colour = ink::heading,
         .label = "A",
         .verdictOnNewRow = true},
        {.heading = "点B ",
         .values = "x=5.2,y=0.6 を左辺に代入して",
         .leftSide = "=5.2-2*0.6=",
         .worked = "5.2-1.2",
         .result = "=4",
         .relation = "=右辺",
         .reason = " 方程式が成り立つから",
         .verdict = " グラフ上の点である",
         .x = 5.2f,
         .y = 0.6f,
         .colour = ink::answer,
         .label = "B",
         .verdictOnNewRow = false},
    };
    // Each check adds its rows below the previous one through cursor.row. Its point is plotted
    // together with the verdict, with no StepReveal between them: in heading colour for A and
    // answer colour for B.
    for (const Check& c : checks) {
        StepReveal();
        Put(outer, cursor.row + 50, ink::heading, c.heading);
        Next(ink::emphasis, c.values);
        StepReveal();
        NewRow(50, ink::emphasis, "左辺");
        Next(ink::text, c.leftSide);
        StepReveal();
        Next(ink::text, c.worked);
        StepReveal();
        NewRow(50, ink::text, c.result, 72);  // under the first "="
        StepReveal();
        Next(ink::emphasis, c.relation);
        StepReveal();
        Next(ink::text, c.reason);
        if (c.verdictOnNewRow)
            NewRow(50, ink::answer, c.verdict);
        else
            Next(ink::answer, c.verdict);
        plane.PointAt(c.x, c.y, {.radius = 10, .colour = c.colour, .label = c.label, .labelDy = -30});
    }

    // The closing pair states the rule both ways: a point whose coordinates satisfy the equation
    // is on the graph, and a point on the graph may be substituted into the equation.
    StepReveal();
    NewRow(90, ink::answer, "方程式にx座標とy座標の値を代入して成り立つ → グラフ上の点");
    NewRow(60, ink::answer, "グラフ上の点 → 方程式にx座標とy座標の値を代入してよい");
}

// ---- The rewriting of ax+by=c to y=mx+n --------------------------------------------------

Tern::SlopeInterceptForm Tern::SlopeInterceptTexts(Num a, Num b, Num c, bool interceptAsFraction) {
    // moved is the x coefficient once ax crosses to the right side. slope and intercept both
    // divide by b, so b must not be 0. For a=3, b=2, c=4: moved is -3, slope -1.5 and intercept 2.
    const Num moved = -a, slope = moved / b, intercept = c / b;
    const std::string bText = NumberText(b), cText = NumberText(c);
    const std::string aForm = CoefficientForm(a, NumberText(a));
    // Only a positive b gets an explicit "+", since the y term follows the x term.
    const std::string bTerm = (b > 0 ? "+" : "") + CoefficientForm(b, bText);
    const std::string movedX = CoefficientForm(moved, NumberText(moved)) + "x";
    const std::string plainIntercept = NumberText(intercept);

    SlopeInterceptForm form;
    // The slope as the reduced fraction -a over b. Its denominator and numerator become the slope
    // triangle's run and rise, so a triangle from the intercept that goes run across and rise up
    // ends on the line.
    const ReducedFraction m = Reduced(moved, b);
    form.slope = m.text;
    form.run = m.den;
    form.rise = m.num;
    // Callers whose c is a multiple of b pass false and get the whole number. Otherwise the
    // intercept is kept as a reduced fraction rather than a decimal.
    form.intercept = interceptAsFraction ? Reduced(c, b).text : plainIntercept;
    form.equation = EquationText(aForm, bTerm, cText);
    const std::string cTerm = LaterTermForm(c, cText);
    // Exactly six rows, in the order SlopeInterceptRewriteSteps shows them by index: moving ax, by
    // equal to the moved x term plus c, dividing by b, both sides over b, the right side split
    // into two fractions, and the result y=mx+n.
    form.lines = {
        aForm + "x を移項して",
        bText + "y=" + movedX + cTerm,
        "両辺を" + bText + " でわって",
        "ﾀ" + bText + "y/" + bText + "ﾀ=ﾀ" + movedX + cTerm + "/" + bText + "ﾀ",
        "y=ﾀ" + movedX + "/" + bText + "ﾀ+ﾀ" + cText + "/" + bText + "ﾀ",
        "y=" + CoefficientForm(slope, form.slope) + "x" + LaterTermForm(intercept, form.intercept),
    };
    return form;
}

// Reads lines[0] to lines[5], so form must come from SlopeInterceptTexts. It sets the cursor
// itself, so its rows do not depend on where the caller's drawing left off. The two explanation
// rows get the extra indent of 36.
void Tern::SlopeInterceptRewriteSteps(const SlopeInterceptForm& form) {
    // Below the equation at (152, 90); the explanations indented 36.
    const auto& lines = form.lines;
    cursor.margin = 120;
    cursor.row = 90;
    StepReveal();
    NewRow(50, ink::heading, lines[0], 36);
    NewRow(50, ink::text, lines[1]);
    StepReveal();
    NewRow(60, ink::heading, lines[2], 36);
    NewRow(80, ink::text, lines[3]);
    StepReveal();
    NewRow(80, ink::text, lines[4]);
    StepReveal();
    NewRow(80, ink::emphasis, lines[5]);
    // The closing StepReveal holds back whatever the caller draws after the rewriting.
    StepReveal();
}

// ---- Topic 3: random rewriting to y=mx+n ---------------------------------------------------

void Tern::RandomSlopeInterceptExample() {
    // The problem is handed over as a lambda that draws fresh numbers and lays them out;
    // RandomProblemScreen decides when it runs.
    RandomProblemScreen(area::text, 40, [&] { SlopeReadingProblem(DrawSlopeReading()); });
}

Tern::SlopeReading Tern::DrawSlopeReading() {
    // The lambda only fills a, b and c. b and c get random signs, while a keeps what RandomWhole
    // returns. b is divided by both in SlopeInterceptTexts and in the graph's slope below.
    return Problem<SlopeReading>([&] {
        SlopeReading p;
        p.a = RandomWhole(9);
        p.b = RandomWhole(3, 2);
        RandomSign01(p.b);
        p.c = RandomWhole(9);
        RandomSign01(p.c);
        return p;
    });
}

void Tern::SlopeReadingProblem(const SlopeReading& p) {
    // Passing true: c is drawn independently of b, so c/b need not be whole, and the intercept is
    // shown as a reduced fraction.
    const SlopeInterceptForm form = SlopeInterceptTexts(p.a, p.b, p.c, true);
    RestartProblem(Wipe::WholeArea);
    Put(ProblemOrigin().x, ProblemOrigin().y, ink::emphasis, "例1-1");
    Next(ink::text, " 次の方程式のグラフの傾きと切片をいいなさい。");
    // (152, 90) is where SlopeInterceptRewriteSteps expects the equation to stand.
    Put(152, 90, ink::emphasis, form.equation);
    SlopeInterceptRewriteSteps(form);

    NewRow(80, ink::text, "傾き ");
    Next(ink::answer, form.slope);
    Next(ink::text, "切片 ", 60);
    Next(ink::answer, form.intercept);
    const PlaneView plane = PlaneAt(kRandomProblemPlane);
    // The line is drawn from the floating-point slope and intercept, not from the texts; for a=3,
    // b=2, c=4 that is slope -1.5 and intercept 2.
    plane.GraphOf({.a = -p.a / p.b,
                   .b = p.c / p.b,
                   .colour = ink::emphasis,
                   .label = form.equation,
                   .labelAcross = true});
}

// ---- Topic 4: random graph from the intercept and the slope ----------------------------------

void Tern::RandomEquationGraphExample() {
    // Once RandomProblemScreen returns, one more step brings the prompt for question 2, at a fixed
    // place low on the screen.
    RandomProblemScreen(area::text, 40, [&] { InterceptGraphProblem(DrawInterceptGraph()); });
    StepReveal();
    Put(40, 570, ink::heading, "教科書P77 問2 をやってみよう。");
}

Tern::InterceptGraph Tern::DrawInterceptGraph() {
    return Problem<InterceptGraph>([&] {
        // Drawn again until the slope triangle's second point lies on the plane.
        InterceptGraph p;
        Num rise;
        // n is the intercept and rise is the numerator of the reduced slope -a/b, so the slope
        // triangle's apex stands at height n+rise. The numbers are drawn again until that height
        // lies within the plane's -10..10; for example, n=6 with a rise of 5 gives 11 and is
        // redrawn.
        do {
            p.a = RandomWhole(9);
            p.b = RandomWhole(3, 2);
            RandomSign01(p.b);
            p.n = RandomWhole(6);
            RandomSign01(p.n);
            rise = Reduced(-p.a, p.b).num;
        } while (p.n + rise > 10 || p.n + rise < -10);
        return p;
    });
}

void Tern::InterceptGraphProblem(const InterceptGraph& p) {
    // Passing n*b as c makes c/b exactly n, so the intercept is shown as a whole number; for n=-3
    // and b=2, c is -6.
    const SlopeInterceptForm form = SlopeInterceptTexts(p.a, p.b, p.n * p.b, false);
    RestartProblem(Wipe::WholeArea);
    Put(ProblemOrigin().x, ProblemOrigin().y, ink::emphasis, "例1");
    Next(ink::text, " 次の方程式のグラフをかきなさい。");
    Put(152, 90, ink::emphasis, form.equation);
    const PlaneView plane = PlaneAt(kRandomProblemPlane);
    SlopeInterceptRewriteSteps(form);

    // The apex is run across and rise up from (0,n). Since rise/run is the slope, it lies on the
    // line.
    const Point intercept = plane.PointAt(0, p.n, {.radius = 8, .colour = ink::onBox});
    const Point apex = plane.PointAt(form.run, p.n + form.rise, {.radius = 8, .colour = ink::onBox});
    plane.SlopeTriangle({.from = intercept, .to = apex});
    PenWidth(4);  // what follows draws in the triangle's pen
    StepReveal();
    // Clear of the triangle, its dots and arrow heads.
    const ScreenBox triangle{{std::min(intercept.x, apex.x) - 14, std::min(intercept.y, apex.y) - 14},
                             {std::max(intercept.x, apex.x) + 14, std::max(intercept.y, apex.y) + 14}};
    // Drawn from the slope -a/b and the intercept n, the same numbers the triangle was built from;
    // its label is kept outside the padded triangle box.
    plane.GraphOf({.a = -p.a / p.b,
                   .b = p.n,
                   .colour = ink::answer,
                   .label = form.equation,
                   .labelAcross = true,
                   .labelClearOf = triangle});
}

// ---- Topic 5: question 2 answers ----------------------------------------------------------------

void Tern::RewriteAndGraphAnswers() {
    TopicScreen(area::wide, 114);
    PenWidth(5);
    const PlaneView plane =
        PlaneAt({.left = 646, .top = 60, .xFrom = -6, .xTo = 6, .yFrom = -5, .yTo = 7, .grid = true});
    Put(114, 30, ink::emphasis, "教科書P77 問2　解答");

    // One question per entry: the equation and its solved form with their rows, the slope and
    // intercept the line is drawn from, the triangle's run and rise, the label offsets, and two
    // flags. One flag adds a StepReveal before the triangle, the other after the graph.
    struct Question {
        std::string_view equation, answer;
        Num questionY, answerY;
        Num slope, intercept, run, rise;
        std::string_view label;
        Num labelDx, labelDy;
        bool triangleLater, waitAfterGraph;
    };
    // (1) y=-2x+4, triangle from (0,4) to (1,2); (2) y=-x/2-2, from (0,-2) to (2,-3); (3)
    // y=1.5x+4, from (0,4) to (2,7), on the plane's top edge. In each entry rise/run must equal
    // slope, or the triangle misses the line.
    static constexpr Question questions[] = {
        {.equation = "(1)2x+y=4",
         .answer = " y=-2x+4",
         .questionY = 80,
         .answerY = 140,
         .slope = -2,
         .intercept = 4,
         .run = 1,
         .rise = -2,
         // Line (2), drawn next, crosses this line by its end: the label
         // stands up by its top, left of it, where no other line runs.
         .label = "(1)",
         .labelDx = -313,
         .labelDy = -456,
         .triangleLater = false,
         .waitAfterGraph = true},
        {.equation = "(2)x+2y=-4",
         .answer = " y=-ﾀ1/2ﾀx-2",
         .questionY = 210,
         .answerY = 280,
         .slope = -0.5f,
         .intercept = -2,
         .run = 2,
         .rise = -1,
         .label = "(2)",
         .labelDx = -216,
         .labelDy = -80,
         .triangleLater = false,
         .waitAfterGraph = false},
        {.equation = "(3)3x-2y+8=0",
         .answer = " y=ﾀ3/2ﾀx+4",
         .questionY = 350,
         .answerY = 430,
         .slope = 1.5f,
         .intercept = 4,
         .run = 2,
         .rise = 3,
         .label = "(3)",
         .labelDx = -162,
         .labelDy = 100,
         .triangleLater = true,
         .waitAfterGraph = false},
    };
    // For each question: the equation, then its answer, then the intercept dot and the triangle
    // together, and the line one step later.
    for (const Question& q : questions) {
        StepReveal();
        Put(38, q.questionY, ink::text, q.equation);
        StepReveal();
        Put(114, q.answerY, ink::emphasis, q.answer);
        if (q.triangleLater) StepReveal();
        const Point intercept = plane.PointAt(0, q.intercept, {.radius = 8, .colour = ink::answer});
        // The triangle ends at the point run across from the intercept and at height
        // intercept+rise.
        plane.SlopeTriangle(
            {.from = intercept, .to = plane.At(q.run, q.intercept + q.rise), .legsColour = ink::answer});
        StepReveal();
        plane.GraphOf({.a = q.slope,
                       .b = q.intercept,
                       .colour = ink::emphasis,
                       .label = q.label,
                       .labelDx = q.labelDx,
                       .labelDy = q.labelDy});
        if (q.waitAfterGraph) StepReveal();
    }
}

// ---- Topic 6: random graph from the two intercepts ----------------------------------------------

void Tern::RandomInterceptsGraphExample() {
    RandomProblemScreen(area::text, 40, [&] { CrossingsGraphProblem(DrawCrossingsGraph()); });
    StepReveal();
    Put(40, 540, ink::heading, "教科書P78 問3　をやってみよう。");
}

Tern::CrossingsGraph Tern::DrawCrossingsGraph() {
    return Problem<CrossingsGraph>([&] {
        // c is a multiple of a and of b, so both crossings are whole.
        CrossingsGraph p;
        p.a = RandomWhole(9);
        Num sign = 1;
        RandomSign01(sign);
        p.b = RandomWhole(8, 2);
        RandomSign01(p.b);
        // c=±ab makes c/a=±b and c/b=±a, both whole. For a=3, b=-4 and sign -1, c is 12, and
        // 3x-4y=12 crosses the axes at (4,0) and (0,-3).
        p.c = sign * p.b * p.a;
        return p;
    });
}

// Setting y=0 leaves ax=c, so x=c/a; setting x=0 leaves by=c, so y=c/b. Each half's three texts
// are the equation left after the substitution, its solution and the point.
Tern::CrossingsTexts Tern::CrossingsGraphTexts(const CrossingsGraph& p) {
    const std::string x = NumberText(p.c / p.a), y = NumberText(p.c / p.b);
    const std::string aText = NumberText(p.a), bText = NumberText(p.b), cText = NumberText(p.c);
    const std::string aForm = CoefficientForm(p.a, aText);
    return {
        .equation = EquationText(aForm, (p.b > 0 ? "+" : "") + CoefficientForm(p.b, bText), cText),
        .onYAxis = {bText + "y=" + cText, "y=" + y, "点(0," + y + ")を通る。"},
        .onXAxis = {aForm + "x=" + cText, "x=" + x, "点(" + x + ",0)を通る。"},
    };
}

void Tern::CrossingsGraphProblem(const CrossingsGraph& p) {
    const CrossingsTexts texts = CrossingsGraphTexts(p);
    // The same crossings as numbers, used for the dots and the line.
    const Num x = p.c / p.a, y = p.c / p.b;

    RestartProblem(Wipe::WholeArea);
    const PlaneView plane = PlaneAt(kRandomProblemPlane);
    // Screen points of the two crossings, taken from the plane made just above.
    const Point onYAxis = plane.At(0, y), onXAxis = plane.At(x, 0);
    Put(ProblemOrigin().x, ProblemOrigin().y, ink::emphasis, "例2");
    Next(ink::text, " 次の方程式のグラフを");
    Put(104, 80, ink::text, "2点を求めてかきなさい。");
    Put(120, 140, ink::emphasis, texts.equation);
    // x=0 gives the point on the y axis, y=0 the one on the x axis.
    const struct {
        std::string_view substitute;
        // A reference into texts, which lives until the function returns, beyond the loop below.
        const CrossingsTexts::Half& texts;
        Point at;
    } halves[] = {
        {"x=0 を代入すると、", texts.onYAxis, onYAxis},
        {"y=0 を代入すると、", texts.onXAxis, onXAxis},
    };
    // For each half: the four substitution rows, then the dot one step later.
    for (const auto& half : halves) {
        SubstitutionSteps(half.substitute, half.texts.equation, half.texts.solved, half.texts.point);
        StepReveal();
        BigDot(half.at, ink::answer);
    }
    StepReveal();
    // Drawn from the slope -a/b and the y crossing c/b, so it passes through both dots.
    plane.GraphOf({.a = -p.a / p.b, .b = y, .colour = ink::emphasis});
}

// ---- Topic 7: question 3 answers ---------------------------------------------------------------

void Tern::InterceptsGraphAnswers() {
    TopicScreen(area::wide, 114);
    // Rows start at 10, level with the heading and the first equation.
    cursor.row = 10;
    PenWidth(5);
    const Plane place{.left = 570, .top = 70, .xFrom = -7, .xTo = 7, .yFrom = -7, .yTo = 7, .grid = true};
    const PlaneView plane = PlaneAt(place);
    Put(place.left, 10, ink::heading, "教科書P78 問3　解答");  // over the plane

    // Like question 2's table, but the dots are the two axis crossings. substitutionsLater adds a
    // StepReveal between an equation and its substitution rows.
    struct Question {
        std::string_view equation, atX0, atY0;
        Num equationY, firstSubY;
        Num yIntercept, xIntercept, slope;
        std::string_view label;
        Num labelDx, labelDy;
        bool substitutionsLater, waitAfterGraph;
    };
    // (1) 2x-y=4 crosses at (0,-4) and (2,0); (2) x+3y=-6 at (0,-2) and (-6,0); (3) 2x-5y+10=0 at
    // (0,2) and (-5,0); (4) x/4+y/3=1 at (0,3) and (4,0). The plane's -7..7 holds them all.
    static constexpr Question questions[] = {
        {.equation = "(1)2x-y=4",
         .atX0 = "x=0 のとき y=-4",
         .atY0 = "y=0 のとき x=2",
         .equationY = 10,
         .firstSubY = 60,
         .yIntercept = -4,
         .xIntercept = 2,
         .slope = 2,
         .label = "(1)",
         .labelDx = -81,
         .labelDy = -20,
         .substitutionsLater = false,
         .waitAfterGraph = false},
        {.equation = "(2)x+3y=-6",
         .atX0 = "x=0 のとき y=-2",
         .atY0 = "y=0 のとき x=-6",
         .equationY = 160,
         .firstSubY = 210,
         .yIntercept = -2,
         .xIntercept = -6,
         .slope = -1.0f / 3,
         // Right of the plane by its end, below line (4)'s.
         .label = "(2)",
         .labelDx = 3,
         .labelDy = -29,
         .substitutionsLater = false,
         .waitAfterGraph = false},
        {.equation = "(3)2x-5y+10=0",
         .atX0 = "x=0 のとき y=2",
         .atY0 = "y=0 のとき x=-5",
         .equationY = 320,
         .firstSubY = 370,
         .yIntercept = 2,
         .xIntercept = -5,
         .slope = 0.4f,
         .label = "(3)",
         .labelDx = -54,
         .labelDy = -50,
         .substitutionsLater = true,
         .waitAfterGraph = true},
        // 10 higher and its rows 5 closer: its last row stays clear of the status band.
        {.equation = "(4)ﾀx/4ﾀ+ﾀy/3ﾀ=1",
         .atX0 = "x=0 のとき y=3",
         .atY0 = "y=0 のとき x=4",
         .equationY = 480,
         .firstSubY = 535,
         .yIntercept = 3,
         .xIntercept = 4,
         .slope = -0.75f,
         // Right of the plane by its end: on the line, the label and the
         // scale's "5" cut it into dashes.
         .label = "(4)",
         .labelDx = 3,
         .labelDy = -46,
         .substitutionsLater = true,
         .waitAfterGraph = false},
    };
    // The line is drawn from slope and yIntercept, not through the two dots, so each slope must
    // equal -yIntercept/xIntercept. For (2) that is -(-2)/(-6) = -1/3.
    for (const Question& q : questions) {
        StepReveal();
        Put(38, q.equationY, ink::emphasis, q.equation);
        if (q.substitutionsLater) StepReveal();
        Put(114, q.firstSubY, ink::text, q.atX0);
        NewRow(50, ink::text, q.atY0);
        StepReveal();
        BigDot(plane.At(0, q.yIntercept), ink::answer);
        BigDot(plane.At(q.xIntercept, 0), ink::answer);
        StepReveal();
        plane.GraphOf({.a = q.slope,
                       .b = q.yIntercept,
                       .colour = ink::emphasis,
                       .label = q.label,
                       .labelDx = q.labelDx,
                       .labelDy = q.labelDy});
        if (q.waitAfterGraph) StepReveal();
    }
}

}  // namespace lesson
