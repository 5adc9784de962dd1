// SPDX-License-Identifier: GPL-3.0-or-later
// The part of a runtime shared by the window and the headless runner: font and
// pen state, drawing onto a Canvas, the operation trace and random numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/graph_lines.h"
#include "runtime/label_choice.h"
#include "runtime/label_layer.h"
#include "runtime/label_store.h"
#include "runtime/runtime.h"

namespace rt {

class CanvasRuntime : public Runtime {
public:
    explicit CanvasRuntime(int scale) : canvas_(scale) {}

    void setFontName(std::string_view face) override { font_.face = std::string(face); }
    void setFontSize(int size) override { font_.size = size; }
    void setFontBold(bool on) override { font_.bold = on; }
    void setFontItalic(bool on) override { font_.italic = on; }
    TextStyle textStyle() const override { return font_; }
    void setDrawWidth(int width) override { width_ = width; }
    int drawWidth() const override { return width_; }

    void segment(Meaning m, float x1, float y1, float x2, float y2, Colour colour) override {
        line(m, x1, y1, x2, y2, paletteIndex(colour), LineShape::Kind::segment, -1);
    }
    void box(Meaning m, float x1, float y1, float x2, float y2, Colour colour) override {
        line(m, x1, y1, x2, y2, paletteIndex(colour), LineShape::Kind::box, -1);
    }
    void filledBox(Meaning m, float x1, float y1, float x2, float y2, Colour outline, Colour fill) override {
        line(m, x1, y1, x2, y2, paletteIndex(outline), LineShape::Kind::filledBox, paletteIndex(fill));
    }
    using Runtime::filledBox;
    void circle(Meaning m, float x, float y, float r, Colour colour, float start, float end) override {
        arc(m, x, y, r, paletteIndex(colour), start, end, false, -1);
    }
    void disc(Meaning m, float x, float y, float r, Colour colour) override {
        arc(m, x, y, r, paletteIndex(colour), 0, 0, true, -1);
    }
    void discs(Meaning m, std::span<const Point> centres, float r, Colour colour) override;
    void sector(Meaning m, float x, float y, float r, Colour outline, Colour fill, float start,
                float end) override {
        arc(m, x, y, r, paletteIndex(outline), start, end, true, paletteIndex(fill));
    }
    void symbol(std::string_view text, float x, float y, int h, int v, Colour colour) override;
    void connect(Meaning m, Colour colour, std::span<const Point> points) override;
    void connectFilled(Meaning m, Colour outline, Colour fill, std::span<const Point> points) override;
    void cls() override;
    void beginHalo(Placing placing = Placing::fixed, const Anchor& anchor = {}) override;
    void endHalo() override;
    void keepClear(float x0, float y0, float x1, float y1) override {
        heardCanvas();
        labels_.keepClear({x0, y0, x1, y1});
    }
    void keepClearOfLine(float x0, float y0, float x1, float y1) override {
        heardCanvas();
        labels_.keepClearOfLine({x0, y0, x1, y1});
    }

    void randomize(int seed) override { rng_.seed(static_cast<std::uint32_t>(seed)); }
    float rnd() override;

    // Every operation from now on is written to out, one line each.
    void setTrace(std::ostream* out) { trace_ = out; }
    std::ostream* trace() { return trace_; }

    Canvas& canvas() { return canvas_; }
    LabelLayer& labelLayer() { return labels_; }
    const TextStyle& font() const { return font_; }

protected:
    // Called after every drawing operation; a window checks for a close there.
    virtual void drawn() {}

private:
    // The shapes in the canvas's terms (palette numbers, a flag for a filled
    // arc), as the trace records them: a "line" record gives the shape's
    // kind and the fill's palette number, -1 for none.
    void line(Meaning m, float x1, float y1, float x2, float y2, int colour, LineShape::Kind kind, int fill);
    void arc(Meaning m, float x, float y, float r, int colour, float start, float end, bool filled,
             int fillColour);
    // A "circle" line of the trace, as arc() draws it.
    void traceCircle(Meaning m, float x, float y, float r, int colour, float start, float end, bool filled,
                     int fillColour, int width);
    // The trace to write a shape's operation line to, or nullptr; the
    // shape's meaning is written before it, a line of its own.
    std::ostream* traceOp(Meaning m);
    std::ostream* traceOp();
    // Draws the shape at once, or holds it back with its box while a label is open.
    void perform(const UnitBox& box, CanvasShape shape);
    // Draws the shape, writes it to the trace and hears what it meant.
    void drawShape(const CanvasShape& shape);
    void traceShape(const CanvasShape& shape);
    // After every operation: the label layer and the labels hear what the
    // canvas's drawing meant to them, and a window checks for a close.
    void drew() {
        if (!canvas_.news().empty()) heardCanvas();
        drawn();
    }
    void heardCanvas();

    Canvas canvas_;
    // Above the canvas, told what its drawing meant.
    LabelLayer labels_{canvas_};
    TextStyle font_;
    int width_ = 1;
    std::mt19937 rng_{0};
    std::ostream* trace_ = nullptr;
    int haloDepth_ = 0;
    Placing placing_ = Placing::fixed;
    Anchor anchor_;  // what the open label names
    // The open label's operations, drawn (and traced) where it is placed
    // once it closes.
    std::vector<LabelOp> held_;
    // The labels on the screen that may stand elsewhere later: the yielding
    // ones, and the movable and reference ones, by the boxes they were
    // asked for, with where they were placed: the same text asked for there
    // again (a highlight redrawing it in another colour) stands on it, not
    // beside it.
    LabelStore store_;
    // The graphs on the screen, each its pen dots' path (a dot every unit or
    // two, and its last, the end its label is asked by) and a line x = c:
    // set as discs and segment draw them, forgotten by cls or an erase over
    // them; the choice keeps labels off them, and a line's label nearer its
    // own graph than any other.
    GraphLines graphs_;
    // What else on the screen a label could be read as naming: ticks,
    // points and arrows as they are drawn, and the anchors of the labels
    // laid; forgotten by cls.
    ScreenThings things_;
    // Where a label stands, chosen among its places over the graphs, the
    // labels laid and what else is on the screen.
    LabelChoice choice_{labels_, graphs_, &store_, &things_};
    // The boxes of a label's operations, with the minuses texts begin with.
    static std::vector<UnitBox> partsOf(const std::vector<LabelOp>& ops);
    // Whether a label's operations write a number: digits, a point, minuses
    // as characters or sign strokes.
    static bool numberText(const std::vector<LabelOp>& ops);
    // Takes a label's operations, and their ink, as asked for moved by `by`.
    static void moveAsked(std::vector<LabelOp>& ops, UnitBox& ink, Offset by);
    // A graph just added to graphs_, drawn by draw: the labels it would run
    // under step to places that hide none of it.
    // before: how the labels near it read before it came (readingBefore);
    // one that read as naming another thing then it does not move for that.
    struct ReadingBefore;
    void graphDrawn(const std::function<void()>& draw, const ReadingBefore& before);
    // The standing labels a graph or a dot to come, its pieces as
    // GraphLines keeps them or its middle, passes within reach of (only
    // their reading can change with it; beside: how far beside their ink a
    // thing is read with them), and of those the ones that read as naming
    // something else than their anchors, or across a graph from them; by
    // their anchors. numbersOnly: the scale numbers and the origin's "0"
    // alone, which a dot may leave reading as its value. Of the origin's
    // "0"s, astray: those that stood where the origin was not even the
    // nearest thing they could name, or across a graph from it.
    struct ReadingBefore {
        std::vector<const Anchor*> near, away, astray;
        // Whether the label of the anchor stood within reach and read as
        // naming its own anchor: only its reading can have changed.
        bool readOwn(const Anchor& a) const { return within(a) && !in(away, a); }
        bool readNearest(const Anchor& a) const { return within(a) && !in(astray, a); }

    private:
        static bool in(const std::vector<const Anchor*>& v, const Anchor& a) {
            return std::find(v.begin(), v.end(), &a) != v.end();
        }
        bool within(const Anchor& a) const { return in(near, a); }
    };
    // Whether a label that stood within reach reads no longer as it did: it
    // read as its own and now reads away; or, the origin's "0", where no
    // place reads clearly as the origin's, the origin was at least the
    // nearest on its side of every graph and is no longer.
    bool readingLost(const ReadingBefore& before, const Anchor& anchor, const UnitBox& ink, Offset at) const;
    ReadingBefore readingBefore(std::span<const Point> pieces, float beside, bool numbersOnly) const;
    // Draws a label's operations at an offset, on its ground; returns the
    // label layer's number for it. A label kept in the store is given what
    // lies under its ink and, as they come, the pixels its grounds take.
    int drawLabel(const std::vector<LabelOp>& ops, Offset at, Label* kept = nullptr);
    // Places a standing label lifted off the screen again around its
    // anchor, and draws it there.
    // mayStay: it stands where it is unless a place hides less.
    void placeAgain(Label& label, bool mayStay = false);
    // A value's mark laid on an axis: the origin's "0" that read as the
    // origin's and now reads as the mark's (a mark a step from the origin
    // stands by both its corners left of the y axis) steps to where it reads
    // as the origin's again, before the value is placed, which may need the
    // place the "0" stood at.
    void markLaid(const Anchor& mark);
    // Erases a label that is to stand elsewhere, and gives back the lines its
    // ground cleared.
    void liftLabel(Label& label);
    // Steps the yielding labels a point of that box would meet aside, and
    // the scale numbers and the origin's "0" it leaves reading as naming it;
    // before: those within its reach, and of those the ones that read as
    // naming another thing before it came.
    void makeWayFor(const UnitBox& point, const ReadingBefore& before,
                    const std::function<void()>& drawPoint);
    // Steps the labels a text written after them would stand too near
    // aside: the text stays where the lesson writes it.
    void makeWayForText(const UnitBox& ink, const std::function<void()>& drawText);
    // Lifts the standing labels that meets says the drawing would crowd,
    // draws it, and places them again around their anchors.
    using Meets = std::function<bool(const Anchor& anchor, const UnitBox& ink, Offset at)>;
    // mayStay: a label that finds no better place stays where it stood.
    void stepAside(const Meets& meets, const std::function<void()>& draw, bool mayStay = false);
    // Steps the movable labels a line of meaning drawn through them aside.
    void makeWayForLine(float x1, float y1, float x2, float y2, float half,
                        const std::function<void()>& drawLine);
};

// Numbers in a trace: shortest form, integers without a point.
std::string traceNumber(float v);

}  // namespace rt
