// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs on a screen as a label's place sees them: lines that give way
// under a label's ground, so that a label set on one hides what the pupil
// reads from it. A place is weighed by how much graph its ground hides, and
// a place over two graphs' crossing is never taken.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/runtime.h"

namespace rt {

// One graph: its pen's path (a dot every unit or two, the last its end, the
// end its label is asked by) and the same as straight pieces, which the
// weighing reads.
struct GraphLine {
    std::vector<Point> path;
    std::vector<Point> pieces;
    UnitBox box;     // the path's, widened by half the pen
    float half = 1;  // half the pen's width
};

// The path of pen dots as straight pieces, no dot farther than tolerance
// from them.
std::vector<Point> straightPieces(std::span<const Point> path, float tolerance);
// The pieces GraphLines keeps of a graph drawn along path.
std::vector<Point> graphPieces(std::span<const Point> path);

// The length of the pieces' line inside the box.
float lengthWithin(std::span<const Point> pieces, const UnitBox& box);

// The pieces' line without its last `cut` units (none where it is shorter).
std::vector<Point> shortOfEnd(std::span<const Point> pieces, float cut);

// Less line than this under a label's ground hides nothing a pupil misses:
// the pen's edge beside it.
constexpr float kHidesNone = 1;

// A label's own line may meet its ground this near the line's end, where
// it is read as the line's name.
constexpr float kOwnEndReach = 24;

// Where graphs cross, by the square of the screen each lies in, with the
// box of a square's crossings: a ground asks only the squares it covers,
// and a square whose crossings lie all in or all out of it at once (lines
// through one point cross there by the hundred).
class Crossings {
public:
    void add(Point p);
    void clear();
    // Whether a crossing lies in the box, its edges included.
    bool anyIn(const UnitBox& box) const;
    // Every crossing, in the order added.
    const std::vector<Point>& all() const { return all_; }
    // Whether pred holds for some crossing in the box, its edges included;
    // only those in the squares the box covers are asked.
    template <class Pred>
    bool anyIn(const UnitBox& b, Pred pred) const {
        if (used_.empty() || !(b.x0 <= b.x1 && b.y0 <= b.y1)) return false;
        const int r0 = row(b.y0), r1 = row(b.y1), c0 = column(b.x0), c1 = column(b.x1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (const Point& p : squares_[static_cast<std::size_t>(r * kColumns + c)].points)
                    if (p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1 && pred(p)) return true;
        return false;
    }

private:
    static constexpr float kSquare = 32;
    static constexpr int kColumns = 48, kRows = 32;  // past the screen, the edge squares
    struct Square {
        std::vector<Point> points;
        UnitBox box;
    };
    static int column(float x);
    static int row(float y);
    std::vector<Square> squares_ = std::vector<Square>(kColumns * kRows);
    std::vector<int> used_;  // the squares that hold any, to clear
    std::vector<Point> all_;
};

// The graphs by the squares of the screen their pieces pass within a pen's
// half of: a ground asks only those through the squares it covers.
class GraphSquares {
public:
    // The graph numbered graph (its place among the screen's).
    void add(std::uint32_t graph, const GraphLine& line);
    void clear();
    // The graphs whose pieces may pass within their pen's half of the box,
    // in the order added; the rest pass farther off.
    const std::vector<std::uint32_t>& near(const UnitBox& box) const;

private:
    static constexpr float kSquare = 32;
    static constexpr int kColumns = 48, kRows = 32;  // past the screen, the edge squares
    static constexpr float kRounding = 2;            // beyond the pen's half
    static int column(float x);
    static int row(float y);
    void addPiece(std::uint32_t graph, Point a, Point b, float reach);
    std::vector<std::vector<std::uint32_t>> squares_ =
        std::vector<std::vector<std::uint32_t>>(kColumns * kRows);
    std::vector<int> used_;  // the squares that hold any, to clear
    // Of each row, the columns whose squares hold any.
    std::array<std::uint64_t, kRows> held_{};
    static_assert(kColumns <= 64);
    // What near() found, and the question each graph was last found in.
    mutable std::vector<std::uint32_t> found_, seen_;
    mutable std::uint32_t question_ = 0;
};

// The graphs a screen holds, with the places where two of them cross.
class GraphLines {
public:
    // A graph drawn: its path of pen dots, its pen's width.
    void add(std::span<const Point> path, float width);
    // A straight graph (a line x = c) from a to b.
    void addStraight(Point a, Point b, float width);
    template <class Pred>
    void eraseIf(Pred pred) {
        if (std::erase_if(lines_, pred) > 0) crossAgain();
    }
    void clear() {
        lines_.clear();
        crossings_.clear();
        squares_.clear();
    }
    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    const std::vector<GraphLine>& all() const { return lines_; }
    const GraphLine& back() const { return lines_.back(); }
    // Where two of the graphs cross.
    const std::vector<Point>& crossings() const { return crossings_.all(); }
    // Whether pred holds for some crossing in the box, its edges included.
    template <class Pred>
    bool anyCrossingIn(const UnitBox& box, Pred pred) const {
        return crossings_.anyIn(box, pred);
    }

    // What a label's ground hides of the graphs: the length of line under
    // it, but for the last kOwnEndReach units of its own line (the one
    // ending at ownEnd, if any); -1 where it covers two graphs' crossing.
    float hiddenUnder(const UnitBox& ground, const Point* ownEnd) const;
    // The same of one graph alone, its crossings with the others counted.
    float hiddenUnder(const UnitBox& ground, const GraphLine& line) const;

private:
    void crossAgain();
    void crossWithOthers(const GraphLine& line);
    std::vector<GraphLine> lines_;
    Crossings crossings_;
    GraphSquares squares_;
};

}  // namespace rt
