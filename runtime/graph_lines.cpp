// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/graph_lines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// How far a dot may stray from the straight piece that stands for it: less
// than the pen's half, so the weighing misses nothing a pupil sees.
constexpr float kStraight = 0.5f;

float distanceToChord(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs(dx * (a.y - p.y) - dy * (a.x - p.x)) / len;
}

// Douglas and Peucker's halving: a straight graph is one look at its dots.
void simplify(std::span<const Point> path, float tolerance, std::vector<Point>& out) {
    if (path.size() < 3) {
        out.push_back(path.back());
        return;
    }
    std::size_t far = 0;
    float most = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        if (const float d = distanceToChord(path[i], path.front(), path.back()); d > most) most = d, far = i;
    if (most <= tolerance) {
        out.push_back(path.back());
        return;
    }
    simplify(path.first(far + 1), tolerance, out);
    simplify(path.subspan(far), tolerance, out);
}

UnitBox boxOf(std::span<const Point> path, float half) {
    UnitBox b{path[0].x, path[0].y, path[0].x, path[0].y};
    for (const Point& p : path) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return {b.x0 - half, b.y0 - half, b.x1 + half, b.y1 + half};
}

bool meets(const UnitBox& a, const UnitBox& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Where the pieces a..b and c..d cross, if they do.
bool cross(Point a, Point b, Point c, Point d, Point& at) {
    const float rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const float den = rx * sy - ry * sx;
    if (den == 0) return false;
    // Pieces on one line (a graph drawn again over a span of itself) are
    // one line to a pupil, crossing nowhere: the shorter's ends lie on the
    // longer's line, as near as two pieces of one path may stray. Two lines
    // at however shallow an angle part farther along the shorter.
    constexpr float kOneLine = 2 * kStraight;
    const bool longer = rx * rx + ry * ry >= sx * sx + sy * sy;
    if (longer ? distanceToChord(c, a, b) <= kOneLine && distanceToChord(d, a, b) <= kOneLine
               : distanceToChord(a, c, d) <= kOneLine && distanceToChord(b, c, d) <= kOneLine)
        return false;
    const float t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const float u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    at = {a.x + t * rx, a.y + t * ry};
    return true;
}

bool inside(const UnitBox& b, Point p) { return p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1; }

float squaredGap(const UnitBox& b, Point p) {
    const float dx = std::max({0.0f, b.x0 - p.x, p.x - b.x1}), dy = std::max({0.0f, b.y0 - p.y, p.y - b.y1});
    return dx * dx + dy * dy;
}

}  // namespace

namespace {

// The square a coordinate lies in, of n along: clamped first, so that the
// cast's truncation is the floor (a floor without SSE4.1 is a dozen
// instructions, and a ground's weighing asks eight).
int squareOf(float v, float size, int n) { return static_cast<int>(std::clamp(v / size, 0.0f, n - 1.0f)); }

}  // namespace

int Crossings::column(float x) { return squareOf(x, kSquare, kColumns); }

int Crossings::row(float y) { return squareOf(y, kSquare, kRows); }

void Crossings::add(Point p) {
    // Nowhere: no box holds it.
    if (std::isnan(p.x) || std::isnan(p.y)) return;
    const int at = row(p.y) * kColumns + column(p.x);
    Square& s = squares_[static_cast<std::size_t>(at)];
    if (s.points.empty()) {
        used_.push_back(at);
        s.box = {p.x, p.y, p.x, p.y};
    }
    s.points.push_back(p);
    all_.push_back(p);
    s.box = {std::min(s.box.x0, p.x), std::min(s.box.y0, p.y), std::max(s.box.x1, p.x),
             std::max(s.box.y1, p.y)};
}

void Crossings::clear() {
    for (const int at : used_) squares_[static_cast<std::size_t>(at)].points.clear();
    used_.clear();
    all_.clear();
}

bool Crossings::anyIn(const UnitBox& b) const {
    if (used_.empty() || std::isnan(b.x0) || std::isnan(b.y0) || std::isnan(b.x1) || std::isnan(b.y1) ||
        b.x0 > b.x1 || b.y0 > b.y1)
        return false;
    const int r0 = row(b.y0), r1 = row(b.y1), c0 = column(b.x0), c1 = column(b.x1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const Square& s = squares_[static_cast<std::size_t>(r * kColumns + c)];
            if (s.points.empty() || s.box.x1 < b.x0 || s.box.x0 > b.x1 || s.box.y1 < b.y0 || s.box.y0 > b.y1)
                continue;
            if (b.x0 <= s.box.x0 && s.box.x1 <= b.x1 && b.y0 <= s.box.y0 && s.box.y1 <= b.y1) return true;
            if (std::any_of(s.points.begin(), s.points.end(), [&](Point p) { return inside(b, p); }))
                return true;
        }
    return false;
}

int GraphSquares::column(float x) { return squareOf(x, kSquare, kColumns); }

int GraphSquares::row(float y) { return squareOf(y, kSquare, kRows); }

void GraphSquares::add(std::uint32_t graph, const GraphLine& line) {
    // A single dot is no piece: it hides nothing.
    const float reach = line.half + kRounding;
    for (std::size_t i = 0; i + 1 < line.pieces.size(); ++i)
        addPiece(graph, line.pieces[i], line.pieces[i + 1], reach);
}

void GraphSquares::addPiece(std::uint32_t graph, Point a, Point b, float reach) {
    if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) return;
    const float inf = std::numeric_limits<float>::infinity();
    for (int r = row(std::min(a.y, b.y) - reach); r <= row(std::max(a.y, b.y) + reach); ++r) {
        // The row's band, the edge rows reaching past the screen, and the
        // stretch of the piece within reach of it.
        const float y0 = (r == 0 ? -inf : r * kSquare) - reach,
                    y1 = (r == kRows - 1 ? inf : (r + 1) * kSquare) + reach;
        float t0 = 0, t1 = 1;
        if (a.y == b.y) {
            if (a.y < y0 || a.y > y1) continue;
        } else {
            const float u0 = (y0 - a.y) / (b.y - a.y), u1 = (y1 - a.y) / (b.y - a.y);
            t0 = std::max(t0, std::min(u0, u1)), t1 = std::min(t1, std::max(u0, u1));
            if (t0 > t1) continue;
        }
        const float xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
        for (int c = column(std::min(xa, xb) - reach); c <= column(std::max(xa, xb) + reach); ++c) {
            const int at = r * kColumns + c;
            std::vector<std::uint32_t>& square = squares_[static_cast<std::size_t>(at)];
            if (square.empty()) {
                used_.push_back(at);
                held_[static_cast<std::size_t>(r)] |= std::uint64_t{1} << c;
            }
            if (square.empty() || square.back() != graph) square.push_back(graph);
        }
    }
}

void GraphSquares::clear() {
    for (const int at : used_) squares_[static_cast<std::size_t>(at)].clear();
    used_.clear();
    held_.fill(0);
}

const std::vector<std::uint32_t>& GraphSquares::near(const UnitBox& box) const {
    found_.clear();
    if (++question_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        question_ = 1;
    }
    // Only the squares that hold any: most a label's places ask hold none.
    const int r0 = row(box.y0), r1 = row(box.y1), c0 = column(box.x0), c1 = column(box.x1);
    const std::uint64_t columns = (~std::uint64_t{0} >> (63 - c1)) & (~std::uint64_t{0} << c0);
    for (int r = r0; r <= r1; ++r)
        for (std::uint64_t left = held_[static_cast<std::size_t>(r)] & columns; left != 0; left &= left - 1)
            for (const std::uint32_t g :
                 squares_[static_cast<std::size_t>(r * kColumns + std::countr_zero(left))]) {
                if (g >= seen_.size()) seen_.resize(g + 1);
                if (seen_[g] == question_) continue;
                seen_[g] = question_;
                found_.push_back(g);
            }
    std::sort(found_.begin(), found_.end());
    return found_;
}

std::vector<Point> straightPieces(std::span<const Point> path, float tolerance) {
    std::vector<Point> out;
    if (path.empty()) return out;
    out.push_back(path.front());
    if (path.size() > 1) simplify(path, tolerance, out);
    return out;
}

float lengthWithin(std::span<const Point> pieces, const UnitBox& box) {
    float length = 0;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        // Liang and Barsky's clip of the piece to the box.
        const Point a = pieces[i], b = pieces[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float p[4] = {-dx, dx, -dy, dy},
                    q[4] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
        float t0 = 0, t1 = 1;
        bool out = false;
        for (int k = 0; k < 4 && !out; ++k) {
            if (p[k] == 0) {
                out = q[k] < 0;
                continue;
            }
            const float t = q[k] / p[k];
            if (p[k] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            out = t0 > t1;
        }
        if (!out) length += (t1 - t0) * std::hypot(dx, dy);
    }
    return length;
}

std::vector<Point> shortOfEnd(std::span<const Point> pieces, float cut) {
    std::vector<Point> out(pieces.begin(), pieces.end());
    while (out.size() > 1) {
        const Point a = out[out.size() - 2], b = out.back();
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        if (len > cut) {
            const float f = (len - cut) / len;
            out.back() = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
            return out;
        }
        cut -= len;
        out.pop_back();
    }
    out.clear();
    return out;
}

std::vector<Point> graphPieces(std::span<const Point> path) { return straightPieces(path, kStraight); }

void GraphLines::add(std::span<const Point> path, float width) {
    if (path.empty()) return;
    GraphLine g;
    g.path.assign(path.begin(), path.end());
    g.pieces = graphPieces(path);
    g.half = std::max(1.0f, width) / 2;
    g.box = boxOf(path, g.half);
    crossWithOthers(g);
    squares_.add(static_cast<std::uint32_t>(lines_.size()), g);
    lines_.push_back(std::move(g));
}

void GraphLines::addStraight(Point a, Point b, float width) {
    // Its pen's path a dot a unit, as a graph's dots are kept.
    std::vector<Point> path;
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    const int n = std::max(1, static_cast<int>(std::ceil(len)));
    for (int i = 0; i <= n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        path.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
    }
    GraphLine g;
    g.path = std::move(path);
    g.pieces = {a, b};
    g.half = std::max(1.0f, width) / 2;
    g.box = boxOf(g.path, g.half);
    crossWithOthers(g);
    squares_.add(static_cast<std::uint32_t>(lines_.size()), g);
    lines_.push_back(std::move(g));
}

void GraphLines::crossWithOthers(const GraphLine& line) {
    for (const GraphLine& other : lines_) {
        if (!meets(line.box, other.box)) continue;
        for (std::size_t i = 0; i + 1 < line.pieces.size(); ++i)
            for (std::size_t j = 0; j + 1 < other.pieces.size(); ++j)
                if (Point at;
                    cross(line.pieces[i], line.pieces[i + 1], other.pieces[j], other.pieces[j + 1], at))
                    crossings_.add(at);
    }
}

void GraphLines::crossAgain() {
    crossings_.clear();
    squares_.clear();
    std::vector<GraphLine> lines = std::move(lines_);
    lines_.clear();
    for (GraphLine& g : lines) {
        crossWithOthers(g);
        squares_.add(static_cast<std::uint32_t>(lines_.size()), g);
        lines_.push_back(std::move(g));
    }
}

float GraphLines::hiddenUnder(const UnitBox& ground, const Point* ownEnd) const {
    if (crossings_.anyIn(ground)) return -1;
    float hidden = 0;
    auto add = [&](const GraphLine& g) {
        const UnitBox zone{ground.x0 - g.half, ground.y0 - g.half, ground.x1 + g.half, ground.y1 + g.half};
        if (!meets(zone, g.box)) return;
        const Point end = g.path.back();
        if (ownEnd && end.x == ownEnd->x && end.y == ownEnd->y) {
            // Its name may stand on its last stretch, not farther along it.
            if (squaredGap(ground, end) <= kOwnEndReach * kOwnEndReach)
                hidden += lengthWithin(shortOfEnd(g.pieces, kOwnEndReach), zone);
            else
                hidden += lengthWithin(g.pieces, zone);
            return;
        }
        hidden += lengthWithin(g.pieces, zone);
    };
    // The graphs that pass farther off add nothing: those near, in order,
    // make the same sum.
    if (ground.x0 <= ground.x1 && ground.y0 <= ground.y1)
        for (const std::uint32_t i : squares_.near(ground)) add(lines_[i]);
    else
        for (const GraphLine& g : lines_) add(g);
    return hidden;
}

float GraphLines::hiddenUnder(const UnitBox& ground, const GraphLine& line) const {
    // In both: in the box they share.
    if (crossings_.anyIn({std::max(ground.x0, line.box.x0), std::max(ground.y0, line.box.y0),
                          std::min(ground.x1, line.box.x1), std::min(ground.y1, line.box.y1)}))
        return -1;
    const UnitBox zone{ground.x0 - line.half, ground.y0 - line.half, ground.x1 + line.half,
                       ground.y1 + line.half};
    return meets(zone, line.box) ? lengthWithin(line.pieces, zone) : 0;
}

}  // namespace rt
