// SPDX-License-Identifier: GPL-3.0-or-later
// A label stands among the places around what it names, on its anchor's side
// of the axes, and one that steps aside leaves no hole where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pixels.h"
#include "runtime/headless.h"
#include "runtime/label_choice.h"
#include "runtime/label_places.h"
#include "runtime/label_reads.h"
#include "runtime/reading_rules.h"

namespace {

using rt::Anchor;
using rt::Offset;
using rt::UnitBox;

// A headless runtime at the window's scale with its trace kept, writing in
// the gothic face at a size.
struct Traced {
    explicit Traced(int size, bool bold = false) {
        runtime.setTrace(&trace);
        runtime.setFontName("ゴシック");
        runtime.setFontSize(size);
        if (bold) runtime.setFontBold(true);
    }
    std::ostringstream trace;  // outlives the runtime that writes it
    rt::HeadlessRuntime runtime{{.scale = 2}};
};

// A palette colour as the picture holds it, 0xRRGGBB.
std::uint32_t rgbOf(rt::Colour c) { return rt::pixelOf(rt::paletteColour(c)) & 0xFFFFFFu; }

// A plane whose origin is at (400, 300).
Anchor onPlane(Anchor a) {
    a.plane = rt::PlaneOf{.origin = {400, 300}};
    return a;
}

TEST(LabelPlaces, TheLessonsOwnPlaceComesFirst) {
    const UnitBox ink{420, 240, 460, 270};
    for (Anchor::Kind kind :
         {Anchor::Kind::asked, Anchor::Kind::point, Anchor::Kind::lineEnd, Anchor::Kind::arrow,
          Anchor::Kind::tick, Anchor::Kind::origin, Anchor::Kind::mark, Anchor::Kind::side}) {
        const auto places = rt::placesAround(
            onPlane({.kind = kind, .at = {440, 280}, .from = rt::Point{380, 280}, .radius = 8}), ink);
        ASSERT_FALSE(places.empty());
        EXPECT_EQ(places.front().dx, 0);
        EXPECT_EQ(places.front().dy, 0);
    }
}

// Whether the ink asked at `ink`, moved by `by`, keeps its anchor's side.
struct SideCase {
    const char* what;
    Anchor anchor;
    UnitBox ink;
    Offset by;
    bool keeps;
};

TEST(LabelPlaces, ALabelKeepsItsAnchorsSideOfTheAxes) {
    const UnitBox aboveRight{420, 240, 450, 270};
    const SideCase cases[] = {
        {"a point's label above-right stays", onPlane(Anchor::point({430, 280}, 0)), aboveRight, {}, true},
        {"a point's label across the x axis",
         onPlane(Anchor::point({430, 280}, 0)),
         aboveRight,
         {0, 50},
         false},
        {"a point's label across the y axis",
         onPlane(Anchor::point({430, 280}, 0)),
         aboveRight,
         {-40, 0},
         false},
        {"a point on the y axis: either side",
         onPlane(Anchor::point({400, 280}, 0)),
         aboveRight,
         {-60, 0},
         true},
        // A run arrow above the x axis, right of the y axis: its value keeps
        // above the x axis, and may cross the y axis with its arrow.
        {"a run value across the x axis",
         onPlane(Anchor::arrow({360, 280}, {480, 280})),
         aboveRight,
         {0, 40},
         false},
        {"a run value beside its arrow across the y axis",
         onPlane(Anchor::arrow({360, 280}, {480, 280})),
         aboveRight,
         {-60, 0},
         true},
        // A rise arrow left of the y axis: its value keeps left of it.
        {"a rise value across the y axis",
         onPlane(Anchor::arrow({380, 340}, {380, 260})),
         {340, 280, 370, 310},
         {50, 0},
         false},
        // A run on the x axis, or just over it with no room for its value
        // between them: its value stands either side, clear of the axis,
        // unless scale numbers stand across it.
        {"a run value under its run along the x axis",
         onPlane(Anchor::arrow({360, 300}, {480, 300})),
         aboveRight,
         {0, 64},
         true},
        {"a run value under the x axis, its run just over it",
         onPlane(Anchor::arrow({360, 290}, {480, 290})),
         aboveRight,
         {0, 64},
         true},
        {"a run value on the x axis, its run just over it",
         onPlane(Anchor::arrow({360, 290}, {480, 290})),
         aboveRight,
         {0, 48},
         false},
        {"a run value under the x axis, its run just over it, among scale numbers",
         Anchor::arrow({360, 290}, {480, 290}).on({.origin = {400, 300}, .numbered = true}),
         aboveRight,
         {0, 64},
         false},
        {"a run value under the x axis, its run well over it",
         onPlane(Anchor::arrow({360, 240}, {480, 240})),
         {420, 180, 450, 210},
         {0, 124},
         false},
        {"a line's label names the whole line: no side",
         onPlane(Anchor::lineEnd({430, 280}, rt::Point{380, 330})),
         aboveRight,
         {0, 60},
         true},
        {"the origin's 0 never right of the y axis",
         onPlane(Anchor::origin({400, 300})),
         {370, 304, 396, 324},
         {10, 0},
         false},
        {"the origin's 0 above-left",
         onPlane(Anchor::origin({400, 300})),
         {370, 304, 396, 324},
         {0, -28},
         true},
        // A value of a mark on the x axis right of the y axis: it may go
        // either side of the x axis, not across the y axis.
        {"a mark's value across the x axis",
         onPlane(Anchor::mark({430, 300}, true)),
         aboveRight,
         {0, 70},
         true},
        {"a mark's value across the y axis",
         onPlane(Anchor::mark({430, 300}, true)),
         aboveRight,
         {-60, 0},
         false},
        {"a line across its plane names the whole line: no side",
         onPlane(Anchor::lineAcross({430, 280}, {1, 1}, 20, 30)),
         aboveRight,
         {-60, 60},
         true},
        {"off a plane: anywhere", Anchor::point({430, 280}, 0), aboveRight, {0, 80}, true},
    };
    for (const SideCase& c : cases) EXPECT_EQ(rt::keepsSide(c.anchor, c.ink, c.by), c.keeps) << c.what;
}

// An arrow's value asked for in the y scale's column (left of the y axis of
// a numbered plane, within 60 of it) tries the places by its arrow out of
// that column first, then its own; asked for elsewhere, or on a plane with
// no scale numbers, its own first.
TEST(LabelPlaces, AnArrowsValueTriesPlacesOutOfTheYScalesColumnFirst) {
    Anchor run = onPlane(Anchor::arrow({320, 330}, {440, 330}));
    run.plane->numbered = true;
    auto middle = [](const UnitBox& ink, Offset o) { return (ink.x0 + ink.x1) / 2 + o.dx; };
    const UnitBox inColumn{366, 334, 380, 370};
    const auto places = rt::placesAround(run, inColumn);
    const float first = middle(inColumn, places.front());
    EXPECT_TRUE(first >= 400 || first <= 340) << first;
    const auto own =
        std::find_if(places.begin(), places.end(), [](const Offset& o) { return o.dx == 0 && o.dy == 0; });
    ASSERT_NE(own, places.end());
    EXPECT_TRUE(std::all_of(places.begin(), own, [&](const Offset& o) {
        const float m = middle(inColumn, o);
        return m >= 400 || m <= 340;
    })) << "a place in the column before its own";
    const UnitBox right{416, 334, 430, 370};
    EXPECT_EQ(rt::placesAround(run, right).front().dx, 0);
    EXPECT_EQ(rt::placesAround(run, right).front().dy, 0);
    run.plane->numbered = false;
    EXPECT_EQ(rt::placesAround(run, inColumn).front().dx, 0);
    EXPECT_EQ(rt::placesAround(run, inColumn).front().dy, 0);
}

// A run just under the x axis, its value asked for under it: the places
// across the axis, which it may take where its arrow leaves no room between,
// come after every place on its own side; a run on the axis keeps the order.
TEST(LabelPlaces, AnArrowsValueTriesPlacesAcrossTheAxisItRunsAlongLast) {
    const UnitBox under{366, 324, 380, 360};
    auto middle = [&](Offset o) { return (under.y0 + under.y1) / 2 + o.dy; };
    const auto places = rt::placesAround(onPlane(Anchor::arrow({320, 320}, {440, 320})), under);
    const auto across = std::find_if(places.begin(), places.end(), [&](Offset o) { return middle(o) < 300; });
    ASSERT_NE(across, places.end());
    EXPECT_TRUE(std::all_of(across, places.end(), [&](Offset o) { return middle(o) < 300; }))
        << "a place on its own side after one across the axis";
    const auto onAxis = rt::placesAround(onPlane(Anchor::arrow({320, 300}, {440, 300})), under);
    EXPECT_FALSE(
        std::all_of(std::find_if(onAxis.begin(), onAxis.end(), [&](Offset o) { return middle(o) < 300; }),
                    onAxis.end(), [&](Offset o) { return middle(o) < 300; }));
}

TEST(LabelPlaces, AScaleNumberTriesItsOwnSideOfTheAxisFirst) {
    // "5" under the tick at (500, 300) on the x axis.
    const UnitBox ink{490, 304, 510, 326};
    const Anchor tick = onPlane(Anchor::tick({500, 300}, true, 40));
    const auto places = rt::placesAround(tick, ink);
    // By its tick, then outside the frame, then past its tick (a side at
    // the tick's column, its middle within half a step of it), then farther
    // out of the frame; last, those taken only where fit, slid farther
    // along: each its own side of the axis first.
    auto outside = [&](const UnitBox& b) {
        return [&](const Offset& o) { return rt::outsideFrame(tick, b, o); };
    };
    const auto frame = std::find_if(places.begin(), places.end(), outside(ink));
    ASSERT_NE(frame, places.end());
    const auto fitOnly = places.end() - static_cast<std::ptrdiff_t>(rt::placesFitOnly(tick, ink));
    const auto farther = std::find_if(frame + 1, fitOnly, outside(ink));
    ASSERT_NE(farther, fitOnly) << "no place farther out of the frame";
    EXPECT_TRUE(std::all_of(farther, fitOnly, outside(ink)));
    for (auto o = farther + 1; o < fitOnly; ++o) EXPECT_GT(o->dy, (o - 1)->dy) << "nearer the frame after";
    ASSERT_NE(fitOnly, places.end()) << "no place slid farther along";
    for (const auto& [from, to] : {std::pair{places.begin(), frame}, std::pair{frame + 1, farther},
                                   std::pair{fitOnly, places.end()}}) {
        bool crossed = false;
        for (auto o = from; o != to; ++o) {
            const bool above = ink.y1 + o->dy <= 300;
            EXPECT_FALSE(crossed && !above) << "back under the axis after crossing it";
            crossed = crossed || above;
            // Nearer its own tick than the next grid line.
            EXPECT_LT(std::fabs(o->dx), 20);
            EXPECT_TRUE(from != frame + 1 || ink.x0 + o->dx == 500 || ink.x1 + o->dx == 500);
            // Slid past the places by its tick.
            EXPECT_TRUE(from != fitOnly || std::fabs(o->dx) > 12);
        }
        EXPECT_TRUE(crossed) << "no place across the axis as the last resort";
    }
    // "-10", wider than a step: stepped past its tick, it would stand nearer
    // the next; it has no place past its tick, the frame's last.
    const UnitBox wide{465, 304, 535, 326};
    const auto widePlaces = rt::placesAround(tick, wide);
    const std::size_t wideFitOnly = rt::placesFitOnly(tick, wide);
    EXPECT_TRUE(rt::outsideFrame(tick, wide, widePlaces[widePlaces.size() - wideFitOnly - 1]))
        << "a wide number stepped past its tick";
    EXPECT_TRUE(std::none_of(widePlaces.begin(), widePlaces.end(), [&](const Offset& o) {
        return wide.x0 + o.dx == 500 || wide.x1 + o.dx == 500;
    })) << "a wide number stepped past its tick";
}

TEST(LabelPlaces, TheFirstFreePlaceThatKeepsItsSide) {
    const Anchor point = onPlane(Anchor::point({430, 280}, 8));
    const UnitBox ink{410, 230, 450, 262};  // asked astride the y axis
    const Offset at = rt::firstFreePlace(point, ink, [](Offset) { return true; });
    EXPECT_TRUE(rt::keepsSide(point, ink, at));
    EXPECT_GE(ink.x0 + at.dx, 402);
    // Nothing free: the lesson's own place.
    const Offset none = rt::firstFreePlace(point, ink, [](Offset) { return false; });
    EXPECT_EQ(none.dx, 0);
    EXPECT_EQ(none.dy, 0);
}

// Among the free places, one the caller prefers comes first; where none is
// preferred, the first free place; a place that is not free is never taken.
TEST(LabelPlaces, APreferredFreePlaceBeforeTheFirstFree) {
    const Anchor point = onPlane(Anchor::point({430, 280}, 8));
    const UnitBox ink{440, 240, 460, 262};
    const auto places = rt::placesAround(point, ink);
    ASSERT_GE(places.size(), 4u);
    const Offset second = places[1], third = places[2];
    auto same = [](Offset a, Offset b) { return a.dx == b.dx && a.dy == b.dy; };
    auto notFirst = [&](Offset o) { return !same(o, places[0]); };
    Offset firstSeen{-1, -1};
    const Offset preferred = rt::firstFreePlace(point, ink, notFirst, 1000, [&](Offset o, Offset first) {
        firstSeen = first;
        return same(o, third);
    });
    EXPECT_TRUE(same(preferred, third));
    EXPECT_TRUE(same(firstSeen, second)) << "prefer is told the first free place";
    const Offset none = rt::firstFreePlace(point, ink, notFirst, 1000, [](Offset, Offset) { return false; });
    EXPECT_TRUE(same(none, second)) << "none preferred: the first free place";
    const Offset beyond =
        rt::firstFreePlace(point, ink, notFirst, 0, [&](Offset o, Offset) { return same(o, third); });
    EXPECT_TRUE(same(beyond, second)) << "a preferred place beyond reach";
    const Offset taken = rt::firstFreePlace(
        point, ink, [&](Offset o) { return same(o, second); }, 1000,
        [&](Offset o, Offset) { return same(o, third); });
    EXPECT_TRUE(same(taken, second)) << "a preferred place that is not free";
}

struct PreferCase {
    const char* what;
    Anchor anchor;
    UnitBox ink;
    Offset by;
    bool ownSide, onLine, byEnd;
};

// A scale number keeps the side of its axis it was asked for; a line's label
// stands beside its line, not on it, and by its end or away from it.
TEST(LabelPlaces, AScaleNumberKeepsItsSideAndALinesLabelStaysOffItsLine) {
    const Anchor yTick = onPlane(Anchor::tick({400, 200}, false));
    const Anchor upright = onPlane(Anchor::lineEnd({500, 100}, rt::Point{500, 400}));
    const Anchor end = onPlane(Anchor::lineEnd({500, 100}));
    // Longer than a float counts in whole units (2^24).
    const Anchor longLine = onPlane(Anchor::lineEnd({500, 100}, rt::Point{500, 20000100}));
    const UnitBox leftOfAxis{370, 190, 394, 210}, rightOfLine{506, 104, 540, 124};
    const PreferCase cases[] = {
        {"a y scale number nudged along its axis", yTick, leftOfAxis, {0, 6}, true, false, false},
        {"a y scale number across its axis", yTick, leftOfAxis, {40, 0}, false, false, false},
        {"a line's label beside it", upright, rightOfLine, {}, true, false, true},
        {"a line's label over its top", upright, rightOfLine, {-20, 0}, true, true, true},
        {"a line's label over it lower down", upright, rightOfLine, {-20, 60}, true, true, false},
        {"a label over a line's end it knows no more of", end, rightOfLine, {-20, -10}, true, false, true},
        {"a label away from a line's end", end, rightOfLine, {40, 40}, true, false, false},
        {"a label over a long line far along it", longLine, rightOfLine, {-20, 19999900}, true, true, false},
    };
    for (const PreferCase& c : cases) {
        EXPECT_EQ(rt::ownSideOfTick(c.anchor, c.ink, c.by), c.ownSide) << c.what;
        EXPECT_EQ(rt::onItsLine(c.anchor, c.ink, c.by), c.onLine) << c.what;
        EXPECT_EQ(rt::byLineEnd(c.anchor, c.ink, c.by), c.byEnd) << c.what;
    }
}

// A ground that would cut a line that gives way short of a piece a pupil
// reads as a line leaves a stub; one that leaves a long piece, covers the
// line's end or leaves a piece that runs into other ink does not; nor, for
// a line's own label at its end, one of that line no longer than the trim
// beside the ground clears.
TEST(LabelPlaces, AGroundThatWouldLeaveAStub) {
    rt::HeadlessRuntime r({.scale = 2});
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.setDrawWidth(1);
        r.segment(rt::Meaning::guide, 100, 130, 300, 130, rt::Colour::blue);
        r.segment(rt::Meaning::guide, 100, 230, 300, 230, rt::Colour::blue);
    }
    r.disc(rt::Meaning::point, 306, 230, 5, rt::Colour::magenta);
    const rt::LabelLayer& labels = r.labelLayer();
    const std::uint32_t kBlue = rgbOf(rt::Colour::blue), kMagenta = rgbOf(rt::Colour::magenta);
    const struct {
        const char* what;
        UnitBox ink;
        bool stub, trimmedStub;
    } cases[] = {
        {"4 units short of the line's end", {262, 120, 293, 140}, true, false},
        {"6 units short of the line's end", {260, 120, 291, 140}, true, true},
        {"in the middle of the line", {180, 120, 211, 140}, false, false},
        {"over the line's end", {280, 120, 311, 140}, false, false},
        {"6 units short of a dot the line runs into", {260, 220, 291, 240}, false, false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(labels.leavesStub(k.ink, {}), k.stub) << k.what;
        EXPECT_EQ(labels.leavesStub(k.ink, {}, kBlue), k.trimmedStub) << k.what << ", trimmed";
        EXPECT_EQ(labels.leavesStub(k.ink, {}, kMagenta), k.stub) << k.what << ", another's trimmed";
    }
}

// What leavesStub lets a line's own label leave at its end the trim beside
// the label's ground clears: no stub of it shows.
TEST(LabelPlaces, ARestTheTrimTakesLeavesNoStub) {
    rt::HeadlessRuntime r({.scale = 2});
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.setDrawWidth(5);
        r.segment(rt::Meaning::guide, 100, 130, 300, 130, rt::Colour::teal);
    }
    // The pen's square end reaches past the line's end by half its width.
    const UnitBox ink{264, 120, 295, 140};
    ASSERT_TRUE(r.labelLayer().leavesStub(ink, {}));
    ASSERT_FALSE(r.labelLayer().leavesStub(ink, {}, rgbOf(rt::Colour::teal)));
    const rt::Canvas& canvas = r.canvas();
    ASSERT_TRUE(givesWay(canvas.lineLayer().at(2 * 301, 2 * 130))) << "the line is not drawn as meant";
    {
        rt::HaloScope halo(r, rt::Placing::fixed);
        r.filledBox(rt::Meaning::panel, ink.x0, ink.y0, ink.x1, ink.y1, rt::Colour::magenta);
    }
    for (int x = static_cast<int>(ink.x1) + 4; x < 306; ++x)
        EXPECT_FALSE(givesWay(canvas.lineLayer().at(2 * x, 2 * 130))) << "line left at x = " << x;
}

// A bar (a filled box no wider than its pen) drawn over a scale number reads
// as a line through it: the number makes way, as for a line of meaning.
TEST(LabelPlaces, AScaleNumberMakesWayForABar) {
    Traced screen(20);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    const Anchor tick = onPlane(Anchor::tick({400, 200}, false));
    {
        rt::HaloScope label(r, rt::Placing::yielding, tick);
        r.symbol("5", 380, 190, 2, 1, rt::Colour::black);
    }
    r.setDrawWidth(5);
    r.filledBox(rt::Meaning::bar, 390, 150, 390, 250, rt::Colour::magenta);
    const std::string t = trace.str();
    const auto bar = t.find("line 390 150 390 250");
    ASSERT_NE(bar, std::string::npos);
    EXPECT_NE(t.find("text ", bar), std::string::npos) << "the number drawn again after the bar:\n" << t;
}

// A grid line under a label that a slope arrow then drives away: the line is
// whole again where the label stood, and cut only where it stands now.
// A dot drawn beside a scale number, not over it (an intercept just under
// its tick), leaves it reading as the dot's value: it steps to where it
// reads as its own tick's.
TEST(LabelPlaces, AScaleNumberStepsAwayFromADotDrawnBesideIt) {
    Traced screen(20);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    const Anchor tick = onPlane(Anchor::tick({400, 200}, false, 25));
    {
        rt::HaloScope label(r, rt::Placing::yielding, tick);
        r.symbol("5", 380, 190, 2, 1, rt::Colour::black);
    }
    r.disc(rt::Meaning::point, 400, 226, 10, rt::Colour::magenta);
    const std::string t = trace.str();
    const auto dot = t.find("circle 400 226");
    ASSERT_NE(dot, std::string::npos);
    const auto again = t.find("text ", dot);
    ASSERT_NE(again, std::string::npos) << "the number drawn again after the dot:\n" << t;
    EXPECT_NE(t.compare(again, 15, "text 380 190 2"), 0) << "drawn again where it stood:\n" << t;
}

// The origin's "0" below-left of the origin, then a dot: beside it (an
// intercept just under the origin) the "0" reads as naming the dot, "the dot
// is the origin", and steps to a corner clear of it; far off it stays. One
// that read as another thing's before the dot (over a tick just left of the
// origin) stays too: the dot leaves it no worse.
TEST(LabelPlaces, TheOriginsZeroStepsAwayFromADotDrawnBesideIt) {
    const struct {
        const char* what;
        float tickX;  // a tick on the x axis drawn first, or 0 for none
        float dotY;   // the dot on the y axis, under the origin
        bool moves;
    } cases[] = {
        {"an intercept's dot just under the origin", 0, 326, true},
        {"a dot far under the origin", 0, 400, false},
        {"beside a dot, reading as a tick's before it", 380, 326, false},
    };
    for (const auto& c : cases) {
        Traced screen(20);
        rt::HeadlessRuntime& r = screen.runtime;
        const std::string& what = c.what;
        const Anchor origin = onPlane(Anchor::origin({400, 300}));
        if (c.tickX != 0) r.segment(rt::Meaning::tick, c.tickX, 296, c.tickX, 304, rt::Colour::black);
        {
            rt::HaloScope label(r, rt::Placing::reference, origin);
            r.symbol("0", 376, 304, 2, 1, rt::Colour::black);
        }
        r.disc(rt::Meaning::point, 400, c.dotY, 8, rt::Colour::magenta);
        const std::string t = screen.trace.str();
        const auto dot = t.find("circle 400 " + std::to_string(static_cast<int>(c.dotY)));
        ASSERT_NE(dot, std::string::npos) << what;
        const auto again = t.find("text ", dot);
        EXPECT_EQ(again != std::string::npos, c.moves) << what << ":\n" << t;
        if (again == std::string::npos) continue;
        EXPECT_NE(t.compare(again, 15, "text 376 304 2 "), 0) << what << ", drawn again where it stood:\n"
                                                              << t;
    }
}

// A wide dot drawn beside an x scale number that stands close under its
// tick, farther from its ink than a pen dot is read with it yet within the
// dot's own reach: the number reads as the dot's value, and steps.
TEST(LabelPlaces, AScaleNumberStepsAwayFromAWideDotBesideItsInk) {
    Traced screen(20);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    const Anchor tick = onPlane(Anchor::tick({500, 300}, true, 50));
    {
        rt::HaloScope label(r, rt::Placing::yielding, tick);
        r.symbol("5", 495, 304, 1, 1, rt::Colour::black);
    }
    r.disc(rt::Meaning::point, 470, 314, 12, rt::Colour::magenta);
    const std::string t = trace.str();
    const auto dot = t.find("circle 470 314");
    ASSERT_NE(dot, std::string::npos);
    const auto last = t.rfind("text ");
    ASSERT_GT(last, dot) << "the number drawn again after the dot:\n" << t;
    EXPECT_NE(t.compare(last, 15, "text 495 304 1 "), 0) << "drawn again where it stood:\n" << t;
}

TEST(LabelPlaces, ALabelThatStepsAsideLeavesNoHole) {
    rt::HeadlessRuntime r({.scale = 2});
    rt::Canvas& c = r.canvas();
    const int blue = rt::paletteIndex(rt::Colour::blue);
    auto grid = [&] { return lesson::testing::pixelsOf(c, blue, 100, 125, 500, 135); };
    auto where = [&](float x0, float x1) { return lesson::testing::pixelsOf(c, blue, x0, 125, x1, 135); };
    r.setFontName("ゴシック");
    r.setFontSize(20);
    r.setFontBold(true);
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.setDrawWidth(1);
        r.segment(rt::Meaning::guide, 100, 130, 500, 130, rt::Colour::blue);
    }
    const int whole = grid();
    {
        rt::HaloScope label(r, rt::Placing::movable, Anchor::point({300, 160}, 6));
        r.symbol("A", 290, 115, 2, 1, rt::Colour::black);
    }
    ASSERT_EQ(where(292, 300), 0) << "the label's ground cuts the grid line";
    const int withLabel = grid();
    // A line of meaning through the label: it steps aside, and the line is
    // whole again where it stood, cut only where it stands now.
    r.setDrawWidth(4);
    r.segment(rt::Meaning::guide, 296, 100, 296, 160, rt::Colour::black);
    EXPECT_GT(where(286, 292), 0) << "a hole where the label stood";
    // Cut as much as before, give or take the line's own width and a sliver
    // either side (two pixel rows of grid line a unit).
    const int rows = 2 * c.scale() / 2, slack = (4 + 2 * 6) * c.scale() * rows;
    EXPECT_GE(grid(), withLabel - slack) << "cut more than one label's width";
    EXPECT_LT(grid(), whole) << "the label's new ground cuts nothing";
}

// A grid line between two labels: a piece shorter than a reading piece goes
// whole, across the line's whole width; a longer one stays, and so does one
// that meets a line crossing it, which goes on as that line. A line of
// meaning drawn later across the grid line near a label cuts such a piece
// off too: it goes.
TEST(LabelPlaces, APieceOfLineBetweenTwoLabels) {
    const int black = rt::paletteIndex(rt::Colour::black);
    const struct {
        const char* what;
        float lowerTop;  // where the lower label is drawn, or 0 for none
        float crossing;  // a line of the grid's colour across the gap, or 0
        float later;     // a line of meaning drawn across after the labels, or 0
        bool pieceStays;
    } cases[] = {
        {"5 units between the grounds", 333.5f, 0, 0, false},
        {"10 units between the grounds", 338.5f, 0, 0, false},
        {"22 units between the grounds", 350.5f, 0, 0, true},
        {"5 units, crossed by a grid line", 333.5f, 330, 0, true},
        {"9 units to a line of meaning drawn later", 0, 0, 337.5f, false},
        {"22 units to a line of meaning drawn later", 0, 0, 350.5f, true},
    };
    for (const auto& k : cases) {
        rt::HeadlessRuntime r({.scale = 2});
        rt::Canvas& c = r.canvas();
        {
            rt::LineRoleScope role(r, rt::LineRole::givesWay);
            r.setDrawWidth(1);
            r.segment(rt::Meaning::guide, 972, 100, 972, 540, rt::Colour::black);
            if (k.crossing != 0)
                r.segment(rt::Meaning::guide, 900, k.crossing, 1100, k.crossing, rt::Colour::black);
        }
        auto crossingLine = [&] {
            return lesson::testing::pixelsOf(c, black, 960, k.crossing - 1, 985, k.crossing + 1);
        };
        const int crossingWhole = crossingLine();
        r.setFontName("ゴシック");
        r.setFontSize(16);
        r.setFontBold(true);
        {
            rt::HaloScope label(r, rt::Placing::yielding, Anchor::point({922, 300}, 0));
            r.symbol("-2", 934, 284, 3, 3, rt::Colour::magenta);
        }
        if (k.lowerTop != 0) {
            rt::HaloScope label(r, rt::Placing::yielding, Anchor::point({922, 350}, 0));
            r.symbol("(1,1)", 936.5f, k.lowerTop, 3, 3, rt::Colour::teal);
        }
        if (k.later != 0) {
            rt::LineRoleScope role(r, rt::LineRole::meaning);
            r.setDrawWidth(1);
            r.segment(rt::Meaning::guide, 900, k.later, 1100, k.later, rt::Colour::teal);
        }
        // Just below the upper label's ground, where a piece would start:
        // both pixel columns of the line's width.
        EXPECT_EQ(lesson::testing::pixelsOf(c, black, 971, 328, 973, 330) > 0, k.pieceStays) << k.what;
        if (k.crossing != 0) {
            EXPECT_EQ(crossingLine(), crossingWhole) << k.what << ": the crossing line whole";
        }
    }
}

// A plane's frame above a label, cut off from the rest of the frame by a
// graph (a line of meaning) on one side and by the label's ground at its
// corner on the other: a piece that long reads as the frame it is and stays,
// where a short fleck beside the label would go.
TEST(LabelPlaces, AFramesEdgeCutOffByAGraphStays) {
    rt::HeadlessRuntime r({.scale = 2});
    rt::Canvas& c = r.canvas();
    const int black = rt::paletteIndex(rt::Colour::black);
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.setDrawWidth(1);
        r.segment(rt::Meaning::guide, 800, 100, 1000, 100, rt::Colour::black);
        r.segment(rt::Meaning::guide, 1000, 100, 1000, 300, rt::Colour::black);
    }
    {
        rt::LineRoleScope role(r, rt::LineRole::meaning);
        r.setDrawWidth(2);
        r.segment(rt::Meaning::guide, 900, 40, 900, 300, rt::Colour::blue);
    }
    const int edge = lesson::testing::pixelsOf(c, black, 910, 99, 990, 101);
    ASSERT_GT(edge, 0);
    r.setFontName("ゴシック");
    r.setFontSize(16);
    r.setFontBold(true);
    {
        rt::HaloScope label(r, rt::Placing::yielding, Anchor::lineEnd({905, 103}));
        r.symbol("y=3x+2", 905, 103, 3, 3, rt::Colour::blue);
    }
    ASSERT_LT(lesson::testing::pixelsOf(c, black, 999, 110, 1001, 130), 4) << "the frame's side gives way";
    EXPECT_EQ(lesson::testing::pixelsOf(c, black, 910, 99, 990, 101), edge);
}

// A line along a minus's height gives way on its left as far as the
// picture shows it in line: the smoothing widens the minus a unit up and
// down as well as along, so a line 2.5 units above its ink reads in line.
TEST(LabelPlaces, ALineJustAboveAMinusGivesWayOnItsLeft) {
    rt::HeadlessRuntime r({.scale = 2});
    rt::Canvas& c = r.canvas();
    r.setFontName("ゴシック");
    r.setFontSize(16);
    r.setFontBold(true);
    const UnitBox m = c.textInk("-", 500, 300, 3, 3, r.textStyle());
    ASSERT_FALSE(m.empty());
    const float y = m.y0 - 2.5f;
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.setDrawWidth(1);
        r.segment(rt::Meaning::guide, 300, y, 700, y, rt::Colour::black);
    }
    {
        rt::HaloScope label(r, rt::Placing::yielding, Anchor::asked());
        r.symbol("-", 500, 300, 3, 3, rt::Colour::magenta);
    }
    const int black = rt::paletteIndex(rt::Colour::black);
    EXPECT_EQ(lesson::testing::pixelsOf(c, black, m.x0 - 8, y - 1, m.x0 - 4, y + 1), 0);
    EXPECT_GT(lesson::testing::pixelsOf(c, black, m.x0 - 40, y - 1, m.x0 - 20, y + 1), 0) << "farther off";
}

// Texts read apart as the picture shows them, a pixel a unit, any pixel ink
// touches inked: ink 10.5 units off across a half unit of each of two pixels
// stands 9 blank pixels off, too near.
TEST(LabelPlaces, TextsReadApartInWholePixels) {
    rt::HeadlessRuntime r({.scale = 2});
    rt::Canvas& c = r.canvas();
    r.setFontName("ゴシック");
    r.setFontSize(16);
    r.symbol("1", 100, 100, 3, 3, rt::Colour::black);
    const UnitBox one = c.textInk("1", 100, 100, 3, 3, r.textStyle());
    const UnitBox two = c.textInk("2", 200, 100, 3, 3, r.textStyle());
    const std::vector<UnitBox> parts{two};
    // Where the second's ink starts exactly kApart after the first's ends,
    // and where the two inks' pixels leave that many whole pixels between.
    const float apart = one.x1 + 10 - two.x0;
    const float whole = std::ceil(one.x1) + 10 - std::floor(two.x0);
    ASSERT_NE(apart, whole) << "ink on whole units shows nothing";
    EXPECT_FALSE(r.labelLayer().freeAt(two, parts, {apart, 0}, false)) << "9 blank pixels in the picture";
    EXPECT_TRUE(r.labelLayer().freeAt(two, parts, {whole, 0}, false));
}

// A row of working written after a label, ending too near it ("12cm" before
// a value "-2"): the label steps aside to read apart from it; the row stays
// where it was written.
TEST(LabelPlaces, ARowWrittenAfterALabelMovesIt) {
    Traced screen(16);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    rt::Canvas& c = r.canvas();
    {
        rt::HaloScope label(r, rt::Placing::movable, Anchor::point({300, 130}, 6));
        r.symbol("2", 280, 100, 3, 3, rt::Colour::teal);
    }
    const UnitBox two = c.textInk("2", 280, 100, 3, 3, r.textStyle());
    // "m" ending 4 units before the label's ink, on its line.
    const UnitBox m = c.textInk("m", 0, 100, 3, 3, r.textStyle());
    const float at = two.x0 - 4 - m.x1;
    r.symbol("m", at, 100, 3, 3, rt::Colour::teal);
    const std::string t = trace.str();
    const auto row = t.find(" m\n");
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(t.find("text " + rt::traceNumber(at) + " 100 "), t.rfind("\n", row) + 1)
        << "the row where it was written";
    const auto again = t.find("halo on", row);
    ASSERT_NE(again, std::string::npos) << "the label drawn again after the row:\n" << t;
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(t.c_str() + t.find("text ", again), "text %f %f", &x, &y), 2);
    const UnitBox moved{two.x0 + x - 280, two.y0 + y - 100, two.x1 + x - 280, two.y1 + y - 100};
    const UnitBox written{m.x0 + at, m.y0, m.x1 + at, m.y1};
    EXPECT_TRUE(rt::LabelLayer::readApart(moved, written)) << "at " << x << "," << y;
}

// A point and a label's minus never stand within a minus's clearance: a
// point drawn later by a scale number's minus drives the number aside, and
// a label keeps its minus off a point drawn before it (another's, or its
// own once something else was drawn between).
TEST(LabelPlaces, APointAndAMinusStandApart) {
    constexpr float kRadius = 8;
    // How far the dot's ink stands from the minus's, in units.
    auto apart = [](const UnitBox& minus, float cx, float cy) {
        const float ox = std::max({minus.x0 - cx, 0.0f, cx - minus.x1}),
                    oy = std::max({minus.y0 - cy, 0.0f, cy - minus.y1});
        return std::hypot(ox, oy) - kRadius;
    };
    // The minus where the last text "-N" of the trace after from stands.
    auto lastMinus = [](rt::HeadlessRuntime& r, const std::string& t, std::size_t from) {
        const auto at = t.rfind("text ");
        EXPECT_GT(at, from) << "the label drawn again after the point:\n" << t;
        float x = 0, y = 0;
        EXPECT_EQ(std::sscanf(t.c_str() + at, "text %f %f", &x, &y), 2);
        return r.canvas().textInk("-", x, y, 2, 1, r.textStyle());
    };
    {
        Traced screen(26);
        rt::HeadlessRuntime& r = screen.runtime;
        std::ostringstream& trace = screen.trace;
        const Anchor tick = onPlane(Anchor::tick({300, 300}, false));
        {
            rt::HaloScope label(r, rt::Placing::yielding, tick);
            r.symbol("-5", 290, 304, 2, 1, rt::Colour::black);
        }
        const UnitBox minus = r.canvas().textInk("-", 290, 304, 2, 1, r.textStyle());
        const float cx = minus.x0 - 3.6f - kRadius, cy = (minus.y0 + minus.y1) / 2;
        const std::size_t before = trace.str().size();
        r.disc(rt::Meaning::point, cx, cy, kRadius, rt::Colour::teal);
        EXPECT_GE(apart(lastMinus(r, trace.str(), before), cx, cy), rt::reading::kMinusClear)
            << "a scale number's minus by a point drawn later";
    }
    {
        Traced screen(26);
        rt::HeadlessRuntime& r = screen.runtime;
        std::ostringstream& trace = screen.trace;
        const UnitBox minus = r.canvas().textInk("-", 310, 300, 2, 1, r.textStyle());
        const float cx = minus.x0 - 3.6f - kRadius, cy = (minus.y0 + minus.y1) / 2;
        r.disc(rt::Meaning::point, cx, cy, kRadius, rt::Colour::teal);
        r.setDrawWidth(1);
        r.segment(rt::Meaning::guide, 100, 500, 140, 500, rt::Colour::black);
        const std::size_t before = trace.str().size();
        {
            rt::HaloScope label(r, rt::Placing::movable, Anchor::point({cx, cy}, kRadius));
            r.symbol("-1", 310, 300, 2, 1, rt::Colour::magenta);
        }
        EXPECT_GE(apart(lastMinus(r, trace.str(), before), cx, cy), rt::reading::kMinusClear)
            << "a label's minus by a point drawn before it";
    }
}

}  // namespace

namespace {

// A straight graph's pen dots, a unit apart, from a to b.
std::vector<rt::Point> penPath(rt::Point a, rt::Point b) {
    std::vector<rt::Point> dots;
    const int n = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y));
    for (int i = 0; i <= n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        dots.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
    }
    return dots;
}

float reachOf(const UnitBox& b, const std::vector<rt::Point>& path) {
    float d = 1e9f;
    for (const rt::Point& p : path)
        d = std::min(d, std::hypot(std::max({0.0f, b.x0 - p.x, p.x - b.x1}),
                                   std::max({0.0f, b.y0 - p.y, p.y - b.y1})));
    return d;
}

}  // namespace

// Two graphs in one colour whose ends stand close (two practice lines both
// running off the plane's right edge): each label stands nearer its own
// graph than the other, the first stepping aside when the second graph is
// drawn up to it, so that neither reads as the other's name.
TEST(LabelPlaces, ALinesLabelStandsNearerItsOwnGraph) {
    Traced screen(16, true);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    r.setDrawWidth(3);
    const std::vector<rt::Point> first = penPath({300, 420}, {600, 300});
    // Asked for by its end, the first label stands where the second graph ends.
    const UnitBox asked = r.canvas().textInk("①", first.back().x + 8, first.back().y, 2, 3, r.textStyle());
    const std::vector<rt::Point> second = penPath({300, 200}, {asked.x0 + 2, (asked.y0 + asked.y1) / 2});
    const char* names[] = {"①", "②"};
    // Where the last label of that text is drawn, as its ink.
    auto standing = [&](const char* name) {
        const std::string t = trace.str();
        const auto at = t.rfind(std::string(" 16 1 0 ") + name);
        EXPECT_NE(at, std::string::npos) << name;
        float x = 0, y = 0;
        EXPECT_EQ(std::sscanf(t.c_str() + t.rfind("text ", at), "text %f %f", &x, &y), 2);
        return r.canvas().textInk(name, x, y, 2, 3, r.textStyle());
    };
    const std::vector<rt::Point>* graphs[] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        const std::vector<rt::Point>& g = *graphs[i];
        {
            rt::LineRoleScope role(r, rt::LineRole::givesWay);
            r.discs(rt::Meaning::graph, g, 1, rt::Colour::teal);
        }
        rt::HaloScope label(r, rt::Placing::movable, Anchor::lineEnd(g.back()));
        r.symbol(names[i], g.back().x + 8, g.back().y, 2, 3, rt::Colour::teal);
    }
    ASSERT_LT(reachOf(asked, second), reachOf(asked, first)) << "the screen is not drawn as meant";
    for (int i = 0; i < 2; ++i) {
        const UnitBox ink = standing(names[i]);
        EXPECT_LT(reachOf(ink, *graphs[i]), reachOf(ink, *graphs[1 - i]))
            << names[i] << " at " << ink.x0 << "," << ink.y0;
    }
}

// An upright line's name asked for right of its top, where a slanting
// line's end and name stand (Tern 3-2's "②" by "①" at the plane's top):
// it stands beside its own top on the line's other side, its line whole,
// not over the top hiding the line on down, between the two lines' ends.
TEST(LabelPlaces, AnUprightLinesNameTakesItsLinesOtherSide) {
    Traced screen(16, true);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    const rt::Point top{500, 100}, foot{500, 400};
    const std::vector<rt::Point> slant = penPath({460, 400}, {540, 100});
    r.setDrawWidth(3);
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.discs(rt::Meaning::graph, slant, 1, rt::Colour::teal);
    }
    {
        rt::HaloScope label(r, rt::Placing::movable, Anchor::lineEnd(slant.back()));
        r.symbol("①", slant.back().x + 2, slant.back().y, 2, 3, rt::Colour::teal);
    }
    r.setDrawWidth(5);
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.segment(rt::Meaning::graph, foot.x, foot.y, top.x, top.y, rt::Colour::teal);
    }
    {
        rt::HaloScope label(r, rt::Placing::movable, Anchor::lineEnd(top, foot));
        r.symbol("②", top.x + 10, top.y, 2, 3, rt::Colour::teal);
    }
    const std::string t = trace.str();
    const auto at = t.rfind(" 16 1 0 ②");
    ASSERT_NE(at, std::string::npos);
    float x = 0, y = 0;
    ASSERT_EQ(std::sscanf(t.c_str() + t.rfind("text ", at), "text %f %f", &x, &y), 2);
    const UnitBox ink = r.canvas().textInk("②", x, y, 2, 3, r.textStyle());
    // Clear of its line's pen by the ground's margin, left of it, by its top.
    EXPECT_LT(ink.x1 + rt::Canvas::kGroundMargin, top.x - 2.5f) << ink.x0 << "," << ink.y0;
    EXPECT_LT(std::hypot(std::max(0.0f, top.x - ink.x1), std::max({0.0f, ink.y0 - top.y, top.y - ink.y1})),
              rt::kOwnEndReach);
}

// A value marked on an axis has its places from its mark, its ink as
// measured and the side the lesson asked for: along its own side, clear of
// the origin's "0", a row down, the other side, last across its axis (over
// its mark first); beside the y axis, on the
// side of its guide line asked for, across the axis, then the guide line's
// other side, and, in the row asked for, a step farther out on both
// sides, up to 28 units; last, across its mark (under the x axis, then over
// it; level with it left of the y axis, then right), its middle first and
// a step along either way. Its ink first stands beside its mark: 7 units off
// it (12 off the y axis), its digits' top 9 under the x axis, 13 over a
// guide line or 16 under it.
TEST(LabelPlaces, AMarkedValuesPlacesComeFromItsMark) {
    // Its plane's scale numbers' size, which says how far the origin's "0" reaches.
    auto marked = [](Anchor a, float scaleSize) {
        a.plane = rt::PlaneOf{.origin = {400, 300}, .scaleSize = scaleSize};
        return a;
    };
    const struct {
        const char* what;
        Anchor anchor;
        std::size_t count;
        std::vector<std::pair<std::size_t, Offset>> some;
        rt::Point own;                      // its ink's top-left corner where it stands first
        UnitBox drawn{460, 300, 490, 326};  // its ink, 30 by 26, as drawn at its mark
    } cases[] = {
        {"x 460, left of its mark",
         marked(Anchor::mark({460, 300}, true, true), 26),
         31,
         {{1, {-4, 0}},
          {2, {0, 0}},
          {3, {-12, 0}},
          {5, {-14, 0}},
          {6, {0, 25}},
          {7, {44, 0}},
          {8, {58, 0}},
          {10, {22, 25}},
          {13, {22, 50}},
          {14, {22, -44}},
          {15, {0, -44}},
          {16, {44, -44}},
          // Across its mark: under the axis, its middle first, then a step
          // along either way; over the axis.
          {17, {22, 0}},
          {18, {18, 0}},
          {19, {26, 0}},
          {22, {10, 0}},
          {23, {34, 0}},
          {24, {22, -44}},
          {30, {34, -44}}},
         {423, 309}},
        {"x 380, its other side clear of the origin's 0",
         marked(Anchor::mark({380, 300}, true, false), 26),
         31,
         {{1, {4, 0}},
          {2, {-65, 0}},
          {4, {-89, 0}},
          {5, {14, 0}},
          {7, {-44, 0}},
          {8, {-58, 0}},
          {14, {-22, -44}},
          {15, {0, -44}},
          {16, {-44, -44}}},
         {387, 309},
         {380, 300, 410, 326}},
        // At the origin it names the origin: none across it.
        {"x 0, beside the y axis",
         marked(Anchor::mark({400, 300}, true, true), 26),
         17,
         {{7, {54, 0}}, {12, {54, 50}}, {14, {0, -44}}, {15, {0, -44}}, {16, {54, -44}}},
         {358, 309},
         {400, 300, 430, 326}},
        {"y 200, over its guide line first",
         marked(Anchor::mark({400, 200}, false), 0),
         32,
         {{1, {54, 0}},
          {2, {0, 55}},
          {3, {54, 55}},
          {4, {0, 80}},
          {7, {54, 105}},
          {8, {-4, 0}},
          {9, {58, 0}},
          {21, {82, 0}},
          // Level with its mark left of the axis, then a step up and down;
          // right of it.
          {22, {0, 26}},
          {23, {0, 22}},
          {24, {0, 30}},
          {27, {54, 26}}},
         {358, 161},
         {400, 200, 430, 226}},
        {"y 200, under its guide line first",
         marked(Anchor::mark({400, 200}, false, false), 0),
         32,
         {{1, {54, 0}}, {2, {0, -55}}, {3, {54, -55}}, {4, {0, 25}}, {7, {54, 50}}, {20, {-28, 0}}},
         {358, 216},
         {400, 200, 430, 226}},
        // Over a guide line just under the x axis: none farther out left
        // of the axis, within reach of where the origin's "0" may step to.
        // Across its mark, none within 12 units of the x axis.
        {"y 330, over its guide line by the origin's 0",
         marked(Anchor::mark({400, 330}, false, true), 26),
         23,
         {{8, {58, 0}}, {14, {82, 0}}},
         {358, 291},
         {400, 330, 430, 356}},
    };
    for (const auto& k : cases) {
        const Offset own = rt::ownPlace(k.anchor, k.drawn);
        EXPECT_EQ(k.drawn.x0 + own.dx, k.own.x) << k.what;
        EXPECT_EQ(k.drawn.y0 + own.dy, k.own.y) << k.what;
        const UnitBox ink{k.drawn.x0 + own.dx, k.drawn.y0 + own.dy, k.drawn.x1 + own.dx, k.drawn.y1 + own.dy};
        const auto places = rt::placesAround(k.anchor, ink);
        ASSERT_EQ(places.size(), k.count) << k.what;
        for (const auto& [i, o] : k.some) {
            EXPECT_EQ(places[i].dx, o.dx) << k.what << ", place " << i;
            EXPECT_EQ(places[i].dy, o.dy) << k.what << ", place " << i;
        }
    }
    // Any other label stands first where it was asked for.
    EXPECT_EQ(rt::ownPlace(onPlane(Anchor::point({460, 300}, 4)), {460, 300, 490, 326}).dx, 0);
}

// A line across the plane framed (100, 100) to (340, 340), origin (220,
// 220), 20 a step, traced to where it leaves the frame; its label 27 wide.
Anchor lineAcross(rt::LineInSteps line, std::optional<UnitBox> clearOf = std::nullopt) {
    float endX = 6;
    if (line.slope * endX + line.intercept > 6) endX = (6 - line.intercept) / line.slope;
    if (line.slope * endX + line.intercept < -6) endX = (-6 - line.intercept) / line.slope;
    const rt::Point end{220 + 20 * endX, 220 - 20 * (line.slope * endX + line.intercept)};
    return Anchor::lineAcross(end, line, 20, 27, clearOf)
        .on({.origin = {220, 220}, .frameFrom = {100, 100}, .frameTo = {340, 340}});
}

// A line's label across its plane stands where the runtime finds it names
// the line, the lesson giving no offsets: by the line's end where its line
// runs clear of it, else in a band by the frame's top or bottom; never
// across its line, over the figure kept clear of, beside the y axis (its
// letter and scale numbers) in a band, or past the page. Its own place
// comes first and is nudged, as a line's end's is.
TEST(LabelPlaces, ALineAcrossItsPlaneIsLabelledWhereItNamesTheLine) {
    const struct {
        const char* what;
        Anchor anchor;
        bool byEnd;
    } cases[] = {
        {"steep, leaving by the top: right of its end", lineAcross({3, -10}), true},
        {"falling to the bottom by the y axis: right of its end", lineAcross({-4, 3}), true},
        {"shallow, leaving by the right edge: in a band", lineAcross({0.5f, 1}), false},
        {"a slope triangle by its end: in a band", lineAcross({3, -10}, UnitBox{300, 90, 380, 180}), false},
    };
    for (const auto& c : cases) {
        const Anchor& a = c.anchor;
        const UnitBox asked{a.at.x, a.at.y + 4, a.at.x + 27, a.at.y + 50};  // the pen at the end
        const Offset own = rt::ownPlace(a);
        const UnitBox ink{asked.x0 + own.dx, asked.y0 + own.dy, asked.x1 + own.dx, asked.y1 + own.dy};
        const float fromEnd = std::hypot(std::max({0.0f, ink.x0 - a.at.x, a.at.x - ink.x1}),
                                         std::max({0.0f, ink.y0 - a.at.y, a.at.y - ink.y1}));
        EXPECT_EQ(fromEnd <= 30, c.byEnd) << c.what << ": " << fromEnd << " from the end";
        if (!c.byEnd) {
            EXPECT_TRUE(ink.y0 == 118 || ink.y1 == 320) << c.what << ": not in a band, " << ink.y0;
            EXPECT_TRUE(ink.x1 <= 209 || ink.x0 >= 259) << c.what << ": by the y axis, " << ink.x0;
        }
        // The line over the label's width, 6 either side, stays 6 clear.
        auto lineY = [&](float x) { return 220 - 20 * (a.line.slope * (x - 220) / 20 + a.line.intercept); };
        const float x0 = std::max(ink.x0 - 6, 100.0f), x1 = std::min(ink.x1 + 6, 340.0f);
        const float y0 = std::min(lineY(x0), lineY(x1)), y1 = std::max(lineY(x0), lineY(x1));
        EXPECT_TRUE(y1 <= ink.y0 - 6 || y0 >= ink.y1 + 6) << c.what << ": the line runs through it";
        if (const auto& f = a.clearOf) {
            EXPECT_TRUE(ink.x1 + 6 <= f->x0 || ink.x0 - 6 >= f->x1 || ink.y1 + 6 <= f->y0 ||
                        ink.y0 - 6 >= f->y1)
                << c.what << ": over the figure";
        }
        EXPECT_LE(ink.x1, rt::Canvas::kViewWidth) << c.what;

        const auto places = rt::placesAround(a, asked);
        ASSERT_GT(places.size(), 1u) << c.what;
        EXPECT_EQ(places.front().dx, own.dx) << c.what;
        EXPECT_EQ(places.front().dy, own.dy) << c.what;
        EXPECT_LE(std::hypot(places[1].dx - own.dx, places[1].dy - own.dy), 16) << c.what << ": not nudged";
        // Nothing free: its own place.
        const Offset none = rt::firstFreePlace(a, asked, [](Offset) { return false; });
        EXPECT_EQ(none.dx, own.dx) << c.what;
        EXPECT_EQ(none.dy, own.dy) << c.what;
    }
}

// The ink of the text the trace last drew at or after `from`, and where.
struct Drawn {
    UnitBox ink;
    float x = 0, y = 0;
};
Drawn lastTextAfter(rt::HeadlessRuntime& r, const std::string& t, std::size_t from, const char* text, int h,
                    int v) {
    Drawn d;
    for (auto at = t.find("text ", from); at != std::string::npos; at = t.find("text ", at + 1)) {
        float x = 0, y = 0;
        if (std::sscanf(t.c_str() + at, "text %f %f", &x, &y) != 2) continue;
        const auto end = t.find('\n', at);
        if (t.compare(end - std::strlen(text) - 1, std::strlen(text) + 1, std::string(" ") + text) != 0)
            continue;
        d = {r.canvas().textInk(text, x, y, h, v, r.textStyle()), x, y};
    }
    return d;
}

// A marked value takes the first of its places that is free, in their
// order, and stands off a line of meaning drawn only later: drawn at its
// mark, wherever its ink is, it stands beside it.
TEST(LabelPlaces, AMarkedValueTakesItsFirstFreePlace) {
    for (const rt::Point drawnAt : {rt::Point{460, 300}, rt::Point{200, 100}}) {
        Traced screen(16);
        rt::HeadlessRuntime& r = screen.runtime;
        // "7" left of its mark at x 460; the guide line to come runs down
        // through its own place and the next two (a step along, and its own
        // again as the place clear of the origin's "0", which is far). Three
        // steps along it would stand nearer the origin (400, 300) than its
        // mark, and read as the origin's: it goes beside its mark on the
        // other side.
        r.keepClearOfLine(446, 300, 450, 340);
        rt::Anchor mark = onPlane(Anchor::mark({460, 300}, true, true));
        mark.plane->scaleSize = 26;
        {
            rt::HaloScope label(r, rt::Placing::movable, mark);
            r.symbol("7", drawnAt.x, drawnAt.y, 3, 3, rt::Colour::teal);
        }
        const Drawn d = lastTextAfter(r, screen.trace.str(), 0, "7", 3, 3);
        EXPECT_EQ(d.ink.x0, 460 + 7) << drawnAt.x;
        EXPECT_EQ(d.ink.y0, 300 + 9) << drawnAt.x;
    }
}

// A value's mark laid a step left of the origin, by the origin's "0" below
// left of it: the "0" would read as the mark's value, so it steps to where
// it reads as the origin's before the value is placed.
TEST(LabelPlaces, TheOriginsZeroStepsOffAMarkLaidByIt) {
    Traced screen(16);
    rt::HeadlessRuntime& r = screen.runtime;
    rt::Anchor origin = onPlane(Anchor::origin({400, 300}));
    origin.plane->scaleSize = 26;
    {
        rt::HaloScope label(r, rt::Placing::movable, origin);
        r.symbol("0", 388, 316, 3, 3, rt::Colour::black);
    }
    const Drawn before = lastTextAfter(r, screen.trace.str(), 0, "0", 3, 3);
    rt::Anchor mark = onPlane(Anchor::mark({371, 300}, true, true));
    mark.plane->scaleSize = 26;
    auto readsAsTheOrigins = [&](const UnitBox& ink, bool withMark) {
        rt::ScreenThings things;
        if (withMark) things.anchors.push_back(mark);
        return rt::readsAsOwn(origin, ink, things, rt::GraphLines{});
    };
    ASSERT_TRUE(readsAsTheOrigins(before.ink, false)) << "the screen is not drawn as meant";
    ASSERT_FALSE(readsAsTheOrigins(before.ink, true)) << "the case shows no fault";
    {
        rt::HaloScope label(r, rt::Placing::movable, mark);
        r.symbol("7", 371, 300, 3, 3, rt::Colour::teal);
    }
    const Drawn after = lastTextAfter(r, screen.trace.str(), 0, "0", 3, 3);
    EXPECT_TRUE(readsAsTheOrigins(after.ink, true)) << after.ink.x0 << "," << after.ink.y0;
}

// A graph passing just by the origin, crossing the x axis a few units left
// of it and the y axis under it, leaves no place reading clearly as the
// origin's: the "0" stands where the origin is at least the nearest thing
// it could name, on the origin's side of the graph, not under the crossing.
// A dot drawn later beside it there, where it would read as the dot's
// value, moves it on again.
TEST(LabelPlaces, TheOriginsZeroWithNoClearPlaceStandsWhereTheOriginIsNearest) {
    Traced screen(26);
    rt::HeadlessRuntime& r = screen.runtime;
    const Anchor origin = onPlane(Anchor::origin({400, 300}));
    {
        rt::HaloScope label(r, rt::Placing::reference, origin);
        r.symbol("0", 370, 304, 2, 1, rt::Colour::black);
    }
    const std::size_t drawn = screen.trace.str().size();
    const Drawn before = lastTextAfter(r, screen.trace.str(), 0, "0", 2, 1);
    // Through (391.7, 300) and (400, 304.5).
    const std::vector<rt::Point> graph = penPath({250, 222.7f}, {550, 386.4f});
    rt::GraphLines graphs;
    graphs.add(graph, 3);
    rt::ScreenThings things;
    auto readsAs = [&](const UnitBox& ink, float margin) {
        return rt::readsAsOwn(origin, ink, things, graphs, margin) && !rt::acrossGraph(origin, ink, graphs);
    };
    auto moved = [](const UnitBox& b, Offset o) {
        return UnitBox{b.x0 + o.dx, b.y0 + o.dy, b.x1 + o.dx, b.y1 + o.dy};
    };
    ASSERT_FALSE(readsAs(before.ink, 1)) << "the case shows no fault";
    bool nearest = false;
    for (const Offset& o : rt::placesAround(origin, before.ink)) {
        ASSERT_FALSE(readsAs(moved(before.ink, o), rt::kClearMargin))
            << "a place reads clearly: " << o.dx << "," << o.dy;
        nearest = nearest || readsAs(moved(before.ink, o), 1);
    }
    ASSERT_TRUE(nearest) << "no place where the origin is the nearest";
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.discs(rt::Meaning::graph, graph, 1, rt::Colour::teal);
    }
    const Drawn after = lastTextAfter(r, screen.trace.str(), drawn, "0", 2, 1);
    ASSERT_FALSE(after.ink.empty());
    EXPECT_TRUE(readsAs(after.ink, 1)) << after.ink.x0 << "," << after.ink.y0;
    // A dot over it, as near as a point's value stands.
    const rt::Point dot{(after.ink.x0 + after.ink.x1) / 2, after.ink.y0 - 10};
    const std::size_t dotted = screen.trace.str().size();
    r.disc(rt::Meaning::point, dot.x, dot.y, 5, rt::Colour::magenta);
    things.dots.push_back({dot, 5.5f});
    ASSERT_TRUE(rt::besidePoint(origin, after.ink, things, graphs)) << "the case shows no fault";
    const Drawn last = lastTextAfter(r, screen.trace.str(), dotted, "0", 2, 1);
    ASSERT_FALSE(last.ink.empty()) << "the \"0\" stays by the dot";
    EXPECT_FALSE(rt::besidePoint(origin, last.ink, things, graphs)) << last.ink.x0 << "," << last.ink.y0;
}

// A side's length, asked for beyond its dimension arc, stands there off the
// arc; where a line of meaning leaves it no room on that side (the next
// figure of a row), across the side, off it, by its middle: never on the
// side, the arc or the other line.
TEST(LabelPlaces, ASidesLengthStandsByItsSide) {
    // The side x = 400 from y 200 to 400, its arc bulging right to x 420.
    constexpr float kSide = 400, kTop = 200, kBottom = 400, kBulge = 20, kNext = 470;
    const struct {
        const char* what;
        bool neighbour;  // a line of meaning at x 470, the next figure's side: too near to hold it
        bool outside;
    } cases[] = {
        {"room beyond the arc", false, true},
        {"the next figure's side beyond it", true, false},
    };
    for (const auto& k : cases) {
        Traced screen(16);
        rt::HeadlessRuntime& r = screen.runtime;
        r.setDrawWidth(5);
        r.segment(rt::Meaning::guide, kSide, kTop, kSide, kBottom, rt::Colour::black);
        if (k.neighbour) r.segment(rt::Meaning::guide, kNext, 150, kNext, 450, rt::Colour::black);
        for (int deg = 0; deg <= 180; deg += 5) {
            const float t = static_cast<float>(deg) * 3.14159265f / 180;
            r.disc(rt::Meaning::penDot, kSide + kBulge * std::sin(t),
                   (kTop + kBottom) / 2 - 100 * std::cos(t), 0.5f, rt::Colour::teal);
        }
        const rt::Anchor side = Anchor::side({kSide, kBottom}, {kSide, kTop});
        {
            rt::HaloScope label(r, rt::Placing::movable, side);
            r.symbol("30", kSide + kBulge + 4, 280, 3, 3, rt::Colour::teal);
        }
        const std::string t = screen.trace.str();
        const Drawn d = lastTextAfter(r, t, 0, "30", 3, 3);
        ASSERT_FALSE(d.ink.empty()) << k.what;
        const float off = rt::reading::kMinusClear;
        if (k.outside)
            EXPECT_GE(d.ink.x0, kSide + kBulge + off) << k.what << ": beyond the arc, off it";
        else
            EXPECT_LE(d.ink.x1, kSide - 2.5f - off) << k.what << ": across the side, off it";
        if (k.neighbour) {
            EXPECT_LE(d.ink.x1, kNext - 2.5f - off) << k.what;
        }
        const float middle = (d.ink.y0 + d.ink.y1) / 2;
        EXPECT_LE(std::fabs(middle - (kTop + kBottom) / 2), 0.4f * (kBottom - kTop) + 30) << k.what;
    }
}

// A y value whose nearer places in the row it was asked for all lie on
// graphs drawn before it stays in that row on its mark's side of them: a
// step farther out it would read across a graph, as the graph's. Over its
// guide line left of the y axis, a graph through its own place and one
// through its place across the axis.
TEST(LabelPlaces, AMarkedValueStaysOnItsMarksSideOfItsGraphs) {
    const struct {
        const char* what;
        Anchor anchor;
        rt::Point asked;
        std::vector<std::pair<rt::Point, rt::Point>> graphs;
    } cases[] = {
        {"y 200, over its guide line",
         onPlane(Anchor::mark({400, 200}, false)),
         {400, 200},
         {{{386, 120}, {370, 190}}, {{414, 120}, {430, 190}}}},
    };
    for (const auto& k : cases) {
        Traced screen(16);
        rt::HeadlessRuntime& r = screen.runtime;
        std::vector<std::vector<rt::Point>> paths;
        for (const auto& [from, to] : k.graphs) {
            paths.push_back(penPath(from, to));
            rt::LineRoleScope role(r, rt::LineRole::givesWay);
            r.discs(rt::Meaning::graph, paths.back(), 1, rt::Colour::black);
        }
        // Where it stands first, beside its mark.
        const UnitBox drawn = r.canvas().textInk("7", k.asked.x, k.asked.y, 3, 3, r.textStyle());
        const Offset own = rt::ownPlace(k.anchor, drawn);
        const UnitBox asked{drawn.x0 + own.dx, drawn.y0 + own.dy, drawn.x1 + own.dx, drawn.y1 + own.dy};
        ASSERT_LT(reachOf(rt::labelGround(asked, {}), paths[0]), 1) << k.what << ": not drawn as meant";
        {
            rt::HaloScope label(r, rt::Placing::movable, k.anchor);
            r.symbol("7", k.asked.x, k.asked.y, 3, 3, rt::Colour::teal);
        }
        const Drawn d = lastTextAfter(r, screen.trace.str(), 0, "7", 3, 3);
        EXPECT_EQ(d.ink.y0, asked.y0) << k.what << ": in the row asked for";
        EXPECT_LE(std::fabs(d.ink.x0 - asked.x0), 28 + 54) << k.what;
        rt::GraphLines lines;
        for (const auto& path : paths) lines.add(path, 3);
        EXPECT_FALSE(rt::acrossGraph(k.anchor, d.ink, lines)) << k.what << " at " << d.x;
    }
}

// A letter read with a number at any height ("16x", "15" under the "x")
// keeps reading::kApart from it all round, measured in whole pixels.
TEST(LabelPlaces, ALetterIsClearOnlyTenAwayAllRound) {
    const UnitBox x{100, 100, 120, 120};
    const struct {
        const char* what;
        UnitBox text;
        bool clear;
    } cases[] = {
        {"beside, 9 off", {129, 100, 150, 120}, false},
        {"beside, 10 off", {130, 100, 150, 120}, true},
        {"under, 4 off, as stacked texts may stand", {100, 124, 120, 140}, false},
        {"under, 10 off", {100, 130, 120, 150}, true},
        {"above, 9.5 off: 9 whole pixels", {100, 80, 120, 90.5f}, false},
        {"diagonally, 10 across and 2 down", {130, 122, 150, 140}, true},
        {"diagonally, 6 across and 6 down", {126, 126, 150, 140}, false},
    };
    for (const auto& k : cases) EXPECT_EQ(rt::LabelLayer::clearOfLetter(k.text, x), k.clear) << k.what;
}

// An axis letter stays where it is written; a label asked for by it stands
// 10 off it, whether it comes after the letter or stood there before it (a
// scale number under the letter "x", a value before it), and a scale number
// written after the letters steps off them too.
TEST(LabelPlaces, LabelsStandTenOffAnAxisLetter) {
    struct Case {
        const char* what;
        rt::Placing placing;
        Anchor anchor;
        rt::Point at;  // where the label is asked for
        bool before;   // written before the letter
    };
    const rt::Point letterAt{500, 260};
    const Case cases[] = {
        {"a value before it, on its line",
         rt::Placing::movable,
         onPlane(Anchor::point({470, 250}, 6)),
         {468, 260},
         false},
        {"a point's label over it",
         rt::Placing::movable,
         onPlane(Anchor::point({510, 230}, 6)),
         {500, 236},
         false},
        {"a scale number under it, written before it",
         rt::Placing::yielding,
         onPlane(Anchor::tick({512, 262}, true)),
         {500, 264},
         true},
        {"a scale number under it, written after it",
         rt::Placing::yielding,
         onPlane(Anchor::tick({512, 262}, true)),
         {500, 264},
         false},
    };
    for (const Case& k : cases) {
        Traced screen(26);
        rt::HeadlessRuntime& r = screen.runtime;
        auto label = [&] {
            rt::HaloScope halo(r, k.placing, k.anchor);
            r.symbol("16", k.at.x, k.at.y, 2, 1, rt::Colour::black);
        };
        if (k.before) label();
        {
            rt::HaloScope letter(r, rt::Placing::letter);
            r.symbol("x", letterAt.x, letterAt.y - 20, 1, 1, rt::Colour::black);
        }
        if (!k.before) label();
        const std::string t = screen.trace.str();
        const Drawn x = lastTextAfter(r, t, 0, "x", 1, 1);
        EXPECT_EQ(x.x, letterAt.x) << k.what << ": the letter where it is written";
        EXPECT_EQ(x.y, letterAt.y - 20) << k.what;
        const Drawn n = lastTextAfter(r, t, 0, "16", 2, 1);
        const UnitBox asked = r.canvas().textInk("16", k.at.x, k.at.y, 2, 1, r.textStyle());
        ASSERT_FALSE(rt::LabelLayer::clearOfLetter(asked, x.ink)) << k.what << ": asked for by the letter";
        EXPECT_TRUE(rt::LabelLayer::clearOfLetter(n.ink, x.ink))
            << k.what << ": at " << n.x << "," << n.y << "\n"
            << t;
        EXPECT_LE(std::hypot(n.x - k.at.x, n.y - k.at.y), rt::reading::kReferenceReach)
            << k.what << ": still by what it names";
    }
}

// A point's outline is ink: a bar drawn from it (a value's drop line) leaves
// it a point, which a label placed after the bar keeps off.
TEST(LabelPlaces, ABarFromAPointLeavesItAPoint) {
    Traced screen(26);
    rt::HeadlessRuntime& r = screen.runtime;
    r.setDrawWidth(5);
    r.disc(rt::Meaning::point, 432, 280, 6, rt::Colour::magenta);
    r.filledBox(rt::Meaning::bar, 432, 200, 432, 280, rt::Colour::magenta);
    {
        rt::HaloScope label(r, rt::Placing::movable, Anchor::asked());
        r.symbol("-5", 404, 283, 2, 1, rt::Colour::black);
    }
    const Drawn n = lastTextAfter(r, screen.trace.str(), 0, "-5", 2, 1);
    const UnitBox dot{432 - 8.5f, 280 - 8.5f, 432 + 8.5f, 280 + 8.5f};
    const float m = rt::Canvas::kGroundMargin;
    const bool meets =
        n.ink.x0 - m < dot.x1 && dot.x0 < n.ink.x1 + m && n.ink.y0 - m < dot.y1 && dot.y0 < n.ink.y1 + m;
    EXPECT_FALSE(meets) << "at " << n.x << "," << n.y << "\n" << screen.trace.str();
}

// A scale number slides along its axis less than half a grid step; crowded
// on its side, it goes across its axis by its tick before just outside the
// plane's frame in its own row: out there it reads with the other axis's
// numbers by the frame's corner as one scale. Only then does it step past
// its tick.
TEST(LabelPlaces, AScaleNumberStaysByItsOwnTick) {
    struct Case {
        const char* what;
        Anchor tick;
        UnitBox ink;
        Offset outside;
    };
    // A plane from (200, 100) to (600, 500), its origin at (400, 300).
    auto framed = [](Anchor a) {
        a = onPlane(a);
        a.plane->frameFrom = {200, 100};
        a.plane->frameTo = {600, 500};
        return a;
    };
    const Case cases[] = {
        {"an x scale number: under the frame, in its column",
         framed(Anchor::tick({500, 300}, true, 40)),
         {490, 304, 510, 326},
         {0, 500 + 6 - 304}},
        {"a y scale number: left of the frame, in its row",
         framed(Anchor::tick({400, 200}, false, 40)),
         {372, 190, 396, 210},
         {200 - 6 - 396, 0}},
        {"a y scale number at the frame's bottom: past its tick only upwards",
         framed(Anchor::tick({400, 500}, false, 40)),
         {372, 490, 396, 510},
         {200 - 6 - 396, 0}},
    };
    for (const Case& c : cases) {
        const auto places = rt::placesAround(c.tick, c.ink);
        const auto outside = std::find_if(places.begin(), places.end(), [&](const Offset& o) {
            return o.dx == c.outside.dx && o.dy == c.outside.dy;
        });
        ASSERT_NE(outside, places.end()) << c.what;
        // After the frame, only past its tick (an edge at its tick's line),
        // then farther out of the frame, then, taken only where fit, slid
        // farther along.
        const auto fitOnly = places.end() - static_cast<std::ptrdiff_t>(rt::placesFitOnly(c.tick, c.ink));
        const auto farther = std::find_if(
            outside + 1, fitOnly, [&](const Offset& o) { return rt::outsideFrame(c.tick, c.ink, o); });
        EXPECT_TRUE(std::all_of(farther, fitOnly,
                                [&](const Offset& o) {
                                    return rt::outsideFrame(c.tick, c.ink, o) &&
                                           (c.tick.across ? o.dy > c.outside.dy : o.dx < c.outside.dx);
                                }))
            << c.what << ": farther out of the frame last";
        for (auto o = fitOnly; o != places.end(); ++o) {
            const float along = c.tick.across ? o->dx : o->dy;
            const float middle = c.tick.across ? (c.ink.x0 + c.ink.x1) / 2 + along - c.tick.at.x
                                               : (c.ink.y0 + c.ink.y1) / 2 + along - c.tick.at.y;
            EXPECT_GT(std::fabs(along), 12) << c.what << ": slid no farther than the places by its tick";
            EXPECT_LT(std::fabs(middle), 40 / 2 - 1) << c.what << ": nearer the next grid line";
        }
        for (auto o = outside + 1; o != farther; ++o) {
            const float lo = c.tick.across ? c.ink.x0 + o->dx : c.ink.y0 + o->dy;
            const float hi = c.tick.across ? c.ink.x1 + o->dx : c.ink.y1 + o->dy;
            const float tick = c.tick.across ? c.tick.at.x : c.tick.at.y;
            EXPECT_TRUE(lo == tick || hi == tick)
                << c.what << ": by its tick on either side before the frame";
            EXPECT_TRUE(lo >= (c.tick.across ? 200 : 100) && hi <= (c.tick.across ? 600 : 500))
                << c.what << ": past the frame's edge";
        }
        bool across = false;
        for (auto o = places.begin(); o != outside; ++o) {
            const float along = c.tick.across ? o->dx : o->dy;
            EXPECT_LE(std::fabs(along), 12) << c.what << ": half a step of 40, less 8 to spare";
            const float middle = c.tick.across ? (c.ink.y0 + c.ink.y1) / 2 + o->dy - 300
                                               : (c.ink.x0 + c.ink.x1) / 2 + o->dx - 400;
            // Its own side (under the x axis, left of the y axis) first, then across.
            const bool ownSide = c.tick.across ? middle > 0 : middle < 0;
            EXPECT_FALSE(across && ownSide) << c.what << ": its own side after across";
            across = across || !ownSide;
        }
        EXPECT_TRUE(across) << c.what;
    }
}

// The origin's "0" takes the corners left of the y axis first, right of it
// only after them; it never straddles the axis.
TEST(LabelPlaces, TheOriginsZeroGoesRightOfTheAxisLast) {
    const Anchor origin = onPlane(Anchor::origin({400, 300}));
    const UnitBox ink{376, 304, 396, 326};
    bool right = false;
    for (const Offset& o : rt::placesAround(origin, ink)) {
        const bool isRight = ink.x0 + o.dx >= 402;
        EXPECT_FALSE(right && !isRight) << "left of the axis after right of it";
        right = right || isRight;
        EXPECT_TRUE(rt::keepsSide(origin, ink, o));
    }
    EXPECT_TRUE(right);
    EXPECT_FALSE(rt::keepsSide(origin, ink, {12, 0})) << "across the y axis";
}

// A point's label asked for over a graph stands where it hides none of it; a
// graph drawn later through a label standing free moves it off the graph;
// a highlight of one of its glyphs stands on that glyph.
TEST(LabelPlaces, ALabelHidesNoGraph) {
    Traced screen(16, true);
    rt::HeadlessRuntime& r = screen.runtime;
    std::ostringstream& trace = screen.trace;
    const std::vector<rt::Point> graph = penPath({250, 450}, {550, 150});
    auto hides = [&](const UnitBox& ink) {
        float hidden = 0;
        for (const rt::Point& p : graph)
            hidden += p.x > ink.x0 - 3 && p.x < ink.x1 + 3 && p.y > ink.y0 - 3 && p.y < ink.y1 + 3;
        return hidden;
    };
    // Where the last text of that glyph was drawn, as its ink.
    auto standing = [&](const char* glyph) {
        const std::string t = trace.str();
        const auto at = t.rfind(std::string(" 16 1 0 ") + glyph);
        float x = 0, y = 0;
        EXPECT_EQ(std::sscanf(t.c_str() + t.rfind("text ", at), "text %f %f", &x, &y), 2) << glyph;
        return std::pair{x, y};
    };
    const Anchor dot = onPlane(Anchor::point({400, 300}, 6));
    auto label = [&](const char* text, float x, float y, rt::Colour colour) {
        rt::HaloScope halo(r, rt::Placing::movable, dot);
        r.symbol(text, x, y, 3, 3, colour);
    };
    // Asked for on the graph, which it would hide.
    const UnitBox asked = r.canvas().textInk("P", 404, 270, 3, 3, r.textStyle());
    ASSERT_GT(hides(asked), 10) << "the screen is not drawn as meant";
    // Drawn later through the label's place: it steps off it.
    label("P", 404, 270, rt::Colour::teal);
    {
        rt::LineRoleScope role(r, rt::LineRole::givesWay);
        r.discs(rt::Meaning::graph, graph, 1, rt::Colour::black);
    }
    const auto [x, y] = standing("P");
    EXPECT_EQ(hides(r.canvas().textInk("P", x, y, 3, 3, r.textStyle())), 0) << x << "," << y;
    // Asked for again, now with the graph there: the same place, none hidden.
    label("Q", 404, 270, rt::Colour::teal);
    const auto [qx, qy] = standing("Q");
    EXPECT_EQ(hides(r.canvas().textInk("Q", qx, qy, 3, 3, r.textStyle())), 0) << qx << "," << qy;
    // "Q" highlighted: on the "Q" as it stands.
    label("Q", 404, 270, rt::Colour::magenta);
    EXPECT_EQ(standing("Q"), std::pair(qx, qy));
}

// A point's label stands inside its plane, its ground too; any other
// label, and one on no plane, is not asked.
TEST(LabelPlaces, APointsLabelInsideItsPlane) {
    auto framed = [](Anchor a) {
        a = onPlane(a);
        a.plane->frameFrom = {300, 200}, a.plane->frameTo = {500, 400};
        return a;
    };
    const Anchor point = framed(Anchor::point({320, 250}, 6));
    const Anchor tick = framed(Anchor::tick({320, 300}, true));
    const UnitBox ink{330, 230, 370, 250};
    const struct {
        const char* what;
        Anchor anchor;
        Offset by;
        bool inside;
    } cases[] = {
        {"a point's label inside", point, {}, true},
        {"its ground across the left edge", point, {-28, 0}, false},
        {"its ground across the top edge", point, {0, -29}, false},
        {"past the right edge", point, {200, 0}, false},
        {"a point on no plane", Anchor::point({320, 250}, 0), {-100, 0}, true},
        {"a scale number", tick, {-100, 0}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::insidePlane(c.anchor, ink, c.by), c.inside) << c.what;
    // A point by the plane's edge has places inside it, though the lesson
    // asked across the edge.
    const UnitBox across{250, 240, 310, 260};
    const auto places = rt::placesAround(point, across);
    EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const Offset& o) {
        return rt::insidePlane(point, across, o) && rt::keepsSide(point, across, o);
    }));
}

// A point's label asked for across its plane's edge stands inside the
// plane where a place there hides no graph; where none does, at the first
// place that hides none, inside or not; where every place hides one, at
// the place inside that hides the least, never by a crossing.
TEST(LabelPlaces, APointsLabelStaysInsideItsPlane) {
    Traced screen(16, true);
    rt::HeadlessRuntime& r = screen.runtime;
    const char* text = "(-1,3)";
    const UnitBox ink = r.canvas().textInk(text, 0, 0, 2, 2, r.textStyle());
    const float w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
    struct Case {
        const char* what;
        rt::Point frame;  // the plane's top-left corner: at the page's, no place is outside it
        bool graphs, inside;
    };
    const Case cases[] = {
        {"no graph", {300, 100}, false, true},
        {"a graph down the quadrant, the page outside", {300, 100}, true, false},
        {"a graph down the quadrant at the page's corner", {4, 4}, true, true},
    };
    for (const Case& c : cases) {
        r.cls();
        // A quadrant a little wider than the label; the point by its left
        // edge, the label asked for left of it, across the edge.
        const float left = c.frame.x, top = c.frame.y;
        const rt::Point origin{left + w + 30, top + 8 * h};
        const float across = left + w / 2;
        const rt::Point crossing{across, top + 2 * h};
        const Anchor anchor = Anchor::point({left + 14, top + 4 * h}, 4)
                                  .on({.origin = origin,
                                       .frameFrom = {left, top},
                                       .frameTo = {left + 2 * (origin.x - left), origin.y + 200}});
        if (c.graphs) {
            rt::LineRoleScope role(r, rt::LineRole::givesWay);
            r.discs(rt::Meaning::graph, penPath({across, top}, {across, origin.y}), 1, rt::Colour::black);
            r.discs(rt::Meaning::graph, penPath({left, crossing.y}, {origin.x, crossing.y}), 1,
                    rt::Colour::black);
        }
        r.disc(rt::Meaning::point, anchor.at.x, anchor.at.y, 4, rt::Colour::magenta);
        {
            rt::HaloScope halo(r, rt::Placing::movable, anchor);
            r.symbol(text, anchor.at.x - 10 - w - ink.x0, anchor.at.y - h / 2 - ink.y0, 2, 2,
                     rt::Colour::teal);
        }
        const std::string t = screen.trace.str();
        float x = 0, y = 0;
        ASSERT_EQ(std::sscanf(t.c_str() + t.rfind("text "), "text %f %f", &x, &y), 2) << c.what;
        const UnitBox stands = r.canvas().textInk(text, x, y, 2, 2, r.textStyle());
        EXPECT_EQ(rt::insidePlane(anchor, stands, {}), c.inside)
            << c.what << ": " << stands.x0 << "," << stands.y0;
        if (c.graphs && c.inside) {
            EXPECT_GT(std::max({stands.x0 - crossing.x, crossing.x - stands.x1, stands.y0 - crossing.y,
                                crossing.y - stands.y1}),
                      rt::reading::kPiece)
                << c.what << ": by the crossing";
        }
        if (c.graphs && !c.inside) {
            EXPECT_LT(stands.x1 + 4, left + w / 2) << c.what << ": hiding a graph";
        }
    }
}

// A ground stands by a crossing the pupil reads the graphs by (two graphs',
// a graph's with an axis) within a piece of it: a line cut off short beside
// the crossing would read as ending there.
TEST(LabelPlaces, AGroundByACrossing) {
    rt::HeadlessRuntime r({.scale = 2});
    rt::GraphLines graphs;
    graphs.addStraight({300, 100}, {300, 500}, 3);  // x = -100 on the plane below
    graphs.addStraight({200, 200}, {600, 200}, 3);  // crossing it at (300, 200)
    graphs.addStraight({450, 100}, {550, 500}, 3);  // crossing the x axis at (500, 300)
    const rt::LabelChoice choice(r.labelLayer(), graphs);
    const Anchor plane = onPlane(Anchor::point({250, 250}, 0));
    const Anchor noPlane = Anchor::point({250, 250}, 0);
    const float piece = rt::reading::kPiece;
    const struct {
        const char* what;
        Anchor anchor;
        UnitBox ground;
        bool near;
    } cases[] = {
        {"over two graphs' crossing", plane, {290, 190, 330, 210}, true},
        {"a little less than a piece beside it", plane, {300 + piece - 1, 205, 360, 240}, true},
        {"a little more than a piece from it", plane, {300 + piece + 1, 215, 360, 240}, false},
        {"a little less than a piece from a graph's crossing with an axis",
         plane,
         {470, 300 + piece - 1, 490, 330},
         true},
        {"the same on no plane", noPlane, {470, 300 + piece - 1, 490, 330}, false},
        {"far from every crossing", plane, {340, 380, 400, 400}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(choice.nearCrossing(c.anchor, c.ground), c.near) << c.what;
}

// What a shape drawn through a scale number means decides whether the number
// steps aside, never the shape's colour or size: a graph in black is a
// graph, a grid line in magenta is none, a ring of 13 units said to be a point
// is one, a box as thin as a bar is a bar only when said to be one.
struct MeaningCase {
    const char* what;
    rt::LineRole role;
    std::function<void(rt::Runtime&)> draw;  // through the number, at pen 5
    const char* meaning;                     // as the trace says it
    bool stepsAside;
};

TEST(LabelPlaces, ANumberStepsAsideByWhatAShapeMeans) {
    using M = rt::Meaning;
    using C = rt::Colour;
    const std::vector<rt::Point> dots = penPath({390, 150}, {390, 250});
    const MeaningCase cases[] = {
        {"a graph in black", rt::LineRole::givesWay,
         [](rt::Runtime& r) { r.segment(M::graph, 390, 150, 390, 250, C::black); }, "graph", true},
        {"a grid line in magenta", rt::LineRole::givesWay,
         [](rt::Runtime& r) { r.segment(M::grid, 390, 150, 390, 250, C::magenta); }, "grid", false},
        {"a graph's pen dots in blue", rt::LineRole::givesWay,
         [&](rt::Runtime& r) { r.discs(M::graph, dots, 1, C::blue); }, "graph", true},
        {"a bar", rt::LineRole::meaning,
         [](rt::Runtime& r) { r.filledBox(M::bar, 390, 150, 390, 250, C::magenta); }, "bar", true},
        {"a panel as thin as a bar", rt::LineRole::meaning,
         [](rt::Runtime& r) { r.filledBox(M::panel, 390, 150, 390, 250, C::magenta); }, "panel", false},
        {"a ring of 13 said to be a point", rt::LineRole::meaning,
         [](rt::Runtime& r) { r.circle(M::point, 390, 200, 13, C::black); }, "point", true},
        {"a ring of 13 said to be an outline", rt::LineRole::meaning,
         [](rt::Runtime& r) { r.circle(M::outline, 390, 200, 13, C::black); }, "outline", false},
        {"a pen-sized dot said to be a point", rt::LineRole::givesWay,
         [](rt::Runtime& r) { r.disc(M::point, 390, 200, 2, C::black); }, "point", true},
        {"a pen-sized dot of a graph", rt::LineRole::givesWay,
         [](rt::Runtime& r) { r.disc(M::graph, 390, 200, 2, C::black); }, "graph", false},
    };
    for (const MeaningCase& c : cases) {
        Traced screen(20);
        rt::HeadlessRuntime& r = screen.runtime;
        {
            rt::HaloScope label(r, rt::Placing::yielding,
                                onPlane({.kind = Anchor::Kind::tick, .at = {400, 200}, .across = false}));
            r.symbol("5", 380, 190, 2, 1, C::black);
        }
        const std::size_t before = screen.trace.str().size();
        r.setDrawWidth(5);
        {
            rt::LineRoleScope role(r, c.role);
            c.draw(r);
        }
        const std::string drawn = screen.trace.str().substr(before);
        // The shape's meaning on a line of its own, just before its operation.
        const std::string said = std::string("meaning ") + c.meaning + "\n";
        const auto at = drawn.find(said);
        ASSERT_NE(at, std::string::npos) << c.what << ":\n" << drawn;
        EXPECT_TRUE(drawn.compare(at + said.size(), 5, "line ") == 0 ||
                    drawn.compare(at + said.size(), 7, "circle ") == 0)
            << c.what;
        EXPECT_EQ(drawn.find("halo on", at) != std::string::npos, c.stepsAside) << c.what << ":\n" << drawn;
    }
}

// A line leaving its plane by the top just right of the y axis, where the
// axis letter "y" stands and hides its end (Tern 4-3's "l"): its name, asked
// for beside its end, would stand in the letter's row beside it ("y l") and
// read as the axis's name. It stands by its line as seen, a way in, out of
// the letter's row, nearer its line than the axis's end by the clear margin,
// its line whole beside it. With no letter there its end is seen, and the
// name stands where the lesson asked.
TEST(LabelPlaces, ALinesNameStandsOutOfTheAxisLettersRow) {
    const rt::Point origin{1005, 345}, axisTop{1005, 100}, end{1040, 100}, start{760, 380};
    for (const bool letter : {true, false}) {
        Traced screen(26, true);
        rt::HeadlessRuntime& r = screen.runtime;
        r.setDrawWidth(4);
        r.segment(rt::Meaning::axis, origin.x, axisTop.y, origin.x, 555, rt::Colour::black);
        r.segment(rt::Meaning::axis, 760, origin.y, 1110, origin.y, rt::Colour::black);
        if (letter) {
            rt::HaloScope ground(r, rt::Placing::letter);
            r.symbol("y", axisTop.x, axisTop.y - 13, 2, 1, rt::Colour::black);
        }
        const std::vector<rt::Point> line = penPath(start, end);
        r.setDrawWidth(5);
        {
            rt::LineRoleScope role(r, rt::LineRole::givesWay);
            r.discs(rt::Meaning::graph, line, 1, rt::Colour::black);
        }
        const float k = 120 / std::hypot(start.x - end.x, start.y - end.y);
        Anchor anchor =
            Anchor::tracedLineEnd(end, {end.x + k * (start.x - end.x), end.y + k * (start.y - end.y)});
        anchor.plane = rt::PlaneOf{.origin = origin, .frameFrom = {760, 100}, .frameTo = {1110, 555}};
        const rt::Point asked{end.x + 4, end.y - 10};
        {
            rt::HaloScope label(r, rt::Placing::movable, anchor);
            r.symbol("l", asked.x, asked.y, 2, 1, rt::Colour::black);
        }
        const std::string t = screen.trace.str();
        const Drawn name = lastTextAfter(r, t, 0, "l", 2, 1);
        ASSERT_FALSE(name.ink.empty());
        if (!letter) {
            EXPECT_EQ(name.x, asked.x) << "no letter: where the lesson asked";
            EXPECT_EQ(name.y, asked.y);
            continue;
        }
        const Drawn y = lastTextAfter(r, t, 0, "y", 2, 1);
        ASSERT_FALSE(y.ink.empty());
        const UnitBox& n = name.ink;
        const float overlap = std::min(n.y1, y.ink.y1) - std::max(n.y0, y.ink.y0);
        EXPECT_LE(overlap, rt::reading::kSameLineOverlap * std::min(n.y1 - n.y0, y.ink.y1 - y.ink.y0))
            << "in the letter's row, at " << name.x << "," << name.y;
        // The line as seen: past the letter's ground and a piece beyond.
        std::vector<rt::Point> seen;
        for (const rt::Point& p : line)
            if (p.y > y.ink.y1 + rt::reading::kPiece) seen.push_back(p);
        const float own = reachOf(n, seen), toAxisEnd = reachOf(n, {axisTop});
        EXPECT_LT(rt::kClearMargin * own, toAxisEnd) << "at " << name.x << "," << name.y;
        const float toLetter = std::hypot(std::max({0.0f, y.ink.x0 - n.x1, n.x0 - y.ink.x1}),
                                          std::max({0.0f, y.ink.y0 - n.y1, n.y0 - y.ink.y1}));
        EXPECT_LT(rt::kClearMargin * own, toLetter) << "as near the letter as its line";
        // Beside its line, hiding none of it.
        EXPECT_GT(own, rt::Canvas::kGroundMargin + 2.5f);
        EXPECT_LT(own, rt::reading::kReferenceReach);
    }
}
