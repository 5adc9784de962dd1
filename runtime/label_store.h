// SPDX-License-Identifier: GPL-3.0-or-later
// The labels on the screen that may stand elsewhere later, each one record:
// what draws it, what it names, where it was asked for and where it stands,
// and what its ground took from the picture, so that lifting it gives all
// of that back from one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/canvas.h"
#include "runtime/line_layer.h"
#include "runtime/runtime.h"

namespace rt {

// One operation of a label, held back while the label is open and drawn
// where it is placed once it closes.
struct LabelOp {
    UnitBox box;        // its ink where the lesson asked for it
    CanvasShape shape;  // where the lesson asked for it
    UnitBox minus;      // the ink of the minus a text begins with: points keep off it
    // What a text operation writes, to know the label again; empty for any other.
    std::string_view text() const {
        const auto* t = std::get_if<TextShape>(&shape);
        return t ? std::string_view(t->text) : std::string_view();
    }
};

// A label that may stand elsewhere later. The runtime sets all but grounds
// and taken, which the canvas's news sets as its grounds are laid, take line
// pixels and go; lifting it reads and empties grounds, taken and beneath.
struct Label {
    Placing placing = Placing::fixed;
    std::vector<LabelOp> ops;
    UnitBox ink;  // the box of its operations' ink where the lesson asked for it
    Anchor anchor;
    Offset at;   // where it stands, from where it was asked for
    int id = 0;  // the number the label layer gave it when it was drawn last
    // The boxes its grounds cleared (canvas pixels) that still stand.
    std::vector<PixelRect> grounds;
    // The line pixels its grounds took, in the order taken, and what lay
    // under its ink where that is not the page: each by its index in the
    // picture, with its colour.
    std::vector<std::pair<std::size_t, std::uint32_t>> taken, beneath;
    // Whether it steps aside for what is drawn later (a scale number), or
    // stands where it was placed unless asked to step (a movable or a
    // reference label).
    bool yields() const { return placing == Placing::yielding; }
};

// The labels that may stand elsewhere later, in the order they were last
// put on the screen; a record stays where it is in memory while it is kept.
class LabelStore {
public:
    bool empty() const { return labels_.empty(); }
    // The labels, in order.
    auto begin() const { return labels_.begin(); }
    auto end() const { return labels_.end(); }
    Label& add(Label label);
    // Moves a label to the end of the order, as one put on the screen again.
    void toBack(const Label* label);
    template <class Pred>
    void eraseIf(Pred pred) {
        std::erase_if(labels_, [&](const std::unique_ptr<Label>& l) { return pred(*l); });
        last_ = lastGround_ = nullptr;
    }
    void clear() {
        eraseIf([](const Label&) { return true; });
    }
    // The grounds the canvas laid and dropped, and the line pixels they
    // took, each with the number of the label whose ground it is: told to
    // that label, where it is kept.
    void hear(const CanvasNews& news);

private:
    std::vector<std::unique_ptr<Label>> labels_;
    // The first label of the number, or nullptr; last caches the answer.
    Label* numbered(int id, Label*& last);
    Label* last_ = nullptr;        // the label a taken pixel went to last
    Label* lastGround_ = nullptr;  // the label a ground's news went to last
};

}  // namespace rt
