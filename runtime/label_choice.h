// SPDX-License-Identifier: GPL-3.0-or-later
// Where a label stands: among the places around its anchor (label_places.h),
// the first the labels' room finds free that hides no graph, else the one
// that hides the least; a line's label nearer its own graph than another.
// Each criterion is a term of a place's cost (PlaceCost); a look at the
// places says which terms rule a place out and which it weighs, and takes
// the cheapest place left.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/graph_lines.h"
#include "runtime/label_layer.h"
#include "runtime/label_reads.h"
#include "runtime/label_store.h"
#include "runtime/runtime.h"

namespace rt {

// What standing at a place costs a label, a term a criterion: 0 where the
// place meets it, more where it does not. Two places compare term by term
// in this order, the first term that differs deciding; where every term is
// alike, the place tried first (label_places.h's order) wins. A look at the
// places rules out those that fail any of the terms it rules out by (of the
// first group, and untidy where it takes tidy places only), weighs the rest
// by the terms it weighs (of the second), and takes the cheapest; every
// other term counts 0.
struct PlaceCost {
    // Terms that rule a place out.
    float taken = 0;         // the labels' room finds something there (a text, a dot, another label)
    float acrossSide = 0;    // across its anchor's side of its plane's axes
    float besidePoint = 0;   // a scale number beside a dot or crossing not its own (label_reads.h)
    float readsAsOther = 0;  // as near something else it could name as its own anchor (label_reads.h);
                             // a marked or an arrow's value or another number (Anchor::number), too,
                             // where it reads as one with another number (readsWith: "-1" then the
                             // origin's "0" reads "-10")
    float nearerOther = 0;   // something else it could name nearer than its own anchor, by any margin,
                             // or (as readsAsOther) another number beside it
    float acrossGraph = 0;   // a graph between it and its anchor
    float outOfRow = 0;      // a value by a mark, out of the row the lesson asked for it in
    float overCrossing = 0;  // its ground over two graphs' crossing, which the pupil reads them by
    float hidesGraph = 0;    // its ground hides some graph: hidden is 1 or more
    float outsidePlane = 0;  // a point's label across its plane's frame
    // A scale number where it reads as one with another text: just outside
    // its plane's frame in a row or column of the other axis's numbers (one
    // scale), or across its axis in line with an axis letter ("5x").
    float readsAsOne = 0;
    float byCrossing = 0;    // its ground by a crossing of graphs, or of a graph and an axis
    float namesAnother = 0;  // a line's label nearer another graph than its own
    // Farther from the look's first free place than reads as naming the
    // same thing (the first free place is 0 here and on cutsMore: it is
    // the place the others must not be worse than, and wins where none is
    // tidy).
    float farFromFirst = 0;
    // Terms weighed.
    float cutsMore = 0;  // cuts a line the first free place leaves whole, or more than a piece of line
                         // more; or, off the line's end the first stood by, leaves that line cut in two
    float untidy = 0;    // leaves a stub of a line beside it, touches its own dot, stands on its own
                         // line or across its tick's axis
    float hidden = 0;    // how much its ground hides of the graphs (graph_lines.h)

    std::partial_ordering operator<=>(const PlaceCost&) const = default;
};

// The terms, by name, in PlaceCost's order.
enum class Term : std::uint8_t {
    taken,
    acrossSide,
    besidePoint,
    readsAsOther,
    nearerOther,
    acrossGraph,
    outOfRow,
    overCrossing,
    hidesGraph,
    outsidePlane,
    readsAsOne,
    byCrossing,
    namesAnother,
    farFromFirst,
    cutsMore,
    untidy,
    hidden,
};
constexpr int kTerms = 17;
// A set of terms.
using Terms = unsigned;
constexpr Terms term(Term t) { return 1u << static_cast<unsigned>(t); }
// A term's place in PlaceCost.
float& termOf(PlaceCost& c, Term t);
float termOf(const PlaceCost& c, Term t);

class LabelChoice {
public:
    // Reads them as they stand at each question; the runtime owns them. The
    // store, where given, says where the other labels (the scale numbers)
    // stand; without things, every place reads as naming its own anchor.
    LabelChoice(const LabelLayer& labels, const GraphLines& graphs, const LabelStore* store = nullptr,
                const ScreenThings* things = nullptr)
        : labels_(labels), graphs_(graphs), store_(store), things_(things) {}
    // The first free place among those around the anchor (label_places.h),
    // parts the boxes of the label's operations, that hides no graph; where
    // none does, the one that hides the least.
    Offset place(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts, bool ownDotAside,
                 std::optional<Offset> stay = std::nullopt) const;
    // What the label's ground, its ink moved by at, hides of the graphs
    // (graph_lines.h): -1 over two graphs' crossing.
    float hides(const Anchor& anchor, const UnitBox& ink, Offset at) const;
    // Whether a line's label, moved by at, stands nearer its own graph (the
    // one ending at its anchor) than any other on the screen.
    bool byOwnGraph(const Anchor& anchor, const UnitBox& ink, Offset at) const;

    // Whether a label, moved by at, reads as naming something else than its
    // anchor, or across a graph from it: a label standing so is placed again.
    // margin: as readsAsOwn's (label_reads.h).
    bool readsAway(const Anchor& anchor, const UnitBox& ink, Offset at, float margin = kClearMargin) const;

    // Whether a label's ground stands by two graphs' crossing or, on a
    // plane, a graph's crossing with an axis, which the pupil reads the
    // graphs by.
    bool nearCrossing(const Anchor& anchor, const UnitBox& ground) const;

    // Whether a scale number, moved by at, reads as one with another text
    // (PlaceCost::readsAsOne).
    bool readsAsOne(const Anchor& anchor, const UnitBox& ink, Offset at) const;

    // One look at the places: the terms that rule a place out, the terms it
    // weighs, and, where it weighs farFromFirst or cutsMore, the first free
    // place they count against.
    struct Look {
        Terms rulesOut = 0;
        Terms weighs = 0;
        std::optional<Offset> first;
    };
    // The terms of a label's cost at a place, as a look asks them (the rest
    // 0); parts and ownDotAside as place() takes them.
    PlaceCost cost(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts, bool ownDotAside,
                   const Look& look, Offset at) const;

private:
    const LabelLayer& labels_;
    const GraphLines& graphs_;
    const LabelStore* store_;
    const ScreenThings* things_;
    class Weigher;
    // The terms every look of a label's choice rules out by: what is
    // taken, and where some place reads as the label's own, what does not;
    // where none does, a scale number's places beside another point.
    Terms fitOnly(Weigher& w) const;
    // The place chosen among the places every look weighs, as place() takes
    // its label.
    Offset placeAmongFirst(Weigher& w, std::optional<Offset> stay) const;
    // A place a look found: where, its rank among the places, its cost.
    struct Found {
        Offset at;
        std::size_t index = 0;
        PlaceCost cost;
    };
    // The cheapest of the places from `from` on that the look leaves, tried
    // in order, against best where given (found before them, or a place the
    // label may stay at), which wins ties; none where every place is ruled
    // out.
    std::optional<Found> cheapest(Weigher& w, const Look& look, std::optional<Found> best = std::nullopt,
                                  std::size_t from = 0) const;
    // Whether a look that rules out by rulesOut leaves o, its side asked
    // only where rulesOut says; index, where given, o's rank among the places.
    bool leaves(Weigher& w, Terms rulesOut, Offset o, std::optional<std::size_t> index = std::nullopt) const;
    // The first place a look leaves, then among those near it the first
    // that cuts no more and is tidy; none: every place is ruled out.
    std::optional<Offset> firstNear(Weigher& w, Terms rulesOut) const;
    // firstNear, no offset where none is left; of a line's label nearer
    // another graph, the same look again among the places nearer its own.
    // The origin's "0" and a label with no anchor of its own take the
    // first place left: the rule, or the lesson, put it there.
    Offset firstPreferred(Weigher& w, Terms rulesOut) const;
    // o, as firstPreferred found it; of a point's label standing there
    // outside its plane, the first inside the plane that the same look
    // leaves, tidy, if any: a point's coordinates read inside the plane,
    // though not at the cost of a graph hidden.
    Offset insideIfFree(Weigher& w, Terms rulesOut, Offset o) const;
    // place, for an anchor whose line's way in is not asked.
    Offset placeBy(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts, bool ownDotAside,
                   std::optional<Offset> stay) const;
    // The place the look leaves that hides the least of the graphs, never
    // a crossing; none: stay, where the label may stay where it stands, if
    // that covers no crossing.
    std::optional<Offset> leastHiding(Weigher& w, Terms rulesOut, std::optional<Offset> stay) const;
};

}  // namespace rt
