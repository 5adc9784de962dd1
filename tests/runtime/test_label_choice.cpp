// SPDX-License-Identifier: GPL-3.0-or-later
// A label's place is chosen by one cost, compared term by term: each term,
// a criterion, decides between two places alike on every term before it,
// whatever the terms after it say; and each is worked out from what the
// canvas, the labels' room and the graphs hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "canvas_label.h"
#include "runtime/canvas.h"
#include "runtime/graph_lines.h"
#include "runtime/label_choice.h"
#include "runtime/label_layer.h"
#include "runtime/label_places.h"
#include "runtime/label_store.h"

namespace {

using rt::Anchor;
using rt::Offset;
using rt::PlaceCost;
using rt::Term;
using rt::UnitBox;

constexpr Term kAll[] = {Term::taken,        Term::acrossSide,   Term::besidePoint, Term::readsAsOther,
                         Term::nearerOther,  Term::acrossGraph,  Term::outOfRow,    Term::overCrossing,
                         Term::hidesGraph,   Term::outsidePlane, Term::readsAsOne,  Term::byCrossing,
                         Term::namesAnother, Term::farFromFirst, Term::cutsMore,    Term::untidy,
                         Term::hidden};

// Of two costs alike before a term, the one less there is the cheaper,
// though it is worse on every term after it.
TEST(PlaceCost, EachTermDecidesOverEveryTermAfterIt) {
    for (std::size_t i = 0; i < std::size(kAll); ++i) {
        PlaceCost cheap, dear;
        for (std::size_t j = 0; j < i; ++j) rt::termOf(cheap, kAll[j]) = rt::termOf(dear, kAll[j]) = 1;
        rt::termOf(cheap, kAll[i]) = 0.5f;
        rt::termOf(dear, kAll[i]) = 1;
        for (std::size_t j = i + 1; j < std::size(kAll); ++j) rt::termOf(cheap, kAll[j]) = 9;
        EXPECT_LT(cheap, dear) << "term " << i;
        EXPECT_FALSE(dear < cheap) << "term " << i;
    }
    EXPECT_FALSE(PlaceCost{} < PlaceCost{});
}

std::vector<rt::Point> dotsOf(float x0, float x1, const std::function<float(float)>& f) {
    std::vector<rt::Point> out;
    for (float x = x0; x <= x1; x += 1.5f) out.push_back({x, f(x)});
    return out;
}

const rt::TextStyle kDigits{"ゴシック", 16, true, false};

// What a case draws before the label is placed.
struct Scene {
    rt::Canvas& canvas;
    rt::GraphLines& graphs;
    rt::LabelStore& store;
    rt::LabelLayer& labels;
};

// y = x and y = 400 - x, crossing at (200, 200).
void crossingGraphs(Scene s) {
    s.graphs.add(dotsOf(0, 400, [](float x) { return x; }), 3);
    s.graphs.add(dotsOf(0, 400, [](float x) { return 400 - x; }), 3);
}

// A plane from (200, 100) to (600, 500), its origin at (400, 300).
Anchor onPlane(Anchor a) {
    return a.on({.origin = {400, 300}, .frameFrom = {200, 100}, .frameTo = {600, 500}});
}

// The origin's "0" laid below-left of onPlane's origin.
void originsZero(Scene s) {
    const UnitBox ink = s.canvas.textInk("0", 380, 306, 1, 1, kDigits);
    const int id =
        testing_support::drawLabel(s.labels, s.canvas, {rt::TextShape{"0", 380, 306, 1, 1, 0, kDigits}});
    s.store.add({.ink = ink, .anchor = onPlane(Anchor::origin({400, 300})), .id = id});
}

// A plane from (180, 100) to (600, 500), its origin at (220, 300).
Anchor nearItsLeft(Anchor a) {
    return a.on({.origin = {220, 300}, .frameFrom = {180, 100}, .frameTo = {600, 500}});
}

// Each term worked out at two places, one that meets it and one that does
// not, alike on every term before it: the term decides between them.
TEST(LabelChoice, EachTermOfTheCostDecidesBetweenTwoPlaces) {
    struct Case {
        Term term;
        std::function<void(Scene)> draw;
        Anchor anchor;
        UnitBox ink;
        rt::LabelChoice::Look look;
        Offset meets, fails;
    };
    const UnitBox aboveRight{420, 240, 450, 270};
    const rt::LabelChoice::Look first{.first = Offset{}};
    const Case cases[] = {
        {Term::taken,
         [](Scene s) { s.canvas.symbol("5", 425, 245, 2, 1, 0, kDigits); },
         onPlane(Anchor::point({430, 280}, 4)),
         aboveRight,
         {},
         {60, -60},
         {}},
        {Term::acrossSide, [](Scene) {}, onPlane(Anchor::point({430, 280}, 4)), aboveRight, {}, {}, {0, 50}},
        // A y scale number away from two graphs' crossing, then just under it.
        {Term::besidePoint,
         [](Scene s) {
             s.graphs.addStraight({330, 300}, {410, 380}, 3);
             s.graphs.addStraight({330, 380}, {410, 300}, 3);
         },
         onPlane(Anchor::tick({400, 350}, false)),
         {370, 345, 392, 365},
         {},
         {0, 40},
         {}},
        // A value by its mark, then over a graph's crossing with its axis.
        {Term::readsAsOther,
         [](Scene s) {
             s.graphs.addStraight({470, 100}, {470, 500}, 3);
         },
         onPlane(Anchor::mark({430, 300}, true, 30)),
         {420, 305, 450, 330},
         {},
         {-10, 0},
         {30, 0}},
        // A value by its mark at x 340, then 12 units left of the origin's
        // "0" in its row, though nearer its mark than the origin: their
        // grounds less than a number's gap apart, "-1" then "0" reads "-10".
        {Term::readsAsOther,
         originsZero,
         onPlane(Anchor::mark({340, 300}, true)),
         {310, 305, 340, 330},
         {},
         {},
         {std::floor(rt::Canvas(2).textInk("0", 380, 306, 1, 1, kDigits).x0) - 12 - 340, 0}},
        // A point's label that is a number ("-3" by an intercept's dot)
        // clear under the origin's "0", then stacked on it, their grounds
        // less than kStacked apart: "0" over "-3" reads as one number.
        {Term::readsAsOther,
         originsZero,
         [] {
             Anchor a = Anchor::point({370, 360}, 4);
             a.number = true;
             return a;
         }(),
         {380, std::ceil(rt::Canvas(2).textInk("0", 380, 306, 1, 1, kDigits).y1) + 12, 410,
          std::ceil(rt::Canvas(2).textInk("0", 380, 306, 1, 1, kDigits).y1) + 34},
         {},
         {},
         {0, -7}},
        // The origin's "0" 20 units right of a value "-1" by its mark in its
        // row, then 12: their grounds less than a number's gap apart.
        {Term::readsAsOther,
         [](Scene s) {
             const UnitBox ink = s.canvas.textInk("-1", 330, 306, 1, 1, kDigits);
             const int id = testing_support::drawLabel(s.labels, s.canvas,
                                                       {rt::TextShape{"-1", 330, 306, 1, 1, 0, kDigits}});
             s.store.add({.ink = ink, .anchor = onPlane(Anchor::mark({340, 300}, true)), .id = id});
         },
         [] {
             Anchor a = onPlane(Anchor::origin({400, 300}));
             a.number = true;
             return a;
         }(),
         {std::ceil(rt::Canvas(2).textInk("-1", 330, 306, 1, 1, kDigits).x1) + 20, 306,
          std::ceil(rt::Canvas(2).textInk("-1", 330, 306, 1, 1, kDigits).x1) + 34, 326},
         {},
         {},
         {-8, 0}},
        // A value nearer its mark than the graph's crossing with its axis,
        // though not clearly; then nearer the crossing.
        {Term::nearerOther,
         [](Scene s) {
             s.graphs.addStraight({470, 100}, {470, 500}, 3);
         },
         onPlane(Anchor::mark({430, 300}, true, 30)),
         {420, 305, 450, 330},
         {},
         {12, 10},
         {30, 0}},
        // Above its point, then across a graph from it.
        {Term::acrossGraph,
         [](Scene s) {
             s.graphs.addStraight({460, 150}, {460, 290}, 3);
         },
         onPlane(Anchor::point({430, 280}, 4)),
         aboveRight,
         {},
         {},
         {50, 0}},
        {Term::outOfRow,
         [](Scene) {},
         onPlane(Anchor::mark({430, 300}, true)),
         {420, 305, 450, 330},
         {},
         {4, 4},
         {0, 8}},
        {Term::overCrossing, crossingGraphs, Anchor::asked(), {190, 190, 210, 210}, {}, {0, 60}, {}},
        {Term::hidesGraph, crossingGraphs, Anchor::asked(), {90, 80, 110, 100}, {}, {0, -40}, {}},
        {Term::outsidePlane,
         [](Scene) {},
         onPlane(Anchor::point({430, 280}, 4)),
         aboveRight,
         {},
         {},
         {0, -160}},
        // The y scale's number at y = -100 left of the frame, in the column
        // of the x scale's number at the frame's left edge, on a plane whose
        // y axis is near that edge: out there it is still nearest its tick.
        {Term::readsAsOne,
         [](Scene s) {
             s.store.add(
                 {.ink = {166, 304, 194, 326}, .anchor = nearItsLeft(Anchor::tick({180, 300}, true))});
         },
         nearItsLeft(Anchor::tick({220, 400}, false)),
         {192, 390, 216, 410},
         {},
         {},
         {180 - 6 - 216, 0}},
        // The x scale's number at x = 100 under the frame, its row stacked
        // within kStacked on that of the y scale's "-10" by the frame's
        // bottom, which reads as the other scale going on; a few units
        // farther out, clear of that row.
        {Term::readsAsOne,
         [](Scene s) {
             s.store.add({.ink = {360, 490, 396, 503}, .anchor = onPlane(Anchor::tick({400, 500}, false))});
         },
         onPlane(Anchor::tick({500, 300}, true)),
         {490, 304, 510, 326},
         {},
         {0, 500 + 10 - 304},
         {0, 500 + 6 - 304}},
        // The x scale's number at x = 100 above its axis, 15 left of the
        // letter "x": clear of it, yet in line with it, "5x".
        {Term::readsAsOne,
         [](Scene s) {
             s.labels.letterLaid(testing_support::drawLabel(
                 s.labels, s.canvas, {rt::TextShape{"x", 525, 264, 1, 1, 0, kDigits}}));
         },
         onPlane(Anchor::tick({500, 300}, true)),
         {490, 304, 510, 326},
         {},
         {},
         {0, -40}},
        // Left of a graph where it crosses the x axis.
        {Term::byCrossing,
         [](Scene s) {
             s.graphs.addStraight({450, 100}, {450, 500}, 3);
         },
         onPlane(Anchor::asked()),
         {420, 306, 436, 322},
         {},
         {0, 60},
         {}},
        {Term::namesAnother,
         [](Scene s) {
             s.graphs.add(dotsOf(0, 300, [](float x) { return 400 - x; }), 3);
             s.graphs.add(dotsOf(0, 400, [](float) { return 60.0f; }), 3);
         },
         Anchor::lineEnd({300, 100}),
         {310, 90, 330, 110},
         {},
         {},
         {0, -25}},
        {Term::farFromFirst, [](Scene) {}, Anchor::asked(), aboveRight, first, {4, 0}, {40, 0}},
        {Term::cutsMore,
         [](Scene s) {
             s.canvas.segment(rt::Meaning::grid, 380, 285, 500, 285, 8, 1, rt::LineRole::givesWay);
         },
         Anchor::asked(),
         aboveRight,
         first,
         {4, 0},
         {0, 20}},
        {Term::untidy, [](Scene) {}, Anchor::tick({500, 300}, true), {490, 304, 510, 326}, {}, {}, {0, -40}},
        // Over a graph's end, then over more of it.
        {Term::hidden,
         [](Scene s) {
             s.graphs.addStraight({0, 300}, {60, 300}, 3);
         },
         Anchor::asked(),
         {40, 290, 80, 304},
         {},
         {},
         {-20, 0}},
    };
    for (const Case& c : cases) {
        rt::Canvas canvas(2);
        rt::LabelLayer labels(canvas);
        rt::GraphLines graphs;
        rt::LabelStore store;
        c.draw({canvas, graphs, store, labels});
        testing_support::hear(canvas, labels);
        const rt::ScreenThings things;
        const rt::LabelChoice choice(labels, graphs, &store, &things);
        rt::LabelChoice::Look look = c.look;
        // The look asks every term up to the one the case is about.
        for (const Term t : kAll) {
            (t < Term::cutsMore ? look.rulesOut : look.weighs) |= rt::term(t);
            if (t == c.term) break;
        }
        const PlaceCost meets = choice.cost(c.anchor, c.ink, {}, true, look, c.meets);
        const PlaceCost fails = choice.cost(c.anchor, c.ink, {}, true, look, c.fails);
        const auto i = static_cast<int>(c.term);
        for (int j = 0; j < i; ++j)
            EXPECT_EQ(rt::termOf(meets, kAll[j]), rt::termOf(fails, kAll[j]))
                << i << ": term " << j << " differs";
        EXPECT_LT(rt::termOf(meets, c.term), rt::termOf(fails, c.term)) << "term " << i;
        EXPECT_LT(meets, fails) << "term " << i;
    }
}

// A y scale number whose tick stands just under two graphs' crossing and
// a graph's crossing with its axis: by its tick, on either side, it reads
// as their height; stepped past its tick, its top at the tick's height, it
// reads as its own.
TEST(LabelChoice, AScaleNumberUnderACrossingStepsPastItsTick) {
    rt::Canvas canvas(2);
    rt::LabelLayer labels(canvas);
    rt::GraphLines graphs;
    // y = (11x - 10) / 8 and y = (-x - 34) / 8, a step 25 units, crossing at (-2, -4).
    graphs.addStraight({770.9f, 550}, {1134.5f, 50}, 3);
    graphs.addStraight({680, 375}, {1180, 437.5f}, 3);
    testing_support::hear(canvas, labels);
    const rt::ScreenThings things;
    const rt::LabelChoice choice(labels, graphs, nullptr, &things);
    const Anchor tick = Anchor::tick({930, 425}, false, 25)
                            .on({.origin = {930, 300}, .frameFrom = {680, 50}, .frameTo = {1180, 550}});
    const UnitBox ink{880.5f, 410.5f, 924.5f, 430.5f};  // "-5" left of the axis
    auto fit = [&](Offset o) {
        const UnitBox at{ink.x0 + o.dx, ink.y0 + o.dy, ink.x1 + o.dx, ink.y1 + o.dy};
        return rt::readsAsOwn(tick, at, things, graphs) && !rt::besidePoint(tick, at, things, graphs);
    };
    ASSERT_FALSE(fit({})) << "the case shows no fault";
    const Offset o = choice.place(tick, ink, {}, false);
    EXPECT_TRUE(fit(o)) << o.dx << "," << o.dy;
    EXPECT_EQ(ink.y0 + o.dy, 425) << "its top at its tick's height";
}

// An x value whose mark stands a step from the graph's crossing with its
// axis on one side and from the origin on the other: beside its mark on
// either side it reads as the crossing's or the origin's; across its mark
// it reads as its mark's, under the axis in the row asked for (the graph
// and the guide line to its point run up from there), not a row lower.
TEST(LabelChoice, AMarkedValueBetweenACrossingAndTheOriginStandsAcrossItsMark) {
    rt::Canvas canvas(2);
    rt::LabelLayer labels(canvas);
    rt::GraphLines graphs;
    // A step of 29 units: the mark at x = -1, the graph through (-2, 0) and
    // (-1, 1), the guide line from the mark up to that point.
    graphs.addStraight({242, 400}, {442, 200}, 3);
    canvas.segment(rt::Meaning::guide, 371, 300, 371, 271, 1, 5, rt::LineRole::meaning);
    testing_support::hear(canvas, labels);
    const rt::ScreenThings things;
    const rt::LabelChoice choice(labels, graphs, nullptr, &things);
    const Anchor mark = onPlane(Anchor::mark({371, 300}, true, true));
    // "-1", 42 by 37, where it stands first: left of its mark, under the axis.
    const UnitBox drawn{371, 300, 413, 337};
    const Offset own = rt::ownPlace(mark, drawn);
    const UnitBox ink{drawn.x0 + own.dx, drawn.y0 + own.dy, drawn.x1 + own.dx, drawn.y1 + own.dy};
    auto readsAsItsMarks = [&](Offset o) {
        return rt::readsAsOwn(mark, {ink.x0 + o.dx, ink.y0 + o.dy, ink.x1 + o.dx, ink.y1 + o.dy}, things,
                              graphs, 1);
    };
    ASSERT_FALSE(readsAsItsMarks({})) << "the case shows no fault";
    const Offset o = choice.place(mark, ink, {}, false);
    EXPECT_TRUE(readsAsItsMarks(o)) << o.dx << "," << o.dy;
    EXPECT_LE(ink.x0 + o.dx, 371) << "across its mark";
    EXPECT_GE(ink.x1 + o.dx, 371) << "across its mark";
    EXPECT_EQ(o.dy, 0) << "in its row";
}

// Kestrel 4-1's plane: the x scale's "-5" at its tick, points at (-4, 1)
// and (-4, -1) or a little nearer, a grid step of 44 units.
struct ScaleByPoints {
    rt::Canvas canvas{2};
    rt::LabelLayer labels{canvas};
    rt::GraphLines graphs;
    rt::ScreenThings things;
    const Anchor tick = Anchor::tick({484, 364}, true, 44)
                            .on({.origin = {704, 364}, .frameFrom = {440, 100}, .frameTo = {968, 628}});
    const UnitBox ink{461.5f, 371, 512.5f, 394};
    explicit ScaleByPoints(float pointsAt) {
        // The frame's bottom edge, which a number just under it meets.
        canvas.segment(rt::Meaning::frame, 440, 628, 968, 628, 0, 1, rt::LineRole::meaning);
        testing_support::hear(canvas, labels);
        things.dots = {{{pointsAt, 320}, 13.5f}, {{pointsAt, 408}, 13.5f}};
    }
    float shortAt(Offset o) const { return rt::shortOfPoints(tick, moved(o), things, graphs); }
    UnitBox moved(Offset o) const { return {ink.x0 + o.dx, ink.y0 + o.dy, ink.x1 + o.dx, ink.y1 + o.dy}; }
};

// An x scale number "-5" whose tick has points nearer than a grid step off
// it, too near for any place by the tick to keep the gap from its ink: it
// stands where it keeps the most of the gap among the places it takes where
// none is fit, not at the first free place, which reads as the point's value.
TEST(LabelChoice, AScaleNumberNoPlaceClearsOfAPointKeepsTheMostOfTheGap) {
    const ScaleByPoints s(516);
    const rt::LabelChoice choice(s.labels, s.graphs, nullptr, &s.things);
    // Of the free places by the tick, those that stand least inside the gap.
    const auto places = rt::placesAround(s.tick, s.ink);
    const std::size_t fitOnly = rt::placesFitOnly(s.tick, s.ink);
    float least = std::numeric_limits<float>::max(), leastOfAll = least;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (const Offset o = places[i];
            rt::keepsSide(s.tick, s.ink, o) && s.labels.freeAt(s.ink, {}, o, false)) {
            leastOfAll = std::min(leastOfAll, s.shortAt(o));
            if (i + fitOnly < places.size()) least = std::min(least, s.shortAt(o));
        }
    ASSERT_GT(leastOfAll, 0) << "some place clears the point: the case shows no fault";
    ASSERT_GT(s.shortAt({}), least);
    const Offset o = choice.place(s.tick, s.ink, {}, false);
    EXPECT_EQ(s.shortAt(o), least) << o.dx << "," << o.dy;
}

// The same "-5" with the points a grid step off its tick (Kestrel 4-1's C at
// (-4, -1)): the places less than half a step less a minus's lean along
// leave it a unit inside the gap; slid a little farther, its middle still
// nearer its tick than the frame's edge, it keeps the whole gap and reads
// as its tick's.
TEST(LabelChoice, AScaleNumberSlidesFartherAlongItsAxisToClearAPoint) {
    const ScaleByPoints s(528);
    const rt::LabelChoice choice(s.labels, s.graphs, nullptr, &s.things);
    const auto places = rt::placesAround(s.tick, s.ink);
    const std::size_t fitOnly = rt::placesFitOnly(s.tick, s.ink);
    ASSERT_GT(fitOnly, 0u);
    // Under the frame it would reach the status band.
    for (std::size_t i = 0; i + fitOnly < places.size(); ++i) {
        const Offset o = places[i];
        if (rt::keepsSide(s.tick, s.ink, o) && s.labels.freeAt(s.ink, {}, o, false)) {
            ASSERT_GT(s.shortAt(o), 0) << "a free place clears the point: the case shows no fault";
        }
    }
    const Offset o = choice.place(s.tick, s.ink, {}, false);
    EXPECT_EQ(s.shortAt(o), 0) << o.dx << "," << o.dy;
    EXPECT_TRUE(rt::readsAsOwn(s.tick, s.moved(o), s.things, s.graphs)) << o.dx << "," << o.dy;
    const UnitBox b = s.moved(o);
    EXPECT_LT(std::fabs((b.x0 + b.x1) / 2 - 484), 44 / 2 - 1) << "nearer the next grid line";
    EXPECT_GE(b.x0, 440) << "past the frame";
}

}  // namespace
