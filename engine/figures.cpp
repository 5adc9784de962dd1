// SPDX-License-Identifier: GPL-3.0-or-later
// Figures: graph paper, polygons with vertex labels, two lines' intersection,
// braces and elimination columns, arrows and slope triangles, and the spare
// geometry and number routines.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine.h"
#include "figure_helpers.h"
#include "runtime/text.h"

namespace lesson {

using fig::bareNumber;
using fig::countedLoop;
using fig::whole;

namespace {

// Reads the first UTF-8 sequence by its lead byte: below 0x80 one byte, 110xxxxx two, 1110xxxx
// three, any other lead given at least four bytes is read as four. A sequence cut short returns
// the lead byte itself, and an empty string returns 0. Example: "A" gives 0x41.
char32_t firstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = u(0);
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0 && s.size() >= 2) return ((b & 0x1F) << 6) | (u(1) & 0x3F);
    if ((b & 0xF0) == 0xE0 && s.size() >= 3) return ((b & 0x0F) << 12) | ((u(1) & 0x3F) << 6) | (u(2) & 0x3F);
    if (s.size() >= 4)
        return ((b & 0x07) << 18) | ((u(1) & 0x3F) << 12) | ((u(2) & 0x3F) << 6) | (u(3) & 0x3F);
    return b;
}

}  // namespace

PlaneFrame Engine::DrawGrid(const GridPaper& g) {
    rt::StyleScope pen(Rt());
    const Num left = g.corner.x, top = g.corner.y;
    const Num right = left + g.step * g.columns;
    const Num bottom = top + g.step * g.rows;
    // The origin is the paper's bottom-left corner; the other frame fields keep their defaults, so
    // a step counts as one value. Example: corner (100, 50), step 20, 10 columns and 5 rows give
    // right 300, bottom 150 and origin (100, 150).
    const PlaneFrame frame{{left, bottom}, left, top, right, bottom, 0, g.step};
    // Paper in the page's colour draws nothing, yet its frame is still returned so that figures
    // can be placed on it.
    if (g.colour == ink::page) return frame;
    constexpr Colour kHeavy = ink::yellow;
    rt::LineRoleScope grid(Rt(), rt::LineRole::givesWay);
    auto style = [&](Num j) -> Colour {
        if (std::fmod(j, 5.0f) == 0) {
            Rt().setDrawWidth(3);
            return kHeavy;
        }
        Rt().setDrawWidth(1);
        return g.colour;
    };
    countedLoop(0, g.columns, 1, [&](Num j) {
        const Colour c = style(j);
        const Num x = left + g.step * j;
        Rt().segment(rt::Meaning::grid, x, top, x, bottom, c);
    });
    // Rows are counted up from the bottom edge, so the heavy lines fall every fifth row from the
    // origin.
    countedLoop(0, g.rows, 1, [&](Num j) {
        const Colour c = style(j);
        const Num y = bottom - g.step * j;
        Rt().segment(rt::Meaning::grid, left, y, right, y, c);
    });
    return frame;
}

void Engine::DrawPolygon(const Polygon& polygon) {
    if (polygon.corners.empty()) return;
    rt::StyleScope pen(Rt());
    const auto& v = polygon.corners;
    const std::size_t count = v.size();
    // next wraps to 0 for the last corner, which closes the outline back to the first corner.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t next = k + 1 == count ? 0 : k + 1;
        Rt().setDrawWidth(whole(polygon.width));
        Rt().segment(rt::Meaning::outline, v[k].x, v[k].y, v[next].x, v[next].y, polygon.colour);
    }
    // Names take precedence over a first letter; with neither, the corners get no labels.
    if (!polygon.names.empty())
        LabelVerticesByName(v, polygon.names, polygon.letterDistance, polygon.letterColour);
    else if (!polygon.firstLetter.empty())
        LabelVerticesByLetter(v, polygon.firstLetter, polygon.letterDistance, polygon.letterColour);
}

namespace {

// Vertex k's label sits on the bisector of the turn from the ray to the
// vertex after next round to the ray to the next vertex.
template <class Label>
void labelVertices(Engine& e, const std::vector<Point>& v, Num distance, Colour colour, Label labelOf) {
    // The indices wrap modulo count, so the last two vertices take the first ones as their
    // neighbours.
    const std::size_t count = v.size();
    for (std::size_t k = 0; k < count; ++k) {
        e.DrawAngleLabel({.corner = {.vertex = v[k],
                                     .first = v[(k + 1) % count],
                                     .second = v[(k + 2) % count],
                                     .exchanged = true},
                          .text = labelOf(k),
                          .distance = distance,
                          .colour = colour});
    }
}

}  // namespace

void Engine::LabelVerticesByLetter(const std::vector<Point>& corners, const std::string& firstLetter,
                                   Num distance, Colour colour) {
    // The labels are successive code points from the first letter's: "A" gives A, B, C for
    // vertices 0, 1 and 2.
    const char32_t first = firstCodePoint(firstLetter);
    labelVertices(*this, corners, distance, colour,
                  [&](std::size_t k) { return rt::codePointText(first + static_cast<char32_t>(k)); });
}

void Engine::LabelVerticesByName(const std::vector<Point>& corners, const std::vector<std::string>& names,
                                 Num distance, Colour colour) {
    // A vertex beyond the end of names gets an empty label.
    labelVertices(*this, corners, distance, colour,
                  [&](std::size_t k) { return k < names.size() ? names[k] : std::string(); });
}

namespace {

// The slope and intercept of the line through p and q; a vertical line has
// slope 1000 and no intercept.
struct LineForm {
    Num slope = 0;
    std::optional<Num> intercept;
    bool vertical = false;
};
// The horizontal test comes first, so two equal points count as a horizontal line with intercept
// p.y. Example: p (0, 1) and q (2, 5) give slope 2 and intercept 1.
LineForm lineThrough(Point p, Point q) {
    if (q.y == p.y) return {0, p.y, false};
    if (q.x == p.x) return {1000, std::nullopt, true};
    const Num slope = (q.y - p.y) / (q.x - p.x);
    return {slope, p.y - slope * p.x, false};
}

}  // namespace

LineCrossing Engine::IntersectLines(Point a1, Point a2, Point b1, Point b2) {
    LineCrossing c;
    const LineForm one = lineThrough(a1, a2), two = lineThrough(b1, b2);
    c.slope1 = one.slope, c.intercept1 = one.intercept, c.vertical1 = one.vertical;
    c.slope2 = two.slope, c.intercept2 = two.intercept, c.vertical2 = two.vertical;
    const Num x = c.vertical2 ? b1.x : a1.x;  // the vertical line's x, when one is
    // Parallel lines (two verticals included) have no single intersection;
    // the flags, not a slope of 1000, tell a vertical line.
    if (c.vertical1 && c.vertical2) return c;
    // Both returns leave c.at unset, which is how a caller learns there is no single crossing.
    if (!c.vertical1 && !c.vertical2 && c.slope1 == c.slope2) return c;
    if (c.vertical1) {
        // Only the second line has a slope here, so the crossing lies on it at the first line's x.
        c.at = Point{x, c.slope2 * x + *c.intercept2};
    } else if (c.vertical2) {
        c.at = Point{x, c.slope1 * x + *c.intercept1};
    } else {
        // Solving slope1 * x + intercept1 = slope2 * x + intercept2 gives x = -(intercept2 -
        // intercept1) / d, and y is slope1 * x + intercept1 put over d. Example: y = x and y = -x
        // + 2 give d = -2, x = 1 and y = 1.
        const Num intercept1 = *c.intercept1, intercept2 = *c.intercept2;
        const Num d = c.slope2 - c.slope1;
        c.at = Point{-(intercept2 - intercept1) / d,
                     (-c.slope1 * (intercept2 - intercept1) + d * intercept1) / d};
    }
    return c;
}

// A vertical or horizontal line gives the foot directly; otherwise the foot is where the line
// meets the perpendicular through `from`, which has slope -1/m. Example: the line through (0, 0)
// and (1, 1) with `from` at (0, 2) gives m = 1, b = 0, m2 = -1 and b2 = 2, so the foot is (1, 1).
Point Engine::MarkPerpendicularFoot(Point a1, Point a2, Point from) {
    Point foot;
    if (a2.x == a1.x) {
        foot = {a1.x, from.y};
    } else if (a2.y == a1.y) {
        foot = {from.x, a1.y};
    } else {
        const Num m = (a2.y - a1.y) / (a2.x - a1.x);
        const Num b = a1.y - m * a1.x;
        const Num m2 = -1 / m;
        const Num b2 = from.y - m2 * from.x;
        foot = {-(b - b2) / (m - m2), (m * b2 - m2 * b) / (m - m2)};
    }
    Rt().disc(rt::Meaning::penDot, foot.x, foot.y, 2, ink::page);
    return foot;
}

void Engine::DrawBrace(Point at, Num height, Colour colour) {
    rt::StyleScope pen(Rt(), 5);
    const Num x = at.x, y = at.y;
    // Example: at y = 0 with height 100 the brace runs from 5 to 90, with its point at 47.5 and 8
    // to the right of x; its ends stand 35 to the right of x.
    const Num top = y + 5, bottom = y + height - 10, middle = (top + bottom) / 2;
    const rt::Point pts[] = {{x + 35, top},   {x + 23, top + 3},    {x + 23, middle - 7},
                             {x + 8, middle}, {x + 23, middle + 7}, {x + 23, bottom - 3},
                             {x + 35, bottom}};
    Rt().connect(rt::Meaning::sign, colour, pts);
}

// Both equations start at x + 54; the operator stands at x, 6 lower than the lower row, with ")"
// where the operator ended. The rule spans the wider equation plus 30, from x + 27, at the lower
// row's bottom. Example: x = 0, y = 0, row height 50, no sign room and width 200 give the lower
// row at 50 and a rule from 27 to 257 at y = 100.
Engine::ColumnsLayout Engine::DrawEliminationColumns(const EliminationColumns& c) {
    rt::StyleScope pen(Rt());
    const Num x = c.at.x, y = c.at.y, r = c.rowHeight;
    Num w = MeasureMathText(c.upper);
    const Num lowerWidth = MeasureMathText(c.lower);
    if (lowerWidth > w) w = lowerWidth;

    DrawMathText({c.upper, {x + 54, y}, c.textColour});
    const Num room = c.signRoom;
    const Point afterOp = DrawMathText({c.op, {x, y + r + room + 6}, c.textColour});
    DrawMathText({")", afterOp, c.textColour});
    DrawMathText({c.lower, {x + 54, y + r + room}, c.textColour});

    Rt().setDrawWidth(3);
    Rt().segment(rt::Meaning::rule, x + 27, y + 2 * r + room, x + 27 + w + 30, y + 2 * r + room,
                 c.ruleColour);
    return {.lowerRow = y + r + room, .column = x + 54};
}

void Engine::DrawArrow(const Arrow& arrow) {
    // The ends as the two passes exchange them: after each exchange (and a
    // second one for a head at `from`) `tail` is the tail and `head` the head.
    Point tail = arrow.to, head = arrow.from;
    auto pass = [&] {
        std::swap(tail, head);
        if (arrow.headAtFrom) std::swap(tail, head);
        const Colour c = arrow.colour;
        Rt().segment(rt::Meaning::arrow, tail.x, tail.y, head.x, head.y, c);
        const Num dx = head.x - tail.x, dy = head.y - tail.y;
        const Num len = std::sqrt(dx * dx + dy * dy);
        if (len == 0 || !std::isfinite(len)) return;  // no direction, no head
        const Num ux = dx / len, uy = dy / len;
        const Num headLength = arrow.headLength;
        // q lies headLength back from the tip along the shaft, and each barb starts half a
        // headLength to one side of q along the normal (-uy, ux). Example: a tail at (0, 0), a
        // head at (100, 0) and headLength 16 give q = (84, 0) and barbs from (84, 8) and (84, -8).
        const Num qx = head.x - headLength * ux, qy = head.y - headLength * uy;
        const Num half = headLength / 2;
        Rt().segment(rt::Meaning::arrow, qx - half * uy, qy + half * ux, head.x, head.y, c);
        Rt().segment(rt::Meaning::arrow, qx + half * uy, qy - half * ux, head.x, head.y, c);
    };
    pass();
    if (arrow.twice) {
        std::swap(tail, head);
        pass();
    }
}

IncreaseArrows Engine::DrawIncreaseArrows(Point from, Point to, const PlaneFrame& plane, bool runLabel,
                                          bool riseLabel) {
    // from is made the left end, so the run always goes rightward to the corner under or over
    // `to`, and the rise goes from there.
    if (to.x < from.x) std::swap(from, to);
    rt::StyleScope pen(Rt(), 4);
    const Point corner{to.x, from.y};
    DrawArrow({.from = from, .to = corner, .colour = ink::heading, .headLength = 16});
    DrawArrow({.from = corner, .to = to, .colour = ink::emphasis, .headLength = 16});

    IncreaseArrows legs{.start = from, .corner = corner, .end = to};
    // The legs' lengths in the plane's values, as every point on it is given.
    const Num step = plane.step;
    // Screen lengths are divided by the step and scaled by the values per step; the rise is from.y
    // - to.y because screen y grows downward. Example: step 40, values per step 1, from (100, 300)
    // and to (180, 220) give run 2 and rise 2. A zero step gives 0 for both.
    const Num run = step != 0 ? (to.x - from.x) / step * plane.xPerStep : 0;
    const Num rise = step != 0 ? (from.y - to.y) / step * plane.yPerStep : 0;
    legs.run = bareNumber(run);
    legs.rise = bareNumber(rise);
    // Only the rise gets a leading zero: ".5" becomes "0.5" and "-.5" becomes "-0.5"; the run
    // keeps bareNumber's text.
    if (legs.rise.starts_with("."))
        legs.rise = "0" + legs.rise;
    else if (legs.rise.starts_with("-."))
        legs.rise = "-0" + legs.rise.substr(1);

    if (runLabel) legs.runAt = LabelRun(from, to, legs.run);
    if (riseLabel) legs.riseAt = LabelRise(from, to, legs.rise);
    return legs;
}

// On a plane the run and rise stand on a ground, clear of the arrows, points
// and texts they would meet.
Point Engine::LabelRun(Point start, Point end, const std::string& text) {
    // The label is centred on the run 14 to the left; when the triangle rises, that is when end is
    // higher on the screen, it stands 44 above the run's line, otherwise on it. A halo is used
    // only inside a plane, anchored to the run arrow.
    const Point at{(start.x + end.x) / 2 - 14, end.y < start.y ? start.y - 44 : start.y};
    std::optional<rt::HaloScope> halo;
    if (InsidePlane(at.x, at.y))
        halo.emplace(Rt(), rt::Placing::movable,
                     OnPlane(at.x, at.y, rt::Anchor::arrow(start, {end.x, start.y})));
    DrawMathText({text, at, ink::heading});
    return at;
}

Point Engine::LabelRise(Point start, Point end, const std::string& text) {
    // The rise's label stands at the rise's x, 16 above its midpoint, and is anchored to the rise
    // arrow when it lies inside a plane.
    const Point at{end.x, (start.y + end.y) / 2 - 16};
    std::optional<rt::HaloScope> halo;
    if (InsidePlane(at.x, at.y))
        halo.emplace(Rt(), rt::Placing::movable,
                     OnPlane(at.x, at.y, rt::Anchor::arrow({end.x, start.y}, end)));
    DrawMathText({text, at, ink::emphasis});
    return at;
}

LineBoundPoint Engine::FindLineBoundPoint(Point a1, Point a2, Num x, Num y) {
    // A negative x asks for the point at y and a negative y for the point at x. When both are
    // negative the at-x result is written last, so it wins; when neither is, `at` is left unset.
    const bool atY = x < 0;
    const bool atX = y < 0;
    LineBoundPoint found;
    if (a2.y == a1.y) {
        // Horizontal (or both points equal): every x lies on it at y = a1.y.
        found.slope = 0;
        found.intercept = a1.y;
        if (atX)
            found.at = Point{x, a1.y};
        else if (atY)
            found.at = Point{a1.x, a1.y};
        return found;
    }
    if (a2.x == a1.x) {
        // Vertical: it has no slope; every y lies on it at x = a1.x.
        if (atX)
            found.at = Point{a1.x, a1.y};
        else if (atY)
            found.at = Point{a1.x, y};
        return found;
    }
    // Example: a1 (0, 0) and a2 (2, 4) give slope 2 and intercept 0; x = 3 with y = -1 finds (3,
    // 6), and x = -1 with y = 8 finds (4, 8).
    const Num slope = (a2.y - a1.y) / (a2.x - a1.x);
    const Num intercept = a1.y - slope * a1.x;
    found.slope = slope;
    found.intercept = intercept;
    if (atY) found.at = Point{(y - intercept) / slope, y};
    if (atX) found.at = Point{x, slope * x + intercept};
    return found;
}

PrimeFactors Engine::FactorWithPrimes(Num n) {
    static constexpr Num kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23};
    PrimeFactors f;
    Num rest = std::fabs(n);
    // 0 is divisible by every prime: it has no factors, and the loop would
    // not end.
    if (rest == 0 || !std::isfinite(rest)) {
        f.rest = rest;
        return f;
    }
    // Each prime divides the rest as long as its whole part is divisible; repeated divisions add
    // to one power entry. Only primes up to 23 are tried, and what they leave stays in rest.
    // Example: 360 gives 2^3, 3^2, 5^1 and rest 1; 58 gives 2^1 and rest 29.
    for (const Num prime : kPrimes) {
        for (;;) {
            const Num wholeRest = Int(rest);
            if (wholeRest == 0 || std::fmod(wholeRest, prime) != 0) break;
            if (f.powers.empty() || f.powers.back().prime != prime) f.powers.push_back({prime, 0});
            f.powers.back().exponent = f.powers.back().exponent + 1;
            rest = rest / prime;
        }
    }
    f.rest = rest;
    return f;
}

Point Engine::TurnArrowHead(Point from, Point to, Num degrees, Num height) {
    const Num sx = from.x, sy = from.y;
    // h is half the segment's length. The point is first found on a half-ellipse standing on a
    // rightward segment from `from`, with centre (sx + h, sy), half-width h and height `height`;
    // its direction beta and distance d from `from` are then turned by the segment's direction
    // alpha. Example: 90 degrees gives the top (sx + h, sy - height) before turning, 0 degrees the
    // far end and 180 degrees `from`.
    const Num h = std::sqrt((to.x - sx) * (to.x - sx) + (to.y - sy) * (to.y - sy)) / 2;
    const Num alpha = GetDirectionAngle(from, to).radians;
    const Num t = degrees * fig::kPi / 180;
    const Point onEllipse{sx + h + h * std::cos(t), sy - height * std::sin(t)};
    const Num beta = GetDirectionAngle(from, onEllipse).radians;
    const Num d =
        std::sqrt((onEllipse.x - sx) * (onEllipse.x - sx) + (onEllipse.y - sy) * (onEllipse.y - sy));
    return {sx + d * std::cos(alpha + beta), sy - d * std::sin(alpha + beta)};
}

}  // namespace lesson
