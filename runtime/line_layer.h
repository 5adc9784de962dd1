// SPDX-License-Identifier: GPL-3.0-or-later
// The line layer: beside the picture, a byte a pixel saying what set the
// pixel last as far as lines go, and what lay under the lines, so that a
// label's ground clears the lines that give way and keeps everything else.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/palette.h"
#include "runtime/runtime.h"
#include "runtime/top_bits.h"

namespace rt {

// What set a pixel last, as the line layer keeps it. A line that gives way
// is 128 or more (a ground clears it, back to what lay under it), so that
// its pixels are found eight bytes at a time by their top bit; one drawn
// over a line of meaning goes back to that line, and one drawn over another
// that gives way (a graph over the grid) gives that line back where only a
// trim beside a ground takes it. No ground clears a line of meaning: the
// state is there for the checks that look for it. A line that gives way
// over the page, alone or over one other that gives way, says so in its
// state, that one's palette number with it (givesWayOnPage, and
// givesWayOverOnPage plus the number), so that most line pixels leave the
// layer under the lines untouched: each pixel row of an upright line is a
// cache line of the picture and one of the layer.
enum class LineState : std::uint8_t {
    none = 0,
    clearedGivesWay = 16,
    clearedMeaning = 32,
    meaning = 96,
    givesWayOverGivesWay = 160,
    givesWayOverMeaning = 200,
    givesWayOverOnPage = 224,  // to 239
    givesWayOnPage = 254,
    givesWay = 255,
};

constexpr bool givesWay(LineState s) { return static_cast<std::uint8_t>(s) >= 128; }
// A line that gives way over no other line, over the page or not.
constexpr bool givesWayAlone(LineState s) {
    return s == LineState::givesWay || s == LineState::givesWayOnPage;
}
// A line that gives way over another that gives way, over the page or not.
constexpr bool givesWayOver(LineState s) {
    return s == LineState::givesWayOverGivesWay || (static_cast<std::uint8_t>(s) & 0xF0) == 0xE0;
}
// Whether a line of meaning lies at the pixel, under a line that gives way or not.
constexpr bool meaningLies(LineState s) {
    // Without a branch, so that a row's test runs a vector at a time.
    return (s == LineState::meaning) | (s == LineState::givesWayOverMeaning);
}

// One pixel row of the line layer, read and set a pixel at a time as
// states, or scanned eight pixels at a time.
class LineRow {
public:
    explicit LineRow(std::uint8_t* bytes) : bytes_(bytes) {}
    LineState operator[](long col) const { return static_cast<LineState>(bytes_[col]); }
    void set(long col, LineState s) const { bytes_[col] = static_cast<std::uint8_t>(s); }
    void fill(long from, long to, LineState s) const {
        std::fill(bytes_ + from, bytes_ + to, static_cast<std::uint8_t>(s));
    }
    std::uint8_t* bytes() const { return bytes_; }

    // The first column of [from, to) where a line gives way, or to.
    long nextGivingWay(long from, long to) const;
    // The first and one past the last column of [from, to) where no line
    // gives way yet; an empty range when there is none.
    std::pair<long, long> notGivingWay(long from, long to) const;
    // Whether a line that gives way, of the colour pixel in the picture's
    // row, lies at each column of [from, to).
    bool allGivingWayOf(const std::uint32_t* picture, long from, long to, std::uint32_t pixel) const;

private:
    std::uint8_t* bytes_;
};

// Per pixel row, the columns [x0, x1) where something may be (x0 >= x1: none).
struct RowSpan {
    int x0 = 0, x1 = 0;
};
// Widens [from, to) to hold [a, b) (from >= to: nothing yet).
inline void widen(int& from, int& to, long a, long b) {
    const bool none = to <= from;
    from = none ? static_cast<int>(a) : std::min(from, static_cast<int>(a));
    to = none ? static_cast<int>(b) : std::max(to, static_cast<int>(b));
}
// Widens the rows' spans [y0, y1) to hold [x0, x1), and top and bottom to
// hold the rows.
inline void widen(std::vector<RowSpan>& rows, int& top, int& bottom, long x0, long y0, long x1, long y1) {
    for (long row = y0; row < y1; ++row) {
        RowSpan& span = rows[static_cast<std::size_t>(row)];
        widen(span.x0, span.x1, x0, x1);
    }
    widen(top, bottom, y0, y1);
}

// The picture's ARGB32 pixel rows, as the line layer reads and sets them
// beside its own bytes.
struct PictureRows {
    std::uint8_t* data = nullptr;
    long stride = 0;  // in bytes
    std::uint32_t* row(long r) const { return reinterpret_cast<std::uint32_t*>(data + r * stride); }
};

// A label's ground, in canvas pixels, with the number of the label that laid it.
struct Ground : PixelRect {
    int label = 0;
    // Whether a line that only skims its edge keeps its width there (a
    // label's own ground) or goes whole (a box cleared around a part of it).
    bool skimKeeps = false;
};

// An edge of a box as a trim walks it: length positions from the first,
// just outside the box, a step along at a time; outward is the step away
// from the box.
struct Edge {
    long col = 0, row = 0;
    long alongCol = 0, alongRow = 0;
    long outCol = 0, outRow = 0;
    long length = 0;
    long colAt(long i) const { return col + i * alongCol; }
    long rowAt(long i) const { return row + i * alongRow; }
    // The box's right, left, lower and upper edges, top to bottom and left
    // to right.
    static Edge right(long, long y0, long x1, long y1) { return {x1, y0, 0, 1, 1, 0, y1 - y0}; }
    static Edge left(long x0, long y0, long, long y1) { return {x0 - 1, y0, 0, 1, -1, 0, y1 - y0}; }
    static Edge below(long x0, long, long x1, long y1) { return {x0, y1, 1, 0, 0, 1, x1 - x0}; }
    static Edge above(long x0, long y0, long x1, long) { return {x0, y0 - 1, 1, 0, 0, -1, x1 - x0}; }
};

// How far beside a ground what is left of a line it cut across may reach
// and still be cleared, in logical units: more is the line going on.
constexpr long kSliver = 6;

class LineLayer {
public:
    // A layer of width x height canvas pixels, scale of them a logical unit,
    // with no line yet. Throws FatalError when its memory cannot be had.
    // What a ground or a trim takes from a line that gives way is added to
    // given, each pixel by its index in the layer (row * width + col) with
    // the colour the line gave it (opaque), in the order taken, with the
    // number of the label whose ground took it.
    using Taken = std::pair<std::size_t, std::uint32_t>;
    LineLayer(int scale, int width, int height, std::vector<std::pair<int, Taken>>& given);
    ~LineLayer();
    LineLayer(const LineLayer&) = delete;
    LineLayer& operator=(const LineLayer&) = delete;

    LineRow row(long r) const { return LineRow(bytes_ + r * stride_); }
    // The bytes from one row to the next, in the layer and under it alike.
    long stride() const { return stride_; }
    LineState at(long col, long r) const { return row(r)[col]; }
    // Under the lines, a palette number in each half of a byte (beneathOf,
    // lowerOf). Beneath: for each line pixel, the colour that the pixel had
    // before the first line over it, which a ground shows where it clears
    // the line; taken from the picture as the pixel becomes a line pixel,
    // meaningless where the layer holds no line, so never cleared. Lower:
    // where a line that gives way lies over another (givesWayOverGivesWay),
    // the palette number of the one under it; meaningless elsewhere. Where
    // the state says what lies under a line, the byte is meaningless too.
    std::uint8_t* underRow(long r) const { return under_ + r * stride_; }
    static constexpr std::uint8_t kPage = 15;  // the page's palette number
    static constexpr std::uint8_t beneathOf(std::uint8_t under) { return under & 0x0F; }
    static constexpr std::uint8_t lowerOf(std::uint8_t under) { return under >> 4; }
    // Whether the state of a line pixel says it lies on the page.
    static constexpr bool onPage(LineState kind) {
        return kind == LineState::givesWayOnPage || (static_cast<std::uint8_t>(kind) & 0xF0) == 0xE0;
    }
    // What lies under the line pixel of state kind: the page, or beneath;
    // and the line under a line that gives way over another.
    static constexpr std::uint8_t beneathOf(LineState kind, std::uint8_t under) {
        return onPage(kind) ? kPage : beneathOf(under);
    }
    static constexpr std::uint8_t lowerOf(LineState kind, std::uint8_t under) {
        return kind == LineState::givesWayOverGivesWay ? lowerOf(under)
                                                       : static_cast<std::uint8_t>(kind) & 0x0F;
    }
    // Under a line pixel about to be no line that gives way while the
    // layer may give it back (clearedGivesWay): what lies under it, kept
    // under it where its state said so.
    static void keepBeneath(LineState kind, std::uint8_t& under) {
        if (onPage(kind)) setBeneath(under, kPage);
    }
    static void setBeneath(std::uint8_t& under, std::uint8_t number) {
        under = static_cast<std::uint8_t>((under & 0xF0) | number);
    }
    static void setLower(std::uint8_t& under, std::uint8_t number) {
        under = static_cast<std::uint8_t>((under & 0x0F) | (number << 4));
    }

    // A line pixel (of colour) from now on: what the picture holds there is
    // what lies under it, unless it is a line pixel already; a line that
    // gives way over another of another colour keeps that line's palette
    // number in under's lower half, for a trim beside a ground to show.
    static void becomeLine(const std::uint32_t* picture, std::uint8_t* state, std::uint8_t* under,
                           LineRole role, std::uint32_t colour) {
        LineRow kind(state);
        if (role == LineRole::meaning) {
            kind.set(0, LineState::meaning);
            return;
        }
        if (givesWay(kind[0])) {
            if (givesWayAlone(kind[0]) && ((*picture ^ colour) & 0xFFFFFFu) != 0) {
                const std::uint8_t lower = paletteNumber(*picture);
                if (kind[0] == LineState::givesWayOnPage) {
                    kind.set(0, static_cast<LineState>(
                                    static_cast<std::uint8_t>(LineState::givesWayOverOnPage) | lower));
                    return;
                }
                setLower(*under, lower);
                kind.set(0, LineState::givesWayOverGivesWay);
            }
            return;
        }
        if (kind[0] != LineState::meaning && ((*picture ^ pixelOf(paletteColour(kPage))) & 0xFFFFFFu) == 0) {
            kind.set(0, LineState::givesWayOnPage);
            return;
        }
        setBeneath(*under, paletteNumber(*picture));
        kind.set(0, kind[0] == LineState::meaning ? LineState::givesWayOverMeaning : LineState::givesWay);
    }

    // A line that gives way stopped at a ground where no line was: as if
    // the ground had cleared it, what lies under it kept, for a trim beside
    // the ground may give it back.
    static void stopLine(const std::uint32_t* picture, std::uint8_t* state, std::uint8_t* under) {
        setBeneath(*under, paletteNumber(*picture));
        LineRow(state).set(0, LineState::clearedGivesWay);
    }

    // Cairo draws into the layer only through eraser(), which sets no line
    // where it draws; elsewhere the layer is written directly, Cairo told
    // before it draws there (markDirty) and waited for after (flush).
    cairo_t* eraser() const { return eraser_; }
    void flush() const { cairo_surface_flush(layer_); }
    void markDirty() const { cairo_surface_mark_dirty(layer_); }
    void flushUnder() const { cairo_surface_flush(underSurface_); }
    void markUnderDirty() const { cairo_surface_mark_dirty(underSurface_); }

    // Where the layer may hold a line: per pixel row, the columns [x0, x1);
    // rows top() to bottom() (exclusive) may have some. Everything that
    // sets a line reaches the rows over it; the layer holds no line outside
    // them, so that a clear, and an operation that is no line, touch only
    // where lines have been.
    void reach(long r, long x0, long x1) { widen(rows_, top_, bottom_, x0, r, x1, r + 1); }
    // reach() for many runs at once: each row's span widened as a run
    // reaches it (widen), then the rows they lie in, y0 to y1.
    RowSpan* spans() { return rows_.data(); }
    void reachRows(long y0, long y1) { widen(top_, bottom_, y0, y1); }
    const RowSpan& span(long r) const { return rows_[static_cast<std::size_t>(r)]; }
    int top() const { return top_; }
    int bottom() const { return bottom_; }
    bool empty() const { return bottom_ <= top_; }
    // The box of the pixels of the box lines may have set; empty when none.
    PixelRect within(long x0, long y0, long x1, long y1) const;
    // Over the pixel rows of box (logical units) where lines lie:
    // f(row, from, to) for the columns a line may reach; stops at the first
    // that returns true, and says whether one did.
    template <class F>
    bool forRows(const UnitBox& box, F f) const;

    // Counts the changes to the layer: whatever writes it must count, as a
    // trim skipped or narrowed on a stale count leaves a sliver.
    std::uint64_t changes() const { return changes_; }
    void changed() { ++changes_; }

    // No line anywhere, no ground, no trim.
    void clear();

    // A pen dot of a line that gives way, in colour pixel, over [from, to)
    // of the row r whose picture pixels are target: the pixels within the
    // grounds near (those the dot may meet) stay as they are, a line the
    // ground cleared there.
    void givingWayDot(std::uint32_t* target, long r, long from, long to, std::uint32_t pixel,
                      std::span<const Ground> near);

    // The grounds on the screen: where lines stay cleared, and stop, until
    // an erase, a fill or a lift takes the ground. A label's record (in the
    // labels' store) says which are its own; the number here is only whom
    // the news of the pixels a ground takes goes to.
    const std::vector<Ground>& grounds() const { return grounds_; }
    // Drops the grounds for which drop(ground) is true: lines may cross
    // where they stood.
    template <class Drop>
    void dropGrounds(Drop drop) {
        std::erase_if(grounds_, drop);
    }
    // Clears the lines that give way within the box, the part of it within
    // the layer, back to what lay under them, and trims beside it; it
    // becomes one of the grounds, label's. Returns the box, what the trim
    // changed beside it in second; an empty box when it lies outside.
    std::pair<PixelRect, PixelRect> layGround(PictureRows picture, PixelRect box, int label, bool skimKeeps);
    // Clears what is left of a line that gives way, cut across its width,
    // beside the ground: a sliver would read as a stroke of the label.
    // With changed, only the pixels within it have changed in the layer
    // since the layer's change count was since, and none of them has
    // stopped being a line that gives way. Returns the box of the pixels it
    // changed (empty when none).
    PixelRect trim(PictureRows picture, const Ground& ground, const PixelRect* changed = nullptr,
                   std::uint64_t since = 0);

    // One trim beside a ground: the rules by which what a ground left of a
    // line goes, each over positions [from, to) of an edge of the ground.
    class Trim;

private:
    // givingWayDot away from the grounds: whether a pixel changed in the layer.
    bool dotOverLine(std::uint32_t* target, long r, long from, long to, std::uint32_t pixel);
    // ... and across them: whether a pixel changed in the layer or the picture.
    bool dotBesideGrounds(std::uint32_t* target, long r, long from, long to, std::uint32_t pixel,
                          std::span<const Ground> near);

    int scale_, width_, height_;
    // An A8 surface as large as the picture, a LineState a byte, and
    // another for what lies under the lines, both its palette numbers in one
    // byte: a run's first touch of a page costs more than the drawing it
    // holds.
    cairo_surface_t* layer_ = nullptr;
    cairo_t* eraser_ = nullptr;
    cairo_surface_t* underSurface_ = nullptr;
    std::uint8_t* bytes_ = nullptr;
    std::uint8_t* under_ = nullptr;
    long stride_ = 0;
    std::vector<RowSpan> rows_;
    int top_ = 0, bottom_ = 0;
    std::uint64_t changes_ = 0;
    std::vector<std::pair<int, Taken>>& given_;
    // What a ground or a trim takes goes straight to the end of given_, with
    // no label yet: pending_ counts those (took adds, handOver names their
    // label and empties it).
    std::size_t pending_ = 0;
    void took(long col, long row, std::uint32_t colour) {
        given_.push_back({0, {static_cast<std::size_t>(row * width_ + col), colour | 0xFF000000u}});
        ++pending_;
    }
    void handOver(int label);
    std::vector<Ground> grounds_;
    // For each ground trimmed since the last clear, the change count when
    // its trim ended: a trim leaves nothing that a trim would clear.
    struct Trimmed {
        PixelRect ground;
        std::uint64_t at;
    };
    std::vector<Trimmed> trimmed_;
    // The trims' lists, kept for their memory: the rests along an edge, and
    // the cleared columns of the rows a trim looks at; the marks of the
    // pieces a trim follows (numbered on from trim to trim, so never cleared
    // between them), and the pieces' pixels.
    std::vector<long> runs_, rests_;
    std::vector<std::pair<long, long>> rowCleared_;
    std::vector<std::uint32_t> seen_;
    std::uint32_t seenMark_ = 0;
    std::vector<std::pair<long, long>> piecePixels_, todo_;
};

class LineLayer::Trim {
public:
    Trim(LineLayer& layer, PictureRows picture, const Ground& ground);
    // What it takes waits in the layer for the ground's label: the caller
    // hands it over (handOver) once the trim is done, not a destructor,
    // which no exception may leave.

    // Whether a line stands at position i of the edge with its inner
    // neighbour cleared: where a rest may start.
    bool cutAt(const Edge& e, long i) const {
        const long col = e.colAt(i), row = e.rowAt(i);
        return givesWay(layer_.at(col, row)) &&
               layer_.at(col - e.outCol, row - e.outRow) == LineState::clearedGivesWay;
    }
    // How far the line cut at position i runs on outward: 0 when there is
    // none, it runs farther than limit, or it goes on through a line of its
    // colour that crosses it. Most positions beside a ground have none (no
    // line there, or one not cut: a trim cleared the rest already, or the
    // line ends short of it), which is told without a call.
    long restLength(const Edge& e, long i, long limit) const {
        return cutAt(e, i) ? restOfCut(e, i, limit) : 0;
    }

    // Every rule along an edge, from what a trim beside a pen dot need look
    // at: positions [from, to).
    void edge(const Edge& e, long from, long to);
    // A short rest goes: what is left beside the ground of a line it cut
    // across, reaching no further than a sliver.
    void shortRestsGo(const Edge& e, long from, long to);
    // A thin strand whose rests all end near goes whole: a line cut across
    // beside the ground that ends within a piece, squarely and in the open.
    void endingStrandsGo(const Edge& e, long from, long to);
    // Along a label's own ground, runs of short rests: a line along the edge
    // the margin only skims gets its width back (skimmed), one grazing the
    // ground's corner keeps its rest (grazesCorner), any other rest goes.
    // cut is the first position of [from, to) where a rest may start.
    void runsAlongEdge(const Edge& e, long from, long cut, long to);
    // Whether the run of rests [i, j) is a line along the edge that the
    // margin only skims: longer than a sliver, no more than a unit deep.
    bool skimmed(const Edge& e, long i, long j) const;
    // Whether the run of rests [i, j), their lengths in runs from a, is a
    // line that runs on past the ground's corner, the ground having taken
    // less of its width than stands beside it.
    bool grazesCorner(const Edge& e, long i, long j, const long* runs) const;
    // Pieces cut off inside the band go: a piece of a line that the ground,
    // another or what was drawn over the line cut off from it, within a
    // sliver of the ground and touching what was cleared, no longer than a
    // piece. Only those starting within look.
    void cutOffPiecesGo(PixelRect look);

    // The band the pieces lie in: the ground widened by a sliver, within the layer.
    PixelRect band() const;
    // The box of the pixels cleared, and of those cleared or given back.
    const PixelRect& cleared() const { return cleared_; }
    PixelRect changed() const;

private:
    // restLength where a line is cut.
    long restOfCut(const Edge& e, long i, long limit) const;
    // No line that gives way at the pixel any more: what lay under it shows.
    void clearAt(long col, long row);
    void clearRest(const Edge& e, long i, long n);
    // The width the margin took from a line at position i, given back.
    void giveBack(const Edge& e, long i);
    // The end of the strand of cut positions from i.
    long strandEnd(const Edge& e, long i) const;
    // Whether the strand [i, j) ends within a piece; its rests in rests_.
    bool strandEnds(const Edge& e, long i, long j);
    bool passesCorner(const Edge& e, long i, long j) const;
    // The first k of [from, to) for which the pixel k steps of (dc, dr) on
    // from (col, row) is no line that gives way of colour; to if none.
    long runOf(long col, long row, long dc, long dr, long from, long to, std::uint32_t colour) const;
    // How far colour reaches across the edge's outward line at (col, row),
    // to side 1 or -1: 1 and on, up to k0 and a little beyond.
    long across(const Edge& e, long col, long row, long k0, long side, std::uint32_t colour) const;
    bool inside(long col, long row) const { return col >= 0 && row >= 0 && col < width_ && row < height_; }
    std::uint32_t colourAt(long col, long row) const { return picture_.row(row)[col] & 0xFFFFFFu; }
    // The piece of the band from (col, row), its pixels marked and listed
    // in piecePixels_: whether it meets one that goes on (a piece marked
    // first or later, still standing) or the band's border.
    bool followPiece(long col, long row, const PixelRect& band, std::uint32_t first);
    // Whether a straight run of line pixels from (col, row), across or
    // aslant, leaves the band: its piece goes on, as followPiece would find
    // by following all of it.
    bool runsOutOf(long col, long row, const PixelRect& band) const;
    // Whether the piece listed spans more than a reading piece.
    bool pieceLong() const;
    std::uint32_t& seenAt(long col, long row, const PixelRect& band);
    bool touchesCleared(long col, long row) const;
    // For each row of near, the columns [first, last) of its cleared pixels
    // within near's columns (first >= last: none).
    void findCleared(const PixelRect& near);

    LineLayer& layer_;
    PictureRows picture_;
    const Ground ground_;  // a copy: a trim may outlive the ground it was asked about
    long width_, height_, scale_, sliver_, piece_;
    PixelRect cleared_, givenBack_;
};

inline long LineRow::nextGivingWay(long from, long to) const { return topbits::firstSet(bytes_, from, to); }

inline std::pair<long, long> LineRow::notGivingWay(long from, long to) const {
    return topbits::clearRange(bytes_, from, to);
}

inline bool LineRow::allGivingWayOf(const std::uint32_t* picture, long from, long to,
                                    std::uint32_t pixel) const {
    // Four at a time, with a branch a group.
    long col = from;
    for (; col + 4 <= to; col += 4) {
        const std::uint32_t differ = (picture[col] ^ pixel) | (picture[col + 1] ^ pixel) |
                                     (picture[col + 2] ^ pixel) | (picture[col + 3] ^ pixel);
        if ((bytes_[col] & bytes_[col + 1] & bytes_[col + 2] & bytes_[col + 3] & 0x80u) == 0 ||
            (differ & 0xFFFFFFu) != 0)
            return false;
    }
    for (; col < to; ++col)
        if (!givesWay((*this)[col]) || ((picture[col] ^ pixel) & 0xFFFFFFu) != 0) return false;
    return true;
}

template <class F>
bool LineLayer::forRows(const UnitBox& box, F f) const {
    const long x0 = std::max(0L, static_cast<long>(std::floor(box.x0 * scale_))),
               y0 = std::max<long>(top_, static_cast<long>(std::floor(box.y0 * scale_))),
               x1 = std::min<long>(width_, static_cast<long>(std::ceil(box.x1 * scale_))),
               y1 = std::min<long>(bottom_, static_cast<long>(std::ceil(box.y1 * scale_)));
    for (long r = y0; r < y1; ++r) {
        const RowSpan& s = span(r);
        const long from = std::max<long>(x0, s.x0), to = std::min<long>(x1, s.x1);
        if (from < to && f(r, from, to)) return true;
    }
    return false;
}

}  // namespace rt
