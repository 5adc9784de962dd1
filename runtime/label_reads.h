// SPDX-License-Identifier: GPL-3.0-or-later
// What a label at a place reads as naming. A pupil takes a number by an axis
// for the value of whatever on that axis it stands nearest (a tick, a mark,
// a graph's crossing with the axis, the origin), a coordinate pair for the
// nearest dot or crossing, a run or rise for the nearest arrow. A place is
// fit only where the label's own anchor is the nearest of these by a clear
// margin. A line's name is weighed by its graph (label_choice.h's
// namesAnother), and here by the ends only: a name by another line's end, or
// by an axis's, reads as that line's or axis's; a traced line's name, by its
// line as seen near its end against those and the axis letters: beside "y"
// it reads with the letter, not its line.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/graph_lines.h"
#include "runtime/runtime.h"

namespace rt {

// The things on the screen a label could be taken to name, besides the
// graphs and their crossings (GraphLines): set by the runtime as it draws
// (CanvasRuntime), emptied with the screen; read by the label choice.
struct ScreenThings {
    using Stroke = std::pair<Point, Point>;
    // A point drawn, and its radius: a number beside it keeps clear of its
    // ink, not its middle.
    struct Dot : Point {
        float r = 0;
    };
    std::vector<Stroke> ticks;     // tick strokes drawn
    std::vector<Dot> dots;         // points drawn
    std::vector<Stroke> arrows;    // arrow strokes drawn
    std::vector<Stroke> axes;      // axis strokes drawn: a name by an axis's end reads as the axis's
    std::vector<Anchor> anchors;   // what the labels laid name (ticks, marks, line ends, arrows...)
    std::vector<UnitBox> letters;  // axis letters' inks: a line's name beside one reads with it
    // What lies wholly within a box painted over is gone.
    void eraseWithin(const UnitBox& box);
    void clear() {
        ticks.clear();
        dots.clear();
        arrows.clear();
        axes.clear();
        anchors.clear();
        letters.clear();
    }
};

// The next thing a label may stand by must be this many times as far from
// it as its own anchor, so that the label reads as its anchor's.
constexpr float kClearMargin = 1.5f;

// Whether a label whose ink, where it stands, is ink reads as naming its own
// anchor: nothing of what a label of its kind could name stands as near it
// as kClearMargin times its own anchor's distance. A label of a kind that
// names nothing on the screen (a side, a label asked for) always does.
// margin: kClearMargin, or 1 to ask only that nothing stands nearer.
bool readsAsOwn(const Anchor& anchor, const UnitBox& ink, const ScreenThings& things,
                const GraphLines& graphs, float margin = kClearMargin);

// readsAsOwn for one label at many places: what it could name gathered once,
// from the screen as it stands when made. Reads the anchor, things and
// graphs it is given for as long as it lives; made by the label's choice.
class Readings {
public:
    using Stroke = ScreenThings::Stroke;
    Readings(const Anchor& anchor, const ScreenThings& things, const GraphLines& graphs);
    // margin: kClearMargin, or 1 to ask only that nothing stands nearer.
    bool asOwn(const UnitBox& ink, float margin = kClearMargin) const;

private:
    const Anchor& anchor_;
    const ScreenThings& things_;
    const GraphLines& graphs_;
    bool namesNothing_ = false;  // a kind that names nothing, or a number with no plane
    bool byAxis_ = false;        // a number by an axis or the origin's "0", which besidePoint may rule out
    bool crossings_ = false;     // two graphs' crossings too, asked by their squares
    bool lineName_ = false;      // a line's name by its end, which reads from its middle
    bool ownArrow_ = false;      // its own is an arrow, not a point
    // Its own is an arrow no other meets at an end: a shift or a length, not
    // a leg of a slope's triangle or staircase, which reads with the legs
    // it meets (the nearest arrow tells whose a value is).
    bool loneArrow_ = false;
    Stroke own_;
    // Of a traced line's name: the line as the pupil sees it, from where it
    // leaves the axis letters' grounds (a letter hides an end under it) a
    // way in, which the name reads by, against the letters and the axes
    // (things_); and the other lines' ends, against its own end.
    std::optional<Stroke> ownLine_;
    std::vector<Point> ends_;
    // What else it could name, its own left out, with each one's extent,
    // by the extent's left edge: a place asks only those within its reach.
    struct Other {
        UnitBox box;
        Stroke stroke;
    };
    std::vector<Other> others_;
    float widest_ = 0;  // the widest extent among them
};

// Whether a scale number stands beside a dot or two graphs' crossing not
// its own, and reads as that point's value (a "-5" under a crossing at -4
// gives its height): their grounds kApart apart at least each way, from a
// dot's ink (its radius) rather than its middle, counted in whole units as
// the picture shows them. A point at the number's own value across its axis
// (a dot at x = 5 by the x scale's "5") is its own. The origin's "0" reads as a dot's beside it too
// (over the x axis from an intercept's dot, "the dot is the origin"); no
// label of another kind does.
bool besidePoint(const Anchor& anchor, const UnitBox& ink, const ScreenThings& things,
                 const GraphLines& graphs);
// How far, in whole units, the nearest dot or crossing that besidePoint
// finds beside the number stands inside the gap it must keep: 0 where none
// does.
float shortOfPoints(const Anchor& anchor, const UnitBox& ink, const ScreenThings& things,
                    const GraphLines& graphs);

// Whether a traced line's end (an anchor that knows its way in) at its
// plane's top or bottom is hidden under an axis letter: the letter's ground
// takes the line within a piece of its end, and the piece past it goes too.
bool endUnderLetter(const Anchor& anchor, std::span<const UnitBox> letters);

// Whether two numbers' inks read as one: their grounds (the ink and
// Canvas::kGroundMargin round it) less than the numbers' gap apart across
// where their rows are one (they share more than kSameLineOverlap of the
// shorter's height), or less than kStacked apart stacked ("-1" beside the
// origin's "0" reads "-10").
bool readsWith(const UnitBox& a, const UnitBox& b);

// Whether the way from a label's anchor to its ink crosses a graph (a line's
// label: another graph than its own): the label reads across it, as naming
// what lies on the graph's other side.
bool acrossGraph(const Anchor& anchor, const UnitBox& ink, const GraphLines& graphs);

}  // namespace rt
