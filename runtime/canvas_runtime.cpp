// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/canvas_runtime.h"

#include "runtime/label_places.h"
#include "runtime/reading_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rt {

const char* meaningName(Meaning meaning) {
    switch (meaning) {
        case Meaning::axis:
            return "axis";
        case Meaning::grid:
            return "grid";
        case Meaning::frame:
            return "frame";
        case Meaning::tick:
            return "tick";
        case Meaning::graph:
            return "graph";
        case Meaning::arrow:
            return "arrow";
        case Meaning::arrowHead:
            return "arrowHead";
        case Meaning::bar:
            return "bar";
        case Meaning::guide:
            return "guide";
        case Meaning::point:
            return "point";
        case Meaning::penDot:
            return "penDot";
        case Meaning::outline:
            return "outline";
        case Meaning::rule:
            return "rule";
        case Meaning::sign:
            return "sign";
        case Meaning::textStroke:
            return "textStroke";
        case Meaning::panel:
            return "panel";
        case Meaning::erase:
            return "erase";
    }
    return "?";
}

std::optional<Meaning> meaningNamed(std::string_view name) {
    for (int k = 0; k <= static_cast<int>(Meaning::erase); ++k)
        if (name == meaningName(static_cast<Meaning>(k))) return static_cast<Meaning>(k);
    return std::nullopt;
}

std::string traceNumber(float v) {
    if (v == 0) return "0";
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void CanvasRuntime::perform(const UnitBox& box, CanvasShape shape) {
    if (haloDepth_ > 0)
        held_.push_back({box, std::move(shape)});
    else
        drawShape(shape);
}

void CanvasRuntime::drawShape(const CanvasShape& shape) {
    canvas_.draw(shape);
    traceShape(shape);
    drew();
}

namespace {

// Drawing in the background colour erases: no line to step aside for, and
// a label is erased by drawing it again in it.
constexpr int kBackground = paletteIndex(Colour::white);

UnitBox around(float x0, float y0, float x1, float y1, float reach) {
    return {std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach,
            std::max(y0, y1) + reach};
}

// How far beside a label's ink a thing is read with it (a point's value).
constexpr float kBesideInk = reading::kApart + 2 * Canvas::kGroundMargin + 4;

// Where a thing must stand to change what a label reads as naming: as near
// its ink as half as far again as its anchor, or beside its ink (within
// beside of it), or between the two.
UnitBox readingReach(const Label& l, float beside) {
    constexpr float kSlack = 2;
    const UnitBox ink{l.ink.x0 + l.at.dx, l.ink.y0 + l.at.dy, l.ink.x1 + l.at.dx, l.ink.y1 + l.at.dy};
    UnitBox reach = ink;
    float far = 0;
    for (const auto& p : {std::optional(l.anchor.at), l.anchor.from}) {
        if (!p) continue;
        reach = {std::min(reach.x0, p->x), std::min(reach.y0, p->y), std::max(reach.x1, p->x),
                 std::max(reach.y1, p->y)};
        // From its middle, which a line's name reads from, as far as from
        // any of its ink.
        far = std::max(far, std::hypot((ink.x0 + ink.x1) / 2 - p->x, (ink.y0 + ink.y1) / 2 - p->y));
    }
    const float by = std::max(kClearMargin * far, beside) + kSlack;
    return {reach.x0 - by, reach.y0 - by, reach.x1 + by, reach.y1 + by};
}

// A scale number or the origin's "0": the numbers a dot beside may leave
// reading as its value.
bool numberByAxis(const Label& l) { return l.yields() || l.anchor.kind == Anchor::Kind::origin; }

}  // namespace

void CanvasRuntime::line(Meaning m, float x1, float y1, float x2, float y2, int colour, LineShape::Kind kind,
                         int fill) {
    if (hidden()) return;
    using Kind = LineShape::Kind;
    // A bar drawn as a filled box no wider than its pen is read as a line.
    const bool bar = kind == Kind::filledBox && m == Meaning::bar;
    if (haloDepth_ == 0 && ((kind == Kind::filledBox && !bar) || colour == kBackground)) {
        // An erase or a fill over a yielding label takes it off the screen.
        const UnitBox cover = around(x1, y1, x2, y2, 0);
        store_.eraseIf([&](const Label& y) {
            const float cx = (y.ink.x0 + y.ink.x1) / 2 + y.at.dx, cy = (y.ink.y0 + y.ink.y1) / 2 + y.at.dy;
            return y.yields() && cx >= cover.x0 && cx <= cover.x1 && cy >= cover.y0 && cy <= cover.y1;
        });
        graphs_.eraseIf([&](const GraphLine& g) {
            return g.box.x0 >= cover.x0 && g.box.x1 <= cover.x1 && g.box.y0 >= cover.y0 &&
                   g.box.y1 <= cover.y1;
        });
        things_.eraseWithin(cover);
    }
    const int width = width_;
    const LineRole role = lineRole();
    const LineShape shape{m, x1, y1, x2, y2, colour, fill, width, kind, role};
    const float half = std::max(1, width) / 2.0f;
    // A graph drawn straight (a line x = c) that gives way: labels keep off it
    // as off a graph of dots.
    if (haloDepth_ == 0 && kind == Kind::segment && colour != kBackground && role == LineRole::givesWay &&
        m == Meaning::graph) {
        const Point ends[] = {{x1, y1}, {x2, y2}};
        const auto before = readingBefore(ends, kBesideInk, false);
        graphs_.addStraight(ends[0], ends[1], static_cast<float>(width));
        graphDrawn([&] { drawShape(shape); }, before);
    } else if (haloDepth_ == 0 && (kind == Kind::segment || bar) && colour != kBackground &&
               role == LineRole::meaning && !store_.empty())
        makeWayForLine(x1, y1, x2, y2, half, [&] { drawShape(shape); });
    else
        perform(around(x1, y1, x2, y2, half), shape);
    if (haloDepth_ == 0 && kind == Kind::segment && colour != kBackground) {
        if (m == Meaning::tick) things_.ticks.push_back({{x1, y1}, {x2, y2}});
        if (m == Meaning::arrow) things_.arrows.push_back({{x1, y1}, {x2, y2}});
        if (m == Meaning::axis) things_.axes.push_back({{x1, y1}, {x2, y2}});
    }
}

void CanvasRuntime::arc(Meaning m, float x, float y, float r, int colour, float start, float end, bool filled,
                        int fillColour) {
    if (hidden()) return;
    const int width = width_;
    const LineRole role = lineRole();
    const float reach = std::fabs(r) + std::max(1, width) / 2.0f;
    const bool point = haloDepth_ == 0 && colour != kBackground && m == Meaning::point;
    const ArcShape shape{m, x, y, r, colour, start, end, filled, fillColour, width, role};
    const UnitBox box = around(x, y, x, y, reach);
    const bool byNumbers =
        point && std::any_of(store_.begin(), store_.end(), [](const auto& l) { return numberByAxis(*l); });
    // Those the dot stands within reach of, as they read before it: beside
    // their ink as far as a dot is read with a number, its own reach more
    // than a pen dot's.
    const Point at[] = {{x, y}};
    const float beside = std::max(kBesideInk, reading::kApart + 2 * Canvas::kGroundMargin + reach);
    const ReadingBefore before = byNumbers ? readingBefore(at, beside, true) : ReadingBefore{};
    if (point) things_.dots.push_back({{x, y}, reach});
    if (byNumbers)
        makeWayFor(box, before, [&] { drawShape(shape); });
    else if (haloDepth_ == 0 && colour != kBackground && m == Meaning::penDot && role == LineRole::meaning &&
             !store_.empty())
        // A pen dot of a dotted line of meaning (a dimension arc).
        makeWayForLine(x, y, x, y, reach, [&] { drawShape(shape); });
    else
        perform(box, shape);
}

namespace {

bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }

UnitBox boxOf(std::span<const Point> points, int width) {
    if (points.empty()) return {};
    UnitBox b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    const float reach = std::max(1, width) / 2.0f;
    return {b.x0 - reach, b.y0 - reach, b.x1 + reach, b.y1 + reach};
}

}  // namespace

void CanvasRuntime::discs(Meaning m, std::span<const Point> centres, float r, Colour colour) {
    const int c = paletteIndex(colour);
    // A graph drawn again in the page's colour is gone.
    if (c == kBackground && !centres.empty())
        graphs_.eraseIf([&](const GraphLine& g) {
            return same(g.path.front(), centres.front()) && same(g.path.back(), centres.back());
        });
    // A line's pen dots drawn at once; held back for a label, erasing or a
    // dotted line of meaning, each dot goes its own way.
    if (hidden() || haloDepth_ > 0 || c == kBackground || m != Meaning::graph ||
        lineRole() != LineRole::givesWay) {
        Runtime::discs(m, centres, r, colour);
        return;
    }
    const int width = width_;
    auto draw = [&] {
        canvas_.discs(m, centres, r, c, width, LineRole::givesWay);
        // Thousands of dots: whether there is a trace is asked once.
        const bool traced = traceOp() != nullptr;
        for (const Point& p : centres) {
            if (traced) traceCircle(m, p.x, p.y, r, c, 0, 0, true, -1, width);
            drew();
        }
    };
    if (centres.empty()) return draw();
    std::vector<Point> path;
    constexpr float kEvery = 1.5f;
    for (const Point& p : centres)
        if (path.empty() || std::hypot(p.x - path.back().x, p.y - path.back().y) >= kEvery) path.push_back(p);
    if (!same(path.back(), centres.back())) path.push_back(centres.back());
    const auto before = readingBefore(graphPieces(path), kBesideInk, false);
    graphs_.add(path, 2 * std::fabs(r) + 1);
    graphDrawn(draw, before);
}

CanvasRuntime::ReadingBefore CanvasRuntime::readingBefore(std::span<const Point> pieces, float beside,
                                                          bool numbersOnly) const {
    ReadingBefore before;
    for (const auto& l : store_) {
        if (numbersOnly && !numberByAxis(*l)) continue;
        const UnitBox reach = readingReach(*l, beside);
        bool near = pieces.size() == 1 && pieces[0].x >= reach.x0 && pieces[0].x <= reach.x1 &&
                    pieces[0].y >= reach.y0 && pieces[0].y <= reach.y1;
        for (std::size_t i = 0; !near && i + 1 < pieces.size(); ++i)
            near = clipSegment(pieces[i].x, pieces[i].y, pieces[i + 1].x, pieces[i + 1].y, reach,
                               EdgeTouch::meets)
                       .has_value();
        if (!near) continue;
        before.near.push_back(&l->anchor);
        if (!choice_.readsAway(l->anchor, l->ink, l->at)) continue;
        before.away.push_back(&l->anchor);
        if (l->anchor.kind == Anchor::Kind::origin && choice_.readsAway(l->anchor, l->ink, l->at, 1))
            before.astray.push_back(&l->anchor);
    }
    return before;
}

bool CanvasRuntime::readingLost(const ReadingBefore& before, const Anchor& anchor, const UnitBox& ink,
                                Offset at) const {
    if (before.readOwn(anchor)) return choice_.readsAway(anchor, ink, at);
    return anchor.kind == Anchor::Kind::origin && before.readNearest(anchor) &&
           choice_.readsAway(anchor, ink, at, 1);
}

void CanvasRuntime::graphDrawn(const std::function<void()>& draw, const ReadingBefore& before) {
    // A line's label drawn before this graph that now stands as near it as
    // its own steps to where it names its own again; any label it would
    // run under steps off it, its own line's label by that line's end aside.
    const GraphLine& drawn = graphs_.back();
    stepAside(
        [&](const Anchor& anchor, const UnitBox& ink, Offset at) {
            // A label the graph leaves reading as naming another thing; one
            // that read so before stays, as nothing better was found then,
            // and one out of its reach reads as before.
            if (readingLost(before, anchor, ink, at)) return true;
            if (anchor.namesLine()) {
                if (!choice_.byOwnGraph(anchor, ink, at)) return true;
                if (same(drawn.path.back(), anchor.at)) return false;
            }
            const float h = graphs_.hiddenUnder(labelGround(ink, at), drawn);
            return h < 0 || h >= kHidesNone;
        },
        draw, true);
}

void CanvasRuntime::traceCircle(Meaning m, float x, float y, float r, int colour, float start, float end,
                                bool filled, int fillColour, int width) {
    if (auto* trace = traceOp(m))
        *trace << "circle " << traceNumber(x) << ' ' << traceNumber(y) << ' ' << traceNumber(r) << ' '
               << colour << ' ' << traceNumber(start) << ' ' << traceNumber(end) << ' ' << (filled ? 1 : 0)
               << ' ' << fillColour << ' ' << width << '\n';
}

void CanvasRuntime::symbol(std::string_view text, float x, float y, int h, int v, Colour colour) {
    if (hidden()) return;
    const TextStyle font = font_;
    const UnitBox box = haloDepth_ > 0 ? canvas_.textInk(text, x, y, h, v, font) : UnitBox{};
    TextShape shape{std::string(text), x, y, h, v, paletteIndex(colour), font};
    if (haloDepth_ == 0 && colour != Colour::white && !store_.empty()) {
        // Its cells, widely: a text far from every label costs no measuring.
        const float cell = static_cast<float>(font.size) * static_cast<float>(std::max(h, v));
        const UnitBox near{x - cell - reading::kApart, y - cell - reading::kApart,
                           x + cell * static_cast<float>(text.size() + 1) + reading::kApart,
                           y + 2 * cell + reading::kApart};
        auto meets = [&](const UnitBox& ink, Offset at) {
            return ink.x0 + at.dx < near.x1 && near.x0 < ink.x1 + at.dx && ink.y0 + at.dy < near.y1 &&
                   near.y0 < ink.y1 + at.dy;
        };
        if (std::any_of(store_.begin(), store_.end(), [&](const auto& l) { return meets(l->ink, l->at); })) {
            makeWayForText(canvas_.textInk(text, x, y, h, v, font), [&] { drawShape(shape); });
            return;
        }
    }
    perform(box, std::move(shape));
    // A text's cells start at x: its leading minus is where "-" alone stands.
    if (haloDepth_ > 0 && text.starts_with('-')) held_.back().minus = canvas_.textInk("-", x, y, h, v, font);
}

void CanvasRuntime::connect(Meaning m, Colour colour, std::span<const Point> points) {
    if (hidden()) return;
    perform(boxOf(points, width_), PolyShape{m, paletteIndex(colour), -1, width_, lineRole(),
                                             std::vector<Point>(points.begin(), points.end())});
}

void CanvasRuntime::connectFilled(Meaning m, Colour outline, Colour fill, std::span<const Point> points) {
    if (hidden()) return;
    perform(boxOf(points, width_),
            PolyShape{m, paletteIndex(outline), paletteIndex(fill), width_, LineRole::meaning,
                      std::vector<Point>(points.begin(), points.end())});
}

void CanvasRuntime::traceShape(const CanvasShape& shape) {
    if (const auto* t = std::get_if<TextShape>(&shape)) {
        if (auto* trace = traceOp())
            *trace << "text " << traceNumber(t->x) << ' ' << traceNumber(t->y) << ' ' << t->h << ' ' << t->v
                   << ' ' << t->colour << ' ' << t->font.face << ' ' << t->font.size << ' '
                   << (t->font.bold ? 1 : 0) << ' ' << (t->font.italic ? 1 : 0) << ' ' << t->text << '\n';
    } else if (const auto* a = std::get_if<ArcShape>(&shape)) {
        traceCircle(a->meaning, a->x, a->y, a->r, a->colour, a->start, a->end, a->filled, a->fill, a->width);
    } else if (const auto* l = std::get_if<LineShape>(&shape)) {
        if (auto* trace = traceOp(l->meaning))
            *trace << "line " << traceNumber(l->x1) << ' ' << traceNumber(l->y1) << ' ' << traceNumber(l->x2)
                   << ' ' << traceNumber(l->y2) << ' ' << l->colour << ' ' << static_cast<int>(l->kind) << ' '
                   << l->fill << ' ' << l->width << '\n';
    } else if (const auto* p = std::get_if<PolyShape>(&shape)) {
        if (auto* trace = traceOp(p->meaning)) {
            if (p->fill >= 0)
                *trace << "fpoly " << p->colour << ' ' << p->fill << ' ';
            else
                *trace << "poly " << p->colour << ' ';
            *trace << p->width << ' ' << p->points.size();
            for (const Point& q : p->points) *trace << ' ' << traceNumber(q.x) << ' ' << traceNumber(q.y);
            *trace << '\n';
        }
    }
}

void CanvasRuntime::cls() {
    // Whatever an open label held would have been painted over.
    held_.clear();
    store_.clear();
    graphs_.clear();
    things_.clear();
    canvas_.clear();
    if (trace_) *trace_ << "cls\n";
    drew();
}

std::ostream* CanvasRuntime::traceOp() { return trace_; }

void CanvasRuntime::heardCanvas() {
    const CanvasNews& news = canvas_.news();
    labels_.hear(news.events);
    store_.hear(news);
    canvas_.clearNews();
}

std::ostream* CanvasRuntime::traceOp(Meaning m) {
    std::ostream* out = traceOp();
    if (out) *out << "meaning " << meaningName(m) << '\n';
    return out;
}

// A label shows in the trace only around the operations it holds: "halo on"
// before the first, "halo off" after the last.
void CanvasRuntime::beginHalo(Placing placing, const Anchor& anchor) {
    if (haloDepth_++ == 0) placing_ = placing, anchor_ = anchor;
}

bool CanvasRuntime::numberText(const std::vector<LabelOp>& ops) {
    bool digit = false;
    for (const LabelOp& op : ops) {
        if (const auto* l = std::get_if<LineShape>(&op.shape); l && l->meaning == Meaning::sign) continue;
        const std::string_view t = op.text();
        if (t.empty() || t.find_first_not_of("-.0123456789") != std::string_view::npos) return false;
        digit = digit || t.find_first_of("0123456789") != std::string_view::npos;
    }
    return digit;
}

std::vector<UnitBox> CanvasRuntime::partsOf(const std::vector<LabelOp>& ops) {
    std::vector<UnitBox> parts;
    for (const LabelOp& op : ops) {
        if (!op.box.empty()) parts.push_back(op.box);
        if (!op.minus.empty()) parts.push_back(op.minus);
    }
    return parts;
}

void CanvasRuntime::moveAsked(std::vector<LabelOp>& ops, UnitBox& ink, Offset by) {
    auto moved = [&](const UnitBox& b) {
        return b.empty() ? b : UnitBox{b.x0 + by.dx, b.y0 + by.dy, b.x1 + by.dx, b.y1 + by.dy};
    };
    for (LabelOp& op : ops) {
        op.box = moved(op.box);
        op.minus = moved(op.minus);
        op.shape = movedShape(op.shape, by.dx, by.dy, -1);
    }
    ink = moved(ink);
}

void CanvasRuntime::markLaid(const Anchor& mark) {
    auto origins = [&](bool away) {
        std::vector<Label*> out;
        for (const auto& l : store_)
            if (l->anchor.kind == Anchor::Kind::origin && !l->yields() && labels_.labelStands(l->id) &&
                choice_.readsAway(l->anchor, l->ink, l->at) == away)
                out.push_back(l.get());
        return out;
    };
    const std::vector<Label*> before = origins(false);
    things_.anchors.push_back(mark);
    // Only to a place that reads as the origin's: where none does, it stays.
    for (Label* p : origins(true))
        if (std::find(before.begin(), before.end(), p) != before.end()) {
            const Offset was = p->at;
            liftLabel(*p);
            p->at = choice_.place(p->anchor, p->ink, partsOf(p->ops), false, was);
            if (choice_.readsAway(p->anchor, p->ink, p->at)) p->at = was;
            p->id = drawLabel(p->ops, p->at, p);
        }
}

void CanvasRuntime::endHalo() {
    if (haloDepth_ == 0 || --haloDepth_ > 0 || held_.empty()) return;
    // A traced line's name goes in along its line only where an axis letter
    // hides its end: elsewhere its end is seen, and it stands by it.
    if (anchor_.inward && !endUnderLetter(anchor_, things_.letters)) anchor_.inward.reset();
    anchor_.number = numberText(held_);
    if (anchor_.kind == Anchor::Kind::mark)
        markLaid(anchor_);
    else if (anchor_.kind != Anchor::Kind::asked)
        things_.anchors.push_back(anchor_);
    std::vector<LabelOp> ops = std::move(held_);
    held_.clear();
    UnitBox ink;
    for (const LabelOp& op : ops) {
        if (op.box.empty()) continue;
        ink = ink.empty() ? op.box
                          : UnitBox{std::min(ink.x0, op.box.x0), std::min(ink.y0, op.box.y0),
                                    std::max(ink.x1, op.box.x1), std::max(ink.y1, op.box.y1)};
    }
    // A label that makes its own first place (a marked value) is taken as
    // asked for there: its later places and its highlights count from it.
    if (placing_ == Placing::movable) {
        const Offset own = ownPlace(anchor_, ink);
        if (own.dx != 0 || own.dy != 0) moveAsked(ops, ink, own);
    }
    Offset at{};
    // A topic that never clears the screen would otherwise keep every label
    // an erase took away.
    if (placing_ == Placing::movable || placing_ == Placing::reference)
        store_.eraseIf([&](const Label& p) { return !p.yields() && !labels_.labelStands(p.id); });
    if (placing_ == Placing::movable && !ink.empty()) {
        auto sameOp = [](const LabelOp& a, const LabelOp& b) {
            return a.text() == b.text() && std::fabs(a.box.x0 - b.box.x0) < 0.5f &&
                   std::fabs(a.box.y0 - b.box.y0) < 0.5f && std::fabs(a.box.x1 - b.box.x1) < 0.5f &&
                   std::fabs(a.box.y1 - b.box.y1) < 0.5f;
        };
        // The same text, or a part of it (a highlight of one of its glyphs),
        // asked for where that part was.
        auto same = [&](const auto& p) {
            return !p->yields() && std::all_of(ops.begin(), ops.end(), [&](const LabelOp& op) {
                return std::any_of(p->ops.begin(), p->ops.end(),
                                   [&](const LabelOp& q) { return sameOp(op, q); });
            });
        };
        // Only while the first still stands: once gone, its place is taken afresh.
        const auto again = std::find_if(store_.begin(), store_.end(), same);
        if (again != store_.end()) {
            at = (*again)->at;
        } else {
            at = choice_.place(anchor_, ink, partsOf(ops), true);
            Label& l = store_.add({placing_, std::move(ops), ink, anchor_, at});
            l.id = drawLabel(l.ops, at, &l);
            return;
        }
    }
    if (placing_ == Placing::letter && !ink.empty()) {
        // The letter stays where the lesson puts it: the labels standing too
        // near it step to their next places.
        auto near = [&](const Anchor&, const UnitBox& l, Offset o) {
            return !LabelLayer::clearOfLetter({l.x0 + o.dx, l.y0 + o.dy, l.x1 + o.dx, l.y1 + o.dy}, ink);
        };
        stepAside(near, [&] { labels_.letterLaid(drawLabel(ops, at)); });
        things_.letters.push_back(ink);
        return;
    }
    // A scale number written after the axis letters (a plane numbered
    // later) steps off them as it would have for a letter written after it.
    if (placing_ == Placing::yielding && !ink.empty() && labels_.byLetter(ink))
        at = choice_.place(anchor_, ink, partsOf(ops), false);
    if ((placing_ == Placing::yielding || placing_ == Placing::reference) && !ink.empty()) {
        Label& l = store_.add({placing_, std::move(ops), ink, anchor_, at});
        l.id = drawLabel(l.ops, at, &l);
    } else {
        drawLabel(ops, at);
    }
}

void CanvasRuntime::placeAgain(Label& l, bool mayStay) {
    l.at =
        choice_.place(l.anchor, l.ink, partsOf(l.ops), false, mayStay ? std::optional(l.at) : std::nullopt);
    // A scale number with no free place by its tick that hides no graph
    // says so, where the trace is read: the checks count it apart.
    const bool crowded =
        trace_ && l.anchor.kind == Anchor::Kind::tick &&
        (choice_.hides(l.anchor, l.ink, l.at) != 0 || !labels_.freeAt(l.ink, partsOf(l.ops), l.at, false));
    if (crowded) *trace_ << "crowded\n";
    l.id = drawLabel(l.ops, l.at, &l);
}

int CanvasRuntime::drawLabel(const std::vector<LabelOp>& ops, Offset at, Label* kept) {
    if (!canvas_.news().empty()) heardCanvas();
    std::vector<CanvasShape> shapes;
    for (const LabelOp& op : ops) shapes.push_back(movedShape(op.shape, at.dx, at.dy, -1));
    LabelLayer::Pixels beneath;
    const int id = labels_.lay(shapes, kept ? &beneath : nullptr);
    if (id != 0) {
        // What the labels that no longer stand took is not to be given back:
        // a label erased with its screen (a random problem redrawn in place)
        // is never lifted.
        for (const auto& l : store_)
            if ((!l->taken.empty() || !l->beneath.empty()) && labels_.leftNoTrace(*l))
                l->taken.clear(), l->beneath.clear();
        // What its grounds took goes to it.
        if (kept) kept->id = id, kept->beneath = std::move(beneath);
        heardCanvas();
    }
    if (trace_) *trace_ << "halo on\n";
    for (const CanvasShape& shape : shapes) {
        traceShape(shape);
        drew();
    }
    if (trace_) *trace_ << "halo off\n";
    // A label that laid no ink (wholly off the canvas) is no label: it must
    // not take the number of the one before, or lifting it would lift that.
    return id;
}

void CanvasRuntime::liftLabel(Label& l) {
    for (const LabelOp& op : l.ops) drawShape(movedShape(op.shape, l.at.dx, l.at.dy, kBackground));
    labels_.liftLabel(l);
}

// A point drawn over a yielding label (a scale number under a point on the
// axis) or the origin's "0": the label is erased, the point drawn, and the
// label drawn again at the first place around its anchor where it meets
// neither, so that both read.
void CanvasRuntime::makeWayFor(const UnitBox& point, const ReadingBefore& before,
                               const std::function<void()>& drawPoint) {
    // A scale number keeps its ground clear; the origin's "0" steps aside
    // only for a dot over its ink (one at the origin may touch its corner).
    const float m = Canvas::kGroundMargin;
    auto meets = [&](const UnitBox& ink, Offset at) {
        const UnitBox b{ink.x0 + at.dx - m, ink.y0 + at.dy - m, ink.x1 + at.dx + m, ink.y1 + at.dy + m};
        return b.x0 < point.x1 && point.x0 < b.x1 && b.y0 < point.y1 && point.y0 < b.y1;
    };
    auto covers = [&](const UnitBox& ink, Offset at) {
        const float cx = (point.x0 + point.x1) / 2, cy = (point.y0 + point.y1) / 2,
                    r = (point.x1 - point.x0) / 2;
        const float ox = std::max({ink.x0 + at.dx - cx, 0.0f, cx - ink.x1 - at.dx}),
                    oy = std::max({ink.y0 + at.dy - cy, 0.0f, cy - ink.y1 - at.dy});
        // Over its ink by more than a corner's touch: by its edge, or over
        // a square of a few units of the box.
        constexpr float kCorner = 20;
        const float across = std::min(ink.x1 + at.dx, point.x1) - std::max(ink.x0 + at.dx, point.x0),
                    down = std::min(ink.y1 + at.dy, point.y1) - std::max(ink.y0 + at.dy, point.y0);
        return std::hypot(ox, oy) < r - 2 || (across > 0 && down > 0 && across * down > kCorner);
    };
    // Nor does a scale number's minus stay by the point.
    auto byMinus = [&](const Label& y) { return LabelLayer::minusNearDot(partsOf(y.ops), point, y.at); };
    // And a scale number or the origin's "0" the dot leaves reading as its
    // value ("5" just over an intercept at 4; "0" by an intercept's dot, "the
    // dot is the origin") steps where it reads as its own, staying where no
    // place does better; one that read so before stays.
    auto readsAsDots = [&](const Label& l) {
        return labels_.labelStands(l.id) && readingLost(before, l.anchor, l.ink, l.at);
    };
    std::vector<Label*> moving, origins, misread;
    for (const auto& l : store_)
        if (l->yields() && (meets(l->ink, l->at) || byMinus(*l))) moving.push_back(l.get());
    for (const auto& l : store_)
        if (!l->yields() && l->anchor.kind == Anchor::Kind::origin && covers(l->ink, l->at) &&
            labels_.labelStands(l->id))
            origins.push_back(l.get());
    for (const auto& l : store_)
        if (std::find(moving.begin(), moving.end(), l.get()) == moving.end() &&
            std::find(origins.begin(), origins.end(), l.get()) == origins.end() && readsAsDots(*l))
            misread.push_back(l.get());
    for (Label* y : moving) liftLabel(*y);
    for (Label* p : origins) liftLabel(*p);
    for (Label* p : misread) liftLabel(*p);
    drawPoint();
    for (Label* y : moving) {
        placeAgain(*y);
        store_.toBack(y);
    }
    for (Label* p : origins) placeAgain(*p);
    for (Label* p : misread) {
        placeAgain(*p, true);
        if (p->yields()) store_.toBack(p);
    }
}

// A row of working written after a label, too near it to read apart (a
// unit after its number, "12cm" before a value "−2"): the label steps to
// the first place around its anchor that keeps clear of the text too.
void CanvasRuntime::makeWayForText(const UnitBox& ink, const std::function<void()>& drawText) {
    const float m = Canvas::kGroundMargin;
    auto crowded = [&](const Anchor&, const UnitBox& label, Offset at) {
        const UnitBox l{label.x0 + at.dx, label.y0 + at.dy, label.x1 + at.dx, label.y1 + at.dy};
        const bool onGround =
            l.x0 - m < ink.x1 && ink.x0 < l.x1 + m && l.y0 - m < ink.y1 && ink.y0 < l.y1 + m;
        return onGround || !LabelLayer::readApart(l, ink);
    };
    if (ink.empty())
        drawText();
    else
        stepAside(crowded, drawText);
}

// A line of meaning drawn later through a label that may move (a slope
// arrow over a point's label, an arrow along a scale number's grid line):
// the label is erased, the line drawn, and the label drawn again at the
// nearest place it meets neither, as a label drawn after the line would
// stand.
void CanvasRuntime::makeWayForLine(float x1, float y1, float x2, float y2, float half,
                                   const std::function<void()>& drawLine) {
    auto crossed = [&](const Anchor&, const UnitBox& ink, Offset at) {
        // The segment, half wide, through the moved ink.
        const UnitBox grown{ink.x0 + at.dx - half, ink.y0 + at.dy - half, ink.x1 + at.dx + half,
                            ink.y1 + at.dy + half};
        return clipSegment(x1, y1, x2, y2, grown, EdgeTouch::misses).has_value();
    };
    stepAside(crossed, drawLine);
}

void CanvasRuntime::stepAside(const Meets& meets, const std::function<void()>& draw, bool mayStay) {
    std::vector<Label*> moving, yielding;
    for (const auto& l : store_)
        if (!l->yields() && labels_.labelStands(l->id) && meets(l->anchor, l->ink, l->at))
            moving.push_back(l.get());
    for (const auto& l : store_)
        if (l->yields() && meets(l->anchor, l->ink, l->at)) yielding.push_back(l.get());
    for (Label* p : moving) liftLabel(*p);
    for (Label* y : yielding) liftLabel(*y);
    draw();
    for (Label* p : moving) placeAgain(*p, mayStay);
    for (Label* y : yielding) {
        placeAgain(*y, mayStay);
        store_.toBack(y);
    }
}

float CanvasRuntime::rnd() {
    // 24 random bits: exactly representable, never 1.
    return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace rt
