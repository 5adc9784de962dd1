// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' room above the canvas: what each label stands on and took from
// the lines, what the labels keep clear of, and the reading rules a place for
// a label is asked against, and how a label's ground is laid and lifted.
// The canvas draws and says what lies where; this remembers what its
// drawing meant to the labels, as the runtime hands on the canvas's news.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/boxes.h"
#include "runtime/canvas.h"
#include "runtime/label_store.h"
#include "runtime/runtime.h"

namespace rt {

class LabelLayer {
public:
    // Reads canvas, which outlives it.
    explicit LabelLayer(Canvas& canvas) : canvas_(canvas) {}
    LabelLayer(const LabelLayer&) = delete;
    LabelLayer& operator=(const LabelLayer&) = delete;

    // Whether a label whose ink has the box ink, moved by place, meets no
    // text, point, arrow head or other label on the screen (the point drawn
    // just before it, its own, aside), no point or arrow head by its minus,
    // no line of meaning, and stays on the page above the status band. A lesson's text
    // already there whose box is one of parts' is the label's own, drawn
    // again (in another colour, say); another label is never, even of the
    // same extent ("①" and "②"). Which places to ask about is the label's
    // anchor's (label_places.h).
    bool freeAt(const UnitBox& ink, std::span<const UnitBox> parts, Offset place,
                bool ownDotAside = true) const;
    // Whether a minus among a label's parts, moved by at, stands within
    // reach of the dot (a point, an arrow head): a pupil reads the two as one.
    static bool minusNearDot(std::span<const UnitBox> parts, const UnitBox& dot, Offset at);
    // Whether the label's ground, its ink moved by place, would cut a line
    // that gives way short of kPiece beside it (near the line's end or a
    // corner), leaving a stub; a line along an edge the ground only skims
    // is no stub; nor is a rest of a line of the colour trimmed (0xRRGGBB)
    // that the trim beside the ground clears (a line's own end, under its
    // label).
    bool leavesStub(const UnitBox& ink, Offset place,
                    std::optional<std::uint32_t> trimmed = std::nullopt) const;
    // Whether two texts' inks read apart, measured as the picture shows
    // them (a pixel a unit, any pixel ink touches inked): across on one
    // line, less when stacked; grounds: the page the two keep besides
    // (their grounds' margins, where the gap is measured between grounds).
    static bool readApart(const UnitBox& a, const UnitBox& b, float grounds = 0);
    // Whether a text's ink keeps reading::kApart from a letter's all round,
    // measured as readApart measures: a number over or under an axis letter
    // reads with it as one beside it does.
    static bool clearOfLetter(const UnitBox& text, const UnitBox& letter);
    // The label laid as `label` is such a letter: labels placed from now on
    // keep clear of it so.
    void letterLaid(int label);
    // Whether a text's ink stands too near such a letter on the screen.
    bool byLetter(const UnitBox& ink) const;
    // What of the lines that give way the label's ground, its ink moved by
    // place, would clear: how much (square units), and of which colours
    // (the first few).
    struct Cut {
        float area = 0;
        std::array<std::uint32_t, 8> colours{};
        std::size_t count = 0;
        // Whether it cuts no colour of line that other does not.
        bool within(const Cut& other) const;
        bool cuts(std::uint32_t colour) const;
    };
    Cut cutBy(const UnitBox& ink, Offset place) const;
    // The colour (0xRRGGBB) of the line that gives way by a point, as a
    // line's end: 0 for none.
    std::uint32_t lineColourNear(Point at) const;
    // Whether the label's ground, its ink moved by place, touches the point
    // drawn last.
    bool meetsOwnDot(const UnitBox& ink, Offset place) const;
    // The number of the label laid last, and whether a label still stands.
    int lastLabel() const { return labels_; }
    bool labelStands(int label) const;
    // Whether nothing of a label is left on the screen, its ground or its
    // mark: what it took is no longer to be given back.
    bool leftNoTrace(const Label& label) const {
        return label.grounds.empty() && !standing_.contains(label.id);
    }
    // What the canvas's drawing meant, in the order it drew.
    void hear(std::span<const CanvasNews::Event> events);

    // Lays a label, its shapes where it stands, and has the canvas draw it:
    // its ground clears the lines that give way within its ink widened by
    // Canvas::kGroundMargin and around each of its minuses (a text's minus
    // characters as their ink, a segment declared a sign stroke), which
    // stand alone; its ink is a mark, a text to the labels placed after it.
    // With beneath, what lay under its ink other than the page, its lines
    // cleared. Answers its number (from 1), which its grounds go by; 0 when
    // its ink sets no pixel, which lays nothing.
    using Pixels = std::vector<std::pair<std::size_t, std::uint32_t>>;
    int lay(std::span<const CanvasShape> shapes, Pixels* beneath = nullptr);
    // A label taken off to stand elsewhere (its ink already erased): its
    // grounds go, and the lines they cleared or stopped (taken) are drawn
    // again where no other label's ground stands, and what lay under its
    // ink (beneath) where the erase left the page, so no hole is left
    // behind. The record keeps none of the three after.
    void liftLabel(Label& label);
    // A place labels keep clear of, as of a text or point drawn later.
    void keepClear(const UnitBox& box) { marks_.push_back({box, false, true}); }
    // A line of meaning to come, as its pen's box: labels stand off it.
    void keepClearOfLine(const UnitBox& box) { marks_.push_back({box, false, false, 0, true}); }

private:
    void marked(const UnitBox& box, bool text, bool dot);
    void covered(double x0, double y0, double x1, double y1);
    void cleared();

    Canvas& canvas_;
    // What a label must keep clear of: the boxes of texts, points, arrow
    // heads and labels on the screen, in logical units.
    struct Mark {
        UnitBox box;
        bool text = false;
        bool kept = false;    // kept clear for a point to come, which takes its place
        int label = 0;        // a label's number (from 1), which knows it again, not its box
        bool line = false;    // a line of meaning to come
        bool letter = false;  // a letter labels keep clear of all round (letterLaid)
        // The box as the picture shows it, which freeAt measures apart by for
        // each mark at each place it is asked about.
        UnitBox whole = wholeUnits(box);
    };
    // readApart and clearOfLetter of boxes already whole.
    static bool readApartWhole(const UnitBox& t, const UnitBox& u, float grounds = 0);
    static bool clearOfLetterWhole(const UnitBox& t, const UnitBox& l);
    int labels_ = 0;  // labels laid since the room was made
    std::vector<Mark> marks_;
    int ownDot_ = -1;  // the mark of a point drawn by the last operation
    // The marks each label has on the screen, by its number: whether it
    // stands is asked of every label whenever anything is drawn near one.
    std::unordered_map<int, int> standing_;
    // Takes the marks pred names off the screen.
    template <class Pred>
    void forgetIf(Pred pred) {
        bool any = false;
        for (const Mark& m : marks_) {
            if (!pred(m)) continue;
            any = true;
            if (m.label != 0 && --standing_[m.label] == 0) standing_.erase(m.label);
        }
        if (!any) return;
        std::erase_if(marks_, pred);
        near_.stale = true;
    }

    // The marks by the squares of the screen their boxes (as whole units)
    // cover, so that a place asks only those near it. A mark whose reach
    // its box does not bound (a wide box kept clear, which a label's minus
    // keeps from its centre by half its width) is asked at every place.
    // Appended marks join as asked; made again once any go.
    struct Near {
        static constexpr float kSquare = 32;
        static constexpr int kColumns = 48, kRows = 32;  // past the screen, the edge squares
        std::vector<std::vector<std::uint32_t>> squares =
            std::vector<std::vector<std::uint32_t>>(kColumns * kRows);
        std::vector<std::uint32_t> everywhere;
        std::vector<int> used;            // the squares holding any
        std::size_t indexed = 0;          // marks_[0, indexed) are in
        bool stale = false;               // marks went: made again before the next question
        std::vector<std::uint32_t> seen;  // the question each mark was last asked in
        std::uint32_t question = 0;
    };
    mutable Near near_;
    void indexMarks() const;
    // Whether blocks(i) holds for a mark i that may stand within the box.
    template <class Blocks>
    bool anyNear(const UnitBox& box, Blocks blocks) const;
};

}  // namespace rt
