// SPDX-License-Identifier: GPL-3.0-or-later
// Where a label stands: among the places around its anchor (label_places.h),
// the first the labels' room finds free that hides no graph, else the one
// that hides the least; a line's label nearer its own graph than another.
#pragma once

#include <optional>
#include <span>

#include "runtime/graph_lines.h"
#include "runtime/label_layer.h"
#include "runtime/runtime.h"

namespace rt {

class LabelChoice {
public:
    // Reads both as they stand at each question; the runtime owns them.
    LabelChoice(const LabelLayer& labels, const GraphLines& graphs) : labels_(labels), graphs_(graphs) {}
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

    // Whether a label's ground stands by two graphs' crossing or, on a
    // plane, a graph's crossing with an axis, which the pupil reads the
    // graphs by.
    bool nearCrossing(const Anchor& anchor, const UnitBox& ground) const;

private:
    const LabelLayer& labels_;
    const GraphLines& graphs_;
    // The free place around the anchor that hides the least of the graphs,
    // never a crossing; none: stay, where the label may stay where it
    // stands, if that covers no crossing.
    template <class Free>
    std::optional<Offset> leastHiding(const Anchor& anchor, const UnitBox& ink, Free free,
                                      std::optional<Offset> stay) const;
    // o, the first place free takes as place() prefers it; of a point's
    // label standing there outside its plane, the first inside the plane
    // that free takes, if any does: a point's coordinates read inside the
    // plane, though not at the cost of a graph hidden.
    template <class Free>
    Offset insideIfFree(const Anchor& anchor, const UnitBox& ink, bool ownDotAside, Free free,
                        Offset o) const;
    // The first free place as place() prefers it, graphs aside.
    template <class Free>
    Offset firstPreferred(const Anchor& anchor, const UnitBox& ink, bool ownDotAside, Free free) const;
    // The first free place near the first that free takes, as place() prefers it.
    template <class Free>
    Offset firstFreeNear(const Anchor& anchor, const UnitBox& ink, bool ownDotAside, Free free) const;
};

}  // namespace rt
