// SPDX-License-Identifier: GPL-3.0-or-later
// Table cells and table labels.
#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace {

namespace ink = lesson::ink;
namespace segmentKind = lesson::testing::segmentKind;
using lesson::testing::At;
using lesson::testing::GlyphQuery;
using lesson::testing::Headless;
using lesson::testing::isGlyph;
using lesson::testing::isSegment;
using lesson::testing::Trace;
using lesson::testing::Typeset;

// A cell at (100, 200), 90 wide, outlined in 0 and filled with 15.
lesson::TextCell cellOf(float height, float width = 90) {
    // Only height and width vary between tests; the checks below expect the box from this cell to
    // run from (100, 200) to (100 + width, 200 + height), so height 50 with the default width
    // gives a box to (190, 250).
    return {.at = {100, 200},
            .width = width,
            .height = height,
            .outline = ink::text,
            .fill = ink::page,
            .colour = ink::text};
}

// Each Cell starts its own Headless engine, so each loop case reads only the records of its own
// draw and never those of an earlier case.
struct Cell {
    Headless h;
    Cell() { h.start(); }
};

TEST(MathCell, PlacesPlainTextsAndFractionsByCellHeight) {
    struct Case {
        const char* text;
        float height;
        GlyphQuery firstGlyph;
    };
    // Plain "12" at heights 50, 55 and 80 puts its "1" at y 203, 205 and 218, so 30 more height
    // moves it 15 lower. The ﾀ-marked text starts its "3" at x 129, and at each height it sits 13
    // above the plain text (190 against 203, 205 against 218).
    const Case cases[] = {
        {"12", 50, Typeset{.text = "1", .at = At(118, 203)}},
        {"ﾀ3/2ﾀ", 50, Typeset{.text = "3", .at = At(129, 190), .h = 4, .v = 2}},
        {"12", 80, Typeset{.text = "1", .at = At(118, 218)}},
        {"ﾀ3/2ﾀ", 80, Typeset{.text = "3", .at = At(129, 205), .h = 4, .v = 2}},
        {"12", 55, Typeset{.text = "1", .at = At(118, 205)}},
    };
    for (const Case& c : cases) {
        Cell cell;
        const lesson::Point next = cell.h.e().DrawMathCell(cellOf(c.height), c.text);
        auto l = cell.h.lines();
        const Trace trace(l);
        // Record 0 is the cell's filled box drawn with width 3. Its lower corner is the top plus
        // the height cast to int; every height here is whole, so the cast drops nothing.
        EXPECT_TRUE(isSegment(trace.records().at(0), {.colour = ink::text,
                                                      .from = At(100, 200),
                                                      .to = At(190, 200 + static_cast<int>(c.height)),
                                                      .kind = segmentKind::filledBox,
                                                      .fill = ink::page,
                                                      .width = 3}))
            << l.at(0);
        // This only asks that some glyph matches the query. On failure it prints the case and the
        // whole trace text, so the glyph's actual place can be read off.
        EXPECT_FALSE(trace.glyphs(c.firstGlyph).empty()) << c.text << " " << c.height << "\n"
                                                         << cell.h.text();
        // The returned point is the cell's top-right corner, (190, 200), at every height, so the
        // next cell can start there.
        EXPECT_EQ(next, (lesson::Point{190, 200}));
    }
}

// When "1234" is too wide for a 20-wide cell, the returned x is the right edge, 100 + 20 = 120.
// Its first glyph then sits at the left edge, x 100, instead of the 118 that "12" gets in a
// 90-wide cell.
TEST(MathCell, WideAndEmptyTexts) {
    Cell wide;
    EXPECT_EQ(wide.h.e().DrawMathCell(cellOf(50, 20), "1234").x, 120);
    // Index 1 is used because record 0 is always the cell's box.
    EXPECT_TRUE(isGlyph(wide.h.records().records().at(1), Typeset{.text = "1", .at = At(100, 203)}))
        << wide.h.lines().at(1);

    Cell empty;
    EXPECT_EQ(empty.h.e().MeasureMathText(""), 0);
    EXPECT_EQ(empty.h.e().DrawMathCell(cellOf(50), "").x, 190);
    // An empty text still draws the box, so exactly one line is recorded and no glyph follows it.
    EXPECT_EQ(empty.h.lines().size(), 1u);
}

// The raised variant draws its box 18 higher, from y 182 to 262 for an 80-high cell. The text
// stays at y 200, and the returned point is unchanged at (190, 200).
TEST(MathCell, RaisedCellLiftsItsBoxAroundTheText) {
    Cell raised;
    EXPECT_EQ(raised.h.e().DrawMathCellRaised(cellOf(80), "12"), (lesson::Point{190, 200}));
    auto l = raised.h.lines();
    EXPECT_TRUE(isSegment(Trace(l).records().at(0), {.colour = ink::text,
                                                     .from = At(100, 182),
                                                     .to = At(190, 262),
                                                     .kind = segmentKind::filledBox,
                                                     .fill = ink::page,
                                                     .width = 3}))
        << l.at(0);
    EXPECT_TRUE(isGlyph(Trace(l).records().at(1), Typeset{.text = "1", .at = At(118, 200)})) << l.at(1);
}

// The upper text's "気" goes at (111, 203) with h 2. Record 3 comes after the box and the two upper
// glyphs, so it is the first glyph of the lower line.
TEST(MathCell, TwoLines) {
    Cell two;
    two.h.e().DrawMathCellTwoLines(cellOf(100), "気温", "(℃)");
    auto l = two.h.lines();
    EXPECT_TRUE(isGlyph(Trace(l).records().at(1), Typeset{.text = "気", .at = At(111, 203), .h = 2}))
        << l.at(1);
    // Lower line 47 below the top.
    EXPECT_TRUE(isGlyph(Trace(l).records().at(3), {.near = At(101, 247)})) << l.at(3);

    Cell one;
    EXPECT_EQ(one.h.e().DrawMathCellTwoLines(cellOf(100), "観測所", "").x, 190);
    // When the second text is empty, the single line drops to about y 228, well below the 203 used
    // when two lines share the cell. The returned x is still the right edge, 190.
    EXPECT_TRUE(isGlyph(one.h.records().records().at(1), {.near = At(100, 228)})) << one.h.lines().at(1);
}

// DrawTableText returns the pen after the label, on the same row. The advances in the table are:
// "分" 30, "12" 40, "1.5" 48, "(1)" 40, "x y" 60, and 0 for an empty label.
TEST(TableText, AdvancesByCharacterClass) {
    struct Case {
        const char* label;
        float advance;
    } cases[] = {{"分", 30}, {"12", 40}, {"1.5", 48}, {"(1)", 40}, {"x y", 60}, {"", 0}};
    for (const Case& c : cases) {
        Headless h;
        h.start();
        auto& e = h.e();
        const lesson::Point end = e.DrawTableText({.text = c.label, .at = {10, 20}, .colour = ink::text});
        EXPECT_EQ(end, (lesson::Point{10 + c.advance, 20})) << c.label;
        // The label must leave the runtime font as it was, not bold and at size 16.
        EXPECT_FALSE(h.rt().font().bold);
        EXPECT_EQ(h.rt().font().size, 16);
    }
}

TEST(TableText, RaisedYAndItalicLetters) {
    Headless h;
    h.start();
    auto& e = h.e();
    h.rt().setFontName("ゴシック");
    e.DrawTableText({.text = "yx", .at = {0, 100}, .colour = ink::heading});
    // The expected records are compared whole. "y" keeps the face set just before and is raised
    // from y 100 to 94. "x" goes to x 24 in Times New Roman at y 88.
    EXPECT_EQ(h.lines(), (std::vector<std::string>{
                             "text 0 94 3 2 7 ゴシック 15 1 0 y",
                             "text 24 88 7 4 7 Times New Roman 8 1 1 x",
                         }));
}

TEST(TableText, MeasuringReturnsTheWidthAndDrawsNothing) {
    Headless h;
    h.start();
    // The result, 70, is the sum of the advances drawn for "12" (40) and "分" (30) in
    // AdvancesByCharacterClass, and measuring records nothing.
    EXPECT_EQ(h.e().MeasureTableText("12分"), 70);
    EXPECT_TRUE(h.lines().empty());
}

// A table cell's label starts at (125, 212) in ゴシック at size 15 with v 2. The function returns the
// cell's top-right corner, just as DrawMathCell does.
TEST(TableCell, LabelPlacement) {
    Cell cell;
    EXPECT_EQ(cell.h.e().DrawTableCell(cellOf(50), "12"), (lesson::Point{190, 200}));
    EXPECT_TRUE(isGlyph(cell.h.records().records().at(1),
                        Typeset{.text = "1", .face = "ゴシック", .at = At(125, 212), .v = 2, .size = 15}))
        << cell.h.lines().at(1);

    Cell two;
    EXPECT_EQ(two.h.e().DrawTableCellTwoLines(cellOf(100), "12", "34"), (lesson::Point{190, 200}));
    auto l = two.h.lines();
    EXPECT_TRUE(isGlyph(Trace(l).records().at(1),
                        Typeset{.text = "1", .face = "ゴシック", .at = At(125, 212), .v = 2, .size = 15}))
        << l.at(1);
    // Record 3 follows the box, "1" and "2", so it is the second line's first glyph. It sits 30
    // below the first line, at y 242.
    EXPECT_TRUE(isGlyph(Trace(l).records().at(3),
                        Typeset{.text = "3", .face = "ゴシック", .at = At(125, 242), .v = 2, .size = 15}))
        << l.at(3);
}

}  // namespace
