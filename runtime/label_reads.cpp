// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_reads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "runtime/canvas.h"
#include "runtime/label_layer.h"
#include "runtime/reading_rules.h"

namespace rt {

namespace {

using Stroke = ScreenThings::Stroke;

// Nearer than this to a line, a point stands on it; to another point, it is
// that point (a crossing at a tick names the tick too).
constexpr float kOn = 3;

float squaredGap(const UnitBox& b, Point p) {
    const float dx = std::max({0.0f, b.x0 - p.x, p.x - b.x1}), dy = std::max({0.0f, b.y0 - p.y, p.y - b.y1});
    return dx * dx + dy * dy;
}

float toStroke(Point p, const Stroke& s) {
    const float dx = s.second.x - s.first.x, dy = s.second.y - s.first.y, len2 = dx * dx + dy * dy;
    const float t =
        len2 == 0 ? 0 : std::clamp(((p.x - s.first.x) * dx + (p.y - s.first.y) * dy) / len2, 0.0f, 1.0f);
    return std::hypot(p.x - s.first.x - t * dx, p.y - s.first.y - t * dy);
}

// Where the pieces a..b and c..d cross, as the fraction of a..b, if they do.
bool cross(Point a, Point b, Point c, Point d, float& t) {
    const float rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const float den = rx * sy - ry * sx;
    if (den == 0) return false;
    t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const float u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool inside(const UnitBox& b, Point p) { return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1; }

// From a box to a point: the nearest corner's distance, where the point is
// off both of the box's spans, as the stroke's way below works it out.
float pointGap(const UnitBox& b, Point p) {
    if (inside(b, p)) return 0;
    const float dx = std::max({0.0f, b.x0 - p.x, p.x - b.x1}), dy = std::max({0.0f, b.y0 - p.y, p.y - b.y1});
    const float d = std::sqrt(dx * dx + dy * dy);
    return dx > 0 && dy > 0 ? std::min(d, std::hypot(dx, dy)) : d;
}

// From a box to a stroke (a point where its ends are one).
float gap(const UnitBox& b, const Stroke& s) {
    if (s.first.x == s.second.x && s.first.y == s.second.y) return pointGap(b, s.first);
    if (inside(b, s.first) || inside(b, s.second)) return 0;
    const Point corners[] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
    float t = 0;
    for (int i = 0; i < 4; ++i)
        if (cross(s.first, s.second, corners[i], corners[(i + 1) % 4], t)) return 0;
    float d = std::sqrt(std::min(squaredGap(b, s.first), squaredGap(b, s.second)));
    for (const Point& c : corners) d = std::min(d, toStroke(c, s));
    return d;
}

Stroke at(Point p) { return {p, p}; }

bool near(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) <= kOn; }

// The ends of the graphs but those of the one whose end is `own`.
std::vector<Point> otherLineEnds(const GraphLines& graphs, Point own) {
    std::vector<Point> ends;
    for (const GraphLine& g : graphs.all())
        if (!g.path.empty() && !near(g.path.front(), own) && !near(g.path.back(), own))
            ends.insert(ends.end(), {g.path.front(), g.path.back()});
    return ends;
}

// What a label of its anchor's kind could be taken to name, its own anchor
// among them or not.
class Nameables {
public:
    Nameables(const ScreenThings& things, const GraphLines& graphs) : things_(things), graphs_(graphs) {}

    // An axis's ticks, marks (a dot on it, a mark a value names), the
    // graphs' crossings with it and the origin; x: the x axis.
    void onAxis(const PlaneOf& plane, bool x) {
        const Point o = plane.origin;
        auto onIt = [&](Point p) { return std::fabs(x ? p.y - o.y : p.x - o.x) <= kOn; };
        for (const Stroke& s : things_.ticks)
            if (const Point m{(s.first.x + s.second.x) / 2, (s.first.y + s.second.y) / 2}; onIt(m))
                out_.push_back(at(m));
        for (const Point& d : things_.dots)
            if (onIt(d)) out_.push_back(at(d));
        for (const Anchor& a : things_.anchors)
            if ((a.kind == Anchor::Kind::tick || a.kind == Anchor::Kind::mark) && a.across == x && onIt(a.at))
                out_.push_back(at(a.at));
        crossingsWithAxis(plane, x);
        out_.push_back(at(o));
    }
    // The dots; where two graphs cross is asked by the squares apart
    // (GraphLines::anyCrossingIn), as there may be many.
    void dots() {
        for (const Point& d : things_.dots) out_.push_back(at(d));
        for (const Anchor& a : things_.anchors)
            if (a.kind == Anchor::Kind::point) out_.push_back(at(a.at));
    }
    void arrows() {
        out_.insert(out_.end(), things_.arrows.begin(), things_.arrows.end());
        for (const Anchor& a : things_.anchors)
            if (a.kind == Anchor::Kind::arrow) out_.push_back({a.fromOr(), a.at});
    }
    // The ends of the lines and axes but those of the line whose end is
    // `own`, which its name names wherever it stands.
    void lineEnds(Point own) {
        for (const Point& e : otherLineEnds(graphs_, own)) out_.push_back(at(e));
        for (const Stroke& s : things_.axes) {
            out_.push_back(at(s.first));
            out_.push_back(at(s.second));
        }
    }
    void crossingsWithAxis(const PlaneOf& plane, bool x) {
        const Point o = plane.origin;
        const bool framed = plane.frameFrom.x != plane.frameTo.x;
        for (const GraphLine& g : graphs_.all())
            for (std::size_t i = 0; i + 1 < g.pieces.size(); ++i) {
                const Point a = g.pieces[i], b = g.pieces[i + 1];
                const float ua = x ? a.y - o.y : a.x - o.x, ub = x ? b.y - o.y : b.x - o.x;
                if (ua * ub > 0 || ua == ub) continue;
                const float f = ua / (ua - ub);
                const Point c{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
                if (framed &&
                    !inside({plane.frameFrom.x, plane.frameFrom.y, plane.frameTo.x, plane.frameTo.y}, c))
                    continue;
                out_.push_back(at(c));
            }
    }
    const std::vector<Stroke>& all() const { return out_; }

private:
    const ScreenThings& things_;
    const GraphLines& graphs_;
    std::vector<Stroke> out_;
};

// Whether a box lies wholly past a stroke's end `end`, away from the
// stroke, along the axis the stroke mostly runs on (a head stroke leaning
// back along its shaft too): a label there stands by whatever goes on from
// that end, not by the stroke.
bool pastEnd(const UnitBox& b, const Stroke& s, Point end) {
    const Point far = near(end, s.second) ? s.first : s.second;
    const float dx = far.x - end.x, dy = far.y - end.y;
    if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? b.x1 <= end.x : b.x0 >= end.x;
    return dy > 0 ? b.y1 <= end.y : b.y0 >= end.y;
}

// Where a stroke meets an arrow at one of its ends, that end.
std::optional<Point> meets(const Stroke& own, const Stroke& s) {
    for (const Point& e : {own.second, own.first})
        if (near(s.first, e) || near(s.second, e)) return e;
    return std::nullopt;
}

// Whether a stroke is the anchor's own: the same point, or of an arrow, a
// piece along its own line meeting it at an end (the arrow it continues) or
// a head stroke at its tip, leaning back along it. The next arrow of a
// staircase, leaving its tip across it, is another's.
bool isOwn(const Stroke& own, const Stroke& s) {
    if (near(own.first, own.second)) return toStroke(own.first, s) <= kOn;
    const auto end = meets(own, s);
    if (!end) return false;
    const float dx = own.second.x - own.first.x, dy = own.second.y - own.first.y, len = std::hypot(dx, dy);
    // From the end it meets it at, its other end: on the own line, or
    // behind the tip within 60 degrees of the shaft.
    auto along = [&](Point p) {
        return std::fabs((p.x - own.first.x) * dy - (p.y - own.first.y) * dx) / len <= kOn;
    };
    if (along(s.first) && along(s.second)) return true;
    if (!near(*end, own.second)) return false;
    const Point far = near(s.first, own.second) ? s.second : s.first;
    const float bx = far.x - own.second.x, by = far.y - own.second.y, b = std::hypot(bx, by);
    return b > 0 && -(bx * dx + by * dy) / (b * len) >= 0.5f;
}

// A traced line from its end a way in, as the pupil sees it: where an axis
// letter's ground and the line's pen beside it (the line gives way under
// the letter) takes the line a piece or less from its end, the piece past
// it is trimmed too, and it is seen from where it leaves the letter; else
// from its end.
Stroke seenLine(const Anchor& a, std::span<const UnitBox> letters) {
    const Point in = *a.inward;
    const float len = std::hypot(in.x - a.at.x, in.y - a.at.y);
    // The ground's margin and half a graph's pen.
    constexpr float kOff = Canvas::kGroundMargin + 3;
    auto under = [&](Point p) {
        return std::any_of(letters.begin(), letters.end(), [&](const UnitBox& l) {
            return p.x > l.x0 - kOff && p.x < l.x1 + kOff && p.y > l.y0 - kOff && p.y < l.y1 + kOff;
        });
    };
    auto at = [&](long i) {
        const float d = static_cast<float>(i) / len;
        return Point{a.at.x + (in.x - a.at.x) * d, a.at.y + (in.y - a.at.y) * d};
    };
    // Counted whole: a float counter stops at 2^24.
    long i = 0;
    while (i <= len && !under(at(i))) ++i;
    if (i > len || static_cast<float>(i) > reading::kPiece) return {a.at, in};
    while (i <= len && under(at(i))) ++i;
    return i > len ? Stroke{in, in} : Stroke{at(i), in};
}

// Whether a value stands by its arrow's shaft: its middle level with some
// of it across the arrow. Past an end of a lone arrow it reads as naming
// what the arrow ends at (a line's crossing with an axis, an axis letter),
// not the arrow's length.
bool byShaft(const Stroke& arrow, const UnitBox& ink) {
    const float dx = arrow.second.x - arrow.first.x, dy = arrow.second.y - arrow.first.y;
    const float along =
        ((ink.x0 + ink.x1) / 2 - arrow.first.x) * dx + ((ink.y0 + ink.y1) / 2 - arrow.first.y) * dy;
    return along >= 0 && along <= dx * dx + dy * dy;
}

}  // namespace

void ScreenThings::eraseWithin(const UnitBox& box) {
    auto in = [&](Point p) { return inside(box, p); };
    std::erase_if(ticks, [&](const Stroke& s) { return in(s.first) && in(s.second); });
    std::erase_if(arrows, [&](const Stroke& s) { return in(s.first) && in(s.second); });
    std::erase_if(axes, [&](const Stroke& s) { return in(s.first) && in(s.second); });
    std::erase_if(dots, in);
    std::erase_if(letters, [&](const UnitBox& b) { return in({b.x0, b.y0}) && in({b.x1, b.y1}); });
    std::erase_if(anchors, [&](const Anchor& a) { return in(a.at) && (!a.from || in(*a.from)); });
}

float shortOfPoints(const Anchor& anchor, const UnitBox& ink, const ScreenThings& things,
                    const GraphLines& graphs) {
    if (!anchor.plane || (anchor.kind != Anchor::Kind::tick && anchor.kind != Anchor::Kind::origin)) return 0;
    // A crossing's ink, and the least a dot's.
    constexpr float kDotInk = 3, kApart = reading::kApart + 2 * Canvas::kGroundMargin;
    // The crossings asked: two units past those beside it, for the rounding.
    constexpr float kNear = kApart + kDotInk + 2;
    // Counted in whole units, as the picture shows them: any unit ink
    // touches is inked, so a number half a unit short of the gap stands a
    // unit short of it.
    const UnitBox a = wholeUnits(ink);
    float most = 0;
    auto weigh = [&](Point p, float r) {
        r = std::max(kDotInk, r);
        const UnitBox d = wholeUnits({p.x - r, p.y - r, p.x + r, p.y + r});
        const float gap = std::max({a.x0 - d.x1, d.x0 - a.x1, a.y0 - d.y1, d.y0 - a.y1});
        if (gap >= kApart || std::hypot(p.x - anchor.at.x, p.y - anchor.at.y) <= kOn) return;
        if (anchor.kind == Anchor::Kind::tick &&
            std::fabs(anchor.across ? p.x - anchor.at.x : p.y - anchor.at.y) <= kOn)
            return;
        most = std::max(most, kApart - gap);
    };
    for (const ScreenThings::Dot& d : things.dots) weigh(d, d.r);
    graphs.anyCrossingIn({ink.x0 - kNear, ink.y0 - kNear, ink.x1 + kNear, ink.y1 + kNear}, [&](Point c) {
        weigh(c, kDotInk);
        return false;
    });
    return most;
}

bool besidePoint(const Anchor& anchor, const UnitBox& ink, const ScreenThings& things,
                 const GraphLines& graphs) {
    return shortOfPoints(anchor, ink, things, graphs) > 0;
}

Readings::Readings(const Anchor& anchor, const ScreenThings& things, const GraphLines& graphs)
    : anchor_(anchor), things_(things), graphs_(graphs), own_(at(anchor.at)) {
    Nameables n(things, graphs);
    switch (anchor.kind) {
        case Anchor::Kind::tick:
        case Anchor::Kind::mark:
            if (!anchor.plane) {
                namesNothing_ = true;
                return;
            }
            byAxis_ = true;
            n.onAxis(*anchor.plane, anchor.across);
            // By the y axis, an x value reads as where a graph crosses it.
            if (anchor.kind == Anchor::Kind::mark && anchor.across) n.crossingsWithAxis(*anchor.plane, false);
            break;
        case Anchor::Kind::origin:
            if (!anchor.plane) {
                namesNothing_ = true;
                return;
            }
            byAxis_ = true;
            n.onAxis(*anchor.plane, true);
            n.onAxis(*anchor.plane, false);
            n.dots();
            crossings_ = true;
            break;
        case Anchor::Kind::point:
            n.dots();
            crossings_ = true;
            if (anchor.plane) {
                n.crossingsWithAxis(*anchor.plane, true);
                n.crossingsWithAxis(*anchor.plane, false);
            }
            break;
        case Anchor::Kind::arrow:
            own_ = {anchor.fromOr(), anchor.at};
            n.arrows();
            break;
        case Anchor::Kind::lineEnd:
            // A name wider than tall (an equation) says which line it names;
            // a letter or numeral names the line whose end it stands by.
            lineName_ = true;
            n.lineEnds(anchor.at);
            // Where an axis letter hides its end, a traced line's name reads
            // by the line as seen, against the letter and the axes too.
            // Another line's end it still stands farther from than from its
            // own end: the end says which line a name is by.
            if (anchor.inward && endUnderLetter(anchor, things.letters)) {
                ownLine_ = seenLine(anchor, things.letters);
                ends_ = otherLineEnds(graphs, anchor.at);
            }
            break;
        default:
            namesNothing_ = true;
            return;
    }
    // Only an arrow meets another at its ends; about a point, what meets it
    // is its own.
    ownArrow_ = !near(own_.first, own_.second);
    bool legs = false;
    for (const Stroke& s : n.all()) {
        if (isOwn(own_, s)) continue;
        if (ownArrow_ && meets(own_, s)) legs = true;
        const UnitBox box{std::min(s.first.x, s.second.x), std::min(s.first.y, s.second.y),
                          std::max(s.first.x, s.second.x), std::max(s.first.y, s.second.y)};
        others_.push_back({box, s});
        widest_ = std::max(widest_, box.x1 - box.x0);
    }
    loneArrow_ = ownArrow_ && !legs;
    std::sort(others_.begin(), others_.end(),
              [](const Other& a, const Other& b) { return a.box.x0 < b.box.x0; });
}

bool Readings::asOwn(const UnitBox& ink, float margin) const {
    if (namesNothing_ || (lineName_ && ink.x1 - ink.x0 > ink.y1 - ink.y0)) return true;
    if (loneArrow_ && !byShaft(own_, ink)) return false;
    if (byAxis_ && besidePoint(anchor_, ink, things_, graphs_)) return false;
    // A line's name stands over or by its line's end: it reads as naming the
    // end its middle stands nearest, though its edge may reach another.
    const UnitBox from = lineName_ ? UnitBox{(ink.x0 + ink.x1) / 2, (ink.y0 + ink.y1) / 2,
                                             (ink.x0 + ink.x1) / 2, (ink.y0 + ink.y1) / 2}
                                   : ink;
    const float mine = gap(from, ownLine_ ? *ownLine_ : own_), reach = margin * mine;
    if (ownLine_) {
        // A letter as near reads with the name ("y l"), and no more as its
        // line's; nearer an axis than its line, it reads as the axis's.
        for (const UnitBox& l : things_.letters)
            if (const float d = std::sqrt(squaredGap(l, {from.x0, from.y0})); d <= mine || d < reach)
                return false;
        for (const Stroke& s : things_.axes)
            if (gap(from, s) < mine) return false;
        const float byEnd = gap(from, own_);
        for (const Point& e : ends_)
            if (const float d = gap(from, at(e)); d <= byEnd || d < margin * byEnd) return false;
    }
    // Farther off the ink on either axis than this, a thing is clearly
    // farther than the label's own (a little over, for the rounding of
    // gap's sums), and clear of a line's name.
    const float far = std::max(reach, lineName_ ? reading::kApart : 0.0f) * 1.001f + 0.01f;
    auto first = others_.begin(), last = others_.end();
    if (mine > 0) {
        // Only those whose extent starts within reach of the ink across.
        auto startsBefore = [](const Other& o, float x) { return o.box.x0 < x; };
        first = std::lower_bound(others_.begin(), others_.end(), ink.x0 - far - widest_, startsBefore);
        last = std::lower_bound(first, others_.end(), ink.x1 + far, startsBefore);
    }
    auto nearer = [&](const Stroke& s) {
        const float other = gap(from, s);
        // Nor may another line's end touch a line's name, nor an axis's.
        if (lineName_ && gap(ink, s) < reading::kApart) return true;
        // Another arrow meeting its own at an end is no nearer where only
        // that shared end is: a label by the foot of a staircase's rise is
        // the rise's, though the run ends there. Wholly past its own
        // arrow's end but not past the other's, a label stands beside the
        // other arrow alone (a run's value right of its tip, beside the
        // rise: "1" over the rise's "2" reads "12"); past both, by their
        // corner, it names neither.
        if (ownArrow_)
            if (const auto end = meets(own_, s); end && other + kOn / 2 >= gap(from, at(*end)) &&
                                                 (!pastEnd(from, own_, *end) || pastEnd(from, s, *end)))
                return false;
        return other <= mine || other < reach;
    };
    for (auto o = first; o != last; ++o) {
        const UnitBox& b = o->box;
        if (mine > 0 && std::max({b.x0 - ink.x1, ink.x0 - b.x1, b.y0 - ink.y1, ink.y0 - b.y1}) >= far)
            continue;
        if (nearer(o->stroke)) return false;
    }
    if (!crossings_) return true;
    // Two graphs' crossings, many where many graphs meet: those in reach.
    const float by = mine > 0 ? far + 1 : std::numeric_limits<float>::max() / 4;
    return !graphs_.anyCrossingIn({ink.x0 - by, ink.y0 - by, ink.x1 + by, ink.y1 + by},
                                  [&](Point c) { return !isOwn(own_, at(c)) && nearer(at(c)); });
}

bool readsAsOwn(const Anchor& anchor, const UnitBox& ink, const ScreenThings& things,
                const GraphLines& graphs, float margin) {
    return Readings(anchor, things, graphs).asOwn(ink, margin);
}

bool endUnderLetter(const Anchor& anchor, std::span<const UnitBox> letters) {
    // Only by the frame's top or bottom, where the y axis's letter stands:
    // by the x axis's end the last scale number stands too, and the places
    // in along a line there crowd it.
    if (!anchor.inward || !anchor.plane) return false;
    const PlaneOf& p = *anchor.plane;
    if (std::fabs(anchor.at.y - p.frameFrom.y) > kOn && std::fabs(anchor.at.y - p.frameTo.y) > kOn)
        return false;
    return !near(seenLine(anchor, letters).first, anchor.at);
}

bool readsWith(const UnitBox& a, const UnitBox& b) {
    return !LabelLayer::readApart(a, b, 2 * Canvas::kGroundMargin);
}

bool acrossGraph(const Anchor& anchor, const UnitBox& ink, const GraphLines& graphs) {
    Point from = anchor.at;
    float skip = kOn;
    switch (anchor.kind) {
        case Anchor::Kind::arrow:
            from = {(anchor.fromOr().x + anchor.at.x) / 2, (anchor.fromOr().y + anchor.at.y) / 2};
            break;
        case Anchor::Kind::point:
            skip += anchor.radius;
            break;
        case Anchor::Kind::tick:
        case Anchor::Kind::mark:
        case Anchor::Kind::origin:
        case Anchor::Kind::lineEnd:
            break;
        default:
            return false;
    }
    const Point to{(ink.x0 + ink.x1) / 2, (ink.y0 + ink.y1) / 2};
    const float len = std::hypot(to.x - from.x, to.y - from.y);
    auto own = [&](const GraphLine& g) {
        auto same = [&](Point p) { return p.x == anchor.at.x && p.y == anchor.at.y; };
        return anchor.kind == Anchor::Kind::lineEnd && (same(g.path.back()) || same(g.path.front()));
    };
    for (const GraphLine& g : graphs.all()) {
        if (own(g)) continue;
        for (std::size_t i = 0; i + 1 < g.pieces.size(); ++i) {
            float t = 0;
            if (!cross(from, to, g.pieces[i], g.pieces[i + 1], t) || t * len <= skip) continue;
            const Point c{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            if (!inside(ink, c)) return true;
        }
    }
    return false;
}

}  // namespace rt
