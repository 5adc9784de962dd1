// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/canvas.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

#include "runtime/fonts.h"
#include "runtime/line_layer.h"
#include "runtime/palette.h"
#include "runtime/reading_rules.h"
#include "runtime/surfaces.h"
#include "runtime/text.h"
#include "runtime/top_bits.h"

namespace rt {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The font size at which formulas set their magnified italic letters.
constexpr int kFormulaSize = 8;

// std::lround of a float, without the call: a graph rounds thousands of
// centres.
long roundHalfAway(float v) {
    const long n = static_cast<long>(v);
    const float rest = v - static_cast<float>(n);  // exact
    return n + (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
}

// The bits of the chunks [first, last) in a row's word w of chunk bits.
std::uint64_t chunkBits(long w, long first, long last) {
    const long lo = std::max(first - w * 64, 0L), hi = std::min(last - w * 64, 64L);
    return (hi >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1) & (~std::uint64_t{0} << lo);
}

// Sets or clears the chunks [first, last) among a row's words of chunk bits.
void markChunks(std::uint64_t* words, long first, long last, bool set) {
    for (long w = first / 64; w * 64 < last; ++w)
        words[w] = set ? words[w] | chunkBits(w, first, last) : words[w] & ~chunkBits(w, first, last);
}

}  // namespace

Canvas::Canvas(int scale)
    : scale_(std::max(1, scale)),
      fonts_(&sharedFonts()),
      surface_(newSurface(CAIRO_FORMAT_ARGB32, kWidth * scale_, kHeight * scale_, "the picture")),
      cr_(canvasContext(surface_, scale_, "the picture")),
      lines_(scale_, kWidth * scale_, kHeight * scale_, news_.taken) {
    // The mask, as a new image surface, is all 0, its pages untouched until
    // a label is drawn there.
    mask_ = newSurface(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight(), "the label mask");
    maskCr_ = canvasContext(mask_, scale_, "the label mask");
    dotCover_.resize(static_cast<std::size_t>(pixelHeight()));
    dotTop_ = pixelHeight();
    drawnRows_.resize(static_cast<std::size_t>(pixelHeight()));
    chunkWords_ = (pixelWidth() + kChunk * 64 - 1) / (kChunk * 64);
    drawnChunks_.resize(static_cast<std::size_t>(pixelHeight() * chunkWords_));
    // A new surface is transparent black: the first clear paints it whole.
    drew(0, 0, pixelWidth(), pixelHeight());
    clear();
    // Nothing stood on a new canvas to be told of.
    clearNews();
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    cairo_destroy(maskCr_);
    cairo_surface_destroy(mask_);
}

void Canvas::setColour(int c) {
    colour_ = c;
    const Rgb& rgb = paletteColour(c);
    cairo_set_source_rgb(cr_, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
}

void Canvas::clear() {
    caches_.pictureChanged();
    setColour(15);
    // Only what was drawn since the last clear differs from the page; its
    // rows are filled directly, at memory speed, where Cairo's paint is not.
    PixelRect cleared{pixelWidth(), pixelHeight(), 0, 0};
    if (drawnBottom_ > drawnTop_) {
        cairo_surface_flush(surface_);
        std::uint8_t* data = cairo_image_surface_get_data(surface_);
        const long st = stride();
        for (int row = drawnTop_; row < drawnBottom_; ++row) {
            RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
            if (span.x1 <= span.x0) {
                std::fill_n(chunksOf(row), chunkWords_, 0);
                continue;
            }
            pageOver(reinterpret_cast<std::uint32_t*>(data + row * st), row, span.x0, span.x1);
            cleared = {std::min(cleared.x0, span.x0), std::min(cleared.y0, row),
                       std::max(cleared.x1, span.x1), row + 1};
            span = {};
        }
        cairo_surface_mark_dirty(surface_);
    }
    drawnTop_ = drawnBottom_ = 0;
    lines_.clear();
    caches_.groundsChanged();
    news_.events.push_back({CanvasNews::Kind::cleared});
    news_.grounds.push_back({});
    damagePixels(cleared.x0, cleared.y0, cleared.x1, cleared.y1, false);
}

template <class Path>
void Canvas::stroke(double width, bool lineStroke, Path pathOn, LineRole role, const ShapeKey* key) {
    // A line that gives way, drawn after a label, stops at its ground as one
    // drawn before it does; a line of meaning is what lies under such lines.
    const bool line = lineStroke && !drawingLabel_;
    const bool clipped = line && role == LineRole::givesWay && !intoMask_ && !lines_.grounds().empty();
    // With no ground on the screen nothing reads the picture between the
    // layer and the picture: both are set run by run.
    const bool alone = line && !intoMask_ && lines_.grounds().empty();
    if (!intoMask_) {
        lines_.changed();
        const std::uint32_t lineColour = pixelOf(paletteColour(colour_));
        PixelRect drawn{pixelWidth(), pixelHeight(), 0, 0};
        std::array<double, 4> extent{};
        // The line's runs: its kept shape's (which nothing between here and
        // setRuns replaces), or those the grounds leave of them.
        std::span<const ShapeRun> runs;
        // The layer first, while the picture still shows what lies under the line.
        if (line) {
            const KeptShape& shape = keptShape(width, pathOn, key);
            extent = shape.extent;
            runs = shape.runs;
            if (clipped) {
                clippedRuns_.clear();
                shapePixels(shape, true, [&](long row, long from, long to) {
                    clippedRuns_.push_back({static_cast<std::int32_t>(row), static_cast<std::int32_t>(from),
                                            static_cast<std::int32_t>(to)});
                });
                runs = clippedRuns_;
            }
            drawn = lineRuns(runs, role, lineColour, alone);
            if (clipped) {
                // Where the grounds stopped it, the line is as if cleared: what
                // is left beside them is measured as a cleared line's rest. Its
                // runs lie within its extent and a pixel: only the grounds that
                // meet that can stop it, not each ground at each run.
                const auto& [ex0, ey0, ex1, ey1] = extent;
                const double k = scale_;
                std::vector<Ground> near;
                for (const Ground& g : lines_.grounds())
                    if (g.x0 <= std::ceil(ex1 * k) + 1 && std::floor(ex0 * k) - 1 < g.x1 &&
                        g.y0 <= std::ceil(ey1 * k) + 1 && std::floor(ey0 * k) - 1 < g.y1)
                        near.push_back(g);
                if (!near.empty())
                    shapePixels(shape, false, [&](long row, long from, long to) {
                        stoppedAt(near, row, from, to, lineColour);
                    });
            }
        } else {
            offLines(true, width, pathOn);
        }
        // A line drawn beside a ground (one of meaning across what a ground
        // left of a line that gives way, or one that gives way, stopped by
        // it) can leave a sliver of a line that gives way: that goes too.
        if ((clipped || (line && role == LineRole::meaning)) && !drawn.empty()) trimBeside(drawn);
        if (line) {
            // The line's pixels are those its runs in the mask hold: set
            // directly, not rasterised a second time; its extent, kept with
            // them, is the damage, and lineRuns told what an erase must
            // cover of them, the runs themselves.
            damageUnits(extent[0], extent[1], extent[2], extent[3], false);
            if (!alone) setRuns(runs, lineColour);
            return;
        }
    }
    cairo_new_path(cr_);
    pathOn(cr_);
    strokeDamaged();
}

PixelRect Canvas::lineRuns(std::span<const ShapeRun> runs, LineRole role, std::uint32_t lineColour,
                           bool setPicture) {
    cairo_surface_flush(surface_);
    // Everything the loop reads and sets beside the pixels is held in locals:
    // a byte set in the layer might be any member to the compiler, which
    // would load them all again for each run.
    std::uint8_t* const data = cairo_image_surface_get_data(surface_);
    const long st = stride(), layerSt = lines_.stride(), words = chunkWords_;
    std::uint8_t* const layer = lines_.row(0).bytes();
    std::uint8_t* const unders = lines_.underRow(0);
    RowSpan* const lineSpans = lines_.spans();
    RowSpan* const drawnSpans = drawnRows_.data();
    std::uint64_t* const chunks = drawnChunks_.data();
    const std::size_t count = runs.size();
    if (count == 0) return {pixelWidth(), pixelHeight(), 0, 0};
    long x0 = pixelWidth(), x1 = 0;
    // A thin line's rows are a few pixels each, on cache lines of their own
    // in the picture (read here, set by setRuns) and the layer, most of
    // them out of the cache: those of a run some rows on are asked for
    // while this one is done, not one after another.
    constexpr std::size_t kAhead = 8;
    const std::uint32_t page = pixelOf(paletteColour(LineLayer::kPage));
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const ShapeRun& next = runs[i + kAhead];
            __builtin_prefetch(data + next.row * st + next.from * 4);
            __builtin_prefetch(layer + next.row * layerSt + next.from, 1);
        }
        const long row = runs[i].row, from = runs[i].from, to = runs[i].to;
        std::uint8_t* const bytes = layer + row * layerSt;
        auto* const picture = reinterpret_cast<std::uint32_t*>(data + row * st);
        if (role == LineRole::meaning) {
            std::fill(bytes + from, bytes + to, static_cast<std::uint8_t>(LineState::meaning));
        } else {
            std::uint8_t* const under = unders + row * layerSt;
            for (long col = from; col < to; ++col) {
                // Most of a grid's pixels lie on the page where no line was:
                // as becomeLine makes them, the layer under the lines untouched.
                if (bytes[col] == 0 && ((picture[col] ^ page) & 0xFFFFFFu) == 0) {
                    bytes[col] = static_cast<std::uint8_t>(LineState::givesWayOnPage);
                    continue;
                }
                LineLayer::becomeLine(picture + col, bytes + col, under + col, role, lineColour);
            }
        }
        if (setPicture) std::fill(picture + from, picture + to, lineColour);
        widen(lineSpans[row].x0, lineSpans[row].x1, from, to);
        // What an erase must cover: the run's own pixels, in the chunks they
        // lie in (most often a word's; a grid line's rows are a chunk or two).
        widen(drawnSpans[row].x0, drawnSpans[row].x1, from, to);
        const auto first = static_cast<unsigned long>(from) / kChunk,
                   last = static_cast<unsigned long>(to - 1) / kChunk;
        if (first / 64 == last / 64)
            chunks[row * words + static_cast<long>(first / 64)] |=
                (~std::uint64_t{0} >> (63 - (last - first))) << (first % 64);
        else
            markChunks(chunks + row * words, static_cast<long>(first), static_cast<long>(last) + 1, true);
        x0 = std::min(x0, from), x1 = std::max(x1, to);
    }
    if (setPicture) cairo_surface_mark_dirty(surface_);
    // The runs come top to bottom: their rows are the first's to the last's.
    const long y0 = runs[0].row, y1 = runs[count - 1].row + 1;
    lines_.reachRows(y0, y1);
    widen(drawnTop_, drawnBottom_, y0, y1);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

void Canvas::stoppedAt(std::span<const Ground> grounds, long row, long from, long to,
                       std::uint32_t lineColour) {
    for (const Ground& g : grounds) {
        if (row < g.y0 || row >= g.y1) continue;
        const long a = std::max<long>(from, g.x0), b = std::min<long>(to, g.x1);
        const LineRow kinds = lines_.row(row);
        const std::uint32_t* picture = pictureAsIs().row(row);
        for (long col = a; col < b; ++col)
            if (kinds[col] == LineState::none) {
                LineLayer::stopLine(picture + col, kinds.bytes() + col, lines_.underRow(row) + col);
                take(g.label, col, row, lineColour);
            }
        if (a < b) lines_.reach(row, a, b);
    }
}

void Canvas::trimBeside(const PixelRect& box) {
    const int near = static_cast<int>(reading::kPiece) * scale_;
    for (const Ground& g : std::vector<Ground>(lines_.grounds()))
        if (g.x0 - near < box.x1 && box.x0 < g.x1 + near && g.y0 - near < box.y1 && box.y0 < g.y1 + near)
            trimSlivers(g);
}

void Canvas::setRuns(std::span<const ShapeRun> runs, std::uint32_t pixel) {
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const long st = stride();
    for (const ShapeRun& run : runs) {
        auto* target = reinterpret_cast<std::uint32_t*>(data + run.row * st);
        std::fill(target + run.from, target + run.to, pixel);
    }
    cairo_surface_mark_dirty(surface_);
}

namespace {

// The box of pixels a shape built on c sets, stroked at width or filled: its
// extent (given in extent, when asked) and a pixel of margin, as for the
// damage (an unantialiased edge may set the pixel the extent touches),
// within the canvas.
PixelRect shapeBox(cairo_t* c, bool stroked, double width, int scale, int w, int h,
                   double* extent = nullptr) {
    double x0, y0, x1, y1;
    if (stroked) {
        cairo_set_line_width(c, width);
        cairo_stroke_extents(c, &x0, &y0, &x1, &y1);
    } else {
        cairo_fill_extents(c, &x0, &y0, &x1, &y1);
    }
    if (extent) extent[0] = x0, extent[1] = y0, extent[2] = x1, extent[3] = y1;
    return {std::max(static_cast<int>(std::floor(x0 * scale)) - 1, 0),
            std::max(static_cast<int>(std::floor(y0 * scale)) - 1, 0),
            std::min(static_cast<int>(std::ceil(x1 * scale)) + 1, w),
            std::min(static_cast<int>(std::ceil(y1 * scale)) + 1, h)};
}

// The box moved by (dx, dy) pixels.
PixelRect movedBy(const PixelRect& b, long dx, long dy) {
    return {static_cast<int>(b.x0 + dx), static_cast<int>(b.y0 + dy), static_cast<int>(b.x1 + dx),
            static_cast<int>(b.y1 + dy)};
}

// Whether the box (logical units) has its edges on whole canvas pixels, and
// which pixels it covers then, within the canvas: those a fill sets.
bool wholePixels(double x, double y, double w, double h, int scale, int pw, int ph, PixelRect& pixels) {
    const double x0 = x * scale, y0 = y * scale, across = w * scale, down = h * scale;
    if (x0 != std::floor(x0) || y0 != std::floor(y0) || across != std::floor(across) ||
        down != std::floor(down))
        return false;
    pixels = {static_cast<int>(std::clamp(x0, 0.0, 1.0 * pw)),
              static_cast<int>(std::clamp(y0, 0.0, 1.0 * ph)),
              static_cast<int>(std::clamp(x0 + across, 0.0, 1.0 * pw)),
              static_cast<int>(std::clamp(y0 + down, 0.0, 1.0 * ph))};
    return true;
}

}  // namespace

template <class Visit>
void Canvas::shapePixels(const KeptShape& shape, bool clipped, Visit visit) {
    if (clipped) {
        // The grounds are boxes of whole pixels: off them the shape sets the
        // pixels it sets anywhere, which are kept, where a stroke clipped
        // to what they leave open would be rasterised again each time.
        const std::vector<Ground>& grounds = lines_.grounds();
        for (const auto& [row, from, to] : shape.runs)
            for (long at = from; at < to;) {
                long open = to;
                bool within = false;
                for (const Ground& g : grounds)
                    if (row >= g.y0 && row < g.y1 && at < g.x1) {
                        if (g.x0 <= at) {
                            at = g.x1;
                            within = true;
                            break;
                        }
                        open = std::min<long>(open, g.x0);
                    }
                if (within) continue;
                visit(row, at, open);
                at = open;
            }
    } else {
        for (const auto& [row, from, to] : shape.runs) visit(row, from, to);
    }
}

template <class Path>
const KeptShape& Canvas::keptShape(double width, Path pathOn, const ShapeKey* known) {
    // The same path and pen set the same pixels every time.
    if (known)
        if (const KeptShape* kept = caches_.shape(*known)) return *kept;
    cairo_t* c = maskCr_;
    cairo_save(c);
    cairo_new_path(c);
    pathOn(c);
    cairo_set_line_join(c, cairo_get_line_join(cr_));
    cairo_set_line_width(c, width);
    ShapeKey key = known ? *known : shapeKey(c, width);
    if (!known)
        if (const KeptShape* kept = caches_.shape(key)) {
            cairo_new_path(c);
            cairo_restore(c);
            return *kept;
        }
    // The mask's context strokes as the picture's would: its extent is the damage's.
    KeptShape shape;
    const PixelRect box = shapeBox(c, true, width, scale_, pixelWidth(), pixelHeight(), shape.extent.data());
    if (!box.empty()) {
        cairo_set_source_rgba(c, 0, 0, 0, 1);
        cairo_stroke(c);
    }
    cairo_new_path(c);
    cairo_restore(c);
    if (!box.empty()) shape.runs = maskRuns(box);
    return caches_.keepShape(std::move(key), std::move(shape));
}

ShapeKey Canvas::shapeKey(cairo_t* c, double width, double k, double ox, double oy) const {
    ShapeKey key{width, static_cast<int>(cairo_get_line_join(c)), {}};
    cairo_path_t* path = cairo_copy_path(c);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* d = &path->data[i];
        key.path.push_back(d->header.type);
        for (int n = 1; n < d->header.length; ++n) {
            key.path.push_back(d[n].point.x * k - ox);
            key.path.push_back(d[n].point.y * k - oy);
        }
    }
    cairo_path_destroy(path);
    return key;
}

std::vector<ShapeRun> Canvas::maskRuns(const PixelRect& box) {
    std::vector<ShapeRun> runs;
    cairo_surface_flush(mask_);
    std::uint8_t* mask = cairo_image_surface_get_data(mask_);
    const long maskSt = cairo_image_surface_get_stride(mask_);
    for (long row = box.y0; row < box.y1; ++row) {
        std::uint8_t* m = mask + row * maskSt;
        const std::uint8_t* end = m + box.x1;
        for (const std::uint8_t* at = m + box.x0; at < end;) {
            at = topbits::runEnd(at, end, false);
            if (at == end) break;
            const std::uint8_t* to = topbits::runEnd(at, end, true);
            if (to == at)
                ++to;  // a stray value under 128: no pixel of the shape
            else
                runs.push_back({static_cast<std::int32_t>(row), static_cast<std::int32_t>(at - m),
                                static_cast<std::int32_t>(to - m)});
            std::fill(m + (at - m), m + (to - m), std::uint8_t{0});
            at = to;
        }
    }
    cairo_surface_mark_dirty(mask_);
    return runs;
}

template <class Path>
void Canvas::offLines(bool stroked, double width, Path pathOn, const PixelRect* whole) {
    if (lines_.empty()) return;
    lines_.changed();
    lines_.markDirty();
    cairo_t* c = lines_.eraser();
    cairo_save(c);
    cairo_new_path(c);
    pathOn(c);
    cairo_set_line_join(c, cairo_get_line_join(cr_));
    PixelRect box = shapeBox(c, stroked, width, scale_, pixelWidth(), pixelHeight());
    if (!box.empty()) box = lines_.within(box.x0, box.y0, box.x1, box.y1);
    if (!box.empty() && whole) {
        lines_.flush();
        for (long row = std::max(box.y0, whole->y0), end = std::min(box.y1, whole->y1); row < end; ++row) {
            const RowSpan& span = lines_.span(row);
            const long from = std::max({box.x0, whole->x0, span.x0}),
                       to = std::min({box.x1, whole->x1, span.x1});
            if (from < to) lines_.row(row).fill(from, to, LineState::none);
        }
        lines_.markDirty();
    } else if (!box.empty()) {
        // A clip on whole pixels leaves the pixels within it as they would be
        // without it.
        const double k = scale_;
        cairo_new_path(c);
        cairo_rectangle(c, box.x0 / k, box.y0 / k, (box.x1 - box.x0) / k, (box.y1 - box.y0) / k);
        cairo_clip(c);
        cairo_new_path(c);
        pathOn(c);
        cairo_set_source_rgba(c, 0, 0, 0, 0);
        if (stroked)
            cairo_stroke(c);
        else
            cairo_fill(c);
    }
    cairo_new_path(c);
    cairo_restore(c);
    lines_.flush();
    // What it covered may cut a line beside a ground off from the rest of it.
    if (!box.empty()) trimBeside(box);
}

void Canvas::uncover(double x0, double y0, double x1, double y1) {
    caches_.pictureChanged();
    if (intoMask_ || drawingLabel_) return;
    const double k = scale_;
    auto covered = [&](double cx, double cy) { return cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1; };
    caches_.groundsChanged();
    lines_.dropGrounds([&](const Ground& g) {
        if (!covered((g.x0 + g.x1) / (2 * k), (g.y0 + g.y1) / (2 * k))) return false;
        if (g.label > 0) news_.grounds.push_back({g.label, g, false});
        return true;
    });
    news_.events.push_back({CanvasNews::Kind::covered, {}, false, false, {x0, y0, x1, y1}});
}

void Canvas::addMark(const UnitBox& box, bool text, bool dot) {
    if (intoMask_) return;
    if (drawingLabel_ || box.empty())
        drewNoMark();
    else
        news_.events.push_back({CanvasNews::Kind::marked, box, text, dot});
}

void Canvas::giveBack(int label, std::span<const PixelRect> grounds,
                      std::span<const std::pair<std::size_t, std::uint32_t>> pixels) {
    caches_.pictureChanged();
    caches_.groundsChanged();
    lines_.dropGrounds([&](const Ground& g) {
        return g.label == label && std::find(grounds.begin(), grounds.end(), g) != grounds.end();
    });
    if (pixels.empty()) return;
    cairo_surface_flush(surface_);
    lines_.flush();
    lines_.flushUnder();
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const long st = stride(), pw = pixelWidth();
    const std::uint32_t blank = pixelOf(paletteColour(15)) & 0xFFFFFFu;
    // Only the grounds across the pixels' rows may stand on them.
    std::size_t first = std::numeric_limits<std::size_t>::max(), last = 0;
    for (const auto& p : pixels) first = std::min(first, p.first), last = std::max(last, p.first);
    std::vector<Ground> near;
    for (const Ground& g : lines_.grounds())
        if (g.y1 > static_cast<long>(first / pw) && g.y0 <= static_cast<long>(last / pw)) near.push_back(g);
    // The pixels given back a run of a row at a time, as each pixel alone
    // would reach and damage them: most are along a grid line.
    long runRow = -1, runFrom = 0, runTo = 0;
    auto endRun = [&] {
        if (runRow < 0) return;
        lines_.reach(runRow, runFrom, runTo);
        damagePixels(runFrom, runRow, runTo, runRow + 1);
    };
    for (const auto& [index, colour] : pixels) {
        const long row = static_cast<long>(index / pw), col = static_cast<long>(index % pw);
        const LineState kind = lines_.at(col, row);
        // Under the label's own strokes the layer holds no line, and the
        // erase that took them off left the page: the line comes back there
        // too, or the label's shape stays cut out of it.
        const bool erasedStroke =
            kind == LineState::none &&
            (reinterpret_cast<std::uint32_t*>(data + row * st)[col] & 0xFFFFFFu) == blank;
        if (kind != LineState::clearedGivesWay && !erasedStroke) continue;
        if (std::any_of(near.begin(), near.end(), [&](const Ground& g) {
                return col >= g.x0 && col < g.x1 && row >= g.y0 && row < g.y1;
            }))
            continue;
        std::uint32_t& pixel = reinterpret_cast<std::uint32_t*>(data + row * st)[col];
        LineLayer::setBeneath(lines_.underRow(row)[col], paletteNumber(pixel));
        pixel = colour;
        lines_.row(row).set(col, LineState::givesWay);
        lines_.changed();
        if (row == runRow && col == runTo) {
            ++runTo;
            continue;
        }
        endRun();
        runRow = row, runFrom = col, runTo = col + 1;
    }
    endRun();
    lines_.markDirty();
    lines_.markUnderDirty();
    cairo_surface_mark_dirty(surface_);
}

void Canvas::putBack(std::span<const std::pair<std::size_t, std::uint32_t>> pixels) {
    caches_.pictureChanged();
    cairo_surface_flush(surface_);
    lines_.flush();
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const long st = stride(), pw = pixelWidth();
    const std::uint32_t page = pixelOf(paletteColour(15)) & 0xFFFFFFu;
    for (const auto& [index, colour] : pixels) {
        const long row = static_cast<long>(index / pw), col = static_cast<long>(index % pw);
        std::uint32_t& pixel = reinterpret_cast<std::uint32_t*>(data + row * st)[col];
        if ((pixel & 0xFFFFFFu) != page || lines_.at(col, row) != LineState::none) continue;
        pixel = colour;
        damagePixels(col, row, col + 1, row + 1);
    }
    cairo_surface_mark_dirty(surface_);
}

template <class Path>
void Canvas::markFill(Path pathOn, const PixelRect* whole) {
    if (!intoMask_) offLines(false, 0, pathOn, whole);
}

bool Canvas::meaningWithin(const UnitBox& box) const {
    return lines_.forRows(box, [&](long row, long from, long to) {
        const LineRow line = lines_.row(row);
        // The whole row without a branch, a vector at a time: a label's
        // candidate places ask this of every row they cover. (A byte, not a
        // bool: the compiler makes no vectors of a bool's or.)
        std::uint8_t meaning = 0;
        for (long col = from; col < to; ++col) meaning |= meaningLies(line[col]);
        return meaning != 0;
    });
}

PictureRows Canvas::pictureAsIs() const { return {cairo_image_surface_get_data(surface_), stride()}; }

LineState Canvas::lineAt(int px, int py) {
    if (px < 0 || py < 0 || px >= pixelWidth() || py >= pixelHeight()) return LineState::none;
    lines_.flush();
    // Where the layer keeps what lies under a line is the layer's own affair.
    const LineState kind = lines_.at(px, py);
    if (givesWayOver(kind)) return LineState::givesWayOverGivesWay;
    return kind == LineState::givesWayOnPage ? LineState::givesWay : kind;
}

void Canvas::damageUnits(double x0, double y0, double x1, double y1, bool ink) {
    // A pixel of margin: unantialiased edges may set the pixel the extent touches.
    damagePixels(
        static_cast<long>(std::floor(x0 * scale_)) - 1, static_cast<long>(std::floor(y0 * scale_)) - 1,
        static_cast<long>(std::ceil(x1 * scale_)) + 1, static_cast<long>(std::ceil(y1 * scale_)) + 1, ink);
}

void Canvas::damagePixels(long x0, long y0, long x1, long y1, bool ink) {
    x0 = std::max(x0, 0L);
    y0 = std::max(y0, 0L);
    x1 = std::min<long>(x1, pixelWidth());
    y1 = std::min<long>(y1, pixelHeight());
    if (x1 <= x0 || y1 <= y0) return;
    const PixelRect box{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                        static_cast<int>(y1)};
    auto grow = [&box](PixelRect& d) {
        if (d.empty()) {
            d = box;
            return;
        }
        d.x0 = std::min(d.x0, box.x0);
        d.y0 = std::min(d.y0, box.y0);
        d.x1 = std::max(d.x1, box.x1);
        d.y1 = std::max(d.y1, box.y1);
    };
    if (intoMask_) {
        grow(maskBox_);
        return;
    }
    grow(damage_);
    if (ink) drew(box.x0, box.y0, box.x1, box.y1);
}

void Canvas::drew(long x0, long y0, long x1, long y1) {
    rt::widen(drawnRows_, drawnTop_, drawnBottom_, x0, y0, x1, y1);
    // The words the columns' chunks lie in, once for all the rows.
    const long first = x0 / kChunk, last = (x1 - 1) / kChunk + 1, w0 = first / 64,
               n = (last - 1) / 64 - w0 + 1;
    std::array<std::uint64_t, 4> bits{};
    if (n > static_cast<long>(bits.size())) {
        for (long row = y0; row < y1; ++row) markChunks(chunksOf(row), first, last, true);
        return;
    }
    for (long w = 0; w < n; ++w) bits[static_cast<std::size_t>(w)] = chunkBits(w0 + w, first, last);
    for (long row = y0; row < y1; ++row) {
        std::uint64_t* words = chunksOf(row) + w0;
        for (long w = 0; w < n; ++w) words[w] |= bits[static_cast<std::size_t>(w)];
    }
}

void Canvas::drewRow(long row, long x0, long x1) {
    rt::widen(drawnRows_, drawnTop_, drawnBottom_, x0, row, x1, row + 1);
    markChunks(chunksOf(row), x0 / kChunk, (x1 - 1) / kChunk + 1, true);
}

void Canvas::pageOver(std::uint32_t* target, long row, long from, long to) {
    const std::uint32_t pixel = pixelOf(paletteColour(15));
    std::uint64_t* words = chunksOf(row);
    // A chunk at a time: a plane's row is dozens of chunks a grid line or
    // two apart, and a call or a run's bounds for each would cost more than
    // its stores. Only a chunk at an end may lie partly outside [from, to):
    // those within it are filled whole, without asking.
    const long first = from / kChunk, last = (to - 1) / kChunk + 1;
    const long wholeFirst = first + (from % kChunk != 0), wholeLast = last - (to % kChunk != 0);
    for (long w = wholeFirst / 64; w * 64 < wholeLast; ++w)
        for (std::uint64_t left = words[w] & chunkBits(w, wholeFirst, wholeLast); left != 0; left &= left - 1)
            std::fill_n(target + (w * 64 + std::countr_zero(left)) * kChunk, kChunk, pixel);
    const auto part = [&](long c) {
        if ((words[c / 64] >> (c % 64)) & 1u)
            std::fill(target + std::max(c * kChunk, from), target + std::min((c + 1) * kChunk, to), pixel);
    };
    if (first < wholeFirst) part(first);
    if (wholeLast < last && last - 1 >= wholeFirst) part(last - 1);
    // A chunk is the page again where what was drawn of it lies within
    // [from, to): a chunk at an end of what was drawn, wherever it starts or ends.
    const RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
    const long firstClear = from <= span.x0 ? 0 : (from + kChunk - 1) / kChunk;
    const long lastClear = to >= span.x1 ? chunkWords_ * 64 : to / kChunk;
    if (firstClear < lastClear) markChunks(words, firstClear, lastClear, false);
}

PixelRect Canvas::takeDamage() {
    caches_.pictureChanged();
    PixelRect d = damage_;
    damage_ = {};
    return d;
}

void Canvas::segment(Meaning m, float x1, float y1, float x2, float y2, int colour, int width,
                     LineRole role) {
    caches_.pictureChanged();
    cairo_set_line_width(cr_, std::max(1, width));
    // Anything in the page colour erases: what it leaves is no line.
    const bool lineStroke = colour != 15;
    auto path = [=](cairo_t* c) {
        cairo_move_to(c, x1, y1);
        cairo_line_to(c, x2, y2);
    };
    if (!lineStroke) uncover(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    // A maths text's sign strokes (a minus, the bar of a plus) are text.
    const float half = std::max(1, width) / 2.0f;
    const bool sign = lineStroke && m == Meaning::sign;
    if (sign)
        addMark({std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
                 std::max(y1, y2) + half},
                true);
    else if (!intoMask_)
        drewNoMark();
    setColour(colour);
    // Its runs are found by its ends as given, without building the path
    // to ask Cairo for it: a plane's grid is dozens of segments, drawn
    // again for each problem. (-1 is no element Cairo's path holds.)
    const ShapeKey key{static_cast<double>(std::max(1, width)),
                       static_cast<int>(cairo_get_line_join(cr_)),
                       {-1, x1, y1, x2, y2}};
    stroke(std::max(1, width), lineStroke, path, role, &key);
}

void Canvas::box(Meaning /*m*/, float x1, float y1, float x2, float y2, int colour, int width,
                 LineRole role) {
    caches_.pictureChanged();
    cairo_set_line_width(cr_, std::max(1, width));
    const double x = std::min(x1, x2), y = std::min(y1, y2);
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    // In the page colour it erases, a label under it among what it covers.
    if (colour == 15) uncover(x, y, x + w, y + h);
    if (!intoMask_) drewNoMark();
    outline(x, y, w, h, colour, width, role);
}

void Canvas::filledBox(Meaning m, float x1, float y1, float x2, float y2, int colour, int fill, int width,
                       LineRole role) {
    caches_.pictureChanged();
    cairo_set_line_width(cr_, std::max(1, width));
    const double x = std::min(x1, x2), y = std::min(y1, y2);
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    auto path = [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
    // A filled box covers what lies under it, a label among them; a bar is
    // a line drawn so (an arrow's shaft from a point), and the points and
    // labels it runs by still show.
    if (m != Meaning::bar || fill == 15) uncover(x, y, x + w, y + h);
    if (!intoMask_) drewNoMark();
    PixelRect pixels;
    const bool whole = wholePixels(x, y, w, h, scale_, pixelWidth(), pixelHeight(), pixels);
    setColour(fill);
    if (colour_ == 15 && !intoMask_) {
        erase(x, y, w, h, whole ? &pixels : nullptr);
    } else {
        path(cr_);
        fillDamaged();
    }
    checkDrawing();
    markFill(path, whole ? &pixels : nullptr);
    outline(x, y, w, h, colour, width, role);
}

void Canvas::outline(double x, double y, double w, double h, int colour, int width, LineRole role) {
    // Anything in the page colour erases: what it leaves is no line.
    const bool lineStroke = colour != 15;
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    setColour(colour);
    // In the page colour, with its edges on whole pixels (an erase's box),
    // it sets the pixels between the box widened and narrowed by half the
    // pen: those are set directly, as an erase sets them.
    const double pen = std::max(1, width);
    PixelRect outer, inner;
    if (!lineStroke && !intoMask_ && w > pen && h > pen &&
        wholePixels(x - pen / 2, y - pen / 2, w + pen, h + pen, scale_, pixelWidth(), pixelHeight(), outer) &&
        wholePixels(x + pen / 2, y + pen / 2, w - pen, h - pen, scale_, pixelWidth(), pixelHeight(), inner))
        pageRing(x, y, w, h, outer, inner);
    else
        stroke(
            pen, lineStroke, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); }, role);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

void Canvas::pageRing(double x, double y, double w, double h, const PixelRect& outer,
                      const PixelRect& inner) {
    // Counted as stroke() and offLines() count: a trim is skipped by the count.
    lines_.changed();
    double e[4];
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_stroke_extents(cr_, &e[0], &e[1], &e[2], &e[3]);
    cairo_new_path(cr_);
    const PixelRect ring[] = {{outer.x0, outer.y0, outer.x1, inner.y0},
                              {outer.x0, inner.y1, outer.x1, outer.y1},
                              {outer.x0, inner.y0, inner.x0, inner.y1},
                              {inner.x1, inner.y0, outer.x1, inner.y1}};
    if (!lines_.empty()) {
        lines_.changed();
        const double k = scale_;
        PixelRect box{std::max(static_cast<int>(std::floor(e[0] * k)) - 1, 0),
                      std::max(static_cast<int>(std::floor(e[1] * k)) - 1, 0),
                      std::min(static_cast<int>(std::ceil(e[2] * k)) + 1, pixelWidth()),
                      std::min(static_cast<int>(std::ceil(e[3] * k)) + 1, pixelHeight())};
        if (!box.empty()) box = lines_.within(box.x0, box.y0, box.x1, box.y1);
        if (!box.empty()) {
            lines_.flush();
            for (const PixelRect& r : ring)
                for (long row = std::max(box.y0, r.y0), end = std::min(box.y1, r.y1); row < end; ++row) {
                    const RowSpan& span = lines_.span(row);
                    const long from = std::max({box.x0, r.x0, span.x0}),
                               to = std::min({box.x1, r.x1, span.x1});
                    if (from < to) lines_.row(row).fill(from, to, LineState::none);
                }
            lines_.markDirty();
            // What it covered may cut a line beside a ground off from the rest
            // of it; the trims read the picture as it was.
            trimBeside(box);
        }
    }
    for (const PixelRect& r : ring)
        if (!r.empty()) erase(0, 0, 0, 0, &r);
    damageUnits(e[0], e[1], e[2], e[3], false);
}

void Canvas::erase(double x, double y, double w, double h, const PixelRect* whole) {
    // Only what was drawn since the last clear differs from the page.
    if (drawnBottom_ <= drawnTop_) return;
    const double k = scale_;
    if (whole) {
        // Its pixels known, its rows are filled directly, as a clear does, and
        // what they covered of what was drawn is the page again.
        cairo_surface_flush(surface_);
        std::uint8_t* data = cairo_image_surface_get_data(surface_);
        const long st = stride();
        for (int row = std::max(whole->y0, drawnTop_), end = std::min(whole->y1, drawnBottom_); row < end;
             ++row) {
            RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
            const int from = std::max(whole->x0, span.x0), to = std::min(whole->x1, span.x1);
            if (from >= to) continue;
            pageOver(reinterpret_cast<std::uint32_t*>(data + row * st), row, from, to);
            if (from == span.x0) span.x0 = to;
            if (to == span.x1) span.x1 = from;
        }
        cairo_surface_mark_dirty(surface_);
        return;
    }
    PixelRect drawn{pixelWidth(), pixelHeight(), 0, 0};
    for (int row = drawnTop_; row < drawnBottom_; ++row) {
        const RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
        if (span.x1 > span.x0)
            drawn = {std::min(drawn.x0, span.x0), std::min(drawn.y0, row), std::max(drawn.x1, span.x1),
                     row + 1};
    }
    if (drawn.empty()) return;
    // A clip on whole pixels leaves the pixels within it as they would be
    // without it.
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, drawn.x0 / k, drawn.y0 / k, (drawn.x1 - drawn.x0) / k, (drawn.y1 - drawn.y0) / k);
    cairo_clip(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
    // What lies a pixel inside the box is the page now.
    for (int row = std::max(drawnTop_, static_cast<int>(std::ceil(y * k)) + 1),
             end = std::min(drawnBottom_, static_cast<int>(std::floor((y + h) * k)) - 1);
         row < end; ++row) {
        RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
        if (x * k + 1 <= span.x0 && span.x1 <= (x + w) * k - 1) {
            span = {};
            std::fill_n(chunksOf(row), chunkWords_, 0);
        }
    }
}

void Canvas::fillDamaged() {
    // The page colour leaves nothing that a clear must erase.
    if (colour_ != 15 && !intoMask_) {
        double x0, y0, x1, y1;
        cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
        damageUnits(x0, y0, x1, y1);
    }
    cairo_fill(cr_);
}

void Canvas::strokeDamaged() {
    double x0, y0, x1, y1;
    cairo_stroke_extents(cr_, &x0, &y0, &x1, &y1);
    damageUnits(x0, y0, x1, y1, colour_ != 15);
    cairo_stroke(cr_);
    checkDrawing();
}

void Canvas::checkDrawing() {
    // Cairo stops drawing for good after a failed allocation: end with a
    // message instead of a picture that silently no longer changes.
    const cairo_status_t status = cairo_status(cr_);
    if (status == CAIRO_STATUS_NO_MEMORY) throw FatalError(outOfMemory("while drawing"));
    if (status != CAIRO_STATUS_SUCCESS)
        throw FatalError(withDetail(say(N_("cannot draw")), cairo_status_to_string(status)));
}

void Canvas::circle(Meaning m, float x, float y, float r, int colour, float start, float end, bool filled,
                    int fillColour, int width, LineRole role) {
    double w = std::max(1, width);
    r = std::fabs(r);
    bool whole = start == 0 && end == 0;
    const float reach = r + static_cast<float>(w) / 2;
    // A line's pen dot (a graph's among them), or the gap one leaves.
    const bool penDot = m == Meaning::penDot || m == Meaning::graph;
    if (colour == 15 || (filled && (fillColour < 0 ? colour : fillColour) == 15)) {
        if (!penDot) uncover(x - reach, y - reach, x + reach, y + reach);
    } else if (m == Meaning::point) {
        // A point (a dot, a small ring) is a mark; a pen dot, a circle and
        // an arc are lines.
        addMark({x - reach, y - reach, x + reach, y + reach}, false, true);
    } else if (!intoMask_) {
        drewNoMark();
    }
    if (whole && r < w) {
        // A dot: at least the pen's width across. A graph is thousands of
        // them, so each is a cached run list rather than a path to fill; a
        // dot of a pen's size is a piece of a line, a larger one a point.
        const long qx = roundHalfAway(x * scale_ * 4), qy = roundHalfAway(y * scale_ * 4);
        fill(caches_.disc((r + w / 2) * scale_, static_cast<int>(qx & 3), static_cast<int>(qy & 3)), qx >> 2,
             qy >> 2, colour, penDot && colour != 15, role);
        return;
    }
    caches_.pictureChanged();
    cairo_set_line_width(cr_, w);
    double a0 = whole ? 0 : kTwoPi * start, a1 = whole ? kTwoPi : kTwoPi * end;
    auto sector = [=](cairo_t* c) {
        if (!whole) cairo_move_to(c, x, y);
        cairo_arc(c, x, y, r, a0, a1);
        cairo_close_path(c);
    };
    const bool lineStroke = !filled && m != Meaning::point && !penDot && colour != 15;
    if (whole && !lineStroke && !intoMask_)
        if (PixelRect fillBox, strokeBox;
            const PointShape* point = pointShape(x, y, r, w, filled, fillBox, strokeBox)) {
            // As below, with the kept pixels.
            const long ox = static_cast<long>(std::floor(x * scale_)),
                       oy = static_cast<long>(std::floor(y * scale_));
            if (filled) {
                setColour(fillColour < 0 ? colour : fillColour);
                if (colour_ != 15) damagePixels(fillBox.x0, fillBox.y0, fillBox.x1, fillBox.y1);
                setPoint(point->fill, ox, oy, pixelOf(paletteColour(colour_)));
                pointOffLines(point->fill, fillBox, ox, oy);
            }
            setColour(colour);
            lines_.changed();
            pointOffLines(point->stroke, strokeBox, ox, oy);
            damagePixels(strokeBox.x0, strokeBox.y0, strokeBox.x1, strokeBox.y1, colour_ != 15);
            setPoint(point->stroke, ox, oy, pixelOf(paletteColour(colour_)));
            return;
        }
    if (filled) {
        setColour(fillColour < 0 ? colour : fillColour);
        cairo_new_path(cr_);
        sector(cr_);
        fillDamaged();
        checkDrawing();
        markFill(sector);
    }
    setColour(colour);
    // A filled point and a small ring (an open end point) are marks; a large
    // circle or an arc is a line.
    stroke(
        w, lineStroke,
        [=](cairo_t* c) {
            if (filled && !whole)
                sector(c);
            else
                cairo_arc(c, x, y, r, a0, a1);
        },
        role);
}

const PointShape* Canvas::pointShape(float x, float y, float r, double width, bool filled, PixelRect& fillBox,
                                     PixelRect& strokeBox) {
    // A path of fixed-point numbers moved by whole pixels sets the same
    // pixels moved with it: the key is its path from the pixel its centre
    // lies in (at any scale the points Cairo gives back tell the fixed-point
    // ones apart). Its extents come back exactly in logical units only at
    // a power-of-two scale: at another they are asked for each time.
    const bool exact = (scale_ & (scale_ - 1)) == 0;
    const long ox = static_cast<long>(std::floor(x * scale_)), oy = static_cast<long>(std::floor(y * scale_));
    cairo_t* c = maskCr_;
    cairo_save(c);
    cairo_new_path(c);
    cairo_arc(c, x, y, r, 0, kTwoPi);
    const cairo_line_join_t join = cairo_get_line_join(cr_);
    cairo_set_line_join(c, join);
    cairo_set_line_width(c, width);
    ShapeKey key = shapeKey(c, width, scale_, static_cast<double>(ox), static_cast<double>(oy));
    key.path.insert(key.path.begin(), filled ? 1.0 : 0.0);
    auto box = [&](bool stroked) {
        double x0, y0, x1, y1;
        if (stroked)
            cairo_stroke_extents(c, &x0, &y0, &x1, &y1);
        else
            cairo_fill_extents(c, &x0, &y0, &x1, &y1);
        // As damageUnits() widens it, from the pixel of the centre.
        return PixelRect{static_cast<int>(std::floor(x0 * scale_) - 1 - ox),
                         static_cast<int>(std::floor(y0 * scale_) - 1 - oy),
                         static_cast<int>(std::ceil(x1 * scale_) + 1 - ox),
                         static_cast<int>(std::ceil(y1 * scale_) + 1 - oy)};
    };
    auto inside = [&](const PixelRect& b) {
        return b.x0 + ox >= 0 && b.y0 + oy >= 0 && b.x1 + ox <= pixelWidth() && b.y1 + oy <= pixelHeight();
    };
    const PointShape* kept = caches_.point(key);
    PixelRect fills, strokes;
    if (!kept || !exact) {
        strokes = box(true);
        cairo_close_path(c);
        fills = box(false);
    }
    if (!kept && inside(fills) && inside(strokes))
        kept = &caches_.keepPoint(std::move(key), rasterisePoint(x, y, r, filled, fills, strokes, ox, oy));
    cairo_new_path(c);
    cairo_restore(c);
    if (!kept) return nullptr;
    if (exact) fills = kept->fillBox, strokes = kept->strokeBox;
    if (!inside(fills) || !inside(strokes)) return nullptr;
    fillBox = movedBy(fills, ox, oy), strokeBox = movedBy(strokes, ox, oy);
    return kept;
}

PointShape Canvas::rasterisePoint(float x, float y, float r, bool filled, const PixelRect& fills,
                                  const PixelRect& strokes, long ox, long oy) {
    // Into the mask, where the picture's unantialiased fill and stroke set
    // the same pixels; the mask's context holds the point's path and pen.
    cairo_t* c = maskCr_;
    auto runs = [&](const PixelRect& b) {
        std::vector<ShapeRun> found = maskRuns(movedBy(b, ox, oy));
        for (ShapeRun& run : found)
            run = {run.row - static_cast<std::int32_t>(oy), run.from - static_cast<std::int32_t>(ox),
                   run.to - static_cast<std::int32_t>(ox)};
        return found;
    };
    cairo_set_source_rgba(c, 0, 0, 0, 1);
    PointShape shape{{}, {}, fills, strokes};
    if (filled) {
        cairo_fill(c);
        shape.fill = runs(fills);
    }
    cairo_new_path(c);
    cairo_arc(c, x, y, r, 0, kTwoPi);
    cairo_stroke(c);
    shape.stroke = runs(strokes);
    return shape;
}

void Canvas::setPoint(const std::vector<ShapeRun>& runs, long ox, long oy, std::uint32_t pixel) {
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const long st = stride();
    for (const ShapeRun& run : runs) {
        auto* target = reinterpret_cast<std::uint32_t*>(data + (run.row + oy) * st);
        std::fill(target + run.from + ox, target + run.to + ox, pixel);
    }
    cairo_surface_mark_dirty(surface_);
}

void Canvas::pointOffLines(const std::vector<ShapeRun>& runs, PixelRect box, long ox, long oy) {
    if (lines_.empty()) return;
    lines_.changed();
    box = lines_.within(box.x0, box.y0, box.x1, box.y1);
    if (box.empty()) return;
    lines_.flush();
    for (const ShapeRun& run : runs) {
        const long row = run.row + oy;
        if (row < box.y0 || row >= box.y1) continue;
        const long from = std::max<long>(run.from + ox, box.x0), to = std::min<long>(run.to + ox, box.x1);
        if (from < to) lines_.row(row).fill(from, to, LineState::none);
    }
    lines_.markDirty();
    trimBeside(box);
}

namespace {

// A glyph is rasterised once into runs of set pixels (PixelSpan). Filling runs is far cheaper than
// compositing a glyph mask, and the lessons draw the same few glyphs over and over.
cairo_font_options_t* crispOptions() {
    static cairo_font_options_t* opts = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        return o;
    }();
    return opts;
}

std::vector<PixelSpan> rasterise(cairo_font_face_t* face, unsigned long index, double sx, double sy,
                                 double fx, double fy) {
    cairo_surface_t* probe = newSurface(CAIRO_FORMAT_A8, 1, 1, "a glyph's probe");
    cairo_t* pc = newContext(probe, "a glyph's probe");
    cairo_set_font_face(pc, face);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, sx, sy);
    cairo_set_font_matrix(pc, &m);
    cairo_set_font_options(pc, crispOptions());
    cairo_glyph_t g{index, 0, 0};
    cairo_text_extents_t ext;
    cairo_glyph_extents(pc, &g, 1, &ext);
    cairo_destroy(pc);
    cairo_surface_destroy(probe);

    const int pad = 2;
    const int left = static_cast<int>(std::floor(ext.x_bearing)) - pad;
    const int top = static_cast<int>(std::floor(ext.y_bearing)) - pad;
    const int w = static_cast<int>(std::ceil(ext.width)) + 2 * pad + 2;
    const int h = static_cast<int>(std::ceil(ext.height)) + 2 * pad + 2;
    std::vector<PixelSpan> spans;
    if (ext.width <= 0 || ext.height <= 0) return spans;

    cairo_surface_t* mask = newSurface(CAIRO_FORMAT_A8, w, h, "a glyph's mask");
    cairo_t* mc = newContext(mask, "a glyph's mask");
    cairo_set_antialias(mc, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_face(mc, face);
    cairo_set_font_matrix(mc, &m);
    cairo_set_font_options(mc, crispOptions());
    g.x = -left + fx;
    g.y = -top + fy;
    cairo_show_glyphs(mc, &g, 1);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    const std::uint8_t* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* line = data + static_cast<std::size_t>(row) * stride;
        for (int col = 0; col < w;) {
            if (line[col] < 128) {
                ++col;
                continue;
            }
            int run = col;
            while (run < w && line[run] >= 128) ++run;
            spans.push_back({static_cast<std::int16_t>(row + top), static_cast<std::int16_t>(col + left),
                             static_cast<std::int16_t>(run - col)});
            col = run;
        }
    }
    cairo_surface_destroy(mask);
    return spans;
}

}  // namespace

const std::vector<PixelSpan>& Canvas::stamp(void* face, unsigned long index, double sx, double sy, int fx,
                                            int fy) {
    StampKey key{
        face, index, static_cast<long>(std::lround(sx * 64)), static_cast<long>(std::lround(sy * 64)),
        fx,   fy};
    return caches_.stamp(key, [&] {
        return rasterise(static_cast<cairo_font_face_t*>(face), index, sx, sy, fx / 4.0, fy / 4.0);
    });
}

void Canvas::symbol(std::string_view text, float x, float y, int h, int v, int colour,
                    const TextStyle& font) {
    caches_.pictureChanged();
    if (!intoMask_ && !drawingLabel_) {
        const UnitBox ink = textInk(text, x, y, h, v, font);
        if (colour == 15)
            uncover(ink.x0, ink.y0, ink.x1, ink.y1);
        else
            addMark(ink, true);
    }
    placeGlyphs(text, x, y, h, v, font,
                [&](const std::vector<PixelSpan>& spans, long ox, long oy) { fill(spans, ox, oy, colour); });
}

UnitBox Canvas::textInk(std::string_view text, float x, float y, int h, int v, const TextStyle& font) {
    long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    placeGlyphs(text, x, y, h, v, font, [&](const std::vector<PixelSpan>& spans, long ox, long oy) {
        if (spans.empty()) return;
        const SpanBox& box = caches_.boxOf(spans);
        x0 = any ? std::min(x0, ox + box.x0) : ox + box.x0;
        x1 = any ? std::max(x1, ox + box.x1) : ox + box.x1;
        y0 = any ? std::min(y0, oy + box.y0) : oy + box.y0;
        y1 = any ? std::max(y1, oy + box.y1) : oy + box.y1;
        any = true;
    });
    if (!any) return {};
    const float k = static_cast<float>(scale_);
    return {x0 / k, y0 / k, x1 / k, y1 / k};
}

template <class Put>
void Canvas::placeGlyphs(std::string_view text, float x, float y, int h, int v, const TextStyle& font,
                         Put put) {
    const Family family = familyOf(font.face);
    const double size = font.size;
    const double cellH = size * v;
    double pen = x;
    for (const std::string& ch : chars(text)) {
        const double cellW = (isSingleByte(ch) ? size / 2 : size) * h;
        const char32_t cp = codePointOf(ch);
        const Glyph glyph = fonts_->glyph(family, font.bold, font.italic, cp);
        if (glyph.index != 0 && cp == U'\u00D7') {
            // A multiplication sign: magnified alike across and down (a
            // stretched one reads as a capital X), centred across its cell
            // and on the cell's middle, where the digits' middle lies.
            const double em = size * std::min(h, v);
            const double gx = pen + (cellW - glyph.advance * em) / 2;
            const long qx = std::lround(gx * scale_ * 4);
            const auto& probe =
                stamp(glyph.face, glyph.index, em * scale_, em * scale_, static_cast<int>(qx & 3), 0);
            if (!probe.empty()) {
                int inkTop = probe.front().dy, inkBottom = probe.front().dy;
                for (const PixelSpan& sp : probe) {
                    inkTop = std::min<int>(inkTop, sp.dy);
                    inkBottom = std::max<int>(inkBottom, sp.dy);
                }
                const long oy = std::lround((y + cellH / 2) * scale_ - (inkTop + inkBottom + 1) / 2.0);
                put(probe, qx >> 2, oy);
            }
        } else if (glyph.index != 0) {
            // Full-width faces fill their cells; narrowed letters start at the pen.
            // The script l is magnified alike across and down and starts at
            // the pen: stretched across, it reads as a dash and an e.
            const bool script = family == Family::Extra;
            // The Gothic face's half-width letters are proportional, the lessons'
            // layout fixed-pitch: one wider than its cell is narrowed to it, or
            // neighbouring digits touch; a point or comma starts at the pen as in
            // a fixed-pitch face, since a decimal point is given less than its
            // cell and centred would sit under the next digit.
            const bool halfWidth = family == Family::Gothic && isSingleByte(ch);
            const double fit = halfWidth ? std::min(1.0, 0.5 / glyph.advance) : 1.0;
            const bool atPen = halfWidth && (cp == U'.' || cp == U',');
            const double across = script ? cellH : size * h * glyph.widthScale * fit;
            const double gx = glyph.widthScale == 1.0 && !script && !atPen
                                  ? pen + (cellW - glyph.advance * fit * size * h) / 2
                                  : pen;
            const double gy = y + (size <= kFormulaSize ? glyph.formulaBaseline : glyph.baseline) * cellH;
            // The origin to a quarter pixel, so the cache stays small.
            const long qx = std::lround(gx * scale_ * 4), qy = std::lround(gy * scale_ * 4);
            put(stamp(glyph.face, glyph.index, across * scale_, cellH * scale_, static_cast<int>(qx & 3),
                      static_cast<int>(qy & 3)),
                qx >> 2, qy >> 2);
        }
        pen += cellW;
    }
}

void Canvas::fill(const std::vector<PixelSpan>& spans, long ox, long oy, int colour, bool lineStroke,
                  LineRole role) {
    // The same fill again, nothing else drawn between (a graph's dots where
    // it moves less than a quarter pixel), sets nothing new.
    const LastFill now{&spans, ox, oy, colour, lineStroke, role, intoMask_, drawingLabel_};
    if (caches_.isLastFill(now)) return;
    caches_.setLastFill(now);
    if (intoMask_) {
        fillMask(spans, ox, oy);
        return;
    }
    const std::uint64_t before = lines_.changes();
    const bool line = lineStroke && !drawingLabel_;
    // The grounds a line's pen dot may meet: seldom any, and a graph is
    // thousands of dots, so the grounds near a region around a dot are kept
    // for the next dots while they stay within it and the grounds stay as
    // they are. A ground there that a dot does not reach changes nothing.
    std::span<const Ground> near;
    if (line && role == LineRole::givesWay && !lines_.grounds().empty() && !spans.empty()) {
        const SpanBox& box = caches_.boxOf(spans);
        caches_.findNear(box.x0 + ox, box.y0 + oy, box.x1 + ox, box.y1 + oy, lines_.grounds());
        near = caches_.nearGrounds();
    }
    const FillSet set = fillSpans(spans, ox, oy, pixelOf(paletteColour(colour)), line, role, near);
    const PixelRect& dot = set.box;
    damagePixels(dot.x0, dot.y0, dot.x1, dot.y1, colour != 15);
    // A pen dot the grounds cut leaves no sliver beside them; one that ends
    // farther off than a sliver reaches cannot leave one.
    const long reach = kSliver * scale_;
    const std::uint64_t drawn = lines_.changes();
    // A trim leaves the grounds as they are: no copy of them for each dot.
    for (const Ground& g : caches_.nearGrounds())
        if (g.x0 - reach < dot.x1 && dot.x0 < g.x1 + reach && g.y0 - reach < dot.y1 && dot.y0 < g.y1 + reach)
            trimSlivers(g, lines_.changes() == drawn && !set.cut ? &dot : nullptr, before);
}

void Canvas::fillMask(const std::vector<PixelSpan>& spans, long ox, long oy) {
    cairo_surface_flush(mask_);
    std::uint8_t* data = cairo_image_surface_get_data(mask_);
    const long st = cairo_image_surface_get_stride(mask_), pw = pixelWidth(), ph = pixelHeight();
    for (const PixelSpan& sp : spans) {
        const long row = oy + sp.dy;
        if (row < 0 || row >= ph) continue;
        const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
        if (from >= to) continue;
        std::fill(data + row * st + from, data + row * st + to, std::uint8_t{255});
        damagePixels(from, row, to, row + 1);
    }
    cairo_surface_mark_dirty(mask_);
}

Canvas::FillSet Canvas::fillSpans(const std::vector<PixelSpan>& spans, long ox, long oy, std::uint32_t pixel,
                                  bool line, LineRole role, std::span<const Ground> near) {
    const bool givesWay = line && role == LineRole::givesWay;
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const long st = stride(), pw = pixelWidth(), ph = pixelHeight();
    FillSet set{{static_cast<int>(pw), static_cast<int>(ph), 0, 0}};
    auto grow = [](PixelRect& box, long from, long to, long row) {
        box = {std::min(box.x0, static_cast<int>(from)), std::min(box.y0, static_cast<int>(row)),
               std::max(box.x1, static_cast<int>(to)), std::max(box.y1, static_cast<int>(row) + 1)};
    };
    // Within the canvas the box is the spans' own, moved there.
    bool boxed = false;
    if (!spans.empty()) {
        const SpanBox& own = caches_.boxOf(spans);
        if (own.x0 + ox >= 0 && own.y0 + oy >= 0 && own.x1 + ox <= pw && own.y1 + oy <= ph) {
            set.box = {static_cast<int>(own.x0 + ox), static_cast<int>(own.y0 + oy),
                       static_cast<int>(own.x1 + ox), static_cast<int>(own.y1 + oy)};
            boxed = true;
        }
    }
    for (const PixelSpan& sp : spans) {
        const long row = oy + sp.dy;
        if (row < 0 || row >= ph) continue;
        const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
        if (from >= to) continue;
        auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
        const LineRow kinds = lines_.row(row);
        if (!boxed) grow(set.box, from, to, row);
        if (givesWay) {
            lines_.givingWayDot(target, row, from, to, pixel, near);
            continue;
        }
        if (line) {
            // A line of meaning crosses the grounds: no label is cleared for it.
            set.cut = set.cut || kinds.nextGivingWay(from, to) < to;
            kinds.fill(from, to, LineState::meaning);
            std::fill(target + from, target + to, pixel);
            lines_.reach(row, from, to);
            lines_.changed();
            continue;
        }
        std::fill(target + from, target + to, pixel);
        const RowSpan& lines = lines_.span(row);
        if (lines.x0 < to && from < lines.x1) {
            // Whether a pixel of a line that gives way is one no more: that
            // may cut a piece off it anywhere, where a trim must look for it.
            const long a = std::max<long>(from, lines.x0), b = std::min<long>(to, lines.x1);
            set.cut = set.cut || kinds.nextGivingWay(a, b) < b;
            kinds.fill(a, b, LineState::none);
            lines_.changed();
        }
    }
    cairo_surface_mark_dirty(surface_);
    return set;
}

void Canvas::discs(Meaning m, std::span<const Point> centres, float r, int colour, int width, LineRole role) {
    const double w = std::max(1, width);
    r = std::fabs(r);
    // Only a line's pen dots that give way gather; any other dot goes its own way.
    if (intoMask_ || drawingLabel_ || colour == 15 || m != Meaning::graph || !(r < w) ||
        role != LineRole::givesWay) {
        for (const Point& c : centres) circle(m, c.x, c.y, r, colour, 0, 0, true, -1, width, role);
        return;
    }
    if (centres.empty()) return;
    drewNoMark();
    const std::uint32_t pixel = pixelOf(paletteColour(colour));
    const long reach = kSliver * scale_;
    cairo_surface_flush(surface_);
    // The dot of each quarter-pixel phase and its box, found once for all
    // the centres.
    struct Phase {
        const std::vector<PixelSpan>* spans = nullptr;
        SpanBox box;  // a copy: boxOf() keeps few
    };
    std::array<Phase, 16> phases{};
    // What the gathered dots draw is drawn when they are set; the damage is
    // their boxes' union.
    const long pw = pixelWidth(), ph = pixelHeight();
    PixelRect damage{static_cast<int>(pw), static_cast<int>(ph), 0, 0};
    for (const Point& c : centres) {
        const long qx = roundHalfAway(c.x * scale_ * 4), qy = roundHalfAway(c.y * scale_ * 4);
        Phase& phase = phases[static_cast<std::size_t>((qx & 3) * 4 + (qy & 3))];
        if (!phase.spans) {
            phase.spans =
                &caches_.disc((r + w / 2) * scale_, static_cast<int>(qx & 3), static_cast<int>(qy & 3));
            if (!phase.spans->empty()) phase.box = caches_.boxOf(*phase.spans);
        }
        const std::vector<PixelSpan>& spans = *phase.spans;
        const long ox = qx >> 2, oy = qy >> 2;
        const LastFill now{&spans, ox, oy, colour, true, role, false, false};
        if (caches_.isLastFill(now) || spans.empty()) continue;
        const long x0 = phase.box.x0 + ox, y0 = phase.box.y0 + oy, x1 = phase.box.x1 + ox,
                   y1 = phase.box.y1 + oy;
        const PixelRect box = x0 >= 0 && y0 >= 0 && x1 <= pw && y1 <= ph
                                  ? PixelRect{static_cast<int>(x0), static_cast<int>(y0),
                                              static_cast<int>(x1), static_cast<int>(y1)}
                                  : dotBox(spans, ox, oy);
        // A dot fill() would trim beside a ground is drawn alone, after
        // every dot before it; the grounds near it are found as fill()
        // finds them, which decides which it trims.
        if (!lines_.grounds().empty()) caches_.findNear(x0, y0, x1, y1, lines_.grounds());
        const std::vector<Ground>& near = caches_.nearGrounds();
        if (std::any_of(near.begin(), near.end(), [&](const Ground& g) {
                return g.x0 - reach < box.x1 && box.x0 < g.x1 + reach && g.y0 - reach < box.y1 &&
                       box.y0 < g.y1 + reach;
            })) {
            setDots(pixel);
            fill(spans, ox, oy, colour, true, role);
            continue;
        }
        caches_.setLastFill(now);
        gatherDot(spans, ox, oy);
        if (!box.empty())
            damage = {std::min(damage.x0, box.x0), std::min(damage.y0, box.y0), std::max(damage.x1, box.x1),
                      std::max(damage.y1, box.y1)};
    }
    damagePixels(damage.x0, damage.y0, damage.x1, damage.y1, false);
    setDots(pixel);
}

PixelRect Canvas::dotBox(const std::vector<PixelSpan>& spans, long ox, long oy) {
    const long pw = pixelWidth(), ph = pixelHeight();
    long bx0 = pw, by0 = ph, bx1 = 0, by1 = 0;
    for (const PixelSpan& sp : spans) {
        const long row = oy + sp.dy;
        const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
        if (row < 0 || row >= ph || from >= to) continue;
        bx0 = std::min(bx0, from), bx1 = std::max(bx1, to);
        by0 = std::min(by0, row), by1 = std::max(by1, row + 1);
    }
    return {static_cast<int>(bx0), static_cast<int>(by0), static_cast<int>(bx1), static_cast<int>(by1)};
}

void Canvas::gatherDot(const std::vector<PixelSpan>& spans, long ox, long oy) {
    const long pw = pixelWidth(), ph = pixelHeight();
    // Only what the dot before did not cover can be new: a graph's next dot
    // lies nearly all over the one before.
    const PrevDot prev = prevDot_;
    prevDot_ = {&spans, ox, oy};
    const std::vector<PixelSpan>& fresh =
        prev.spans && std::abs(ox - prev.ox) <= 2 && std::abs(oy - prev.oy) <= 2
            ? caches_.beyond(*prev.spans, spans, ox - prev.ox, oy - prev.oy)
            : spans;
    for (const PixelSpan& sp : fresh) {
        const long row = oy + sp.dy;
        const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
        if (row < 0 || row >= ph || from >= to) continue;
        std::vector<std::pair<long, long>>& cover = dotCover_[static_cast<std::size_t>(row)];
        if (cover.empty()) {
            cover.push_back({from, to});
            dotTop_ = std::min(dotTop_, row), dotBottom_ = std::max(dotBottom_, row + 1);
        } else if (cover.size() == 1 && from <= cover[0].second && cover[0].first <= to) {
            // Most often: the dot before covers much of the row.
            auto& [a, b] = cover[0];
            a = std::min(a, from), b = std::max(b, to);
        } else {
            coverApart(cover, from, to);
        }
    }
}

void Canvas::coverApart(std::vector<std::pair<long, long>>& cover, long from, long to) {
    // The covered columns stay sorted and apart.
    auto first = std::find_if(cover.begin(), cover.end(), [&](const auto& c) { return c.second >= from; });
    auto last = std::find_if(first, cover.end(), [&](const auto& c) { return c.first > to; });
    if (first == last) {
        cover.insert(first, {from, to});
    } else {
        first->first = std::min(first->first, from);
        first->second = std::max((last - 1)->second, to);
        cover.erase(first + 1, last);
    }
}

void Canvas::setDots(std::uint32_t pixel) {
    if (dotBottom_ <= dotTop_) return;
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const long st = stride();
    bool changed = false;
    // What fill() does to each pixel the first time a dot of the line sets it.
    for (long row = dotTop_; row < dotBottom_; ++row) {
        std::vector<std::pair<long, long>>& cover = dotCover_[static_cast<std::size_t>(row)];
        auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
        std::uint8_t* kinds = lines_.row(row).bytes();
        std::uint8_t* under = lines_.underRow(row);
        // The row's lines reach across the pixels the dots change: those no
        // line of their colour covers. (A pixel they leave is a line pixel,
        // within the row's reach already.)
        long first = pixelWidth(), last = 0;
        for (const auto& [from, to] : cover)
            for (long col = from; col < to; ++col) {
                const auto kind = static_cast<LineState>(kinds[col]);
                if (!givesWay(kind) || (givesWayAlone(kind) && ((target[col] ^ pixel) & 0xFFFFFFu) != 0))
                    first = std::min(first, col), last = col + 1;
                LineLayer::becomeLine(target + col, kinds + col, under + col, LineRole::givesWay, pixel);
                target[col] = pixel;
            }
        if (first < last) {
            lines_.reach(row, first, last);
            changed = true;
        }
        if (!cover.empty()) drewRow(row, cover.front().first, cover.back().second);
        cover.clear();
    }
    cairo_surface_mark_dirty(surface_);
    if (changed) lines_.changed();
    dotTop_ = pixelHeight(), dotBottom_ = 0;
    prevDot_ = {};
}

void Canvas::connect(Meaning /*m*/, int colour, std::span<const Point> points, int width, LineRole role) {
    if (points.empty()) return;
    caches_.pictureChanged();
    if (!intoMask_) drewNoMark();
    cairo_set_line_width(cr_, std::max(1, width));
    setColour(colour);
    auto path = [points](cairo_t* c) {
        cairo_move_to(c, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(c, points[i].x, points[i].y);
        if (points.size() == 1) cairo_line_to(c, points[0].x, points[0].y);
    };
    if (colour == 15) {
        float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (const Point& p : points) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        uncover(x0, y0, x1, y1);
    }
    stroke(std::max(1, width), colour != 15, path, role);
}

void Canvas::connectFilled(Meaning m, int outline, int fill, std::span<const Point> points, int width) {
    if (points.empty()) return;
    caches_.pictureChanged();
    auto path = [points](cairo_t* c) {
        cairo_move_to(c, points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(c, points[i].x, points[i].y);
        cairo_close_path(c);
    };
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    uncover(x0, y0, x1, y1);
    const bool head = m == Meaning::arrowHead;
    if (head) {
        const float half = std::max(1, width) / 2.0f;
        addMark({x0 - half, y0 - half, x1 + half, y1 + half}, false);
    }
    cairo_new_path(cr_);
    path(cr_);
    setColour(fill);
    fillDamaged();
    checkDrawing();
    markFill(path);
    cairo_set_line_width(cr_, std::max(1, width));
    setColour(outline);
    // An arrow head is a mark; a larger shape's outline is a line.
    stroke(std::max(1, width), outline != 15 && !head, path);
}

Canvas::Laid Canvas::drawLabel(std::span<const CanvasShape> shapes, const GroundAsk& ask) {
    Laid laid;
    beginInk();
    for (const CanvasShape& shape : shapes) draw(shape);
    laid.ink = endInk();
    if (const PixelRect& p = laid.ink.pixels; !p.empty()) {
        if (ask.beneath) laid.beneath = beneath(laid.ink.box);
        const long m = ask.margin;
        clearLines({static_cast<int>(p.x0 - m), static_cast<int>(p.y0 - m), static_cast<int>(p.x1 + m),
                    static_cast<int>(p.y1 + m)},
                   ask.label, true);
        for (const Around& around : ask.around) clearAround(around, ask.label);
    }
    beginLabel();
    for (const CanvasShape& shape : shapes) draw(shape);
    endLabel();
    return laid;
}

void Canvas::clearAround(const Around& around, int label) {
    const auto* text = std::get_if<TextShape>(&around.part);
    const UnitBox part = text ? textInk(text->text, text->x, text->y, text->h, text->v, text->font)
                              : std::get<UnitBox>(around.part);
    if (part.empty()) return;
    const int k = scale_;
    for (const Margin& m : around.margins) {
        const float x0 = part.x0 - m.left, y0 = part.y0 - m.top,
                    x1 = (m.fromLeft ? part.x0 : part.x1) + m.right, y1 = part.y1 + m.bottom;
        clearLines({static_cast<int>(std::floor(x0 * k)), static_cast<int>(std::floor(y0 * k)),
                    static_cast<int>(std::ceil(x1 * k)), static_cast<int>(std::ceil(y1 * k))},
                   label);
    }
}

std::vector<std::pair<std::size_t, std::uint32_t>> Canvas::beneath(const UnitBox& ink) {
    std::vector<std::pair<std::size_t, std::uint32_t>> out;
    const LineLayer& lines = lines_;
    lines.flush();
    lines.flushUnder();
    const std::uint8_t* data = pixels();
    const long st = stride(), pw = pixelWidth(), ph = pixelHeight();
    const float k = static_cast<float>(scale_);
    const long x0 = std::max(0L, static_cast<long>(std::floor(ink.x0 * k))),
               y0 = std::max(0L, static_cast<long>(std::floor(ink.y0 * k))),
               x1 = std::min(pw, static_cast<long>(std::ceil(ink.x1 * k))),
               y1 = std::min(ph, static_cast<long>(std::ceil(ink.y1 * k)));
    const std::uint32_t page = pixelOf(paletteColour(Colour::white)) & 0xFFFFFFu;
    for (long row = y0; row < y1; ++row) {
        const auto* picture = reinterpret_cast<const std::uint32_t*>(data + row * st);
        // Only where something was drawn: between a plane's grid lines lies the page.
        forDrawn(row, x0, x1, [&](long from, long to) {
            for (long col = from; col < to;) {
                // Most of a label's box is the page: eight at a time, without a branch.
                const long end = std::min(col + 8, to);
                if (end - col == 8) {
                    std::uint32_t differ = 0;
                    for (long i = 0; i < 8; ++i) differ |= picture[col + i] ^ page;
                    if ((differ & 0xFFFFFFu) == 0) {
                        col = end;
                        continue;
                    }
                }
                for (; col < end; ++col) {
                    std::uint32_t c = picture[col] & 0xFFFFFFu;
                    if (c == page) continue;
                    // A line the ground clears shows what lay under it.
                    if (const LineState kind = lines.at(col, row); givesWay(kind))
                        c = pixelOf(paletteColour(LineLayer::beneathOf(kind, lines.underRow(row)[col]))) &
                            0xFFFFFFu;
                    if (c != page) out.push_back({static_cast<std::size_t>(row * pw + col), c | 0xFF000000u});
                }
            }
        });
    }
    return out;
}

void Canvas::beginInk() {
    caches_.pictureChanged();
    // The label's ink, drawn by the same code into the mask: its extent is
    // the label's box.
    cairo_surface_flush(mask_);
    intoMask_ = true;
    maskBox_ = {};
    std::swap(cr_, maskCr_);
}

Canvas::Ink Canvas::endInk() {
    std::swap(cr_, maskCr_);
    intoMask_ = false;
    cairo_surface_flush(mask_);
    if (maskBox_.empty()) return {};
    std::uint8_t* mask = cairo_image_surface_get_data(mask_);
    const long maskStride = cairo_image_surface_get_stride(mask_);
    long x0 = maskBox_.x1, y0 = maskBox_.y1, x1 = maskBox_.x0, y1 = maskBox_.y0;
    for (long row = maskBox_.y0; row < maskBox_.y1; ++row) {
        std::uint8_t* line = mask + row * maskStride;
        if (const auto [first, last] = topbits::setRange(line, maskBox_.x0, maskBox_.x1); first < last) {
            x0 = std::min(x0, first);
            x1 = std::max(x1, last);
            y0 = std::min(y0, row);
            y1 = std::max(y1, row + 1);
        }
        std::fill(line + maskBox_.x0, line + maskBox_.x1, std::uint8_t{0});
    }
    cairo_surface_mark_dirty(mask_);
    if (x1 <= x0 || y1 <= y0) return {};
    const float k = static_cast<float>(scale_);
    return {{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)},
            {x0 / k, y0 / k, x1 / k, y1 / k}};
}

void Canvas::beginLabel() {
    caches_.pictureChanged();
    drawingLabel_ = true;
}

void Canvas::clearLines(PixelRect box, int label, bool skimKeeps) {
    caches_.pictureChanged();
    const auto [ground, trimmed] = lines_.layGround(picture(), box, label, skimKeeps);
    if (ground.empty()) return;
    if (label > 0) news_.grounds.push_back({label, ground, true});
    cairo_surface_mark_dirty(surface_);
    damagePixels(trimmed.x0, trimmed.y0, trimmed.x1, trimmed.y1);
    damagePixels(ground.x0, ground.y0, ground.x1, ground.y1);
    caches_.groundsChanged();
}

void Canvas::trimSlivers(const Ground& ground, const PixelRect* changed, std::uint64_t since) {
    const PixelRect trimmed = lines_.trim(picture(), ground, changed, since);
    if (trimmed.empty()) return;
    cairo_surface_mark_dirty(surface_);
    // Only what was cleared or given back changed: a pen dot's trim most
    // often changes nothing, and the band's rows are many to widen.
    damagePixels(trimmed.x0, trimmed.y0, trimmed.x1, trimmed.y1);
}

PictureRows Canvas::picture() {
    cairo_surface_flush(surface_);
    return {cairo_image_surface_get_data(surface_), stride()};
}

const std::uint8_t* Canvas::pixels() {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Canvas::stride() const { return cairo_image_surface_get_stride(surface_); }

std::vector<std::uint32_t> Canvas::view() {
    const std::uint8_t* data = pixels();
    int st = stride();
    int k = scale_;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kViewWidth) * kViewHeight);
    int area = k * k;
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            unsigned r = 0, g = 0, b = 0;
            for (int dy = 0; dy < k; ++dy) {
                auto* row =
                    reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y * k + dy) * st);
                for (int dx = 0; dx < k; ++dx) {
                    std::uint32_t p = row[x * k + dx];
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                }
            }
            out[static_cast<std::size_t>(y) * kViewWidth + x] =
                ((r / area) << 16) | ((g / area) << 8) | (b / area);
        }
    }
    return out;
}

bool Canvas::writePng(const std::string& path) {
    std::vector<std::uint32_t> px = view();
    // A picture that cannot be saved is reported, not drawn into.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kViewWidth, kViewHeight);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    std::uint8_t* dst = cairo_image_surface_get_data(s);
    int st = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kViewHeight; ++y)
        std::copy_n(px.data() + static_cast<std::size_t>(y) * kViewWidth, kViewWidth,
                    reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(y) * st));
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

CanvasShape movedShape(const CanvasShape& shape, float dx, float dy, int as) {
    struct Move {
        float dx, dy;
        int as;
        int colour(int own) const { return as < 0 ? own : as; }
        CanvasShape operator()(LineShape l) const {
            l.x1 += dx, l.y1 += dy, l.x2 += dx, l.y2 += dy, l.colour = colour(l.colour);
            return l;
        }
        CanvasShape operator()(ArcShape a) const {
            a.x += dx, a.y += dy, a.colour = colour(a.colour);
            return a;
        }
        CanvasShape operator()(TextShape t) const {
            t.x += dx, t.y += dy, t.colour = colour(t.colour);
            return t;
        }
        CanvasShape operator()(PolyShape p) const {
            for (Point& q : p.points) q = {q.x + dx, q.y + dy};
            p.colour = colour(p.colour);
            if (p.fill >= 0) p.fill = colour(p.fill);
            return p;
        }
    };
    return std::visit(Move{dx, dy, as}, shape);
}

void Canvas::draw(const CanvasShape& shape) {
    if (const auto* l = std::get_if<LineShape>(&shape)) {
        switch (l->kind) {
            case LineShape::Kind::segment:
                return segment(l->meaning, l->x1, l->y1, l->x2, l->y2, l->colour, l->width, l->role);
            case LineShape::Kind::box:
                return box(l->meaning, l->x1, l->y1, l->x2, l->y2, l->colour, l->width, l->role);
            case LineShape::Kind::filledBox:
                return filledBox(l->meaning, l->x1, l->y1, l->x2, l->y2, l->colour, l->fill, l->width,
                                 l->role);
        }
    } else if (const auto* a = std::get_if<ArcShape>(&shape)) {
        circle(a->meaning, a->x, a->y, a->r, a->colour, a->start, a->end, a->filled, a->fill, a->width,
               a->role);
    } else if (const auto* t = std::get_if<TextShape>(&shape)) {
        symbol(t->text, t->x, t->y, t->h, t->v, t->colour, t->font);
    } else if (const auto* p = std::get_if<PolyShape>(&shape)) {
        if (p->fill >= 0)
            connectFilled(p->meaning, p->colour, p->fill, p->points, p->width);
        else
            connect(p->meaning, p->colour, p->points, p->width, p->role);
    }
}

}  // namespace rt
