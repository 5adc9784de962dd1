// SPDX-License-Identifier: GPL-3.0-or-later
// The line layer's trim beside a label's ground, a rule at a time, on a small
// layer at one pixel a unit: a sliver reaches 6 pixels, a reading piece 12.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "runtime/line_layer.h"

namespace {

using rt::Edge;
using rt::Ground;
using rt::LineLayer;
using rt::LineState;

constexpr int kSize = 48;
constexpr std::uint32_t kPage = rt::pixelOf(rt::kPalette[15]);
constexpr std::uint32_t kInk = rt::pixelOf(rt::kPalette[7]);

// A layer with its picture, lines drawn on it as boxes of pixels, and a
// ground laid without its trim, so that each rule is tried alone.
class Layer {
public:
    Layer() : layer_(1, kSize, kSize, given_) {}

    // A line that gives way over [x0, x1) x [y0, y1), over what the picture
    // holds there (the page unless painted).
    void line(long x0, long y0, long x1, long y1, std::uint32_t colour = kInk) {
        for (long r = y0; r < y1; ++r) {
            for (long c = x0; c < x1; ++c) {
                LineLayer::becomeLine(&picture_[r * kSize + c], layer_.row(r).bytes() + c,
                                      layer_.underRow(r) + c, rt::LineRole::givesWay, colour);
                picture_[r * kSize + c] = colour;
            }
            layer_.reach(r, x0, x1);
        }
    }
    // Something that is no line, in colour, at (col, row).
    void paint(long col, long row, std::uint32_t colour) { picture_[row * kSize + col] = colour; }
    std::uint32_t pixel(long col, long row) const { return picture_[row * kSize + col]; }
    // The ground's clearing, as a label's ground clears the lines under it.
    Ground ground(int x0, int y0, int x1, int y1, bool skimKeeps = true) {
        for (long r = y0; r < y1; ++r)
            for (long c = x0; c < x1; ++c)
                if (rt::givesWay(layer_.at(c, r))) {
                    layer_.row(r).set(c, LineState::clearedGivesWay);
                    picture_[r * kSize + c] = kPage;
                }
        Ground g;
        static_cast<rt::PixelRect&>(g) = {x0, y0, x1, y1};
        g.label = 1;
        g.skimKeeps = skimKeeps;
        return g;
    }
    LineLayer::Trim trim(const Ground& g) { return LineLayer::Trim(layer_, pictureRows(), g); }
    rt::PictureRows pictureRows() {
        return {reinterpret_cast<std::uint8_t*>(picture_.data()), kSize * sizeof(std::uint32_t)};
    }

    // Whether a line still stands at each pixel of [x0, x1) x [y0, y1), in
    // the picture too; or, with standing false, none at any of them.
    bool lines(long x0, long y0, long x1, long y1, bool standing = true) const {
        for (long r = y0; r < y1; ++r)
            for (long c = x0; c < x1; ++c)
                if (rt::givesWay(layer_.at(c, r)) != standing ||
                    (picture_[r * kSize + c] == kInk) != standing)
                    return false;
        return true;
    }

    LineLayer& layer() { return layer_; }
    // What the grounds took: each pixel with the label, its column, row and colour.
    std::vector<std::tuple<int, long, long, std::uint32_t>> taken() const {
        std::vector<std::tuple<int, long, long, std::uint32_t>> out;
        for (const auto& [label, pixel] : given_)
            out.push_back({label, static_cast<long>(pixel.first % kSize),
                           static_cast<long>(pixel.first / kSize), pixel.second});
        return out;
    }

private:
    std::vector<std::pair<int, LineLayer::Taken>> given_;
    LineLayer layer_;
    std::vector<std::uint32_t> picture_ = std::vector<std::uint32_t>(kSize * kSize, kPage);
};

// The ground of every case: [10, 20) x [10, 20).
constexpr int kX0 = 10, kY0 = 10, kX1 = 20, kY1 = 20;
const Edge kRight = Edge::right(kX0, kY0, kX1, kY1), kLeft = Edge::left(kX0, kY0, kX1, kY1),
           kAbove = Edge::above(kX0, kY0, kX1, kY1);

TEST(LineTrim, AShortRestGoes) {
    // A line cut across beside the ground: what is left of it within a
    // sliver goes, a longer rest is the line going on, and a rest that runs
    // into a line of its colour crossing it goes on as that line.
    const struct {
        const char* what;
        long end;         // where the line across ends
        long crossingAt;  // a line of the same colour crossing it there (0: none)
        bool goes;
    } kCases[] = {
        {"a rest of 4", 24, 0, true},
        {"a rest of 6", 26, 0, true},
        {"a rest of 7", 27, 0, false},
        {"a rest of 4 across a line", 24, 22, false},
    };
    for (const auto& k : kCases) {
        Layer l;
        l.line(0, 15, k.end, 16);
        if (k.crossingAt > 0) l.line(k.crossingAt, 0, k.crossingAt + 1, kSize);
        LineLayer::Trim t = l.trim(l.ground(kX0, kY0, kX1, kY1, false));
        EXPECT_EQ(t.restLength(kRight, 5, 6) > 0, k.goes) << k.what;
        t.shortRestsGo(kRight, 0, kRight.length);
        EXPECT_TRUE(l.lines(kX1, 15, k.end, 16, !k.goes)) << k.what;
        EXPECT_TRUE(l.lines(0, 15, kX0, 16)) << k.what << ": the far side is no rest";
    }
}

TEST(LineTrim, AThinStrandWhoseRestsAllEndNearGoesWhole) {
    // Beyond a sliver but within a piece, a line cut across goes whole when
    // it is thin and ends squarely in the open; a wide one, one that runs
    // past a piece or one that ends aslant stays.
    const struct {
        const char* what;
        long y0, y1, end, lastRowEnd;  // the line's rows, where it ends, and where its last row does
        bool goes;
    } kCases[] = {
        {"one row to 30", 15, 16, 30, 30, true},
        {"two rows to 31", 14, 16, 31, 31, true},
        {"three rows to 30", 14, 17, 30, 30, false},
        {"one row to 33", 15, 16, 33, 33, false},
        {"two rows ending 3 apart", 14, 16, 28, 31, false},
    };
    for (const auto& k : kCases) {
        Layer l;
        l.line(0, k.y0, k.end, k.y1 - 1);
        l.line(0, k.y1 - 1, k.lastRowEnd, k.y1);
        LineLayer::Trim t = l.trim(l.ground(kX0, kY0, kX1, kY1));
        t.endingStrandsGo(kRight, 0, kRight.length);
        EXPECT_TRUE(l.lines(kX1, k.y0, k.end, k.y1 - 1, !k.goes)) << k.what;
        EXPECT_TRUE(l.lines(kX1, k.y1 - 1, k.lastRowEnd, k.y1, !k.goes)) << k.what;
    }
}

TEST(LineTrim, ASkimmedEdgeLineGetsItsWidthBack) {
    // A line along the ground's upper edge whose lower row the margin took:
    // two rows thick, the margin only skimmed it, and the row comes back;
    // three, the ground reaches under it, and the row above goes too.
    for (const long thick : {2L, 3L}) {
        Layer l;
        l.line(0, kY0 - 1, kSize, kY0 - 1 + thick);
        LineLayer::Trim t = l.trim(l.ground(kX0, kY0, kX1, kY1));
        EXPECT_EQ(t.skimmed(kAbove, 0, kAbove.length), thick == 2) << thick;
        t.runsAlongEdge(kAbove, 0, 0, kAbove.length);
        EXPECT_TRUE(l.lines(kX0, kY0, kX1, kY0 + 1, thick == 2)) << thick << ": the row the margin took";
        EXPECT_TRUE(l.lines(kX0, kY0 - 1, kX1, kY0, thick == 2)) << thick << ": the row above";
        EXPECT_TRUE(l.lines(0, kY0 - 1, kX0, kY0)) << thick << ": beside the ground";
    }
}

TEST(LineTrim, ALineGrazingACornerKeepsItsRest) {
    // A line three columns wide down the ground's left edge, the ground
    // taking one of them for 5 rows: where the line goes on past the
    // ground's corner it only passes it, and keeps the rest of its width;
    // where it starts beside the ground its rests go.
    for (const long top : {0L, 12L}) {
        Layer l;
        l.line(kX0 - 2, top, kX0 + 1, 15);
        LineLayer::Trim t = l.trim(l.ground(kX0, kY0, kX1, kY1));
        const long from = std::max(top, static_cast<long>(kY0)) - kY0;
        long runs[5] = {2, 2, 2, 2, 2};
        EXPECT_EQ(t.grazesCorner(kLeft, from, 5, runs), top == 0) << top;
        t.runsAlongEdge(kLeft, 0, from, kLeft.length);
        EXPECT_TRUE(l.lines(kX0 - 2, std::max(top, 10L), kX0, 15, top == 0)) << top;
    }
}

TEST(LineTrim, PiecesCutOffInsideTheBandGo) {
    // What is left of a line beside the ground, cut off from the rest of it,
    // goes when it lies within the band a sliver around the ground (to 26);
    // a line that reaches out of the band goes on, straight or bent.
    const struct {
        const char* what;
        long end;   // where the line across ends
        long down;  // a line down from its end to there (0: none)
        bool goes;
    } kCases[] = {
        {"a rest within the band", 24, 0, true},
        {"a line out of the band", 40, 0, false},
        {"a line bent out of the band", 24, 40, false},
        {"a line bent within the band", 24, 25, true},
    };
    for (const auto& k : kCases) {
        Layer l;
        l.line(12, 15, k.end, 16);
        if (k.down > 0) l.line(k.end - 1, 15, k.end, k.down);
        LineLayer::Trim t = l.trim(l.ground(kX0, kY0, kX1, kY1));
        t.cutOffPiecesGo(t.band());
        EXPECT_TRUE(l.lines(kX1, 15, k.end, 16, !k.goes)) << k.what;
        if (k.down > 0) {
            EXPECT_TRUE(l.lines(k.end - 1, 16, k.end, k.down, !k.goes)) << k.what;
        }
    }
}

TEST(LineTrim, ATrimTakesWhatItClearsForTheLabelAndIsNotRepeated) {
    // A line across a ground, a rest of 4 beyond it and of 20 before it.
    Layer l;
    l.line(0, 15, 34, 16);
    const auto [ground, trimmed] = l.layer().layGround(l.pictureRows(), {20, 10, 30, 20}, 3, false);
    EXPECT_EQ(ground, (rt::PixelRect{20, 10, 30, 20}));
    EXPECT_EQ(trimmed, (rt::PixelRect{30, 15, 34, 16}));
    EXPECT_TRUE(l.lines(20, 15, 34, 16, false));
    EXPECT_TRUE(l.lines(0, 15, 20, 16));
    // Under the ground and beside it, each pixel the line gave, for the label.
    ASSERT_EQ(l.taken().size(), 14u);
    for (const auto& [label, col, row, colour] : l.taken()) {
        EXPECT_EQ(label, 3);
        EXPECT_EQ(row, 15);
        EXPECT_EQ(colour, kInk);
    }
    // Nothing changed since: the trim has nothing to do.
    EXPECT_TRUE(l.layer().trim(l.pictureRows(), l.layer().grounds().front()).empty());
}

TEST(LineLayerUnder, AGroundShowsWhatLayUnderTheLinesItClears) {
    // Wherever the layer keeps what lies under a line (in its state for the
    // page, beside it otherwise), a ground clearing the line shows that; a
    // line stopped at a ground where no line was keeps it too, for a trim
    // may give the line back there before another ground clears it.
    constexpr std::uint32_t kFill = rt::pixelOf(rt::kPalette[11]);
    const struct {
        const char* what;
        std::uint32_t under;
        bool stopped;
    } kCases[] = {
        {"a line on the page", kPage, false},
        {"a line over a fill", kFill, false},
        {"a line stopped on the page, given back", kPage, true},
        {"a line stopped over a fill, given back", kFill, true},
    };
    for (const auto& k : kCases) {
        Layer l;
        l.paint(5, 5, k.under);
        if (k.stopped) {
            std::uint32_t at = l.pixel(5, 5);
            LineLayer::stopLine(&at, l.layer().row(5).bytes() + 5, l.layer().underRow(5) + 5);
            EXPECT_EQ(l.layer().at(5, 5), LineState::clearedGivesWay) << k.what;
            l.layer().row(5).set(5, LineState::givesWay);
            l.paint(5, 5, kInk);
            l.layer().reach(5, 5, 6);
        } else {
            l.line(5, 5, 6, 6);
        }
        l.layer().layGround(l.pictureRows(), {4, 4, 7, 7}, 2, false);
        EXPECT_EQ(l.pixel(5, 5), k.under) << k.what;
        EXPECT_EQ(l.layer().at(5, 5), LineState::clearedGivesWay) << k.what;
    }
}

TEST(LineLayerUnder, ARestOverAnotherLineGivesThatLineBack) {
    // Beside the ground the line under the rest that goes stays, on the
    // page or over a fill alike.
    constexpr std::uint32_t kOther = rt::pixelOf(rt::kPalette[5]);
    for (const std::uint32_t under : {kPage, rt::pixelOf(rt::kPalette[11])}) {
        Layer l;
        for (long c = 0; c < 24; ++c) l.paint(c, 15, under);
        l.line(0, 15, 24, 16);
        l.line(20, 15, 24, 16, kOther);
        LineLayer::Trim t = l.trim(l.ground(kX0, kY0, kX1, kY1, false));
        t.shortRestsGo(kRight, 0, kRight.length);
        EXPECT_TRUE(l.lines(20, 15, 24, 16)) << "the line under it, in its own colour";
        l.layer().layGround(l.pictureRows(), {19, 14, 25, 17}, 2, false);
        for (long c = 20; c < 24; ++c) EXPECT_EQ(l.pixel(c, 15), under) << "and under that, what lay there";
    }
}

}  // namespace
