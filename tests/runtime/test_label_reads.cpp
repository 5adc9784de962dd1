// SPDX-License-Identifier: GPL-3.0-or-later
// A label reads as naming the nearest thing of its kind: its place is fit
// only where that is its own anchor by a clear margin, and no graph runs
// between the two.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/graph_lines.h"
#include "runtime/label_reads.h"

namespace {

using rt::Anchor;
using rt::GraphLines;
using rt::ScreenThings;
using rt::UnitBox;

// A plane from (200, 100) to (600, 500), its origin at (400, 300).
Anchor onPlane(Anchor a) {
    return a.on({.origin = {400, 300}, .frameFrom = {200, 100}, .frameTo = {600, 500}});
}

struct Case {
    const char* what;
    std::function<void(ScreenThings&, GraphLines&)> draw;
    Anchor anchor;
    UnitBox ink;
    bool readsAsOwn;
};

TEST(LabelReads, APlaceIsFitWhereItsOwnAnchorIsTheNearestThingOfItsKind) {
    // A graph crossing the x axis at x = 500.
    auto crossing = [](ScreenThings&, GraphLines& g) { g.addStraight({500, 100}, {500, 500}, 3); };
    // A graph crossing the y axis at y = 360, and not the x axis.
    auto yCrossing = [](ScreenThings&, GraphLines& g) { g.addStraight({300, 370}, {500, 350}, 3); };
    auto ticks = [](ScreenThings& t, GraphLines&) {
        for (const float x : {430.0f, 460.0f}) t.ticks.push_back({{x, 296}, {x, 304}});
    };
    auto twoDots = [](ScreenThings& t, GraphLines&) { t.dots = {{430, 250}, {470, 250}}; };
    auto twoEnds = [](ScreenThings&, GraphLines& g) {
        g.addStraight({200, 400}, {300, 150}, 3);
        g.addStraight({200, 450}, {300, 200}, 3);
    };
    // An intercept's dot of radius 10 on the y axis at y = 231.
    auto bigDot = [](ScreenThings& t, GraphLines&) { t.dots = {{{400, 231}, 10}}; };
    auto twoArrows = [](ScreenThings& t, GraphLines&) {
        t.arrows = {{{300, 200}, {340, 200}}, {{300, 240}, {340, 240}}};
    };
    // A run and a rise on from its tip, each with its head.
    auto staircase = [](ScreenThings& t, GraphLines&) {
        t.arrows = {{{300, 200}, {340, 200}}, {{332, 196}, {340, 200}}, {{332, 204}, {340, 200}},
                    {{340, 200}, {340, 160}}, {{336, 168}, {340, 160}}, {{344, 168}, {340, 160}}};
    };
    // A lone arrow up the y axis from the origin to a line's crossing with
    // it at y = 210 (a shift by b), drawn after its value.
    auto shift = [](ScreenThings&, GraphLines& g) { g.addStraight({340, 300}, {460, 120}, 3); };
    // Two lines ending at the top, 40 apart, and the y axis from
    // (400, 100) to (400, 500).
    auto twoTops = [](ScreenThings& t, GraphLines& g) {
        g.addStraight({300, 400}, {300, 100}, 3);
        g.addStraight({360, 400}, {340, 100}, 3);
        t.axes = {{{400, 100}, {400, 500}}};
    };
    const Case cases[] = {
        {"a value beside its mark",
         crossing,
         onPlane(Anchor::mark({460, 300}, true, 20)),
         {435, 305, 455, 325},
         true},
        {"a value under a graph's crossing with its axis",
         crossing,
         onPlane(Anchor::mark({460, 300}, true, 20)),
         {488, 305, 508, 325},
         false},
        {"an x value under its mark, by a graph's crossing with the y axis",
         yCrossing,
         onPlane(Anchor::mark({370, 300}, true)),
         {350, 305, 368, 325},
         true},
        {"an x value beside that crossing, a row lower",
         yCrossing,
         onPlane(Anchor::mark({370, 300}, true)),
         {375, 345, 395, 370},
         false},
        {"a scale number under its tick",
         ticks,
         onPlane(Anchor::tick({430, 300}, true)),
         {422, 306, 438, 326},
         true},
        {"a scale number halfway to the next tick",
         ticks,
         onPlane(Anchor::tick({430, 300}, true)),
         {437, 306, 453, 326},
         false},
        {"the origin's 0 by the origin",
         twoDots,
         onPlane(Anchor::origin({400, 300})),
         {380, 304, 396, 324},
         true},
        {"the origin's 0 by the graph's crossing with the x axis",
         crossing,
         onPlane(Anchor::origin({400, 300})),
         {482, 304, 498, 324},
         false},
        {"a y scale number clear of a big dot's ink",
         bigDot,
         onPlane(Anchor::tick({400, 200}, false)),
         {372, 180, 396, 200},
         true},
        {"a y scale number by a big dot's ink, clear of its middle",
         bigDot,
         onPlane(Anchor::tick({400, 200}, false)),
         {372, 190, 396, 210},
         false},
        // Its ink ends half a unit into a unit, and the dot's begins half a
        // unit into one: the picture inks both units, a unit short of the gap.
        {"a y scale number a ground's gap from a big dot's ink, short of it in whole units",
         [](ScreenThings& t, GraphLines&) {
             t.dots = {{{400, 231.5f}, 10}};
         },
         onPlane(Anchor::tick({400, 200}, false)),
         {372, 185.5f, 396, 205.5f},
         false},
        {"the origin's 0 over the x axis from an intercept's big dot",
         [](ScreenThings& t, GraphLines&) {
             t.dots = {{{400, 318}, 8}};
         },
         onPlane(Anchor::origin({400, 300})),
         {404, 276, 420, 296},
         false},
        {"a point's label over its dot",
         twoDots,
         onPlane(Anchor::point({430, 250}, 4)),
         {415, 220, 445, 240},
         true},
        {"a point's label between two dots",
         twoDots,
         onPlane(Anchor::point({430, 250}, 4)),
         {440, 240, 460, 260},
         false},
        {"a line's name, weighed by its graph instead",
         twoEnds,
         Anchor::lineEnd({300, 150}),
         {305, 130, 335, 150},
         true},

        {"a run by its arrow", twoArrows, Anchor::arrow({300, 200}, {340, 200}), {310, 180, 330, 196}, true},
        {"a run between two arrows",
         twoArrows,
         Anchor::arrow({300, 200}, {340, 200}),
         {310, 212, 330, 228},
         false},
        {"a rise by its arrow's head",
         staircase,
         Anchor::arrow({340, 200}, {340, 160}),
         {344, 164, 360, 180},
         true},
        {"a run beside the rise on from its tip",
         staircase,
         Anchor::arrow({300, 200}, {340, 200}),
         {346, 172, 362, 188},
         false},
        {"a run past its tip, level with it beside the rise (\"1\" over the rise's \"2\")",
         staircase,
         Anchor::arrow({300, 200}, {340, 200}),
         {346, 176, 358, 198},
         false},
        {"a run past its tip, reaching down past its level beside the rise",
         staircase,
         Anchor::arrow({300, 200}, {340, 200}),
         {346, 176, 358, 201},
         false},
        {"a rise under its foot, past the run's tip too: by the corner",
         staircase,
         Anchor::arrow({340, 200}, {340, 160}),
         {349, 202, 365, 222},
         true},
        {"a run under its head, reaching past its tip",
         staircase,
         Anchor::arrow({300, 200}, {340, 200}),
         {330, 206, 346, 222},
         true},
        {"a rise beside its arrow, the run's head at its foot",
         staircase,
         Anchor::arrow({340, 200}, {340, 160}),
         {346, 172, 362, 188},
         true},
        {"a rise by its foot, past the run's tip",
         staircase,
         Anchor::arrow({340, 200}, {340, 160}),
         {349, 176, 365, 196},
         true},
        {"a shift beside its arrow's shaft",
         shift,
         onPlane(Anchor::arrow({400, 300}, {400, 210})),
         {408, 220, 428, 256},
         true},
        {"a shift past its arrow's tip names the crossing there",
         shift,
         onPlane(Anchor::arrow({400, 300}, {400, 210})),
         {408, 176, 428, 206},
         false},
        {"a shift past its arrow's foot, by the origin",
         shift,
         onPlane(Anchor::arrow({400, 300}, {400, 210})),
         {408, 296, 428, 332},
         false},
        {"a slope's rise past its tip, its run meeting its foot, reads with its legs",
         staircase,
         Anchor::arrow({340, 200}, {340, 160}),
         {344, 140, 360, 156},
         true},
        {"a line's name over its end", twoTops, Anchor::lineEnd({300, 100}), {290, 80, 310, 110}, true},
        {"a line's name over its end, touching another line's",
         twoTops,
         Anchor::lineEnd({300, 100}),
         {296, 70, 332, 110},
         false},
        {"a line's name by its end, the axis's farther",
         twoTops,
         Anchor::lineEnd({340, 100}),
         {344, 84, 364, 104},
         true},
        {"a line's name nearer the axis's end than its own",
         twoTops,
         Anchor::lineEnd({340, 100}),
         {378, 90, 398, 110},
         false},
        {"an equation over its line's end, by another's, says which it names",
         twoTops,
         Anchor::lineEnd({300, 100}),
         {270, 70, 345, 98},
         true},
        {"a label asked for names nothing", twoDots, Anchor::asked(), {430, 250, 470, 260}, true},
    };
    for (const Case& c : cases) {
        ScreenThings things;
        GraphLines graphs;
        c.draw(things, graphs);
        EXPECT_EQ(rt::readsAsOwn(c.anchor, c.ink, things, graphs), c.readsAsOwn) << c.what;
    }
}

TEST(LabelReads, TwoNumbersReadAsOneUnlessTheirGroundsKeepTheNumbersGap) {
    // A "4" 20 wide and 36 tall, and where another stands.
    const UnitBox four{500, 300, 520, 336};
    const struct {
        const char* what;
        UnitBox other;
        bool readsWith;
    } cases[] = {
        {"in its row, 15 across", {535, 300, 555, 336}, true},
        {"in its row, 16 across", {536, 300, 556, 336}, false},
        {"in its row a little lower, 15 across", {465, 310, 485, 346}, true},
        {"stacked 9 under it", {500, 345, 520, 381}, true},
        {"stacked 10 under it", {500, 346, 520, 382}, false},
        {"diagonally, clear across", {522, 330, 542, 366}, false},
        {"across a fraction of a unit short of 16", {535.5f, 300, 555, 336}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::readsWith(four, c.other), c.readsWith) << c.what;
}

TEST(LabelReads, AGraphBetweenALabelAndItsAnchorStandsAcross) {
    GraphLines graphs;
    graphs.addStraight({460, 150}, {460, 290}, 3);
    const Anchor point = onPlane(Anchor::point({430, 280}, 4));
    EXPECT_FALSE(rt::acrossGraph(point, {420, 240, 450, 270}, graphs));
    EXPECT_TRUE(rt::acrossGraph(point, {470, 240, 500, 270}, graphs));
    // A line's own graph runs up to its name: it is no other graph.
    const Anchor end = Anchor::lineEnd({460, 150});
    EXPECT_FALSE(rt::acrossGraph(end, {440, 120, 480, 140}, graphs));
    // A graph through a label's own ink is hidden, not across.
    EXPECT_FALSE(rt::acrossGraph(point, {445, 240, 475, 270}, graphs));
}

}  // namespace
