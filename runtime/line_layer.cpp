// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/line_layer.h"

#include <limits>

#include "runtime/messages.h"
#include "runtime/reading_rules.h"
#include "runtime/surfaces.h"

namespace rt {

LineLayer::LineLayer(int scale, int width, int height, std::vector<std::pair<int, Taken>>& given)
    : scale_(scale), width_(width), height_(height), given_(given) {
    // New image surfaces are all 0: the layer starts without lines, and the
    // pages of both stay untouched until a line is drawn there.
    layer_ = newSurface(CAIRO_FORMAT_A8, width, height, "the line layer");
    eraser_ = canvasContext(layer_, scale, "the line layer");
    cairo_set_operator(eraser_, CAIRO_OPERATOR_SOURCE);
    try {
        underSurface_ = newSurface(CAIRO_FORMAT_A8, width, height, "what lies under the lines");
    } catch (...) {
        cairo_destroy(eraser_);
        cairo_surface_destroy(layer_);
        throw;
    }
    bytes_ = cairo_image_surface_get_data(layer_);
    under_ = cairo_image_surface_get_data(underSurface_);
    // The line layer and the layer under the lines are alike in size and format: one stride.
    stride_ = cairo_image_surface_get_stride(layer_);
    rows_.resize(static_cast<std::size_t>(height));
}

LineLayer::~LineLayer() {
    cairo_destroy(eraser_);
    cairo_surface_destroy(layer_);
    cairo_surface_destroy(underSurface_);
}

PixelRect LineLayer::within(long x0, long y0, long x1, long y1) const {
    PixelRect lines{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x0), static_cast<int>(y0)};
    for (long r = std::max<long>(y0, top_), end = std::min<long>(y1, bottom_); r < end; ++r) {
        const RowSpan& s = span(r);
        const int from = std::max(s.x0, static_cast<int>(x0)), to = std::min(s.x1, static_cast<int>(x1));
        if (from >= to) continue;
        lines.x0 = std::min(lines.x0, from);
        lines.x1 = std::max(lines.x1, to);
        lines.y0 = std::min(lines.y0, static_cast<int>(r));
        lines.y1 = std::max(lines.y1, static_cast<int>(r) + 1);
    }
    return lines;
}

void LineLayer::handOver(int label) {
    // The pixels taken since the last hand-over end given_, as yet no one's.
    const auto from = given_.end() - static_cast<long>(pending_);
    pending_ = 0;
    if (label > 0)
        for (auto it = from; it != given_.end(); ++it) it->first = label;
    else
        given_.erase(from, given_.end());
}

void LineLayer::clear() {
    ++changes_;
    for (int r = top_; r < bottom_; ++r) {
        RowSpan& s = rows_[static_cast<std::size_t>(r)];
        if (s.x1 > s.x0) row(r).fill(s.x0, s.x1, LineState::none);
        s = {};
    }
    top_ = bottom_ = 0;
    trimmed_.clear();
    grounds_.clear();
}
void LineLayer::givingWayDot(std::uint32_t* target, long r, long from, long to, std::uint32_t pixel,
                             std::span<const Ground> near) {
    const bool crossesGround = std::any_of(near.begin(), near.end(), [&](const PixelRect& g) {
        return r >= g.y0 && r < g.y1 && from < g.x1 && g.x0 < to;
    });
    if (crossesGround ? !dotBesideGrounds(target, r, from, to, pixel, near)
                      : !dotOverLine(target, r, from, to, pixel))
        return;
    // Pixels that are lines already lie within the rows' reach.
    reach(r, from, to);
    ++changes_;
}

bool LineLayer::dotOverLine(std::uint32_t* target, long r, long from, long to, std::uint32_t pixel) {
    const LineRow kinds = row(r);
    std::uint8_t* under = underRow(r);
    // The line's earlier dots cover the row in its colour: nothing changes
    // (most rows of a graph's next dot).
    if (kinds.allGivingWayOf(target, from, to, pixel)) return false;
    // A graph's next dot lies nearly all over the line drawn so far, whose
    // pixels change only in the picture: the new ones lie between the first
    // and the last that are no line yet.
    const auto [first, last] = kinds.notGivingWay(from, to);
    bool fresh = first < last;
    // Another line that gives way may lie under this one (one of another
    // colour; the line's own earlier dots are not). (Or'd without a branch:
    // the row is seldom over one.)
    std::uint32_t differ = 0;
    for (long col = from; col < to; ++col) differ |= givesWayAlone(kinds[col]) ? target[col] ^ pixel : 0;
    if ((differ & 0xFFFFFFu) != 0) {
        for (long col = from; col < to; ++col)
            if (givesWayAlone(kinds[col]))
                becomeLine(target + col, kinds.bytes() + col, under + col, LineRole::givesWay, pixel);
        fresh = true;
    }
    // The new pixels lie scattered along a dot's edge, nearly all of them
    // on the page, which their state says; under any other, what lies
    // there is kept.
    for (long col = first; col < last; ++col) {
        const LineState kind = kinds[col];
        if (givesWay(kind)) continue;
        if (kind != LineState::meaning && (target[col] & 0xFFFFFFu) == 0xFFFFFFu) {
            kinds.set(col, LineState::givesWayOnPage);
            continue;
        }
        under[col] = paletteNumber(target[col]);
        kinds.set(col, kind == LineState::meaning ? LineState::givesWayOverMeaning : LineState::givesWay);
    }
    std::fill(target + from, target + to, pixel);
    return fresh;
}

bool LineLayer::dotBesideGrounds(std::uint32_t* target, long r, long from, long to, std::uint32_t pixel,
                                 std::span<const Ground> near) {
    const LineRow kinds = row(r);
    std::uint8_t* under = underRow(r);
    bool changed = false;
    for (long col = from; col < to; ++col) {
        // A line's pen dot leaves the labels' grounds alone.
        const auto ground = std::find_if(near.begin(), near.end(), [&](const Ground& g) {
            return col >= g.x0 && col < g.x1 && r >= g.y0 && r < g.y1;
        });
        if (ground != near.end()) {
            if (kinds[col] == LineState::none) {
                stopLine(target + col, kinds.bytes() + col, under + col);
                took(col, r, pixel);
                handOver(ground->label);
                changed = true;
            }
            continue;
        }
        changed = changed || !givesWay(kinds[col]) || ((target[col] ^ pixel) & 0xFFFFFFu) != 0;
        becomeLine(target + col, kinds.bytes() + col, under + col, LineRole::givesWay, pixel);
        target[col] = pixel;
    }
    return changed;
}

std::pair<PixelRect, PixelRect> LineLayer::layGround(PictureRows picture, PixelRect box, int label,
                                                     bool skimKeeps) {
    const long x0 = std::max<long>(box.x0, 0L), y0 = std::max<long>(box.y0, 0L);
    const long x1 = std::min<long>(box.x1, width_), y1 = std::min<long>(box.y1, height_);
    if (x1 <= x0 || y1 <= y0) return {};
    flush();
    flushUnder();
    ++changes_;
    for (long r = std::max<long>(y0, top_), end = std::min<long>(y1, bottom_); r < end; ++r) {
        std::uint32_t* target = picture.row(r);
        const LineRow kinds = row(r);
        std::uint8_t* unders = underRow(r);
        const RowSpan& s = span(r);
        for (long col = kinds.nextGivingWay(std::max<long>(x0, s.x0), std::min<long>(x1, s.x1)),
                  to = std::min<long>(x1, s.x1);
             col < to; col = kinds.nextGivingWay(col + 1, to)) {
            const LineState kind = kinds[col];
            if (kind != LineState::givesWayOverMeaning) took(col, r, target[col]);
            target[col] = pixelOf(paletteColour(beneathOf(kind, unders[col])));
            keepBeneath(kind, unders[col]);
            kinds.set(col, kind == LineState::givesWayOverMeaning ? LineState::meaning
                                                                  : LineState::clearedGivesWay);
        }
    }
    Ground ground;
    static_cast<PixelRect&>(ground) = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                                       static_cast<int>(y1)};
    ground.label = label;
    ground.skimKeeps = skimKeeps;
    handOver(label);
    const PixelRect trimmed = trim(picture, ground);
    markDirty();
    grounds_.push_back(ground);
    return {ground, trimmed};
}

PixelRect LineLayer::trim(PictureRows picture, const Ground& ground, const PixelRect* changed,
                          std::uint64_t since) {
    // A trim leaves nothing that a trim would clear: with nothing changed
    // since the last, it clears nothing; with only the pixels changed
    // within changed, only what meets them.
    auto last = std::find_if(trimmed_.begin(), trimmed_.end(), [&](const Trimmed& t) {
        return t.ground == static_cast<const PixelRect&>(ground);
    });
    if (last != trimmed_.end() && last->at == changes_) return {};
    const bool local = changed && last != trimmed_.end() && last->at == since;
    flush();
    const int label = ground.label;
    Trim t(*this, picture, ground);
    const long x0 = ground.x0, y0 = ground.y0, x1 = ground.x1, y1 = ground.y1;
    // A rest changes only where its row or column does.
    const long rowFrom = local ? std::max<long>(y0, changed->y0) - y0 : 0,
               rowTo = (local ? std::min<long>(y1, changed->y1) : y1) - y0;
    if (x1 < width_) t.edge(Edge::right(x0, y0, x1, y1), rowFrom, rowTo);
    if (x0 > 0) t.edge(Edge::left(x0, y0, x1, y1), rowFrom, rowTo);
    const long colFrom = local ? std::max<long>(x0, changed->x0) - x0 : 0,
               colTo = (local ? std::min<long>(x1, changed->x1) : x1) - x0;
    if (y1 < height_) t.edge(Edge::below(x0, y0, x1, y1), colFrom, colTo);
    if (y0 > 0) t.edge(Edge::above(x0, y0, x1, y1), colFrom, colTo);
    // A piece to clear now that the last trim left meets what changed since
    // or what the rests cleared: it is new, or cut from a piece that went on.
    PixelRect look = t.band();
    if (local) {
        PixelRect near{changed->x0 - 1, changed->y0 - 1, changed->x1 + 1, changed->y1 + 1};
        if (const PixelRect& c = t.cleared(); !c.empty())
            near = {std::min(near.x0, c.x0 - 1), std::min(near.y0, c.y0 - 1), std::max(near.x1, c.x1 + 1),
                    std::max(near.y1, c.y1 + 1)};
        look = {std::max(look.x0, near.x0), std::max(look.y0, near.y0), std::min(look.x1, near.x1),
                std::min(look.y1, near.y1)};
    }
    t.cutOffPiecesGo(look);
    markDirty();
    if (last == trimmed_.end()) {
        // Forgetting trims only costs the next ones their whole band.
        if (trimmed_.size() >= 64) trimmed_.clear();
        last = trimmed_.insert(trimmed_.end(), {ground, 0});
    }
    last->at = changes_;
    handOver(label);
    return t.changed();
}

// ---- The trim's rules ------------------------------------------------------------------------

LineLayer::Trim::Trim(LineLayer& layer, PictureRows picture, const Ground& ground)
    : layer_(layer),
      picture_(picture),
      ground_(ground),
      width_(layer.width_),
      height_(layer.height_),
      scale_(layer.scale_),
      sliver_(kSliver * layer.scale_),
      piece_(static_cast<long>(reading::kPiece) * layer.scale_),
      cleared_{layer.width_, layer.height_, 0, 0},
      givenBack_(cleared_) {}

PixelRect LineLayer::Trim::band() const {
    return {static_cast<int>(std::max(0L, ground_.x0 - sliver_)),
            static_cast<int>(std::max(0L, ground_.y0 - sliver_)),
            static_cast<int>(std::min(width_, ground_.x1 + sliver_)),
            static_cast<int>(std::min(height_, ground_.y1 + sliver_))};
}

PixelRect LineLayer::Trim::changed() const {
    return {std::min(cleared_.x0, givenBack_.x0), std::min(cleared_.y0, givenBack_.y0),
            std::max(cleared_.x1, givenBack_.x1), std::max(cleared_.y1, givenBack_.y1)};
}

void LineLayer::Trim::clearAt(long col, long row) {
    ++layer_.changes_;
    cleared_ = {std::min(cleared_.x0, static_cast<int>(col)), std::min(cleared_.y0, static_cast<int>(row)),
                std::max(cleared_.x1, static_cast<int>(col) + 1),
                std::max(cleared_.y1, static_cast<int>(row) + 1)};
    const LineRow kinds = layer_.row(row);
    const LineState kind = kinds[col];
    // Beside the ground the line under it stays.
    const bool over = givesWayOver(kind);
    std::uint8_t& numbers = layer_.underRow(row)[col];
    std::uint32_t& pixel = picture_.row(row)[col];
    if (kind != LineState::givesWayOverMeaning) layer_.took(col, row, pixel);
    pixel = pixelOf(paletteColour(over ? lowerOf(kind, numbers) : beneathOf(kind, numbers)));
    if (over) {
        kinds.set(col, onPage(kind) ? LineState::givesWayOnPage : LineState::givesWay);
        return;
    }
    keepBeneath(kind, numbers);
    kinds.set(col, kind == LineState::givesWayOverMeaning ? LineState::meaning : LineState::clearedGivesWay);
}

void LineLayer::Trim::clearRest(const Edge& e, long i, long n) {
    for (long k = 0; k < n; ++k) clearAt(e.colAt(i) + k * e.outCol, e.rowAt(i) + k * e.outRow);
}

long LineLayer::Trim::runOf(long col, long row, long dc, long dr, long from, long to,
                            std::uint32_t colour) const {
    // Without the bounds at each step: the rests of a line that crosses the
    // edge are walked at every trim beside it.
    const std::uint8_t* kind = layer_.row(row).bytes() + col;
    const std::uint32_t* pixel = picture_.row(row) + col;
    const long kindStep = dr * layer_.stride_ + dc, pixelStep = dr * (picture_.stride / 4) + dc;
    long k = from;
    while (k < to && givesWay(LineState{kind[k * kindStep]}) && (pixel[k * pixelStep] & 0xFFFFFFu) == colour)
        ++k;
    return k;
}

long LineLayer::Trim::across(const Edge& e, long col, long row, long k0, long side,
                             std::uint32_t colour) const {
    const long dc = side * e.outRow, dr = side * e.outCol;
    const long room = dc > 0 ? width_ - 1 - col : dc < 0 ? col : dr > 0 ? height_ - 1 - row : row;
    return runOf(col, row, dc, dr, 1, std::min(k0 + 2 * scale_, room) + 1, colour);
}

long LineLayer::Trim::restOfCut(const Edge& e, long i, long limit) const {
    const long col = e.colAt(i), row = e.rowAt(i), dc = e.outCol, dr = e.outRow;
    // The rest is the cut line's own: another line it meets goes on.
    const std::uint32_t colour = colourAt(col, row);
    const long room = dc > 0 ? width_ - col : dc < 0 ? col + 1 : dr > 0 ? height_ - row : row + 1;
    const long n = runOf(col, row, dc, dr, 0, std::min(limit + 1, room), colour);
    // Most lines go on: only a rest that ends is looked at across.
    if (n > limit) return 0;
    // How far the colour reaches to either side of the rest: a line of its
    // colour crossing it reaches on both sides well beyond where the rest
    // began. Through such a line it goes on, as the line it meets (not a
    // rest across a line that runs along the edge).
    const long one = across(e, col, row, sliver_, 1, colour),
               other = across(e, col, row, sliver_, -1, colour);
    const long beyond = 2 * scale_;
    if (one <= sliver_ && other <= sliver_)
        for (long k = 1; k < n; ++k) {
            const long c = col + k * dc, r = row + k * dr;
            if (across(e, c, r, one, 1, colour) > one + beyond &&
                across(e, c, r, other, -1, colour) > other + beyond)
                return 0;
        }
    return n;
}

void LineLayer::Trim::edge(const Edge& e, long from, long to) {
    // Only a strand or a run with a rest in [from, to) does anything: a
    // rest starts where a line is cut, and most positions beside a ground
    // a pen dot changes have none.
    long cut = from;
    while (cut < to && !cutAt(e, cut)) ++cut;
    if (cut >= to) return;
    endingStrandsGo(e, cut, to);
    if (ground_.skimKeeps)
        runsAlongEdge(e, from, cut, to);
    else
        shortRestsGo(e, cut, to);
}

void LineLayer::Trim::shortRestsGo(const Edge& e, long from, long to) {
    for (long i = from; i < to; ++i) clearRest(e, i, restLength(e, i, sliver_));
}

long LineLayer::Trim::strandEnd(const Edge& e, long i) const {
    while (i < e.length && cutAt(e, i)) ++i;
    return i;
}

void LineLayer::Trim::endingStrandsGo(const Edge& e, long from, long to) {
    // Decided for a strand's whole width at once: a rest kept on one pixel
    // row and cleared on the next would leave a hairline of it standing.
    long i = from;
    while (i > 0 && i < e.length && cutAt(e, i) && cutAt(e, i - 1)) --i;
    while (i < to) {
        if (!cutAt(e, i)) {
            ++i;
            continue;
        }
        const long j = strandEnd(e, i);
        if (strandEnds(e, i, j))
            for (long k = i; k < j; ++k) clearRest(e, k, layer_.rests_[static_cast<std::size_t>(k - i)]);
        i = j;
    }
}

bool LineLayer::Trim::strandEnds(const Edge& e, long i, long j) {
    std::vector<long>& rests = layer_.rests_;
    // Only a thin line (a grid line, a frame): a wider strand runs along
    // the edge or across it aslant.
    bool ends = j - i <= 2 * scale_;
    rests.assign(static_cast<std::size_t>(j - i), 0);
    for (long k = i; k < j && ends; ++k)
        ends = (rests[static_cast<std::size_t>(k - i)] = restLength(e, k, piece_)) > 0;
    // Squarely, as a line along the rest ends: a slanting line's rows step
    // on beyond one another, and what a sliver's reach takes the rows' own
    // rests already take.
    const long longest = ends ? *std::max_element(rests.begin(), rests.end()) : 0;
    ends = ends && longest > sliver_ && longest - *std::min_element(rests.begin(), rests.end()) <= scale_;
    // In the open, its whole width cut: past either side of it no line goes
    // on, nor does a line of meaning lie over it, all along but its last
    // pixel (where the line it ends at may ink).
    for (long k : {i - 1, j})
        for (long q = 0; q < longest - 1 && ends; ++q) {
            const long c = e.colAt(k) + q * e.outCol, r = e.rowAt(k) + q * e.outRow;
            ends = !inside(c, r) || (!givesWay(layer_.at(c, r)) && layer_.at(c, r) != LineState::meaning);
        }
    // Nothing under it: what a line over another left would be a stub of
    // the one under it.
    for (long k = i; k < j && ends; ++k)
        for (long q = 0; q < rests[static_cast<std::size_t>(k - i)] && ends; ++q)
            ends = givesWayAlone(layer_.at(e.colAt(k) + q * e.outCol, e.rowAt(k) + q * e.outRow));
    return ends;
}

void LineLayer::Trim::runsAlongEdge(const Edge& e, long from, long cut, long to) {
    // A run may reach beyond what changed: look a sliver further.
    const long a = std::max(0L, from - sliver_ - 1), b = std::min(e.length, to + sliver_ + 1);
    std::vector<long>& runs = layer_.runs_;
    runs.assign(static_cast<std::size_t>(b - a), 0);
    auto run = [&](long i) -> long& { return runs[static_cast<std::size_t>(i - a)]; };
    for (long i = cut; i < to; ++i) run(i) = restLength(e, i, sliver_);
    // Beyond [from, to), only the two runs that cross its ends matter:
    // measured out to the first position with no rest.
    long lo = from, hi = to;
    while (lo > a && run(lo) != 0) {
        --lo;
        run(lo) = restLength(e, lo, sliver_);
    }
    while (hi < b && run(hi - 1) != 0) {
        run(hi) = restLength(e, hi, sliver_);
        ++hi;
    }
    for (long i = lo; i < hi;) {
        if (run(i) == 0) {
            ++i;
            continue;
        }
        long j = i;
        while (j < b && run(j) != 0) ++j;
        const bool along = skimmed(e, i, j);
        if (!along && grazesCorner(e, i, j, &run(i))) {
            i = j;
            continue;
        }
        for (long k = std::max(i, from); k < std::min(j, to); ++k)
            if (along)
                giveBack(e, k);
            else
                clearRest(e, k, run(k));
        i = j;
    }
}

bool LineLayer::Trim::skimmed(const Edge& e, long i, long j) const {
    // Along, and no more than a unit into the margin: a line nearer the ink
    // would touch it, one that reaches under it crosses it.
    bool along = j - i > sliver_;
    for (long k = i; k < j && along; ++k) {
        const long c = e.colAt(k) - e.outCol * (scale_ + 1), r = e.rowAt(k) - e.outRow * (scale_ + 1);
        along = !inside(c, r) || layer_.at(c, r) != LineState::clearedGivesWay;
    }
    return along;
}

void LineLayer::Trim::giveBack(const Edge& e, long i) {
    // A line running along the edge that the margin only skims (the frame
    // just above a label) is no stroke of the label: it gets back the width
    // the margin took, rather than losing the rest of it along the label.
    const long col = e.colAt(i), row = e.rowAt(i);
    const std::uint32_t colour = picture_.row(row)[col];
    for (long k = 1; k <= scale_; ++k) {
        const long c = col - k * e.outCol, r = row - k * e.outRow;
        if (layer_.at(c, r) != LineState::clearedGivesWay) break;
        if (std::any_of(layer_.grounds_.begin(), layer_.grounds_.end(), [&](const Ground& g) {
                return !g.skimKeeps && c >= g.x0 && c < g.x1 && r >= g.y0 && r < g.y1;
            }))
            break;
        picture_.row(r)[c] = colour;
        layer_.row(r).set(c, LineState::givesWay);
        ++layer_.changes_;
        givenBack_ = {std::min(givenBack_.x0, static_cast<int>(c)),
                      std::min(givenBack_.y0, static_cast<int>(r)),
                      std::max(givenBack_.x1, static_cast<int>(c) + 1),
                      std::max(givenBack_.y1, static_cast<int>(r) + 1)};
    }
}

bool LineLayer::Trim::grazesCorner(const Edge& e, long i, long j, const long* runs) const {
    // What the ground cleared inward of each rest is no deeper than the rest:
    // the rests are the far side of the line's width, and clearing them
    // would cut a gap through it where no label stands.
    for (long k = i; k < j; ++k) {
        const long rest = runs[k - i];
        long depth = 0;
        for (long c = e.colAt(k) - e.outCol, r = e.rowAt(k) - e.outRow;
             inside(c, r) && layer_.at(c, r) == LineState::clearedGivesWay && depth <= rest;
             c -= e.outCol, r -= e.outRow)
            ++depth;
        if (depth > rest) return false;
    }
    return passesCorner(e, i, j);
}

bool LineLayer::Trim::passesCorner(const Edge& e, long i, long j) const {
    // The line of the rests runs on, along the edge's own line, past the
    // corner nearer them: a line at each position from the run to the corner
    // (or what the ground cleared of it) and at the corner's outer side,
    // away from other grounds.
    auto lineAt = [&](long k, bool clearedToo) {
        const long c = e.colAt(k), r = e.rowAt(k);
        if (!inside(c, r)) return false;
        const LineState kind = layer_.at(c, r);
        return givesWay(kind) || (clearedToo && kind == LineState::clearedGivesWay);
    };
    auto towards = [&](long from, long corner, long step) {
        for (long k = from; k != corner; k += step)
            if (!lineAt(k, true)) return false;
        if (!lineAt(corner, false)) return false;
        // Into the open: beside another ground the line would go on only as
        // a fleck between the two.
        const long c = e.colAt(corner), r = e.rowAt(corner);
        return std::none_of(layer_.grounds_.begin(), layer_.grounds_.end(), [&](const Ground& g) {
            const bool own = static_cast<const PixelRect&>(g) == ground_;
            return !own && c >= g.x0 - sliver_ && c < g.x1 + sliver_ && r >= g.y0 - sliver_ &&
                   r < g.y1 + sliver_;
        });
    };
    return (i <= sliver_ && towards(i - 1, -1, -1)) || (e.length - j <= sliver_ && towards(j, e.length, 1));
}

std::uint32_t& LineLayer::Trim::seenAt(long col, long row, const PixelRect& band) {
    const auto width = static_cast<std::size_t>(band.x1 - band.x0);
    return layer_
        .seen_[static_cast<std::size_t>(row - band.y0) * width + static_cast<std::size_t>(col - band.x0)];
}

bool LineLayer::Trim::touchesCleared(long col, long row) const {
    for (long r = std::max(0L, row - 1); r <= std::min(height_ - 1, row + 1); ++r)
        for (long c = std::max(0L, col - 1); c <= std::min(width_ - 1, col + 1); ++c)
            if (layer_.at(c, r) == LineState::clearedGivesWay) return true;
    return false;
}

void LineLayer::Trim::findCleared(const PixelRect& near) {
    auto& rows = layer_.rowCleared_;
    rows.assign(static_cast<std::size_t>(std::max(0, near.y1 - near.y0)), {near.x1, near.x0});
    if (near.x0 >= near.x1) return;
    const auto n = static_cast<std::size_t>(near.x1 - near.x0);
    constexpr int kCleared = static_cast<int>(LineState::clearedGivesWay);
    for (long r = near.y0; r < near.y1; ++r) {
        const std::uint8_t* line = layer_.row(r).bytes();
        if (const void* f = std::memchr(line + near.x0, kCleared, n))
            rows[static_cast<std::size_t>(r - near.y0)] = {
                static_cast<const std::uint8_t*>(f) - line,
                static_cast<const std::uint8_t*>(memrchr(line + near.x0, kCleared, n)) - line + 1};
    }
}

bool LineLayer::Trim::followPiece(long col, long row, const PixelRect& band, std::uint32_t first) {
    const std::uint32_t mark = ++layer_.seenMark_;
    auto& piece = layer_.piecePixels_;
    auto& todo = layer_.todo_;
    piece.clear();
    todo.assign(1, {col, row});
    seenAt(col, row, band) = mark;
    // Whether the neighbour (nc, nr), a line pixel within the band, belongs
    // to an earlier piece; otherwise it joins this one.
    auto join = [&](long nc, long nr) {
        std::uint32_t& at = seenAt(nc, nr, band);
        if (at == mark) return false;
        // A pixel of an earlier piece still standing: that one went on.
        if (at >= first) return true;
        at = mark;
        todo.push_back({nc, nr});
        return false;
    };
    while (!todo.empty()) {
        const auto [c, r] = todo.back();
        todo.pop_back();
        piece.push_back({c, r});
        if (c > band.x0 && r > band.y0 && c + 1 < band.x1 && r + 1 < band.y1) {
            // Away from the band's border: every neighbour lies within it.
            for (long nr = r - 1; nr <= r + 1; ++nr) {
                const LineRow kinds = layer_.row(nr);
                for (long nc = c - 1; nc <= c + 1; ++nc)
                    if (givesWay(kinds[nc]) && join(nc, nr)) return true;
            }
            continue;
        }
        for (long nr = r - 1; nr <= r + 1; ++nr)
            for (long nc = c - 1; nc <= c + 1; ++nc) {
                if (!inside(nc, nr) || !givesWay(layer_.at(nc, nr))) continue;
                if (nc < band.x0 || nr < band.y0 || nc >= band.x1 || nr >= band.y1 || join(nc, nr))
                    return true;
            }
    }
    return false;
}

bool LineLayer::Trim::runsOutOf(long col, long row, const PixelRect& band) const {
    const std::uint8_t* from = layer_.row(row).bytes() + col;
    for (const auto& [dc, dr] :
         {std::pair{0L, -1L}, {0L, 1L}, {-1L, 0L}, {1L, 0L}, {-1L, -1L}, {1L, -1L}, {-1L, 1L}, {1L, 1L}}) {
        // The step at which the run would leave the band, within the layer.
        long n = std::numeric_limits<long>::max();
        if (dc != 0) n = dc > 0 ? band.x1 - col : col - band.x0 + 1;
        if (dr != 0) n = std::min(n, dr > 0 ? band.y1 - row : row - band.y0 + 1);
        if (!inside(col + n * dc, row + n * dr)) continue;
        const long step = dr * layer_.stride_ + dc;
        long k = 1;
        while (k <= n && givesWay(LineState{from[k * step]})) ++k;
        if (k > n) return true;
    }
    return false;
}

bool LineLayer::Trim::pieceLong() const {
    long x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const auto& [c, r] : layer_.piecePixels_) {
        x0 = std::min(x0, c), x1 = std::max(x1, c + 1);
        y0 = std::min(y0, r), y1 = std::max(y1, r + 1);
    }
    return std::max(x1 - x0, y1 - y0) > piece_;
}

void LineLayer::Trim::cutOffPiecesGo(PixelRect look) {
    // Each piece's pixels are marked with a number of its own, those of
    // this trim's pieces from first on: a piece that meets one that goes on
    // is that piece, which goes on, and need not be followed further.
    const PixelRect band = this->band();
    const auto area =
        static_cast<std::size_t>(band.x1 - band.x0) * static_cast<std::size_t>(band.y1 - band.y0);
    if (layer_.seen_.size() < area) layer_.seen_.resize(area);
    if (layer_.seenMark_ > 0xFFFFFFFFu - area) {
        std::fill(layer_.seen_.begin(), layer_.seen_.end(), 0);
        layer_.seenMark_ = 0;
    }
    const std::uint32_t first = layer_.seenMark_ + 1;
    // Line pixels lie only within the rows' reach of lines. A start of a
    // piece lies within a column of the cleared pixels of its row and the
    // rows beside it (most rows a pen dot changes beside a ground have
    // none), so the pixels further off need no look each. Looking wider
    // than a row's own lines reach only looks at more pixels, none of which
    // touches a cleared one.
    const long rowStart = std::max<long>(look.y0, layer_.top_),
               rowEnd = std::min<long>(look.y1, layer_.bottom_);
    const PixelRect near{std::max(0, look.x0 - 1), static_cast<int>(std::max(0L, rowStart - 1)),
                         static_cast<int>(std::min(width_, look.x1 + 1L)),
                         static_cast<int>(std::min(height_, rowEnd + 1))};
    findCleared(near);
    for (long row = rowStart; row < rowEnd; ++row) {
        const RowSpan& span = layer_.span(row);
        const long from = std::max<long>(look.x0, span.x0), to = std::min<long>(look.x1, span.x1);
        if (from >= to) continue;
        const auto* at = layer_.rowCleared_.data() + (row - near.y0);
        long clearedFrom = at->first, clearedTo = at->second;
        if (row > near.y0)
            clearedFrom = std::min(clearedFrom, at[-1].first), clearedTo = std::max(clearedTo, at[-1].second);
        if (row + 1 < near.y1)
            clearedFrom = std::min(clearedFrom, at[1].first), clearedTo = std::max(clearedTo, at[1].second);
        if (clearedFrom >= clearedTo) continue;
        // A piece cleared may touch the rest of the row.
        long end = std::min(to, clearedTo + 1);
        const bool within = row >= ground_.y0 && row < ground_.y1;
        for (long col = std::max(from, clearedFrom - 1); col < end; ++col) {
            col = layer_.row(row).nextGivingWay(col, end);
            if (col >= end) break;
            if (within && col >= ground_.x0 && col < ground_.x1) {
                col = ground_.x1 - 1;
                continue;
            }
            if (seenAt(col, row, band) >= first || !touchesCleared(col, row)) continue;
            // A piece longer than a reading piece (a frame's edge cut off by
            // a graph, along the ground) reads as the line it is: it stays.
            if (runsOutOf(col, row, band) || followPiece(col, row, band, first) || pieceLong()) continue;
            for (const auto& [c, r] : layer_.piecePixels_) clearAt(c, r);
            findCleared(near);
            end = to;
        }
    }
}

}  // namespace rt
