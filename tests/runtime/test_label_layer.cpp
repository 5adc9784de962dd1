// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' room learns what the canvas's drawing means to labels only
// from the canvas's news: a text or a point drawn is kept clear of, an
// erase or a clear forgets it, a label laid is numbered and stands until it
// is covered or lifted, and a lifted label gives back the line it stood on
// and what lay under its ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "canvas_label.h"
#include "runtime/canvas.h"
#include "runtime/label_layer.h"
#include "runtime/label_store.h"
#include "runtime/palette.h"

namespace {

using rt::Canvas;
using rt::LabelLayer;
using rt::UnitBox;
using testing_support::drawLabel;
using testing_support::hear;

const rt::TextStyle kDigits{"ゴシック", 16, true, false};

// A label's ink, 20 units across, at (200, 100).
constexpr UnitBox kInk{200, 100, 220, 120};

bool freeHere(const LabelLayer& labels, bool ownDotAside = true) {
    return labels.freeAt(kInk, {}, {}, ownDotAside);
}

TEST(LabelLayer, KeepsClearOfWhatTheCanvasSaysWasDrawn) {
    const struct {
        const char* what;
        std::function<void(Canvas&, LabelLayer&)> draw;
        bool free, freeOfOwnDot;
    } cases[] = {
        {"nothing", [](Canvas&, LabelLayer&) {}, true, true},
        {"a text on it", [](Canvas& c, LabelLayer&) { c.symbol("5", 205, 100, 3, 3, 0, kDigits); }, false,
         false},
        {"a text erased again",
         [](Canvas& c, LabelLayer&) {
             c.symbol("5", 205, 100, 3, 3, 0, kDigits);
             c.filledBox(rt::Meaning::panel, 190, 90, 240, 140, 15, 15, 1);
         },
         true, true},
        {"a text, then a clear",
         [](Canvas& c, LabelLayer&) {
             c.symbol("5", 205, 100, 3, 3, 0, kDigits);
             c.clear();
         },
         true, true},
        {"a place kept clear",
         [](Canvas&, LabelLayer& l) {
             l.keepClear({205, 105, 215, 115});
         },
         false, false},
        {"a line of meaning to come",
         [](Canvas&, LabelLayer& l) {
             l.keepClearOfLine({150, 110, 260, 112});
         },
         false, false},
        {"a line of meaning drawn",
         [](Canvas& c, LabelLayer&) { c.segment(rt::Meaning::guide, 150, 110, 260, 110, 0, 2); }, false,
         false},
        {"a grid line, which gives way",
         [](Canvas& c, LabelLayer&) {
             c.segment(rt::Meaning::grid, 150, 110, 260, 110, 8, 1, rt::LineRole::givesWay);
         },
         true, true},
        {"its own point, drawn last",
         [](Canvas& c, LabelLayer&) { c.circle(rt::Meaning::point, 222, 122, 4, 6, 0, 0, true, -1, 1); },
         true, false},
        {"a point, then a line elsewhere",
         [](Canvas& c, LabelLayer&) {
             c.circle(rt::Meaning::point, 222, 122, 4, 6, 0, 0, true, -1, 1);
             c.segment(rt::Meaning::guide, 400, 400, 500, 400, 0, 1);
         },
         false, false},
    };
    for (const auto& k : cases) {
        Canvas canvas(2);
        LabelLayer labels(canvas);
        k.draw(canvas, labels);
        hear(canvas, labels);
        EXPECT_EQ(freeHere(labels), k.free) << k.what;
        EXPECT_EQ(freeHere(labels, false), k.freeOfOwnDot) << k.what << ", its own point not aside";
    }
}

TEST(LabelLayer, NumbersTheLabelsLaidAndForgetsThoseCovered) {
    Canvas canvas(2);
    LabelLayer labels(canvas);
    EXPECT_EQ(labels.lastLabel(), 0);
    EXPECT_FALSE(labels.labelStands(0));
    for (int n = 1; n <= 2; ++n) {
        drawLabel(labels, canvas, {rt::TextShape{"7", 100.0f * n, 100, 3, 3, 0, kDigits}});
        hear(canvas, labels);
        EXPECT_EQ(labels.lastLabel(), n);
        EXPECT_TRUE(labels.labelStands(n));
    }
    // Wholly off the canvas it lays no ink: no number, so lifting its record
    // can never lift the label before it.
    EXPECT_EQ(drawLabel(labels, canvas, {rt::TextShape{"7", 5000, 100, 3, 3, 0, kDigits}}), 0);
    EXPECT_EQ(labels.lastLabel(), 2);
    EXPECT_FALSE(labels.freeAt(canvas.textInk("7", 100, 100, 3, 3, kDigits), {}, {}))
        << "a label is a text to the labels after it";
    canvas.filledBox(rt::Meaning::panel, 90, 90, 140, 140, 15, 15, 1);
    hear(canvas, labels);
    EXPECT_FALSE(labels.labelStands(1)) << "erased with what covered it";
    EXPECT_TRUE(labels.labelStands(2));
    canvas.clear();
    hear(canvas, labels);
    EXPECT_FALSE(labels.labelStands(2));
    EXPECT_EQ(labels.lastLabel(), 2) << "numbers are never given again";
}

TEST(LabelLayer, ALabelsRecordHoldsItsGroundsUntilTheyGo) {
    // Its ground and the two boxes round its minus; an erase over another
    // label leaves them, one over it takes them, and so does a clear.
    Canvas canvas(2);
    LabelLayer labels(canvas);
    rt::LabelStore store;
    rt::Label& minus = store.add({});
    rt::Label& seven = store.add({});
    minus.id = drawLabel(labels, canvas, {rt::TextShape{"-3", 100, 100, 3, 3, 0, kDigits}});
    hear(canvas, labels, &store);
    seven.id = drawLabel(labels, canvas, {rt::TextShape{"7", 300, 100, 3, 3, 0, kDigits}});
    hear(canvas, labels, &store);
    EXPECT_EQ(minus.grounds.size(), 3u);
    EXPECT_EQ(seven.grounds.size(), 1u);
    canvas.filledBox(rt::Meaning::panel, 290, 90, 340, 140, 15, 15, 1);
    hear(canvas, labels, &store);
    EXPECT_EQ(minus.grounds.size(), 3u) << "not covered";
    EXPECT_TRUE(seven.grounds.empty()) << "covered";
    EXPECT_TRUE(labels.leftNoTrace(seven));
    EXPECT_FALSE(labels.leftNoTrace(minus));
    canvas.clear();
    hear(canvas, labels, &store);
    EXPECT_TRUE(minus.grounds.empty()) << "cleared";
}

TEST(LabelLayer, ALiftedLabelGivesItsLineBack) {
    Canvas canvas(2);
    LabelLayer labels(canvas);
    const UnitBox ink = canvas.textInk("8", 205, 100, 3, 3, kDigits);
    const float mid = (ink.y0 + ink.y1) / 2;
    canvas.segment(rt::Meaning::grid, ink.x0 - 100, mid, ink.x1 + 100, mid, 8, 1, rt::LineRole::givesWay);
    // Within the ground, beside the ink.
    const int k = canvas.scale();
    auto beside = [&] {
        return canvas.lineAt(static_cast<int>((ink.x0 - 1.5f) * k), static_cast<int>(mid * k));
    };
    ASSERT_EQ(beside(), rt::LineState::givesWay);
    EXPECT_GT(labels.cutBy(ink, {}).area, 0.0f);
    rt::LabelStore store;
    rt::Label& label = store.add({});
    label.id = drawLabel(labels, canvas, {rt::TextShape{"8", 205, 100, 3, 3, 0, kDigits}}, &label.beneath);
    hear(canvas, labels, &store);
    EXPECT_FALSE(label.grounds.empty()) << "its ground in its record";
    EXPECT_EQ(beside(), rt::LineState::clearedGivesWay) << "cleared under its ground";
    EXPECT_EQ(labels.cutBy(ink, {}).area, 0.0f) << "nothing left there to cut";
    canvas.symbol("8", 205, 100, 3, 3, 15, kDigits);  // its ink erased, as a label's is before it moves
    hear(canvas, labels);
    labels.liftLabel(label);
    EXPECT_FALSE(labels.labelStands(label.id));
    EXPECT_TRUE(label.grounds.empty() && label.taken.empty()) << "given back";
    EXPECT_EQ(beside(), rt::LineState::givesWay) << "drawn again where it stood";
    EXPECT_GT(labels.cutBy(ink, {}).area, 0.0f);
}

TEST(LabelLayer, ALiftedLabelGivesBackWhatLayUnderItsInk) {
    // The page, a tint (a figure's shading), a tint with a grid line over
    // it: once the label is erased and lifted, its ink's box shows what it
    // showed before the label was laid.
    constexpr int kPage = 15, kTint = 13, kGrid = 8;
    const struct {
        const char* what;
        int fill;  // -1: none
        bool gridLine;
    } cases[] = {
        {"on the page", -1, false},
        {"on a tint", kTint, false},
        {"on a tint with a grid line across", kTint, true},
        {"on the page with a grid line across", -1, true},
    };
    for (const auto& k : cases) {
        Canvas canvas(2);
        LabelLayer labels(canvas);
        const UnitBox ink = canvas.textInk("8", 205, 100, 3, 3, kDigits);
        if (k.fill >= 0) canvas.filledBox(rt::Meaning::panel, 150, 60, 300, 180, k.fill, k.fill, 1);
        const float mid = (ink.y0 + ink.y1) / 2;
        if (k.gridLine)
            canvas.segment(rt::Meaning::grid, ink.x0 - 100, mid, ink.x1 + 100, mid, kGrid, 1,
                           rt::LineRole::givesWay);
        const std::vector<std::uint32_t> before = canvas.view();
        rt::LabelStore store;
        rt::Label& label = store.add({});
        label.id =
            drawLabel(labels, canvas, {rt::TextShape{"8", 205, 100, 3, 3, 0, kDigits}}, &label.beneath);
        hear(canvas, labels, &store);
        ASSERT_NE(canvas.view(), before) << k.what;
        canvas.symbol("8", 205, 100, 3, 3, kPage, kDigits);
        hear(canvas, labels);
        labels.liftLabel(label);
        const std::vector<std::uint32_t> after = canvas.view();
        int differ = 0;
        for (int y = static_cast<int>(ink.y0) - 4; y < static_cast<int>(ink.y1) + 4; ++y)
            for (int x = static_cast<int>(ink.x0) - 4; x < static_cast<int>(ink.x1) + 4; ++x) {
                const std::size_t i =
                    static_cast<std::size_t>(y) * Canvas::kViewWidth + static_cast<std::size_t>(x);
                differ += after[i] != before[i];
            }
        EXPECT_EQ(differ, 0) << k.what << ": no hole where the label stood";
    }
}

TEST(LabelLayer, TheCanvasSaysWhereItsPictureMayDifferFromThePage) {
    // What lay under a label's ink is read only where the canvas says it
    // drew since the last clear: every pixel other than the page lies there,
    // whatever drew it, an erase over part of it and a label laid and
    // lifted over a line too.
    constexpr int kPage = 15, kTint = 13, kGrid = 8;
    Canvas canvas(2);
    LabelLayer labels(canvas);
    canvas.filledBox(rt::Meaning::panel, 150, 60, 300, 180, kTint, kTint, 1);
    for (float x = 100; x < 700; x += 37)
        canvas.segment(rt::Meaning::grid, x, 40, x, 400, kGrid, 1, rt::LineRole::givesWay);
    canvas.segment(rt::Meaning::grid, 90, 250, 710, 250, kGrid, 1, rt::LineRole::givesWay);
    canvas.symbol("12", 420, 300, 3, 3, 0, kDigits);
    canvas.filledBox(rt::Meaning::panel, 200, 100, 520, 330, kPage, kPage, 1);
    canvas.symbol("7", 600, 120, 3, 3, 0, kDigits);
    rt::LabelStore store;
    rt::Label& label = store.add({});
    label.id = drawLabel(labels, canvas, {rt::TextShape{"8", 240, 240, 3, 3, 0, kDigits}}, &label.beneath);
    hear(canvas, labels, &store);
    canvas.symbol("8", 240, 240, 3, 3, kPage, kDigits);
    hear(canvas, labels);
    labels.liftLabel(label);
    const std::uint32_t page = rt::pixelOf(rt::paletteColour(kPage)) & 0xFFFFFFu;
    const std::uint8_t* data = canvas.pixels();
    long others = 0, outside = 0;
    for (long row = 0; row < canvas.pixelHeight(); ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * canvas.stride());
        std::vector<bool> drawn(static_cast<std::size_t>(canvas.pixelWidth()));
        canvas.forDrawn(row, 0, canvas.pixelWidth(), [&](long from, long to) {
            std::fill(drawn.begin() + from, drawn.begin() + to, true);
        });
        for (long col = 0; col < canvas.pixelWidth(); ++col)
            if ((pixels[col] & 0xFFFFFFu) != page) {
                ++others;
                outside += !drawn[static_cast<std::size_t>(col)];
            }
    }
    EXPECT_GT(others, 0);
    EXPECT_EQ(outside, 0) << "pixels other than the page where the canvas says it drew none";
}

}  // namespace
