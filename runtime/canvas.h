// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: logical units rendered without antialiasing at an
// integer multiple of their size, so that over-painting in the background
// colour erases without a fringe; smoothing happens only when the picture is
// shown or saved (box-filtered down).
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/canvas_caches.h"
#include "runtime/line_layer.h"
#include "runtime/reading_rules.h"
#include "runtime/runtime.h"

namespace rt {

class Fonts;

// What the canvas's drawing meant to the labels above it, gathered as it
// draws: set by the canvas, read and emptied by the labels' side, which
// asks for it (the canvas never calls up).
struct CanvasNews {
    enum class Kind {
        marked,   // a text, point or arrow head drawn outside a label, its box in logical units
        noMark,   // something else drawn: the point drawn last is no longer the last
        covered,  // an erase or a fill over area (logical units): what stood there is gone
        cleared,  // the whole screen
    };
    struct Event {
        Kind kind = Kind::noMark;
        UnitBox box;
        bool text = false, dot = false;  // marked: a text; a point, which the label drawn next may touch
        std::array<double, 4> area{};    // covered: x0, y0, x1, y1
    };
    std::vector<Event> events;
    // The line pixels a label's ground took, each by its index in the
    // picture with the colour (opaque) the line gave it, in the order
    // taken, with the number of the label whose ground took it.
    std::vector<std::pair<int, LineLayer::Taken>> taken;
    // A label's ground laid or gone (an erase or a fill covered it), with
    // the number of the label it is of, in the order they came and went; a
    // clear takes every ground (label 0).
    struct Ground {
        int label = 0;
        PixelRect box;
        bool laid = false;
    };
    std::vector<Ground> grounds;
    bool empty() const { return events.empty() && taken.empty() && grounds.empty(); }
};

// A shape as a value in the canvas's terms (palette numbers): what a label
// holds back, draws where it stands and erases by drawing again.
struct LineShape {
    enum class Kind { segment = 0, box = 1, filledBox = 2 };  // the trace's numbers
    Meaning meaning;
    float x1, y1, x2, y2;
    int colour, fill;  // fill: a filled box's, -1 for none
    int width;
    Kind kind;
    LineRole role;
};
struct ArcShape {
    Meaning meaning;
    float x, y, r;
    int colour;
    float start, end;
    bool filled;
    int fill, width;
    LineRole role;
};
struct TextShape {
    std::string text;
    float x, y;
    int h, v, colour;
    TextStyle font;
};
struct PolyShape {
    Meaning meaning;
    int colour, fill;  // fill: -1 for a polyline
    int width;
    LineRole role;
    std::vector<Point> points;
};
using CanvasShape = std::variant<LineShape, ArcShape, TextShape, PolyShape>;
// The shape moved by (dx, dy), in the colour as instead of its own (-1: its
// own); a filled polygon takes it for its fill too.
CanvasShape movedShape(const CanvasShape& shape, float dx, float dy, int as);

class Canvas {
public:
    // The logical surface; the programs draw within x 0..1342, y 0..720 and
    // clear a little further.
    static constexpr int kWidth = 1440;
    static constexpr int kHeight = 900;
    // The part a window or a saved picture shows.
    static constexpr int kViewWidth = 1366;
    static constexpr int kViewHeight = 768;

    // Throws FatalError when the faces or the pixels cannot be had.
    explicit Canvas(int scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int scale() const { return scale_; }
    // The columns an erase keeps track of together: a cache line of the picture.
    static constexpr long kChunk = 16;

    // role says whether a line stroke (a segment, a box's outline, a
    // polyline, a pen dot, a large circle or an arc) may give way to a
    // label's ground.
    void segment(Meaning m, float x1, float y1, float x2, float y2, int colour, int width,
                 LineRole role = LineRole::meaning);
    // The box with opposite corners (x1, y1) and (x2, y2), its outline in
    // colour; a filled box is filled in fill under it.
    void box(Meaning m, float x1, float y1, float x2, float y2, int colour, int width,
             LineRole role = LineRole::meaning);
    void filledBox(Meaning m, float x1, float y1, float x2, float y2, int colour, int fill, int width,
                   LineRole role = LineRole::meaning);
    void circle(Meaning m, float x, float y, float r, int colour, float start, float end, bool filled,
                int fillColour, int width, LineRole role = LineRole::meaning);
    void symbol(std::string_view text, float x, float y, int h, int v, int colour, const TextStyle& font);
    // circle() filled whole at each of centres in turn: a graph's pen dots.
    void discs(Meaning m, std::span<const Point> centres, float r, int colour, int width, LineRole role);
    void connect(Meaning m, int colour, std::span<const Point> points, int width,
                 LineRole role = LineRole::meaning);
    void connectFilled(Meaning m, int outline, int fill, std::span<const Point> points, int width);
    // The shape by the verb above that draws it.
    void draw(const CanvasShape& shape);
    void clear();

    // Around a part of a label the lines go too, where a line that only
    // skims the edge goes whole: the part is a box (logical units) or a text
    // whose ink is measured where it stands, as textInk measures it; each
    // box cleared is the part widened by a Margin (logical units), its
    // right edge from the part's left with fromLeft. A part that sets no
    // pixel clears nothing.
    struct Margin {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool fromLeft = false;
    };
    struct Around {
        std::variant<UnitBox, TextShape> part;
        std::vector<Margin> margins;
    };
    // A label's ground as the labels' side asks for it, all of it label's:
    // the box of its ink widened by margin (canvas pixels), where a line
    // that only skims the edge keeps its width, and the boxes around its
    // parts. With beneath, what lay under its ink is wanted too.
    struct GroundAsk {
        int label = 0;
        long margin = 0;
        std::vector<Around> around;
        bool beneath = false;
    };
    struct Ink {
        PixelRect pixels;  // canvas pixels; empty when none was set
        UnitBox box;       // the same in logical units
    };
    // What laying a label found: its ink where it stands, measured once,
    // and, when asked, what lay under the ink other than the page (each
    // pixel by its index in the picture, with its colour), the lines there
    // as its ground cleared them.
    struct Laid {
        Ink ink;
        std::vector<std::pair<std::size_t, std::uint32_t>> beneath;
    };
    // Draws a label, its shapes where it stands: its ink measured, its
    // ground laid as asked (none when its ink sets no pixel: nothing is
    // asked of an empty label), then the shapes drawn on it, marking
    // nothing and leaving no line that gives way. Clearing a box's lines
    // clears what is left beside it of a line it cut across its width too.
    // Lines drawn later stop at the ground until a clear, an erase or a
    // fill covers the label. Only lines give way: texts, dots, arrow heads
    // and filled shapes keep every pixel, and a label's own strokes are
    // never cleared by another's ground.
    Laid drawLabel(std::span<const CanvasShape> shapes, const GroundAsk& ask);
    // How far a label's ground reaches beyond its ink, in logical units: the
    // least that still shows a clear gap once the picture is smoothed.
    static constexpr int kGroundMargin = 3;
    // What set the pixel (px, py) last, as the line layer keeps it: no line,
    // a line of either role, or a line a ground cleared there.
    LineState lineAt(int px, int py);
    // Whether a line of meaning lies within the box (logical units).
    bool meaningWithin(const UnitBox& box) const;
    // The line layer and the picture's rows as they stand, for the labels'
    // room to read (neither flushed).
    const LineLayer& lineLayer() const { return lines_; }
    PictureRows pictureAsIs() const;
    // Calls f(from, to) for each run of the columns [from, to) of the pixel
    // row where the picture may differ from the page: drawn since the last
    // clear, in whole chunks. The rest of them is the page.
    template <class F>
    void forDrawn(long row, long from, long to, F f) const;
    // What the drawing since the news was last emptied meant to the labels.
    const CanvasNews& news() const { return news_; }
    void clearNews() {
        news_.events.clear();
        news_.taken.clear();
        news_.grounds.clear();
    }
    // The grounds (label's, as the news said they were laid) of a label taken
    // off to stand elsewhere go, and then the line pixels it took (by their
    // index in the picture, with their colour) come back where no other
    // label's ground stands.
    void giveBack(int label, std::span<const PixelRect> grounds,
                  std::span<const std::pair<std::size_t, std::uint32_t>> pixels);
    // What lay under a label's ink (by index, with its colour) comes back
    // where the erase that took the label off left the page and no line.
    void putBack(std::span<const std::pair<std::size_t, std::uint32_t>> pixels);
    // The top and bottom of the band the status line and its prompts use.
    static constexpr float kStatusTop = reading::kStatusTop, kStatusBottom = reading::kStatusBottom;

    // The box of the pixels symbol() would set, in logical units; empty
    // when it sets none.
    UnitBox textInk(std::string_view text, float x, float y, int h, int v, const TextStyle& font);

    // ARGB32 pixels at the internal scale.
    const std::uint8_t* pixels();
    int stride() const;
    int pixelWidth() const { return kWidth * scale_; }
    int pixelHeight() const { return kHeight * scale_; }

    // The shown area box-filtered to one pixel per unit, as 0x00RRGGBB.
    std::vector<std::uint32_t> view();
    bool writePng(const std::string& path);

    // The pixels changed since the last call (empty when none), so a window
    // shows only what changed.
    PixelRect takeDamage();

private:
    // drawLabel's steps. Between beginInk and endInk the shapes set nothing
    // but the label mask: endInk answers the box of the ink they set.
    // Between beginLabel and endLabel they draw as a label's.
    void beginInk();
    Ink endInk();
    void beginLabel();
    void endLabel() { drawingLabel_ = false; }
    // Clears the lines that give way within the box (canvas pixels), and
    // what is left of a line it cut across its width beside it; it becomes
    // one of label's grounds. skimKeeps: see Ground.
    void clearLines(PixelRect box, int label, bool skimKeeps = false);
    // Clears the boxes around the part, as drawLabel asks.
    void clearAround(const Around& around, int label);
    // The pixels of the ink's box that would show other than the page once
    // the lines that give way there are cleared.
    std::vector<std::pair<std::size_t, std::uint32_t>> beneath(const UnitBox& ink);
    const std::vector<PixelSpan>& stamp(void* face, unsigned long index, double sx, double sy, int fx,
                                        int fy);

    // Hands put(spans, ox, oy) each glyph of text as symbol() places it.
    template <class Put>
    void placeGlyphs(std::string_view text, float x, float y, int h, int v, const TextStyle& font, Put put);
    // Sets the spans' pixels, placed at the origin pixel (ox, oy), to colour.
    // A line stroke (a graph is drawn as a chain of pen dots) marks them as
    // line pixels; anything else as kept, and as what lies under later lines.
    void fill(const std::vector<PixelSpan>& spans, long ox, long oy, int colour, bool lineStroke = false,
              LineRole role = LineRole::meaning);
    // fill() into the label mask.
    void fillMask(const std::vector<PixelSpan>& spans, long ox, long oy);
    // What fillSpans set: the box of the pixels it set, and whether it cut
    // a line that gives way, where a trim must look anywhere.
    struct FillSet {
        PixelRect box;
        bool cut = false;
    };
    // Sets the spans' pixels in the picture and the line layer as fill() does.
    FillSet fillSpans(const std::vector<PixelSpan>& spans, long ox, long oy, std::uint32_t pixel, bool line,
                      LineRole role, std::span<const Ground> near);
    // discs()'s pen dots not yet set: for each pixel row, the columns they
    // cover, sorted and apart; rows dotTop_ to dotBottom_ may have some.
    std::vector<std::vector<std::pair<long, long>>> dotCover_;
    long dotTop_ = 0, dotBottom_ = 0;
    // Sets the pixels the dots cover as fill() would, a dot at a time (each
    // pixel is changed by the first dot that covers it), and forgets them.
    void setDots(std::uint32_t pixel);
    // The box of the pixels the dot spans at (ox, oy) set, as fill() finds
    // it, for a dot at the canvas's edge.
    PixelRect dotBox(const std::vector<PixelSpan>& spans, long ox, long oy);
    // Adds a dot to those not yet set.
    void gatherDot(const std::vector<PixelSpan>& spans, long ox, long oy);
    // The dot gathered last, while its pixels are among those not yet set
    // (set by gatherDot, emptied by setDots).
    struct PrevDot {
        const std::vector<PixelSpan>* spans = nullptr;
        long ox = 0, oy = 0;
    };
    PrevDot prevDot_;
    // The row's cover widened by [from, to), apart from the columns it covers.
    void coverApart(std::vector<std::pair<long, long>>& cover, long from, long to);

    // What each pixel was last set by, kept beside the picture: line pixels
    // are what a label's ground clears. pathOn builds the shape on a context.
    // Strokes the shape pathOn builds; a line stroke stays off the labels'
    // grounds.
    // key: the shape's, when its caller knows it without the path.
    template <class Path>
    void stroke(double width, bool lineStroke, Path pathOn, LineRole role = LineRole::meaning,
                const ShapeKey* key = nullptr);
    // The runs of pixels of a line stroke() draws clipped off the grounds,
    // as shapePixels hands them over: set and read by stroke() alone (a line
    // off every ground is its kept shape's runs).
    std::vector<ShapeRun> clippedRuns_;
    // The line layer under the runs of a line (of role, in lineColour, the
    // picture still as under it), with setPicture the picture too, and the
    // box of the runs; what was drawn holds the runs (not the line's extent,
    // whose margin would have an erase fill chunks of the page). The runs
    // come row by row, top to bottom, as the mask holds them.
    PixelRect lineRuns(std::span<const ShapeRun> runs, LineRole role, std::uint32_t lineColour,
                       bool setPicture);
    // The pixels [from, to) of the row within the grounds (those of the
    // layer that may meet it, in their order), where a line that gives way
    // stopped, as if the ground had cleared them.
    void stoppedAt(std::span<const Ground> grounds, long row, long from, long to, std::uint32_t lineColour);
    // Trims beside the grounds within reach of a piece of the box (canvas
    // pixels) drawn or covered.
    void trimBeside(const PixelRect& box);
    // The runs' pixels in the picture, in pixel.
    void setRuns(std::span<const ShapeRun> runs, std::uint32_t pixel);
    // Drops the grounds of the labels an erase or a fill over the box (in
    // logical units) covers: lines may cross where they stood.
    void uncover(double x0, double y0, double x1, double y1);
    // A fill in the current colour: its pixels are no line any more, and
    // what lies under the lines drawn over them later. whole: the pixels of
    // a box with its edges on whole pixels, which the fill sets.
    template <class Path>
    void markFill(Path pathOn, const PixelRect* whole = nullptr);
    // The line layer's trim beside the ground (LineLayer::trim), and the
    // damage of what it changed.
    void trimSlivers(const Ground& ground, const PixelRect* changed = nullptr, std::uint64_t since = 0);
    // The picture's rows, flushed, for the line layer to read and set.
    PictureRows picture();

    void setColour(int c);
    int colour_ = 15;  // the colour setColour last set
    // Adds a box in logical units (a cairo extent) or in pixels to the damage,
    // and, unless what was drawn there is the page (no ink), to what was
    // drawn.
    void damageUnits(double x0, double y0, double x1, double y1, bool ink = true);
    void damagePixels(long x0, long y0, long x1, long y1, bool ink = true);
    // Fills the box (logical units; whole: its pixels, when its edges lie on
    // whole pixels) in the page colour, the current source.
    void erase(double x, double y, double w, double h, const PixelRect* whole);
    // A box's outline, its corners square even with a thick pen.
    void outline(double x, double y, double w, double h, int colour, int width, LineRole role);
    // outline() in the page colour of the box (x, y, w, h), its pen's edges
    // those of the pixels outer and inner (within the canvas).
    void pageRing(double x, double y, double w, double h, const PixelRect& outer, const PixelRect& inner);
    // Strokes (fills) the current path and adds its extent to the damage.
    void strokeDamaged();
    void fillDamaged();
    // Throws FatalError once the context has failed.
    void checkDrawing();
    int scale_;
    // The faces first, then the picture, then its line layer: a missing
    // face is reported before any memory is asked for, and the picture is
    // the first thing that memory is asked for.
    Fonts* fonts_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    PixelRect damage_;
    // What set each pixel last as far as lines go, and what lay under the
    // lines. A label's own operations mark nothing as line.
    CanvasNews news_;
    LineLayer lines_;
    // Everything kept so as not to be worked out twice.
    CanvasCaches caches_;

    // Per pixel row, the columns where pixels may differ from the page: all
    // that was drawn, other than in the page colour, since the last clear
    // or erase that covered it; rows drawnTop_ to drawnBottom_ may have some.
    std::vector<RowSpan> drawnRows_;
    int drawnTop_ = 0, drawnBottom_ = 0;
    // Within them, per pixel row, a bit for each kChunk columns (a cache
    // line of the picture) where something was drawn, in chunkWords_ words:
    // between a plane's grid lines and beside a screen's text lies the page,
    // which an erase need not fill.
    long chunkWords_ = 1;
    std::vector<std::uint64_t> drawnChunks_;
    std::uint64_t* chunksOf(long row) { return drawnChunks_.data() + row * chunkWords_; }
    void drew(long x0, long y0, long x1, long y1);
    // drew() for the columns [x0, x1) of one row: a graph's dots, row by row.
    void drewRow(long row, long x0, long x1);
    // Fills [from, to) of the row's pixels target in the page colour where
    // something was drawn, and forgets the chunks it leaves all page.
    void pageOver(std::uint32_t* target, long row, long from, long to);
    // Calls visit(row, from, to) for each run of the shape's pixels (with
    // clipped, off the labels' grounds, as a line is drawn).
    template <class Visit>
    void shapePixels(const KeptShape& shape, bool clipped, Visit visit);
    // The shape pathOn builds, stroked at width (into the mask, cleared
    // again, unless kept); known: its key. Valid until the next shape, kept
    // or not.
    template <class Path>
    const KeptShape& keptShape(double width, Path pathOn, const ShapeKey* known);
    // The path on c, stroked at width with c's join, as a key.
    // Its points in logical units, or times k less (ox, oy): a path's key
    // from a pixel of its own.
    ShapeKey shapeKey(cairo_t* c, double width, double k = 1, double ox = 0, double oy = 0) const;
    // The runs of the pixels set in the mask within box, which is cleared.
    std::vector<ShapeRun> maskRuns(const PixelRect& box);
    // The point's shape, kept, and the boxes of its fill and stroke where
    // it stands; nullptr at the canvas's edge.
    PointShape rasterisePoint(float x, float y, float r, bool filled, const PixelRect& fills,
                              const PixelRect& strokes, long ox, long oy);
    const PointShape* pointShape(float x, float y, float r, double width, bool filled, PixelRect& fillBox,
                                 PixelRect& strokeBox);
    // Sets the runs of a point at the origin pixel (ox, oy) in the picture.
    void setPoint(const std::vector<ShapeRun>& runs, long ox, long oy, std::uint32_t pixel);
    // offLines() for a point's runs, box their shape's box.
    void pointOffLines(const std::vector<ShapeRun>& runs, PixelRect box, long ox, long oy);
    // No line any more where the shape pathOn builds (stroked at width, or
    // filled) sets pixels: drawn into the layer, where lines may be.
    template <class Path>
    void offLines(bool stroked, double width, Path pathOn, const PixelRect* whole = nullptr);
    bool drawingLabel_ = false;
    void take(int label, long col, long row, std::uint32_t colour) {
        if (label > 0)
            news_.taken.push_back(
                {label, {static_cast<std::size_t>(row) * pixelWidth() + col, colour | 0xFF000000u}});
    }
    // The point drawn last is no longer the last.
    void drewNoMark() { news_.events.push_back({CanvasNews::Kind::noMark}); }
    // A text, point or arrow head drawn: a mark labels keep clear of, unless
    // it is a label's own.
    void addMark(const UnitBox& box, bool text, bool dot = false);
    // While a label's extent is taken, operations draw opaque into this
    // canvas-sized mask instead; maskBox_ collects where. shapePixels draws
    // there too. All 0 between uses.
    bool intoMask_ = false;
    cairo_surface_t* mask_ = nullptr;
    cairo_t* maskCr_ = nullptr;
    PixelRect maskBox_;
};

template <class F>
void Canvas::forDrawn(long row, long from, long to, F f) const {
    if (row < drawnTop_ || row >= drawnBottom_) return;
    const RowSpan& span = drawnRows_[static_cast<std::size_t>(row)];
    from = std::max<long>(from, span.x0);
    to = std::min<long>(to, span.x1);
    if (from >= to) return;
    const std::uint64_t* words = drawnChunks_.data() + row * chunkWords_;
    long start = -1;
    for (long c = from / kChunk, last = (to - 1) / kChunk; c <= last; ++c) {
        const bool drawn = (words[c / 64] >> (c % 64)) & 1u;
        if (drawn && start < 0) start = std::max(from, c * kChunk);
        if (!drawn && start >= 0) {
            f(start, c * kChunk);
            start = -1;
        }
    }
    if (start >= 0) f(start, to);
}

}  // namespace rt
