// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's reading of the reading rules, calibrated: small screens drawn
// on the headless runtime at the window's scale, each with a distance known
// from how it was drawn (and seen in the picture itself, column by column),
// each measured within a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "case_names.h"
#include "picture_reading.h"
#include "runtime/headless.h"

namespace lesson::testing {
namespace {

using lesson::testing::PrintTo;

constexpr int kScale = 2;  // the picture a window of the default size shows
constexpr float kRow = 300;

// A screen drawn on the runtime, and where its parts' inks stand.
class Sketch {
public:
    Sketch()
        : runtime_([] {
              rt::HeadlessRuntime::Options o;
              o.scale = kScale;
              return o;
          }()) {
        runtime_.setTrace(&trace_);
        runtime_.setTextStyle(rt::gothic(16, true));
    }

    // A text at (x, kRow + dy), as a lesson writes it or as a label; the
    // first picture column of its ink.
    int text(const std::string& s, float x, bool label, float dy = 0) {
        if (label) runtime_.beginHalo(rt::Placing::fixed);
        runtime_.symbol(s, x, kRow + dy, 3, 3, label ? Colour::teal : Colour::black);
        if (label) runtime_.endHalo();
        return static_cast<int>(std::floor(inkOf(s, x, dy).x0));
    }
    // The picture columns [x0, x1) of a text's ink at x.
    rt::UnitBox inkOf(const std::string& s, float x, float dy = 0) {
        return runtime_.canvas().textInk(s, x, kRow + dy, 3, 3, runtime_.textStyle());
    }
    // x such that the text's ink starts at picture column column.
    float startingAt(const std::string& s, int column) { return static_cast<float>(column) - inkOf(s, 0).x0; }

    void line(float x1, float y1, float x2, float y2, int width, rt::LineRole role = rt::LineRole::meaning,
              Colour colour = Colour::slate, rt::Meaning meaning = rt::Meaning::guide) {
        rt::LineRoleScope scope(runtime_, role);
        runtime_.setDrawWidth(width);
        runtime_.segment(meaning, x1, y1, x2, y2, colour);
    }
    // A scale number as a plane writes it, its ink centred at x, its top at y.
    // A line of the canvas's own in the trace (a scale number laid crowded).
    void note(const std::string& line) { trace_ << line << '\n'; }
    void scaleNumber(const std::string& s, float x, float y) {
        runtime_.setTextStyle(rt::gothic(26));
        const rt::UnitBox ink = runtime_.canvas().textInk(s, 0, 0, 2, 1, runtime_.textStyle());
        runtime_.beginHalo(rt::Placing::fixed);
        runtime_.symbol(s, x - (ink.x0 + ink.x1) / 2, y - ink.y0, 2, 1, Colour::black);
        runtime_.endHalo();
        runtime_.setTextStyle(rt::gothic(16, true));
    }
    // The x axis's letter as a plane writes it, its cell at (x, y).
    static rt::TextStyle letterStyle() {
        return {.face = "Times New Roman", .size = 20, .bold = true, .italic = true};
    }
    rt::UnitBox letterInk(float x, float y) {
        return runtime_.canvas().textInk("x", x, y, 3, 2, letterStyle());
    }
    void axisLetter(float x, float y) {
        runtime_.setTextStyle(letterStyle());
        runtime_.beginHalo(rt::Placing::fixed);
        runtime_.symbol("x", x, y, 3, 2, Colour::black);
        runtime_.endHalo();
        runtime_.setTextStyle(rt::gothic(16, true));
    }
    void erase(const std::string& s, float x) {
        runtime_.beginHalo(rt::Placing::fixed);
        runtime_.symbol(s, x, kRow, 3, 3, Colour::white);
        runtime_.endHalo();
    }
    // A slanting graph's pen dots through (x, y), one unit across for each
    // unit down, in the labels' colour.
    void slantingGraph(float x, float y) {
        std::vector<rt::Point> dots;
        for (float d = -150; d <= 150; d += 1) dots.push_back({x + d, y + d});
        rt::LineRoleScope scope(runtime_, rt::LineRole::givesWay);
        runtime_.setDrawWidth(3);
        runtime_.discs(rt::Meaning::graph, dots, 1, Colour::black);
    }
    // A graph's pen dots, in a colour.
    void graph(const std::vector<rt::Point>& dots, Colour colour) {
        rt::LineRoleScope scope(runtime_, rt::LineRole::givesWay);
        runtime_.setDrawWidth(3);
        runtime_.discs(rt::Meaning::graph, dots, 1, colour);
    }
    // A point drawn as the lessons draw one, r across.
    void dot(float x, float y, float r) { runtime_.disc(rt::Meaning::point, x, y, r, Colour::teal); }
    // A level graph's pen dots at row y, in the labels' colour.
    void graph(float y) {
        std::vector<rt::Point> dots;
        for (float x = 300; x <= 800; x += 1) dots.push_back({x, y});
        rt::LineRoleScope scope(runtime_, rt::LineRole::givesWay);
        runtime_.setDrawWidth(3);
        runtime_.discs(rt::Meaning::graph, dots, 1, Colour::teal);
    }
    // The first and one past the last picture column of ink in the rows of
    // box, between columns x0 and x1.
    std::pair<int, int> inkColumns(const rt::UnitBox& box, int x0, int x1) {
        const Picture p(runtime_.canvas());
        int first = x1, last = x0;
        for (int x = x0; x < x1; ++x)
            for (int y = static_cast<int>(box.y0); y < static_cast<int>(std::ceil(box.y1)); ++y)
                if (p.ink(x, y)) first = std::min(first, x), last = std::max(last, x + 1);
        return {first, last};
    }
    // The first and one past the last picture row of ink in the columns of
    // box, between rows y0 and y1.
    std::pair<int, int> inkRows(const rt::UnitBox& box, int y0, int y1) {
        const Picture p(runtime_.canvas());
        int first = y1, last = y0;
        for (int y = y0; y < y1; ++y)
            for (int x = static_cast<int>(box.x0); x < static_cast<int>(std::ceil(box.x1)); ++x)
                if (p.ink(x, y)) first = std::min(first, y), last = std::max(last, y + 1);
        return {first, last};
    }
    rt::HeadlessRuntime& runtime() { return runtime_; }

    std::vector<PictureBreach> read() {
        PictureReader reader(kScale);
        reader.atWait(runtime_.canvas(), trace_.view());
        return reader.breaches();
    }

    // The picture's blank columns along row y left of column x, to the next ink.
    int blankLeftOf(int x, int y) {
        const Picture p(runtime_.canvas());
        int n = 0;
        while (!p.ink(x - 1 - n, y) && n < 200) ++n;
        return n;
    }
    // The picture's blank columns from column x on, across rows [y0, y1).
    int blankColumns(int x, float y0, float y1) {
        const Picture p(runtime_.canvas());
        auto blank = [&](int c) {
            for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
                if (p.ink(c, y)) return false;
            return true;
        };
        int n = 0;
        while (blank(x + n) && n < 200) ++n;
        return n;
    }
    // The blank run along row y through column x.
    int holeThrough(int x, int y) {
        const Picture p(runtime_.canvas());
        int from = x, to = x;
        while (!p.ink(from - 1, y) && x - from < 200) --from;
        while (!p.ink(to, y) && to - x < 200) ++to;
        return to - from;
    }

private:
    std::ostringstream trace_;
    rt::HeadlessRuntime runtime_;
};

// A breach a screen is drawn to make: its rule, and what it names (a part of it).
struct Expected {
    int rule;
    const char* other;
};

struct Calibration {
    const char* name;
    int intended;                      // the distance the screen is drawn at, in the picture
    std::function<int(Sketch&)> draw;  // draws the screen; returns the distance it was drawn at
    std::vector<Expected> expected;    // each measured at that distance; none other
};

// The minus of a label "-2" whose ink starts at column 600.
constexpr int kMinusAt = 600;
float minusLabel(Sketch& s) {
    const float x = s.startingAt("-2", kMinusAt);
    s.text("-2", x, true);
    return x;
}
// The picture row of the minus's ink: its rows' middle.
int minusRow(Sketch& s) {
    rt::UnitBox b = s.inkOf("-", s.startingAt("-2", kMinusAt));
    return static_cast<int>((b.y0 + b.y1) / 2);
}

// A lesson's text, then a label whose ink starts gap columns after the
// text's ink ends; the blank columns the picture shows between them.
int labelAfter(Sketch& s, const std::string& text, const std::string& label, int gap) {
    const rt::UnitBox row = s.inkOf(text, 400);
    s.text(text, 400, false);
    const int end = static_cast<int>(std::ceil(row.x1));
    s.text(label, s.startingAt(label, end + gap), true);
    return s.blankColumns(end, row.y0, row.y1);
}

// A label drawn just after graph A, in its colour, with A `above` rows over
// its ink and another graph `below` rows under it: how much nearer the other
// graph stands, in picture rows from the ink to each graph's middle.
int labelBetweenGraphs(Sketch& s, int above, int below) {
    const rt::UnitBox ink = s.inkOf("(1)", 500);
    const int top = static_cast<int>(std::floor(ink.y0)), bottom = static_cast<int>(std::ceil(ink.y1));
    s.graph(static_cast<float>(top - above));
    s.text("(1)", 500, true);
    s.graph(static_cast<float>(bottom + below));
    const auto [first, last] = s.inkRows(ink, top - above + 3, bottom + below - 3);
    return (first - (top - above)) - (bottom + below - last);
}

// A plane's axes crossing at (kAxisX, kAxisY), a level arrow in the labels'
// colour along row arrowY, and after it its value "4" with its ink's rows'
// middle at row middle: how far across the x axis from the arrow's side the
// picture shows that middle (negative: on its side).
constexpr float kAxisX = 550, kAxisY = 250;
void axes(Sketch& s) {
    s.line(300, kAxisY, 1000, kAxisY, 2);
    s.line(kAxisX, 60, kAxisX, 600, 2);
}
int runValue(Sketch& s, float arrowY, float middle) {
    axes(s);
    s.line(600, arrowY, 700, arrowY, 2, rt::LineRole::meaning, Colour::teal);
    s.line(690, arrowY - 5, 700, arrowY, 2, rt::LineRole::meaning, Colour::teal);
    s.line(690, arrowY + 5, 700, arrowY, 2, rt::LineRole::meaning, Colour::teal);
    const rt::UnitBox ink = s.inkOf("4", 640);
    const float dy = middle - (ink.y0 + ink.y1) / 2;
    s.text("4", 640, true, dy);
    const rt::UnitBox at = s.inkOf("4", 640, dy);
    const auto [first, last] =
        s.inkRows(at, static_cast<int>(std::floor(at.y0)) - 2, static_cast<int>(std::ceil(at.y1)) + 2);
    const float seen = static_cast<float>(first + last) / 2 - kAxisY;
    return static_cast<int>(std::lround(arrowY < kAxisY ? seen : -seen));
}
// An arrow up to a rising graph (Kestrel 4-6's, from y=ax to y=ax+b), its
// tip a unit past the graph as a pen reaches, and its letter "b" drawn just
// before it, its ink's middle `up` rows over the tip and `right` columns
// right of the shaft: the picture's distance from the ink to the shaft.
int letterByTheTip(Sketch& s, float right, float up) {
    constexpr float kX = 600, kTip = 300;
    std::vector<rt::Point> dots;
    for (float d = -150; d <= 150; d += 1) dots.push_back({kX + d, kTip + 1 - d});
    {
        rt::LineRoleScope scope(s.runtime(), rt::LineRole::givesWay);
        s.runtime().setDrawWidth(3);
        s.runtime().discs(rt::Meaning::graph, dots, 1, Colour::slate);
    }
    const rt::UnitBox ink = s.inkOf("b", 0);
    const float x = kX + right - (ink.x0 + ink.x1) / 2, dy = kTip - up - (ink.y0 + ink.y1) / 2;
    s.text("b", x, true, dy);
    s.line(kX, kTip + 100, kX, kTip, 2, rt::LineRole::meaning, Colour::teal);
    s.line(kX - 5, kTip + 10, kX, kTip, 2, rt::LineRole::meaning, Colour::teal);
    s.line(kX + 5, kTip + 10, kX, kTip, 2, rt::LineRole::meaning, Colour::teal);
    const rt::UnitBox at = s.inkOf("b", x, dy);
    const float gx = std::max({0.0f, at.x0 - kX, kX - at.x1}), gy = std::max(0.0f, kTip - at.y1);
    return static_cast<int>(std::lround(std::hypot(gx, gy)));
}
// A staircase's step right of the axes: a run in the labels' colour and,
// from its tip, a rise; then the run's value "1" with its ink's left edge
// `gap` right of the run's tip and its foot 2 over the run, beside the rise.
int runValuePastItsTip(Sketch& s, int gap) {
    axes(s);
    const float x = s.startingAt("1", 660 + gap);
    const rt::UnitBox ink = s.inkOf("1", x);
    const float y = std::ceil(ink.y1) + 2;
    s.line(600, y, 660, y, 2, rt::LineRole::meaning, Colour::teal);
    s.line(650, y - 5, 660, y, 2, rt::LineRole::meaning, Colour::teal);
    s.line(650, y + 5, 660, y, 2, rt::LineRole::meaning, Colour::teal);
    s.line(660, y, 660, y - 100, 2, rt::LineRole::meaning, Colour::blue);
    s.line(655, y - 90, 660, y - 100, 2, rt::LineRole::meaning, Colour::blue);
    s.line(665, y - 90, 660, y - 100, 2, rt::LineRole::meaning, Colour::blue);
    s.text("1", x, true);
    return static_cast<int>(std::floor(s.inkOf("1", x).x0)) - 660;
}
// The axes, the x axis numbered at 5 and 10 (a value 40 pixels), and a value
// "3" standing in the numbers' row, its ink's middle `off` right of x = 3:
// how far from its own tick the picture shows that middle.
int valueInTheScaleRow(Sketch& s, float off) {
    axes(s);
    constexpr float kPerValue = 40, kTop = kAxisY + 6;
    s.scaleNumber("5", kAxisX + 5 * kPerValue, kTop);
    s.scaleNumber("10", kAxisX + 10 * kPerValue, kTop);
    const rt::UnitBox ink = s.inkOf("3", 0);
    const float x = kAxisX + 3 * kPerValue + off - (ink.x0 + ink.x1) / 2, dy = kTop - ink.y0;
    s.text("3", x, true, dy);
    // Its ink's columns in the picture, across its rows.
    const rt::UnitBox at = s.inkOf("3", x, dy);
    const Picture p(s.runtime().canvas());
    int x0 = static_cast<int>(at.x1) + 3, x1 = static_cast<int>(at.x0) - 3;
    for (int y = static_cast<int>(std::floor(at.y0)); y < static_cast<int>(std::ceil(at.y1)); ++y)
        for (int c = static_cast<int>(at.x0) - 3; c < static_cast<int>(at.x1) + 3; ++c)
            if (p.ink(c, y)) x0 = std::min(x0, c), x1 = std::max(x1, c + 1);
    return static_cast<int>(std::lround(static_cast<float>(x0 + x1) / 2 - (kAxisX + 3 * kPerValue)));
}

// A level line that gives way along a label "8"'s middle row, from the
// left to `beyond` units past a blue upright standing 5 units right of the
// label's ink, both drawn before the label: the columns of ink the picture
// shows along that row right of the label.
int lineEndingPastAnUpright(Sketch& s, float beyond) {
    const rt::UnitBox b = s.inkOf("8", 500);
    const float y = std::floor((b.y0 + b.y1) / 2) + 0.5f, v = std::ceil(b.x1) + 5;
    s.line(300, y, v + beyond, y, 1, rt::LineRole::givesWay, Colour::black, rt::Meaning::grid);
    s.line(v, y - 0.5f, v, y + 60, 1, rt::LineRole::givesWay, Colour::blue, rt::Meaning::grid);
    s.text("8", 500, true);
    const Picture p(s.runtime().canvas());
    const int row = static_cast<int>(std::floor(y));
    int first = static_cast<int>(std::ceil(b.x1));
    while (!p.ink(first, row) && first < 2000) ++first;
    int last = first;
    while (p.ink(last, row)) ++last;
    return last - first;
}

// A label "(1)" standing on a level graph, the graph's row `through` rows
// under its ink's top, drawn just after the graph (which it names) or not,
// `along` units right of x = 500: the columns of the graph the picture hides
// along that row, from the graph's last ink before the label to its first
// after it (0 when the graph runs on unbroken).
int labelOnAGraph(Sketch& s, int through, bool names, float along = 0) {
    const rt::UnitBox ink = s.inkOf("(1)", 500 + along);
    const float y = std::floor(ink.y0) + static_cast<float>(through) + 0.5f;
    s.graph(y);
    if (!names) s.line(300, 100, 300, 120, 1);
    s.text("(1)", 500 + along, true);
    const Picture p(s.runtime().canvas());
    const int row = static_cast<int>(y);
    int left = static_cast<int>(std::floor(ink.x0)), right = static_cast<int>(std::ceil(ink.x1));
    while (!p.ink(left - 1, row) && left > 300) --left;
    while (!p.ink(right, row) && right < 800) ++right;
    if (left <= 300 || right >= 800) return right - left;
    // Ink of the label in the row: the hidden run starts at the graph's ink.
    const auto [first, last] = s.inkColumns({ink.x0, y - 0.5f, ink.x1, y + 0.5f}, left, right);
    return first == left && last == right ? 0 : right - left;
}

// The y axis numbered at 5, -5 and -10 (a value 30 units) left of it, the
// "-5" slid `slide` units up along the axis (laid crowded, as the canvas
// says of one with no better place): how far from its own tick the picture
// shows its ink's middle.
int scaleNumberSlid(Sketch& s, float slide, bool crowded = false) {
    axes(s);
    constexpr float kPerValue = 30, kColumn = kAxisX - 40;
    auto top = [&](const std::string& n, float v) {
        const rt::UnitBox ink = s.runtime().canvas().textInk(n, 0, 0, 2, 1, rt::gothic(26));
        return kAxisY - v * kPerValue - (ink.y1 - ink.y0) / 2;
    };
    s.scaleNumber("5", kColumn, top("5", 5));
    s.scaleNumber("-10", kColumn, top("-10", -10));
    if (crowded) s.note("crowded");
    s.scaleNumber("-5", kColumn, top("-5", -5) - slide);
    const auto [first, last] = s.inkRows({kColumn - 30, 0, kColumn + 30, 0}, static_cast<int>(kAxisY) + 60,
                                         static_cast<int>(kAxisY) + 200);
    return static_cast<int>(std::lround(kAxisY + 5 * kPerValue - static_cast<float>(first + last) / 2));
}

// The y axis with a grid line every value (18 units), numbered at 10 and
// -10 beside it and at 5 and -5 just outside the plane's frame (the x
// axis's left end) left of it, where a graph put them, the "5" `slide`
// values up its row: how far from its own tick's row the picture shows
// the "5"'s ink's middle.
int scaleNumbersOutsideTheFrame(Sketch& s, int slide) {
    axes(s);
    constexpr float kPerValue = 18, kColumn = kAxisX - 45, kFrameLeft = 300;
    for (int v = -10; v <= 10; ++v)
        if (v != 0)
            s.line(kFrameLeft, kAxisY - static_cast<float>(v) * kPerValue, 1000,
                   kAxisY - static_cast<float>(v) * kPerValue, 1, rt::LineRole::givesWay, Colour::blue);
    auto inkOf = [&](const std::string& n) {
        return s.runtime().canvas().textInk(n, 0, 0, 2, 1, rt::gothic(26));
    };
    auto top = [&](const std::string& n, float v) {
        const rt::UnitBox ink = inkOf(n);
        return kAxisY - v * kPerValue - (ink.y1 - ink.y0) / 2;
    };
    auto outside = [&](const std::string& n) {
        const rt::UnitBox ink = inkOf(n);
        return kFrameLeft - 6 - (ink.x1 - ink.x0) / 2;
    };
    s.scaleNumber("10", kColumn, top("10", 10));
    s.scaleNumber("-10", kColumn, top("-10", -10));
    s.scaleNumber("5", outside("5"), top("5", 5) - static_cast<float>(slide) * kPerValue);
    s.scaleNumber("-5", outside("-5"), top("-5", -5));
    const auto [first, last] =
        s.inkRows({kFrameLeft - 40, 0, kFrameLeft - 2, 0}, 60, static_cast<int>(kAxisY));
    return static_cast<int>(std::lround(kAxisY - 5 * kPerValue - static_cast<float>(first + last) / 2));
}

// The x axis's letter, and a label "16" above-left of it, its ink's foot 3
// rows into the letter's, ending `gap` columns before the letter's ink: the
// blank columns the picture shows between them.
int numberBesideTheAxisLetter(Sketch& s, int gap) {
    constexpr float kLetterX = 700, kLetterY = 200;
    const rt::UnitBox letter = s.letterInk(kLetterX, kLetterY);
    s.axisLetter(kLetterX, kLetterY);
    const rt::UnitBox sixteen = s.inkOf("16", 0);
    const float x = std::floor(letter.x0) - static_cast<float>(gap) - sixteen.x1,
                dy = std::floor(letter.y0) + 3 - sixteen.y1;
    s.text("16", x, true, dy);
    const rt::UnitBox at = s.inkOf("16", x, dy);
    const auto [first16, last16] =
        s.inkColumns(at, static_cast<int>(at.x0) - 2, static_cast<int>(std::ceil(at.x1)) + 2);
    const auto [firstX, lastX] =
        s.inkColumns(letter, static_cast<int>(letter.x0) - 2, static_cast<int>(std::ceil(letter.x1)) + 2);
    return firstX - last16;
}

// The origin's "0" as a plane writes it, and a label "-1" in its row whose
// ink ends gap columns before the "0"'s: the blank columns between them.
int numberBesideTheOrigin(Sketch& s, int gap) {
    constexpr int kOriginX = 700;
    s.scaleNumber("0", kOriginX, kRow);
    const int originAt =
        s.inkColumns({kOriginX - 40, kRow, kOriginX + 40, kRow + 40}, kOriginX - 40, kOriginX + 40).first;
    const float x = static_cast<float>(originAt - gap) - s.inkOf("-1", 0).x1;
    s.text("-1", x, true);
    const rt::UnitBox at = s.inkOf("-1", x);
    return originAt - s.inkColumns(at, static_cast<int>(at.x0) - 2, originAt).second;
}

const Calibration kCalibrations[] = {
    {"LabelSixAfterARowsText",
     6,
     // Plover's "12cm" then A's "-2" 6 pixels on: "12cm-2".
     [](Sketch& s) { return labelAfter(s, "12cm", "-2", 6); },
     {{1, "\"12cm\""}}},
    {"LabelTwelveAfterARowsText", 12, [](Sketch& s) { return labelAfter(s, "12cm", "-2", 12); }, {}},
    {"MinusThreeBesideZero",
     3,
     // "0" then "-1" 3 pixels on reads "0-1", a pupil's "-10" when set the other way.
     [](Sketch& s) { return labelAfter(s, "0", "-1", 3); },
     {{1, "\"0\""}, {2, "ink"}}},
    {"StackedThreeApart",
     3,
     [](Sketch& s) {
         // "12" and under it a label "5", 3 blank rows between their inks.
         const rt::UnitBox top = s.inkOf("12", 400);
         s.text("12", 400, false);
         const rt::UnitBox five = s.inkOf("5", 400);
         const float dy = std::ceil(top.y1) + 3 - five.y0;
         s.text("5", 400, true, dy);
         const int column = static_cast<int>((five.x0 + five.x1) / 2);
         const Picture p(s.runtime().canvas());
         int y = static_cast<int>(std::ceil(top.y1)), n = 0;
         while (!p.ink(column, y + n) && n < 50) ++n;
         return n;
     },
     {{1, "\"12\""}}},
    {"UprightArrowEightLeftOfAMinus",
     8,
     [](Sketch& s) {
         // An arrow's shaft running up past the minus, 8 blank columns left of it.
         minusLabel(s);
         const int y = minusRow(s);
         s.line(static_cast<float>(kMinusAt - 9), static_cast<float>(y - 60),
                static_cast<float>(kMinusAt - 9), static_cast<float>(y + 60), 2);
         return s.blankLeftOf(kMinusAt, y);
     },
     {}},
    {"GridLineSevenLeftOfAMinus",
     7,
     [](Sketch& s) {
         // A bold grid line ending 7 pixels short of a scale's "-5": "— -5".
         // (Drawn as a line of meaning: the ground of a label clears a line
         // that gives way further along a minus's height.)
         const int y = minusRow(s);
         s.line(300, static_cast<float>(y) + 0.5f, static_cast<float>(kMinusAt - 8),
                static_cast<float>(y) + 0.5f, 2);
         minusLabel(s);
         return s.blankLeftOf(kMinusAt, y);
     },
     {{2, "a line in line"}}},
    {"DotThreeAboveAMinus",
     3,
     [](Sketch& s) {
         // A point's dot just above-left of a value's minus.
         minusLabel(s);
         const rt::UnitBox m = s.inkOf("-", s.startingAt("-2", kMinusAt));
         const int top = static_cast<int>(std::floor(m.y0));
         s.runtime().disc(rt::Meaning::penDot, static_cast<float>(kMinusAt - 1),
                          static_cast<float>(top - 2 - 3) - 0.5f, 2, Colour::black);
         const Picture p(s.runtime().canvas());
         int n = 0;
         while (!p.ink(kMinusAt, top - 1 - n) && n < 50) ++n;
         return n;
     },
     {{2, "ink"}}},
    {"HoleWhereALabelWasErased",
     28,
     [](Sketch& s) {
         // A graph line gives way to a label, which is then erased: the
         // picture keeps its hole where no label stands.
         const rt::UnitBox b = s.inkOf("8", 500);
         const float y = std::floor((b.y0 + b.y1) / 2) + 0.5f;
         s.line(300, y, 800, y, 1, rt::LineRole::givesWay, Colour::slate, rt::Meaning::graph);
         s.text("8", 500, true);
         s.erase("8", 500);
         return s.holeThrough(static_cast<int>(std::floor(b.x0)), static_cast<int>(y));
     },
     {{8, "missing"}}},
    {"LabelNearerAnotherGraphThanItsOwn",
     30,
     // "(1)" drawn after graph (1), 40 rows under it and 10 over graph (2).
     [](Sketch& s) { return labelBetweenGraphs(s, 40, 10); },
     {{7, "another graph"}}},
    {"LabelNearerItsOwnGraph", -30, [](Sketch& s) { return labelBetweenGraphs(s, 10, 40); }, {}},
    {"RunValueAcrossTheXAxisFromItsArrow",
     40,
     // A run arrow 50 over the x axis, its value's middle 40 under it.
     [](Sketch& s) { return runValue(s, kAxisY - 50, kAxisY + 40); },
     {{7, "from its arrow"}}},
    {"RunValueOnItsArrowsSide", -31, [](Sketch& s) { return runValue(s, kAxisY - 80, kAxisY - 30); }, {}},
    // Over the tip, the graph its arrow ends on lies between the letter and
    // the shaft only where the letter stands across it.
    {"LetterByItsArrowsTipOnTheShaftsSide", 30, [](Sketch& s) { return letterByTheTip(s, 40, 6); }, {}},
    {"LetterByItsArrowsTipAcrossTheGraph",
     20,
     [](Sketch& s) { return letterByTheTip(s, -30, 6); },
     {{12, "across a graph from its arrow"}}},
    // A run 20 over the x axis leaves its value no room between them: just
    // under the axis it reads as the run's, but among scale numbers as one
    // of them.
    {"RunValueAcrossTheXAxisItsArrowJustOverIt",
     30,
     [](Sketch& s) { return runValue(s, kAxisY - 20, kAxisY + 30); },
     {}},
    {"RunValueAcrossTheXAxisItsArrowJustOverItAmongScaleNumbers",
     30,
     [](Sketch& s) {
         s.scaleNumber("5", kAxisX + 200, kAxisY + 6);
         return runValue(s, kAxisY - 20, kAxisY + 30);
     },
     {{7, "from its arrow"}}},
    // Past its run's tip, beside the rise from there, a run's value reads
    // as the rise's, though the tip is about as near.
    {"RunValuePastItsTipBesideTheRise",
     6,
     [](Sketch& s) { return runValuePastItsTip(s, 6); },
     {{12, "beside another"}}},
    {"ValueInTheScaleRowNearerAnotherTick",
     24,
     // "3" 24 right of its tick, 16 left of the next (a value is 40).
     [](Sketch& s) { return valueInTheScaleRow(s, 24); },
     {{7, "another tick"}}},
    {"ValueInTheScaleRowByItsTick", 16, [](Sketch& s) { return valueInTheScaleRow(s, 16); }, {}},
    // The level line's end left under the upright, at their corner, reads as
    // the upright; one that runs on past it is a sliver.
    {"LineEndingUnderAnUprightBesideALabel",
     2,
     [](Sketch& s) { return lineEndingPastAnUpright(s, 0.5f); },
     {}},
    {"LineRunningPastAnUprightBesideALabel",
     6,
     [](Sketch& s) { return lineEndingPastAnUpright(s, 4); },
     {{3, "a sliver"}}},
    {"LabelDrawnAgainAfterALaterGraph",
     10,
     [](Sketch& s) {
         // "(1)" taken off and drawn again, 10 rows under its own graph,
         // after graph (2) is drawn farther down: it still names (1).
         const rt::UnitBox ink = s.inkOf("(1)", 500);
         const int top = static_cast<int>(std::floor(ink.y0)), bottom = static_cast<int>(std::ceil(ink.y1));
         s.graph(static_cast<float>(top - 10));
         s.text("(1)", 500, true);
         s.erase("(1)", 500);
         s.graph(static_cast<float>(bottom + 40));
         s.text("(1)", 500, true);
         return s.inkRows(ink, top - 7, bottom).first - (top - 10);
     },
     {}},
    // A label on a graph hides it under its ground; beside it, clear of
    // the ground, it hides nothing.
    {"LabelOnAGraph", 64, [](Sketch& s) { return labelOnAGraph(s, 20, false); }, {{9, "on a graph"}}},
    {"LabelClearOfAGraph", 0, [](Sketch& s) { return labelOnAGraph(s, -8, false); }, {}},
    // A graph's own label may meet it at its end, not along it.
    {"NameOnItsGraphsEnd", 62, [](Sketch& s) { return labelOnAGraph(s, 20, true, 290); }, {}},
    {"NameOnItsGraphsMiddle", 64, [](Sketch& s) { return labelOnAGraph(s, 20, true); }, {{9, "on a graph"}}},
    // A scale number slid along its axis onto the next grid line reads as it.
    {"ScaleNumberSlidToTheNextLine",
     30,
     [](Sketch& s) { return scaleNumberSlid(s, 30); },
     {{7, "another tick"}}},
    {"ScaleNumberByItsTick", 10, [](Sketch& s) { return scaleNumberSlid(s, 10); }, {}},
    // One laid crowded, as the canvas says: counted apart, once.
    {"CrowdedScaleNumberCountsApart",
     0,
     [](Sketch& s) { return scaleNumberSlid(s, 0, true); },
     {{10, "laid crowded"}}},
    // Scale numbers a graph put just outside the frame are read by their own
    // rows' ticks: the rest of the axis's numbers with them by theirs, and
    // one off its row as nearer another tick.
    {"ScaleNumbersOutsideTheFrameByTheirRows",
     0,
     [](Sketch& s) { return scaleNumbersOutsideTheFrame(s, 0); },
     {}},
    {"ScaleNumberOutsideTheFrameByAnotherRow",
     36,
     [](Sketch& s) { return scaleNumbersOutsideTheFrame(s, 2); },
     {{7, "another tick"}}},
    // "16" 5 columns before the axis letter reads "16x", though it stands higher.
    {"NumberBesideTheAxisLetter",
     5,
     [](Sketch& s) { return numberBesideTheAxisLetter(s, 5); },
     {{1, "axis letter"}}},
    {"NumberApartFromTheAxisLetter", 12, [](Sketch& s) { return numberBesideTheAxisLetter(s, 12); }, {}},
    // "-1" 8 columns before the origin's "0" in its row reads "-10".
    {"NumberBesideTheOrigin",
     8,
     [](Sketch& s) { return numberBesideTheOrigin(s, 8); },
     {{1, "scale number \"0\""}, {1, "label \"-1\""}, {12, "beside the scale number \"0\""}}},
    // 11 columns keep R1's numbers apart, but not their grounds (R12).
    {"NumberBesideTheOriginsGround",
     11,
     [](Sketch& s) { return numberBesideTheOrigin(s, 11); },
     {{12, "beside the scale number \"0\""}}},
    {"NumberApartFromTheOrigin", 16, [](Sketch& s) { return numberBesideTheOrigin(s, 16); }, {}},
};

class PictureCalibration : public ::testing::TestWithParam<Calibration> {};

// A breach and its distance, as a message.
std::string said(const std::vector<PictureBreach>& found) {
    std::ostringstream s;
    for (const auto& b : found)
        s << "R" << b.rule << " " << b.subject << " / " << b.other << ": " << b.distance << "\n";
    return s.str();
}

TEST_P(PictureCalibration, MeasuresTheDistanceDrawn) {
    const Calibration& c = GetParam();
    Sketch sketch;
    const int drawn = c.draw(sketch);
    const auto found = sketch.read();
    std::cout << c.name << ": drawn " << drawn
              << " px; measured: " << (found.empty() ? "no breach\n" : said(found));
    ASSERT_EQ(drawn, c.intended) << "the screen is not drawn as meant";
    ASSERT_EQ(found.size(), c.expected.size()) << said(found);
    for (const Expected& e : c.expected) {
        const auto it = std::find_if(found.begin(), found.end(), [&](const PictureBreach& b) {
            return b.rule == e.rule && b.other.find(e.other) != std::string::npos;
        });
        ASSERT_NE(it, found.end()) << "R" << e.rule << " " << e.other << " expected; found:\n" << said(found);
        EXPECT_NEAR(it->distance, drawn, 1) << said(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureCalibration, ::testing::ValuesIn(kCalibrations),
                         [](const ::testing::TestParamInfo<Calibration>& i) {
                             return std::string(i.param.name);
                         });

// A highlight drawn on a glyph of a label, in another colour (the "3" of
// "(0, 3)"), is that label, not a number beside it; moved off its glyph it
// reads as one.
TEST(PictureReading, AHighlightOnItsGlyphIsItsLabel) {
    for (const float off : {0.0f, 12.0f}) {
        Sketch s;
        rt::HeadlessRuntime& r = s.runtime();
        s.text("3)", 500, true);
        {
            rt::HaloScope halo(r, rt::Placing::fixed);
            r.symbol("3", 500 + off, kRow, 3, 3, Colour::magenta);
        }
        const auto found = s.read();
        const bool apart =
            std::any_of(found.begin(), found.end(), [](const PictureBreach& b) { return b.rule == 1; });
        EXPECT_EQ(apart, off != 0) << "off " << off << "\n" << said(found);
    }
}

// A graph running out under an axis letter, which stays where its plane
// puts it, is counted apart (R11), not as a label standing on a graph.
TEST(PictureReading, AnAxisLetterOnAGraphCountsApart) {
    constexpr float kLetterX = 700, kLetterY = 200;
    for (const bool through : {true, false}) {
        Sketch s;
        const rt::UnitBox ink = s.letterInk(kLetterX, kLetterY);
        s.axisLetter(kLetterX, kLetterY);
        s.graph(through ? std::floor(ink.y0) + 8.5f : std::floor(ink.y1) + 20.5f);
        const auto found = s.read();
        ASSERT_EQ(found.size(), through ? 1u : 0u) << said(found);
        if (through) {
            EXPECT_EQ(found[0].rule, 11) << said(found);
        }
    }
}

// A value by a mark reads as naming what stands nearest it of what it
// could name on its axis: under its own mark (a guide line's foot) it is
// its mark's; under the graph's crossing with the axis, 30 units on, it
// reads as the crossing's (R12). The origin's "0" reads as the origin's,
// but not with a graph running between the two.
TEST(PictureReading, ALabelReadsAsTheNearestItCouldName) {
    constexpr float kMark = kAxisX + 90, kCrossing = kMark + 30;
    for (const bool byTheCrossing : {false, true}) {
        Sketch s;
        axes(s);
        s.line(kMark, kAxisY, kMark, kAxisY + 80, 2);
        s.slantingGraph(kCrossing, kAxisY);
        const rt::UnitBox ink = s.inkOf("2", 0);
        const float at = byTheCrossing ? kCrossing : kMark;
        s.text("2", at - (ink.x0 + ink.x1) / 2, true, kAxisY + 8 - ink.y0);
        const auto found = s.read();
        const bool another = std::any_of(found.begin(), found.end(), [](const PictureBreach& b) {
            return b.rule == 12 && b.other.find("crossing with the x axis") != std::string::npos;
        });
        EXPECT_EQ(another, byTheCrossing) << said(found);
    }
    for (const bool across : {false, true}) {
        Sketch s;
        axes(s);
        s.scaleNumber("0", kAxisX - 14, kAxisY + 6);
        // A graph through (kAxisX - 6, kAxisY + 6) runs between them.
        s.slantingGraph(across ? kAxisX - 3 : kAxisX + 60, kAxisY + (across ? 3 : -60));
        const auto found = s.read();
        const bool another = std::any_of(found.begin(), found.end(), [](const PictureBreach& b) {
            return b.rule == 12 && b.subject == "scale number \"0\"";
        });
        EXPECT_EQ(another, across) << said(found);
    }
}

// Two graphs cross where one runs across the other, at however shallow an
// angle: the origin's "0" beside such a crossing reads as its value. A span
// of a graph drawn again over it, its dots a little off the first's, lies
// on it: one line, crossing nowhere.
TEST(PictureReading, TwoGraphsCrossWhereOneRunsAcrossTheOther) {
    // The black graph runs down-right through (kAxisX - 30, kAxisY + 26),
    // by the "0"'s foot.
    constexpr float kX = kAxisX - 30, kY = kAxisY + 26;
    struct Case {
        const char* what;
        float turn;    // the second graph's angle to the first, in radians
        float wiggle;  // its dots' stray off its line, back and forth
        bool crosses;
    };
    const Case cases[] = {
        {"across it", 1.2f, 0, true},
        {"across it at a shallow angle", 0.05f, 0, true},
        {"over a span of it", 0, 0.4f, false},
    };
    for (const Case& c : cases) {
        Sketch s;
        axes(s);
        s.scaleNumber("0", kAxisX - 14, kAxisY + 6);
        s.slantingGraph(kX, kY);
        const float a = 0.7853982f + c.turn, reach = c.turn == 0 ? 40 : 120;
        std::vector<rt::Point> dots;
        for (float d = -reach; d <= reach; d += 0.5f) {
            const float off = c.wiggle * std::sin(d);
            dots.push_back(
                {kX + d * std::cos(a) - off * std::sin(a), kY + d * std::sin(a) + off * std::cos(a)});
        }
        s.graph(dots, Colour::teal);
        const auto found = s.read();
        const bool beside = std::any_of(found.begin(), found.end(), [](const PictureBreach& b) {
            return b.rule == 12 && b.other == "beside two graphs' crossing";
        });
        EXPECT_EQ(beside, c.crosses) << c.what << "\n" << said(found);
    }
}

// The origin's "0" stands above-left of the origin only where below-left
// is no place for it: there it would read as naming a point just under
// that corner (an intercept's dot), though nothing stands in the corner.
TEST(PictureReading, TheOriginsZeroGoesAboveWhereBelowReadsAsAnothers) {
    for (const bool dotBelow : {false, true}) {
        Sketch s;
        axes(s);
        s.scaleNumber("0", kAxisX - 14, kAxisY - 27);
        if (dotBelow) s.dot(kAxisX - 14, kAxisY + 35, 4);
        const auto found = s.read();
        const bool above = std::any_of(found.begin(), found.end(), [](const PictureBreach& b) {
            return b.rule == 5 && b.other == "above the x axis";
        });
        EXPECT_EQ(above, !dotBelow) << said(found);
    }
}

}  // namespace
}  // namespace lesson::testing
