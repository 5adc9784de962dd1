// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_places.h"

#include "runtime/reading_rules.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

namespace rt {

namespace {

// Sorts items nearest first by their distance, each worked out once (a
// hypot a comparison cost a crowded label more than its whole choice); ties
// keep their order.
template <class T, class Distance>
void nearestFirst(std::vector<T>& items, Distance distance) {
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(items.size());
    for (const T& t : items) keyed.emplace_back(distance(t), t);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

struct Places {
    const UnitBox& ink;
    std::vector<Offset> list{{0, 0}};
    // The ink moved so that its top-left corner stands at (x0, y0).
    void topLeft(float x0, float y0) { list.push_back({x0 - ink.x0, y0 - ink.y0}); }
    void offset(float dx, float dy) { list.push_back({dx, dy}); }
};

// The eight places round a point, gap away from it, the nearest to where the
// label was asked for first; then those beside, over and under it slid a
// little along their side, as a label beside a crowded point reads too.
void round(Places& places, Point p, float gap) {
    const UnitBox& ink = places.ink;
    const float w = ink.x1 - ink.x0, h = ink.y1 - ink.y0, d = gap * 0.7f;
    const float cx = (ink.x0 + ink.x1) / 2, cy = (ink.y0 + ink.y1) / 2;
    auto nearest = [&](std::vector<Point> corners) {
        nearestFirst(corners, [&](const Point& a) { return std::hypot(a.x + w / 2 - cx, a.y + h / 2 - cy); });
        for (const Point& c : corners) places.topLeft(c.x, c.y);
    };
    nearest({{p.x - w / 2, p.y - gap - h},
             {p.x + d, p.y - d - h},
             {p.x + gap, p.y - h / 2},
             {p.x + d, p.y + d},
             {p.x - w / 2, p.y + gap},
             {p.x - d - w, p.y + d},
             {p.x - gap - w, p.y - h / 2},
             {p.x - d - w, p.y - d - h}});
    std::vector<Point> slid;
    for (float k : {0.25f, -0.25f, 0.5f, -0.5f}) {
        slid.push_back({p.x + gap, p.y - h / 2 + k * h});
        slid.push_back({p.x - gap - w, p.y - h / 2 + k * h});
        slid.push_back({p.x - w / 2 + k * w, p.y - gap - h});
        slid.push_back({p.x - w / 2 + k * w, p.y + gap});
    }
    nearest(std::move(slid));
}

// Offsets on a grid of 4 units from `from` to `to` units away, nearest first.
std::vector<Offset> within(int from, int to) {
    std::vector<Offset> out;
    const int n = to / 4;
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j) {
            const int d2 = 16 * (i * i + j * j);
            if (d2 > from * from && d2 <= to * to)
                out.push_back({4.0f * static_cast<float>(i), 4.0f * static_cast<float>(j)});
        }
    std::stable_sort(out.begin(), out.end(), [](const Offset& a, const Offset& b) {
        return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
    });
    return out;
}

// The lesson's place nudged a little, nearest first: up to 16 units, which
// still reads as the place it chose.
void nudged(Places& places) {
    static const std::vector<Offset> steps = within(0, 16);
    places.list.insert(places.list.end(), steps.begin(), steps.end());
}

// An upright line's name beside its top on the line's other side from
// where the lesson asked, a little nudged: where the lesson's side is taken
// (another line's end there), the name still stands beside its own line
// rather than on it or farther off. A traced line's way from its end is
// not known here: its places stay about the lesson's.
void acrossEnd(Places& places, const Anchor& a) {
    static const std::vector<Offset> steps = within(0, 8);
    if (!a.from) return;
    const float across = 2 * (a.at.x - (places.ink.x0 + places.ink.x1) / 2);
    // Nearer, it is among the nudged places already.
    if (std::fabs(across) <= 16) return;
    places.offset(across, 0);
    for (const Offset& o : steps) places.offset(across + o.dx, o.dy);
}

// Last, on a crowded plane: farther from the lesson's place, up to 120
// units, nearest first; the sides of the axes still hold.
void fartherOff(Places& places) {
    static const std::vector<Offset> steps = within(16, 120);
    places.list.insert(places.list.end(), steps.begin(), steps.end());
}

// Last, a traced line's name beside its line a step and more in from its
// end, on either side, its ink a pen's gap or two off the line, nearest the
// end first and the lesson's side first: where its end is hidden (under an
// axis letter), it still stands by the line it names.
void besideLineIn(Places& places, const Anchor& a) {
    constexpr float kFirst = 16, kStep = 8, kGaps[] = {8, 16};
    const Point in = *a.inward;
    const float dx = in.x - a.at.x, dy = in.y - a.at.y, len = std::hypot(dx, dy);
    if (len < kFirst) return;
    const Point u{dx / len, dy / len}, n{-u.y, u.x};
    const UnitBox& ink = places.ink;
    const float cx = (ink.x0 + ink.x1) / 2, cy = (ink.y0 + ink.y1) / 2;
    // Half the ink's reach across the line.
    const float half = (std::fabs(n.x) * (ink.x1 - ink.x0) + std::fabs(n.y) * (ink.y1 - ink.y0)) / 2;
    const float own = n.x * (cx - a.at.x) + n.y * (cy - a.at.y) < 0 ? -1.0f : 1.0f;
    for (float d = kFirst; d <= len; d += kStep)
        for (const float gap : kGaps)
            for (const float side : {own, -own}) {
                const float off = side * (half + gap);
                places.offset(a.at.x + u.x * d + n.x * off - cx, a.at.y + u.y * d + n.y * off - cy);
            }
}

// Farther out along the row a y value was asked for, beside its guide
// line, from its own place and from `other`, the move to its place across
// the y axis in that row: a pen's step at a time, up to a little less than a
// grid step of the planes it is written on. Along its row it still reads as
// its guide line's; an x value slid as far along its axis would read as the
// next mark's. None comes within a number's gap of where the origin's "0"
// may step to (its corners left of the y axis, a little farther out), which
// may move after it.
void fartherInRow(Places& places, const Anchor& a, float other) {
    constexpr float kStep = 4, kFarthest = 28, kZeroOut = 16;
    const UnitBox& ink = places.ink;
    const Point o = a.planeOrigin();
    const float zero = (a.plane ? a.plane->scaleSize : 0) + kZeroOut + reading::kApart;
    auto byZero = [&](float dx) {
        return ink.x1 + dx > o.x - 2 * zero && ink.x0 + dx < o.x && ink.y1 > o.y - zero &&
               ink.y0 < o.y + zero;
    };
    const float out = other > 0 ? -1.0f : 1.0f;
    for (float d = kStep; d <= kFarthest; d += kStep)
        for (const float dx : {out * d, other - out * d})
            if (!byZero(dx)) places.offset(dx, 0);
}

// Where a marked value's ink stands, as its top-left corners, its own place
// first: see besideMark. Its ink's own width and height, as measured.
std::vector<Point> markPlaces(const Anchor& a, const UnitBox& ink) {
    // The ink's gap to its mark, and to the y axis; a value over its guide
    // line stands this far above it, under it this far below; a row of
    // values lower down; a step along.
    constexpr float kGap = 7, kAxisGap = 12, kOver = 13, kUnder = 16, kRow = 25, kStep = 4;
    // Under the x axis, its digits' top.
    constexpr float kBelowAxis = 9;
    const float w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
    const Point o = a.planeOrigin();
    if (!a.across) {
        const float left = o.x - kAxisGap - w, right = o.x + kAxisGap;
        // Over its guide line first when asked before it, else under.
        const float over = a.at.y - kOver - h, under = a.at.y + kUnder;
        const float out = a.before ? over : under, in = a.before ? under : over;
        return {{left, out},
                {right, out},
                {left, in},
                {right, in},
                {left, under + kRow},
                {right, under + kRow},
                {left, under + 2 * kRow},
                {right, under + 2 * kRow}};
    }
    const float m = a.at.x;
    const bool onYAxis = m == o.x;
    const float left = onYAxis ? o.x - kAxisGap - w : m - kGap - w;
    const float right = onYAxis ? o.x + kAxisGap : m + kGap;
    const float own = a.before ? left : right, other = a.before ? right : left;
    const float toOwn = a.before ? -1.0f : 1.0f;
    // Left of the origin's "0", a number's gap and more beyond it.
    const float zero = a.plane ? a.plane->scaleSize : 0;
    const float offZero = m < o.x ? std::min(left, o.x - zero - 4 - 11 - kGap - w) : left;
    const float under = o.y + kBelowAxis, lower = under + kRow, lowest = under + 2 * kRow;
    return {{own, under},
            {own + toOwn * kStep, under},  // off a guide line down from its mark
            {offZero, under},
            {offZero - 3 * kStep, under},
            {offZero - 6 * kStep, under},
            {own + toOwn * 14, under},
            {own, lower},
            {other, under},
            {other - toOwn * 14, under},
            {other, lower},
            {m - w / 2, lower},
            {own, lowest},
            {other, lowest},
            {m - w / 2, lowest},
            // Last, across the axis over its mark, then beside it, its own
            // side first: where a graph crosses the axis by every place
            // under it, a value there would read as the crossing's.
            {onYAxis ? own : m - w / 2, o.y - kBelowAxis - h},
            {own, o.y - kBelowAxis - h},
            {other, o.y - kBelowAxis - h}};
}

// Last, the value's ink across its mark: under the x axis with its mark
// within its width, then over the axis; by the y axis level with its mark,
// left of the axis, then right. Where a graph crosses the axis a step from
// the mark on either side, every place beside the mark stands as near the
// crossing, or the origin, as the mark; a value across its mark stands
// nearer its mark than either. Its middle first, then a step at a time
// along the axis either way, nearest first, the mark kept inside it: a
// little away from a crossing it reads as its mark's by a clearer margin.
// None for a value at the origin, which names the origin.
void overMark(Places& places, const Anchor& a, Point own) {
    // The mark this far inside the ink at least; a step along the axis.
    constexpr float kInside = 3, kStep = 4, kBelowAxis = 9, kAxisGap = 12;
    const UnitBox& ink = places.ink;
    const Point o = a.planeOrigin();
    if (a.across ? a.at.x == o.x : a.at.y == o.y) return;
    const float w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
    const float length = a.across ? w : h;
    const float middle = (a.across ? a.at.x : a.at.y) - length / 2;
    std::vector<float> along{middle};
    for (float d = kStep; d <= length / 2 - kInside; d += kStep) {
        along.push_back(middle - d);
        along.push_back(middle + d);
    }
    const float rows[] = {a.across ? o.y + kBelowAxis : o.x - kAxisGap - w,
                          a.across ? o.y - kBelowAxis - h : o.x + kAxisGap};
    // A y value keeps as far from the x axis as from the y axis: nearer, it
    // reads as much by the x axis, beside the origin.
    auto byXAxis = [&](float top) { return !a.across && top < o.y + kAxisGap && top + h > o.y - kAxisGap; };
    for (const float row : rows)
        for (const float at : along) {
            if (byXAxis(at)) continue;
            const Point corner = a.across ? Point{at, row} : Point{row, at};
            places.offset(corner.x - own.x, corner.y - own.y);
        }
}

// A value marked on an axis, standing at its own place beside its mark (the
// ink moved there before it is placed): a little along its own side; under
// the x axis, clear of the origin's "0" (right of it the value's own side is
// clear already); then farther along, a row down, the other side, and the
// rows below. Beside the y axis: over its guide line, under it, then on the
// axis's other side, and rows farther down; last, in the row asked for, a
// step farther out on either side, nearest first: where a graph runs through
// every nearer place in that row, the value stands off it there.
void besideMark(Places& places, const Anchor& a) {
    const std::vector<Point> at = markPlaces(a, places.ink);
    for (auto p = at.begin() + 1; p != at.end(); ++p) places.offset(p->x - at[0].x, p->y - at[0].y);
    if (!a.across) fartherInRow(places, a, at[1].x - at[0].x);
    overMark(places, a, at[0]);
}

// Whether a value's ink, moved by at, stands left of its numbered plane's
// y axis and within two scale numbers' reach of it, at any height (just
// past the frame's end too): there a number reads as one of the y scale's.
bool inYScaleColumn(const Anchor& a, const UnitBox& ink, Offset at) {
    constexpr float kColumn = 60;
    const float cx = (ink.x0 + ink.x1) / 2 + at.dx;
    return a.plane && a.plane->numbered && cx < a.plane->origin.x && cx > a.plane->origin.x - kColumn;
}

Point unit(Point from, Point to) {
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    return len > 0 ? Point{dx / len, dy / len} : Point{0, 0};
}

// Beside an arrow's (or a side's) middle on the side asked: within a band
// beside it, nearest first, along it up to 0.4 of its length either way, off
// it up to 40; then the same band on its other side, as far from it as asked.
// Those in the y scale's column, the lesson's own among them, come after the
// rest: a value there reads as a scale number.
void besideArrow(Places& places, const Anchor& a) {
    const UnitBox& ink = places.ink;
    const Point from = a.fromOr();
    const Point u = unit(from, a.at);
    const float len = std::hypot(a.at.x - from.x, a.at.y - from.y);
    const Point mid{(from.x + a.at.x) / 2, (from.y + a.at.y) / 2};
    const float cx = (ink.x0 + ink.x1) / 2, cy = (ink.y0 + ink.y1) / 2;
    const float side = u.x * (cy - mid.y) - u.y * (cx - mid.x) < 0 ? -1.0f : 1.0f;
    const Point n{-u.y * side, u.x * side};
    constexpr float kStep = 4, kOff = 40;
    const float across = 2 * (n.x * (cx - mid.x) + n.y * (cy - mid.y));
    for (float shift : {0.0f, -across}) {
        std::vector<Offset> band;
        const float sign = shift == 0 ? 1.0f : -1.0f;
        const float first = -std::floor(0.4f * len / kStep) * kStep;
        for (int i = 0; i * kStep <= kOff; ++i)
            for (int j = 0; first + j * kStep <= 0.4f * len; ++j)
                if (const float off = i * kStep, along = first + j * kStep;
                    shift != 0 || off != 0 || along != 0) {
                    const float o = shift + sign * off;
                    band.push_back({u.x * along + n.x * o, u.y * along + n.y * o});
                }
        nearestFirst(band, [](const Offset& a) { return std::hypot(a.dx, a.dy); });
        places.list.insert(places.list.end(), band.begin(), band.end());
    }
    std::stable_partition(places.list.begin(), places.list.end(),
                          [&](const Offset& o) { return !inYScaleColumn(a, ink, o); });
}

// Last, an arrow's value's places across the axis the arrow runs along,
// where it runs just off it (keepsSide): the axis stands between them there.
void acrossItsAxisLast(Places& places, const Anchor& a) {
    const Point from = a.fromOr();
    const bool run = std::fabs(a.at.x - from.x) >= std::fabs(a.at.y - from.y);
    const float axis = run ? a.planeOrigin().y : a.planeOrigin().x;
    const float at = run ? (from.y + a.at.y) / 2 : (from.x + a.at.x) / 2;
    const float middle = run ? (places.ink.y0 + places.ink.y1) / 2 : (places.ink.x0 + places.ink.x1) / 2;
    constexpr float kOn = 3;
    if (!a.plane || std::fabs(at - axis) <= kOn) return;
    std::stable_partition(places.list.begin(), places.list.end(), [&](const Offset& o) {
        return (middle + (run ? o.dy : o.dx) - axis) * (at - axis) > 0;
    });
}

// How far a scale number may slide along its axis: less than half a grid
// step, with room to spare for its ink's own lean (a minus widens it on one
// side), so its own tick stays the nearest.
float tickSlide(const Anchor& a) {
    constexpr float kMost = 32, kSpare = 8;
    return a.step > 0 ? std::max(0.0f, std::min(kMost, a.step / 2 - kSpare)) : kMost;
}

// Where a scale number stands just outside the plane's frame in its own
// row, as a move of its ink: an x scale number under the frame, in its
// column; a y scale number left of it, in its row.
// How far out its nearest place stands, and the farther ones a pen's step
// apart, up to kFarthestOutside.
constexpr float kOutside = 6, kOutsideStep = 2, kFarthestOutside = 18;
std::optional<Offset> frameOffset(const Anchor& a, const UnitBox& ink, float outside = kOutside) {
    if (!a.plane) return std::nullopt;
    if (a.across) return Offset{0, a.plane->frameTo.y + outside - ink.y0};
    return Offset{a.plane->frameFrom.x - outside - ink.x1, 0};
}

// Farther out than frameOffset's, a pen's step at a time: where the other
// axis's number by the frame's corner stands in that row (or column), or
// stacked on it, the number stepped clear of it reads as its own column's
// still, as long as it keeps within a few pens of the frame.
std::vector<Offset> fartherOutside(const Anchor& a, const UnitBox& ink) {
    std::vector<Offset> out;
    for (float outside = kOutside + kOutsideStep; outside <= kFarthestOutside; outside += kOutsideStep)
        if (const auto o = frameOffset(a, ink, outside)) out.push_back(*o);
    return out;
}

// Whether a scale number slid along its axis still has its middle nearer
// its own tick than the next grid line's, by a unit (a number wider than a
// step has no such place), and stands inside the frame: past its edge it
// reads with the other axis's numbers there.
bool nearerItsTick(const Anchor& a, const UnitBox& ink, float along) {
    const float tick = a.across ? a.at.x : a.at.y;
    const float lo = a.across ? ink.x0 : ink.y0, hi = a.across ? ink.x1 : ink.y1;
    const bool framed = a.plane && a.plane->frameFrom.x != a.plane->frameTo.x;
    const float from = !framed ? 0 : a.across ? a.plane->frameFrom.x : a.plane->frameFrom.y;
    const float to = !framed ? 0 : a.across ? a.plane->frameTo.x : a.plane->frameTo.y;
    return std::fabs((lo + hi) / 2 + along - tick) < a.step / 2 - 1 &&
           (!framed || (lo + along >= from && hi + along <= to));
}

// Each of the moves along its axis, off the axis by up to 24 units, then
// across it.
void alongThenOut(Places& places, const Anchor& a, std::span<const float> alongs, float away, float mirror) {
    for (const bool across : {false, true})
        for (int off = 0; off <= 24; off += 2)
            for (const float along : alongs) {
                const float step = away * static_cast<float>(off), out = across ? mirror - step : step;
                if (a.across)
                    places.offset(along, out);
                else
                    places.offset(out, along);
            }
}

// Last of all, just past its tick along the axis, its edge at the tick's
// line (a y scale number's top or bottom at its height, an x one's side at
// its column), off the axis, then across it, where its middle stays
// nearer its own tick than the next grid line: where a point or crossing
// stands by the tick, the number stepped past it still reads as its own,
// never as that point's value.
void pastTick(Places& places, const Anchor& a, float away, float mirror) {
    const UnitBox& ink = places.ink;
    const float tick = a.across ? a.at.x : a.at.y;
    const float lo = a.across ? ink.x0 : ink.y0, hi = a.across ? ink.x1 : ink.y1;
    auto nearer = [&](float along) { return nearerItsTick(a, ink, along); };
    // The shorter step first.
    const bool nearerLow = std::fabs(tick - lo) <= std::fabs(tick - hi);
    std::vector<float> alongs;
    for (const float along : {nearerLow ? tick - lo : tick - hi, nearerLow ? tick - hi : tick - lo})
        if (nearer(along)) alongs.push_back(along);
    alongThenOut(places, a, alongs, away, mirror);
}

// Slid along the axis farther than tickSlide lets, each way, nearest first,
// while its middle stays nearer its own tick than the next grid line by a
// unit and inside the frame (pastTick's measure): where a dot or a crossing
// stands a little off its tick, a "-5" slid two units more keeps the gap
// from it and still reads as its tick's. Its own side first, then across.
void fartherAlong(Places& places, const Anchor& a, float away, float mirror) {
    const int slide = static_cast<int>(tickSlide(a));
    std::vector<float> alongs;
    for (int along = slide + 2; along < static_cast<int>(a.step); along += 2)
        for (const float s : {-1.0f, 1.0f})
            if (const float d = s * static_cast<float>(along); nearerItsTick(a, places.ink, d))
                alongs.push_back(d);
    alongThenOut(places, a, alongs, away, mirror);
}

// Which way from its axis a scale number stands (1 down or right, -1 up or
// left), and the move that mirrors it across the axis, a y scale number's
// minus kept past the axis's pen and a minus's reach from it.
struct TickSides {
    float away, mirror;
};
TickSides tickSides(const Anchor& a, const UnitBox& ink) {
    const float cx = (ink.x0 + ink.x1) / 2, cy = (ink.y0 + ink.y1) / 2;
    const float away = (a.across ? cy - a.at.y : cx - a.at.x) < 0 ? -1.0f : 1.0f;
    float mirror = a.across ? 2 * a.at.y - ink.y1 - ink.y0 : 2 * a.at.x - ink.x1 - ink.x0;
    if (!a.across) {
        constexpr float kMinusOff = 2 + reading::kMinusInLine + 1;
        const float near = away < 0 ? ink.x0 + mirror - a.at.x : a.at.x - (ink.x1 + mirror);
        if (near < kMinusOff) mirror -= away * (kMinusOff - near);
    }
    return {away, mirror};
}

// Under (or beside) its tick, a little along the axis or off it, nearest
// first; where those are taken, the same across the axis, a y scale
// number's minus kept off the axis; then just outside the frame in its own
// row, where it reads with the other axis's numbers by the frame's corner
// unless none stands there (label_choice.h's readsAsOne); then past its
// tick (pastTick); last, farther out of the frame (fartherOutside).
void byTick(Places& places, const Anchor& a) {
    const UnitBox& ink = places.ink;
    const auto [away, mirror] = tickSides(a, ink);
    const int slide = static_cast<int>(tickSlide(a));
    struct Step {
        float along, off;
    };
    std::vector<Step> steps;
    for (int off = 0; off <= 24; off += 2)
        for (int along = -slide; along <= slide; along += 2)
            steps.push_back({static_cast<float>(along), static_cast<float>(off)});
    std::stable_sort(steps.begin(), steps.end(), [](const Step& p, const Step& q) {
        return p.along * p.along + p.off * p.off < q.along * q.along + q.off * q.off;
    });
    auto put = [&](float along, float out) {
        if (a.across)
            places.offset(along, out);
        else
            places.offset(out, along);
    };
    for (const Step& st : steps)
        if (st.off != 0 || st.along != 0) put(st.along, away * st.off);
    for (const Step& st : steps) put(st.along, mirror - away * st.off);
    if (const auto o = frameOffset(a, ink)) places.offset(o->dx, o->dy);
    pastTick(places, a, away, mirror);
    for (const Offset& o : fartherOutside(a, ink)) places.offset(o.dx, o.dy);
}

// A scale number's places taken only where fit: farther along its axis.
void byTickWhereFit(Places& places, const Anchor& a) {
    const auto [away, mirror] = tickSides(a, places.ink);
    fartherAlong(places, a, away, mirror);
}

// Below-left of the origin; where that is taken (a graph or an arrow
// there), above-left; then a little farther out. Right of the y axis it
// would read as x = 0: there only where both corners left of it are taken,
// below-right first.
void byOrigin(Places& places, const Anchor& a) {
    const UnitBox& ink = places.ink;
    const float above = 2 * a.at.y - ink.y1 - ink.y0, right = 2 * a.at.x - ink.x1 - ink.x0;
    for (const float across : {0.0f, right}) {
        const float out = across == 0 ? -1.0f : 1.0f;
        if (across != 0) places.offset(across, 0);
        places.offset(across, above);
        for (float step : {4.0f, 8.0f, 12.0f, 16.0f})
            for (const Offset& o : {Offset{out * step, 0}, Offset{0, step}, Offset{out * step, step}}) {
                places.offset(across + o.dx, o.dy);
                places.offset(across + o.dx, above - o.dy);
            }
    }
}

// Last, a point's places that stand across its plane's edge, slid back
// inside it: a point by the edge of a crowded plane keeps its label inside.
void intoPlane(Places& places, const Anchor& a) {
    if (!a.plane) return;
    constexpr float m = Canvas::kGroundMargin;
    const UnitBox& ink = places.ink;
    const Point frameFrom = a.plane->frameFrom, frameTo = a.plane->frameTo;
    const float fromX = frameFrom.x + m - ink.x0, toX = frameTo.x - m - ink.x1;
    const float fromY = frameFrom.y + m - ink.y0, toY = frameTo.y - m - ink.y1;
    if (fromX > toX || fromY > toY) return;
    // Each slid place once, where it first comes. Most slide onto a few
    // places by the edge, so an open table of the places kept is looked up
    // (a set of nodes cost a label more than its choice).
    const std::size_t n = places.list.size();
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    std::vector<std::uint64_t> table(size, 0);
    const auto bitsOf = [](float v) { return std::bit_cast<std::uint32_t>(v == 0 ? 0.0f : v); };
    std::vector<Offset> slid;
    for (const Offset& o : places.list) {
        const Offset in{std::clamp(o.dx, fromX, toX), std::clamp(o.dy, fromY, toY)};
        if (in.dx == o.dx && in.dy == o.dy) continue;
        // No key is 0, an empty cell: -0 counts as 0, so dx's bits are never the sign alone.
        const std::uint64_t key =
            (std::uint64_t{bitsOf(in.dx)} << 32 | bitsOf(in.dy)) ^ (std::uint64_t{1} << 63 | 1);
        std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (size - 1);
        while (table[at] != 0 && table[at] != key) at = (at + 1) & (size - 1);
        if (table[at] == key) continue;
        table[at] = key;
        slid.push_back(in);
    }
    places.list.insert(places.list.end(), slid.begin(), slid.end());
}

// Where a line's label stands across its plane, as the move of its pen from
// the line's end where it leaves the plane (traced left to right): by that
// end, left of it and over or under the line, where it names the line; else
// just right of the end, where a line that leaves by the frame's top or
// bottom does not run, the label reaching out past the frame's right edge;
// else in a band under the frame's top or over its bottom, left or right of
// the y axis, clear of the axes, their letters and scale numbers and of the
// status band. Of those the line does not run through, nor the box kept
// clear of, the first by the end, else the one nearest the line.
Offset acrossPlane(const Anchor& a) {
    const PlaneOf& plane = *a.plane;
    const Point o = plane.origin;
    const float step = a.step, m = a.line.slope, n = a.line.intercept;
    const float top = (o.y - plane.frameFrom.y) / step, bottom = (o.y - plane.frameTo.y) / step;
    const float right = (plane.frameTo.x - o.x) / step;
    float endX = right;
    if (m * right + n > top) endX = (top - n) / m;
    if (m * right + n < bottom) endX = (bottom - n) / m;
    const Point end{o.x + step * endX, o.y - step * (m * endX + n)};

    // The text's ink stands 4 below its pen and ends 50 below it; 10 across
    // from the y axis's letter and scale numbers, 4 under the top scale
    // number, 4 over the bottom one.
    const float width = a.width;
    const float nearTop = plane.frameFrom.y + 14, nearBottom = plane.frameTo.y - 70;
    constexpr float margin = 6;
    // Past the end, as far left as the page's edge needs.
    const float byEnd = end.x - 8 - width, pastEnd = std::min(end.x + 8, Canvas::kViewWidth - margin - width);
    auto clearOfAxis = [&](float left) { return left > o.x + 39 || left + width < o.x - 11; };
    const Point places[] = {
        {byEnd, std::clamp(end.y - 54, nearTop, nearBottom)},
        {byEnd, std::clamp(end.y, nearTop, nearBottom)},
        {pastEnd, std::clamp(end.y - 54, nearTop, nearBottom)},
        {pastEnd, std::clamp(end.y, nearTop, nearBottom)},
        {o.x + 39, nearTop},
        {o.x - 11 - width, nearTop},
        {o.x + 39, nearBottom},
        {o.x - 11 - width, nearBottom},
    };
    auto screenY = [&](float sx) { return o.y - step * (m * (sx - o.x) / step + n); };
    std::optional<Point> best;
    float bestGap = 0;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Point& p = places[i];
        const bool nearEnd = i < 4;
        if (nearEnd && (!clearOfAxis(p.x) || p.x + width > Canvas::kViewWidth - margin)) continue;
        const UnitBox ink{p.x, p.y + 4, p.x + width, p.y + 50};
        if (const auto& c = a.clearOf; c && ink.x0 - margin < c->x1 && c->x0 < ink.x1 + margin &&
                                       ink.y0 - margin < c->y1 && c->y0 < ink.y1 + margin)
            continue;
        // The line over the label's width, where it is drawn.
        const float x0 = std::max(ink.x0 - margin, plane.frameFrom.x),
                    x1 = std::min(ink.x1 + margin, plane.frameTo.x);
        const float y0 = std::min(screenY(x0), screenY(x1)), y1 = std::max(screenY(x0), screenY(x1));
        const float gap = std::max(ink.y0 - y1, y0 - ink.y1);
        if (gap < margin) continue;
        if (nearEnd) return {p.x - end.x, p.y - end.y};
        if (!best || gap < bestGap) best = p, bestGap = gap;
    }
    // None: well left of the end, as lessons first put an equation.
    if (!best) return {-297, 0};
    return {best->x - end.x, best->y - end.y};
}

}  // namespace

Offset ownPlace(const Anchor& a) {
    if (a.kind == Anchor::Kind::lineAcross && a.plane && a.step > 0) return acrossPlane(a);
    return {};
}

std::vector<Offset> placesAround(const Anchor& a, const UnitBox& ink) {
    Places places{ink};
    const float w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
    switch (a.kind) {
        case Anchor::Kind::point:
            nudged(places);
            for (float gap : {a.radius + 4, a.radius + 14, a.radius + 26, a.radius + 40, a.radius + 56})
                round(places, a.at, gap);
            break;
        case Anchor::Kind::lineEnd:
            // The lesson puts a line's label beside its end already: nudged,
            // then an upright line's across it, then farther off, nearest
            // first, then a traced line's beside it farther in.
            nudged(places);
            acrossEnd(places, a);
            break;
        case Anchor::Kind::lineAcross:
            // The runtime puts it across the line's plane: nudged, then
            // farther off, nearest first.
            nudged(places);
            break;
        case Anchor::Kind::arrow:
        case Anchor::Kind::side:
            besideArrow(places, a);
            break;
        case Anchor::Kind::tick:
            byTick(places, a);
            break;
        case Anchor::Kind::origin:
            byOrigin(places, a);
            break;
        case Anchor::Kind::mark:
            besideMark(places, a);
            break;
        case Anchor::Kind::asked:
            nudged(places);
            for (float gap : {6.0f, 12.0f, 20.0f, 30.0f})
                round(places, {(ink.x0 + ink.x1) / 2, (ink.y0 + ink.y1) / 2}, gap + std::max(w, h) / 2);
            break;
    }
    // The origin's "0" and a scale number stay by their own place: no farther.
    if (a.kind != Anchor::Kind::origin && a.kind != Anchor::Kind::tick && a.kind != Anchor::Kind::mark)
        fartherOff(places);
    if (a.kind == Anchor::Kind::lineEnd && a.inward) besideLineIn(places, a);
    if (a.kind == Anchor::Kind::arrow) acrossItsAxisLast(places, a);
    if (a.kind == Anchor::Kind::point) intoPlane(places, a);
    if (a.kind == Anchor::Kind::tick) byTickWhereFit(places, a);
    if (const Offset own = ownPlace(a); own.dx != 0 || own.dy != 0)
        for (Offset& o : places.list) o = {own.dx + o.dx, own.dy + o.dy};
    return places.list;
}

std::size_t placesFitOnly(const Anchor& a, const UnitBox& ink) {
    if (a.kind != Anchor::Kind::tick) return 0;
    Places places{ink};
    byTickWhereFit(places, a);
    return places.list.size() - 1;
}

Offset ownPlace(const Anchor& a, const UnitBox& ink) {
    if (a.kind != Anchor::Kind::mark || ink.empty()) return {};
    const Point own = markPlaces(a, ink).front();
    return {own.x - ink.x0, own.y - ink.y0};
}

bool keepsSide(const Anchor& a, const UnitBox& asked, Offset at) {
    // A line's label names the whole line, which may cross an axis: it has
    // no side to keep.
    if (!a.plane || a.namesLine()) return true;
    const UnitBox t{asked.x0 + at.dx, asked.y0 + at.dy, asked.x1 + at.dx, asked.y1 + at.dy};
    const Point o = a.plane->origin, from = a.fromOr();
    if (a.kind == Anchor::Kind::origin) return t.x1 <= o.x - 2 || t.x0 >= o.x + 2;
    // Half an axis's pen and a little: an anchor this near an axis is on it.
    constexpr float kOn = 3, kClearOfAxis = 2;
    const Point askedMiddle{(asked.x0 + asked.x1) / 2, (asked.y0 + asked.y1) / 2};
    Point ref = a.kind == Anchor::Kind::asked ? askedMiddle : a.at;
    if (a.kind == Anchor::Kind::side) ref = {(from.x + a.at.x) / 2, (from.y + a.at.y) / 2};
    if (a.kind == Anchor::Kind::arrow) {
        // An arrow's value keeps the side of the axis the arrow runs along
        // (a run's the x axis's, a rise's the y axis's) that the lesson put
        // it on; across the other axis it follows its arrow.
        const bool run = std::fabs(a.at.x - from.x) >= std::fabs(a.at.y - from.y);
        ref = {(from.x + a.at.x) / 2, (from.y + a.at.y) / 2};
        // On a plane without scale numbers, an arrow on that axis, or so
        // near it that its value has no room between them, has no side of
        // it: its value stands on either, clear of the axis (a run just over
        // the x axis, its value under it). Where scale numbers stand across
        // the axis, a value there reads as one of them.
        const float room = (run ? asked.y1 - asked.y0 : asked.x1 - asked.x0) + 2 * Canvas::kGroundMargin + 2;
        const float off = run ? std::fabs(ref.y - o.y) : std::fabs(ref.x - o.x);
        if (!a.plane->numbered && off < room) {
            if (run ? t.y1 > o.y - kClearOfAxis && t.y0 < o.y + kClearOfAxis
                    : t.x1 > o.x - kClearOfAxis && t.x0 < o.x + kClearOfAxis)
                return false;
            (run ? ref.y : ref.x) = run ? o.y : o.x;
        } else if (off <= kOn) {
            (run ? ref.y : ref.x) = run ? askedMiddle.y : askedMiddle.x;
        }
        (run ? ref.x : ref.y) = run ? o.x : o.y;
    }
    if (ref.y < o.y - kOn && t.y1 > o.y - kClearOfAxis) return false;
    if (ref.y > o.y + kOn && t.y0 < o.y + kClearOfAxis) return false;
    if (ref.x < o.x - kOn && t.x1 > o.x - kClearOfAxis) return false;
    if (ref.x > o.x + kOn && t.x0 < o.x + kClearOfAxis) return false;
    return true;
}

bool insidePlane(const Anchor& a, const UnitBox& asked, Offset at) {
    if (!a.plane || a.kind != Anchor::Kind::point) return true;
    const UnitBox g = labelGround(asked, at);
    const PlaneOf& p = *a.plane;
    return g.x0 >= p.frameFrom.x && g.y0 >= p.frameFrom.y && g.x1 <= p.frameTo.x && g.y1 <= p.frameTo.y;
}

bool onItsLine(const Anchor& a, const UnitBox& asked, Offset at) {
    // Only a line the lesson gives whole: a label is often asked for over a
    // traced line's end, which it then hides.
    if (a.kind != Anchor::Kind::lineEnd || !a.from) return false;
    const Point from = *a.from;
    const float len = std::hypot(from.x - a.at.x, from.y - a.at.y);
    if (len == 0) return false;
    const float m = Canvas::kGroundMargin;
    const UnitBox g{asked.x0 + at.dx - m, asked.y0 + at.dy - m, asked.x1 + at.dx + m, asked.y1 + at.dy + m};
    // Counted whole: a float counter stops at 2^24.
    for (long i = 0; i <= len; ++i) {
        const float d = static_cast<float>(i);
        const float x = a.at.x + (from.x - a.at.x) * d / len, y = a.at.y + (from.y - a.at.y) * d / len;
        if (x > g.x0 && x < g.x1 && y > g.y0 && y < g.y1) return true;
    }
    return false;
}

bool byLineEnd(const Anchor& a, const UnitBox& asked, Offset at) {
    // Its ground, and a piece of line beyond, which a pupil reads with it.
    const float m = Canvas::kGroundMargin + reading::kPiece;
    return a.namesLine() && a.at.x > asked.x0 + at.dx - m && a.at.x < asked.x1 + at.dx + m &&
           a.at.y > asked.y0 + at.dy - m && a.at.y < asked.y1 + at.dy + m;
}

bool outsideFrame(const Anchor& a, const UnitBox& asked, Offset at) {
    if (a.kind != Anchor::Kind::tick || !a.plane) return false;
    // frameOffset's place, then fartherOutside's, a pen's step apart: asked
    // of every place a scale number weighs, so none is gathered.
    for (float outside = kOutside; outside <= kFarthestOutside; outside += kOutsideStep)
        if (const Offset o = *frameOffset(a, asked, outside); o.dx == at.dx && o.dy == at.dy) return true;
    return false;
}

bool ownSideOfTick(const Anchor& a, const UnitBox& asked, Offset at) {
    if (a.kind != Anchor::Kind::tick) return true;
    const float before = a.across ? (asked.y0 + asked.y1) / 2 - a.at.y : (asked.x0 + asked.x1) / 2 - a.at.x;
    const float after = before + (a.across ? at.dy : at.dx);
    return (before < 0) == (after < 0);
}

}  // namespace rt
