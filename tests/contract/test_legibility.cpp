// SPDX-License-Identifier: GPL-3.0-or-later
// Every topic screen of the four programs, and their random topics over many
// seeds, read as a pupil reads them: each screen, as each key wait begins, is
// measured in the picture a pupil sees (tests/support/picture_reading.h: the
// shown area at the window's scale, box-filtered to a pixel a unit, every
// pixel not the page's white ink) against the reading rules of
// runtime/reading_rules.h, every distance counted in the picture's pixels:
//   R1 numbers read apart: a label or scale number that holds a number keeps
//      10 pixels across from another text's ink on its line, 4 from one
//      stacked, and 10 from an axis letter at any height ("16x");
//   R2 a minus stands alone: no ink of anything else within 4 pixels to its
//      left, above and below, and no line along its height ending within 8
//      pixels on its left;
//   R3 no slivers: no piece of a line that gives way shorter than 12 pixels
//      left beside a label;
//   R4 meaning is never cleared: no line of meaning has a hole;
//   R5 references stay put: the origin's "0" stands below-left of where the
//      axes cross (above-left over a line of meaning), never right of the y
//      axis nor under a dot; a highlight stands exactly on the text it
//      recolours; no line crosses an axis letter or a unit;
//   R6 the status band is the status line's: no lesson text reaches into it
//      or within 4 pixels above it; no label, scale number, axis letter or
//      unit is clipped;
//   R7 a label stays by what it names: its ink does not straddle an axis; a
//      line's label (drawn just after its graph, in its colour) stands
//      nearer that graph's pen than any other graph's; an arrow's value (in
//      its colour, after it) stays on the arrow's side of the axis it runs
//      along; a scale number, and a value in the row (or column) of an
//      axis's scale numbers, stands nearer the tick of its value than any
//      other, on both axes (one just outside the plane's frame, by its own
//      row's);
//   R8 what is drawn stays drawn: no line has a hole where no label stands;
//   R9 a line of meaning is no place for a label: no label, scale number or
//      axis letter stands on a graph, an axis, an arrow or a fraction's bar
//      it is not (a graph is hidden under its ground, another line runs
//      through its ink); a line's own label may meet it at the line's end;
//   R10 a scale number the canvas laid crowded, and said so, counted apart;
//   R11 an axis letter a graph runs under, counted apart from R9: the letter
//      stays where its plane puts it and the graph gives way under it;
//   R12 a label reads as naming its own: nothing else it could name by its
//      kind stands nearer (a number by an axis: that axis's ticks, marks,
//      the graphs' crossings with it and the origin; a coordinate pair: the
//      dots and crossings, two graphs' included; a line's name: the line
//      ends; an arrow's value or letter: the arrows, and no graph between
//      it and its own); no other number within kApart of its ground in its
//      row or kStacked stacked, the origin's "0" included; no scale number
//      beside a dot or a crossing not its own, nor outside the frame in
//      the other scale's column or row; no label off the row of the text
//      it goes on. A label that reads as another's is counted here alone,
//      not again as standing on a line (R9) or laid crowded (R10).
// The trace's boxes are read too: no label or scale number may meet another
// text, a dot or an arrow head (reported as rule 0); a breach of it fails the
// test unless it is one of the few accepted exceptions below.
//
// A topic is walked as a pupil walks it: a random topic asks for six new
// problems and is left, another runs to its end. The picture's breaches are
// counted per topic and rule, each once on its screen (its rule, what it
// names and where, on a screen as drawn: a screen every seed draws alike
// counts once); a walk fails when its count differs either way from what
// contract/legibility_accepted.txt accepts today for the topic, rule and
// block of seeds, each group there with its reason, so the list tightens as
// faults are mended. The walks run a chapter and a block of five seeds each,
// side by side.
//
// LEGIBILITY_SEEDS sets how many seeds each random topic runs (fewer under a
// sanitizer); LEGIBILITY_REPORT=1 prints each walk's counts per rule;
// LEGIBILITY_BREACHES=FILE appends every breach counted to FILE, one a line,
// with its screen: program, chapter, topic, seed and the key waits before it
// (the keys are the walk's: see topicKeys); LEGIBILITY_COUNTS=FILE appends
// each count found, "PROGRAM CHAPTER-TOPIC RULE BLOCK COUNT", from which the
// accepted list is written again (see its head).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "chapter_tables.h"
#include "grebe_fixture.h"
#include "kestrel_fixture.h"
#include "picture_reading.h"
#include "plover_fixture.h"
#include "runtime/boxes.h"
#include "runtime/canvas.h"
#include "tern_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define LEGIBILITY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEGIBILITY_SANITIZED 1
#endif
#endif

namespace lesson::testing {
namespace {

using lesson::testing::PrintTo;

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Rect grown(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
    bool meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    void add(const Rect& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};

std::string boxText(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x0 << "," << r.y0 << ")-(" << r.x1 << "," << r.y1 << ")";
    return s.str();
}

// ---- Boxes that meet, read from the trace -----------------------------------------------
// No label may meet another text or a dot, no scale number a dot or another
// text, no sign mark between two rows of equations either row, and no line
// run across a text's minus (a table's rule at its end reads as a tee, one
// through it as a plus).
namespace boxes {

// ---- Geometry ------------------------------------------------------------------------

// The part of the segment a..b inside r, as parameters [t0, t1]; false when
// none. A segment that only touches r's edge meets it: the check counts a
// touch, where the runtime moves a label only for a line that enters its
// box (rt::EdgeTouch).
bool clip(float ax, float ay, float bx, float by, const Rect& r, float& t0, float& t1) {
    const auto span = rt::clipSegment(ax, ay, bx, by, {r.x0, r.y0, r.x1, r.y1}, rt::EdgeTouch::meets);
    if (!span) return false;
    t0 = span->t0, t1 = span->t1;
    return true;
}

// ---- What a screen holds ----------------------------------------------------------------

// A line piece (a segment of a given half width), a mark (a dot, a ring or an
// arrow head, as a disc or a box), a text or a label.
struct Item {
    enum class Kind { line, mark, text, scale, label } kind;
    Rect box;                                        // texts and labels: their ink; marks: their extent
    float ax = 0, ay = 0, bx = 0, by = 0, half = 0;  // a line piece
    float cx = 0, cy = 0, radius = -1;               // a disc mark
    std::string text;
    int waits = 0;  // keys read before it was drawn
};

bool lineMeets(const Item& l, const Rect& r) {
    float t0, t1;
    return clip(l.ax, l.ay, l.bx, l.by, r.grown(l.half), t0, t1);
}
bool markMeets(const Item& m, const Rect& r) {
    if (m.radius < 0) return m.box.meets(r);
    const float dx = std::max({r.x0 - m.cx, 0.0f, m.cx - r.x1}),
                dy = std::max({r.y0 - m.cy, 0.0f, m.cy - r.y1});
    return dx * dx + dy * dy < m.radius * m.radius;
}

// How far a label's box reaches beyond its ink; the ground clears a little
// more, so a line this check passes is a line the ground cleared.
constexpr float kMargin = 2;

struct Finding {
    std::string label, other;
    int waits = 0;
    std::string where;  // the label's box and the other's
};

// The ink boxes of glyphs, from the canvas's own placing.
rt::UnitBox inkOf(const Glyph& g) {
    static rt::Canvas canvas(1);
    return canvas.textInk(g.text, g.x, g.y, g.h, g.v, rt::TextStyle{g.face, g.size, g.bold, g.italic});
}

// The screen as drawn so far: what lies on it and what a pupil would misread.
class Screen {
public:
    explicit Screen(bool lines) : lines_(lines) {}

    void clear() {
        items_.clear();
        labels_.clear();
    }

    void add(const TraceRecord& r, bool inHalo) {
        if (inHalo) {
            label_.push_back(r);
            return;
        }
        ownDot_ = nullptr;
        // A text erased a glyph (or a sign's stroke) at a time is one erase.
        const bool glyphErase = (r.kind == TraceRecord::Kind::glyph && r.glyph.colour == ink::page) ||
                                (r.kind == TraceRecord::Kind::segment && r.segment.colour == ink::page &&
                                 r.segment.kind == segmentKind::line);
        if (!glyphErase) glyphErase_.reset();
        switch (r.kind) {
            case TraceRecord::Kind::cls:
                clear();
                break;
            case TraceRecord::Kind::glyph:
                addGlyph(r);
                break;
            case TraceRecord::Kind::segment:
                addSegment(r);
                break;
            case TraceRecord::Kind::dot:
                addDot(r);
                break;
            case TraceRecord::Kind::polygon:
                addPolygon(r);
                break;
            default:
                break;
        }
    }

    // The halo closed: its records are one label.
    void closeLabel() {
        Item l{.kind = Item::Kind::label};
        std::vector<std::pair<float, std::string>> parts;
        bool scaleOnly = true;
        for (const auto& r : label_) {
            scaleOnly = scaleOnly && r.kind == TraceRecord::Kind::glyph && isScaleNumber(r.glyph);
            if (r.kind == TraceRecord::Kind::glyph) {
                const rt::UnitBox b = inkOf(r.glyph);
                if (b.empty()) continue;
                l.box.add({b.x0, b.y0, b.x1, b.y1});
                parts.emplace_back(b.x0, r.glyph.text);
            } else if (r.kind == TraceRecord::Kind::segment) {
                const Segment& s = r.segment;
                const float h = std::max(1, s.width) / 2.0f;
                l.box.add({std::min(s.x1, s.x2) - h, std::min(s.y1, s.y2) - h, std::max(s.x1, s.x2) + h,
                           std::max(s.y1, s.y2) + h});
                if (s.y1 == s.y2) parts.emplace_back(std::min(s.x1, s.x2), "-");
            } else if (r.kind == TraceRecord::Kind::dot) {
                const Dot& d = r.dot;
                const float rr = d.r + std::max(1, d.width) / 2.0f;
                l.box.add({d.x - rr, d.y - rr, d.x + rr, d.y + rr});
            }
        }
        label_.clear();
        const Item* own = ownDot_;
        ownDot_ = nullptr;
        if (l.box.empty()) return;
        ownDot_ = own;
        std::sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (const auto& p : parts) l.text += p.second;
        l.waits = waits_;
        if (scaleOnly) l.kind = Item::Kind::scale;
        const Rect ground = l.box.grown(kMargin);
        // A scale number laid crowded: the picture check counts it apart.
        if (std::exchange(crowded_, false)) {
            labels_.push_back(l);
            return;
        }
        for (const Item& o : labels_) {
            // The same label drawn again, or with more after it.
            if (o.box.x0 >= l.box.x0 - 2 && o.box.x1 <= l.box.x1 + 2 && o.box.y0 >= l.box.y0 - 2 &&
                o.box.y1 <= l.box.y1 + 2 && l.text.starts_with(o.text))
                continue;
            // A part of it drawn again over it (a highlight of one glyph).
            if (l.box.x0 >= o.box.x0 - 2 && l.box.x1 <= o.box.x1 + 2 && l.box.y0 >= o.box.y0 - 2 &&
                l.box.y1 <= o.box.y1 + 2 && o.text.find(l.text) != std::string::npos)
                continue;
            if (o.box.meets(ground)) report(l, describe(o), o.box);
        }
        for (const Item& o : items_) {
            if (o.kind == Item::Kind::line) {
                if (lines_ && lineMeets(o, ground)) report(l, "a line");
            } else if (o.kind == Item::Kind::mark) {
                // A point's own label may touch its dot, drawn just before it.
                if (&o != ownDot_ && markMeets(o, ground)) report(l, "a dot or arrow head", o.box);
            } else if (o.box.meets(ground)) {
                report(l, describe(o), o.box);
            }
        }
        ownDot_ = nullptr;
        labels_.push_back(l);
    }

    void keyRead() { ++waits_; }
    // The next label is a scale number the canvas laid crowded: the
    // picture check counts what it meets apart (R10).
    void crowded() { crowded_ = true; }
    const std::vector<Finding>& findings() const { return findings_; }

private:
    static std::string describe(const Item& o) {
        switch (o.kind) {
            case Item::Kind::label:
                return "the label \"" + o.text + "\"";
            case Item::Kind::scale:
                return "the scale number \"" + o.text + "\"";
            default:
                return "the text \"" + o.text + "\"";
        }
    }

    void report(const Item& l, const std::string& other, const Rect& at = {}) {
        const std::string what =
            l.kind == Item::Kind::text
                ? "minus"
                : (l.kind == Item::Kind::scale ? "scale number \"" : "label \"") + l.text + "\"";
        const std::string key = what + "|" + other;
        if (!seen_.insert(key).second) return;
        findings_.push_back({what, other, l.waits, boxText(l.box) + " " + boxText(at)});
    }

    // A maths text's minus, and a line that runs across a minus's height
    // (not the upright of a plus, which is the same text's).
    static bool isMinus(const Item& t) {
        return t.kind == Item::Kind::text && t.text == "-" && t.box.x1 - t.box.x0 > t.box.y1 - t.box.y0;
    }
    // Less clear page than this between a minus and a line, and the two join.
    static constexpr float kMinusClear = 1;
    static bool across(const Item& l) {
        const bool upright = l.ax == l.bx && l.half >= 2 && std::fabs(l.by - l.ay) <= 24;
        return l.kind == Item::Kind::line && l.ay != l.by && !upright;
    }

    // An item drawn after the labels: what it does to each it meets.
    void against(const Item& n) {
        // Only a minus and a line across one meet that way: a graph's
        // thousands of pen dots skip the screen's items.
        const bool minus = isMinus(n), line = across(n);
        for (const Item& o : items_) {
            if (!minus && !line) break;
            if (minus && across(o) && lineMeets(o, n.box.grown(kMinusClear))) report(n, "a line", o.box);
            if (line && isMinus(o) && lineMeets(n, o.box.grown(kMinusClear))) report(o, "a line", n.box);
        }
        for (const Item& o : labels_) {
            const Rect ground = o.box.grown(o.kind == Item::Kind::label ? kMargin : 0);
            if (n.kind == Item::Kind::line) {
                if (lines_ && o.kind == Item::Kind::label && lineMeets(n, ground)) report(o, "a line");
            } else if (n.kind == Item::Kind::mark) {
                if (markMeets(n, ground)) report(o, "a dot or arrow head", n.box);
            } else if (n.box.meets(ground)) {
                report(o, describe(n), n.box);
            }
        }
        items_.push_back(n);
    }

    // Anything drawn in the page colour, and any filled box, covers what
    // lies under it.
    void cover(const Rect& r) {
        std::erase_if(labels_, [&](const Item& o) {
            return r.holds((o.box.x0 + o.box.x1) / 2, (o.box.y0 + o.box.y1) / 2);
        });
        std::vector<Item> kept;
        for (Item& o : items_) {
            if (o.kind == Item::Kind::line) {
                float t0, t1;
                if (!clip(o.ax, o.ay, o.bx, o.by, r, t0, t1)) {
                    kept.push_back(o);
                    continue;
                }
                const float dx = o.bx - o.ax, dy = o.by - o.ay, len = std::hypot(dx, dy);
                if (t0 * len > 0.5f) {
                    Item a = o;
                    a.bx = o.ax + t0 * dx, a.by = o.ay + t0 * dy;
                    kept.push_back(a);
                }
                if ((1 - t1) * len > 0.5f) {
                    Item b = o;
                    b.ax = o.ax + t1 * dx, b.ay = o.ay + t1 * dy;
                    kept.push_back(b);
                }
                continue;
            }
            const float cx = (o.box.x0 + o.box.x1) / 2, cy = (o.box.y0 + o.box.y1) / 2;
            if (!r.holds(cx, cy)) kept.push_back(o);
        }
        items_ = std::move(kept);
    }

    // Glyphs and strokes erased one after another, side by side (wider than
    // any gap between a text's glyphs), are one erase.
    void eraseRun(Rect e) {
        constexpr float kSideBySide = 24;
        if (glyphErase_ && glyphErase_->grown(kSideBySide).meets(e)) e.add(*glyphErase_);
        glyphErase_ = e;
        cover(e);
    }

    void addGlyph(const TraceRecord& r) {
        const Glyph& g = r.glyph;
        const rt::UnitBox b = inkOf(g);
        if (b.empty()) return;
        const Rect box{b.x0, b.y0, b.x1, b.y1};
        if (g.colour == ink::page) {
            eraseRun(box.grown(1));
            return;
        }
        const bool scale = isScaleNumber(g);
        Item t{.kind = scale ? Item::Kind::scale : Item::Kind::text,
               .box = box,
               .text = g.text,
               .waits = waits_};
        if (scale) {
            // A scale number meets the dots and texts already there.
            for (const Item& o : items_)
                if ((o.kind == Item::Kind::mark && markMeets(o, box)) ||
                    (o.kind == Item::Kind::text && o.box.meets(box)))
                    report(t, o.kind == Item::Kind::mark ? "a dot or arrow head" : describe(o), o.box);
            for (const Item& o : labels_)
                if (o.box.meets(box)) report(t, describe(o), o.box);
            against(t);
            labels_.push_back(items_.back());
            items_.pop_back();
            return;
        }
        against(t);
    }

    void addLine(float ax, float ay, float bx, float by, int width) {
        against(Item{.kind = Item::Kind::line,
                     .box = {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)},
                     .ax = ax,
                     .ay = ay,
                     .bx = bx,
                     .by = by,
                     .half = std::max(1, width) / 2.0f,
                     .waits = waits_});
    }

    void addSegment(const TraceRecord& r) {
        const Segment& s = r.segment;
        const float h = std::max(1, s.width) / 2.0f;
        const Rect box{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                       std::max(s.y1, s.y2)};
        if (s.kind == segmentKind::filledBox) {
            cover(box.grown(h));
            if (s.colour == ink::page) return;
        } else if (s.colour == ink::page) {
            eraseRun(box.grown(h));
            return;
        }
        if (s.kind != segmentKind::line) {
            addLine(box.x0, box.y0, box.x1, box.y0, s.width);
            addLine(box.x1, box.y0, box.x1, box.y1, s.width);
            addLine(box.x1, box.y1, box.x0, box.y1, s.width);
            addLine(box.x0, box.y1, box.x0, box.y0, s.width);
            return;
        }
        if (isSignMark(s)) {
            addSignMark(box.grown(h));
            return;
        }
        // A maths text's minus, and the bar of its plus, are text.
        if (s.width >= 4 && s.y1 == s.y2 && std::fabs(s.x2 - s.x1) <= 24) {
            against(Item{.kind = Item::Kind::text, .box = box.grown(h), .text = "-", .waits = waits_});
            return;
        }
        addLine(s.x1, s.y1, s.x2, s.y2, s.width);
    }

    // The subtraction columns' sign marks: strokes 10 long between two rows
    // of equations. One touching a row's ink makes a "+" over a minus read
    // as "±", so each stands clear of every text like a label.
    static bool isSignMark(const Segment& s) {
        return s.kind == segmentKind::line && s.colour == ink::emphasis && s.width == 3 &&
               ((s.y1 == s.y2 && std::fabs(s.x2 - s.x1) == 10) ||
                (s.x1 == s.x2 && std::fabs(s.y2 - s.y1) == 10));
    }
    void addSignMark(const Rect& box) {
        const Item m{.kind = Item::Kind::label, .box = box, .text = "sign mark", .waits = waits_};
        const Rect ground = box.grown(kMargin);
        for (const Item& o : items_)
            if ((o.kind == Item::Kind::text || o.kind == Item::Kind::scale) && o.box.meets(ground))
                report(m, describe(o), o.box);
        for (const Item& o : labels_)
            if (o.text != m.text && o.box.meets(ground)) report(m, describe(o), o.box);
        labels_.push_back(m);
    }

    void addDot(const TraceRecord& r) {
        const Dot& d = r.dot;
        const float w = std::max(1, d.width), rr = d.r + w / 2;
        const Rect box{d.x - rr, d.y - rr, d.x + rr, d.y + rr};
        const bool whole = d.start == 0 && d.end == 0;
        if (d.colour == ink::page && (!d.filled || d.fillColour == ink::page || !d.fillColour)) {
            cover(box);
            return;
        }
        if (whole && d.r <= 2) {
            // A pen dot: a piece of a graph.
            against(Item{.kind = Item::Kind::line,
                         .box = box,
                         .ax = d.x,
                         .ay = d.y,
                         .bx = d.x,
                         .by = d.y,
                         .half = rr,
                         .waits = waits_});
            return;
        }
        if (d.filled || d.r <= 12) {
            against(Item{
                .kind = Item::Kind::mark, .box = box, .cx = d.x, .cy = d.y, .radius = rr, .waits = waits_});
            ownDot_ = &items_.back();
            return;
        }
        // A circle or an arc: line pieces along it.
        const float a0 = whole ? 0 : 6.2831853f * d.start, a1 = whole ? 6.2831853f : 6.2831853f * d.end;
        constexpr int n = 24;
        for (int i = 0; i < n; ++i) {
            const float p = a0 + (a1 - a0) * i / n, q = a0 + (a1 - a0) * (i + 1) / n;
            addLine(d.x + d.r * std::cos(p), d.y + d.r * std::sin(p), d.x + d.r * std::cos(q),
                    d.y + d.r * std::sin(q), d.width);
        }
    }

    void addPolygon(const TraceRecord& r) {
        const Polygon& p = r.polygon;
        if (p.points.empty()) return;
        Rect box{p.points[0].x, p.points[0].y, p.points[0].x, p.points[0].y};
        for (const auto& v : p.points) {
            box.x0 = std::min(box.x0, v.x), box.x1 = std::max(box.x1, v.x);
            box.y0 = std::min(box.y0, v.y), box.y1 = std::max(box.y1, v.y);
        }
        if (p.filled && box.x1 - box.x0 <= 30 && box.y1 - box.y0 <= 30) {
            // An arrow head: a mark.
            against(Item{.kind = Item::Kind::mark, .box = box.grown(p.width / 2.0f), .waits = waits_});
            return;
        }
        if (p.colour == ink::page) {
            cover(box);
            return;
        }
        const std::size_t n = p.points.size();
        for (std::size_t i = 0; i + 1 < n + (p.filled ? 1 : 0); ++i) {
            const auto& a = p.points[i];
            const auto& b = p.points[(i + 1) % n];
            addLine(a.x, a.y, b.x, b.y, p.width);
        }
    }

    // The plane's scale numbers: Gothic digits at the axes' size, two across.
    static bool isScaleNumber(const Glyph& g) {
        return g.h == 2 && g.v == 1 && (g.size == 26 || g.size == 30) &&
               g.text.find_first_not_of("-.0123456789") == std::string::npos;
    }

    bool lines_;
    std::vector<Item> items_;         // lines, marks and texts
    std::vector<Item> labels_;        // labels and scale numbers
    std::optional<Rect> glyphErase_;  // the glyphs erased one after another so far
    const Item* ownDot_ = nullptr;    // the dot drawn just before, a point's own
    std::vector<TraceRecord> label_;
    std::vector<Finding> findings_;
    std::set<std::string> seen_;
    int waits_ = 0;
    bool crowded_ = false;
};

// What a run's trace holds that a pupil could misread.
std::vector<Finding> illegible(const Trace& trace, bool lines) {
    Screen screen(lines);
    bool inHalo = false;
    for (const auto& r : trace.records()) {
        if (r.line == "halo on") {
            inHalo = true;
        } else if (r.line == "halo off") {
            inHalo = false;
            screen.closeLabel();
        } else if (r.line == "crowded") {
            screen.crowded();
        } else if (r.kind == TraceRecord::Kind::key) {
            screen.keyRead();
        } else {
            screen.add(r, inHalo);
        }
    }
    return screen.findings();
}

struct Exception {
    const char* program;
    const char* label;  // as a finding names it
    const char* other;
    const char* reason;
};

const Exception kAccepted[] = {
    {"plover", "scale number \"240\"", "a dot or arrow head",
     "the ferry chart's own time axis: the boat leaves at 255 minutes, its dot on the axis just above the "
     "tick number 240's last digit, which still reads; the chart's numbers and the dot are the page's"},
    {"*", "scale number \"0\"", "a dot or arrow head",
     "the origin's \"0\" is the plane's reference and stays where the plane puts it; a point at the origin "
     "touches its corner and both still read"},
    {"*", "label \"x\"", "a dot or arrow head",
     "the axis letter is the plane's reference and stays at the end of its axis; a point the problem puts "
     "there (Tern's B(5.2, 0.6) beside the x axis's end) touches the letter's corner, and both still read"},
    {"*", "label \"y\"", "a dot or arrow head",
     "the axis letter is the plane's reference and stays at the top of its axis; a point the problem puts "
     "on the y axis at the plane's top edge touches the letter's foot, and both still read"},
};

bool accepted(const std::string& program, const Finding& f) {
    for (const Exception& e : kAccepted)
        if ((program == e.program || std::string(e.program) == "*") && f.label == e.label &&
            f.other == e.other)
            return true;
    return false;
}

}  // namespace boxes

// ---- Accepted today ---------------------------------------------------------------------

// The seeds a walk runs: a block of them, numbered from 0.
constexpr int kSeedsPerBlock = 5, kBlocks = 8;
constexpr int kRules = 12;

// What contract/legibility_accepted.txt accepts: per program, topic and
// rule, a count per block of seeds, and the group's reason with the bound it
// states (the largest distance a breach of the group may measure); a group
// whose tag names no reason line has none.
struct Accepted {
    std::array<int, kBlocks> counts{};
    std::string reason;
    bool explained = false;
    int bound = 0;
};
using AcceptedKey = std::tuple<std::string, int, int, int>;  // program, chapter, topic, rule

const std::map<AcceptedKey, Accepted>& acceptedToday() {
    static const std::map<AcceptedKey, Accepted> table = [] {
        std::map<AcceptedKey, Accepted> t;
        std::map<std::string, std::pair<int, std::string>> reasons;
        std::ifstream in(LEGIBILITY_ACCEPTED);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream s(line);
            std::string first;
            s >> first;
            if (first == "reason") {
                std::string tag, why;
                int bound = -1;
                s >> tag >> bound;
                std::getline(s, why);
                if (bound >= 0) reasons[tag] = {bound, why};
                continue;
            }
            int chapter = 0, topic = 0;
            char dash = 0;
            std::string rule;
            Accepted a;
            s >> chapter >> dash >> topic >> rule;
            for (int& n : a.counts) s >> n;
            s >> a.reason;
            if (const auto r = reasons.find(a.reason); r != reasons.end()) {
                a.explained = true;
                a.bound = r->second.first;
                a.reason += " (up to " + std::to_string(a.bound) + "):" + r->second.second;
            }
            t[{first, chapter, topic, std::atoi(rule.c_str() + 1)}] = a;
        }
        return t;
    }();
    return table;
}

// ---- The walk ---------------------------------------------------------------------------

struct Walk {
    const char* program;
    int chapter;
    std::unique_ptr<RecordedRun> (*run)(const RunOptions&);
    int topics;  // the chapter's items 1 to topics, as its table holds them
    int block;   // of seeds; topics that are not random are walked with the first
};
void PrintTo(const Walk& w, std::ostream* out) {
    *out << w.program << " chapter " << w.chapter << " block " << w.block;
}

template <class P>
std::unique_ptr<RecordedRun> runOf(const RunOptions& o) {
    return std::make_unique<ProgramRun<P>>(o);
}

std::string spaces(int n) { return steps(n, "Space"); }

// A topic walked to its end as a pupil walks it: a random topic asks for
// problem after problem, then is left; another ends by itself, back at the
// chapter's choice line, unless it asks for entries of its own (a value to
// draw a graph of), which are typed as a random topic's.
std::string topicKeys(int chapter, int item, int problems) {
    std::string keys = std::to_string(chapter) + " Enter " + std::to_string(item) + " Enter" + spaces(80);
    if (problems == 0) return keys;
    for (int i = 0; i < problems; ++i) keys += " 2 Enter" + spaces(60);
    keys += " Enter" + spaces(60) + " 1 Enter" + spaces(60);
    return keys;
}

// What a topic drew: the trace's lines after its "topic C I", up to the
// next topic's.
std::string drawnBy(const std::string& trace, int chapter, int item) {
    const std::string mark = "topic " + std::to_string(chapter) + " " + std::to_string(item) + "\n";
    std::string out;
    bool in = false;
    std::istringstream lines(trace);
    for (std::string l; std::getline(lines, l);) {
        if (l.starts_with("topic "))
            in = l + "\n" == mark;
        else if (in)
            out += l + "\n";
    }
    return out;
}

// Whether a run came back to its chapter's choice line: its first mark
// ("①") drawn again where the chapter first drew it.
bool backAtTheChoices(const RecordedRun& run) {
    std::string first;
    int drawn = 0;
    for (const TraceRecord& r : run.records().records()) {
        if (r.kind != TraceRecord::Kind::glyph || r.glyph.text != "①") continue;
        if (first.empty()) first = r.line;
        drawn += r.line == first;
    }
    return drawn >= 2;
}

int seedsToWalk() {
    if (const char* s = std::getenv("LEGIBILITY_SEEDS")) return std::max(1, std::atoi(s));
#ifdef LEGIBILITY_SANITIZED
    return 4;
#else
    return kSeedsPerBlock * kBlocks;
#endif
}

// The picture a window of the default size shows.
constexpr int kPictureScale = 2;

class Legibility : public ::testing::TestWithParam<Walk> {};

// A breach with the screen it stands on.
struct Found {
    PictureBreach breach;
    int topic, seed;
};

std::string screenOf(const Walk& w, const Found& f) {
    std::ostringstream s;
    s << w.program << " " << w.chapter << "-" << f.topic << " seed " << f.seed << " wait " << f.breach.waits;
    return s.str();
}
std::string told(const Walk& w, const Found& f) {
    const PictureBreach& b = f.breach;
    std::ostringstream s;
    s << screenOf(w, f) << ": R" << b.rule << " " << b.subject << " / " << b.other << ", " << b.distance
      << " px, at (" << b.at.x0 << "," << b.at.y0 << ")-(" << b.at.x1 << "," << b.at.y1 << ")";
    return s.str();
}

// A group's count against the accepted one, both ways (a group found fewer
// times than accepted was mended, and the list tightens with it), and its
// breaches against the reason it is accepted for.
void againstAccepted(const Walk& w, int topic, int rule, const std::vector<Found>* all, bool partial) {
    const int n = all ? static_cast<int>(all->size()) : 0;
    const auto it = acceptedToday().find({w.program, w.chapter, topic, rule});
    const int accepted =
        it == acceptedToday().end() ? 0 : it->second.counts[static_cast<std::size_t>(w.block)];
    if (n > 0 && it != acceptedToday().end()) {
        // A group is accepted only with a reason a person wrote, and
        // only as far as the bound it states.
        if (!it->second.explained)
            ADD_FAILURE() << w.program << " " << w.chapter << "-" << topic << " R" << rule
                          << ": accepted with no reason (\"" << it->second.reason
                          << "\"): write one in contract/legibility_accepted.txt";
        std::ostringstream past;
        int beyond = 0;
        for (const Found& x : *all)
            if (it->second.explained && x.breach.distance > it->second.bound && beyond++ < 5)
                past << "\n  " << told(w, x);
        if (beyond > 0)
            ADD_FAILURE() << w.program << " " << w.chapter << "-" << topic << " R" << rule << ": " << beyond
                          << " breaches past the bound of their reason (" << it->second.reason
                          << "):" << past.str();
    }
    // A block walked in part (fewer seeds, under a sanitizer) can only
    // find too many.
    if (n == accepted || (n < accepted && partial)) return;
    std::ostringstream examples;
    if (all)
        for (std::size_t i = 0; i < std::min<std::size_t>(all->size(), 5); ++i)
            examples << "\n  " << told(w, (*all)[i]);
    ADD_FAILURE() << w.program << " " << w.chapter << "-" << topic << " block " << w.block << ": " << n
                  << " breaches of R" << rule << " in the picture, " << accepted << " accepted today"
                  << (it == acceptedToday().end() ? "" : " (" + it->second.reason + ")")
                  << (n < accepted ? "; fewer: lower the accepted count in contract/legibility_accepted.txt"
                                   : "; among them:" + examples.str());
}

// Walks side by side append to the one file: a line a write.
int openLog(const char* variable) {
    const char* path = std::getenv(variable);
    return path ? ::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644) : -1;
}
void write(int& fd, const std::string& line) {
    if (fd >= 0 && ::write(fd, line.data(), line.size()) < 0) fd = -1;
}

// A topic walked with a seed, its picture read at every wait as the trace
// grows: a random topic's problems, another to its end.
std::pair<std::unique_ptr<RecordedRun>, std::unique_ptr<PictureReader>> walkTopic(const Walk& w, int item,
                                                                                  int seed, bool random) {
    auto read = [&](const std::string& keys) {
        auto picture = std::make_unique<PictureReader>(kPictureScale);
        RunOptions o{.keys = keys, .seed = seed, .scale = kPictureScale, .topics = true};
        o.atWait = [&picture](rt::HeadlessRuntime& r) {
            picture->atWait(r.canvas(), static_cast<std::ostringstream*>(r.trace())->view());
        };
        return std::make_pair(w.run(o), std::move(picture));
    };
    auto walked = read(topicKeys(w.chapter, item, random ? 6 : 0));
    if (!random && !backAtTheChoices(*walked.first)) walked = read(topicKeys(w.chapter, item, 6));
    return walked;
}

TEST_P(Legibility, EveryScreenReads) {
    const Walk& w = GetParam();
    const int first = w.block * kSeedsPerBlock + 1,
              last = std::min(seedsToWalk(), first + kSeedsPerBlock - 1);
    int log = openLog("LEGIBILITY_BREACHES");
    int runs = 0;
    // Each breach once on its screen, by topic and rule: a screen every seed
    // draws alike (a topic's own explanation) counts once.
    std::map<std::pair<int, int>, std::vector<Found>> found;  // topic, rule
    std::set<std::string> counted;
    std::set<std::string> reported;
    for (int item = 1; item <= w.topics; ++item) {
        // A topic whose first problem draws the same with another seed is
        // not random: its own drawing, not that of a topic the keys go on to.
        const std::string once = topicKeys(w.chapter, item, 1);
        auto own = [&](int seed) {
            return drawnBy(w.run({.keys = once, .seed = seed, .topics = true})->trace.str(), w.chapter, item);
        };
        const bool random = own(1) != own(2);
        if (!random && w.block > 0) continue;
        for (int seed = first; seed <= (random ? last : first); ++seed) {
            ++runs;
            auto [run, picture] = walkTopic(w, item, seed, random);
            for (const PictureBreach& b : picture->breaches()) {
                // Filed under the topic that drew it: the walked one's, and
                // the chapter's own screens (topic 0) once; another topic
                // the keys went on to is walked on its own.
                const int filed = b.topic == 0 ? 0 : (b.chapter == w.chapter && b.topic == item ? item : -1);
                if (filed < 0 || (filed == 0 && w.block > 0)) continue;
                if (!counted.insert(std::to_string(filed) + "|" + b.onScreen()).second) continue;
                const Found f{b, filed, seed};
                write(log, told(w, f) + "\n");
                found[{filed, b.rule}].push_back(f);
            }
            for (const boxes::Finding& f : boxes::illegible(run->records(), false)) {
                if (boxes::accepted(w.program, f)) continue;
                if (reported.insert(std::to_string(item) + f.label + "|" + f.other).second)
                    ADD_FAILURE() << w.program << " " << w.chapter << "-" << item << " seed " << seed
                                  << " wait " << f.waits << ": boxes meeting, " << f.label << " / " << f.other
                                  << ", boxes " << f.where;
            }
        }
    }
    if (log >= 0) ::close(log);
    // The counts against the accepted ones, both ways: a group found fewer
    // times than accepted was mended, and the list tightens with it.
    std::set<std::pair<int, int>> groups;
    for (const auto& [group, all] : found) groups.insert(group);
    for (const auto& [key, accepted] : acceptedToday())
        if (std::get<0>(key) == w.program && std::get<1>(key) == w.chapter)
            groups.insert({std::get<2>(key), std::get<3>(key)});
    int counts = openLog("LEGIBILITY_COUNTS");
    std::array<int, kRules + 1> perRule{};
    for (const auto& [topic, rule] : groups) {
        const auto f = found.find({topic, rule});
        const int n = f == found.end() ? 0 : static_cast<int>(f->second.size());
        perRule[static_cast<std::size_t>(rule)] += n;
        int longest = 0;
        if (f != found.end())
            for (const Found& x : f->second) longest = std::max(longest, x.breach.distance);
        if (n > 0)
            write(counts, std::string(w.program) + " " + std::to_string(w.chapter) + "-" +
                              std::to_string(topic) + " R" + std::to_string(rule) + " " +
                              std::to_string(w.block) + " " + std::to_string(n) + " " +
                              std::to_string(longest) + "\n");
        againstAccepted(w, topic, rule, f == found.end() ? nullptr : &f->second,
                        last - first + 1 < kSeedsPerBlock);
    }
    if (counts >= 0) ::close(counts);
    if (std::getenv("LEGIBILITY_REPORT")) {
        std::ostringstream line;
        for (int rule = 1; rule <= kRules; ++rule)
            line << " R" << rule << " " << perRule[static_cast<std::size_t>(rule)];
        std::cout << "legibility: " << w.program << " " << w.chapter << " seeds " << first << "-" << last
                  << ", " << runs << " runs, breaches per rule:" << line.str() << "\n";
    }
}

// ---- Screens a pupil misread ------------------------------------------------------------
// Each was looked at as a pupil reads it and misread: a label that reads as
// naming something else. R12 finds each on the screen as it was drawn then
// (the screen's fingerprint, PictureBreach::screen); once the placement
// changes that screen, it must find it no more.
struct Misread {
    const char* program;
    int chapter, topic, seed, wait;
    const char* subject;  // of the breach, in part
    const char* other;
    std::uint64_t screen;  // as drawn when it was misread
};
void PrintTo(const Misread& m, std::ostream* out) {
    *out << m.program << " " << m.chapter << "-" << m.topic << " seed " << m.seed << " wait " << m.wait;
}

const Misread kMisread[] = {
    // Kestrel 7-2: values by the graph's crossing with their axis, or beside the origin's "0".
    {"kestrel", 7, 2, 12, 24, "label \"2\"", "crossing with the x axis", 10059166896904408567ull},
    {"kestrel", 7, 2, 34, 10, "label \"4\"", "crossing with the y axis", 5410450476248620096ull},
    {"kestrel", 7, 2, 11, 14, "label \"-1\"", "crossing with the x axis", 14947063965178901615ull},
    {"kestrel", 7, 2, 17, 4, "label \"1\"", "crossing with the x axis", 439646206372724805ull},
    {"kestrel", 7, 2, 18, 4, "label \"-1\"", "beside the scale number \"0\"", 4336844217271924701ull},
    {"kestrel", 7, 2, 2, 8, "scale number \"0\"", "beside a dot", 17486016058178630268ull},
    // The origin's "0" across a graph from the origin, or level with an intercept's dot.
    {"grebe", 2, 1, 5, 12, "scale number \"0\"", "crossing with the y axis", 9525655867182856931ull},
    {"tern", 1, 3, 37, 8, "scale number \"0\"", "crossing with the x axis", 13504988191709577099ull},
    {"grebe", 2, 2, 5, 20, "label \"-1\"", "stacked on the scale number \"0\"", 12908614540280669576ull},
    {"grebe", 2, 2, 13, 20, "label \"-1\"", "stacked on the scale number \"0\"", 10425730002421975805ull},
    // Scale numbers out of the frame under another scale.
    {"tern", 1, 4, 3, 9, "scale number \"-10\"", "column left of the frame", 6945601079210841076ull},
    {"tern", 1, 3, 3, 20, "scale number \"-10\"", "column left of the frame", 7473002247538884903ull},
    {"grebe", 1, 2, 18, 8, "scale number \"-5\"", "column left of the frame", 1277253034036196571ull},
    {"tern", 3, 2, 33, 8, "scale number \"-10\"", "under the frame", 13050003305359276013ull},
    // A point's label far from its dot, by the line's crossing with the y axis.
    {"grebe", 3, 1, 3, 3, "label \"(-2,-9)\"", "crossing with the y axis", 4570459414414948959ull},
    // Across a line of meaning from what it names; a crowded scale number under a crossing.
    {"kestrel", 4, 6, 1, 3, "label \"b\"", "across a graph from its arrow", 197522121957882601ull},
    {"kestrel", 5, 1, 1, 10, "label \"1\"", "stacked on the scale number \"5\"", 4349951605920600547ull},
    {"tern", 3, 3, 28, 28, "scale number \"-5\"", "beside two graphs' crossing", 9007029638853497550ull},
    // A label that splits its text.
    {"kestrel", 6, 1, 1, 3, "label \"3)\"", "off the row of the text", 10835113791457761388ull},
};

std::unique_ptr<RecordedRun> (*runnerOf(const std::string& program))(const RunOptions&) {
    if (program == "kestrel") return &runOf<Kestrel>;
    if (program == "plover") return &runOf<Plover>;
    if (program == "tern") return &runOf<Tern>;
    return &runOf<Grebe>;
}

class ReadsAsAnother : public ::testing::TestWithParam<Misread> {};

TEST_P(ReadsAsAnother, FoundOnItsScreenAndNoneOnceItChanges) {
    const Misread& m = GetParam();
    // The walk's keys: a problem's keys are read a wait or several at a time.
    const std::string keys = topicKeys(m.chapter, m.topic, 6);
    PictureReader picture(kPictureScale);
    RunOptions o{.keys = keys, .seed = m.seed, .scale = kPictureScale, .topics = true};
    o.atWait = [&picture](rt::HeadlessRuntime& r) {
        picture.atWait(r.canvas(), static_cast<std::ostringstream*>(r.trace())->view());
    };
    runnerOf(m.program)(o);
    std::ostringstream seen;
    bool found = false;
    for (const PictureBreach& b : picture.breaches()) {
        // Found as the screen was drawn up to the wait.
        if (b.waits > m.wait || picture.clearedAt(b.waits) != picture.clearedAt(m.wait)) continue;
        seen << "\n  wait " << b.waits << ": R" << b.rule << " " << b.subject << " / " << b.other << ", "
             << b.distance << " px";
        found = found || (b.rule == 12 && b.subject.find(m.subject) != std::string::npos &&
                          b.other.find(m.other) != std::string::npos);
    }
    std::cout << "screen " << picture.screenAt(m.wait) << seen.str() << "\n";
    if (picture.screenAt(m.wait) == m.screen)
        EXPECT_TRUE(found) << "not found on the screen it was misread on; R12 found:" << seen.str();
    else
        EXPECT_FALSE(found) << "the screen changed, and still reads as another's:" << seen.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadsAsAnother, ::testing::ValuesIn(kMisread),
                         [](const ::testing::TestParamInfo<Misread>& i) {
                             const Misread& m = i.param;
                             return std::string(m.program) + "_" + std::to_string(m.chapter) + "_" +
                                    std::to_string(m.topic) + "_seed" + std::to_string(m.seed) + "_wait" +
                                    std::to_string(m.wait);
                         });

// Every chapter P's main menu opens, in blocks of seeds.
template <class P>
void addWalks(std::vector<Walk>& out, const char* program) {
    for (std::size_t i = 0; i < P::kMainMenu.items.size(); ++i) {
        if (!P::kMainMenu.items[i].chapter) continue;
        const int c = static_cast<int>(i) + 1;
        for (int b = 0; b < kBlocks; ++b) out.push_back({program, c, &runOf<P>, chapterExit<P>(c) - 1, b});
    }
}

std::vector<Walk> walks() {
    std::vector<Walk> out;
    addWalks<Kestrel>(out, "kestrel");
    addWalks<Plover>(out, "plover");
    addWalks<Tern>(out, "tern");
    addWalks<Grebe>(out, "grebe");
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllTopics, Legibility, ::testing::ValuesIn(walks()),
                         [](const ::testing::TestParamInfo<Walk>& i) {
                             const int first = i.param.block * kSeedsPerBlock + 1;
                             return std::string(i.param.program) + "_chapter" +
                                    std::to_string(i.param.chapter) + "_seeds" + std::to_string(first) +
                                    "to" + std::to_string(first + kSeedsPerBlock - 1);
                         });

}  // namespace
}  // namespace lesson::testing
