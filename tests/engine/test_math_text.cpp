// SPDX-License-Identifier: GPL-3.0-or-later
// The maths-text renderer, checked through the operations it hands the runtime.
#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace {

namespace ink = lesson::ink;
using lesson::testing::At;
using lesson::testing::Headless;
using lesson::testing::isGlyph;
using lesson::testing::isPolygon;
using lesson::testing::isSegment;
using lesson::testing::Stroke;
using lesson::testing::Trace;
using lesson::testing::Typeset;

// Each Drawn starts its own Headless and draws one text in text ink at (x, y), 100,100 by default,
// keeping the pen point the drawing returns. mode(), lines() and records() read the engine state
// and the trace it leaves.
struct Drawn {
    Headless h;
    lesson::Point end;
    explicit Drawn(const std::string& text, float x = 100, float y = 100, bool small = false) {
        // start() comes before any use of e(), as in every test here.
        h.start();
        auto& e = h.e();
        const lesson::PenText at{.text = text, .at = {x, y}, .colour = ink::text};
        // small draws through DrawGlyphRun with its flag set, which advances further than
        // DrawMathText: 102 against 81 for "2*3".
        end = small ? e.DrawGlyphRun(at, true) : e.DrawMathText(at);
    }
    // LeftGlyphMode is what the text leaves pending for the next drawing: the exponent flag, the
    // root bar and where that bar starts.
    const lesson::GlyphMode& mode() { return h.e().LeftGlyphMode(); }
    std::vector<std::string> lines() const { return h.lines(); }
    lesson::testing::Trace records() const { return h.records(); }
};

TEST(MathText, LinearEquationAdvancesByItsGlyphs) {
    Drawn d("y=2x+3");
    // The glyphs advance by 31 for y, 28 for =, 31 for 2, 27 for x, 23 for + and 27 for 3, which
    // makes 167. The "+" is drawn as two strokes, not as a glyph.
    EXPECT_EQ(d.end.x, 100 + 167);
    EXPECT_EQ(d.end.y, 100);
    EXPECT_EQ(d.lines(), (std::vector<std::string>{
                             "text 100 100 3 3 0 ゴシック 16 1 0 y",
                             "text 131 100 3 3 0 ゴシック 14 1 0 =",
                             "text 159 100 3 3 0 ゴシック 16 1 0 2",
                             "text 190 78 10 7 0 Times New Roman 8 1 1 x",
                             "line 217 122 236 122 0 0 -1 5",
                             "line 226 110 226 134 0 0 -1 5",
                             "text 240 100 3 3 0 ゴシック 16 1 0 3",
                         }));
}

TEST(MathText, StackedFractionCentresTheNarrowerPart) {
    Drawn d("y=ﾀ6/xﾀ");
    // y and = take 59; both parts are 32 wide, so the bar is 32 long.
    EXPECT_EQ(d.end.x, 100 + 59 + 32);
    // The bar is drawn first, then the denominator, and the numerator last. The serif x in the
    // denominator starts 4 right of the bar's start.
    EXPECT_EQ(d.lines(), (std::vector<std::string>{
                             "text 100 100 3 3 0 ゴシック 16 1 0 y",
                             "text 131 100 3 3 0 ゴシック 14 1 0 =",
                             "line 159 125 191 125 0 0 -1 4",
                             "text 163 112 12 5 0 Times New Roman 8 1 1 x",
                             "text 159 90 4 2 0 ゴシック 16 1 0 6",
                         }));
    // What follows a fraction is drawn full size again.
    Drawn after("ﾀ1/2ﾀ3");
    // The bar here is 32 long, so the "3" after it stands at 100 + 32.
    EXPECT_TRUE(isGlyph(after.records().records().back(), Typeset{.text = "3", .at = At(132, 100)}))
        << after.lines().back();

    Drawn wide("ﾀ12/3ﾀ");
    auto l = wide.lines();
    ASSERT_EQ(l.size(), 4u);
    // Trace(l) parses the text lines back into records, so each one can be matched by its fields.
    EXPECT_TRUE(isSegment(Trace(l).records()[0],
                          Stroke{.from = At(100, 125), .to = At(164, 125), .colour = ink::text, .width = 4}))
        << l[0];
    // The numerator "12" is 64 wide and the denominator 32, so the denominator starts (64 - 32) /
    // 2 = 16 in.
    EXPECT_TRUE(isGlyph(Trace(l).records()[1], Typeset{.text = "3", .at = At(116, 128), .h = 4, .v = 2}))
        << l[1];  // denominator moved right by half of 32
    EXPECT_TRUE(isGlyph(Trace(l).records()[2], Typeset{.text = "1", .at = At(100, 90), .h = 4, .v = 2}))
        << l[2];
}

// A plain 2 over 2 puts the denominator at y 128. An exponent in the denominator, or a "!" root in
// either part, lowers it to 136, and a "√" root in the denominator lowers it to 144. A root in
// either part also moves the denominator right.
TEST(MathText, DenominatorTopDependsOnRootsAndExponents) {
    struct Case {
        const char* text;
        const char* denominatorLine;
    } cases[] = {
        {"ﾀ1/2ﾀ", "text 100 128 4 2 0 ゴシック 16 1 0 2"},
        {"ﾀ1/2^2ﾀ", "text 100 136 4 2 0 ゴシック 16 1 0 2"},
        {"ﾀ!2ﾝ/2ﾀ", "text 113 136 4 2 0 ゴシック 16 1 0 2"},
        {"ﾀ1/!2ﾝﾀ", "text 126 136 4 2 0 ゴシック 16 1 0 2"},
        {"ﾀ1/√2ﾝﾀ", "text 126 144 4 2 0 ゴシック 16 1 0 2"},
    };
    for (const Case& c : cases) {
        Drawn d(c.text);
        auto l = d.lines();
        bool found = false;
        // The line may stand anywhere in the trace, so only its presence is checked.
        for (auto& s : l) found = found || s == c.denominatorLine;
        EXPECT_TRUE(found) << c.text << "\n" << d.h.text();
    }
}

TEST(MathText, ExponentsAndRaisedGlyphs) {
    Drawn d("cm^2");
    auto l = d.lines();
    ASSERT_EQ(l.size(), 3u);
    // The serif c is drawn small and italic, raised to y 78 and set 4 right of the pen.
    EXPECT_TRUE(isGlyph(Trace(l).records()[0], Typeset{.text = "c",
                                                       .face = "Times New Roman",
                                                       .at = At(104, 78),
                                                       .h = 10,
                                                       .v = 7,
                                                       .size = 8,
                                                       .italic = true}))
        << l[0];
    EXPECT_TRUE(isGlyph(Trace(l).records()[1], Typeset{.text = "m", .at = At(127, 100)})) << l[1];
    EXPECT_TRUE(isGlyph(Trace(l).records()[2], Typeset{.text = "2", .at = At(154, 100), .v = 2})) << l[2];
    // c, m and the exponent 2 advance by 27, 27 and 24, and the exponent flag is spent on the 2.
    EXPECT_EQ(d.end.x, 100 + 27 + 27 + 24);
    EXPECT_FALSE(d.mode().exponent);

    Drawn small("^2", 100, 100, true);
    // In the small run, the exponent is a size 8 glyph raised 4 above the line.
    EXPECT_TRUE(
        isGlyph(small.records().records().at(0), Typeset{.text = "2", .at = At(100, 96), .h = 6, .size = 8}))
        << small.lines().at(0);

    // "=" after "^" is drawn as usual and the flag waits for the next glyph.
    Drawn eq("^=2");
    // "^" draws no record, so "=" is record 0 and the raised "2" is record 1.
    EXPECT_TRUE(isGlyph(eq.records().records().at(1), Typeset{.text = "2", .at = At(132, 100), .v = 2}))
        << eq.lines().at(1);

    // A pending "\" goes before a pending "^".
    Drawn both("\\^23");
    // "\" makes the 2 small and raised to y 90, and the pending "^" then falls on the 3.
    EXPECT_TRUE(
        isGlyph(both.records().records().at(0), Typeset{.text = "2", .at = At(100, 90), .h = 6, .size = 8}))
        << both.lines().at(0);
    EXPECT_TRUE(isGlyph(both.records().records().at(1), Typeset{.text = "3", .at = At(124, 100), .v = 2}))
        << both.lines().at(1);

    Drawn trailing("x^");
    EXPECT_TRUE(trailing.mode().exponent);
    // The pending exponent carries into the next text drawn.
    trailing.h.clear();
    trailing.h.e().DrawMathText({.text = "2", .at = {0, 0}, .colour = ink::text});
    EXPECT_TRUE(isGlyph(trailing.records().records().at(0), Typeset{.text = "2", .at = At(0, 0), .v = 2}))
        << trailing.lines().at(0);
}

TEST(MathText, SmallModeAdvances) {
    Drawn d("2*3", 100, 100, true);
    // In small mode "×" stands at 132 and is size 11. In full mode it stands at 123 with h 2, and
    // the whole text is 81 long.
    EXPECT_EQ(d.end.x, 100 + 102);
    auto l = d.lines();
    EXPECT_TRUE(isGlyph(Trace(l).records().at(1), Typeset{.text = "×", .at = At(132, 100), .size = 11}))
        << l.at(1);
    Drawn n("2*3");
    EXPECT_EQ(n.end.x, 100 + 81);
    EXPECT_TRUE(isGlyph(n.records().records().at(1), Typeset{.text = "×", .at = At(123, 100), .h = 2}))
        << n.lines().at(1);
}

TEST(MathText, RootBarGrowsUntilClosed) {
    Drawn d("!2ﾝ3");
    auto l = d.lines();
    ASSERT_EQ(l.size(), 4u);
    // The root sign is a five-point open outline, drawn first, whose top runs from 124 to 132 at y
    // 96.
    EXPECT_TRUE(isPolygon(Trace(l).records()[0],
                          {.filled = false,
                           .colour = ink::text,
                           .width = 3,
                           .points = {{{104, 136}, {108, 124}, {116, 140}, {124, 96}, {132, 96}}}}))
        << l[0];
    EXPECT_TRUE(isGlyph(Trace(l).records()[1], Typeset{.text = "2", .at = At(128, 100)})) << l[1];
    // The closing mark draws the bar over the radicand from where it began, 128, to the pen, 155.
    EXPECT_TRUE(isSegment(Trace(l).records()[2],
                          Stroke{.from = At(128, 96), .to = At(155, 96), .colour = ink::text, .width = 3}))
        << l[2];
    EXPECT_TRUE(isGlyph(Trace(l).records()[3], Typeset{.text = "3", .at = At(155, 100)})) << l[3];
    EXPECT_EQ(d.end.x, 182);
    EXPECT_EQ(d.mode().rootBar, lesson::RootBar::None);
    // After a close, barFrom follows the pen to the end, 182.
    EXPECT_EQ(d.mode().barFrom, 182);

    Drawn open("!23");
    // With no closing mark the root stays open, and the bar is drawn from 128 to the text's end,
    // 182, as the last record.
    EXPECT_EQ(open.mode().rootBar, lesson::RootBar::Normal);
    EXPECT_EQ(open.mode().barFrom, 128);
    EXPECT_TRUE(isSegment(open.records().records().back(),
                          Stroke{.from = At(128, 96), .to = At(182, 96), .colour = ink::text, .width = 3}))
        << open.lines().back();
}

TEST(MathText, TallRootCoversAFraction) {
    Drawn d("#ﾀ1/2ﾀﾝ");
    auto l = d.lines();
    // The "#" root reaches from y 160 up to 86, deeper than the "!" root's 140 to 96, so it spans
    // the whole stacked fraction.
    EXPECT_TRUE(isPolygon(Trace(l).records().at(0),
                          {.filled = false,
                           .colour = ink::text,
                           .width = 3,
                           .points = {{{104, 136}, {108, 124}, {116, 160}, {130, 86}, {138, 86}}}}))
        << l.at(0);
    // The fraction bar starts at 132, past the tall root's top, and the root's bar at y 86 spans
    // the same 32.
    EXPECT_TRUE(isSegment(Trace(l).records().at(1),
                          Stroke{.from = At(132, 125), .to = At(164, 125), .colour = ink::text, .width = 4}))
        << l.at(1);
    EXPECT_TRUE(isSegment(Trace(l).records().at(2),
                          Stroke{.from = At(132, 86), .to = At(164, 86), .colour = ink::text, .width = 3}))
        << l.at(2);
    EXPECT_EQ(d.mode().rootBar, lesson::RootBar::None);
}

TEST(MathText, UnclosedFractionMarkIsDropped) {
    Drawn d("ﾀ1/2");
    auto l = d.lines();
    ASSERT_EQ(l.size(), 3u);
    // Without a closing mark the "/" is drawn inline as "÷", so three glyphs stand on one line.
    EXPECT_TRUE(isGlyph(Trace(l).records()[1], Typeset{.text = "÷", .at = At(123, 100), .h = 2})) << l[1];
}

TEST(MathText, EmptyTextDrawsNothing) {
    Drawn d("");
    EXPECT_TRUE(d.lines().empty());
    // An empty text leaves the pen where it started.
    EXPECT_EQ(d.end.x, 100);
}

TEST(MathText, EachGlyphDrawsInTheRunsStyleWhateverTheFormBeforeIt) {
    // Forms that write in a face, size, weight or slant of their own; the
    // glyph after each must be the run's bold gothic at full size again.
    const char* forms[] = {"l", "=", "x", "a", "c", "\\2", "^2", "*", "-", "+", ".", "%", "&", "!2ﾝ"};
    for (const char* form : forms) {
        Drawn fraction(std::string("ﾀ") + form + "2/3ﾀ");  // the numerator is drawn last
        Drawn full(std::string(form) + "2");               // each glyph of a text is a run of its own
        Headless run;                                      // a full-size run of several glyphs
        run.start();
        run.e().DrawGlyphRun({.text = std::string(form) + "2", .at = {100, 100}, .colour = ink::text});
        // The same form is checked in three ways: inside a fraction, as math text and as one glyph
        // run.
        const std::pair<const char*, Trace> drawn[] = {
            {"fraction", fraction.records()}, {"text", full.records()}, {"run", run.records()}};
        // SCOPED_TRACE names which of the three ways, and after which form, a failure came from.
        for (const auto& [how, t] : drawn) {
            SCOPED_TRACE(std::string(how) + " after " + form);
            // Each way must end on a glyph record, so last.glyph can be read.
            ASSERT_FALSE(t.records().empty());
            const auto& last = t.records().back();
            ASSERT_EQ(last.kind, lesson::testing::TraceRecord::Kind::glyph);
            EXPECT_EQ(last.glyph.text, "2");
            EXPECT_EQ(last.glyph.face, "ゴシック");
            EXPECT_EQ(last.glyph.size, 16);
            EXPECT_TRUE(last.glyph.bold);
            EXPECT_FALSE(last.glyph.italic);
        }
    }
}

TEST(MathText, ANameAsWrittenKeepsItsLettersTheMarkUpItsForms) {
    // In a formula l is ℓ and a, c, x italic serif; in a name they are letters.
    struct Case {
        bool asWritten;
        const char* text;
        const char* face;  // the face each of l, a, c, x is drawn in
    };
    // A null face means any face but gothic, as in a formula.
    for (const Case& c : {Case{false, "lacx", nullptr}, Case{true, "lacx", "ゴシック"}}) {
        Headless h;
        h.start();
        h.e().DrawMathText({.text = c.text, .at = {100, 100}, .colour = ink::text, .asWritten = c.asWritten});
        const auto glyphs = h.records().glyphs();
        ASSERT_EQ(glyphs.size(), 4u) << c.asWritten;
        for (const auto& g : glyphs) {
            if (c.face)
                EXPECT_EQ(g.face, c.face) << g.text;
            else
                EXPECT_NE(g.face, "ゴシック") << g.text;
            // Italic is expected only in a formula, and never for l.
            EXPECT_EQ(g.italic, !c.asWritten && g.text != "l") << g.text;
        }
    }
    // The mark-up still applies: a fraction of a name's letters is stacked.
    Headless h;
    h.start();
    h.e().DrawMathText({.text = "ﾀl/2ﾀ", .at = {100, 100}, .colour = ink::text, .asWritten = true});
    const auto glyphs = h.records().glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].face, "ゴシック");
    // The numerator, drawn last, stands above the denominator, and a name keeps its gothic face
    // even inside the fraction.
    EXPECT_LT(glyphs[1].y, glyphs[0].y);
}

TEST(MathText, LeavesFontAndPenAsPromised) {
    Drawn d("&l-+!x");
    auto& rt = d.h.rt();
    // The runs draw bold, yet the font is left non-bold and non-italic at gothic 16.
    EXPECT_EQ(rt.font().face, "ゴシック");
    EXPECT_EQ(rt.font().size, 16);
    EXPECT_FALSE(rt.font().bold);
    EXPECT_FALSE(rt.font().italic);
    EXPECT_EQ(rt.drawWidth(), 3);  // the start-up width, as it was before the text
}

TEST(MathText, MeasuringReturnsTheWidthAndDrawsNothing) {
    Headless h;
    h.start();
    auto& e = h.e();
    // The measure sums 59 for y and =, the two bars of 32 and 64, and 27 for the "+". It draws
    // nothing, and an empty text measures 0.
    EXPECT_EQ(e.MeasureMathText("y=ﾀ6/xﾀ+ﾀ12/3ﾀ"), 59 + 32 + 27 + 64);
    EXPECT_TRUE(h.lines().empty());
    EXPECT_EQ(e.MeasureMathText(""), 0);
}

}  // namespace
