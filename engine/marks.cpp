// SPDX-License-Identifier: GPL-3.0-or-later
// Segment and angle marks: dotted half-ellipses over segments, ticks, right-
// angle marks, angle arcs and the labels placed on a corner's bisector.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"
#include "figure_helpers.h"

namespace lesson {

using fig::countedLoop;
using fig::directionAngle;
using fig::whole;

Direction Engine::GetDirectionAngle(Point from, Point to) {
    const Num pi = fig::kPi;
    const Num radians = directionAngle(to.x - from.x, to.y - from.y, pi);
    // Degrees are derived from the same radians, so the two fields always agree.
    return {radians, radians * 180 / pi};
}

Point Engine::DrawArcOverSegment(const SegmentArc& arc) {
    Num height = arc.height;
    // 2 gives 32 pixels across the segment. 16 or more is used as is, and 0 leaves the arc flat.
    if (height > 0 && height < 16)
        height = 16 * height;
    else if (height < 0)
        height = std::fabs(height);

    const Num pi = fig::kPi;
    const Point start = arc.from;
    const Num run = arc.to.x - start.x, rise = arc.to.y - start.y;
    // Half the segment's length is the ellipse's semi-axis along the segment.
    const Num halfLength = std::sqrt(run * run + rise * rise) / 2;
    // The middle of the segment laid flat along +x from the start.
    const Point flatMiddle{start.x + halfLength, start.y};
    const Num direction = GetDirectionAngle(start, arc.to).radians;
    // The sweep picks the half of the ellipse: 180 to 360 degrees for side > 0, and 0 to 180 for
    // anything else, side 0 included.
    const Num fromDegrees = arc.side > 0 ? 180 : 0;
    const Num toDegrees = arc.side > 0 ? 360 : 180;

    // A point of the half-ellipse laid flat along +x from the start, turned
    // about the start onto the segment.
    Num dotX = start.x, dotY = start.y;
    auto turnedPoint = [&](Num degrees) {
        const Num t = degrees * pi / 180;
        const Num flatX = flatMiddle.x + halfLength * std::cos(t);
        // height stands in for (height / halfLength) * halfLength, which is 0/0 for coincident ends.
        const Num flatY = flatMiddle.y - height * std::sin(t);
        // The flat point's direction and distance from the start are found. Adding the segment's
        // direction to that turns the point about the start. y is subtracted because screen y
        // grows downward.
        const Num turn = directionAngle(flatX - start.x, flatY - start.y, pi);
        const Num reach =
            std::sqrt((flatX - start.x) * (flatX - start.x) + (flatY - start.y) * (flatY - start.y));
        dotX = start.x + reach * std::cos(direction + turn);
        dotY = start.y - reach * std::sin(direction + turn);
    };

    // A step of 0 or less draws one dot rather than looping for ever.
    const Num step = arc.stepDegrees > 0 ? arc.stepDegrees : 0;
    countedLoop(fromDegrees, toDegrees, step, [&](Num degrees) {
        turnedPoint(degrees);
        Rt().disc(rt::Meaning::penDot, dotX, dotY, 0.5f, arc.dotColour);
    });
    // The middle of the sweep, 270 or 90 degrees, is the top of the arc. The label goes there and
    // the point is returned.
    turnedPoint((fromDegrees + toDegrees) / 2);

    const Point top{dotX, dotY};
    std::optional<rt::Anchor> side;
    if (arc.labelBySide) side = rt::Anchor::side(arc.from, arc.to);
    // The top becomes the vertex with the segment's ends as rays. At distance 0 the bisector only
    // decides which way the text grows from the top.
    DrawAngleLabel(
        {.corner = {.vertex = top, .first = arc.from, .second = arc.to, .exchanged = arc.side == -1},
         .text = arc.label,
         .distance = 0,
         .dx = arc.labelDx,
         .dy = arc.labelDy,
         .colour = arc.labelColour,
         .tableText = arc.tableText,
         .onGround = arc.labelOnGround,
         .anchor = side});
    return top;
}

void Engine::DrawDivisionTicks(const DivisionTicks& t) {
    const Num fromX = t.from.x, fromY = t.from.y;
    const Num run = t.to.x - fromX, rise = t.to.y - fromY;
    const Num length = std::sqrt(run * run + rise * rise);
    const Num count = t.count <= 0 || t.count > 6 ? 1 : t.count;
    const Num size = t.size;
    // Coincident ends give no direction, and a ratio summing to 0 no point.
    if (length == 0 || t.first + t.second == 0) return;
    const Num ux = run / length, uy = rise / length;
    // The tip lies first/(first+second) of the way along: 1 : 2 on a segment 30 long puts it 10
    // from the start.
    Num tipX = fromX + run * t.first / (t.first + t.second);
    Num tipY = fromY + rise * t.first / (t.first + t.second);
    // The base lies size back along the segment, and the two ends lie size/2 to each side of it.
    // Together they form a chevron that points along the segment.
    const Num baseX = tipX - size * ux, baseY = tipY - size * uy;
    Num leftX = baseX - (size / 2) * uy, leftY = baseY + (size / 2) * ux;
    Num rightX = baseX + (size / 2) * uy, rightY = baseY - (size / 2) * ux;
    // Each pass first moves 16 along. The first chevron therefore sits 16 past the division point,
    // and each later one 16 beyond the one before.
    countedLoop(1, count, 1, [&](Num) {
        tipX += 16 * ux;
        leftX += 16 * ux;
        rightX += 16 * ux;
        tipY += 16 * uy;
        leftY += 16 * uy;
        rightY += 16 * uy;
        Rt().segment(rt::Meaning::tick, leftX, leftY, tipX, tipY, t.colour);
        Rt().segment(rt::Meaning::tick, rightX, rightY, tipX, tipY, t.colour);
    });
}

void Engine::DrawEqualLengthTicks(const EqualLengthTicks& t) {
    // A negative gap is kept and puts the strokes on the other side of the middle.
    Num gap = t.gap == 0 || t.gap > 30 ? 8 : t.gap;
    const Num run = t.to.x - t.from.x, rise = t.to.y - t.from.y;
    const Num length = std::sqrt(run * run + rise * rise);
    const Num count = t.count < 0 || t.count > 6 ? 1 : t.count;
    if (length == 0) return;
    const Num ux = run / length, uy = rise / length;
    const Num midX = (t.from.x + t.to.x) / 2 + t.shift * ux;
    const Num midY = (t.from.y + t.to.y) / 2 + t.shift * uy;
    const Num spacing = gap;
    const Num size = t.size;
    countedLoop(1, count, 1, [&](Num) {
        // Stroke k is centred k*gap past the shifted middle and runs size to each side, at right
        // angles to the segment. Count 2 with gap 8 puts the strokes at 8 and 16.
        Rt().segment(rt::Meaning::tick, midX + gap * ux + size * uy, midY + gap * uy - size * ux,
                     midX + gap * ux - size * uy, midY + gap * uy + size * ux, t.colour);
        gap += spacing;
    });
}

RayAngles Engine::GetRayAngles(const Corner& c) {
    const Num pi = fig::kPi;
    RayAngles a;
    const Num theta1 = directionAngle(c.first.x - c.vertex.x, c.first.y - c.vertex.y, pi);
    // A runtime arc position is a fraction of a turn running the other way: a ray straight up
    // (pi/2) gives 0.75.
    a.firstArc = 1 - theta1 / (2 * pi);
    a.first = theta1;
    const Num theta2 = directionAngle(c.second.x - c.vertex.x, c.second.y - c.vertex.y, pi);
    a.secondArc = 1 - theta2 / (2 * pi);
    a.second = theta2;
    if (c.exchanged) {
        std::swap(a.firstArc, a.secondArc);
        std::swap(a.first, a.second);
    }
    a.bisector = (a.first + a.second) / 2;
    // The plain mean bisects the outer side when first exceeds second, and adding pi flips it.
    // Rays at 350 and 10 degrees give a mean of 180, then 360, which points between them.
    if (a.first > a.second) a.bisector = a.bisector + pi;
    return a;
}

void Engine::DrawRightAngleMark(const Corner& c, Num size, Colour colour) {
    const RayAngles a = GetRayAngles(c);
    const Num firstX = c.vertex.x + size * std::cos(a.first), firstY = c.vertex.y - size * std::sin(a.first);
    const Num secondX = c.vertex.x + size * std::cos(a.second),
              secondY = c.vertex.y - size * std::sin(a.second);
    // The fourth corner lies a second-ray step on from the first point. The three points draw two
    // sides of a parallelogram, which is a square when the rays are at right angles.
    const Num cornerX = firstX + size * std::cos(a.second), cornerY = firstY - size * std::sin(a.second);
    const rt::Point pts[] = {{firstX, firstY}, {cornerX, cornerY}, {secondX, secondY}};
    Rt().connect(rt::Meaning::outline, colour, pts);
}

Point Engine::DrawAngleLabel(const AngleLabel& label) {
    const Num width = MeasureMathText(label.text);
    const RayAngles a = GetRayAngles(label.corner);
    // Text holding a fraction mark is taken as 40 tall, and other text as 22.
    const Num h = label.text.find("ﾀ") != std::string::npos ? 40 : 22;
    const Point v = label.corner.vertex;
    const Num distance = label.distance;
    // The box is shifted so that it grows away from the vertex. A bisector to the right (cos 1)
    // starts the text at the point, and one to the left (cos -1) ends it there. Pointing up, the
    // text sits 2h above the point.
    const Point at{
        v.x + distance * std::cos(a.bisector) + width * (std::cos(a.bisector) / 2 - 0.5f) + label.dx,
        v.y - distance * std::sin(a.bisector) - 2 * h * (std::sin(a.bisector) / 2 + 0.5f) + label.dy};
    // The scope held in halo lasts until return, so it covers the text drawn below.
    std::optional<rt::HaloScope> halo;
    if (label.anchor)
        halo.emplace(Rt(), rt::Placing::movable, OnPlane(at.x, at.y, *label.anchor));
    else if (label.onGround || InsidePlane(at.x, at.y))
        halo.emplace(Rt());
    const PenText text{label.text, at, label.colour};
    if (label.tableText)
        DrawTableText(text);
    else
        DrawMathText(text);
    return at;
}

void Engine::DrawAngleArcs(const AngleArcs& arcs) {
    const RayAngles a = GetRayAngles(arcs.corner);
    // Counts of 0 or less take the sector branch below.
    const Num count = arcs.count > 6 ? 1 : arcs.count;
    if (count > 0) {
        Num radius = arcs.radius;
        countedLoop(1, count, 1, [&](Num) {
            // Each arc is 8 smaller than the last: radius 30 with count 2 draws 22 and 14.
            radius -= 8;
            Rt().circle(rt::Meaning::outline, arcs.corner.vertex.x, arcs.corner.vertex.y, radius, arcs.fill,
                        a.secondArc, a.firstArc);
        });
    } else {
        Rt().sector(rt::Meaning::outline, arcs.corner.vertex.x, arcs.corner.vertex.y, arcs.radius,
                    arcs.colour, arcs.fill, a.secondArc, a.firstArc);
    }
    AngleLabel label = arcs.label;
    label.corner = arcs.corner;
    // The label stands on the bisector at the outer radius.
    label.distance = arcs.radius;
    DrawAngleLabel(label);
}

std::string Engine::FormatAngleDegrees(const Corner& c) {
    const Num pi = fig::kPi;
    const RayAngles a = GetRayAngles(c);
    Num second = a.second;
    // A turn is added when the second ray is behind the first, so 350 to 10 degrees gives 20
    // degrees.
    if (a.first > second) second = second + 2 * pi;
    const Num turn = second - a.first;
    const Num degrees = turn * 180 / pi;
    // Rounded to tenths: 45.04 degrees becomes 450, then 45.
    const Num tenths = static_cast<Num>(static_cast<short>(std::lround(degrees * 10)));
    return fig::bareNumber(tenths / 10);
}

}  // namespace lesson
