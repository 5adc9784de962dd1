// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_choice.h"

#include "runtime/label_places.h"
#include "runtime/reading_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rt {

namespace {

bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// The square of the distance from a box to a point.
float squaredGap(const UnitBox& b, Point p) {
    const float dx = std::max({0.0f, b.x0 - p.x, p.x - b.x1}), dy = std::max({0.0f, b.y0 - p.y, p.y - b.y1});
    return dx * dx + dy * dy;
}

// From a box to the nearest of a path's points.
float reach(const UnitBox& b, std::span<const Point> path) {
    float d2 = std::numeric_limits<float>::max();
    for (const Point& p : path) d2 = std::min(d2, squaredGap(b, p));
    return std::sqrt(d2);
}

// Whether any of a path's points is within d of a box.
bool within(const UnitBox& b, std::span<const Point> path, float d) {
    return std::any_of(path.begin(), path.end(), [&](const Point& p) { return squaredGap(b, p) <= d * d; });
}

}  // namespace

bool LabelChoice::nearCrossing(const Anchor& anchor, const UnitBox& ground) const {
    // Within a piece of it: the trim beside the ground takes a line it cuts
    // up to an axis's pen, and a crossing with its lines cut off short
    // beside it reads as their ends.
    constexpr float k = reading::kPiece;
    const UnitBox near{ground.x0 - k, ground.y0 - k, ground.x1 + k, ground.y1 + k};
    if (graphs_.hiddenUnder(near, nullptr) < 0) return true;
    if (!anchor.plane) return false;
    const Point o = anchor.plane->origin;
    auto inside = [&](float x, float y) {
        return x >= near.x0 && x <= near.x1 && y >= near.y0 && y <= near.y1;
    };
    for (const GraphLine& g : graphs_.all())
        for (std::size_t i = 0; i + 1 < g.pieces.size(); ++i) {
            const Point a = g.pieces[i], b = g.pieces[i + 1];
            if ((a.x - o.x) * (b.x - o.x) <= 0 && a.x != b.x &&
                inside(o.x, a.y + (b.y - a.y) * (o.x - a.x) / (b.x - a.x)))
                return true;
            if ((a.y - o.y) * (b.y - o.y) <= 0 && a.y != b.y &&
                inside(a.x + (b.x - a.x) * (o.y - a.y) / (b.y - a.y), o.y))
                return true;
        }
    return false;
}

bool LabelChoice::byOwnGraph(const Anchor& anchor, const UnitBox& ink, Offset at) const {
    if (anchor.kind != Anchor::Kind::lineEnd || graphs_.size() < 2) return true;
    const std::vector<GraphLine>& graphs = graphs_.all();
    const auto own = std::find_if(graphs.rbegin(), graphs.rend(),
                                  [&](const GraphLine& g) { return same(g.path.back(), anchor.at); });
    if (own == graphs.rend()) return true;
    const UnitBox b{ink.x0 + at.dx, ink.y0 + at.dy, ink.x1 + at.dx, ink.y1 + at.dy};
    // Nearer by a little more than a pen's width, as the eye tells it.
    constexpr float kNearer = 4;
    const float d = reach(b, own->path) + kNearer;
    return std::none_of(graphs.begin(), graphs.end(),
                        [&](const GraphLine& g) { return &g != &*own && within(b, g.path, d); });
}

Offset LabelChoice::place(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts,
                          bool ownDotAside, std::optional<Offset> stay) const {
    // Each place is asked about once: the rules below ask of the same
    // places again, and nothing is drawn while they choose.
    std::vector<std::pair<Offset, bool>> known;
    auto free = [&](Offset o) {
        const auto it = std::find_if(known.begin(), known.end(),
                                     [&](const auto& k) { return k.first.dx == o.dx && k.first.dy == o.dy; });
        if (it != known.end()) return it->second;
        const bool f = labels_.freeAt(ink, parts, o, ownDotAside);
        known.push_back({o, f});
        return f;
    };
    if (graphs_.empty())
        return insideIfFree(anchor, ink, ownDotAside, free, firstPreferred(anchor, ink, ownDotAside, free));
    // A graph gives way under a label's ground, yet what it hides there the
    // pupil cannot read: the first place that hides none of any graph, the
    // cheap look first; else the one that hides the least.
    // A value by a mark weighs only the places in the row the lesson asked
    // for it: the lesson orders the rest for what crowds its marks.
    constexpr float kRow = 4;
    auto inReach = [&](Offset o) { return anchor.kind != Anchor::Kind::mark || std::fabs(o.dy) <= kRow; };
    auto freeInReach = [&](Offset o) { return inReach(o) && free(o); };
    auto clear = [&](Offset o) {
        const float h = hides(anchor, ink, o);
        return h >= 0 && h < kHidesNone && freeInReach(o);
    };
    if (const Offset o = firstPreferred(anchor, ink, ownDotAside, clear); clear(o))
        return insideIfFree(anchor, ink, ownDotAside, clear, o);
    // A point's label stays inside its plane: where every place hides a
    // graph, the one there that hides the least, yet not by a crossing;
    // where none is, as if it had no plane.
    if (anchor.plane && anchor.kind == Anchor::Kind::point) {
        auto freeInside = [&](Offset o) {
            return insidePlane(anchor, ink, o) && !nearCrossing(anchor, labelGround(ink, o)) &&
                   freeInReach(o);
        };
        if (const auto least = leastHiding(anchor, ink, freeInside,
                                           stay && insidePlane(anchor, ink, *stay) ? stay : std::nullopt))
            return *least;
    }
    if (const auto least = leastHiding(anchor, ink, freeInReach, stay)) return *least;
    return firstPreferred(anchor, ink, ownDotAside, free);
}

template <class Free>
Offset LabelChoice::insideIfFree(const Anchor& anchor, const UnitBox& ink, bool ownDotAside, Free free,
                                 Offset o) const {
    if (insidePlane(anchor, ink, o)) return o;
    // Only a place as clean as one by the edge: off its dot, no stub left.
    auto freeInside = [&](Offset p) {
        return insidePlane(anchor, ink, p) && free(p) && !(ownDotAside && labels_.meetsOwnDot(ink, p)) &&
               !labels_.leavesStub(ink, p);
    };
    const Offset in = firstPreferred(anchor, ink, ownDotAside, freeInside);
    return freeInside(in) ? in : o;
}

float LabelChoice::hides(const Anchor& anchor, const UnitBox& ink, Offset at) const {
    return graphs_.hiddenUnder(labelGround(ink, at),
                               anchor.kind == Anchor::Kind::lineEnd ? &anchor.at : nullptr);
}

template <class Free>
std::optional<Offset> LabelChoice::leastHiding(const Anchor& anchor, const UnitBox& ink, Free free,
                                               std::optional<Offset> stay) const {
    std::optional<Offset> best = stay;
    float least = stay ? hides(anchor, ink, *stay) : 0;
    if (least < 0) best.reset();
    for (const Offset& o : placesAround(anchor, ink)) {
        const float h = hides(anchor, ink, o);
        if (h < 0 || (best && h >= least) || !keepsSide(anchor, ink, o) || !free(o)) continue;
        best = o, least = h;
    }
    return best;
}

template <class Free>
Offset LabelChoice::firstPreferred(const Anchor& anchor, const UnitBox& ink, bool ownDotAside,
                                   Free free) const {
    // Among the free places, the first one near the first free place that
    // leaves no stub of a line beside the label, touches no dot, keeps a
    // scale number on its own side of its axis and a line's label off its
    // line, and cuts no line the first free place leaves whole (another
    // line's, where it would read as that line's name) and hardly more of
    // them, nor leaves its line's end still on the line; where none does,
    // the first free place. The origin's "0" stands where the rule puts it;
    // a label with no anchor of its own, where the lesson worked out its
    // place.
    if (anchor.kind == Anchor::Kind::origin || anchor.kind == Anchor::Kind::asked)
        return firstFreePlace(anchor, ink, free);
    const Offset first = firstFreeNear(anchor, ink, ownDotAside, free);
    // A line's label names its own graph: where that place stands nearer
    // another, the first of the free places nearer its own, if any is.
    if (byOwnGraph(anchor, ink, first)) return first;
    auto freeByOwn = [&](Offset o) { return byOwnGraph(anchor, ink, o) && free(o); };
    const Offset o = firstFreeNear(anchor, ink, ownDotAside, freeByOwn);
    return freeByOwn(o) ? o : first;
}

template <class Free>
Offset LabelChoice::firstFreeNear(const Anchor& anchor, const UnitBox& ink, bool ownDotAside,
                                  Free free) const {
    // Near: not so far that it reads as naming something else; hardly
    // more: a piece of line or two.
    constexpr float kNear = 2 * reading::kPiece, kPieceOfLine = 2 * reading::kPiece, kSkim = 2;
    std::optional<LabelLayer::Cut> firstCut;
    // A line's own end under its label may go, as far as the trim beside
    // the label's ground takes it: the label names it there. Its line is
    // known by its colour.
    std::optional<std::uint32_t> own;
    auto ownEnd = [&](Offset o) -> std::optional<std::uint32_t> {
        if (anchor.kind != Anchor::Kind::lineEnd || !byLineEnd(anchor, ink, o)) return std::nullopt;
        if (!own) own = labels_.lineColourNear(anchor.at);
        return own;
    };
    return firstFreePlace(anchor, ink, free, kNear, [&](Offset o, Offset first) {
        if (!ownSideOfTick(anchor, ink, o) || onItsLine(anchor, ink, o) ||
            labels_.leavesStub(ink, o, ownEnd(o)) || (ownDotAside && labels_.meetsOwnDot(ink, o)))
            return false;
        if (o.dx == first.dx && o.dy == first.dy) return true;
        // Away from the end it stood by yet still on its line (a line
        // that only skims its ground too: the rest there is trimmed), the
        // line would run on past it, cut in two.
        if (byLineEnd(anchor, ink, first) && !byLineEnd(anchor, ink, o) &&
            labels_.cutBy({ink.x0 - kSkim, ink.y0 - kSkim, ink.x1 + kSkim, ink.y1 + kSkim}, o)
                .cuts(labels_.lineColourNear(anchor.at)))
            return false;
        if (!firstCut) firstCut = labels_.cutBy(ink, first);
        const LabelLayer::Cut cut = labels_.cutBy(ink, o);
        return cut.within(*firstCut) && cut.area <= firstCut->area + kPieceOfLine;
    });
}

}  // namespace rt
