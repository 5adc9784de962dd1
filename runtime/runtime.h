// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing, keyboard, clock and random-number services every program is
// written against. Positions are logical units (x right, y down, origin at the
// top-left corner); colours are the palette's entries.
#pragma once

#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/boxes.h"
#include "runtime/messages.h"
#include "runtime/palette.h"

namespace rt {

struct Point {
    float x = 0;
    float y = 0;
};

// A text's face, size, weight and slant: the font every later symbol() call
// draws in.
struct TextStyle {
    std::string face = "ゴシック";
    int size = 16;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

// Thrown out of any runtime call once the pupil has closed the window (or a
// headless key script has run out): the program ends at once from any wait
// or drawing loop.
struct WindowClosed {};

// The program cannot go on at all (a face it draws in is missing, no memory
// for its picture): it ends with this message instead of showing a lesson,
// never through the lesson's own error screen.
// what() is the English; local the same in the user's language.
struct FatalError : std::runtime_error {
    explicit FatalError(const Message& why)
        : std::runtime_error(why.english), local(why.local), memory(why.memory) {}
    explicit FatalError(const std::string& english) : std::runtime_error(english), local(english) {}
    Message message() const { return {.english = what(), .local = local, .memory = memory}; }
    std::string local;
    bool memory = false;  // short of memory: Message::memory
};

// Where a label goes: where it is asked to; to the first place around its
// anchor where it meets nothing already there; where asked, stepping aside
// for a point; or where asked, stepping aside by what it names for a line of
// meaning drawn through it later (the origin's "0" under a slope arrow); or
// where asked, a letter every other label keeps reading::kApart from at any
// height, since a number above, below or beside it reads with it ("16x"):
// an axis letter.
enum class Placing { fixed, movable, yielding, reference, letter };

// The plane a label stands in, as the engine finds it where the label is
// asked for: the label keeps its anchor's side of both axes.
struct PlaneOf {
    Point origin{};
    // Whether it writes scale numbers by its axes: a number left of its y
    // axis, near it, reads as one of them.
    bool numbered = false;
    // Its frame's corners, top-left and bottom-right: a scale number whose
    // sides of its axis are both taken stands just outside it.
    Point frameFrom{}, frameTo{};
    // The size of its scale numbers: how far the origin's "0" reaches.
    float scaleSize = 0;
};

// A straight line on a plane, y = slope * x + intercept, counted in grid
// steps from the plane's origin (y up).
struct LineInSteps {
    float slope = 0, intercept = 0;
};

// What a label names, so that it is placed among the places around that
// (runtime/label_places.h), never at whatever place is free. A label with
// no anchor of its own is anchored where it is asked for. Made by the named
// makers below, each of which says what its kind reads.
struct Anchor {
    enum class Kind {
        asked,    // where it is asked for, or a little about it
        point,    // a dot at `at`, `radius` across
        lineEnd,  // the end `at` of a line, running from `from` where given
        arrow,    // an arrow from `from` to `at`: beside its middle, on the side asked
        tick,     // a tick at `at` on an axis, across (`across`) or upright
        origin,   // a plane's origin at `at`: below-left of it, else above-left
        mark,     // a value marked at `at` on an axis (`across`: the x axis, under it; else the y axis),
                  // beside it on the side asked: the runtime stands its ink there
        side,     // a figure's side from `from` to `at`, a length: beside its middle on the side asked (the
                  // figure's outside), else on the other
        lineAcross,  // a line `line` across its plane, traced to `at`: by its end where it names the line
                     // there, else by the frame's top or bottom edge
    };

    static Anchor asked() { return {}; }
    static Anchor point(Point at, float radius) { return {.kind = Kind::point, .at = at, .radius = radius}; }
    static Anchor lineEnd(Point at, std::optional<Point> from = std::nullopt) {
        return {.kind = Kind::lineEnd, .at = at, .from = from};
    }
    // The end `at` of a straight line traced to the frame, `inward` a point
    // on it farther in: its name may stand beside it there, where its end is
    // hidden or crowded. Not `from`: the line runs on past `inward`.
    static Anchor tracedLineEnd(Point at, Point inward) {
        return {.kind = Kind::lineEnd, .at = at, .inward = inward};
    }
    static Anchor arrow(Point from, Point to) { return {.kind = Kind::arrow, .at = to, .from = from}; }
    static Anchor side(Point from, Point to) { return {.kind = Kind::side, .at = to, .from = from}; }
    // step: a grid step along its axis (0: not known).
    static Anchor tick(Point at, bool across, float step = 0) {
        return {.kind = Kind::tick, .at = at, .across = across, .step = step};
    }
    static Anchor origin(Point at) { return {.kind = Kind::origin, .at = at}; }
    // before: an x value left of its mark, a y value over its guide line
    // (else right of it, under it), where the runtime tries it first.
    static Anchor mark(Point at, bool across, bool before = true) {
        return {.kind = Kind::mark, .at = at, .across = across, .before = before};
    }
    // A line's label asked for at the line's traced end, its places made
    // from the line itself: the lesson gives no offsets. step: the plane's
    // grid step; width: the label's advance; clearOf: a figure by the line
    // (a slope triangle) the label keeps clear of, if any.
    static Anchor lineAcross(Point end, LineInSteps line, float step, float width,
                             std::optional<UnitBox> clearOf = std::nullopt) {
        return {.kind = Kind::lineAcross,
                .at = end,
                .width = width,
                .step = step,
                .line = line,
                .clearOf = clearOf};
    }
    // The same anchor on a plane.
    Anchor on(const PlaneOf& p) const {
        Anchor a = *this;
        a.plane = p;
        return a;
    }

    // Its plane's origin; (0, 0) on none.
    Point planeOrigin() const { return plane ? plane->origin : Point{}; }
    // Its `from`, (0, 0) where none is given.
    Point fromOr() const { return from.value_or(Point{}); }
    // Whether it is a line's, so that its label names that line's graph.
    bool namesLine() const { return kind == Kind::lineEnd || kind == Kind::lineAcross; }

    Kind kind = Kind::asked;
    Point at{};
    std::optional<Point> from;
    // Of a traced straight line's end: a point on the line farther in.
    std::optional<Point> inward;
    float radius = 0;
    bool across = true;
    // Of a mark's value: whether the lesson asks for it before its mark
    // (left of it, over its guide line) or after.
    // Of a line across its plane: its label's advance.
    float width = 0;
    bool before = true;
    // Of a tick: a grid step along its axis. A scale number slides less
    // than half of it, so it stays nearer its own tick than any other. Of a
    // line across its plane: the plane's grid step.
    float step = 0;
    // Of a line across its plane: the line, and the box its label keeps
    // clear of, if any.
    LineInSteps line{};
    std::optional<UnitBox> clearOf;
    // The plane it stands in, if any.
    std::optional<PlaneOf> plane;
    // Whether its label is a number, as the runtime reads the label's text:
    // a number stacked on another or beside it in its row reads with it as
    // one ("-3" under the origin's "0").
    bool number = false;
};

// What a line means to the pupil. A grid line or a graph's line may give way
// to a label's ground; any other line (an axis, an arrow, a bar, an arc, an
// outline, a table's rule) says something and is never cleared: a label
// moves off it instead.
enum class LineRole { meaning, givesWay };

// What a shape is to the pupil, as the engine drawing it says. Labels are
// placed by it (a point's label steps aside for it, a graph runs under
// labels, a line of meaning pushes them off), never by the shape's colour,
// radius or length.
enum class Meaning {
    axis,        // a plane's axis
    grid,        // a grid line of a plane or of graph paper
    frame,       // a frame round a figure or a plane
    tick,        // a tick or a dimension's end stroke
    graph,       // a graph's line, drawn straight or as pen dots
    arrow,       // an arrow's shaft or the strokes of its open head
    arrowHead,   // an arrow's filled head: read as a mark, not a line
    bar,         // a bar of a chart or a thick stroke drawn as a filled box: a line
    guide,       // a guide line, a dimension line, a figure's construction line
    point,       // a point: a dot or a small ring its label steps aside for
    penDot,      // one pen dot of a dotted line of meaning, or the gap one leaves
    outline,     // a figure's side, a polygon, a circle, an angle's arc
    rule,        // a table's rule, a line under working
    sign,        // a maths text's sign read as text: a minus, a plus's bar, a short fraction bar
    textStroke,  // any other stroke of a maths text, read as a line: a plus's upright, a root
                 // sign and its bar, a long fraction bar
    panel,       // a filled panel or box the lesson writes in
    erase,       // drawn in the page colour to take something away
};

// The word a trace writes for it ("meaning graph"), and back.
const char* meaningName(Meaning meaning);
std::optional<Meaning> meaningNamed(std::string_view name);

class Runtime {
public:
    virtual ~Runtime() = default;

    // Font state applies to every later symbol() call.
    virtual void setFontName(std::string_view face) = 0;
    virtual void setFontSize(int size) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual TextStyle textStyle() const = 0;
    void setTextStyle(const TextStyle& style) {
        setFontName(style.face);
        setFontSize(style.size);
        setFontBold(style.bold);
        setFontItalic(style.italic);
    }

    // Pen width in units for lines, polylines and circles.
    virtual void setDrawWidth(int width) = 0;
    virtual int drawWidth() const = 0;

    // Each shape in the pen width in force; box corners are absolute.
    // Each says what it draws first.
    virtual void segment(Meaning meaning, float x1, float y1, float x2, float y2, Colour colour) = 0;
    virtual void box(Meaning meaning, float x1, float y1, float x2, float y2, Colour colour) = 0;
    // Filled with fill over whatever lay inside, then outlined in outline.
    virtual void filledBox(Meaning meaning, float x1, float y1, float x2, float y2, Colour outline,
                           Colour fill) = 0;
    void filledBox(Meaning meaning, float x1, float y1, float x2, float y2, Colour colour) {
        filledBox(meaning, x1, y1, x2, y2, colour, colour);
    }

    // start and end are fractions of a turn: f is the direction 2*pi*(1-f)
    // counted counter-clockwise on the screen from the right, and the arc runs
    // from start to end through growing fractions (clockwise on the screen).
    // 0 and 0 is the whole circle.
    virtual void circle(Meaning meaning, float x, float y, float r, Colour colour, float start = 0,
                        float end = 0) = 0;
    // The whole circle filled in its colour: a point, a pen dot.
    virtual void disc(Meaning meaning, float x, float y, float r, Colour colour) = 0;
    // disc() at each of centres in turn: a graph's pen dots.
    virtual void discs(Meaning meaning, std::span<const Point> centres, float r, Colour colour) {
        for (const Point& c : centres) disc(meaning, c.x, c.y, r, colour);
    }
    // The arc's sector filled with fill, outlined in outline.
    virtual void sector(Meaning meaning, float x, float y, float r, Colour outline, Colour fill, float start,
                        float end) = 0;

    // text at its cell's top-left corner (x, y), magnified h across and v down.
    virtual void symbol(std::string_view text, float x, float y, int h, int v, Colour colour) = 0;

    virtual void connect(Meaning meaning, Colour colour, std::span<const Point> points) = 0;
    // The closed polygon through points, filled with fill over whatever lay
    // inside, then outlined in outline.
    virtual void connectFilled(Meaning meaning, Colour outline, Colour fill,
                               std::span<const Point> points) = 0;

    virtual void cls() = 0;

    // The waiting key as a one-character text, or "" when none waits.
    virtual std::string inkey() = 0;

    // "HH:MM:SS"
    virtual std::string time() = 0;
    // Seconds since an arbitrary start, for blinking; monotonic.
    virtual double seconds() = 0;

    virtual void randomize(int seed) = 0;
    // Uniform in [0, 1).
    virtual float rnd() = 0;

    // The program starts / stops waiting for the pupil (a key or a typed
    // number). A window uses this to sleep, waking now and then only when the
    // wait animates (a blinking cursor); the headless runtime hands out
    // scripted keys only inside a wait and snapshots the screen as it begins.
    virtual void beginWait(bool /*animated*/) {}
    virtual void endWait() {}

    // While hidden, drawing operations draw and record nothing; font and pen
    // state still change. Text measuring draws this way.
    void setHidden(bool hidden) { hidden_ = hidden; }
    bool hidden() const { return hidden_; }

    // The role of the lines, polylines and pen dots drawn from now on (pen
    // state, as the width is); meaning unless a LineRoleScope says otherwise.
    void setLineRole(LineRole role) { lineRole_ = role; }
    LineRole lineRole() const { return lineRole_; }

    // The drawing operations between these are one label: it stands on a
    // ground cleared of lines (those drawn before it and after it), so that
    // it stays readable across grid lines and graphs. A movable label that
    // would meet a text, a point or another label already there is drawn at
    // the first place around its anchor where it meets none; a yielding one
    // (a scale number) steps aside so when a point is drawn over it later.
    // Pairs may nest; the outermost decides how the label is placed.
    virtual void beginHalo(Placing /*placing*/ = Placing::fixed, const Anchor& /*anchor*/ = {}) {}
    virtual void endHalo() {}
    // A place movable labels keep clear of until it is cleared, as of a
    // point drawn later; it draws nothing.
    virtual void keepClear(float /*x0*/, float /*y0*/, float /*x1*/, float /*y1*/) {}
    // A line of meaning drawn later, the box of its pen from one end to the
    // other: movable labels stand off it as off one already drawn.
    virtual void keepClearOfLine(float /*x0*/, float /*y0*/, float /*x1*/, float /*y1*/) {}

    // The program ended by its own exit.
    virtual void programEnded() {}
    // The error handler was entered, with the failing place and error code.
    virtual void errorEntered(int /*place*/, int /*code*/) {}
    // The main menu offers chapter (its item number) with topics topics, once
    // as the menu first shows; a topic of it begins (its sub-menu's item).
    // What the soak counts the topics its runs reach by.
    virtual void chapterOffered(int /*chapter*/, int /*topics*/) {}
    virtual void topicEntered(int /*chapter*/, int /*topic*/) {}

    // Work at a scope's end (a label's end, a style put back), run from a
    // destructor, where no exception may leave: what it throws (short of
    // memory, the window closed) is kept, and the next drawing call or key
    // wait throws it (throwKept), so that it ends the program as anywhere
    // else. The first is kept.
    template <class Work>
    void atScopeEnd(Work&& work) noexcept {
        try {
            work();
        } catch (...) {
            if (!kept_) kept_ = std::current_exception();
        }
    }
    // Throws what a scope's end kept, once.
    void throwKept() {
        if (kept_) std::rethrow_exception(std::exchange(kept_, nullptr));
    }

private:
    bool hidden_ = false;
    LineRole lineRole_ = LineRole::meaning;
    std::exception_ptr kept_;
};

// The style the lessons write in unless they say otherwise, and the one the
// start-up puts in force.
inline TextStyle gothic(int size = 16, bool bold = false) { return {.size = size, .bold = bold}; }

// Brackets lines drawn in one role (a plane's grid, a graph), restoring the
// role before it.
class LineRoleScope {
public:
    LineRoleScope(Runtime& r, LineRole role) : r_(r), was_(r.lineRole()) { r_.setLineRole(role); }
    ~LineRoleScope() { r_.setLineRole(was_); }
    LineRoleScope(const LineRoleScope&) = delete;
    LineRoleScope& operator=(const LineRoleScope&) = delete;

private:
    Runtime& r_;
    LineRole was_;
};

// The text style, pen width and line role as the scope found them, put back
// when it ends, so that whatever a routine sets for its own drawing is not
// left for the next one.
class StyleScope {
public:
    explicit StyleScope(Runtime& r)
        : r_(r), style_(r.textStyle()), width_(r.drawWidth()), role_(r.lineRole()) {}
    // The same, drawing in this pen width until it ends.
    StyleScope(Runtime& r, int width) : StyleScope(r) { r.setDrawWidth(width); }
    ~StyleScope() {
        r_.atScopeEnd([this] { r_.setTextStyle(style_); });
        r_.atScopeEnd([this] { r_.setDrawWidth(width_); });
        r_.setLineRole(role_);
    }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

private:
    Runtime& r_;
    TextStyle style_;
    int width_;
    LineRole role_;
};

// Brackets one wait for the pupil.
class WaitScope {
public:
    explicit WaitScope(Runtime& r, bool animated = false) : r_(r) { r_.beginWait(animated); }
    ~WaitScope() {
        r_.atScopeEnd([this] { r_.endWait(); });
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    Runtime& r_;
};

// Brackets operations drawn with a halo.
class HaloScope {
public:
    explicit HaloScope(Runtime& r, Placing placing = Placing::fixed, const Anchor& anchor = {}) : r_(r) {
        r_.beginHalo(placing, anchor);
    }
    ~HaloScope() {
        r_.atScopeEnd([this] { r_.endHalo(); });
    }
    HaloScope(const HaloScope&) = delete;
    HaloScope& operator=(const HaloScope&) = delete;

private:
    Runtime& r_;
};

}  // namespace rt
