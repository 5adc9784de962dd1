// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 7: the range of y from a domain of x, worked on y=5x+20 and then as
// random practice solved on the graph.
#include <string>

#include "kestrel/kestrel_program.h"
#include "runtime/reading_rules.h"

namespace lesson {

const Chapter<Kestrel> Kestrel::kDomainRange{
    .goal = {"xの変域からyの変域を求めよう。"},
    .topics = {{"例", &Kestrel::DomainRangeExample, TopicKind::example,
                "y=5x+20 で x の変域が 5≦x≦10 のときの y の変域を、グラフから求める。"},
               {"練習", &Kestrel::DomainRangePractice, TopicKind::drill,
                "x の変域から y の変域を求める練習。"}},
};

// ---- Worked example ------------------------------------------------------------------

void Kestrel::DomainRangeExample() {
    TopicScreen(area::text, 38);
    PenWidth(5);
    Put(cursor.margin, cursor.row, ink::text, "問　1次関数 y=5x+20 について、");
    NewRow(50, ink::text, "xの変域が 5≦x≦10 のとき、");
    NewRow(50, ink::text, "yの変域を求めなさい。");

    // One grid step is 1 across and 5 up.
    const PlaneView plane = PlaneAt({.left = 722,
                                     .top = 30,
                                     .xFrom = -2,
                                     .xTo = 13,
                                     .yFrom = -10,
                                     .yTo = 100,
                                     .step = 28,
                                     .grid = true,
                                     .scaleNumbers = false,
                                     .yPerStep = 5});
    plane.ScaleNumbers();
    plane.GraphOf(
        {.a = 5, .b = 20, .colour = ink::text, .label = "y=5x+20", .labelDx = -108, .labelDy = -70});

    // The domain's ends on the x axis, the graph above them (y = 45 and 70)
    // and their heights on the y axis.
    auto arrow = [&](Point from, Point to) { ArrowTo(from.x, from.y, to.x, to.y, ink::answer, 16, 2); };
    const Dot domainDot{.radius = 8, .colour = ink::answer};
    StepReveal();
    const Point low = plane.PointAt(5, 0, domainDot);
    const Point high = plane.PointAt(10, 0, domainDot);
    const Point lowHeight = plane.At(0, 45), highHeight = plane.At(0, 70);
    const Point lowOnGraph{low.x, lowHeight.y}, highOnGraph{high.x, highHeight.y};
    Segment(rt::Meaning::bar, low, high, ink::answer);
    StepReveal();
    arrow(low, lowOnGraph);
    StepReveal();
    arrow(high, highOnGraph);
    StepReveal();
    PenWidth(9);
    Segment(rt::Meaning::bar, lowOnGraph, highOnGraph, ink::emphasis);
    PenWidth(5);
    StepReveal();
    arrow(lowOnGraph, lowHeight);
    plane.PointAt(0, 45, domainDot);
    StepReveal();
    arrow(highOnGraph, highHeight);
    plane.PointAt(0, 70, domainDot);
    StepReveal();
    Segment(rt::Meaning::bar, lowHeight, highHeight, ink::answer);

    StepReveal();
    NewRow(80, ink::emphasis, "グラフから");
    StepReveal();
    NewRow(50, ink::text, "x=5 のとき　");
    StepReveal();
    Next(ink::emphasis, "最小値 y=45");
    StepReveal();
    NewRow(50, ink::text, "x=10 のとき　");
    StepReveal();
    Next(ink::emphasis, "最大値 y=70");
    StepReveal();
    NewRow(50, ink::text, "したがって、yの変域は　");
    StepReveal();
    Next(ink::answer, "45≦y≦70");
}

// ---- Random practice ---------------------------------------------------------------------

void Kestrel::DomainRangePractice() {
    RandomProblemScreen(area::text, 40, [this] {
        const DomainRangeProblem problem = DrawDomainRangeProblem();
        RestartProblem(Wipe::WholeArea);
        DomainRangeProblemScreen(problem);
        DomainRangeSolution(problem);
    });
}

// Any failed test draws the whole problem again, slope first; the slope
// differs from the one last drawn (lastRangeSlope).
Kestrel::DomainRangeProblem Kestrel::DrawDomainRangeProblem() {
    return Problem<DomainRangeProblem>([this] {
        for (;;) {
            Num a = RandomWhole(2);
            RandomSign12(a);
            if (RepeatsKept(a, lastRangeSlope)) continue;
            Num b = RandomWhole(3);
            RandomSign12(b);
            Num p = RandomWhole(8);
            RandomSign12(p);
            const Num q = p + RandomWhole(6, 3);
            if (q > 9) continue;
            const Num yp = a * p + b;
            if (yp > 10 || yp < -10) continue;
            const Num yq = a * q + b;
            if (yq > 10 || yq < -10) continue;
            return DomainRangeProblem{.a = a, .b = b, .p = p, .q = q, .yp = yp, .yq = yq};
        }
    });
}

void Kestrel::DomainRangeProblemScreen(const DomainRangeProblem& pr) {
    const std::string equation =
        "y=" + CoefficientForm(pr.a, NumberText(pr.a)) + "x" + LaterTermForm(pr.b, NumberText(pr.b));
    Put(cursor.margin, cursor.row, ink::heading, "練習　");
    Next(ink::text, "1次関数 ");
    Next(ink::emphasis, equation);
    Next(ink::text, "について、");
    NewRow(50, ink::text, "xの変域が ");
    Next(ink::emphasis, NumberText(pr.p) + "≦x≦" + NumberText(pr.q));
    Next(ink::text, " のとき、");
    NewRow(50, ink::text, "yの変域を求めなさい。");
}

void Kestrel::DomainRangeSolution(const DomainRangeProblem& pr) {
    // A step of 29 keeps a point at y=-10 clear of the status band.
    const PlaneView view =
        PlaneAt({.left = 640, .top = 50, .xFrom = -10, .xTo = 10, .yFrom = -10, .yTo = 10, .step = 29});
    view.GraphOf({.a = pr.a, .b = pr.b, .colour = ink::text});
    NewRow(50, ink::emphasis, "<解答>");

    // Each value names a mark on an axis (where x is marked, or where its
    // guide line meets the y axis) and stands at the first of its places that
    // the rules leave free, the first the lesson's own: the guide lines and
    // the range bar are drawn later, so the values keep off them now.
    const PlaneFrame& plane = view.frame;
    const Point origin = plane.origin;
    const Num zeroSize = plane.scaleSize;
    const Point dots[] = {view.At(pr.p, pr.yp), view.At(pr.q, pr.yq)};
    // The guide lines' 5-wide pen and half a unit: a minus keeps its 4 of
    // page from one, as the picture's whole pixels count it.
    for (const Point& d : dots) {
        KeepClearOfLine({d.x, origin.y}, d, 6);
        KeepClearOfLine(d, {origin.x, d.y}, 6);
    }
    KeepClearOfLine({origin.x, dots[0].y}, {origin.x, dots[1].y}, 8);
    // A value beside the axis letter "y" would read with it ("9y"): its row
    // is kept a number's distance clear (measured as the values advance,
    // a few units beyond their ink).
    KeepClear({origin.x - 2 - rt::reading::kApart - 6, plane.top - zeroSize},
              {origin.x + zeroSize, plane.top + 6});
    // Each value hands its mark, its axis and the side it is asked for; the
    // runtime measures its ink and makes its places from them.
    // Under the axis beside its mark, the lower end to the left and the upper
    // to the right.
    auto xValue = [&](Num markX, const std::string& text, bool leftFirst) {
        Label(ink::emphasis, text, rt::Anchor::mark({markX, origin.y}, true, leftFirst));
    };
    // Left of the y axis beside its guide line, away from the range (over
    // the upper end's, under the lower end's); the runtime tries right of
    // the axis, then the range's side, then farther down.
    auto yValue = [&](Num guideY, const std::string& text, bool lowerEnd) {
        // Not under a guide line so low that the value would reach the
        // status band, nor where it would meet the x axis or the "0".
        const Num underTop = guideY + 12, underBottom = underTop + 50;
        const bool under = lowerEnd && underBottom < rt::reading::kStatusTop &&
                           (underTop > origin.y + zeroSize + 4 || underBottom < origin.y - 4);
        Label(ink::emphasis, text, rt::Anchor::mark({origin.x, guideY}, false, !under));
    };

    // The domain's ends: where x is marked on the axis, and its texts.
    struct End {
        Num x, y;
        std::string xText;
        Point mark;
    };
    StepReveal();
    // The value labels keep clear of the points marked later.
    for (const Num x : {pr.p, pr.q}) KeepClear(view.At(x, pr.a * x + pr.b), 8 + 3);
    const Dot onAxis{.radius = 1, .colour = ink::answer};
    const End ends[] = {{pr.p, pr.yp, NumberText(pr.p), view.PointAt(pr.p, 0, onAxis)},
                        {pr.q, pr.yq, NumberText(pr.q), view.PointAt(pr.q, 0, onAxis)}};
    const Num axisY = ends[0].mark.y;
    PenWidth(8);
    Segment(rt::Meaning::bar, {ends[0].mark.x, axisY}, {ends[1].mark.x, axisY}, ink::answer);
    PenWidth(5);
    xValue(ends[0].mark.x, ends[0].xText, true);
    xValue(ends[1].mark.x, ends[1].xText, false);

    // Each end substituted into the equation, its point marked with guide
    // lines to both axes.
    const std::string a = NumberText(pr.a);
    const std::string term = LaterTermForm(pr.b, NumberText(pr.b));
    const Num yAxis = view.At(0, 0).x;
    Point onGraph[2];
    std::string yText[2];
    for (int k = 0; k < 2; ++k) {
        const End& e = ends[k];
        StepReveal();
        NewRow(50, ink::text, "x=" + e.xText + " のとき　");
        StepReveal();
        NewRow(50, ink::emphasis, "y=");
        Next(ink::text, a + "*" + SubstitutedForm(e.x, e.xText) + term + "=");
        Next(ink::text, NumberText(pr.a * e.x) + term);
        yText[k] = NumberText(e.y);
        Next(ink::emphasis, "=" + yText[k]);
        onGraph[k] = view.PointAt(e.x, e.y, {.radius = 8, .colour = ink::emphasis});
        // A point on an axis needs no guide line to it.
        if (onGraph[k].y != axisY) Segment(rt::Meaning::guide, {e.mark.x, axisY}, onGraph[k], ink::heading);
        if (onGraph[k].x != yAxis)
            Segment(rt::Meaning::guide, onGraph[k], {yAxis, onGraph[k].y}, ink::heading);
        yValue(onGraph[k].y, yText[k], view.At(0, ends[k].y).y > view.At(0, ends[1 - k].y).y);
    }

    // The piece of the graph over the domain.
    StepReveal();
    view.GraphOf({.a = pr.a, .b = pr.b, .colour = ink::emphasis}, {.xFrom = pr.p, .xTo = pr.q});
    StepReveal();
    PenWidth(8);
    Segment(rt::Meaning::bar, {yAxis, onGraph[1].y}, {yAxis, onGraph[0].y}, ink::answer);
    PenWidth(5);
    StepReveal();
    NewRow(50, ink::text, "グラフから、yの変域は　");
    StepReveal();
    // The range follows the sign of a: a rising line is lowest at p.
    const std::string& low = pr.a > 0 ? yText[0] : yText[1];
    const std::string& high = pr.a > 0 ? yText[1] : yText[0];
    NewRow(50, ink::answer, low + "≦y≦" + high);
}

}  // namespace lesson
