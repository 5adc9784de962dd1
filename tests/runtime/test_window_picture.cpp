// SPDX-License-Identifier: GPL-3.0-or-later
// What a window shows: the canvas scaled onto a window of any size, only the
// changed part shown again; and glyphs that sit where their text puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <cairo.h>

#include "canvas_label.h"
#include "runtime/canvas.h"
#include "runtime/palette.h"
#include "runtime/view_scaler.h"

namespace {

using rt::Canvas;
using rt::PixelRect;
using rt::ViewScaler;

// The whole picture as a window of that size shows it.
std::vector<std::uint32_t> shown(Canvas& c, const ViewScaler& s) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(s.windowWidth()) * s.windowHeight(), 0xFFFFFF);
    const PixelRect p = s.picture();
    s.render(c.pixels(), c.stride(), p, out.data() + static_cast<std::size_t>(p.y0) * s.windowWidth() + p.x0,
             s.windowWidth() * 4);
    return out;
}

void drawSomething(Canvas& c) {
    c.filledBox(rt::Meaning::panel, 22, 10, 1342, 610, 15, 10, 2);
    c.segment(rt::Meaning::guide, 100, 700, 900, 720, 0, 3);
    c.circle(rt::Meaning::point, 1064, 656, 4, 5, 0, 0, true, -1, 3);
    c.symbol("1次関数", 44, 120, 2, 3, 13, rt::TextStyle{});
}

TEST(ViewScaler, AtTheViewsSizeTheWindowShowsExactlyTheSavedPicture) {
    Canvas c(2);
    drawSomething(c);
    ViewScaler s;
    s.resize(Canvas::kViewWidth, Canvas::kViewHeight, 2);
    EXPECT_EQ(shown(c, s), c.view());
}

TEST(ViewScaler, AnyWindowIsLetterboxedWithThePicturesAspect) {
    struct Case {
        int w, h;
        PixelRect picture;
    };
    for (const Case& k : {Case{800, 600, {0, 75, 800, 525}}, Case{1920, 1080, {0, 0, 1920, 1079}},
                          Case{1366, 1000, {0, 116, 1366, 884}}, Case{2000, 768, {317, 0, 1683, 768}}}) {
        ViewScaler s;
        s.resize(k.w, k.h, ViewScaler::scaleFor(k.w, k.h));
        const PixelRect p = s.picture();
        EXPECT_EQ(p.x0, k.picture.x0) << k.w << "x" << k.h;
        EXPECT_EQ(p.y0, k.picture.y0) << k.w << "x" << k.h;
        EXPECT_EQ(p.x1, k.picture.x1) << k.w << "x" << k.h;
        EXPECT_EQ(p.y1, k.picture.y1) << k.w << "x" << k.h;
    }
    EXPECT_EQ(ViewScaler::scaleFor(1366, 768), 2);
    EXPECT_EQ(ViewScaler::scaleFor(800, 600), 2);
    EXPECT_EQ(ViewScaler::scaleFor(1920, 1080), 3);
    EXPECT_EQ(ViewScaler::scaleFor(3840, 2160), 4);
}

// Showing only the damage leaves the window as a whole-frame show would.
TEST(ViewScaler, ShowingOnlyTheChangedPartGivesTheWholeFramesPicture) {
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1000, 700}, std::pair{1920, 1080}}) {
        Canvas c(ViewScaler::scaleFor(w, h));
        drawSomething(c);
        ViewScaler s;
        s.resize(w, h, c.scale());
        std::vector<std::uint32_t> window = shown(c, s);
        c.takeDamage();
        // A blink of the entry cursor, a text and a line: each shown alone.
        for (int step = 0; step < 3; ++step) {
            if (step == 0) c.circle(rt::Meaning::point, 1064, 656, 4, 15, 0, 0, true, -1, 3);
            if (step == 1) c.symbol("y=2x", 300, 300, 2, 3, 5, rt::TextStyle{});
            if (step == 2) c.segment(rt::Meaning::guide, 10, 20, 1300, 500, 3, 4);
            const PixelRect r = s.affected(c.takeDamage());
            ASSERT_FALSE(r.empty());
            s.render(c.pixels(), c.stride(), r, window.data() + static_cast<std::size_t>(r.y0) * w + r.x0,
                     w * 4);
            EXPECT_EQ(window, shown(c, s)) << w << "x" << h << " step " << step;
        }
        EXPECT_TRUE(c.takeDamage().empty());
    }
}

// Every canvas pixel that differs between two copies of the picture lies
// within the damage.
bool covers(const PixelRect& d, const std::vector<std::uint8_t>& before, const Canvas& c,
            const std::uint8_t* now) {
    for (int y = 0; y < c.pixelHeight(); ++y)
        for (int x = 0; x < c.pixelWidth(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * c.stride() + x * 4u;
            if (std::memcmp(&before[at], now + at, 4) == 0) continue;
            if (x < d.x0 || x >= d.x1 || y < d.y0 || y >= d.y1) return false;
        }
    return true;
}

TEST(CanvasDamage, ABlinkDamagesAFewPixelsAndAClearWhatWasDrawnSinceTheLast) {
    Canvas c(2);
    c.takeDamage();
    c.circle(rt::Meaning::point, 1064, 656, 4, 5, 0, 0, true, -1, 3);
    const PixelRect d = c.takeDamage();
    EXPECT_LE((d.x1 - d.x0) * (d.y1 - d.y0), 40 * 40);
    EXPECT_LE(d.x0, 1064 * 2 - 11);
    EXPECT_GE(d.x1, 1064 * 2 + 11);
    c.clear();
    const PixelRect blink = c.takeDamage();
    EXPECT_LE((blink.x1 - blink.x0) * (blink.y1 - blink.y0), 40 * 40);
    c.clear();
    EXPECT_TRUE(c.takeDamage().empty());
}

// A clear leaves the picture a new canvas has, and its damage holds every
// pixel it changed, though the window took the damage of what it clears
// (lines, a label and its ground, a filled box off the view) long before.
TEST(CanvasDamage, AClearLeavesTheNewCanvasPictureAndDamagesAllItChanged) {
    Canvas blank(2);
    const std::vector<std::uint8_t> page(
        blank.pixels(), blank.pixels() + static_cast<std::size_t>(blank.stride()) * blank.pixelHeight());
    Canvas c(2);
    for (int screen = 0; screen < 2; ++screen) {
        drawSomething(c);
        c.takeDamage();
        c.segment(rt::Meaning::grid, 200, 400, 1200, 400, 0, 4, rt::LineRole::givesWay);
        c.segment(rt::Meaning::guide, 700, 100, 700, 700, 0, 4);
        testing_support::drawLabel(c, {rt::TextShape{"-3", 690, 390, 2, 3, 13, rt::TextStyle{}}});
        c.takeDamage();
        c.filledBox(rt::Meaning::panel, 1400, 800, 1430, 890, 4, 4, 1);
        c.takeDamage();
        const std::uint8_t* px = c.pixels();
        const std::vector<std::uint8_t> before(px, px + page.size());
        c.clear();
        const PixelRect d = c.takeDamage();
        EXPECT_TRUE(covers(d, before, c, c.pixels())) << "screen " << screen;
        EXPECT_TRUE(std::equal(page.begin(), page.end(), c.pixels())) << "screen " << screen;
        EXPECT_EQ(c.lineAt(700 * 2, 200 * 2), rt::LineState::none);
    }
}

// A stroke's pixels are kept by its path and pen: drawn again on the next
// screen, with another pen or at another place, each sets what it sets on a
// new canvas.
TEST(CanvasStroke, AStrokeDrawnAgainSetsThePixelsOfANewCanvas) {
    struct Stroke {
        float x1, y1, x2, y2;
        int width;
    };
    const Stroke strokes[] = {{100.3f, 200, 900.7f, 611.2f, 2},
                              {100.3f, 200, 900.7f, 611.2f, 6},
                              {100.3f, 200.25f, 900.7f, 611.2f, 2},
                              {700, 100, 700, 700, 4},
                              {700, 100, 700, 700, 4}};
    Canvas again(2);
    for (const Stroke& s : strokes) {
        again.clear();
        again.segment(rt::Meaning::grid, s.x1, s.y1, s.x2, s.y2, 0, s.width, rt::LineRole::givesWay);
        Canvas fresh(2);
        fresh.segment(rt::Meaning::grid, s.x1, s.y1, s.x2, s.y2, 0, s.width, rt::LineRole::givesWay);
        const std::size_t bytes = static_cast<std::size_t>(fresh.stride()) * fresh.pixelHeight();
        EXPECT_TRUE(std::equal(fresh.pixels(), fresh.pixels() + bytes, again.pixels()))
            << s.x1 << "," << s.y1 << " width " << s.width;
        EXPECT_EQ(again.lineAt(1400, 700), fresh.lineAt(1400, 700));
    }
}

// A canvas and a plain Cairo surface beside it, boxes filled (and outlined)
// in both alike.
struct CairoTwin {
    struct Box {
        float x1, y1, x2, y2;
    };
    explicit CairoTwin(int scale)
        : c(scale),
          ref(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.pixelWidth(), c.pixelHeight())),
          cr(cairo_create(ref)) {
        cairo_scale(cr, scale, scale);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    ~CairoTwin() {
        cairo_destroy(cr);
        cairo_surface_destroy(ref);
    }
    void box(const Box& b, int colour, int width = 1) {
        c.filledBox(rt::Meaning::panel, b.x1, b.y1, b.x2, b.y2, colour, colour, width);
        const rt::Rgb& rgb = rt::paletteColour(colour);
        cairo_set_source_rgb(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
        cairo_rectangle(cr, std::min(b.x1, b.x2), std::min(b.y1, b.y2), std::fabs(b.x2 - b.x1),
                        std::fabs(b.y2 - b.y1));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    bool same() {
        cairo_surface_flush(ref);
        const std::uint8_t* want = cairo_image_surface_get_data(ref);
        const std::uint8_t* got = c.pixels();
        return c.stride() == cairo_image_surface_get_stride(ref) &&
               std::equal(got, got + static_cast<std::size_t>(c.stride()) * c.pixelHeight(), want);
    }
    Canvas c;
    cairo_surface_t* ref;
    cairo_t* cr;
};

// A box filled in the page colour over ink sets the pixels Cairo would, its
// outline's edges on whole pixels or between them, of a thin pen or a thick
// one: drawn on a plain Cairo surface alike.
TEST(CanvasErase, AnEraseSetsThePixelsCairoWould) {
    struct Erase {
        CairoTwin::Box box;
        int width;
    };
    const Erase erases[] = {{{100, 60, 900, 700}, 1},     {{100.25f, 60.5f, 899.75f, 700.3f}, 1},
                            {{0, 54, 1440, 900}, 1},      {{1200, 600, 1700, 950}, 1},
                            {{333.3f, 10, 334, 20}, 1},   {{150, 100, 850, 650}, 3},
                            {{160.5f, 110, 840, 640}, 2}, {{170, 120, 172, 630}, 4}};
    for (int scale : {2, 3}) {
        CairoTwin twin(scale);
        twin.box({80, 40, 1000, 760}, 0);
        twin.box({1150, 580, 1440, 900}, 4);
        for (const auto& [box, width] : erases) twin.box(box, 15, width);
        EXPECT_TRUE(twin.same()) << "scale " << scale;
    }
}

// Where an erase's outline passes, no line is left in the line layer; a
// pixel beyond it keeps its line.
TEST(CanvasErase, AnErasesOutlineLeavesNoLineWhereItPasses) {
    Canvas c(2);
    for (float x = 100; x < 900; x += 25)
        c.segment(rt::Meaning::grid, x, 50, x, 750, 0, 1, rt::LineRole::givesWay);
    c.segment(rt::Meaning::grid, 50, 400, 950, 400, 0, 1, rt::LineRole::givesWay);
    c.filledBox(rt::Meaning::panel, 200, 150, 800, 650, 15, 15, 3);
    // The pen reaches 1.5 units (3 pixels) either side of the box's edges.
    EXPECT_EQ(c.lineAt(2 * 200 - 3, 2 * 400), rt::LineState::none);
    EXPECT_EQ(c.lineAt(2 * 200 + 2, 2 * 400), rt::LineState::none);
    EXPECT_EQ(c.lineAt(2 * 200 - 4, 2 * 400 - 1), rt::LineState::givesWay);
    EXPECT_EQ(c.lineAt(2 * 225 - 1, 2 * 150 - 3), rt::LineState::none);
    EXPECT_EQ(c.lineAt(2 * 225 - 1, 2 * 150 - 4), rt::LineState::givesWay);
    EXPECT_EQ(c.lineAt(2 * 225 - 1, 2 * 650 + 2), rt::LineState::none);
    EXPECT_EQ(c.lineAt(2 * 225 - 1, 2 * 650 + 3), rt::LineState::givesWay);
}

// An erase fills only the runs of columns ink was drawn in, and forgets the
// runs it leaves all page: over ink scattered across them (a plane's grid, a
// text beside it), erases whose edges cut through ink within a run, an erase
// of the whole after them, and ink drawn again and erased, leave the pixels
// Cairo would.
TEST(CanvasErase, AnEraseOverScatteredInkSetsThePixelsCairoWould) {
    for (int scale : {1, 2, 3}) {
        CairoTwin twin(scale);
        auto scatter = [&](float dx, float dy, int colour) {
            for (int i = 0; i < 44; ++i) {
                const float x = dx + 31.3f * static_cast<float>(i),
                            y = dy + 100 + 7.0f * static_cast<float>(i % 5);
                twin.box({x, y, x + 1.5f, y + 4}, colour);
            }
        };
        scatter(5, 0, 0);
        // Edges through ink, on whole pixels at some scales, between them at
        // others; one from a chunk's start to within it (at scale 1).
        twin.box({0, 95, 600.5f, 140}, 15);
        twin.box({300.5f, 95, 900.25f, 130}, 15);
        twin.box({756.5f, 0, 765.5f, 900}, 15);
        twin.box({912, 95, 920, 140}, 15);
        EXPECT_TRUE(twin.same()) << "scale " << scale << ", erased in part";
        twin.box({0, 90, 1440, 140}, 15);
        EXPECT_TRUE(twin.same()) << "scale " << scale << ", erased whole";
        scatter(9.75f, 2, 4);
        twin.box({7, 102, 1200, 112}, 15);
        scatter(3, -2.5f, 10);
        twin.box({0, 90, 1440, 140}, 15);
        EXPECT_TRUE(twin.same()) << "scale " << scale << ", drawn and erased again";
    }
}

// A point (a filled circle, a small ring) is rasterised once for its shape
// and where its centre lies within a pixel, then set at each place: at
// several such places, the same one far off and across a power of two,
// over ink, at the canvas's edge and erased again, it sets the pixels Cairo
// would, its damage holds every pixel it changed, and no line is left under
// it.
TEST(CanvasPoint, APointSetsThePixelsCairoWouldWhereverItStands) {
    struct Point {
        float x, y, r;
        int colour;
        bool filled;
        int width;
    };
    const Point points[] = {
        {930, 400, 10, 7, true, 3},        {130, 200, 10, 5, true, 3},       {955, 250, 10, 5, true, 3},
        {930.25f, 400.5f, 10, 7, true, 3}, {300.3f, 211.7f, 6, 4, false, 2}, {700.3f, 611.7f, 6, 4, false, 2},
        {1064, 656, 4, 5, true, 3},        {1064, 656, 4, 15, true, 3},      {930, 400, 10, 15, true, 3},
        {3, 300, 10, 5, true, 3},          {1437.5f, 898, 6, 4, false, 2}};
    for (int scale : {2, 3}) {
        CairoTwin twin(scale);
        twin.box({80, 40, 1000, 760}, 10);
        for (const Point& p : points) {
            twin.c.segment(rt::Meaning::grid, 0, p.y, 1440, p.y, 0, 2, rt::LineRole::givesWay);
            cairo_set_line_width(twin.cr, 2);
            cairo_set_source_rgb(twin.cr, 0, 0, 0);
            cairo_move_to(twin.cr, 0, p.y);
            cairo_line_to(twin.cr, 1440, p.y);
            cairo_stroke(twin.cr);
            twin.c.takeDamage();
            const std::uint8_t* px = twin.c.pixels();
            const std::vector<std::uint8_t> before(
                px, px + static_cast<std::size_t>(twin.c.stride()) * twin.c.pixelHeight());
            twin.c.circle(rt::Meaning::point, p.x, p.y, p.r, p.colour, 0, 0, p.filled, -1, p.width);
            const rt::Rgb& rgb = rt::paletteColour(p.colour);
            cairo_set_source_rgb(twin.cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
            cairo_new_path(twin.cr);
            cairo_arc(twin.cr, p.x, p.y, p.r, 0, 2 * M_PI);
            if (p.filled) {
                cairo_close_path(twin.cr);
                cairo_fill(twin.cr);
                cairo_arc(twin.cr, p.x, p.y, p.r, 0, 2 * M_PI);
            }
            cairo_set_line_width(twin.cr, p.width);
            cairo_set_line_join(twin.cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(twin.cr);
            cairo_set_line_join(twin.cr, CAIRO_LINE_JOIN_MITER);
            const std::string at = "scale " + std::to_string(scale) + " at " + std::to_string(p.x) + "," +
                                   std::to_string(p.y) + " radius " + std::to_string(p.r);
            EXPECT_TRUE(twin.same()) << at;
            EXPECT_TRUE(covers(twin.c.takeDamage(), before, twin.c, twin.c.pixels())) << at;
            const long cx = std::lround(p.x * scale), cy = std::lround(p.y * scale);
            if (cx < twin.c.pixelWidth() && cy < twin.c.pixelHeight()) {
                // On the stroke, and within a filled point.
                EXPECT_EQ(
                    twin.c.lineAt(static_cast<int>(cx - std::lround(p.r * scale)), static_cast<int>(cy)),
                    rt::LineState::none)
                    << at;
                if (p.filled) {
                    EXPECT_EQ(twin.c.lineAt(static_cast<int>(cx), static_cast<int>(cy)), rt::LineState::none)
                        << at;
                }
            }
        }
    }
}

// The ink of a picture in the box: its top, bottom, left and right, in units.
struct Ink {
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
};
Ink inkOf(Canvas& c, int x0, int y0, int x1, int y1) {
    const auto px = c.view();
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((px[static_cast<std::size_t>(y) * Canvas::kViewWidth + x] & 0xFF) < 128) {
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

// The axis label "x" as the plane draws it (numbers of size 26): above the
// x axis at y 400, clear of the axis's 4-unit stroke.
TEST(GlyphPlacement, TheAxisLabelStandsAboveItsAxis) {
    Canvas c(2);
    rt::TextStyle serif{"Times New Roman", 21, true, true};
    c.symbol("x", 600 - 0.8f * 26, 400 - 1.5f * 26, 3, 2, 0, serif);
    const Ink ink = inkOf(c, 560, 330, 640, 460);
    ASSERT_GE(ink.bottom, 0);
    EXPECT_LT(ink.bottom, 398);
    EXPECT_GT(ink.top, 400 - 1.5 * 26);
}

// A formula's italic x, magnified from size 8, still meets the digits' baseline.
TEST(GlyphPlacement, FormulaLettersShareTheDigitsBaseline) {
    Canvas c(2);
    c.symbol("2", 100, 100, 3, 3, 0, rt::TextStyle{});
    c.symbol("x", 154, 78, 10, 7, 0, rt::TextStyle{"Times New Roman", 8, true, true});
    const Ink digit = inkOf(c, 95, 80, 150, 200);
    const Ink letter = inkOf(c, 150, 60, 220, 200);
    EXPECT_NEAR(letter.bottom, digit.bottom, 3);
}

// "×" between two digits: about as wide as high, smaller than the digits, and
// centred on their middle.
TEST(GlyphPlacement, TheTimesSignIsASmallCentredCross) {
    Canvas withDigit(2), withSign(2);
    withDigit.symbol("4", 100, 100, 3, 3, 0, rt::TextStyle{});
    withSign.symbol("×", 100, 100, 2, 3, 0, rt::TextStyle{});
    const Ink digit = inkOf(withDigit, 90, 90, 160, 170);
    const Ink times = inkOf(withSign, 90, 90, 160, 170);
    ASSERT_GE(times.bottom, 0);
    const int w = times.right - times.left + 1, h = times.bottom - times.top + 1;
    EXPECT_NEAR(w, h, 3);
    EXPECT_LT(h, (digit.bottom - digit.top + 1) * 3 / 4);
    EXPECT_NEAR((times.top + times.bottom) / 2.0, (digit.top + digit.bottom) / 2.0, 3);
}

}  // namespace

namespace {

// The formulas' script l, magnified 6 across and 3 down, still stands upright:
// taller than wide, within its 32-unit advance.
TEST(GlyphPlacement, TheScriptLStandsUpright) {
    Canvas c(2);
    c.symbol("l", 100, 100, 6, 3, 0, rt::TextStyle{"MT Extra", 16, true, false});
    const Ink ink = inkOf(c, 90, 80, 200, 170);
    ASSERT_GE(ink.bottom, 0);
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left) / 2);
    EXPECT_GE(ink.left, 100);
    EXPECT_LT(ink.right, 132);
}

}  // namespace

namespace {

// The Gothic zero is a plain oval: nothing in its middle, as in a maths
// textbook, at the sizes of formulas, tables and a plane's scale numbers.
TEST(GlyphPlacement, TheGothicZeroHasAnEmptyMiddle) {
    struct Case {
        int size, h, v;
        bool bold;
    };
    for (const Case& k :
         {Case{16, 3, 3, true}, Case{16, 2, 3, false}, Case{30, 2, 1, false}, Case{26, 2, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "size " << k.size << " magnified " << k.h << "x" << k.v);
        Canvas c(2);
        c.symbol("0", 100, 100, k.h, k.v, 0, rt::TextStyle{"ゴシック", k.size, k.bold, false});
        const Ink ink = inkOf(c, 90, 90, 100 + k.size * k.h, 110 + k.size * k.v);
        ASSERT_GE(ink.bottom, 0);
        // The middle third of the oval across and down: all page.
        const int w = ink.right - ink.left + 1, h = ink.bottom - ink.top + 1;
        const Ink middle =
            inkOf(c, ink.left + w / 3, ink.top + h / 3, ink.right - w / 3 + 1, ink.bottom - h / 3 + 1);
        EXPECT_LT(middle.bottom, 0) << "ink at " << middle.left << "," << middle.top;
    }
}

}  // namespace

namespace {

// Half-width digits and points as the maths text sets them: a decimal point
// is given 11 of its 24 units, and must still stand clear between its digits
// ("5.2", not "52"); neighbouring digits stand apart, large or small.
TEST(GlyphPlacement, DecimalPointsAndDigitsStandApart) {
    const rt::TextStyle gothic{"ゴシック", 16, true, false};
    const auto inkOfSymbol = [&](const char* text, float x, float y, int h, int v) {
        Canvas c(2);
        c.symbol(text, x, y, h, v, 0, gothic);
        return inkOf(c, static_cast<int>(x) - 20, static_cast<int>(y) - 10, static_cast<int>(x) + 60,
                     static_cast<int>(y) + 60);
    };
    const Ink five = inkOfSymbol("5", 425, 30, 3, 3), point = inkOfSymbol(".", 449, 44, 3, 2),
              two = inkOfSymbol("2", 460, 30, 3, 3);
    ASSERT_GE(point.bottom, 0);
    EXPECT_GT(point.left, five.right + 1);
    EXPECT_LT(point.right, two.left - 1);
    struct Pair {
        int h, v, size;
    };
    for (const Pair& p : {Pair{3, 3, 16}, Pair{1, 1, 16}, Pair{2, 1, 30}}) {
        SCOPED_TRACE(testing::Message() << "size " << p.size << " magnified " << p.h << "x" << p.v);
        const rt::TextStyle font{"ゴシック", p.size, false, false};
        Canvas left(2), right(2);
        left.symbol("5", 100, 100, p.h, p.v, 0, font);
        right.symbol("2", 100 + p.size * p.h / 2.0f, 100, p.h, p.v, 0, font);
        const Ink a = inkOf(left, 80, 90, 220, 200), b = inkOf(right, 80, 90, 220, 200);
        EXPECT_GT(b.left, a.right + 1);
    }
}

}  // namespace
