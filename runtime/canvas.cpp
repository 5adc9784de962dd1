// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/canvas.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "runtime/fonts.h"
#include "runtime/palette.h"
#include "runtime/reading_rules.h"
#include "runtime/text.h"

namespace rt {
namespace {

// A colour as the picture's pixel: opaque, 0xAARRGGBB.
std::uint32_t pixelOf(const Rgb& c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) | (c.g << 8) | c.b;
}

// The label's ground, its ink moved by place: its ink widened by the margin.
UnitBox groundOf(const UnitBox& ink, Offset place) {
    constexpr float m = Canvas::kGroundMargin;
    return {ink.x0 + place.dx - m, ink.y0 + place.dy - m, ink.x1 + place.dx + m, ink.y1 + place.dy + m};
}

// A box as whole units: the picture a pupil sees has a pixel a unit, and
// shows a pixel any ink touches.
UnitBox wholeUnits(const UnitBox& b) {
    return {std::floor(b.x0), std::floor(b.y0), std::ceil(b.x1), std::ceil(b.y1)};
}

constexpr double kTwoPi = 6.283185307179586;

// The line layer's values: what set a pixel last, and what a ground cleared.
// A line that gives way is 128 or more (a ground clears it, back to what lay
// under it); one drawn over a line of meaning goes back to that line, and
// one drawn over another that gives way (a graph over the grid) gives that
// line back where only a trim beside a ground takes it.
constexpr std::uint8_t kNoLine = 0, kClearedGivingWay = 16, kClearedMeaning = 32, kMeaningLine = 96,
                       kGivingWayOverGivingWay = 160, kGivingWayOverMeaning = 200, kGivingWay = 255;
// How far beside a ground what is left of a line it cut across may reach
// and still be cleared: more is the line going on.
constexpr long kSliver = 6;
// The palette numbers a byte of the under surface holds.
constexpr std::uint8_t beneathOf(std::uint8_t under) { return under & 0x0F; }
constexpr std::uint8_t lowerOf(std::uint8_t under) { return under >> 4; }
void setBeneath(std::uint8_t& under, std::uint8_t number) {
    under = static_cast<std::uint8_t>((under & 0xF0) | number);
}
void setLower(std::uint8_t& under, std::uint8_t number) {
    under = static_cast<std::uint8_t>((under & 0x0F) | (number << 4));
}
// The font size at which formulas set their magnified italic letters.
constexpr int kFormulaSize = 8;

// Pixels of a large surface on pages of 2 MB where the system offers them:
// a run touches its picture and layers all over once, and each small page
// would cost a fault. Zero, as Cairo's own; nullptr when they cannot be had.
cairo_surface_t* mappedSurface(cairo_format_t format, int w, int h) {
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    const int stride = cairo_format_stride_for_width(format, w);
    if (stride <= 0 || h <= 0) return nullptr;
    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
    if (size < kLarge) return nullptr;
    // Whole large pages: the picture's last rows, cleared at the start,
    // would otherwise fault in hundreds of small ones.
    const std::size_t pages = (size + kLarge - 1) & ~(kLarge - 1);
    struct Mapping {
        void* at;
        std::size_t length;
    };
    auto* mapping = new (std::nothrow) Mapping{nullptr, pages + kLarge};
    if (!mapping) return nullptr;
    mapping->at = mmap(nullptr, mapping->length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping->at == MAP_FAILED) {
        delete mapping;
        return nullptr;
    }
    const auto start = (reinterpret_cast<std::uintptr_t>(mapping->at) + kLarge - 1) & ~(kLarge - 1);
    auto* data = reinterpret_cast<unsigned char*>(start);
    madvise(data, pages, MADV_HUGEPAGE);
    auto unmap = [](void* m) {
        auto* mapped = static_cast<Mapping*>(m);
        munmap(mapped->at, mapped->length);
        delete mapped;
    };
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, format, w, h, stride);
    static const cairo_user_data_key_t key{};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_set_user_data(s, &key, mapping, unmap) == CAIRO_STATUS_SUCCESS)
        return s;
    cairo_surface_destroy(s);
    unmap(mapping);
    return nullptr;
}

// An image surface, or the end of the program with a message: drawing into a
// surface Cairo could not allocate would write through a null pointer.
cairo_surface_t* newSurface(cairo_format_t format, int w, int h, const char* what) {
    if (cairo_surface_t* mapped = mappedSurface(format, w, h)) return mapped;
    cairo_surface_t* s = cairo_image_surface_create(format, w, h);
    const cairo_status_t status = cairo_surface_status(s);
    if (status == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    const std::string detail = "cannot allocate " + std::string(what) + " (" + std::to_string(w) + "x" +
                               std::to_string(h) + " pixels)";
    // Only a want of memory is the teacher's to mend by closing programs.
    throw FatalError(
        status == CAIRO_STATUS_NO_MEMORY
            ? outOfMemory(detail)
            : withDetail(say(N_("cannot draw")), detail + ": " + cairo_status_to_string(status)));
}

cairo_t* newContext(cairo_surface_t* s, const char* what) {
    cairo_t* cr = cairo_create(s);
    const cairo_status_t status = cairo_status(cr);
    if (status == CAIRO_STATUS_SUCCESS) return cr;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    const std::string detail = "cannot draw on " + std::string(what);
    throw FatalError(
        status == CAIRO_STATUS_NO_MEMORY
            ? outOfMemory(detail)
            : withDetail(say(N_("cannot draw")), detail + ": " + cairo_status_to_string(status)));
}

// A context that draws as the canvas does: in logical units, unantialiased.
cairo_t* canvasContext(cairo_surface_t* surface, int scale, const char* what) {
    cairo_t* cr = newContext(surface, what);
    cairo_scale(cr, scale, scale);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    return cr;
}

}  // namespace

Canvas::Canvas(int scale) : scale_(std::max(1, scale)), fonts_(&sharedFonts()) {
    surface_ = newSurface(CAIRO_FORMAT_ARGB32, pixelWidth(), pixelHeight(), "the picture");
    cr_ = canvasContext(surface_, scale_, "the picture");
    // New image surfaces are all 0: the layer starts without lines, and
    // the pages of these three stay untouched until something is drawn there.
    layer_ = newSurface(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight(), "the line layer");
    layerCr_ = canvasContext(layer_, scale_, "the line layer");
    cairo_set_operator(layerCr_, CAIRO_OPERATOR_SOURCE);
    under_ = newSurface(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight(), "what lies under the lines");
    mask_ = newSurface(CAIRO_FORMAT_A8, pixelWidth(), pixelHeight(), "the label mask");
    maskCr_ = canvasContext(mask_, scale_, "the label mask");
    lineRows_.resize(static_cast<std::size_t>(pixelHeight()));
    dotCover_.resize(static_cast<std::size_t>(pixelHeight()));
    dotTop_ = pixelHeight();
    drawnRows_.resize(static_cast<std::size_t>(pixelHeight()));
    // A new surface is transparent black: the first clear paints it whole.
    drew(0, 0, pixelWidth(), pixelHeight());
    clear();
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    cairo_destroy(layerCr_);
    cairo_surface_destroy(layer_);
    cairo_surface_destroy(under_);
    cairo_destroy(maskCr_);
    cairo_surface_destroy(mask_);
}

void Canvas::setColour(int c) {
    colour_ = c;
    const Rgb& rgb = paletteColour(c);
    cairo_set_source_rgb(cr_, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
}

void Canvas::clear() {
    lastFill_ = {};
    // Whatever a halo held back would have been painted over.
    heldBack_.clear();
    setColour(15);
    // Only what was drawn since the last clear differs from the page; its
    // rows are filled directly, at memory speed, where Cairo's paint is not.
    PixelRect cleared{pixelWidth(), pixelHeight(), 0, 0};
    if (drawnBottom_ > drawnTop_) {
        const Rgb& page = paletteColour(15);
        const std::uint32_t pixel = pixelOf(page);
        cairo_surface_flush(surface_);
        std::uint8_t* data = cairo_image_surface_get_data(surface_);
        const long st = stride();
        for (int row = drawnTop_; row < drawnBottom_; ++row) {
            RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
            if (span.x1 <= span.x0) continue;
            auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
            std::fill(target + span.x0, target + span.x1, pixel);
            cleared = {std::min(cleared.x0, span.x0), std::min(cleared.y0, row),
                       std::max(cleared.x1, span.x1), row + 1};
            span = {};
        }
        cairo_surface_mark_dirty(surface_);
    }
    drawnTop_ = drawnBottom_ = 0;
    std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const long layerSt = cairo_image_surface_get_stride(layer_);
    ++layerChanges_;
    trims_.clear();
    for (int row = lineTop_; row < lineBottom_; ++row) {
        RowSpan& span = lineRows_[static_cast<std::size_t>(row)];
        if (span.x1 > span.x0)
            std::fill(layer + row * layerSt + span.x0, layer + row * layerSt + span.x1, kNoLine);
        span = {};
    }
    lineTop_ = lineBottom_ = 0;
    grounds_.clear();
    taken_.clear();
    nearRegion_.valid = false;
    marks_.clear();
    ownDot_ = -1;
    damagePixels(cleared.x0, cleared.y0, cleared.x1, cleared.y1, false);
}

template <class Path>
void Canvas::stroke(double width, bool lineStroke, Path pathOn, LineRole role) {
    // A line that gives way, drawn after a label, stops at its ground as one
    // drawn before it does; a line of meaning is what lies under such lines.
    const bool line = lineStroke && !drawingLabel_;
    const bool clipped = line && role == LineRole::givesWay && !intoMask_ && !grounds_.empty();
    if (clipped) {
        cairo_save(cr_);
        clipOutGrounds(cr_);
    }
    if (!intoMask_) {
        ++layerChanges_;
        // The layer first, while the picture still shows what lies under the line.
        cairo_surface_flush(surface_);
        auto* data = cairo_image_surface_get_data(surface_);
        std::uint8_t* layer = cairo_image_surface_get_data(layer_);
        std::uint8_t* unders = cairo_image_surface_get_data(under_);
        const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_);
        PixelRect drawn{static_cast<int>(pixelWidth()), static_cast<int>(pixelHeight()), 0, 0};
        strokeRuns_.clear();
        const Rgb& rgb = paletteColour(colour_);
        const std::uint32_t lineColour = pixelOf(rgb);
        if (line) {
            shapePixels(width, clipped, pathOn, [&](long row, long from, long to) {
                strokeRuns_.push_back({row, from, to});
            });
            // A thin line's rows are a few pixels each, on cache lines of
            // their own in the picture (read here, set below) and the layers,
            // most of them out of the cache: those of a run some rows on are
            // asked for while this one is done, not one after another.
            constexpr std::size_t kAhead = 8;
            for (std::size_t i = 0; i < strokeRuns_.size(); ++i) {
                if (i + kAhead < strokeRuns_.size()) {
                    const StrokeRun& next = strokeRuns_[i + kAhead];
                    __builtin_prefetch(data + next.row * st + next.from * 4);
                    __builtin_prefetch(layer + next.row * layerSt + next.from, 1);
                    if (role != LineRole::meaning)
                        __builtin_prefetch(unders + next.row * layerSt + next.from, 1);
                }
                const auto [row, from, to] = strokeRuns_[i];
                if (role == LineRole::meaning) {
                    std::fill(layer + row * layerSt + from, layer + row * layerSt + to, kMeaningLine);
                } else {
                    auto* picture = reinterpret_cast<std::uint32_t*>(data + row * st);
                    for (long col = from; col < to; ++col)
                        becomeLine(picture + col, layer + row * layerSt + col, unders + row * layerSt + col,
                                   role, lineColour);
                }
                reachLines(row, from, to);
                drawn = {std::min(drawn.x0, static_cast<int>(from)),
                         std::min(drawn.y0, static_cast<int>(row)), std::max(drawn.x1, static_cast<int>(to)),
                         std::max(drawn.y1, static_cast<int>(row) + 1)};
            }
        }
        if (!line) offLines(true, width, pathOn);
        if (clipped)
            // Where the grounds stopped it, the line is as if cleared: what
            // is left beside them is measured as a cleared line's rest.
            shapePixels(width, false, pathOn, [&](long row, long from, long to) {
                for (const Ground& g : grounds_) {
                    if (row < g.y0 || row >= g.y1) continue;
                    const long a = std::max<long>(from, g.x0), b = std::min<long>(to, g.x1);
                    for (long col = a; col < b; ++col)
                        if (layer[row * layerSt + col] == kNoLine) {
                            layer[row * layerSt + col] = kClearedGivingWay;
                            take(g.label, col, row, lineColour);
                        }
                    if (a < b) reachLines(row, a, b);
                }
            });
        // A line drawn beside a ground (one of meaning across what a ground
        // left of a line that gives way, or one that gives way, stopped by
        // it) can leave a sliver of a line that gives way: that goes too.
        if ((clipped || (line && role == LineRole::meaning)) && !drawn.empty()) {
            const int near = static_cast<int>(reading::kPiece) * scale_;
            for (const Ground& g : std::vector<Ground>(grounds_))
                if (g.x0 - near < drawn.x1 && drawn.x0 < g.x1 + near && g.y0 - near < drawn.y1 &&
                    drawn.y0 < g.y1 + near)
                    trimSlivers(g);
        }
    }
    cairo_new_path(cr_);
    pathOn(cr_);
    if (line && !intoMask_) {
        // The line's pixels are those its runs in the mask hold: set
        // directly, not rasterised a second time.
        double x0, y0, x1, y1;
        cairo_stroke_extents(cr_, &x0, &y0, &x1, &y1);
        damageUnits(x0, y0, x1, y1, colour_ != 15);
        cairo_new_path(cr_);
        const Rgb& rgb = paletteColour(colour_);
        const std::uint32_t pixel = pixelOf(rgb);
        cairo_surface_flush(surface_);
        std::uint8_t* data = cairo_image_surface_get_data(surface_);
        for (const StrokeRun& run : strokeRuns_) {
            auto* target = reinterpret_cast<std::uint32_t*>(data + run.row * stride());
            std::fill(target + run.from, target + run.to, pixel);
        }
        cairo_surface_mark_dirty(surface_);
    } else {
        strokeDamaged();
    }
    if (clipped) cairo_restore(cr_);
}

namespace {

// The palette number of a picture pixel: every pixel is set to one of the
// palette's colours.
std::uint8_t paletteNumber(std::uint32_t pixel) {
    const auto is = [pixel](const Rgb& c) { return ((pixel ^ pixelOf(c)) & 0xFFFFFFu) == 0; };
    // The page first: most lines are drawn on it.
    if (is(kPalette[15])) return 15;
    for (std::uint8_t i = 0; i < 15; ++i)
        if (is(kPalette[i])) return i;
    return 15;
}

}  // namespace

void Canvas::becomeLine(std::uint32_t* picture, std::uint8_t* layer, std::uint8_t* under, LineRole role,
                        std::uint32_t colour) {
    if (role == LineRole::meaning) {
        *layer = kMeaningLine;
        return;
    }
    if (*layer >= 128) {
        if (*layer == kGivingWay && ((*picture ^ colour) & 0xFFFFFFu) != 0) {
            setLower(*under, paletteNumber(*picture));
            *layer = kGivingWayOverGivingWay;
        }
        return;
    }
    setBeneath(*under, paletteNumber(*picture));
    *layer = *layer == kMeaningLine ? kGivingWayOverMeaning : kGivingWay;
}

void Canvas::widen(std::vector<RowSpan>& rows, int& top, int& bottom, long x0, long y0, long x1, long y1) {
    for (long row = y0; row < y1; ++row) {
        RowSpan& span = rows[static_cast<std::size_t>(row)];
        if (span.x1 <= span.x0) {
            span = {static_cast<int>(x0), static_cast<int>(x1)};
        } else {
            span.x0 = std::min(span.x0, static_cast<int>(x0));
            span.x1 = std::max(span.x1, static_cast<int>(x1));
        }
    }
    if (bottom <= top) {
        top = static_cast<int>(y0);
        bottom = static_cast<int>(y1);
    } else {
        top = std::min(top, static_cast<int>(y0));
        bottom = std::max(bottom, static_cast<int>(y1));
    }
}

void Canvas::reachLines(long row, long x0, long x1) {
    widen(lineRows_, lineTop_, lineBottom_, x0, row, x1, row + 1);
}

PixelRect Canvas::linesWithin(long x0, long y0, long x1, long y1) const {
    PixelRect lines{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x0), static_cast<int>(y0)};
    for (long row = std::max<long>(y0, lineTop_), end = std::min<long>(y1, lineBottom_); row < end; ++row) {
        const RowSpan& span = lineRows_[static_cast<std::size_t>(row)];
        const int from = std::max(span.x0, static_cast<int>(x0)),
                  to = std::min(span.x1, static_cast<int>(x1));
        if (from >= to) continue;
        lines.x0 = std::min(lines.x0, from);
        lines.x1 = std::max(lines.x1, to);
        lines.y0 = std::min(lines.y0, static_cast<int>(row));
        lines.y1 = std::max(lines.y1, static_cast<int>(row) + 1);
    }
    return lines;
}

namespace {

// The box of pixels a shape built on c sets, stroked at width or filled: its
// extent and a pixel of margin, as for the damage (an unantialiased edge may
// set the pixel the extent touches), within the canvas.
PixelRect shapeBox(cairo_t* c, bool stroked, double width, int scale, int w, int h) {
    double x0, y0, x1, y1;
    if (stroked) {
        cairo_set_line_width(c, width);
        cairo_stroke_extents(c, &x0, &y0, &x1, &y1);
    } else {
        cairo_fill_extents(c, &x0, &y0, &x1, &y1);
    }
    return {std::max(static_cast<int>(std::floor(x0 * scale)) - 1, 0),
            std::max(static_cast<int>(std::floor(y0 * scale)) - 1, 0),
            std::min(static_cast<int>(std::ceil(x1 * scale)) + 1, w),
            std::min(static_cast<int>(std::ceil(y1 * scale)) + 1, h)};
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

// Where the bytes [at, end) stop being zero (end if they never do), and,
// with set, where they stop being 128 or more: 32 at a time where they can.
// The first and one past the last of the line layer's bytes [from, to)
// under 128 (no line that gives way yet); an empty range when none is.
std::pair<long, long> notLinesYet(const std::uint8_t* kinds, long from, long to) {
    long first = to, last = from;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight at a time: a byte's top bit is clear where it is under 128.
        constexpr std::uint64_t kTops = 0x8080808080808080u;
        auto word = [&](long at, std::uint64_t keep) {
            std::uint64_t w;
            std::memcpy(&w, kinds + at, 8);
            const std::uint64_t under = ~w & kTops & keep;
            if (under == 0) return;
            first = std::min(first, at + std::countr_zero(under) / 8);
            last = at + (63 - std::countl_zero(under)) / 8 + 1;
        };
        long at = from;
        for (; at + 8 <= to; at += 8) word(at, ~std::uint64_t{0});
        // The rest as the last eight bytes of the run, those already seen left out.
        if (at < to && to - from >= 8)
            word(to - 8, ~std::uint64_t{0} << (8 * (8 - (to - at))));
        else
            for (; at < to; ++at)
                if (kinds[at] < 128) {
                    first = std::min(first, at);
                    last = at + 1;
                }
    } else {
        for (long at = from; at < to; ++at)
            if (kinds[at] < 128) {
                first = std::min(first, at);
                last = at + 1;
            }
    }
    return first < last ? std::pair{first, last} : std::pair{from, from};
}

// The first column of [from, to) whose layer byte is 128 or more (a line
// that gives way), or to: eight at a time.
long nextLine(const std::uint8_t* kinds, long from, long to) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; from + 8 <= to; from += 8) {
            std::uint64_t w;
            std::memcpy(&w, kinds + from, 8);
            if (const std::uint64_t tops = w & 0x8080808080808080u; tops != 0)
                return from + std::countr_zero(tops) / 8;
        }
    }
    while (from < to && kinds[from] < 128) ++from;
    return from;
}

// Whether each pixel of [from, to) is a line that gives way already, of
// the colour pixel in the picture.
bool linesOf(const std::uint8_t* kinds, const std::uint32_t* picture, long from, long to,
             std::uint32_t pixel) {
    // Four at a time, with a branch a group.
    long col = from;
    for (; col + 4 <= to; col += 4) {
        const std::uint32_t differ = (picture[col] ^ pixel) | (picture[col + 1] ^ pixel) |
                                     (picture[col + 2] ^ pixel) | (picture[col + 3] ^ pixel);
        if ((kinds[col] & kinds[col + 1] & kinds[col + 2] & kinds[col + 3] & 0x80u) == 0 ||
            (differ & 0xFFFFFFu) != 0)
            return false;
    }
    for (; col < to; ++col)
        if (kinds[col] < 128 || ((picture[col] ^ pixel) & 0xFFFFFFu) != 0) return false;
    return true;
}

const std::uint8_t* skipRun(const std::uint8_t* at, const std::uint8_t* end, bool set) {
    const std::uint64_t all = set ? ~std::uint64_t{0} : 0;
    while (end - at >= 32) {
        std::uint64_t w[4];
        std::memcpy(w, at, 32);
        if (((w[0] ^ all) | (w[1] ^ all) | (w[2] ^ all) | (w[3] ^ all)) != 0) break;
        at += 32;
    }
    if constexpr (std::endian::native == std::endian::little) {
        // Eight at a time up to the byte that ends the run: a thin line's
        // rows are a few bytes each, thousands of them.
        for (; end - at >= 8; at += 8) {
            std::uint64_t w;
            std::memcpy(&w, at, 8);
            // The bytes that end the run: under 128 within a set run, not 0
            // within a clear one.
            const std::uint64_t ends = set ? ~w & 0x8080808080808080u : w;
            if (ends != 0) {
                at += std::countr_zero(ends) / 8;
                break;
            }
        }
    }
    while (at < end && (set ? *at >= 128 : *at == 0)) ++at;
    return at;
}

}  // namespace

template <class Path, class Visit>
void Canvas::shapePixels(double width, bool clipped, Path pathOn, Visit visit) {
    cairo_t* c = maskCr_;
    cairo_save(c);
    if (clipped) clipOutGrounds(c);
    cairo_new_path(c);
    pathOn(c);
    cairo_set_line_join(c, cairo_get_line_join(cr_));
    const PixelRect box = shapeBox(c, true, width, scale_, pixelWidth(), pixelHeight());
    if (box.empty()) {
        cairo_new_path(c);
        cairo_restore(c);
        return;
    }
    cairo_set_source_rgba(c, 0, 0, 0, 1);
    cairo_stroke(c);
    cairo_restore(c);
    cairo_surface_flush(mask_);
    std::uint8_t* mask = cairo_image_surface_get_data(mask_);
    const long maskSt = cairo_image_surface_get_stride(mask_);
    for (long row = box.y0; row < box.y1; ++row) {
        std::uint8_t* m = mask + row * maskSt;
        const std::uint8_t* end = m + box.x1;
        for (const std::uint8_t* at = m + box.x0; at < end;) {
            at = skipRun(at, end, false);
            if (at == end) break;
            const std::uint8_t* to = skipRun(at, end, true);
            if (to == at)
                ++to;  // a stray value under 128: no pixel of the shape
            else
                visit(row, at - m, to - m);
            std::fill(m + (at - m), m + (to - m), std::uint8_t{0});
            at = to;
        }
    }
    cairo_surface_mark_dirty(mask_);
}

template <class Path>
void Canvas::offLines(bool stroked, double width, Path pathOn, const PixelRect* whole) {
    if (lineBottom_ <= lineTop_) return;
    ++layerChanges_;
    // Elsewhere the layer is written directly: Cairo is told before it
    // draws there and waited for after.
    cairo_surface_mark_dirty(layer_);
    cairo_t* c = layerCr_;
    cairo_save(c);
    cairo_new_path(c);
    pathOn(c);
    cairo_set_line_join(c, cairo_get_line_join(cr_));
    PixelRect box = shapeBox(c, stroked, width, scale_, pixelWidth(), pixelHeight());
    if (!box.empty()) box = linesWithin(box.x0, box.y0, box.x1, box.y1);
    if (!box.empty() && whole) {
        cairo_surface_flush(layer_);
        std::uint8_t* layer = cairo_image_surface_get_data(layer_);
        const long layerSt = cairo_image_surface_get_stride(layer_);
        for (long row = std::max(box.y0, whole->y0), end = std::min(box.y1, whole->y1); row < end; ++row) {
            const RowSpan& span = lineRows_[static_cast<std::size_t>(row)];
            const long from = std::max({box.x0, whole->x0, span.x0}),
                       to = std::min({box.x1, whole->x1, span.x1});
            if (from < to) std::fill(layer + row * layerSt + from, layer + row * layerSt + to, kNoLine);
        }
        cairo_surface_mark_dirty(layer_);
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
    cairo_surface_flush(layer_);
    // What it covered may cut a line beside a ground off from the rest of it.
    if (!box.empty()) {
        const int near = static_cast<int>(reading::kPiece) * scale_;
        for (const Ground& g : std::vector<Ground>(grounds_))
            if (g.x0 - near < box.x1 && box.x0 < g.x1 + near && g.y0 - near < box.y1 && box.y0 < g.y1 + near)
                trimSlivers(g);
    }
}

void Canvas::clipOutGrounds(cairo_t* c) {
    cairo_rectangle_int_t all{0, 0, pixelWidth(), pixelHeight()};
    cairo_region_t* open = cairo_region_create_rectangle(&all);
    for (const PixelRect& g : grounds_) {
        cairo_rectangle_int_t r{g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0};
        cairo_region_subtract_rectangle(open, &r);
    }
    const double k = scale_;
    cairo_new_path(c);
    for (int i = 0, n = cairo_region_num_rectangles(open); i < n; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(open, i, &r);
        cairo_rectangle(c, r.x / k, r.y / k, r.width / k, r.height / k);
    }
    cairo_region_destroy(open);
    cairo_clip(c);
}

void Canvas::uncover(double x0, double y0, double x1, double y1) {
    lastFill_ = {};
    if (intoMask_ || drawingLabel_) return;
    const double k = scale_;
    auto covered = [&](double cx, double cy) { return cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1; };
    nearRegion_.valid = false;
    std::erase_if(grounds_,
                  [&](const Ground& g) { return covered((g.x0 + g.x1) / (2 * k), (g.y0 + g.y1) / (2 * k)); });
    std::erase_if(
        marks_, [&](const Mark& m) { return covered((m.box.x0 + m.box.x1) / 2, (m.box.y0 + m.box.y1) / 2); });
    ownDot_ = -1;
}

void Canvas::addMark(const UnitBox& box, bool text, bool dot) {
    if (intoMask_) return;
    ownDot_ = -1;
    if (drawingLabel_ || box.empty()) return;
    if (dot) {
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        std::erase_if(marks_, [&](const Mark& m) {
            return m.kept && cx >= m.box.x0 && cx <= m.box.x1 && cy >= m.box.y0 && cy <= m.box.y1;
        });
    }
    marks_.push_back({box, text});
    if (dot) ownDot_ = static_cast<int>(marks_.size()) - 1;
}

void Canvas::take(int label, long col, long row, std::uint32_t colour) {
    if (label <= 0) return;
    if (taken_.empty() || taken_.back().label != label) {
        auto it =
            std::find_if(taken_.begin(), taken_.end(), [&](const Taken& t) { return t.label == label; });
        if (it == taken_.end()) it = taken_.insert(taken_.end(), Taken{label, {}});
        // The one taken into last comes first next time.
        std::rotate(it, it + 1, taken_.end());
    }
    taken_.back().pixels.push_back(
        {static_cast<std::size_t>(row) * pixelWidth() + col, colour | 0xFF000000u});
}

void Canvas::forgetErasedLabels() {
    std::erase_if(taken_, [&](const Taken& t) {
        return std::none_of(grounds_.begin(), grounds_.end(),
                            [&](const Ground& g) { return g.label == t.label; }) &&
               std::none_of(marks_.begin(), marks_.end(), [&](const Mark& m) { return m.label == t.label; });
    });
}

void Canvas::liftLabel(int label) {
    lastFill_ = {};
    nearRegion_.valid = false;
    std::erase_if(grounds_, [&](const Ground& g) { return g.label == label; });
    std::erase_if(marks_, [&](const Mark& m) { return m.label == label; });
    ownDot_ = -1;
    const auto it =
        std::find_if(taken_.begin(), taken_.end(), [&](const Taken& t) { return t.label == label; });
    if (it == taken_.end()) return;
    const Taken taken = std::move(*it);
    taken_.erase(it);
    cairo_surface_flush(surface_);
    cairo_surface_flush(layer_);
    cairo_surface_flush(under_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    std::uint8_t* unders = cairo_image_surface_get_data(under_);
    const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_), pw = pixelWidth();
    const std::uint32_t blank = pixelOf(paletteColour(15)) & 0xFFFFFFu;
    for (const auto& [index, colour] : taken.pixels) {
        const long row = static_cast<long>(index / pw), col = static_cast<long>(index % pw);
        std::uint8_t& kind = layer[row * layerSt + col];
        // Under the label's own strokes the layer holds no line, and the
        // erase that took them off left the page: the line comes back there
        // too, or the label's shape stays cut out of it.
        const bool erasedStroke =
            kind == kNoLine && (reinterpret_cast<std::uint32_t*>(data + row * st)[col] & 0xFFFFFFu) == blank;
        if (kind != kClearedGivingWay && !erasedStroke) continue;
        if (std::any_of(grounds_.begin(), grounds_.end(), [&](const Ground& g) {
                return col >= g.x0 && col < g.x1 && row >= g.y0 && row < g.y1;
            }))
            continue;
        std::uint32_t& pixel = reinterpret_cast<std::uint32_t*>(data + row * st)[col];
        setBeneath(unders[row * layerSt + col], paletteNumber(pixel));
        pixel = colour;
        kind = kGivingWay;
        ++layerChanges_;
        reachLines(row, col, col + 1);
        damagePixels(col, row, col + 1, row + 1);
    }
    cairo_surface_mark_dirty(layer_);
    cairo_surface_mark_dirty(under_);
    cairo_surface_mark_dirty(surface_);
}

bool Canvas::labelStands(int label) const {
    return label > 0 &&
           std::any_of(marks_.begin(), marks_.end(), [&](const Mark& m) { return m.label == label; });
}

bool Canvas::minusNearDot(std::span<const UnitBox> parts, const UnitBox& dot, Offset at) {
    // A sign stroke among the parts (not a plus's bar) keeps clear of the
    // dot to its left, above and below, the dot's partly covered edge
    // pixels too.
    const float cx = (dot.x0 + dot.x1) / 2, cy = (dot.y0 + dot.y1) / 2;
    const float reach = (dot.x1 - dot.x0) / 2 + 1.5f, c = reading::kMinusClear;
    auto upright = [](const UnitBox& p) { return p.x1 - p.x0 <= 6 && p.y1 - p.y0 > p.x1 - p.x0; };
    for (const UnitBox& p : parts) {
        const float w = p.x1 - p.x0, h = p.y1 - p.y0;
        if (h > 6 || w < 3 * h) continue;
        const float mx = (p.x0 + p.x1) / 2, my = (p.y0 + p.y1) / 2;
        if (std::any_of(parts.begin(), parts.end(), [&](const UnitBox& q) {
                return upright(q) && q.x0 < mx && mx < q.x1 && q.y0 < my && my < q.y1;
            }))
            continue;
        const UnitBox zone{p.x0 + at.dx - c, p.y0 + at.dy - c, p.x1 + at.dx, p.y1 + at.dy + c};
        const float ox = std::max({zone.x0 - cx, 0.0f, cx - zone.x1}),
                    oy = std::max({zone.y0 - cy, 0.0f, cy - zone.y1});
        if (std::hypot(ox, oy) < reach) return true;
    }
    return false;
}

bool Canvas::freeAt(const UnitBox& ink, std::span<const UnitBox> parts, Offset place,
                    bool ownDotAside) const {
    auto free = [&](float dx, float dy) {
        const UnitBox at{ink.x0 + dx, ink.y0 + dy, ink.x1 + dx, ink.y1 + dy};
        // Its ground: what it meets there, a pupil reads as one with it.
        const UnitBox b = groundOf(ink, {dx, dy});
        if (b.x0 < 0 || b.y0 < 0 || b.x1 > kViewWidth ||
            (b.y1 > reading::kStatusTop - reading::kStacked && b.y0 < kStatusBottom))
            return false;
        // A line of meaning is never cleared, drawn or to come: the label
        // stands off it, as far as a minus keeps from any ink.
        constexpr float kOff = reading::kMinusClear;
        const UnitBox off{at.x0 - kOff, at.y0 - kOff, at.x1 + kOff, at.y1 + kOff};
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            const UnitBox& o = marks_[i].box;
            if (marks_[i].line) {
                if (off.x0 < o.x1 && o.x0 < off.x1 && off.y0 < o.y1 && o.y0 < off.y1) return false;
                continue;
            }
            // The label may touch its own dot, but no point or arrow head
            // stands by its minus.
            if (!marks_[i].text && minusNearDot(parts, o, {dx, dy})) return false;
            if (ownDotAside && static_cast<int>(i) == ownDot_) continue;
            auto same = [&](const UnitBox& p) {
                return std::fabs(p.x0 - o.x0) < 1 && std::fabs(p.x1 - o.x1) < 1 &&
                       std::fabs(p.y0 - o.y0) < 1 && std::fabs(p.y1 - o.y1) < 1;
            };
            if (marks_[i].text && marks_[i].label == 0 && std::any_of(parts.begin(), parts.end(), same))
                continue;
            if (marks_[i].text && !readApart(at, o)) return false;
            // Nor does anything stand on its ground, a text corner to corner either.
            if (b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) return false;
        }
        return !meaningWithin(off);
    };
    return free(place.dx, place.dy);
}

template <class Path>
void Canvas::markFill(Path pathOn, const PixelRect* whole) {
    if (!intoMask_) offLines(false, 0, pathOn, whole);
}

template <class F>
bool Canvas::forLineRows(const UnitBox& box, F f) const {
    const long x0 = std::max(0L, static_cast<long>(std::floor(box.x0 * scale_))),
               y0 = std::max<long>(lineTop_, static_cast<long>(std::floor(box.y0 * scale_))),
               x1 = std::min<long>(pixelWidth(), static_cast<long>(std::ceil(box.x1 * scale_))),
               y1 = std::min<long>(lineBottom_, static_cast<long>(std::ceil(box.y1 * scale_)));
    for (long row = y0; row < y1; ++row) {
        const RowSpan& span = lineRows_[static_cast<std::size_t>(row)];
        const long from = std::max<long>(x0, span.x0), to = std::min<long>(x1, span.x1);
        if (from < to && f(row, from, to)) return true;
    }
    return false;
}

Canvas::Cut Canvas::cutBy(const UnitBox& ink, Offset place) const {
    const std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const auto* picture = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
    const long st = cairo_image_surface_get_stride(layer_), pst = stride() / 4;
    Cut cut;
    long n = 0;
    forLineRows(groundOf(ink, place), [&](long row, long from, long to) {
        const std::uint8_t* line = layer + row * st;
        for (long col = from; col < to; ++col) {
            if (line[col] < kGivingWayOverGivingWay) continue;
            ++n;
            const std::uint32_t c = picture[row * pst + col] & 0xFFFFFFu;
            if (!cut.cuts(c) && cut.count < cut.colours.size()) cut.colours[cut.count++] = c;
        }
        return false;
    });
    cut.area = static_cast<float>(n) / static_cast<float>(scale_ * scale_);
    return cut;
}

std::uint32_t Canvas::lineColourNear(Point at) const {
    // The commonest colour of the lines that give way within a few units:
    // the end point itself may lie on the plane's frame or just past the
    // line's last pixel.
    const std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const auto* picture = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
    const long st = cairo_image_surface_get_stride(layer_), pst = stride() / 4, reach = 4L * scale_;
    const long cx = static_cast<long>(at.x * scale_), cy = static_cast<long>(at.y * scale_);
    std::array<std::pair<std::uint32_t, int>, 8> seen{};
    std::size_t kinds = 0;
    for (long row = std::max(0L, cy - reach); row < std::min<long>(pixelHeight(), cy + reach); ++row)
        for (long col = std::max(0L, cx - reach); col < std::min<long>(pixelWidth(), cx + reach); ++col) {
            if (layer[row * st + col] < kGivingWayOverGivingWay) continue;
            const std::uint32_t c = picture[row * pst + col] & 0xFFFFFFu;
            auto it =
                std::find_if(seen.begin(), seen.begin() + kinds, [&](const auto& s) { return s.first == c; });
            if (it != seen.begin() + kinds)
                ++it->second;
            else if (kinds < seen.size())
                seen[kinds++] = {c, 1};
        }
    const auto most = std::max_element(seen.begin(), seen.begin() + kinds,
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == seen.begin() + kinds ? 0 : most->first;
}

bool Canvas::Cut::cuts(std::uint32_t colour) const {
    return std::find(colours.begin(), colours.begin() + count, colour) != colours.begin() + count;
}

bool Canvas::Cut::within(const Cut& other) const {
    return std::all_of(colours.begin(), colours.begin() + count,
                       [&](std::uint32_t c) { return other.cuts(c); });
}

bool Canvas::meetsOwnDot(const UnitBox& ink, Offset place) const {
    if (ownDot_ < 0) return false;
    // Its ground, as another label's would be kept off the dot.
    const UnitBox& d = marks_[static_cast<std::size_t>(ownDot_)].box;
    const UnitBox g = groundOf(ink, place);
    return g.x0 < d.x1 && d.x0 < g.x1 && g.y0 < d.y1 && d.y0 < g.y1;
}

bool Canvas::leavesStub(const UnitBox& ink, Offset place) const {
    const UnitBox box = groundOf(ink, place);
    const std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const auto* picture = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
    const long layerSt = cairo_image_surface_get_stride(layer_), st = stride() / 4, pw = pixelWidth(),
               ph = pixelHeight();
    const long x0 = static_cast<long>(std::floor(box.x0 * scale_)),
               y0 = static_cast<long>(std::floor(box.y0 * scale_)),
               x1 = static_cast<long>(std::ceil(box.x1 * scale_)),
               y1 = static_cast<long>(std::ceil(box.y1 * scale_));
    if (x0 < 1 || y0 < 1 || x1 >= pw || y1 >= ph || y1 <= lineTop_ || y0 >= lineBottom_) return false;
    const long piece = static_cast<long>(reading::kPiece) * scale_, along = kSliver * scale_;
    auto giving = [&](long c, long r) { return layer[r * layerSt + c] >= 128; };
    const std::uint32_t page = pixelOf(paletteColour(15)) & 0xFFFFFFu;
    // From the pixel just outside (col, row), outward by (dc, dr): how far
    // the line that crosses the edge there runs on before it ends on the
    // page; 0 for none, a piece, or one that runs into other ink (a dot, an
    // axis), which it reads as joined to.
    auto outward = [&](long col, long row, long dc, long dr) -> long {
        if (!giving(col - dc, row - dr) || !giving(col, row)) return 0;
        const std::uint32_t own = picture[row * st + col] & 0xFFFFFFu;
        for (long n = 0; n < piece; ++n) {
            const long c = col + n * dc, r = row + n * dr;
            if (c < 0 || r < 0 || c >= pw || r >= ph) return n;
            const std::uint32_t here = picture[r * st + c] & 0xFFFFFFu;
            if (giving(c, r) && here == own) continue;
            return here == page ? n : 0;
        }
        return 0;
    };
    auto edge = [&](long c0, long r0, long ac, long ar, long count, long dc, long dr) {
        long run = 0;
        for (long i = 0; i <= count; ++i) {
            if (i < count && outward(c0 + i * ac, r0 + i * ar, dc, dr) > 0) {
                ++run;
                continue;
            }
            if (run > 0 && run <= along) return true;
            run = 0;
        }
        return false;
    };
    return edge(x1, y0, 0, 1, y1 - y0, 1, 0) || edge(x0 - 1, y0, 0, 1, y1 - y0, -1, 0) ||
           edge(x0, y1, 1, 0, x1 - x0, 0, 1) || edge(x0, y0 - 1, 1, 0, x1 - x0, 0, -1);
}

bool Canvas::readApart(const UnitBox& a, const UnitBox& b) {
    const UnitBox t = wholeUnits(a), u = wholeUnits(b);
    const float overlap = std::min(t.y1, u.y1) - std::max(t.y0, u.y0);
    const float across = std::max(u.x0 - t.x1, t.x0 - u.x1);
    if (overlap > reading::kSameLineOverlap * std::min(t.y1 - t.y0, u.y1 - u.y0))
        return across >= reading::kApart;
    return across >= 0 || std::max(u.y0 - t.y1, t.y0 - u.y1) >= reading::kStacked;
}

bool Canvas::meaningWithin(const UnitBox& box) const {
    const std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const long st = cairo_image_surface_get_stride(layer_);
    return forLineRows(box, [&](long row, long from, long to) {
        const std::uint8_t* line = layer + row * st;
        // The whole row without a branch, a vector at a time: a label's
        // candidate places ask this of every row they cover. (A byte, not a
        // bool: the compiler makes no vectors of a bool's or.)
        std::uint8_t meaning = 0;
        for (long col = from; col < to; ++col)
            meaning |= (line[col] == kMeaningLine) | (line[col] == kGivingWayOverMeaning);
        return meaning != 0;
    });
}

Canvas::LineMark Canvas::lineAt(int px, int py) {
    if (px < 0 || py < 0 || px >= pixelWidth() || py >= pixelHeight()) return LineMark::none;
    cairo_surface_flush(layer_);
    const std::uint8_t* data = cairo_image_surface_get_data(layer_);
    switch (data[static_cast<std::size_t>(py) * cairo_image_surface_get_stride(layer_) + px]) {
        case kMeaningLine:
            return LineMark::meaning;
        case kGivingWay:
        case kGivingWayOverGivingWay:
        case kGivingWayOverMeaning:
            return LineMark::givesWay;
        case kClearedMeaning:
            return LineMark::clearedMeaning;
        case kClearedGivingWay:
            return LineMark::clearedGivesWay;
        default:
            return LineMark::none;
    }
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
    widen(drawnRows_, drawnTop_, drawnBottom_, x0, y0, x1, y1);
}

PixelRect Canvas::takeDamage() {
    lastFill_ = {};
    PixelRect d = damage_;
    damage_ = {};
    return d;
}

void Canvas::segment(float x1, float y1, float x2, float y2, int colour, int width, LineRole role) {
    if (haloDepth_ > 0) {
        heldBack_.push_back([=, this] { segment(x1, y1, x2, y2, colour, width, role); });
        return;
    }
    lastFill_ = {};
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
    if (lineStroke && width >= 4 && y1 == y2 && std::fabs(x2 - x1) <= 24)
        addMark({std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
                 std::max(y1, y2) + half},
                true);
    else if (!intoMask_)
        ownDot_ = -1;
    if (intoMask_ && lineStroke && width >= 4 && y1 == y2 && std::fabs(x2 - x1) <= 24)
        minusInk_.push_back({std::min(x1, x2) - half, y1 - half, std::max(x1, x2) + half, y1 + half});
    setColour(colour);
    stroke(std::max(1, width), lineStroke, path, role);
}

void Canvas::box(float x1, float y1, float x2, float y2, int colour, int width, LineRole role) {
    if (haloDepth_ > 0) {
        heldBack_.push_back([=, this] { box(x1, y1, x2, y2, colour, width, role); });
        return;
    }
    lastFill_ = {};
    cairo_set_line_width(cr_, std::max(1, width));
    const double x = std::min(x1, x2), y = std::min(y1, y2);
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    // In the page colour it erases, a label under it among what it covers.
    if (colour == 15) uncover(x, y, x + w, y + h);
    if (!intoMask_) ownDot_ = -1;
    outline(x, y, w, h, colour, width, role);
}

void Canvas::filledBox(float x1, float y1, float x2, float y2, int colour, int fill, int width,
                       LineRole role) {
    if (haloDepth_ > 0) {
        heldBack_.push_back([=, this] { filledBox(x1, y1, x2, y2, colour, fill, width, role); });
        return;
    }
    lastFill_ = {};
    cairo_set_line_width(cr_, std::max(1, width));
    const double x = std::min(x1, x2), y = std::min(y1, y2);
    const double w = std::fabs(x2 - x1), h = std::fabs(y2 - y1);
    auto path = [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
    // A filled box covers what lies under it, a label among them.
    uncover(x, y, x + w, y + h);
    if (!intoMask_) ownDot_ = -1;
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
    stroke(
        std::max(1, width), lineStroke, [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); }, role);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

void Canvas::erase(double x, double y, double w, double h, const PixelRect* whole) {
    // Only what was drawn since the last clear differs from the page.
    if (drawnBottom_ <= drawnTop_) return;
    const double k = scale_;
    if (whole) {
        // Its pixels known, its rows are filled directly, as a clear does, and
        // what they covered of what was drawn is the page again.
        const Rgb& page = paletteColour(15);
        const std::uint32_t pixel = pixelOf(page);
        cairo_surface_flush(surface_);
        std::uint8_t* data = cairo_image_surface_get_data(surface_);
        const long st = stride();
        for (int row = std::max(whole->y0, drawnTop_), end = std::min(whole->y1, drawnBottom_); row < end;
             ++row) {
            RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
            const int from = std::max(whole->x0, span.x0), to = std::min(whole->x1, span.x1);
            if (from >= to) continue;
            auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
            std::fill(target + from, target + to, pixel);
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
        if (x * k + 1 <= span.x0 && span.x1 <= (x + w) * k - 1) span = {};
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

void Canvas::circle(float x, float y, float r, int colour, float start, float end, bool filled,
                    int fillColour, int width, LineRole role) {
    if (haloDepth_ > 0) {
        heldBack_.push_back(
            [=, this] { circle(x, y, r, colour, start, end, filled, fillColour, width, role); });
        return;
    }
    double w = std::max(1, width);
    r = std::fabs(r);
    bool whole = start == 0 && end == 0;
    const float reach = r + static_cast<float>(w) / 2;
    if (colour == 15 || (filled && (fillColour < 0 ? colour : fillColour) == 15)) {
        if (!(whole && r <= 2)) uncover(x - reach, y - reach, x + reach, y + reach);
    } else if (!(whole && r <= 2) && (filled || r <= 12)) {
        // A point (a dot, a small ring) is a mark; a pen dot, a circle and
        // an arc are lines.
        addMark({x - reach, y - reach, x + reach, y + reach}, false, true);
    } else if (!intoMask_) {
        ownDot_ = -1;
    }
    if (whole && r < w) {
        // A dot: at least the pen's width across. A graph is thousands of
        // them, so each is a cached run list rather than a path to fill; a
        // dot of a pen's size is a piece of a line, a larger one a point.
        const long qx = std::lround(x * scale_ * 4), qy = std::lround(y * scale_ * 4);
        fill(disc((r + w / 2) * scale_, static_cast<int>(qx & 3), static_cast<int>(qy & 3)), qx >> 2, qy >> 2,
             colour, r <= 2 && colour != 15, role);
        return;
    }
    lastFill_ = {};
    cairo_set_line_width(cr_, w);
    double a0 = whole ? 0 : kTwoPi * start, a1 = whole ? kTwoPi : kTwoPi * end;
    auto sector = [=](cairo_t* c) {
        if (!whole) cairo_move_to(c, x, y);
        cairo_arc(c, x, y, r, a0, a1);
        cairo_close_path(c);
    };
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
        w, !filled && r > 12 && colour != 15,
        [=](cairo_t* c) {
            if (filled && !whole)
                sector(c);
            else
                cairo_arc(c, x, y, r, a0, a1);
        },
        role);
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
    auto it = stamps_.find(key);
    if (it == stamps_.end())
        it = stamps_
                 .emplace(key,
                          rasterise(static_cast<cairo_font_face_t*>(face), index, sx, sy, fx / 4.0, fy / 4.0))
                 .first;
    return it->second;
}

void Canvas::symbol(std::string_view text, float x, float y, int h, int v, int colour,
                    const TextStyle& font) {
    if (haloDepth_ > 0) {
        heldBack_.push_back(
            [=, this, text = std::string(text), font = font] { symbol(text, x, y, h, v, colour, font); });
        return;
    }
    lastFill_ = {};
    if (intoMask_ && colour != 15) {
        // A label's minuses: what its ground keeps clear around.
        double pen = x;
        for (const std::string& ch : chars(text)) {
            if (ch == "-" || ch == "\u2212" || ch == "\uFF0D") {
                const UnitBox m = textInk(ch, static_cast<float>(pen), y, h, v, font);
                if (!m.empty()) minusInk_.push_back(m);
            }
            pen += (isSingleByte(ch) ? font.size / 2.0 : font.size) * h;
        }
    }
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
        const SpanBox& box = boxOf(spans);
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

const std::vector<PixelSpan>& Canvas::disc(double radius, int fx, int fy) {
    StampKey key{nullptr, 0, std::lround(radius * 64), 0, fx, fy};
    // A graph asks for the same few discs thousands of times over: the last
    // of each quarter-pixel phase is kept aside.
    auto& last = lastDiscs_[static_cast<std::size_t>(fx & 3) * 4 + static_cast<std::size_t>(fy & 3)];
    if (last.second && last.first == key) return *last.second;
    auto it = stamps_.find(key);
    if (it != stamps_.end()) {
        last = {key, &it->second};
        return it->second;
    }
    // Pixels whose centres lie inside the circle, as the unantialiased fill
    // of the same circle would set them.
    std::vector<PixelSpan> spans;
    const double cx = fx / 4.0, cy = fy / 4.0;
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        const double yc = dy + 0.5 - cy;
        if (std::fabs(yc) > radius) continue;
        const double half = std::sqrt(radius * radius - yc * yc);
        const long from = static_cast<long>(std::ceil(cx - half - 0.5));
        const long to = static_cast<long>(std::floor(cx + half - 0.5));
        if (to >= from)
            spans.push_back({static_cast<std::int16_t>(dy), static_cast<std::int16_t>(from),
                             static_cast<std::int16_t>(to - from + 1)});
    }
    const std::vector<PixelSpan>& made = stamps_.emplace(key, std::move(spans)).first->second;
    last = {key, &made};
    return made;
}

const Canvas::SpanBox& Canvas::boxOf(const std::vector<PixelSpan>& spans) {
    SpanBox& box = spanBoxes_[(reinterpret_cast<std::uintptr_t>(&spans) / sizeof(spans)) % spanBoxes_.size()];
    if (box.spans != &spans) {
        long x0 = spans.front().dx, x1 = x0 + spans.front().len, y0 = spans.front().dy, y1 = y0 + 1;
        for (const PixelSpan& sp : spans) {
            x0 = std::min<long>(x0, sp.dx), x1 = std::max<long>(x1, sp.dx + sp.len);
            y0 = std::min<long>(y0, sp.dy), y1 = std::max<long>(y1, sp.dy + 1);
        }
        box = {&spans, x0, y0, x1, y1};
    }
    return box;
}

void Canvas::findNearGrounds(const std::vector<PixelSpan>& spans, long ox, long oy) {
    const SpanBox& box = boxOf(spans);
    const long x0 = box.x0 + ox, x1 = box.x1 + ox, y0 = box.y0 + oy, y1 = box.y1 + oy;
    NearRegion& r = nearRegion_;
    if (r.valid && x0 >= r.x0 && y0 >= r.y0 && x1 <= r.x1 && y1 <= r.y1) return;
    constexpr long kAround = 64;
    r = {true, x0 - kAround, y0 - kAround, x1 + kAround, y1 + kAround};
    nearGrounds_.clear();
    for (const Ground& g : grounds_)
        if (g.x0 < r.x1 && r.x0 < g.x1 && g.y0 < r.y1 && r.y0 < g.y1) nearGrounds_.push_back(g);
}

void Canvas::fill(const std::vector<PixelSpan>& spans, long ox, long oy, int colour, bool lineStroke,
                  LineRole role) {
    // The same fill again, nothing else drawn between (a graph's dots where
    // it moves less than a quarter pixel), sets nothing new.
    const LastFill now{&spans, ox, oy, colour, lineStroke, role, intoMask_, drawingLabel_};
    if (lastFill_ == now) return;
    lastFill_ = now;
    if (intoMask_) {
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
        return;
    }
    const Rgb& rgb = paletteColour(colour);
    const std::uint32_t pixel = pixelOf(rgb);
    const std::uint64_t before = layerChanges_;
    // Whether a pixel of a line that gives way is one no more: that may cut
    // a piece off it anywhere, where a trim must look for it.
    bool cut = false;
    const bool line = lineStroke && !drawingLabel_;
    const bool givesWay = line && role == LineRole::givesWay;
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    std::uint8_t* unders = cairo_image_surface_get_data(under_);
    // The line layer and the layer under the lines are alike in size and format: one stride.
    const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_), pw = pixelWidth(),
               ph = pixelHeight();
    long bx0 = pw, by0 = ph, bx1 = 0, by1 = 0;
    // The grounds a line's pen dot may meet: seldom any, and a graph is
    // thousands of dots, so the grounds near a region around a dot are kept
    // for the next dots while they stay within it and the grounds stay as
    // they are. A ground there that a dot does not reach changes nothing.
    std::span<const Ground> near;
    if (givesWay && !grounds_.empty() && !spans.empty()) {
        findNearGrounds(spans, ox, oy);
        near = nearGrounds_;
    }
    for (const PixelSpan& sp : spans) {
        const long row = oy + sp.dy;
        if (row < 0 || row >= ph) continue;
        const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
        if (from >= to) continue;
        auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
        std::uint8_t* kinds = layer + row * layerSt;
        if (line && !givesWay) {
            // A line of meaning crosses the grounds: no label is cleared for it.
            cut = cut || nextLine(kinds, from, to) < to;
            std::fill(kinds + from, kinds + to, kMeaningLine);
            std::fill(target + from, target + to, pixel);
            reachLines(row, from, to);
            ++layerChanges_;
        } else if (line) {
            std::uint8_t* under = unders + row * layerSt;
            const bool crossesGround = std::any_of(near.begin(), near.end(), [&](const PixelRect& g) {
                return row >= g.y0 && row < g.y1 && from < g.x1 && g.x0 < to;
            });
            bool fresh = crossesGround;
            if (!crossesGround && linesOf(kinds, target, from, to, pixel)) {
                // The line's earlier dots cover the row in its colour: nothing
                // changes (most rows of a graph's next dot).
            } else if (!crossesGround) {
                // A graph's next dot lies nearly all over the line drawn so
                // far, whose pixels change only in the picture: the new ones
                // lie between the first and the last that are no line yet.
                const auto [first, last] = notLinesYet(kinds, from, to);
                fresh = first < last;
                // Another line that gives way may lie under this one (one of
                // another colour; the line's own earlier dots are not).
                // (Or'd without a branch: the row is seldom over one.)
                std::uint32_t differ = 0;
                for (long col = from; col < to; ++col)
                    differ |= kinds[col] == kGivingWay ? target[col] ^ pixel : 0;
                if ((differ & 0xFFFFFFu) != 0) {
                    for (long col = from; col < to; ++col)
                        if (kinds[col] == kGivingWay)
                            becomeLine(target + col, kinds + col, under + col, role, pixel);
                    fresh = true;
                }
                // Without a branch, so that it runs a vector at a time: the
                // new pixels lie scattered along a dot's edge, and nearly all
                // of them on the page; any other colour is looked up after.
                constexpr std::uint8_t kLookUp = 0xFF;
                std::uint8_t lookUp = 0;
                for (long col = first; col < last; ++col) {
                    const std::uint8_t page = (target[col] & 0xFFFFFFu) == 0xFFFFFFu ? 15 : kLookUp;
                    const bool wasLine = kinds[col] >= 128;
                    const std::uint8_t now = wasLine ? under[col] : page;
                    under[col] = now;
                    lookUp |= now == kLookUp;
                    kinds[col] = wasLine                      ? kinds[col]
                                 : kinds[col] == kMeaningLine ? kGivingWayOverMeaning
                                                              : kGivingWay;
                }
                if (lookUp)
                    for (long col = first; col < last; ++col)
                        if (under[col] == kLookUp) under[col] = paletteNumber(target[col]);
                std::fill(target + from, target + to, pixel);
            } else {
                for (long col = from; col < to; ++col) {
                    // A line's pen dot leaves the labels' grounds alone.
                    const auto ground = std::find_if(near.begin(), near.end(), [&](const Ground& g) {
                        return col >= g.x0 && col < g.x1 && row >= g.y0 && row < g.y1;
                    });
                    if (ground != near.end()) {
                        if (kinds[col] == kNoLine) {
                            kinds[col] = kClearedGivingWay;
                            take(ground->label, col, row, pixel);
                        }
                        continue;
                    }
                    becomeLine(target + col, kinds + col, under + col, role, pixel);
                    target[col] = pixel;
                }
            }
            // Pixels that are lines already lie within the rows' reach.
            if (fresh) {
                reachLines(row, from, to);
                ++layerChanges_;
            }
        } else {
            std::fill(target + from, target + to, pixel);
            const RowSpan& lines = lineRows_[static_cast<std::size_t>(row)];
            if (lines.x0 < to && from < lines.x1) {
                const long a = std::max<long>(from, lines.x0), b = std::min<long>(to, lines.x1);
                cut = cut || nextLine(kinds, a, b) < b;
                std::fill(kinds + a, kinds + b, kNoLine);
                ++layerChanges_;
            }
        }
        bx0 = std::min(bx0, from);
        bx1 = std::max(bx1, to);
        by0 = std::min(by0, row);
        by1 = std::max(by1, row + 1);
    }
    cairo_surface_mark_dirty(surface_);
    damagePixels(bx0, by0, bx1, by1, colour != 15);
    // A pen dot the grounds cut leaves no sliver beside them; one that ends
    // farther off than a sliver reaches cannot leave one.
    const long reach = kSliver * scale_;
    const std::uint64_t drawn = layerChanges_;
    const PixelRect dot{static_cast<int>(bx0), static_cast<int>(by0), static_cast<int>(bx1),
                        static_cast<int>(by1)};
    // A trim leaves the grounds as they are: no copy of them for each dot.
    for (const Ground& g : nearGrounds_)
        if (g.x0 - reach < bx1 && bx0 < g.x1 + reach && g.y0 - reach < by1 && by0 < g.y1 + reach)
            trimSlivers(g, layerChanges_ == drawn && !cut ? &dot : nullptr, before);
}

void Canvas::discs(std::span<const Point> centres, float r, int colour, int width, LineRole role) {
    const double w = std::max(1, width);
    r = std::fabs(r);
    // Only a line's pen dots that give way gather; any other dot goes its own way.
    if (haloDepth_ > 0 || intoMask_ || drawingLabel_ || colour == 15 || r > 2 || !(r < w) ||
        role != LineRole::givesWay) {
        for (const Point& c : centres) circle(c.x, c.y, r, colour, 0, 0, true, -1, width, role);
        return;
    }
    if (centres.empty()) return;
    ownDot_ = -1;
    const std::uint32_t pixel = pixelOf(paletteColour(colour));
    const long pw = pixelWidth(), ph = pixelHeight(), reach = kSliver * scale_;
    cairo_surface_flush(surface_);
    const std::uint8_t* data = cairo_image_surface_get_data(surface_);
    const std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_);
    // Whether a dot changes a pixel of [from, to) that no dot of the run
    // has set yet: one no line of this colour covers. fill() counts such a
    // row as changed, and the row's lines reach across it.
    auto changes = [&](long row, long from, long to) {
        const auto* target = reinterpret_cast<const std::uint32_t*>(data + row * st);
        const std::uint8_t* kinds = layer + row * layerSt;
        for (long col = from; col < to; ++col)
            if (kinds[col] < 128 || (kinds[col] == kGivingWay && ((target[col] ^ pixel) & 0xFFFFFFu) != 0))
                return true;
        return false;
    };
    for (const Point& c : centres) {
        const long qx = std::lround(c.x * scale_ * 4), qy = std::lround(c.y * scale_ * 4);
        const std::vector<PixelSpan>& spans =
            disc((r + w / 2) * scale_, static_cast<int>(qx & 3), static_cast<int>(qy & 3));
        const long ox = qx >> 2, oy = qy >> 2;
        const LastFill now{&spans, ox, oy, colour, true, role, false, false};
        if (lastFill_ == now || spans.empty()) continue;
        // The box of the pixels it sets, as fill() finds it.
        const SpanBox& whole = boxOf(spans);
        long bx0 = whole.x0 + ox, by0 = whole.y0 + oy, bx1 = whole.x1 + ox, by1 = whole.y1 + oy;
        if (bx0 < 0 || by0 < 0 || bx1 > pw || by1 > ph) {
            bx0 = pw, by0 = ph, bx1 = 0, by1 = 0;
            for (const PixelSpan& sp : spans) {
                const long row = oy + sp.dy;
                const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
                if (row < 0 || row >= ph || from >= to) continue;
                bx0 = std::min(bx0, from), bx1 = std::max(bx1, to);
                by0 = std::min(by0, row), by1 = std::max(by1, row + 1);
            }
        }
        // A dot fill() would trim beside a ground is drawn alone, after
        // every dot before it; the grounds near it are found as fill()
        // finds them, which decides which it trims.
        if (!grounds_.empty()) findNearGrounds(spans, ox, oy);
        if (std::any_of(nearGrounds_.begin(), nearGrounds_.end(), [&](const Ground& g) {
                return g.x0 - reach < bx1 && bx0 < g.x1 + reach && g.y0 - reach < by1 && by0 < g.y1 + reach;
            })) {
            setDots(pixel);
            fill(spans, ox, oy, colour, true, role);
            continue;
        }
        lastFill_ = now;
        for (const PixelSpan& sp : spans) {
            const long row = oy + sp.dy;
            const long from = std::max(ox + sp.dx, 0L), to = std::min(ox + sp.dx + sp.len, pw);
            if (row < 0 || row >= ph || from >= to) continue;
            std::vector<std::pair<long, long>>& cover = dotCover_[static_cast<std::size_t>(row)];
            bool fresh;
            if (cover.empty()) {
                fresh = changes(row, from, to);
                cover.push_back({from, to});
                dotTop_ = std::min(dotTop_, row), dotBottom_ = std::max(dotBottom_, row + 1);
            } else if (cover.size() == 1 && from <= cover[0].second && cover[0].first <= to) {
                // Most often: the dot before covers most of the row.
                auto& [a, b] = cover[0];
                fresh = (from < a && changes(row, from, a)) || (b < to && changes(row, b, to));
                a = std::min(a, from), b = std::max(b, to);
            } else {
                fresh = false;
                long at = from;
                for (const auto& [a, b] : cover) {
                    if (b <= at) continue;
                    if (a >= to) break;
                    if (a > at && !fresh) fresh = changes(row, at, a);
                    at = b;
                    if (at >= to) break;
                }
                if (!fresh && at < to) fresh = changes(row, at, to);
                // The covered columns stay sorted and apart.
                auto first =
                    std::find_if(cover.begin(), cover.end(), [&](const auto& c) { return c.second >= from; });
                auto last = std::find_if(first, cover.end(), [&](const auto& c) { return c.first > to; });
                if (first == last) {
                    cover.insert(first, {from, to});
                } else {
                    first->first = std::min(first->first, from);
                    first->second = std::max((last - 1)->second, to);
                    cover.erase(first + 1, last);
                }
            }
            if (fresh) {
                reachLines(row, from, to);
                dotsChanged_ = true;
            }
        }
        damagePixels(bx0, by0, bx1, by1, true);
    }
    setDots(pixel);
}

void Canvas::setDots(std::uint32_t pixel) {
    if (dotBottom_ <= dotTop_) return;
    cairo_surface_flush(surface_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    std::uint8_t* unders = cairo_image_surface_get_data(under_);
    const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_);
    // What fill() does to each pixel the first time a dot of the line sets it.
    for (long row = dotTop_; row < dotBottom_; ++row) {
        std::vector<std::pair<long, long>>& cover = dotCover_[static_cast<std::size_t>(row)];
        auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
        std::uint8_t* kinds = layer + row * layerSt;
        std::uint8_t* under = unders + row * layerSt;
        for (const auto& [from, to] : cover)
            for (long col = from; col < to; ++col) {
                becomeLine(target + col, kinds + col, under + col, LineRole::givesWay, pixel);
                target[col] = pixel;
            }
        cover.clear();
    }
    cairo_surface_mark_dirty(surface_);
    if (dotsChanged_) ++layerChanges_;
    dotsChanged_ = false;
    dotTop_ = pixelHeight(), dotBottom_ = 0;
}

void Canvas::connect(int colour, std::span<const Point> points, int width, LineRole role) {
    if (points.empty()) return;
    if (haloDepth_ > 0) {
        heldBack_.push_back([=, this, pts = std::vector<Point>(points.begin(), points.end())] {
            connect(colour, pts, width, role);
        });
        return;
    }
    lastFill_ = {};
    if (!intoMask_) ownDot_ = -1;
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

void Canvas::connectFilled(int outline, int fill, std::span<const Point> points, int width) {
    if (points.empty()) return;
    if (haloDepth_ > 0) {
        heldBack_.push_back([=, this, pts = std::vector<Point>(points.begin(), points.end())] {
            connectFilled(outline, fill, pts, width);
        });
        return;
    }
    lastFill_ = {};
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
    if (x1 - x0 <= 30 && y1 - y0 <= 30) {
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
    stroke(std::max(1, width), outline != 15 && (x1 - x0 > 30 || y1 - y0 > 30), path);
}

void Canvas::endHalo() {
    if (haloDepth_ == 0 || --haloDepth_ > 0 || heldBack_.empty()) return;
    lastFill_ = {};
    const std::vector<std::function<void()>> ops = std::move(heldBack_);
    heldBack_.clear();
    layGround(ops);
    drawingLabel_ = true;
    for (const auto& op : ops) op();
    drawingLabel_ = false;
}

void Canvas::layGround(const std::vector<std::function<void()>>& ops) {
    // The label's ink, drawn by the same code into the mask: its extent is
    // the label's box.
    cairo_surface_flush(mask_);
    intoMask_ = true;
    maskBox_ = {};
    minusInk_.clear();
    std::swap(cr_, maskCr_);
    for (const auto& op : ops) op();
    std::swap(cr_, maskCr_);
    intoMask_ = false;
    cairo_surface_flush(mask_);
    if (maskBox_.empty()) return;
    std::uint8_t* mask = cairo_image_surface_get_data(mask_);
    const long maskStride = cairo_image_surface_get_stride(mask_);
    long x0 = maskBox_.x1, y0 = maskBox_.y1, x1 = maskBox_.x0, y1 = maskBox_.y0;
    for (long row = maskBox_.y0; row < maskBox_.y1; ++row) {
        std::uint8_t* line = mask + row * maskStride;
        for (long col = maskBox_.x0; col < maskBox_.x1; ++col) {
            if (line[col] < 128) continue;
            x0 = std::min(x0, col);
            x1 = std::max(x1, col + 1);
            y0 = std::min(y0, row);
            y1 = std::max(y1, row + 1);
        }
        std::fill(line + maskBox_.x0, line + maskBox_.x1, std::uint8_t{0});
    }
    cairo_surface_mark_dirty(mask_);
    if (x1 <= x0 || y1 <= y0) return;
    const float k = static_cast<float>(scale_);
    forgetErasedLabels();
    // A label is a text to the labels placed after it: they read apart from it.
    marks_.push_back({{x0 / k, y0 / k, x1 / k, y1 / k}, true, false, ++labels_});
    ownDot_ = -1;

    const long reach = static_cast<long>(kGroundMargin) * scale_;
    clearGround({static_cast<int>(x0 - reach), static_cast<int>(y0 - reach), static_cast<int>(x1 + reach),
                 static_cast<int>(y1 + reach)},
                true);
    // A minus stands alone: the lines that give way go from around it, and
    // from in line with it further to its left, each a unit more for the
    // smoothing, which widens both the minus and a line's cut end.
    const float c = reading::kMinusClear + 1, h = reading::kMinusLineHeight + 1,
                left = reading::kMinusInLine + 1;
    for (const UnitBox& m : minusInk_) {
        auto pixelsOf = [&](float bx0, float by0, float bx1, float by1) {
            return PixelRect{
                static_cast<int>(std::floor(bx0 * scale_)), static_cast<int>(std::floor(by0 * scale_)),
                static_cast<int>(std::ceil(bx1 * scale_)), static_cast<int>(std::ceil(by1 * scale_))};
        };
        clearGround(pixelsOf(m.x0 - c, m.y0 - c, m.x1, m.y1 + c));
        clearGround(pixelsOf(m.x0 - left, m.y0 - h, m.x0, m.y1 + h));
    }
    minusInk_.clear();
}

void Canvas::clearGround(PixelRect box, bool skimKeeps) {
    lastFill_ = {};
    const long pw = pixelWidth(), ph = pixelHeight();
    const long x0 = std::max<long>(box.x0, 0L), y0 = std::max<long>(box.y0, 0L);
    const long x1 = std::min<long>(box.x1, pw), y1 = std::min<long>(box.y1, ph);
    if (x1 <= x0 || y1 <= y0) return;
    cairo_surface_flush(surface_);
    cairo_surface_flush(layer_);
    cairo_surface_flush(under_);
    ++layerChanges_;
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const std::uint8_t* unders = cairo_image_surface_get_data(under_);
    const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_);
    for (long row = y0; row < y1; ++row) {
        auto* target = reinterpret_cast<std::uint32_t*>(data + row * st);
        std::uint8_t* kinds = layer + row * layerSt;
        for (long col = x0; col < x1; ++col) {
            if (kinds[col] < 128) continue;
            if (kinds[col] != kGivingWayOverMeaning) take(labels_, col, row, target[col]);
            const Rgb& under = paletteColour(beneathOf(unders[row * layerSt + col]));
            target[col] = pixelOf(under);
            kinds[col] = kinds[col] == kGivingWayOverMeaning ? kMeaningLine : kClearedGivingWay;
        }
    }
    Ground ground;
    static_cast<PixelRect&>(ground) = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                                       static_cast<int>(y1)};
    ground.label = labels_;
    ground.skimKeeps = skimKeeps;
    trimSlivers(ground);
    cairo_surface_mark_dirty(layer_);
    cairo_surface_mark_dirty(surface_);
    damagePixels(x0, y0, x1, y1);
    nearRegion_.valid = false;
    grounds_.push_back(ground);
}

void Canvas::trimSlivers(const Ground& ground, const PixelRect* changed, std::uint64_t since) {
    // A trim leaves nothing that a trim would clear: with nothing changed
    // since the last, it clears nothing; with only the pixels changed
    // within changed, only what meets them.
    auto trim = std::find_if(trims_.begin(), trims_.end(), [&](const Trim& t) {
        return t.ground == static_cast<const PixelRect&>(ground);
    });
    if (trim != trims_.end() && trim->at == layerChanges_) return;
    const bool local = changed && trim != trims_.end() && trim->at == since;
    const long pw = pixelWidth(), ph = pixelHeight();
    const long x0 = ground.x0, y0 = ground.y0, x1 = ground.x1, y1 = ground.y1;
    cairo_surface_flush(surface_);
    cairo_surface_flush(layer_);
    std::uint8_t* data = cairo_image_surface_get_data(surface_);
    std::uint8_t* layer = cairo_image_surface_get_data(layer_);
    const std::uint8_t* unders = cairo_image_surface_get_data(under_);
    const long st = stride(), layerSt = cairo_image_surface_get_stride(layer_);
    // A line cut across its width beside the ground goes whole: the rest of
    // its width, left standing, would read as a stroke of the label.
    const long sliver = kSliver * scale_;
    PixelRect cleared{static_cast<int>(pw), static_cast<int>(ph), 0, 0}, givenBack = cleared;
    auto clearAt = [&](long col, long row) {
        ++layerChanges_;
        cleared = {std::min(cleared.x0, static_cast<int>(col)), std::min(cleared.y0, static_cast<int>(row)),
                   std::max(cleared.x1, static_cast<int>(col) + 1),
                   std::max(cleared.y1, static_cast<int>(row) + 1)};
        std::uint8_t& kind = layer[row * layerSt + col];
        // Beside the ground the line under it stays.
        const bool over = kind == kGivingWayOverGivingWay;
        const std::uint8_t numbers = unders[row * layerSt + col];
        const Rgb& under = paletteColour(over ? lowerOf(numbers) : beneathOf(numbers));
        std::uint32_t& pixel = reinterpret_cast<std::uint32_t*>(data + row * st)[col];
        if (kind != kGivingWayOverMeaning) take(ground.label, col, row, pixel);
        pixel = pixelOf(under);
        if (over) {
            kind = kGivingWay;
            return;
        }
        kind = kind == kGivingWayOverMeaning ? kMeaningLine : kClearedGivingWay;
    };
    // Whether a line stands at (col, row) with its inner neighbour (a step
    // back from (dc, dr)) cleared: where a rest may start.
    auto isCut = [&](long col, long row, long dc, long dr) {
        return layer[row * layerSt + col] >= 128 &&
               layer[(row - dr) * layerSt + col - dc] == kClearedGivingWay;
    };
    // How far a line cut at the edge runs on outward from (col, row): 0 when
    // there is none, or it runs farther than a sliver. Most positions beside
    // a ground have none: no line there, or one not cut (a trim cleared the
    // rest already, or the line ends short of it).
    auto restLength = [&](long col, long row, long dc, long dr, long limit) -> long {
        if (!isCut(col, row, dc, dr)) return 0;
        // The rest is the cut line's own: another line it meets goes on.
        const std::uint32_t cut = reinterpret_cast<const std::uint32_t*>(data + row * st)[col] & 0xFFFFFFu;
        const long kindRow = dr * layerSt + dc, pixelRow = dr * (st / 4) + dc;
        // How far the colour reaches to one side of the rest (side 1 or -1):
        // a line of its colour crossing it reaches on both sides well
        // beyond where the rest began. Walked across the rest, within the
        // picture: the rest itself lies within it.
        const long beyond = 2 * scale_;
        auto side = [&](long cc, long r, long k0, long s) {
            const long sc = s * dr, sr = s * dc;
            const long room = sc > 0 ? pw - 1 - cc : sc < 0 ? cc : sr > 0 ? ph - 1 - r : r;
            const long most = std::min(k0 + beyond, room);
            const std::uint8_t* kind = layer + r * layerSt + cc;
            const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + r * st) + cc;
            const long kindStep = sr * layerSt + sc, pixelStep = sr * (st / 4) + sc;
            long k = 1;
            while (k <= most && kind[k * kindStep] >= 128 && (pixel[k * pixelStep] & 0xFFFFFFu) == cut) ++k;
            return k;
        };
        long n = 0;
        {
            // Along the rest itself, without its bounds at each step: the
            // rests of a line that crosses the edge are walked at every trim
            // beside it.
            const long room = dc > 0 ? pw - col : dc < 0 ? col + 1 : dr > 0 ? ph - row : row + 1;
            const long most = std::min(limit + 1, room);
            const std::uint8_t* kind = layer + row * layerSt + col;
            const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + row * st) + col;
            while (n < most && kind[n * kindRow] >= 128 && (pixel[n * pixelRow] & 0xFFFFFFu) == cut) ++n;
        }
        // Most lines go on: only a rest that ends is looked at across.
        if (n > limit) return 0;
        const long one = side(col, row, sliver, 1), other = side(col, row, sliver, -1);
        // Through a line of its colour it goes on, as the line it meets (not
        // a rest across a line that runs along the edge). At the rest's start
        // the sides reach one and other, no farther.
        if (one <= sliver && other <= sliver)
            for (long k = 1; k < n; ++k) {
                const long cc = col + k * dc, r = row + k * dr;
                if (side(cc, r, one, 1) > one + beyond && side(cc, r, other, -1) > other + beyond) return 0;
            }
        return n;
    };
    // From (col, row), the inner neighbour cleared, outward by (dc, dr).
    auto rest = [&](long col, long row, long dc, long dr) {
        const long n = restLength(col, row, dc, dr, sliver);
        for (long k = 0; k < n; ++k) clearAt(col + k * dc, row + k * dr);
    };
    // A line running along the edge that the margin only skims (the frame
    // just above a label) is no stroke of the label: it gets back the width
    // the margin took, rather than losing the rest of it along the label.
    auto giveBack = [&](long col, long row, long dc, long dr) {
        const std::uint32_t colour = reinterpret_cast<std::uint32_t*>(data + row * st)[col];
        for (long k = 1; k <= scale_; ++k) {
            const long cc = col - k * dc, r = row - k * dr;
            std::uint8_t& kind = layer[r * layerSt + cc];
            if (kind != kClearedGivingWay) break;
            if (std::any_of(grounds_.begin(), grounds_.end(), [&](const Ground& g) {
                    return !g.skimKeeps && cc >= g.x0 && cc < g.x1 && r >= g.y0 && r < g.y1;
                }))
                break;
            reinterpret_cast<std::uint32_t*>(data + r * st)[cc] = colour;
            kind = kGivingWay;
            ++layerChanges_;
            givenBack = {std::min(givenBack.x0, static_cast<int>(cc)),
                         std::min(givenBack.y0, static_cast<int>(r)),
                         std::max(givenBack.x1, static_cast<int>(cc) + 1),
                         std::max(givenBack.y1, static_cast<int>(r) + 1)};
        }
    };
    // Along one edge, from first to last (exclusive) by (ac, ar), the outward
    // step (dc, dr): a run of short rests longer than a sliver is a line
    // along the edge; any other short rest is a stub that goes whole.
    std::vector<long>& runs = edgeRests_;
    // A line cut across beside the ground that ends within a piece goes
    // whole, decided for its whole width at once: a rest kept on one pixel
    // row and cleared on the next would leave a hairline of it standing.
    const long piece = static_cast<long>(reading::kPiece) * scale_;
    std::vector<long> rests;
    // Whether a line is cut at position i along an edge from (c0, r0) by (ac, ar).
    auto cutAtOf = [&](long c0, long r0, long ac, long ar, long dc, long dr) {
        return [=, &isCut](long i) { return isCut(c0 + i * ac, r0 + i * ar, dc, dr); };
    };
    auto strands = [&](long c0, long r0, long ac, long ar, long count, long from, long to, long dc, long dr) {
        const auto cutAt = cutAtOf(c0, r0, ac, ar, dc, dr);
        long i = from;
        while (i > 0 && i < count && cutAt(i) && cutAt(i - 1)) --i;
        while (i < to) {
            if (!cutAt(i)) {
                ++i;
                continue;
            }
            long j = i;
            while (j < count && cutAt(j)) ++j;
            // Only a thin line (a grid line, a frame): a wider strand runs
            // along the edge or across it aslant.
            bool ends = j - i <= 2 * scale_;
            rests.assign(static_cast<std::size_t>(j - i), 0);
            for (long k = i; k < j && ends; ++k)
                ends = (rests[static_cast<std::size_t>(k - i)] =
                            restLength(c0 + k * ac, r0 + k * ar, dc, dr, piece)) > 0;
            // Squarely, as a line along the rest ends: a slanting line's
            // rows step on beyond one another, and what a sliver's reach
            // takes the rows' own rests already take.
            const long longest = ends ? *std::max_element(rests.begin(), rests.end()) : 0;
            ends =
                ends && longest > sliver && longest - *std::min_element(rests.begin(), rests.end()) <= scale_;
            // In the open, its whole width cut: past either side of it no
            // line goes on, nor does a line of meaning lie over it, all along
            // but its last pixel (where the line it ends at may ink).
            for (long k : {i - 1, j})
                for (long q = 0; q < longest - 1 && ends; ++q) {
                    const long c = c0 + k * ac + q * dc, r = r0 + k * ar + q * dr;
                    ends = c < 0 || r < 0 || c >= pw || r >= ph ||
                           (layer[r * layerSt + c] < 128 && layer[r * layerSt + c] != kMeaningLine);
                }
            // Nothing under it: what a line over another left would be a
            // stub of the one under it.
            for (long k = i; k < j && ends; ++k)
                for (long q = 0, c = c0 + k * ac, r = r0 + k * ar;
                     q < rests[static_cast<std::size_t>(k - i)] && ends; ++q)
                    ends = layer[(r + q * dr) * layerSt + c + q * dc] == kGivingWay;
            for (long k = i; k < j && ends; ++k) {
                const long c = c0 + k * ac, r = r0 + k * ar;
                for (long q = 0; q < rests[static_cast<std::size_t>(k - i)]; ++q)
                    clearAt(c + q * dc, r + q * dr);
            }
            i = j;
        }
    };
    // Whether the line of the rests [i, j) along an edge runs on, along the
    // edge's own line, past the corner nearer them: a line at each position
    // from the run to the corner (or what the ground cleared of it) and at
    // the corner's outer side, away from other grounds.
    auto passesCorner = [&](long c0, long r0, long ac, long ar, long count, long i, long j) {
        auto lineAt = [&](long k, bool clearedToo) {
            const long c = c0 + k * ac, r = r0 + k * ar;
            if (c < 0 || r < 0 || c >= pw || r >= ph) return false;
            const std::uint8_t kind = layer[r * layerSt + c];
            return kind >= 128 || (clearedToo && kind == kClearedGivingWay);
        };
        auto towards = [&](long from, long corner, long step) {
            for (long k = from; k != corner; k += step)
                if (!lineAt(k, true)) return false;
            if (!lineAt(corner, false)) return false;
            // Into the open: beside another ground the line would go on
            // only as a fleck between the two.
            const long c = c0 + corner * ac, r = r0 + corner * ar;
            return std::none_of(grounds_.begin(), grounds_.end(), [&](const Ground& g) {
                const bool own = static_cast<const PixelRect&>(g) == ground;
                return !own && c >= g.x0 - sliver && c < g.x1 + sliver && r >= g.y0 - sliver &&
                       r < g.y1 + sliver;
            });
        };
        return (i <= sliver && towards(i - 1, -1, -1)) || (count - j <= sliver && towards(j, count, 1));
    };
    auto edge = [&](long c0, long r0, long ac, long ar, long count, long from, long to, long dc, long dr) {
        // Only a strand or a run with a rest in [from, to) does anything: a
        // rest starts where a line is cut, and most positions beside a ground
        // a pen dot changes have none.
        const auto cutAt = cutAtOf(c0, r0, ac, ar, dc, dr);
        long cut = from;
        while (cut < to && !cutAt(cut)) ++cut;
        if (cut >= to) return;
        strands(c0, r0, ac, ar, count, cut, to, dc, dr);
        if (!ground.skimKeeps) {
            for (long i = cut; i < to; ++i) rest(c0 + i * ac, r0 + i * ar, dc, dr);
            return;
        }
        // A run may reach beyond what changed: look a sliver further.
        const long a = std::max(0L, from - sliver - 1), b = std::min(count, to + sliver + 1);
        runs.assign(static_cast<std::size_t>(b - a), 0);
        for (long i = cut; i < to; ++i)
            runs[static_cast<std::size_t>(i - a)] = restLength(c0 + i * ac, r0 + i * ar, dc, dr, sliver);
        // Beyond [from, to), only the two runs that cross its ends matter:
        // measured out to the first position with no rest.
        long lo = from, hi = to;
        while (lo > a && runs[static_cast<std::size_t>(lo - a)] != 0) {
            --lo;
            runs[static_cast<std::size_t>(lo - a)] = restLength(c0 + lo * ac, r0 + lo * ar, dc, dr, sliver);
        }
        while (hi < b && runs[static_cast<std::size_t>(hi - 1 - a)] != 0) {
            runs[static_cast<std::size_t>(hi - a)] = restLength(c0 + hi * ac, r0 + hi * ar, dc, dr, sliver);
            ++hi;
        }
        for (long i = lo; i < hi;) {
            if (runs[static_cast<std::size_t>(i - a)] == 0) {
                ++i;
                continue;
            }
            long j = i;
            while (j < b && runs[static_cast<std::size_t>(j - a)] != 0) ++j;
            // Along, and no more than a unit into the margin: a line nearer
            // the ink would touch it, one that reaches under it crosses it.
            bool along = j - i > sliver;
            for (long k = i; k < j && along; ++k) {
                const long c = c0 + k * ac - dc * (scale_ + 1), r = r0 + k * ar - dr * (scale_ + 1);
                along = c < 0 || r < 0 || c >= pw || r >= ph || layer[r * layerSt + c] != kClearedGivingWay;
            }
            // A line that runs on past the ground's corner, the ground having
            // taken less of its width than stands beside it, only passes it:
            // the rests are the far side of its width, and clearing them
            // would cut a gap through it where no label stands.
            bool grazed = !along;
            for (long k = i; k < j && grazed; ++k) {
                long depth = 0;
                for (long c = c0 + k * ac - dc, r = r0 + k * ar - dr;
                     c >= 0 && r >= 0 && c < pw && r < ph && layer[r * layerSt + c] == kClearedGivingWay &&
                     depth <= runs[static_cast<std::size_t>(k - a)];
                     c -= dc, r -= dr)
                    ++depth;
                grazed = depth <= runs[static_cast<std::size_t>(k - a)];
            }
            if (grazed && passesCorner(c0, r0, ac, ar, count, i, j)) {
                i = j;
                continue;
            }
            for (long k = std::max(i, from); k < std::min(j, to); ++k) {
                const long c = c0 + k * ac, r = r0 + k * ar;
                if (along)
                    giveBack(c, r, dc, dr);
                else
                    for (long q = 0, n = runs[static_cast<std::size_t>(k - a)]; q < n; ++q)
                        clearAt(c + q * dc, r + q * dr);
            }
            i = j;
        }
    };
    // A rest changes only where its row or column does.
    const long rowFrom = local ? std::max<long>(y0, changed->y0) - y0 : 0,
               rowTo = (local ? std::min<long>(y1, changed->y1) : y1) - y0;
    if (x1 < pw) edge(x1, y0, 0, 1, y1 - y0, rowFrom, rowTo, 1, 0);
    if (x0 > 0) edge(x0 - 1, y0, 0, 1, y1 - y0, rowFrom, rowTo, -1, 0);
    const long colFrom = local ? std::max<long>(x0, changed->x0) - x0 : 0,
               colTo = (local ? std::min<long>(x1, changed->x1) : x1) - x0;
    if (y1 < ph) edge(x0, y1, 1, 0, x1 - x0, colFrom, colTo, 0, 1);
    if (y0 > 0) edge(x0, y0 - 1, 1, 0, x1 - x0, colFrom, colTo, 0, -1);
    // A piece that the ground, a neighbouring ground or what was drawn over
    // the line has cut off from it (a slanting line's corner, a stub between
    // the ground and a point) reads as a fleck of the label: it goes whole
    // when it lies within sliver of the ground, touching what was cleared.
    const long bx0 = std::max(0L, x0 - sliver), by0 = std::max(0L, y0 - sliver),
               bx1 = std::min(pw, x1 + sliver), by1 = std::min(ph, y1 + sliver);
    auto isLine = [&](long col, long row) { return layer[row * layerSt + col] >= 128; };
    auto touchesCleared = [&](long col, long row) {
        for (long r = std::max(0L, row - 1); r <= std::min(ph - 1, row + 1); ++r)
            for (long c = std::max(0L, col - 1); c <= std::min(pw - 1, col + 1); ++c)
                if (layer[r * layerSt + c] == kClearedGivingWay) return true;
        return false;
    };
    // Each piece's pixels are marked with a number of its own, those of this
    // call's pieces from first on: a piece that meets one that goes on is
    // that piece, which goes on, and need not be followed further.
    const std::size_t bandWidth = static_cast<std::size_t>(bx1 - bx0);
    const std::size_t area = bandWidth * static_cast<std::size_t>(by1 - by0);
    if (seen_.size() < area) seen_.resize(area);
    if (seenMark_ > 0xFFFFFFFFu - area) {
        std::fill(seen_.begin(), seen_.end(), 0);
        seenMark_ = 0;
    }
    const std::uint32_t first = seenMark_ + 1;
    auto seenAt = [&](long col, long row) -> std::uint32_t& {
        return seen_[static_cast<std::size_t>(row - by0) * bandWidth + static_cast<std::size_t>(col - bx0)];
    };
    // A piece to clear now that the last trim left meets what changed since
    // or what the rests cleared: it is new, or cut from a piece that went on.
    PixelRect look{static_cast<int>(bx0), static_cast<int>(by0), static_cast<int>(bx1),
                   static_cast<int>(by1)};
    if (local) {
        PixelRect near{changed->x0 - 1, changed->y0 - 1, changed->x1 + 1, changed->y1 + 1};
        if (!cleared.empty())
            near = {std::min(near.x0, cleared.x0 - 1), std::min(near.y0, cleared.y0 - 1),
                    std::max(near.x1, cleared.x1 + 1), std::max(near.y1, cleared.y1 + 1)};
        look = {std::max(look.x0, near.x0), std::max(look.y0, near.y0), std::min(look.x1, near.x1),
                std::min(look.y1, near.y1)};
    }
    // Line pixels lie only within the rows' reach of lines.
    const long rowStart = std::max<long>(look.y0, lineTop_), rowEnd = std::min<long>(look.y1, lineBottom_);
    // For each row from rowStart - 1 to rowEnd, the columns [first, last) of
    // its cleared pixels within look widened by a pixel: a start of a piece
    // lies within a column of those of its row and the rows beside it (most
    // rows a pen dot changes beside a ground have none), so the pixels
    // further off need no look each. Looking wider than a row's own lines
    // reach only looks at more pixels, none of which touches a cleared one.
    const long tx0 = std::max(0L, look.x0 - 1L), tx1 = std::min(pw, look.x1 + 1L);
    const long ty0 = std::max(0L, rowStart - 1), ty1 = std::min(ph, rowEnd + 1);
    std::vector<std::pair<long, long>>& rowCleared = rowCleared_;
    auto findCleared = [&] {
        rowCleared.assign(static_cast<std::size_t>(std::max(0L, ty1 - ty0)), {tx1, tx0});
        if (tx0 >= tx1) return;
        const auto n = static_cast<std::size_t>(tx1 - tx0);
        for (long r = ty0; r < ty1; ++r) {
            const std::uint8_t* line = layer + r * layerSt;
            if (const void* f = std::memchr(line + tx0, kClearedGivingWay, n))
                rowCleared[static_cast<std::size_t>(r - ty0)] = {
                    static_cast<const std::uint8_t*>(f) - line,
                    static_cast<const std::uint8_t*>(memrchr(line + tx0, kClearedGivingWay, n)) - line + 1};
        }
    };
    findCleared();
    for (long row = rowStart; row < rowEnd; ++row) {
        const RowSpan& span = lineRows_[static_cast<std::size_t>(row)];
        const long from = std::max<long>(look.x0, span.x0), to = std::min<long>(look.x1, span.x1);
        if (from >= to) continue;
        const auto* at = rowCleared.data() + (row - ty0);
        long clearedFrom = at->first, clearedTo = at->second;
        if (row > ty0)
            clearedFrom = std::min(clearedFrom, at[-1].first), clearedTo = std::max(clearedTo, at[-1].second);
        if (row + 1 < ty1)
            clearedFrom = std::min(clearedFrom, at[1].first), clearedTo = std::max(clearedTo, at[1].second);
        if (clearedFrom >= clearedTo) continue;
        // A piece cleared may touch the rest of the row.
        long end = std::min(to, clearedTo + 1);
        const bool inside = row >= y0 && row < y1;
        for (long col = std::max(from, clearedFrom - 1); col < end; ++col) {
            col = nextLine(layer + row * layerSt, col, end);
            if (col >= end) break;
            if (inside && col >= x0 && col < x1) {
                col = x1 - 1;
                continue;
            }
            if (seenAt(col, row) >= first || !touchesCleared(col, row)) continue;
            const std::uint32_t mark = ++seenMark_;
            piece_.clear();
            todo_.assign(1, {col, row});
            seenAt(col, row) = mark;
            bool goesOn = false;
            // Whether the neighbour (nc, nr), a line pixel within the band,
            // belongs to an earlier piece; otherwise it joins this one.
            auto join = [&](long nc, long nr) {
                std::uint32_t& at = seenAt(nc, nr);
                if (at == mark) return false;
                // A pixel of an earlier piece still standing: that one went on.
                if (at >= first) return true;
                at = mark;
                todo_.push_back({nc, nr});
                return false;
            };
            while (!todo_.empty() && !goesOn) {
                const auto [c, r] = todo_.back();
                todo_.pop_back();
                piece_.push_back({c, r});
                if (c > bx0 && r > by0 && c + 1 < bx1 && r + 1 < by1) {
                    // Away from the band's border: every neighbour lies within it.
                    for (long nr = r - 1; nr <= r + 1 && !goesOn; ++nr) {
                        const std::uint8_t* kinds = layer + nr * layerSt;
                        for (long nc = c - 1; nc <= c + 1; ++nc)
                            if (kinds[nc] >= 128 && join(nc, nr)) {
                                goesOn = true;
                                break;
                            }
                    }
                    continue;
                }
                for (long nr = r - 1; nr <= r + 1 && !goesOn; ++nr)
                    for (long nc = c - 1; nc <= c + 1; ++nc) {
                        if (nc < 0 || nr < 0 || nc >= pw || nr >= ph || !isLine(nc, nr)) continue;
                        if (nc < bx0 || nr < by0 || nc >= bx1 || nr >= by1 || join(nc, nr)) {
                            goesOn = true;
                            break;
                        }
                    }
            }
            if (goesOn) continue;
            // A piece longer than a reading piece (a frame's edge cut off by
            // a graph, along the ground) reads as the line it is: it stays.
            long px0 = pw, py0 = ph, px1 = 0, py1 = 0;
            for (const auto& [c, r] : piece_) {
                px0 = std::min(px0, c), px1 = std::max(px1, c + 1);
                py0 = std::min(py0, r), py1 = std::max(py1, r + 1);
            }
            if (std::max(px1 - px0, py1 - py0) > piece) continue;
            for (const auto& [c, r] : piece_) clearAt(c, r);
            findCleared();
            end = to;
        }
    }
    cairo_surface_mark_dirty(layer_);
    cairo_surface_mark_dirty(surface_);
    // Only what was cleared or given back changed: a pen dot's trim most
    // often changes nothing, and the band's rows are many to widen.
    damagePixels(std::min(cleared.x0, givenBack.x0), std::min(cleared.y0, givenBack.y0),
                 std::max(cleared.x1, givenBack.x1), std::max(cleared.y1, givenBack.y1));
    if (trim == trims_.end()) {
        // Forgetting trims only costs the next ones their whole band.
        if (trims_.size() >= 64) trims_.clear();
        trim = trims_.insert(trims_.end(), {ground, 0});
    }
    trim->at = layerChanges_;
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

}  // namespace rt
