// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_reading.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "runtime/label_reads.h"
#include "runtime/reading_rules.h"

namespace lesson::testing {

namespace rr = rt::reading;
using Mark = rt::LineState;

void PixelBox::add(int x, int y) { add(PixelBox{x, y, x + 1, y + 1}); }
void PixelBox::add(const PixelBox& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

PixelSet::PixelSet(PixelBox box) : box_(box) {
    if (!box.empty()) bits_.assign(static_cast<std::size_t>(box.x1 - box.x0) * (box.y1 - box.y0), 0);
}

void PixelSet::set(int x, int y) {
    if (!box_.holds(x, y)) {
        PixelBox b = box_;
        b.add(x, y);
        PixelSet grown(b);
        each([&](int px, int py) { grown.set(px, py); });
        *this = std::move(grown);
    }
    auto& bit = bits_[static_cast<std::size_t>(y - box_.y0) * w() + (x - box_.x0)];
    count_ += bit == 0;
    bit = 1;
}

void PixelSet::add(const PixelSet& o) {
    if (o.empty()) return;
    if (box_.empty()) {
        *this = o;
        return;
    }
    PixelBox b = box_;
    b.add(o.box_);
    if (b.x0 != box_.x0 || b.y0 != box_.y0 || b.x1 != box_.x1 || b.y1 != box_.y1) {
        PixelSet grown(b);
        each([&](int x, int y) { grown.set(x, y); });
        *this = std::move(grown);
    }
    o.each([&](int x, int y) { set(x, y); });
}

PixelBox PixelSet::extent() const {
    PixelBox e;
    each([&](int x, int y) { e.add(x, y); });
    return e;
}

// ---- The picture --------------------------------------------------------------------------

Picture::Picture(rt::Canvas& canvas)
    : canvas_(canvas), pixels_(canvas.pixels()), stride_(canvas.stride()), scale_(canvas.scale()) {}

bool Picture::ink(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
    for (int dy = 0; dy < scale_; ++dy) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            pixels_ + static_cast<std::size_t>(y * scale_ + dy) * static_cast<std::size_t>(stride_));
        for (int dx = 0; dx < scale_; ++dx)
            if ((row[x * scale_ + dx] & 0xFFFFFF) != 0xFFFFFF) return true;
    }
    return false;
}

Mark Picture::line(int x, int y) const {
    auto rank = [](Mark m) {
        if (m == Mark::clearedMeaning) return 4;
        if (m == Mark::clearedGivesWay) return 3;
        if (m == Mark::meaning) return 2;
        return rt::givesWay(m) ? 1 : 0;
    };
    Mark best = Mark::none;
    for (int dy = 0; dy < scale_; ++dy)
        for (int dx = 0; dx < scale_; ++dx) {
            const Mark m = canvas_.lineAt(x * scale_ + dx, y * scale_ + dy);
            if (rank(m) > rank(best)) best = m;
        }
    return best;
}

// ---- One operation's own ink --------------------------------------------------------------

namespace {

constexpr int kPage = rt::paletteIndex(rt::Colour::white);

rt::TextStyle styleOf(const Glyph& g) { return rt::TextStyle{g.face, g.size, g.bold, g.italic}; }

// A page of the scale's own, where one operation at a time is drawn, read
// and painted over again.
rt::Canvas& scratch(int scale) {
    static std::map<int, std::unique_ptr<rt::Canvas>> pages;
    auto& c = pages[scale];
    if (!c) c = std::make_unique<rt::Canvas>(scale);
    return *c;
}

// The meaning the trace gave the record's shape, or fallback where it gave none.
rt::Meaning meaningOf(const TraceRecord& r, rt::Meaning fallback) {
    return rt::meaningNamed(r.meaning).value_or(fallback);
}

PixelSet drawnInk(const TraceRecord& r, int scale) {
    rt::Canvas& c = scratch(scale);
    rt::UnitBox box;
    switch (r.kind) {
        case TraceRecord::Kind::glyph: {
            const Glyph& g = r.glyph;
            box = c.textInk(g.text, g.x, g.y, g.h, g.v, styleOf(g));
            if (box.empty()) return {};
            c.symbol(g.text, g.x, g.y, g.h, g.v, 0, styleOf(g));
            break;
        }
        case TraceRecord::Kind::segment: {
            const Segment& s = r.segment;
            const float h = static_cast<float>(std::max(1, s.width));
            box = {std::min(s.x1, s.x2) - h, std::min(s.y1, s.y2) - h, std::max(s.x1, s.x2) + h,
                   std::max(s.y1, s.y2) + h};
            if (s.kind == segmentKind::filledBox)
                c.filledBox(meaningOf(r, rt::Meaning::panel), s.x1, s.y1, s.x2, s.y2, 0, 0, s.width);
            else if (s.kind == segmentKind::box)
                c.box(meaningOf(r, rt::Meaning::frame), s.x1, s.y1, s.x2, s.y2, 0, s.width);
            else
                c.segment(meaningOf(r, rt::Meaning::guide), s.x1, s.y1, s.x2, s.y2, 0, s.width);
            break;
        }
        case TraceRecord::Kind::dot: {
            const Dot& d = r.dot;
            const float reach = std::fabs(d.r) + static_cast<float>(std::max(1, d.width));
            box = {d.x - reach, d.y - reach, d.x + reach, d.y + reach};
            c.circle(meaningOf(r, rt::Meaning::outline), d.x, d.y, d.r, 0, d.start, d.end, d.filled,
                     d.fillColour ? 0 : -1, d.width);
            break;
        }
        default:
            return {};
    }
    const PixelBox view{static_cast<int>(std::floor(box.x0)) - 1, static_cast<int>(std::floor(box.y0)) - 1,
                        static_cast<int>(std::ceil(box.x1)) + 1, static_cast<int>(std::ceil(box.y1)) + 1};
    Picture page(c);
    PixelSet out(view);
    for (int y = std::max(0, view.y0); y < std::min(Picture::kHeight, view.y1); ++y)
        for (int x = std::max(0, view.x0); x < std::min(Picture::kWidth, view.x1); ++x)
            if (page.ink(x, y)) out.set(x, y);
    c.filledBox(rt::Meaning::panel, static_cast<float>(view.x0 - 2), static_cast<float>(view.y0 - 2),
                static_cast<float>(view.x1 + 2), static_cast<float>(view.y1 + 2), kPage, kPage, 1);
    return out;
}

}  // namespace

PixelSet inkOf(const TraceRecord& r, int scale) {
    // Texts repeat from screen to screen and seed to seed.
    static std::unordered_map<std::string, PixelSet> cache;
    std::string key = std::to_string(scale) + " " + r.line;
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    PixelSet ink = drawnInk(r, scale);
    if (cache.size() > 20000) cache.clear();
    cache.emplace(std::move(key), ink);
    return ink;
}

std::string PictureBreach::key() const {
    std::ostringstream s;
    s << rule << "|" << subject << "|" << other << "|" << at.x0 << "," << at.y0;
    return s.str();
}
std::string PictureBreach::onScreen() const { return key() + "|" + std::to_string(screen); }

// ---- What the screen holds, from the trace ------------------------------------------------

namespace {

// A text as a pupil reads it: a label (what one halo held), a scale number,
// an axis letter, a unit or the lesson's own text.
struct Text {
    enum class Kind { label, scale, axisLetter, unit, text } kind = Kind::text;
    std::string text;
    Colour colour = ink::text;
    PixelSet ink;                   // its own ink
    std::vector<PixelSet> minuses;  // its minuses' own ink
    float x = 0, y = 0;             // where its first glyph stands
    int drawn = 0;                  // the erase count when drawn
    int names = -1;                 // the graph a label names, if it names one
    int arrow = -1;                 // the arrow a value names, if it names one
    // A scale number the canvas found no place for by its tick that hides
    // no graph ("crowded" before its label): its breaches count apart.
    bool crowded = false;
    bool number() const { return text.find_first_of("0123456789") != std::string::npos; }
    bool placed() const { return kind == Kind::label || kind == Kind::scale; }
};

// A line as drawn: a polyline of a pen width.
struct Line {
    std::vector<rt::Point> points;
    float half = 0.5f;
    int drawn = 0;
    bool dots = false;  // a chain of pen dots (a graph)
    std::optional<Colour> colour;
    int graph = -1;  // a graph's number on its screen
};

// A point, a ring or an arrow head.
struct Spot {
    PixelSet ink;
    bool dot = false;
};

bool isScaleNumber(const Glyph& g) {
    return g.h == 2 && g.v == 1 && (g.size == 26 || g.size == 30) &&
           g.text.find_first_not_of("-.0123456789") == std::string::npos;
}
bool isAxisLetter(const Glyph& g) {
    return g.bold && ((g.text == "x" && g.face == "Times New Roman" && g.h == 3 && g.v == 2) ||
                      (g.text == "y" && g.h == 2 && g.v == 1 && (g.size == 26 || g.size == 30)));
}
bool isUnit(const std::string& t) {
    static const std::set<std::string> units{"km", "cm", "cm²", "m", "分", "時", "℃", "L", "g", "円", "秒"};
    return units.contains(t);
}
bool isMinusText(const std::string& ch) { return ch == "-" || ch == "−" || ch == "－"; }
// A maths text's minus, drawn as a stroke.
bool isMinusStroke(const Segment& s) {
    return s.kind == segmentKind::line && s.width >= 3 && s.y1 == s.y2 && std::fabs(s.x2 - s.x1) <= 24 &&
           s.colour != ink::page;
}

// The minuses of a glyph's text, each as its own ink: the first character
// stands at the glyph's place, the rest a cell on each.
void minusesOf(const TraceRecord& r, int scale, std::vector<PixelSet>& out) {
    const Glyph& g = r.glyph;
    float pen = g.x;
    for (std::size_t i = 0; i < g.text.size();) {
        const auto lead = static_cast<unsigned char>(g.text[i]);
        const std::size_t n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        const std::string ch = g.text.substr(i, n);
        if (isMinusText(ch)) {
            if (g.text == ch) {
                out.push_back(inkOf(r, scale));
            } else {
                TraceRecord one = r;
                one.glyph.text = ch;
                one.glyph.x = pen;
                std::ostringstream line;
                line << "minus " << pen << " " << g.y << " " << g.h << " " << g.v << " " << g.face << " "
                     << g.size << " " << g.bold << g.italic << " " << ch;
                one.line = line.str();
                out.push_back(inkOf(one, scale));
            }
        }
        pen += static_cast<float>(n == 1 ? g.size / 2 : g.size) * static_cast<float>(g.h);
        i += n;
    }
}

float distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

}  // namespace

struct PictureReader::Screen {
    explicit Screen(int scale) : scale(scale) {}
    int scale;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Spot> spots;
    // Erases by a box so far, and for each pixel the number of the last
    // that covered it: a line drawn before that is cut there.
    int erased = 0;
    std::vector<int> erasedAt =
        std::vector<int>(static_cast<std::size_t>(Picture::kWidth) * Picture::kHeight, 0);
    bool erasedAny = false;
    std::vector<PixelBox> bars;  // fractions' bars
    std::optional<PixelBox> lastBar;
    // A label being read: its records.
    bool halo = false;
    bool crowded = false;  // the next label was laid crowded
    std::vector<TraceRecord> held;
    bool drewSinceWait = false;
    std::pair<int, int> topic{0, 0};  // chapter and item drawing now; none before the first
    // The screens cleared so far, and what the present one drew (FNV-1a).
    int screens = 0;
    std::uint64_t drawn = kFnvBasis;
    static constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;
    void fingerprint(std::string_view line) {
        for (const char c : line) drawn = (drawn ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        drawn = (drawn ^ '\n') * 1099511628211ull;
    }
    // Glyphs erased one after another, side by side: one label taken off.
    PixelBox glyphErases;
    // A graph's chain of pen dots, numbered; the one just drawn, and the one
    // a label drawn right after it follows (which it names, if in its colour).
    int graphs = 0;
    int lastGraph = -1, labelFollows = -1;
    // The graphs that labels taken off named, by their text: a label drawn
    // again elsewhere (stepping aside for a later graph) still names its own.
    std::map<std::string, int> liftedNames;
    // The arrows (a shaft with its head at `to`), numbered from 0 on each
    // screen; a value drawn as a label in an arrow's colour names the first
    // arrow of that colour not yet named. A value taken off and drawn again
    // still names its own.
    struct Arrow {
        rt::Point from, to;
        Colour colour;
        int drawn = 0;
        bool named = false;
    };
    std::vector<Arrow> arrows;
    std::map<std::string, int> liftedArrows;

    void clear() {
        texts.clear();
        lines.clear();
        spots.clear();
        if (erasedAny) std::fill(erasedAt.begin(), erasedAt.end(), 0);
        erasedAny = false;
        erased = 0;
        bars.clear();
        lastBar.reset();
        liftedNames.clear();
        arrows.clear();
        liftedArrows.clear();
    }

    // A head's stroke or fill drawn at the end of a shaft just drawn in its
    // colour makes that shaft an arrow.
    void headAt(rt::Point tip, Colour colour, float headLength) {
        for (std::size_t k = lines.size(), seen = 0; k-- > 0 && seen < 3; ++seen) {
            const Line& l = lines[k];
            if (l.dots || l.points.size() != 2 || l.colour != colour || l.drawn != erased) continue;
            const rt::Point a = l.points[0], b = l.points[1];
            if (distance(b.x, b.y, tip.x, tip.y) > 1 || distance(a.x, a.y, b.x, b.y) <= 2 * headLength)
                continue;
            if (!arrows.empty() && distance(arrows.back().to.x, arrows.back().to.y, tip.x, tip.y) <= 1 &&
                arrows.back().colour == colour)
                return;
            arrows.push_back({a, b, colour, erased});
            // A letter drawn as a label just before in the arrow's colour
            // names it (Kestrel 4-6's "b" by the intercept's shift).
            if (!texts.empty()) {
                Text& t = texts.back();
                if (t.kind == Text::Kind::label && t.colour == colour && t.arrow < 0 && t.names < 0 &&
                    !t.number() && t.drawn == erased && t.text.size() <= 2) {
                    t.arrow = static_cast<int>(arrows.size()) - 1;
                    arrows.back().named = true;
                }
            }
            return;
        }
    }

    void add(const TraceRecord& r) {
        if (r.line == "crowded") {
            crowded = true;
            return;
        }
        // "topic C I": the topic that draws what follows.
        if (r.line.starts_with("topic ")) {
            std::istringstream in(r.line.substr(6));
            in >> topic.first >> topic.second;
            return;
        }
        if (r.line == "halo on") {
            halo = true;
            held.clear();
            labelFollows = lastGraph;
            return;
        }
        if (r.line == "halo off") {
            halo = false;
            closeLabel();
            return;
        }
        if (r.kind == TraceRecord::Kind::key || r.kind == TraceRecord::Kind::other ||
            r.kind == TraceRecord::Kind::end || r.kind == TraceRecord::Kind::error)
            return;
        // The status line's prompt, redrawn at every wait, changes no screen this reads.
        drewSinceWait = drewSinceWait || r.kind == TraceRecord::Kind::cls || !inStatusBand(r);
        if (r.kind == TraceRecord::Kind::cls) {
            ++screens;
            drawn = kFnvBasis;
        } else if (!inStatusBand(r)) {
            fingerprint(r.line);
        }
        if (halo) {
            held.push_back(r);
            return;
        }
        if (!(r.kind == TraceRecord::Kind::dot && isPenDot(r.dot))) lastGraph = -1;
        // A label taken off a glyph (or a sign's stroke) at a time: the
        // erases one after another take what their joined box covers.
        const bool erasing = (r.kind == TraceRecord::Kind::glyph && r.glyph.colour == ink::page) ||
                             (r.kind == TraceRecord::Kind::segment && r.segment.colour == ink::page &&
                              r.segment.kind == segmentKind::line);
        if (!erasing) glyphErases = {};
        switch (r.kind) {
            case TraceRecord::Kind::cls:
                clear();
                break;
            case TraceRecord::Kind::glyph:
                addGlyph(r);
                break;
            case TraceRecord::Kind::segment:
                addSegment(r);
                if (erasing) joinErase(inkOf(r, scale).extent());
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

    static bool isPenDot(const Dot& d) {
        return d.start == 0 && d.end == 0 && std::fabs(d.r) <= 2 && d.colour != ink::page &&
               !(d.filled && d.fillColour == ink::page);
    }

    // The upright of a plus, drawn just after its bar, across the bar's middle.
    static bool isPlusUpright(const Segment& s, const PixelSet& bar) {
        if (s.width < 3 || s.x1 != s.x2 || std::fabs(s.y2 - s.y1) > 24) return false;
        const PixelBox m = bar.extent();
        return std::fabs(static_cast<float>(m.x0 + m.x1) / 2 - s.x1) <= 3;
    }

    static bool inStatusBand(const TraceRecord& r) {
        const float top = rr::kStatusTop - rr::kStacked - 8;
        switch (r.kind) {
            case TraceRecord::Kind::glyph:
                return r.glyph.y >= top;
            case TraceRecord::Kind::segment:
                return std::min(r.segment.y1, r.segment.y2) >= top;
            case TraceRecord::Kind::dot:
                return r.dot.y - std::fabs(r.dot.r) >= top;
            default:
                return false;
        }
    }

    void closeLabel() {
        // A label erased by drawing it again in the page's colour.
        if (!held.empty() && std::all_of(held.begin(), held.end(), [](const TraceRecord& r) {
                return (r.kind == TraceRecord::Kind::glyph && r.glyph.colour == ink::page) ||
                       (r.kind == TraceRecord::Kind::segment && r.segment.colour == ink::page) ||
                       (r.kind == TraceRecord::Kind::dot && r.dot.colour == ink::page);
            })) {
            PixelBox e;
            for (const TraceRecord& r : held) e.add(inkOf(r, scale).extent());
            held.clear();
            if (!e.empty())
                cover({static_cast<float>(e.x0), static_cast<float>(e.y0), static_cast<float>(e.x1),
                       static_cast<float>(e.y1)},
                      false);
            return;
        }
        Text t;
        t.kind = Text::Kind::label;
        bool scaleOnly = true, first = true, axisLetter = false;
        std::vector<std::pair<float, std::string>> parts;
        for (const TraceRecord& r : held) {
            if (r.kind == TraceRecord::Kind::glyph) {
                const Glyph& g = r.glyph;
                if (first) t.x = g.x, t.y = g.y, axisLetter = isAxisLetter(g);
                first = false;
                scaleOnly = scaleOnly && isScaleNumber(g);
                t.colour = g.colour;
                t.ink.add(inkOf(r, scale));
                minusesOf(r, scale, t.minuses);
                parts.emplace_back(g.x, g.text);
            } else if (r.kind == TraceRecord::Kind::segment || r.kind == TraceRecord::Kind::dot) {
                const PixelSet ink = inkOf(r, scale);
                t.ink.add(ink);
                if (r.kind == TraceRecord::Kind::segment && isMinusStroke(r.segment)) {
                    t.minuses.push_back(ink);
                    parts.emplace_back(std::min(r.segment.x1, r.segment.x2), "-");
                    scaleOnly = false;
                } else if (r.kind == TraceRecord::Kind::segment && !parts.empty() &&
                           parts.back().second == "-" && isPlusUpright(r.segment, t.minuses.back())) {
                    // That bar was a plus's, no minus.
                    t.minuses.pop_back();
                    parts.back().second = "+";
                }
            }
        }
        held.clear();
        if (t.ink.empty()) return;
        std::stable_sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (const auto& p : parts) t.text += p.second;
        if (scaleOnly && !parts.empty()) t.kind = Text::Kind::scale;
        if (axisLetter && parts.size() == 1) t.kind = Text::Kind::axisLetter;
        // A label in the colour of the graph drawn just before it names that
        // graph, unless it is a value (a number, a length).
        const bool value = t.text.find_first_not_of("-.0123456789") == std::string::npos ||
                           std::any_of(parts.begin(), parts.end(), [](auto& p) { return isUnit(p.second); });
        if (const auto lifted = liftedNames.find(t.text); lifted != liftedNames.end()) {
            t.names = lifted->second;
            liftedNames.erase(lifted);
        } else if (labelFollows >= 0 && !value && t.kind == Text::Kind::label) {
            for (const Line& l : lines)
                if (l.graph == labelFollows && l.colour == t.colour) t.names = l.graph;
        }
        labelFollows = -1;
        if (const auto lifted = liftedArrows.find(t.text); lifted != liftedArrows.end()) {
            t.arrow = lifted->second;
            liftedArrows.erase(lifted);
        } else if (t.kind == Text::Kind::label && t.number()) {
            for (std::size_t k = 0; k < arrows.size(); ++k)
                if (!arrows[k].named && arrows[k].colour == t.colour && arrows[k].drawn == erased) {
                    arrows[k].named = true;
                    t.arrow = static_cast<int>(k);
                    break;
                }
        }
        t.drawn = erased;
        t.crowded = std::exchange(crowded, false);
        texts.push_back(std::move(t));
    }

    // An erase of a glyph or a sign's stroke, joined to those just before it
    // on the same row, a glyph's width apart at most.
    void joinErase(const PixelBox& e0) {
        if (e0.empty()) return;
        const PixelBox& run = glyphErases;
        const bool sameRow = !run.empty() && e0.y0 < run.y1 + 8 && run.y0 < e0.y1 + 8 &&
                             e0.x0 - run.x1 <= e0.x1 - e0.x0 + 16 && run.x0 - e0.x1 <= 16;
        if (!sameRow) glyphErases = {};
        glyphErases.add(e0);
        const PixelBox& e = glyphErases;
        cover({static_cast<float>(e.x0), static_cast<float>(e.y0), static_cast<float>(e.x1),
               static_cast<float>(e.y1)},
              false);
    }

    void addGlyph(const TraceRecord& r) {
        const Glyph& g = r.glyph;
        if (g.colour == ink::page) {
            const PixelSet ink = inkOf(r, scale);
            if (ink.empty()) return;
            joinErase(ink.extent());
            return;
        }
        // A fraction's denominator, set just under the bar drawn before it:
        // that bar is the fraction's.
        if (lastBar && g.h == 4 && g.v == 2 && g.x >= static_cast<float>(lastBar->x0) &&
            g.x <= static_cast<float>(lastBar->x1) && g.y - static_cast<float>(lastBar->y0) >= -2 &&
            g.y - static_cast<float>(lastBar->y0) <= 24)
            bars.push_back(*lastBar);
        lastBar.reset();
        Text t;
        t.text = g.text;
        t.colour = g.colour;
        t.x = g.x, t.y = g.y;
        t.ink = inkOf(r, scale);
        if (t.ink.empty()) return;
        t.kind = isAxisLetter(g)  ? Text::Kind::axisLetter
                 : isUnit(g.text) ? Text::Kind::unit
                                  : Text::Kind::text;
        minusesOf(r, scale, t.minuses);
        t.drawn = erased;
        t.crowded = std::exchange(crowded, false);
        texts.push_back(std::move(t));
    }

    void addSegment(const TraceRecord& r) {
        const Segment& s = r.segment;
        const float h = std::max(1, s.width) / 2.0f;
        const rt::UnitBox box{std::min(s.x1, s.x2) - h, std::min(s.y1, s.y2) - h, std::max(s.x1, s.x2) + h,
                              std::max(s.y1, s.y2) + h};
        if (s.colour == ink::page || s.kind == segmentKind::filledBox) {
            cover(box, true);
            return;
        }
        if (s.kind != segmentKind::line) {
            for (auto [ax, ay, bx, by] : {std::array{box.x0 + h, box.y0 + h, box.x1 - h, box.y0 + h},
                                          std::array{box.x1 - h, box.y0 + h, box.x1 - h, box.y1 - h},
                                          std::array{box.x1 - h, box.y1 - h, box.x0 + h, box.y1 - h},
                                          std::array{box.x0 + h, box.y1 - h, box.x0 + h, box.y0 + h}})
                lines.push_back({{{ax, ay}, {bx, by}}, h, erased, false, s.colour});
            return;
        }
        if (s.width == 4 && s.y1 == s.y2 && std::fabs(s.x2 - s.x1) > 24) {
            lastBar = PixelBox{static_cast<int>(std::floor(box.x0)), static_cast<int>(std::floor(box.y0)),
                               static_cast<int>(std::ceil(box.x1)), static_cast<int>(std::ceil(box.y1))};
        }
        // The upright of a plus, drawn just after its bar: that bar is no minus.
        if (!texts.empty() && texts.back().text == "-" && isPlusUpright(s, texts.back().ink)) {
            Text& t = texts.back();
            t.text = "+";
            t.minuses.clear();
            t.ink.add(inkOf(r, scale));
            return;
        }
        if (isMinusStroke(s)) {
            Text t;
            t.text = "-";
            t.colour = s.colour;
            t.x = std::min(s.x1, s.x2), t.y = s.y1;
            t.ink = inkOf(r, scale);
            t.minuses.push_back(t.ink);
            t.drawn = erased;
            texts.push_back(std::move(t));
            return;
        }
        // A piece of a graph drawn on from the last.
        if (!lines.empty() && !lines.back().dots && lines.back().drawn == erased &&
            lines.back().colour == s.colour && std::fabs(lines.back().half - h) < 0.01f &&
            distance(lines.back().points.back().x, lines.back().points.back().y, s.x1, s.y1) < 0.01f) {
            lines.back().points.push_back({s.x2, s.y2});
            return;
        }
        const float length = distance(s.x1, s.y1, s.x2, s.y2);
        if (length <= 30) headAt({s.x2, s.y2}, s.colour, length);
        lines.push_back({{{s.x1, s.y1}, {s.x2, s.y2}}, h, erased, false, s.colour});
    }

    void addDot(const TraceRecord& r) {
        const Dot& d = r.dot;
        const float reach = std::fabs(d.r) + std::max(1, d.width) / 2.0f;
        const bool whole = d.start == 0 && d.end == 0;
        if (d.colour == ink::page || (d.filled && d.fillColour == ink::page)) {
            cover({d.x - reach, d.y - reach, d.x + reach, d.y + reach}, true);
            return;
        }
        if (isPenDot(d)) {
            // A pen dot: a piece of a graph, drawn on from the last.
            const float half = reach;
            if (!lines.empty() && lines.back().dots && lines.back().drawn == erased &&
                lines.back().colour == d.colour && std::fabs(lines.back().half - half) < 0.01f &&
                distance(lines.back().points.back().x, lines.back().points.back().y, d.x, d.y) <= 3) {
                lines.back().points.push_back({d.x, d.y});
                lastGraph = lines.back().graph;
                return;
            }
            // The same graph drawn again (a step that redraws it) is the same graph.
            int graph = graphs;
            for (const Line& l : lines)
                if (l.dots && l.colour == d.colour && distance(l.points[0].x, l.points[0].y, d.x, d.y) < 1)
                    graph = l.graph;
            if (graph == graphs) ++graphs;
            lines.push_back({{{d.x, d.y}}, half, erased, true, d.colour, graph});
            lastGraph = graph;
            return;
        }
        if (d.filled || std::fabs(d.r) <= 12) {
            spots.push_back({inkOf(r, scale), true});
            return;
        }
        // A circle or an arc: a line along it.
        const float a0 = whole ? 0 : 6.2831853f * d.start, a1 = whole ? 6.2831853f : 6.2831853f * d.end;
        Line l{{}, std::max(1, d.width) / 2.0f, erased, false, d.colour};
        const int n = std::max(8, static_cast<int>(std::fabs(d.r) * (a1 - a0) / 2));
        for (int i = 0; i <= n; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
            l.points.push_back({d.x + d.r * std::cos(a), d.y + d.r * std::sin(a)});
        }
        lines.push_back(std::move(l));
    }

    void addPolygon(const TraceRecord& r) {
        const Polygon& p = r.polygon;
        if (p.points.empty()) return;
        rt::UnitBox box{p.points[0].x, p.points[0].y, p.points[0].x, p.points[0].y};
        for (const auto& v : p.points) {
            box.x0 = std::min(box.x0, v.x), box.x1 = std::max(box.x1, v.x);
            box.y0 = std::min(box.y0, v.y), box.y1 = std::max(box.y1, v.y);
        }
        if (p.colour == ink::page) {
            cover(box, true);
            return;
        }
        if (p.filled) {
            // An arrow head; a larger shape is a fill, which covers nothing a pupil reads less.
            if (box.x1 - box.x0 <= 30 && box.y1 - box.y0 <= 30) {
                spots.push_back({{}, false});
                for (const auto& v : p.points)
                    headAt({v.x, v.y}, p.colour, std::max(box.x1 - box.x0, box.y1 - box.y0));
            }
            return;
        }
        Line l{{}, std::max(1, p.width) / 2.0f, erased, false, p.colour};
        for (const auto& v : p.points) l.points.push_back({v.x, v.y});
        lines.push_back(std::move(l));
    }

    // An erase or a fill takes what it covers off the screen: the texts
    // whose middle it covers, and the lines under it (a fill or an erase by
    // a box; an erased text's ground is left as it was).
    void cover(const rt::UnitBox& r, bool cutsLines) {
        std::erase_if(texts, [&](const Text& t) {
            const PixelBox e = t.ink.box();
            const float cx = static_cast<float>(e.x0 + e.x1) / 2, cy = static_cast<float>(e.y0 + e.y1) / 2;
            const bool covered = cx >= r.x0 - 1 && cx <= r.x1 + 1 && cy >= r.y0 - 1 && cy <= r.y1 + 1;
            if (covered && t.names >= 0 && !cutsLines) liftedNames[t.text] = t.names;
            if (covered && t.arrow >= 0 && !cutsLines) liftedArrows[t.text] = t.arrow;
            return covered;
        });
        std::erase_if(bars, [&](const PixelBox& b) {
            const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
            return cx >= r.x0 && cx <= r.x1 && cy >= r.y0 && cy <= r.y1;
        });
        if (!cutsLines) return;
        // A line wholly under the erase is gone.
        std::erase_if(lines, [&](const Line& l) {
            return std::all_of(l.points.begin(), l.points.end(), [&](const rt::Point& q) {
                return q.x >= r.x0 && q.x <= r.x1 && q.y >= r.y0 && q.y <= r.y1;
            });
        });
        std::erase_if(spots, [&](const Spot& d) {
            const PixelBox b = d.ink.box();
            const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
            return cx >= r.x0 && cx <= r.x1 && cy >= r.y0 && cy <= r.y1;
        });
        ++erased;
        erasedAny = true;
        const int x0 = std::max(0, static_cast<int>(std::floor(r.x0)) - 1),
                  x1 = std::min(Picture::kWidth, static_cast<int>(std::ceil(r.x1)) + 2);
        const int y0 = std::max(0, static_cast<int>(std::floor(r.y0)) - 1),
                  y1 = std::min(Picture::kHeight, static_cast<int>(std::ceil(r.y1)) + 2);
        for (int y = y0; y < y1; ++y)
            std::fill_n(erasedAt.begin() + static_cast<std::ptrdiff_t>(y) * Picture::kWidth + x0,
                        std::max(0, x1 - x0), erased);
    }
};

PictureReader::PictureReader(int scale) : scale_(scale) {}
PictureReader::~PictureReader() = default;

namespace {

// ---- The rules, measured in the picture ---------------------------------------------------

class Measure {
public:
    Measure(const PictureReader::Screen& s, const Picture& p, int waits, std::vector<PictureBreach>& out)
        : s_(s),
          p_(p),
          waits_(waits),
          out_(out),
          textInk_(PixelBox{0, 0, Picture::kWidth, Picture::kHeight}) {
        for (const Text& t : s_.texts) {
            textInk_.add(t.ink);
            // A label's ground reaches kGroundMargin beyond its ink; a pixel
            // more is the box filter's.
            if (!t.placed() && t.kind != Text::Kind::axisLetter) continue;
            grounds_.push_back(t.ink.extent().grown(rt::Canvas::kGroundMargin + 1));
            // A line along a minus's height gives way further on its left:
            // a unit beyond kMinusInLine and kMinusLineHeight, so that the
            // smoothed picture still shows them, and a pixel more for the
            // box filter.
            for (const PixelSet& m : t.minuses) {
                const PixelBox e = m.extent();
                const int h = static_cast<int>(rr::kMinusLineHeight) + 2;
                grounds_.push_back({e.x0 - static_cast<int>(rr::kMinusInLine) - 2, e.y0 - h, e.x1, e.y1 + h});
            }
        }
    }

    void all() {
        std::vector<Seen> seen;
        for (const Text& t : s_.texts) seen.push_back(visible(t));
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            if (seen[i].ink.empty()) continue;
            if (t.placed() && t.number()) apart(i, seen);
            for (const PixelSet& m : t.minuses) alone(t, m);
            if (t.kind != Text::Kind::text) clipped(t, seen[i]);
            if (t.kind == Text::Kind::label) highlight(i, seen);
            if (t.kind == Text::Kind::axisLetter || t.kind == Text::Kind::unit) crossed(t, seen[i]);
        }
        besideANumber(seen);
        splitText(seen);
        // An arrow's value or letter, on a plane or several.
        for (std::size_t i = 0; i < s_.texts.size(); ++i)
            if (s_.texts[i].arrow >= 0 && s_.texts[i].placed() && !seen[i].ink.empty())
                byArrowNotAnother(s_.texts[i], seen[i].ink);
        if (const auto a = axes()) {
            scalesFromPoints(seen, *a);
            const AxisThings things = axisThings(*a);
            origin(seen, *a, things.byAxes);
            another(seen, *a, things);
            for (std::size_t i = 0; i < s_.texts.size(); ++i)
                if (!seen[i].ink.empty()) offTheLines(s_.texts[i], seen[i].ink, &*a);
        } else {
            for (std::size_t i = 0; i < s_.texts.size(); ++i)
                if (!seen[i].ink.empty()) offTheLines(s_.texts[i], seen[i].ink, nullptr);
        }
        for (std::size_t i = 0; i < s_.texts.size(); ++i)
            if (s_.texts[i].names >= 0 && !seen[i].ink.empty()) byItsGraph(s_.texts[i], seen[i].ink);
        // R10: a scale number the canvas laid crowded, as it said, counted
        // apart once, whatever of R7 and R9 it breaks.
        for (std::size_t i = 0; i < s_.texts.size(); ++i)
            if (s_.texts[i].crowded && !seen[i].ink.empty())
                report(10, name(s_.texts[i]), "laid crowded", 0, seen[i].ink);
        band(seen);
        for (const Line& l : s_.lines) along(l);
        // A label that reads as another's is filed under R12 alone: standing
        // on a line (R9) or laid crowded (R10) is how it came to.
        std::erase_if(out_, [&](const PictureBreach& b) {
            return (b.rule == 9 || b.rule == 10) &&
                   std::any_of(out_.begin(), out_.end(), [&](const PictureBreach& o) {
                       return o.rule == 12 && o.subject == b.subject && o.at.x0 == b.at.x0 &&
                              o.at.y0 == b.at.y0 && o.at.x1 == b.at.x1 && o.at.y1 == b.at.y1;
                   });
        });
    }

private:
    // A thing a label could be taken to name, and what it is.
    struct Anchor {
        rt::Point at;
        std::string what;
    };
    using AxesAnchors = std::array<std::vector<Anchor>, 2>;
    // Where set, R12's nearest asks the placement's clear margin: the next
    // thing this many times as far as the label's own anchor.
    float fitMargin_ = 0;

    // A text's ink as the picture shows it: its own pixels that are ink.
    struct Seen {
        PixelBox ink;
        int missing = 0;  // own pixels the picture shows as page
    };
    Seen visible(const Text& t) const {
        Seen v;
        t.ink.each([&](int x, int y) {
            if (p_.ink(x, y))
                v.ink.add(x, y);
            else
                ++v.missing;
        });
        return v;
    }

    static std::string name(const Text& t) {
        static const char* kinds[] = {"label", "scale number", "axis letter", "unit", "text"};
        return std::string(kinds[static_cast<int>(t.kind)]) + " \"" + t.text + "\"";
    }

    void report(int rule, const std::string& subject, const std::string& other, int d, PixelBox at) {
        out_.push_back({rule, subject, other, d, at, waits_});
    }

    // Two texts that are one: the same drawn again (a label redrawn in
    // another colour), or a part of it drawn again on it in another colour
    // (a highlight of one of its glyphs, the "3" of "(0, 3)"), its ink all
    // but a few pixels on the other's.
    static bool oneText(const Text& s, const Text& o) {
        if (o.text == s.text && std::fabs(o.x - s.x) < 2 && std::fabs(o.y - s.y) < 2) return true;
        auto onIt = [](const Text& part, const Text& whole) {
            int off = 0;
            part.ink.each([&](int x, int y) { off += !whole.ink.has(x, y); });
            return part.ink.count() > 0 && off * 10 <= part.ink.count();
        };
        return o.colour != s.colour && (onIt(o, s) || onIt(s, o));
    }

    // R1: numbers read apart, counted in blank columns across and blank
    // rows down between the two inks; an axis letter is a text like any.
    void apart(std::size_t i, const std::vector<Seen>& seen) {
        const Text& s = s_.texts[i];
        const PixelBox a = seen[i].ink;
        for (std::size_t j = 0; j < s_.texts.size(); ++j) {
            const Text& o = s_.texts[j];
            const PixelBox b = seen[j].ink;
            if (j == i || b.empty() || oneText(s, o)) continue;
            const int overlap = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            const int across = std::max(b.x0 - a.x1, a.x0 - b.x1);
            const int tall = std::min(a.y1 - a.y0, b.y1 - b.y0);
            if (o.kind == Text::Kind::axisLetter) {
                // An axis letter is read with a number beside it at any
                // height ("16x"): the number keeps kApart from it all round.
                const int gap = std::max(across, std::max(b.y0 - a.y1, a.y0 - b.y1));
                if (static_cast<float>(gap) < rr::kApart) report(1, name(s), name(o), std::max(0, gap), a);
            } else if (static_cast<float>(overlap) > rr::kSameLineOverlap * static_cast<float>(tall)) {
                if (static_cast<float>(across) < rr::kApart)
                    report(1, name(s), name(o), std::max(0, across), a);
            } else if (across < 0) {
                const int down = std::max(b.y0 - a.y1, a.y0 - b.y1);
                if (static_cast<float>(down) < rr::kStacked)
                    report(1, name(s), name(o), std::max(0, down), a);
            }
        }
    }

    // Ink no text of the screen owns near (x, y) less those of own.
    bool foreign(int x, int y, const Text& own) const { return p_.ink(x, y) && !own.ink.has(x, y); }

    // R2: no ink of anything else within kMinusClear of a minus (left,
    // above, below), and no line running along its height towards it within
    // kMinusInLine on its left.
    void alone(const Text& t, const PixelSet& minusInk) {
        // The minus found in the ink: its own pixels the picture shows.
        PixelBox m;
        minusInk.each([&](int x, int y) {
            if (p_.ink(x, y)) m.add(x, y);
        });
        if (m.empty() || m.x1 - m.x0 < 3) return;
        const int c = static_cast<int>(rr::kMinusClear);
        if (t.placed()) {
            int nearest = c;
            for (int y = m.y0 - c; y < m.y1 + c; ++y)
                for (int x = m.x0 - c; x < m.x1; ++x) {
                    if (!foreign(x, y, t) || inBar(x, y, m)) continue;
                    const int dx = std::max(0, m.x0 - x - 1), dy = std::max({0, m.y0 - y - 1, y - m.y1});
                    nearest = std::min(nearest, static_cast<int>(std::floor(std::hypot(dx, dy))));
                }
            if (nearest < c) report(2, "the minus of " + name(t), "ink", nearest, m);
        }
        // In line: a run of ink along a row of the minus's height, not one
        // that only crosses it, nor the bar of the fraction the minus follows.
        constexpr int kAlong = 6;
        const int h = static_cast<int>(rr::kMinusLineHeight), reach = static_cast<int>(rr::kMinusInLine);
        int best = reach;
        for (int y = m.y0 - h; y < m.y1 + h; ++y)
            for (int gap = 0; gap < std::min(best, reach); ++gap) {
                const int x = m.x0 - 1 - gap;
                if (!foreign(x, y, t) || inBar(x, y, m)) continue;
                // A line's ink along the row, not a text's stroke nor an
                // upright line's, which inks the rows above and below too.
                auto along = [&](int px) {
                    return p_.ink(px, y) && !textInk_.has(px, y) && !(p_.ink(px, y - 4) && p_.ink(px, y + 4));
                };
                bool run = true;
                for (int k = 0; k < kAlong && run; ++k) run = along(x - k);
                if (run) best = std::min(best, gap);
                break;
            }
        if (best < reach) report(2, "the minus of " + name(t), "a line in line", best, m);
    }
    bool inBar(int x, int y, const PixelBox& m) const {
        return std::any_of(s_.bars.begin(), s_.bars.end(),
                           [&](const PixelBox& b) { return b.y0 >= m.y1 - 1 && b.grown(1).holds(x, y); });
    }

    // R6: a glyph is whole: its own ink all shows (a line drawn over it
    // still shows ink; an erase or the picture's edge takes pixels away).
    void clipped(const Text& t, const Seen& v) {
        int outside = 0;
        t.ink.each([&](int x, int y) {
            outside += x < 0 || y < 0 || x >= Picture::kWidth || y >= Picture::kHeight;
        });
        if (v.missing >= 3 || outside > 0) report(6, name(t), "clipped", v.missing, t.ink.extent());
    }

    // R5: no grid line or graph runs across an axis letter or a unit (its
    // own axis may reach it): line ink no text owns, within its ink.
    void crossed(const Text& t, const Seen& v) {
        int across = 0;
        for (int y = v.ink.y0 + 1; y < v.ink.y1 - 1; ++y)
            for (int x = v.ink.x0 + 1; x < v.ink.x1 - 1; ++x)
                across += p_.ink(x, y) && !textInk_.has(x, y) && rt::givesWay(p_.line(x, y));
        if (across >= 3) report(5, name(t), "a line across it", across, v.ink);
    }

    // R5: a label that redraws a text in another colour stands exactly on it.
    void highlight(std::size_t i, const std::vector<Seen>& seen) {
        const Text& t = s_.texts[i];
        for (std::size_t j = 0; j < s_.texts.size(); ++j) {
            const Text& o = s_.texts[j];
            if (j == i || o.text != t.text || o.colour == t.colour) continue;
            const PixelBox a = t.ink.extent(), b = o.ink.extent();
            if (std::abs((a.x1 - a.x0) - (b.x1 - b.x0)) > 2 || std::abs((a.y1 - a.y0) - (b.y1 - b.y0)) > 2)
                continue;
            const int d = static_cast<int>(std::lround(std::hypot(a.x0 - b.x0, a.y0 - b.y0)));
            if (d >= 1 && d < 40) report(5, name(t), "the " + name(o) + " it redraws, moved", d, seen[i].ink);
        }
    }

    // The plane's axes: the boldest of the longest upright and level lines
    // in the text's or the headings' ink that cross (a grid line spans the
    // plane as far, thinner; a graph x = c is bolder, in its own colour).
    struct Axes {
        const Line *upright = nullptr, *level = nullptr;
        float ax = 0, ay = 0;                      // where they cross
        float ux0 = 0, ux1 = 0, vy0 = 0, vy1 = 0;  // their reach
    };
    std::optional<Axes> axes() const {
        Axes a;
        auto length = [](const Line& l) {
            return l.points.size() == 2 ? distance(l.points[0].x, l.points[0].y, l.points[1].x, l.points[1].y)
                                        : 0.0f;
        };
        auto bolder = [&](const Line& l, const Line* o) {
            return !o || l.half > o->half || (l.half == o->half && length(l) > length(*o));
        };
        for (const Line& l : s_.lines) {
            if (l.points.size() != 2 || l.dots || (l.colour != ink::text && l.colour != ink::heading) ||
                length(l) < 150)
                continue;
            if (l.points[0].x == l.points[1].x && bolder(l, a.upright)) a.upright = &l;
            if (l.points[0].y == l.points[1].y && bolder(l, a.level)) a.level = &l;
        }
        if (!a.upright || !a.level) return std::nullopt;
        a.ax = a.upright->points[0].x, a.ay = a.level->points[0].y;
        a.ux0 = std::min(a.level->points[0].x, a.level->points[1].x);
        a.ux1 = std::max(a.level->points[0].x, a.level->points[1].x);
        a.vy0 = std::min(a.upright->points[0].y, a.upright->points[1].y);
        a.vy1 = std::max(a.upright->points[0].y, a.upright->points[1].y);
        if (a.ax < a.ux0 || a.ax > a.ux1 || a.ay < a.vy0 || a.ay > a.vy1) return std::nullopt;
        return a;
    }

    // Whether a line of meaning or a dot lies in a place, another text
    // stands by it, or a graph runs through its ground or beside it: the
    // origin's "0" stands elsewhere.
    bool taken(const PixelBox& place, const std::vector<Seen>& seen, std::size_t self) const {
        for (std::size_t j = 0; j < seen.size(); ++j) {
            const PixelBox o = seen[j].ink;
            const PixelBox near = place.grown(static_cast<int>(rr::kMinusClear));
            if (j != self && !o.empty() && o.x0 < near.x1 && near.x0 < o.x1 && o.y0 < near.y1 &&
                near.y0 < o.y1)
                return true;
        }
        for (int y = place.y0; y < place.y1; ++y)
            for (int x = place.x0; x < place.x1; ++x)
                if (p_.line(x, y) == Mark::meaning ||
                    std::any_of(s_.spots.begin(), s_.spots.end(),
                                [&](const Spot& d) { return d.dot && d.ink.has(x, y); }))
                    return true;
        // The ground, the pen's half and the unit the picture's smoothing adds.
        const PixelBox ground = place.grown(rt::Canvas::kGroundMargin + 3);
        auto through = [&](const Line& l) {
            for (std::size_t k = 0; k + 1 < l.points.size() || k == 0; ++k) {
                const rt::Point p = l.points[k], q = l.points[std::min(k + 1, l.points.size() - 1)];
                const int n = 1 + static_cast<int>(distance(p.x, p.y, q.x, q.y));
                for (int j = 0; j <= n; ++j) {
                    const float f = static_cast<float>(j) / static_cast<float>(n);
                    if (ground.holds(static_cast<int>(std::floor(p.x + (q.x - p.x) * f)),
                                     static_cast<int>(std::floor(p.y + (q.y - p.y) * f))))
                        return true;
                }
            }
            return false;
        };
        return std::any_of(s_.lines.begin(), s_.lines.end(), [&](const Line& l) {
            return !l.points.empty() &&
                   (l.dots || (l.half == 2.5f && l.points.size() == 2 && l.colour != ink::text)) &&
                   through(l);
        });
    }

    // R5: the origin's "0" stands below-left of where the axes cross, or
    // above-left when a line of meaning or a graph runs through below-left
    // or a dot stands there; right of the y axis only where both corners
    // left of it are so taken; never under a dot. R7: no label straddles an
    // axis.
    void origin(const std::vector<Seen>& seen, const Axes& axes, const AxesAnchors& byAxes) {
        const float ax = axes.ax, ay = axes.ay, ux0 = axes.ux0, ux1 = axes.ux1, vy0 = axes.vy0,
                    vy1 = axes.vy1;
        const int yAxis = static_cast<int>(std::floor(ax)), xAxis = static_cast<int>(std::floor(ay));
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            const PixelBox b = seen[i].ink;
            if (b.empty()) continue;
            if (t.kind == Text::Kind::scale && t.text == "0" &&
                distance((b.x0 + b.x1) / 2.0f, (b.y0 + b.y1) / 2.0f, ax, ay) < 60) {
                const int w = b.x1 - b.x0, h = b.y1 - b.y0;
                // A corner is no place for it where something stands there,
                // or where it would read as naming another thing as far off
                // the axes as it stands (the placement's corners lie a few
                // units farther out than these).
                const int gx = b.x0 > yAxis ? b.x0 - yAxis : yAxis - b.x1;
                const int gy = b.y0 >= xAxis ? b.y0 - xAxis : xAxis - b.y1;
                auto unfit = [&](bool below, bool left) {
                    const int x0 = left ? yAxis - 2 - w : b.x0, y0 = below ? xAxis + 2 : xAxis - 2 - h;
                    const int ox0 = left ? yAxis - gx - w : b.x0, oy0 = below ? xAxis + gy : xAxis - gy - h;
                    return taken({x0, y0, x0 + w, y0 + h}, seen, i) ||
                           zeroMisreads(t, {ox0, oy0, ox0 + w, oy0 + h}, axes, byAxes);
                };
                if (b.x0 > yAxis && !(unfit(true, true) && unfit(false, true)))
                    report(5, "the origin's \"0\"", "right of the y axis", b.x0 - yAxis, b);
                // Above only where below is no place for it.
                if (b.y1 <= xAxis && !unfit(true, false))
                    report(5, "the origin's \"0\"", "above the x axis", xAxis - b.y1, b);
                // Under a dot: the dot's ink over the "0"'s own (a corner's
                // touch, a pixel or two of the box filter, still reads).
                for (const Spot& d : s_.spots) {
                    int under = 0;
                    d.ink.each([&](int x, int y) { under += t.ink.has(x, y); });
                    if (d.dot && under >= 3) report(5, "the origin's \"0\"", "under a dot", under, b);
                }
            }
            // R7: a label's ink on both sides of an axis, within the axis's reach.
            if (t.kind == Text::Kind::label) {
                const bool acrossY = b.x0 < yAxis - 1 && b.x1 > yAxis + 2 && b.y1 > vy0 && b.y0 < vy1;
                const bool acrossX = b.y0 < xAxis - 1 && b.y1 > xAxis + 2 && b.x1 > ux0 && b.x0 < ux1;
                if (acrossY) report(7, name(t), "across the y axis", std::min(yAxis - b.x0, b.x1 - yAxis), b);
                if (acrossX) report(7, name(t), "across the x axis", std::min(xAxis - b.y0, b.y1 - xAxis), b);
            }
            if (t.arrow >= 0) byItsArrow(t, b, ax, ay, {ux0, vy0, ux1, vy1});
        }
        ticks(seen, axes, true);
        ticks(seen, axes, false);
    }

    // R7: an arrow's value stays on its arrow's side of the axis the arrow
    // runs along (a run's of the x axis, a rise's of the y axis), its ink's
    // middle measured; an arrow on that axis has no side, nor, where no
    // scale numbers stand, one so near it that its value has no room
    // between them (its ink and grounds, and the pens): the value just
    // across the axis reads as the arrow's.
    void byItsArrow(const Text& t, const PixelBox& b, float ax, float ay, const rt::UnitBox& axes) {
        constexpr float kOn = 3;
        const auto& a = s_.arrows[static_cast<std::size_t>(t.arrow)];
        const bool run = std::fabs(a.to.x - a.from.x) >= std::fabs(a.to.y - a.from.y);
        const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
        const bool numbered = std::any_of(s_.texts.begin(), s_.texts.end(), [](const Text& o) {
            float v = 0;
            return o.kind == Text::Kind::scale && numberValue(o.text, v) && v != 0;
        });
        const float room =
            static_cast<float>(run ? b.y1 - b.y0 : b.x1 - b.x0) + 2 * rt::Canvas::kGroundMargin + 2;
        const float near = numbered ? kOn : room;
        if (run) {
            const float side = (a.from.y + a.to.y) / 2 - ay;
            if (std::fabs(side) <= near || cx < axes.x0 || cx > axes.x1 || (cy - ay) * side > 0) return;
            report(7, name(t), "across the x axis from its arrow",
                   static_cast<int>(std::lround(std::fabs(cy - ay))), b);
        } else {
            const float side = (a.from.x + a.to.x) / 2 - ax;
            if (std::fabs(side) <= near || cy < axes.y0 || cy > axes.y1 || (cx - ax) * side > 0) return;
            report(7, name(t), "across the y axis from its arrow",
                   static_cast<int>(std::lround(std::fabs(cx - ax))), b);
        }
    }

    // R7: a number by an axis reads as the value of the tick nearest it: a
    // scale number, and a value standing in the row (or column) of the
    // scale numbers, stands nearer its own tick than any other, along its
    // axis. A step's width is the grid's where the plane has one, else the
    // scale numbers' (every fifth step is numbered); a number's own tick lies
    // where its value is, counted from the axes' crossing.
    void ticks(const std::vector<Seen>& seen, const Axes& axes, bool xAxis) {
        auto valueOf = [](const std::string& text, float& v) {
            if (text.empty() || text.find_first_not_of("-.0123456789") != std::string::npos) return false;
            char* end = nullptr;
            v = std::strtof(text.c_str(), &end);
            return end && *end == '\0' && text.find_first_of("0123456789") != std::string::npos;
        };
        // Along the axis and across it, from the crossing.
        auto along = [&](const PixelBox& b) {
            return xAxis ? static_cast<float>(b.x0 + b.x1) / 2 - axes.ax
                         : axes.ay - static_cast<float>(b.y0 + b.y1) / 2;
        };
        auto across = [&](const PixelBox& b) {
            return xAxis ? static_cast<float>(b.y0 + b.y1) / 2 - axes.ay
                         : static_cast<float>(b.x0 + b.x1) / 2 - axes.ax;
        };
        const float from = xAxis ? axes.ux0 - axes.ax : axes.ay - axes.vy1,
                    to = xAxis ? axes.ux1 - axes.ax : axes.ay - axes.vy0;
        // The axis's scale numbers: nearer it than the other axis, beside it,
        // or just outside the plane's frame (the axes' reach) in their own
        // row, where a graph put them: an x scale number under the frame, a
        // y one left of it. Such a number is read by its own row's tick,
        // and never as one of the other axis.
        struct Number {
            float value, along;
            std::size_t text;
        };
        constexpr int kOutside = 20;
        auto outside = [&](const PixelBox& b, bool underTheFrame) {
            return underTheFrame ? b.y0 >= axes.vy1 && b.y0 <= axes.vy1 + kOutside
                                 : b.x1 <= axes.ux0 && b.x1 >= axes.ux0 - kOutside;
        };
        std::vector<Number> numbered;
        PixelBox row;
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            const PixelBox b = seen[i].ink;
            float v = 0;
            if (t.kind != Text::Kind::scale || b.empty() || !valueOf(t.text, v) || v == 0) continue;
            const float a = along(b), c = across(b);
            if (outside(b, !xAxis) || a < from - 20 || a > to + 20) continue;
            const bool ownRow = outside(b, xAxis);
            if (!ownRow && (std::fabs(c) > 60 || std::fabs(c) >= std::fabs(a))) continue;
            numbered.push_back({v, a, i});
            if (!ownRow) row.add(b);
        }
        if (numbered.size() < 2) return;
        // The least step between numbers, the crossing's 0 among them.
        float apart = 0;
        for (const Number& m : numbered)
            for (const float other : numbered | std::views::transform(&Number::value))
                for (const float d : {std::fabs(m.value - other), std::fabs(m.value)})
                    if (d > 0 && (apart == 0 || d < apart)) apart = d;
        if (apart == 0) return;
        const float perStep = apart / 5;
        float stepWidth = gridStep(axes, xAxis);
        if (stepWidth == 0) {
            // The numbers' own: the middle of what each says a value is.
            std::vector<float> perValue;
            for (const Number& n : numbered) perValue.push_back(n.along / n.value);
            std::nth_element(perValue.begin(), perValue.begin() + perValue.size() / 2, perValue.end());
            stepWidth = std::fabs(perValue[perValue.size() / 2]) * perStep;
        }
        const float perValue = stepWidth / perStep;
        scales_[xAxis ? 0 : 1] = Scale{perValue, apart, from, to};
        auto check = [&](const Text& t, const PixelBox& b, float v) {
            const float own = perValue * v, off = std::fabs(along(b) - own);
            if (own < from || own > to) return;
            if (off >= stepWidth / 2)
                if (!t.crowded)
                    report(7, name(t), "nearer another tick than its own", static_cast<int>(std::lround(off)),
                           b);
        };
        for (const Number& n : numbered) check(s_.texts[n.text], seen[n.text].ink, n.value);
        // The labels standing in the numbers' row: most of their height (or
        // width, by the y axis) within it.
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            const PixelBox b = seen[i].ink;
            float v = 0;
            if (t.kind != Text::Kind::label || b.empty() || !valueOf(t.text, v)) continue;
            const int overlap = xAxis ? std::min(b.y1, row.y1) - std::max(b.y0, row.y0)
                                      : std::min(b.x1, row.x1) - std::max(b.x0, row.x0);
            if (overlap * 2 < (xAxis ? b.y1 - b.y0 : b.x1 - b.x0)) continue;
            const float steps = v / perStep;
            if (std::fabs(steps - std::round(steps)) > 1e-3f) continue;
            check(t, b, v);
        }
    }

    // The width of the plane's grid step along an axis: the commonest gap
    // between its thin grid lines across that axis; 0 without a grid.
    float gridStep(const Axes& axes, bool xAxis) const {
        std::vector<float> at;
        for (const Line& l : s_.lines) {
            if (l.dots || l.points.size() != 2 || l.half > 0.5f) continue;
            const rt::Point p = l.points[0], q = l.points[1];
            if (xAxis && p.x == q.x && p.x >= axes.ux0 && p.x <= axes.ux1) at.push_back(p.x);
            if (!xAxis && p.y == q.y && p.y >= axes.vy0 && p.y <= axes.vy1) at.push_back(p.y);
        }
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        if (at.size() < 3) return 0;
        std::vector<float> gaps;
        for (std::size_t k = 1; k < at.size(); ++k) gaps.push_back(at[k] - at[k - 1]);
        std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
        return gaps[gaps.size() / 2];
    }

    // R9: a label stands off the lines of meaning it is not: a graph, an
    // axis, an arrow or a fraction's bar. A graph gives way to the label's
    // ground, so it is hidden where it runs through the ground; a line that
    // does not give way runs on through the label's ink. A line's own label
    // (a graph's name, an arrow's value, an axis's letter) may meet it at
    // the line's end. The distance is the length of the line hidden.
    void offTheLines(const Text& t, const PixelBox& ink, const Axes* axes) {
        if (!t.placed() && t.kind != Text::Kind::axisLetter) return;
        // The ground reaches kGroundMargin beyond the ink's own box, which
        // the box filter has already widened by about a pixel.
        const PixelBox ground = ink.grown(rt::Canvas::kGroundMargin - 1);
        auto on = [&](const std::vector<rt::Point>& path, float half, int drawn, bool givesWay, bool own,
                      const std::string& what) {
            const PixelBox zone = givesWay ? ground : ink.grown(static_cast<int>(std::ceil(half)));
            if (path.empty()) return;
            // A cheap look first: most lines pass far from most labels.
            PixelBox reach;
            for (const rt::Point& q : path)
                reach.add(static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)));
            if (reach.x1 < zone.x0 || zone.x1 < reach.x0 || reach.y1 < zone.y0 || zone.y1 < reach.y0) return;
            // The samples along the path, and the first and last the label hides.
            int hidden = 0, lastPx = INT_MIN, lastPy = INT_MIN, total = 0, firstHidden = -1, lastHidden = -1;
            auto visit = [&](float x, float y) {
                const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
                if (px == lastPx && py == lastPy) return;
                lastPx = px, lastPy = py;
                ++total;
                if (!zone.holds(px, py)) return;
                if (px >= 0 && py >= 0 && px < Picture::kWidth && py < Picture::kHeight &&
                    s_.erasedAt[static_cast<std::size_t>(py) * Picture::kWidth + px] > drawn)
                    return;
                ++hidden;
                if (firstHidden < 0) firstHidden = total - 1;
                lastHidden = total - 1;
            };
            visit(path[0].x, path[0].y);
            for (std::size_t i = 0; i + 1 < path.size(); ++i) {
                const rt::Point a = path[i], b = path[i + 1];
                const int k = std::max(1, static_cast<int>(std::ceil(distance(a.x, a.y, b.x, b.y) * 2)));
                for (int j = 1; j <= k; ++j) {
                    const float f = static_cast<float>(j) / static_cast<float>(k);
                    visit(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
                }
            }
            if (hidden < (givesWay ? 3 : 2)) return;
            // Its own label by its end: what it hides reaches within kEnd of it.
            constexpr int kEnd = 30;
            if (own && (firstHidden <= kEnd || total - 1 - lastHidden <= kEnd)) return;
            // An axis letter stays where its plane puts it, and a graph
            // running out under it gives way cleanly there: counted apart
            // (R11), from labels that could stand elsewhere.
            const int rule = givesWay && t.kind == Text::Kind::axisLetter ? 11 : 9;
            if (!t.crowded) report(rule, name(t), "on " + what, hidden, ink);
        };
        for (const Line& l : s_.lines) {
            if (l.dots && l.points.size() >= 2) {
                on(l.points, l.half, l.drawn, true, l.graph == t.names, "a graph");
            } else if (!l.dots && l.half == 2.5f && l.points.size() == 2 && l.colour != ink::text) {
                // A line x = c drawn as a graph.
                on(l.points, l.half, l.drawn, true, false, "a graph");
            }
        }
        if (axes)
            for (const Line* l : {axes->upright, axes->level})
                on(l->points, l->half, l->drawn, false, t.kind == Text::Kind::axisLetter, "an axis");
        for (std::size_t k = 0; k < s_.arrows.size(); ++k) {
            const auto& a = s_.arrows[k];
            on({a.from, a.to}, 1, a.drawn, false, t.arrow == static_cast<int>(k), "an arrow");
        }
        for (const PixelBox& b : s_.bars) {
            const float y = static_cast<float>(b.y0 + b.y1) / 2;
            on({{static_cast<float>(b.x0), y}, {static_cast<float>(b.x1), y}},
               static_cast<float>(b.y1 - b.y0) / 2, INT_MAX, false, false, "a fraction's bar");
        }
    }

    // R7: a label that names a graph stands nearer that graph than any
    // other, from its ink to the middle of the pen's path.
    void byItsGraph(const Text& t, const PixelBox& b) {
        auto nearest = [&](const Line& l) {
            float d = 1e9f;
            for (const rt::Point& q : l.points) {
                const float dx =
                    std::max({0.0f, static_cast<float>(b.x0) - q.x, q.x - static_cast<float>(b.x1)});
                const float dy =
                    std::max({0.0f, static_cast<float>(b.y0) - q.y, q.y - static_cast<float>(b.y1)});
                d = std::min(d, std::hypot(dx, dy));
            }
            return d;
        };
        float own = 1e9f, other = 1e9f;
        for (const Line& l : s_.lines) {
            if (!l.dots) continue;
            float& d = l.graph == t.names ? own : other;
            d = std::min(d, nearest(l));
        }
        if (own < 1e8f && other <= own)
            report(7, name(t), "as near another graph as its own", static_cast<int>(std::lround(own - other)),
                   b);
    }

    // ---- R12: a label reads as naming its own ----------------------------------------------
    // A pupil takes a label to name the nearest to its ink of the things it
    // could name by its kind: it reads as another's where one of them stands
    // nearer than its own anchor (by more than a tie). By kind: a number by
    // an axis, that axis's numbered ticks, its marks (a bar's end, a guide
    // line's foot, a dot on it), the graphs' crossings with it and the
    // origin; the origin's "0", the marks and crossings of both axes, and a
    // graph running between it and the origin; a coordinate pair, the dots
    // and the graphs' crossings with the axes; a line's name, the graphs'
    // ends; a run's or rise's value, the arrows. And a scale number standing
    // in the column (row) just outside the frame where the other axis's
    // numbers stand reads as one of them.
    // A staircase's arrows stand side by side: a value reads as another
    // arrow's only where that one is nearer by half as far again.
    static constexpr float kClearMargin = 1.5f;
    // An axis's scale as its numbers give it: units per value, the value
    // of a numbered step, and the axis's reach from the crossing.
    struct Scale {
        float perValue = 0, numbered = 0, from = 0, to = 0;
        bool byPoints = false;  // read off the points, for their coordinate pairs only
    };
    // Things this near the label's own anchor are the same thing; a pixel
    // or two nearer is a tie the margin allows.
    static constexpr float kSameThing = 4, kTie = 2;

    static float boxDistance(const PixelBox& b, rt::Point p) {
        const float dx = std::max({0.0f, static_cast<float>(b.x0) - p.x, p.x - static_cast<float>(b.x1)});
        const float dy = std::max({0.0f, static_cast<float>(b.y0) - p.y, p.y - static_cast<float>(b.y1)});
        return std::hypot(dx, dy);
    }
    static bool nearAny(const std::vector<Anchor>& all, rt::Point p, float d) {
        return std::any_of(all.begin(), all.end(),
                           [&](const Anchor& a) { return distance(a.at.x, a.at.y, p.x, p.y) <= d; });
    }
    static bool isGraph(const Line& l) {
        return l.points.size() >= 2 &&
               (l.dots || (l.half == 2.5f && l.points.size() == 2 && l.colour != ink::text));
    }

    // Where the graphs cross an axis, within its reach.
    void crossings(const Axes& a, bool xAxis, std::vector<Anchor>& out) const {
        for (const Line& l : s_.lines) {
            if (!isGraph(l)) continue;
            for (std::size_t k = 0; k + 1 < l.points.size(); ++k) {
                const rt::Point p = l.points[k], q = l.points[k + 1];
                const float sp = xAxis ? p.y - a.ay : p.x - a.ax, sq = xAxis ? q.y - a.ay : q.x - a.ax;
                if ((sp > 0) == (sq > 0)) continue;
                const float f = sp == sq ? 0 : sp / (sp - sq);
                const rt::Point c{p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
                const bool in = xAxis ? c.x >= a.ux0 && c.x <= a.ux1 : c.y >= a.vy0 && c.y <= a.vy1;
                if (in && !nearAny(out, c, 2))
                    out.push_back({c, xAxis ? "a graph's crossing with the x axis"
                                            : "a graph's crossing with the y axis"});
            }
        }
    }

    // The marks on an axis: the ends of lines that are no graph, grid line
    // or axis lying on it (a bar's end, a guide line's foot), and the dots
    // on it; the origin is none.
    void marks(const Axes& a, bool xAxis, std::vector<Anchor>& out) const {
        auto add = [&](rt::Point p, const char* what) {
            const bool on = xAxis ? std::fabs(p.y - a.ay) <= 3 && p.x >= a.ux0 - 1 && p.x <= a.ux1 + 1
                                  : std::fabs(p.x - a.ax) <= 3 && p.y >= a.vy0 - 1 && p.y <= a.vy1 + 1;
            const rt::Point at = xAxis ? rt::Point{p.x, a.ay} : rt::Point{a.ax, p.y};
            if (on && distance(at.x, at.y, a.ax, a.ay) > kSameThing && !nearAny(out, at, 2))
                out.push_back({at, what});
        };
        for (const Line& l : s_.lines) {
            if (l.dots || isGraph(l) || &l == a.upright || &l == a.level || l.points.size() != 2) continue;
            const rt::Point p = l.points.front(), q = l.points.back();
            if (l.half <= 0.5f && distance(p.x, p.y, q.x, q.y) >= 100) continue;  // a grid line
            add(p, "a mark on its axis");
            add(q, "a mark on its axis");
        }
        for (const Spot& d : s_.spots) {
            if (!d.dot || d.ink.empty()) continue;
            const PixelBox b = d.ink.extent();
            add({static_cast<float>(b.x0 + b.x1) / 2, static_cast<float>(b.y0 + b.y1) / 2},
                "a dot on its axis");
        }
    }

    // The dots of the screen, at their middles.
    void dots(std::vector<Anchor>& out) const {
        for (const Spot& d : s_.spots) {
            if (!d.dot || d.ink.empty()) continue;
            const PixelBox b = d.ink.extent();
            const rt::Point c{static_cast<float>(b.x0 + b.x1) / 2, static_cast<float>(b.y0 + b.y1) / 2};
            if (!nearAny(out, c, 2)) out.push_back({c, "a dot"});
        }
    }

    // Where a value stands on an axis, by the axis's scale.
    std::optional<rt::Point> onAxis(const Axes& a, bool xAxis, float v) const {
        const auto& s = scales_[xAxis ? 0 : 1];
        if (!s) return std::nullopt;
        return xAxis ? rt::Point{a.ax + v * s->perValue, a.ay} : rt::Point{a.ax, a.ay - v * s->perValue};
    }

    // The numbered ticks of an axis.
    void numberedTicks(const Axes& a, bool xAxis, std::vector<Anchor>& out) const {
        const auto& s = scales_[xAxis ? 0 : 1];
        if (!s || s->numbered <= 0 || s->perValue <= 0) return;
        const float step = s->numbered * s->perValue;
        for (float d = std::ceil(s->from / step) * step; d <= s->to + 0.5f; d += step)
            if (std::fabs(d) > kSameThing)
                out.push_back({xAxis ? rt::Point{a.ax + d, a.ay} : rt::Point{a.ax, a.ay - d},
                               xAxis ? "another tick of the x axis" : "another tick of the y axis"});
    }

    static bool numberValue(const std::string& text, float& v) {
        if (text.empty() || text.find_first_not_of("-.0123456789") != std::string::npos) return false;
        char* end = nullptr;
        v = std::strtof(text.c_str(), &end);
        return end && *end == '\0' && text.find_first_of("0123456789") != std::string::npos;
    }
    // A coordinate pair "(a, b)", after a point's name or alone.
    static bool pairValue(const std::string& text, float& x, float& y) {
        const std::size_t open = text.find('('), comma = text.find(',', open), close = text.find(')', comma);
        if (open == std::string::npos || comma == std::string::npos || close == std::string::npos)
            return false;
        auto part = [](std::string s, float& v) {
            std::erase(s, ' ');
            return numberValue(s, v);
        };
        return part(text.substr(open + 1, comma - open - 1), x) &&
               part(text.substr(comma + 1, close - comma - 1), y);
    }

    // Which axis a number stands by: the nearer, within kByAxis across its
    // line and along its reach (0: the x axis, 1: the y axis); else, with
    // outside set, the one whose numbers stand just outside the frame where
    // it does (under it: the x axis's, left of it: the y axis's); else -1.
    static constexpr float kByAxis = 60, kOutside = 20;
    static int byAxis(const PixelBox& b, const Axes& a, bool& outside) {
        const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
        const float bx0 = static_cast<float>(b.x0), bx1 = static_cast<float>(b.x1),
                    by0 = static_cast<float>(b.y0), by1 = static_cast<float>(b.y1);
        const float toX = cx >= a.ux0 - kOutside && cx <= a.ux1 + kOutside
                              ? std::max({0.0f, by0 - a.ay, a.ay - by1})
                              : 1e9f;
        const float toY = cy >= a.vy0 - kOutside && cy <= a.vy1 + kOutside
                              ? std::max({0.0f, bx0 - a.ax, a.ax - bx1})
                              : 1e9f;
        outside = false;
        if (std::min(toX, toY) <= kByAxis) return toX <= toY ? 0 : 1;
        outside = true;
        // Left of the frame in the x axis's row: the x axis's, moved off its tick.
        if (bx1 <= a.ux0 && bx1 >= a.ux0 - kOutside && by0 <= a.ay && by1 >= a.ay) return 0;
        if (by0 >= a.vy1 && by0 <= a.vy1 + kOutside) return 0;
        if (bx1 <= a.ux0 && bx1 >= a.ux0 - kOutside) return 1;
        return -1;
    }

    // A value by a mark on a plane without a scale (Kestrel 7's domain and
    // range): the marks on its axis and the values by it, both in order
    // along it, pair off one to one, when they are as many.
    std::map<std::size_t, Anchor> valuesByMarks(const std::vector<Seen>& seen, const Axes& a,
                                                const std::array<std::vector<Anchor>, 2>& onAxes) const {
        std::map<std::size_t, Anchor> own;
        for (int k = 0; k < 2; ++k) {
            if (scales_[static_cast<std::size_t>(k)] && !scales_[static_cast<std::size_t>(k)]->byPoints)
                continue;
            std::vector<std::pair<float, std::size_t>> values;
            for (std::size_t i = 0; i < s_.texts.size(); ++i) {
                const Text& t = s_.texts[i];
                float v = 0;
                bool outside = false;
                if (t.kind != Text::Kind::label || t.arrow >= 0 || t.names >= 0 || seen[i].ink.empty() ||
                    !numberValue(t.text, v) || byAxis(seen[i].ink, a, outside) != k || outside)
                    continue;
                // A value 0 names the origin.
                if (v == 0) {
                    own[i] = {{a.ax, a.ay}, "origin"};
                    continue;
                }
                values.emplace_back(v, i);
            }
            std::vector<Anchor> m = onAxes[static_cast<std::size_t>(k)];
            if (values.empty() || values.size() != m.size()) continue;
            std::sort(values.begin(), values.end());
            std::sort(m.begin(), m.end(), [k](const Anchor& p, const Anchor& q) {
                return k == 0 ? p.at.x < q.at.x : p.at.y > q.at.y;
            });
            // Each on its value's side of the origin, or the pairing is none.
            const bool sides =
                std::ranges::all_of(std::views::iota(std::size_t{0}, m.size()), [&](std::size_t j) {
                    return (k == 0 ? m[j].at.x - a.ax : a.ay - m[j].at.y) * values[j].first > 0;
                });
            for (std::size_t j = 0; sides && j < m.size(); ++j) own[values[j].second] = {m[j].at, "mark"};
        }
        return own;
    }

    // R12 for one label: the nearest of the others against its own.
    void nearest(const Text& t, const PixelBox& b, float own, rt::Point ownAt, const std::string& ownWhat,
                 const std::vector<Anchor>& others) {
        const Anchor* best = nullptr;
        float next = 1e9f;
        for (const Anchor& o : others) {
            if (distance(o.at.x, o.at.y, ownAt.x, ownAt.y) <= kSameThing) continue;
            const float d = boxDistance(b, o.at);
            if (d < next) next = d, best = &o;
        }
        if (best && (fitMargin_ > 0 ? next < fitMargin_ * own : next + kTie < own))
            report(12, name(t), "nearer " + best->what + " than its own " + ownWhat,
                   static_cast<int>(std::lround(own)), b);
    }

    // A scale number beside a dot or two graphs' crossing other than its
    // own anchor reads as that point's value (the origin's "0" over a dot
    // reads "9"; a "-5" under a crossing at -4 gives its height): a ground's
    // kApart from it at least.
    // A point at the number's own value across its axis (a dot at x = 5 by
    // the x scale's "5") is its value's: along is 0 for an x scale number,
    // 1 for a y one, -1 for the origin's "0".
    void besideAPoint(const Text& t, const PixelBox& b, rt::Point own, int along) {
        const int m = rt::Canvas::kGroundMargin;
        auto check = [&](const PixelBox& e, const char* what) {
            const rt::Point c{static_cast<float>(e.x0 + e.x1) / 2, static_cast<float>(e.y0 + e.y1) / 2};
            if (distance(c.x, c.y, own.x, own.y) <= kSameThing) return;
            if ((along == 0 && std::fabs(c.x - own.x) <= kSameThing) ||
                (along == 1 && std::fabs(c.y - own.y) <= kSameThing))
                return;
            const int gap = std::max({e.x0 - b.x1, b.x0 - e.x1, e.y0 - b.y1, b.y0 - e.y1});
            if (static_cast<float>(gap - 2 * m) < rr::kApart) report(12, name(t), what, std::max(0, gap), b);
        };
        for (const Spot& d : s_.spots)
            if (d.dot && !d.ink.empty()) check(d.ink.extent(), "beside a dot");
        for (const Anchor& c : graphCrossings()) {
            const int x = static_cast<int>(std::floor(c.at.x)), y = static_cast<int>(std::floor(c.at.y));
            check({x - 2, y - 2, x + 3, y + 3}, "beside two graphs' crossing");
        }
    }

    // Where two graphs cross, each path taken a few units a step; once a
    // screen. Two paths on one line (a span of a graph drawn again over it)
    // are one line to a pupil: a crossing counts where the one path parts
    // from the other on a side of it, however shallow the angle.
    const std::vector<Anchor>& graphCrossings() {
        if (twoGraphs_) return *twoGraphs_;
        twoGraphs_.emplace();
        struct Path {
            int graph;
            std::vector<rt::Point> points;
            PixelBox reach;
        };
        std::vector<Path> paths;
        for (const Line& l : s_.lines) {
            if (!isGraph(l)) continue;
            Path p{l.dots ? l.graph : -1 - static_cast<int>(paths.size()), {l.points.front()}, {}};
            for (const rt::Point q : l.points)
                if (distance(q.x, q.y, p.points.back().x, p.points.back().y) >= 3) p.points.push_back(q);
            p.points.push_back(l.points.back());
            for (const rt::Point q : p.points)
                p.reach.add(static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)));
            paths.push_back(std::move(p));
        }
        auto side = [](rt::Point a, rt::Point b, rt::Point c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        for (std::size_t i = 0; i < paths.size(); ++i)
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                const Path &p = paths[i], &q = paths[j];
                const PixelBox r = p.reach.grown(1);
                if (p.graph == q.graph || r.x1 < q.reach.x0 || q.reach.x1 < r.x0 || r.y1 < q.reach.y0 ||
                    q.reach.y1 < r.y0)
                    continue;
                // Of each of q's points, whether it stands off p's line,
                // beside p rather than past its ends.
                std::vector<char> off;
                for (std::size_t a = 0; a + 1 < p.points.size(); ++a)
                    for (std::size_t b = 0; b + 1 < q.points.size(); ++b) {
                        const rt::Point p0 = p.points[a], p1 = p.points[a + 1], q0 = q.points[b],
                                        q1 = q.points[b + 1];
                        const float s0 = side(p0, p1, q0), s1 = side(p0, p1, q1);
                        if (s0 * s1 > 0 || side(q0, q1, p0) * side(q0, q1, p1) > 0 || s0 == s1) continue;
                        if (off.empty()) off = standsOff(q.points, p.points);
                        auto parts = [&](std::size_t k, int step) {
                            for (;; k += static_cast<std::size_t>(step)) {
                                if (off[k] != 0) return off[k] > 0;
                                if (k == 0 || k + 1 == off.size()) return false;
                            }
                        };
                        if (!parts(b, -1) && !parts(b + 1, 1)) continue;
                        const float f = s0 / (s0 - s1);
                        const rt::Point c{q0.x + (q1.x - q0.x) * f, q0.y + (q1.y - q0.y) * f};
                        if (!nearAny(*twoGraphs_, c, 2)) twoGraphs_->push_back({c, "two graphs' crossing"});
                    }
            }
        return *twoGraphs_;
    }

    // Of each of the points, 1 where it stands off the path's line, -1
    // where it lies past the path's ends, 0 where it lies on it.
    static std::vector<char> standsOff(const std::vector<rt::Point>& points,
                                       const std::vector<rt::Point>& path) {
        constexpr float kOneLine = 1.5f;
        std::vector<char> out;
        for (const rt::Point c : points) {
            float nearest = 1e9f;
            bool past = false;
            for (std::size_t k = 0; k + 1 < path.size(); ++k) {
                const rt::Point a = path[k], b = path[k + 1];
                const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
                const float t = len2 == 0 ? 0 : ((c.x - a.x) * dx + (c.y - a.y) * dy) / len2;
                const float u = std::clamp(t, 0.0f, 1.0f);
                const float d = distance(c.x, c.y, a.x + u * dx, a.y + u * dy);
                if (d < nearest) nearest = d, past = (k == 0 && t < 0) || (k + 2 == path.size() && t > 1);
            }
            out.push_back(static_cast<char>(past ? -1 : nearest > kOneLine ? 1 : 0));
        }
        return out;
    }

    // Whether a graph runs between two points.
    bool acrossAGraph(rt::Point p, rt::Point q) const {
        auto side = [](rt::Point a, rt::Point b, rt::Point c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        for (const Line& l : s_.lines) {
            if (!isGraph(l)) continue;
            for (std::size_t k = 0; k + 1 < l.points.size(); ++k) {
                const rt::Point a = l.points[k], b = l.points[k + 1];
                if (side(p, q, a) * side(p, q, b) < 0 && side(a, b, p) * side(a, b, q) < 0) return true;
            }
        }
        return false;
    }

    static float segmentDistance(const PixelBox& b, rt::Point p, rt::Point q) {
        const int n = 1 + static_cast<int>(distance(p.x, p.y, q.x, q.y));
        float d = 1e9f;
        for (int j = 0; j <= n; ++j) {
            const float f = static_cast<float>(j) / static_cast<float>(n);
            d = std::min(d, boxDistance(b, {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f}));
        }
        return d;
    }

    // Whether p lies on the line through a and b.
    static bool onLine(rt::Point p, rt::Point a, rt::Point b) {
        const float len = distance(a.x, a.y, b.x, b.y);
        return len > 0 && std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len <= 1.5f;
    }

    // Whether an arrow was taken off since it was drawn: erased where its
    // middle stands.
    bool gone(const PictureReader::Screen::Arrow& a) const {
        const int x = static_cast<int>(std::floor((a.from.x + a.to.x) / 2)),
                  y = static_cast<int>(std::floor((a.from.y + a.to.y) / 2));
        return x >= 0 && y >= 0 && x < Picture::kWidth && y < Picture::kHeight &&
               s_.erasedAt[static_cast<std::size_t>(y) * Picture::kWidth + x] > a.drawn;
    }

    // The end two arrows share, if they meet at one.
    static std::optional<rt::Point> sharedEnd(const PictureReader::Screen::Arrow& a,
                                              const PictureReader::Screen::Arrow& o) {
        for (const rt::Point e : {a.to, a.from})
            for (const rt::Point p : {o.from, o.to})
                if (distance(e.x, e.y, p.x, p.y) <= 3) return e;
        return std::nullopt;
    }
    // Whether a box lies wholly past an arrow's end, away from the arrow,
    // along the axis the arrow mostly runs on.
    static bool pastEnd(const PixelBox& b, const PictureReader::Screen::Arrow& a, rt::Point end) {
        const rt::Point far = distance(end.x, end.y, a.to.x, a.to.y) <= 3 ? a.from : a.to;
        const float dx = far.x - end.x, dy = far.y - end.y;
        if (std::fabs(dx) >= std::fabs(dy))
            return dx > 0 ? static_cast<float>(b.x1) <= end.x : static_cast<float>(b.x0) >= end.x;
        return dy > 0 ? static_cast<float>(b.y1) <= end.y : static_cast<float>(b.y0) >= end.y;
    }

    // A run's or rise's value, or an arrow's letter, against the arrows;
    // and never across a graph from its own.
    void byArrowNotAnother(const Text& t, const PixelBox& b) {
        const auto& own = s_.arrows[static_cast<std::size_t>(t.arrow)];
        if (gone(own)) return;
        const float d = segmentDistance(b, own.from, own.to);
        const rt::Point c{static_cast<float>(b.x0 + b.x1) / 2, static_cast<float>(b.y0 + b.y1) / 2};
        const float dx = own.to.x - own.from.x, dy = own.to.y - own.from.y, dd = dx * dx + dy * dy;
        // Measured from the shaft short of its ends: an arrow often runs
        // from one line to another, and its tip may reach a pen's width
        // past the line it ends on, which then lies between it and any
        // label by its tip though the label stands on the shaft's side.
        const float end = dd > 0 ? std::min(0.5f, kSameThing / std::sqrt(dd)) : 0;
        const float f =
            dd > 0 ? std::clamp(((c.x - own.from.x) * dx + (c.y - own.from.y) * dy) / dd, end, 1 - end) : 0;
        if (acrossAGraph(c, {own.from.x + f * dx, own.from.y + f * dy})) {
            report(12, name(t), "across a graph from its arrow", static_cast<int>(std::lround(d)), b);
            return;
        }
        for (std::size_t k = 0; k < s_.arrows.size(); ++k) {
            const auto& o = s_.arrows[k];
            if (gone(o)) continue;
            // Its own arrow drawn again, or in pieces along the same line.
            if (static_cast<int>(k) == t.arrow ||
                (onLine(o.from, own.from, own.to) && onLine(o.to, own.from, own.to)))
                continue;
            // Wholly past its own arrow's end, by another arrow leaving
            // that end and not past that one's end too, it stands beside
            // that arrow alone: "1" right of its run's tip by the rise, over
            // the rise's "2", reads "12".
            if (const auto end = sharedEnd(own, o); end && pastEnd(b, own, *end) && !pastEnd(b, o, *end) &&
                                                    segmentDistance(b, o.from, o.to) <= d) {
                report(12, name(t), "past its arrow's end, beside another", static_cast<int>(std::lround(d)),
                       b);
                return;
            }
            // Arrows stand side by side in a staircase: another reads as
            // the value's only clearly nearer.
            if (segmentDistance(b, o.from, o.to) * kClearMargin + kTie < d) {
                report(12, name(t), "nearer another arrow than its own", static_cast<int>(std::lround(d)), b);
                return;
            }
        }
    }

    // A line's name against the graphs' ends.
    void byEndNotAnother(const Text& t, const PixelBox& b) {
        float own = 1e9f;
        rt::Point ownAt{};
        std::vector<Anchor> others;
        for (const Line& l : s_.lines) {
            if (!isGraph(l)) continue;
            for (const rt::Point p : {l.points.front(), l.points.back()}) {
                if (l.dots && l.graph == t.names) {
                    if (boxDistance(b, p) < own) own = boxDistance(b, p), ownAt = p;
                } else {
                    others.push_back({p, "another line's end"});
                }
            }
        }
        if (own < 1e8f) nearest(t, b, own, ownAt, "line's end", others);
    }

    // R12 for the origin's "0" at b: nearer another thing by its axes than
    // the origin, across a graph from it, or beside a point not its own.
    void zeroReads(const Text& t, const PixelBox& b, const Axes& a, const AxesAnchors& byAxes) {
        const rt::Point origin{a.ax, a.ay};
        std::vector<Anchor> others;
        for (const auto& axis : byAxes)
            for (const Anchor& m : axis)
                if (m.what.find("tick") == std::string::npos) others.push_back(m);
        nearest(t, b, boxDistance(b, origin), origin, "origin", others);
        const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
        if (acrossAGraph({cx, cy}, origin))
            report(12, name(t), "across a graph from the origin",
                   static_cast<int>(std::lround(boxDistance(b, origin))), b);
        besideAPoint(t, b, origin, -1);
    }

    // Whether b is no fit place for the origin's "0", as the placement
    // weighs one: it would read as another thing's, or the next thing it
    // could name is not clearly farther than the origin.
    bool zeroMisreads(const Text& t, const PixelBox& b, const Axes& a, const AxesAnchors& byAxes) {
        const std::size_t before = out_.size();
        fitMargin_ = rt::kClearMargin;
        zeroReads(t, b, a, byAxes);
        fitMargin_ = 0;
        const bool misreads = out_.size() > before;
        out_.resize(before);
        return misreads;
    }

    // A number by an axis, the origin's "0" or a coordinate pair against
    // what else it could name.
    void byValueNotAnother(std::size_t i, const PixelBox& b, const Axes& a, const AxesAnchors& byAxes,
                           const std::map<std::size_t, Anchor>& paired) {
        const Text& t = s_.texts[i];
        float v = 0, px = 0, py = 0;
        if (pairValue(t.text, px, py)) {
            const auto x = onAxis(a, true, px), y = onAxis(a, false, py);
            if (!x || !y) return;
            std::vector<Anchor> others;
            dots(others);
            crossings(a, true, others);
            crossings(a, false, others);
            const auto& two = graphCrossings();
            others.insert(others.end(), two.begin(), two.end());
            const rt::Point own{x->x, y->y};
            nearest(t, b, boxDistance(b, own), own, "point", others);
            return;
        }
        bool outside = false;
        const int k = byAxis(b, a, outside);
        if (!numberValue(t.text, v) || k < 0 || outside) return;
        const float cx = static_cast<float>(b.x0 + b.x1) / 2, cy = static_cast<float>(b.y0 + b.y1) / 2;
        if (t.kind == Text::Kind::scale && v == 0 && distance(cx, cy, a.ax, a.ay) < kByAxis) {
            zeroReads(t, b, a, byAxes);
            return;
        }
        // A scale number by its tick; a value by the mark it pairs with.
        std::optional<rt::Point> own;
        std::string ownWhat = "tick";
        const auto& scale = scales_[static_cast<std::size_t>(k)];
        if (const auto p = paired.find(i); t.kind == Text::Kind::label && p != paired.end())
            own = p->second.at, ownWhat = p->second.what;
        else if (t.kind == Text::Kind::scale && scale && !scale->byPoints)
            own = onAxis(a, k == 0, v);
        if (!own) return;
        nearest(t, b, boxDistance(b, *own), *own, ownWhat, byAxes[static_cast<std::size_t>(k)]);
        if (t.kind == Text::Kind::scale) besideAPoint(t, b, *own, k);
    }

    // A scale number in the column (row) just outside the frame where the
    // other axis's numbers stand reads as one of them: left of the frame,
    // sharing more than a quarter of the narrower's width; under it, in
    // their row or stacked on it (a scale under the frame reads as the
    // other's going on).
    void outsideScales(const std::vector<Seen>& seen, const Axes& a) {
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            bool outside = false;
            const PixelBox p = seen[i].ink;
            if (s_.texts[i].kind != Text::Kind::scale || p.empty()) continue;
            const int k = byAxis(p, a, outside);
            if (k < 0 || !outside) continue;
            const bool under = static_cast<float>(p.y0) >= a.vy1;
            for (std::size_t j = 0; j < s_.texts.size(); ++j) {
                bool out = false;
                const PixelBox q = seen[j].ink;
                if (j == i || s_.texts[j].kind != Text::Kind::scale || q.empty() ||
                    byAxis(q, a, out) != 1 - k)
                    continue;
                const int shared = under ? std::min(p.y1, q.y1) - std::max(p.y0, q.y0)
                                         : std::min(p.x1, q.x1) - std::max(p.x0, q.x0);
                const int narrower =
                    under ? std::min(p.y1 - p.y0, q.y1 - q.y0) : std::min(p.x1 - p.x0, q.x1 - q.x0);
                if (under ? shared > -static_cast<int>(rr::kStacked) : shared * 4 > narrower)
                    report(12, name(s_.texts[k == 0 ? i : j]),
                           under ? "in a row with the y scale's under the frame"
                                 : "in the y scale's column left of the frame",
                           0, k == 0 ? p : q);
            }
        }
    }

    // A label that goes on a text of the lesson's, in its colour, a glyph's
    // gap after its end but off its row ("(0," then "3)" higher): the text
    // reads split, the label as an exponent or an index. The distance is
    // how far off the row it stands.
    void splitText(const std::vector<Seen>& seen) {
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            const PixelBox a = seen[i].ink;
            if (t.kind != Text::Kind::label || a.empty()) continue;
            for (std::size_t j = 0; j < s_.texts.size(); ++j) {
                const Text& o = s_.texts[j];
                const PixelBox b = seen[j].ink;
                if (o.kind != Text::Kind::text || o.colour != t.colour || b.empty()) continue;
                const int off = static_cast<int>(std::lround(std::fabs(t.y - o.y)));
                const int gap = a.x0 - b.x1, tall = a.y1 - a.y0;
                const bool sameRow = std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
                if (gap >= 0 && static_cast<float>(gap) < 2 * rr::kApart && sameRow && off >= 2 &&
                    off * 2 < tall)
                    report(12, name(t), "off the row of the text it goes on", off, a);
            }
        }
    }

    // A value beside another number in its row (the origin's "0" included),
    // or stacked on it, reads with it as one ("-1" then "0": "-10"): their
    // grounds keep kApart across and kStacked stacked. The distance is the
    // gap between the inks, in the picture's pixels.
    void besideANumber(const std::vector<Seen>& seen) {
        const int grounds = 2 * rt::Canvas::kGroundMargin;
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            const PixelBox a = seen[i].ink;
            float v = 0;
            if (t.kind != Text::Kind::label || !numberValue(t.text, v) || a.empty()) continue;
            for (std::size_t j = 0; j < s_.texts.size(); ++j) {
                const Text& o = s_.texts[j];
                const PixelBox b = seen[j].ink;
                if (j == i || !o.placed() || !numberValue(o.text, v) || b.empty() || oneText(t, o)) continue;
                if (o.kind == Text::Kind::label && j < i) continue;  // the pair once
                const int overlap = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                const int across = std::max(b.x0 - a.x1, a.x0 - b.x1);
                const int tall = std::min(a.y1 - a.y0, b.y1 - b.y0);
                if (static_cast<float>(overlap) > rr::kSameLineOverlap * static_cast<float>(tall)) {
                    if (static_cast<float>(across - grounds) < rr::kApart)
                        report(12, name(t), "beside the " + name(o) + " in its row", std::max(0, across), a);
                } else if (across < 0) {
                    const int down = std::max(b.y0 - a.y1, a.y0 - b.y1);
                    if (static_cast<float>(down - grounds) < rr::kStacked)
                        report(12, name(t), "stacked on the " + name(o), std::max(0, down), a);
                }
            }
        }
    }

    // A plane without scale numbers (Grebe 3's) is read by its points: the
    // units per value along an axis that puts each coordinate pair's value
    // on a dot, where two pairs or more agree.
    void scalesFromPoints(const std::vector<Seen>& seen, const Axes& a) {
        std::vector<rt::Point> pairs;
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            float px = 0, py = 0;
            if (s_.texts[i].placed() && !seen[i].ink.empty() && pairValue(s_.texts[i].text, px, py))
                pairs.push_back({px, py});
        }
        std::vector<Anchor> spots;
        dots(spots);
        for (int k = 0; k < 2; ++k) {
            auto& scale = scales_[static_cast<std::size_t>(k)];
            if (scale) continue;
            auto value = [k](rt::Point p) { return k == 0 ? p.x : p.y; };
            auto along = [&](rt::Point p) { return k == 0 ? p.x - a.ax : a.ay - p.y; };
            auto fits = [&](float perValue) {
                int n = 0;
                for (const rt::Point p : pairs)
                    n += value(p) != 0 && std::any_of(spots.begin(), spots.end(), [&](const Anchor& d) {
                             return std::fabs(along(d.at) - value(p) * perValue) <= 3;
                         });
                return n;
            };
            const int needed = static_cast<int>(
                std::count_if(pairs.begin(), pairs.end(), [&](rt::Point p) { return value(p) != 0; }));
            if (needed < 2) continue;
            for (const rt::Point p : pairs)
                for (const Anchor& d : spots)
                    if (value(p) != 0 && along(d.at) / value(p) > 0 && !scale &&
                        fits(along(d.at) / value(p)) == needed)
                        scale = Scale{along(d.at) / value(p), 0, 0, 0, true};
        }
    }

    // What a number by each axis (x first) could name: its numbered ticks,
    // marks, the graphs' crossings with it and the origin; and the marks
    // alone.
    struct AxisThings {
        AxesAnchors onAxes, byAxes;
    };
    AxisThings axisThings(const Axes& a) {
        AxisThings t;
        for (int k = 0; k < 2; ++k) {
            auto& m = t.onAxes[static_cast<std::size_t>(k)];
            auto& all = t.byAxes[static_cast<std::size_t>(k)];
            marks(a, k == 0, m);
            numberedTicks(a, k == 0, all);
            all.insert(all.end(), m.begin(), m.end());
            crossings(a, k == 0, all);
            all.push_back({{a.ax, a.ay}, "the origin"});
        }
        return t;
    }

    void another(const std::vector<Seen>& seen, const Axes& a, const AxisThings& things) {
        const AxesAnchors& onAxes = things.onAxes;
        const AxesAnchors& byAxes = things.byAxes;
        const auto paired = valuesByMarks(seen, a, onAxes);
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const Text& t = s_.texts[i];
            const PixelBox b = seen[i].ink;
            if (b.empty() || !t.placed()) continue;
            float px = 0, py = 0;
            if (t.arrow >= 0) continue;
            if (t.names >= 0 && !pairValue(t.text, px, py))
                byEndNotAnother(t, b);
            else
                byValueNotAnother(i, b, a, byAxes, paired);
        }
        outsideScales(seen, a);
    }

    // R6: no lesson text reaches into the status band or within kStacked of
    // it; the texts near it are one row, as a pupil reads a line of text.
    void band(const std::vector<Seen>& seen) {
        const int top = static_cast<int>(rr::kStatusTop), near = static_cast<int>(rr::kStacked);
        PixelBox row;
        std::vector<std::pair<int, std::string>> in;
        for (std::size_t i = 0; i < s_.texts.size(); ++i) {
            const PixelBox b = seen[i].ink;
            if (b.empty() || b.y1 <= top - near || b.y0 >= top - 1) continue;
            // What stands mostly in the band is the status line's own.
            if ((b.y0 + b.y1) / 2 >= top) continue;
            row.add(b);
            in.emplace_back(b.x0, s_.texts[i].text);
        }
        if (in.empty()) return;
        std::sort(in.begin(), in.end());
        std::string text;
        for (const auto& t : in) text += t.second;
        report(6, "text \"" + text + "\"", "the status band", top - row.y1, row);
    }

    // R3, R4, R8 along a line: the picture's pixels under its middle, as
    // ink of the line, as a text's ink, or as page (a hole).
    void along(const Line& l) {
        enum State : char { lineInk = 'L', text = 'T', hole = 'H', gone = 'X' };
        struct Sample {
            int x, y;
            State state;
        };
        if (l.points.size() < 2) return;
        std::vector<Sample> samples;
        auto sample = [&](float x, float y, float nx, float ny) {
            const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
            if (!samples.empty() && samples.back().x == px && samples.back().y == py) return;
            if (px < 0 || py < 0 || px >= Picture::kWidth || py >= static_cast<int>(rr::kStatusTop)) {
                samples.push_back({px, py, gone});
                return;
            }
            State st = hole;
            if (s_.erasedAt[static_cast<std::size_t>(py) * Picture::kWidth + px] > l.drawn) st = gone;
            if (st != gone) {
                if (textInk_.has(px, py)) {
                    st = text;
                } else {
                    // A thin line at a fraction of a pixel inks the pixel beside.
                    const int qx = static_cast<int>(std::lround(nx)), qy = static_cast<int>(std::lround(ny));
                    if (p_.ink(px, py) || p_.ink(px + qx, py + qy) || p_.ink(px - qx, py - qy)) st = lineInk;
                }
            }
            samples.push_back({px, py, st});
        };
        for (std::size_t i = 0; i + 1 < l.points.size(); ++i) {
            const rt::Point a = l.points[i], b = l.points[i + 1];
            const float len = distance(a.x, a.y, b.x, b.y);
            if (len == 0) continue;
            const float nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
            const int n = std::max(1, static_cast<int>(std::ceil(len * 2)));
            for (int k = 0; k <= n; ++k) {
                const float f = static_cast<float>(k) / static_cast<float>(n);
                sample(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, nx, ny);
            }
        }
        // Runs: pieces of line ink, and gaps (holes, with what a text inks there).
        struct Run {
            std::size_t from, to;  // [from, to)
            bool ink;
            int holes = 0;
        };
        std::vector<Run> runs;
        for (std::size_t i = 0; i < samples.size();) {
            if (samples[i].state == gone) {
                runs.push_back({i, i + 1, false, -1});
                ++i;
                continue;
            }
            const bool inkRun = samples[i].state == lineInk;
            std::size_t j = i;
            int holes = 0;
            while (j < samples.size() && samples[j].state != gone &&
                   (samples[j].state == lineInk) == inkRun) {
                holes += samples[j].state == hole;
                ++j;
            }
            runs.push_back({i, j, inkRun, holes});
            i = j;
        }
        auto byLabel = [&](const Run& r) {
            for (std::size_t k = r.from; k < r.to; ++k)
                for (const PixelBox& g : grounds_)
                    if (g.holds(samples[k].x, samples[k].y)) return true;
            return false;
        };
        auto at = [&](const Run& r) {
            PixelBox b;
            for (std::size_t k = r.from; k < r.to; ++k) b.add(samples[k].x, samples[k].y);
            return b;
        };
        const std::string what = l.dots ? "a graph" : "a line";
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const Run& r = runs[k];
            if (r.ink || r.holes <= 0) continue;
            bool meaning = false;
            for (std::size_t q = r.from; q < r.to && !meaning; ++q)
                meaning =
                    samples[q].state == hole && p_.line(samples[q].x, samples[q].y) == Mark::clearedMeaning;
            const bool end = k == 0 || k + 1 == runs.size() || runs[k - 1].holes < 0 || runs[k + 1].holes < 0;
            if (meaning) {
                report(4, what + " of meaning", "cleared", r.holes, at(r));
            } else if (!byLabel(r) && r.holes >= (end ? 3 : 2)) {
                report(8, what, "missing where no label stands", r.holes, at(r));
            }
        }
        // A sliver: a piece of line shorter than kPiece between a hole by a
        // label and another hole or the line's end, that no other ink crosses.
        constexpr int kPiece = static_cast<int>(rr::kPiece);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const Run& r = runs[k];
            if (!r.ink || static_cast<int>(r.to - r.from) >= kPiece) continue;
            const Run* before = k > 0 ? &runs[k - 1] : nullptr;
            const Run* after = k + 1 < runs.size() ? &runs[k + 1] : nullptr;
            auto cut = [&](const Run* n) { return n && n->holes > 0 && byLabel(*n); };
            auto stops = [&](const Run* n) { return !n || n->holes != 0; };
            if (!((cut(before) && stops(after)) || (cut(after) && stops(before)))) continue;
            if (crossing(l, samples, r.from, r.to) || underAnother(l, samples, r.from, r.to)) continue;
            bool givesWay = false;
            for (std::size_t q = r.from; q < r.to && !givesWay; ++q)
                givesWay = rt::givesWay(p_.line(samples[q].x, samples[q].y));
            if (!givesWay) continue;
            report(3, what, "a sliver beside a label", static_cast<int>(r.to - r.from), at(r));
        }
    }

    // The unit normal of a line from its first point to its last.
    static rt::Point normalOf(const Line& l) {
        const auto& a = l.points.front();
        const auto& b = l.points.back();
        const float len = std::max(0.001f, distance(a.x, a.y, b.x, b.y));
        return {-(b.y - a.y) / len, (b.x - a.x) / len};
    }

    // Whether other ink crosses the line where the piece lies: ink on both
    // sides of it, beyond its width, along most of the piece.
    template <class Samples>
    bool crossing(const Line& l, const Samples& samples, std::size_t from, std::size_t to) const {
        const rt::Point n = normalOf(l);
        const float nx = n.x, ny = n.y;
        const float off = l.half + 2;
        int both = 0;
        for (std::size_t k = from; k < to; ++k) {
            const float x = static_cast<float>(samples[k].x) + 0.5f,
                        y = static_cast<float>(samples[k].y) + 0.5f;
            const bool one = p_.ink(static_cast<int>(std::floor(x + nx * off)),
                                    static_cast<int>(std::floor(y + ny * off)));
            const bool two = p_.ink(static_cast<int>(std::floor(x - nx * off)),
                                    static_cast<int>(std::floor(y - ny * off)));
            both += one && two;
        }
        return both * 2 >= static_cast<int>(to - from);
    }

    // Whether the piece lies, across its whole width, within the stroke of
    // another line that meets it at an angle, still drawn there: it reads as
    // that line (a frame's corner, a graph's end on the axis), not as a piece
    // of its own.
    template <class Samples>
    bool underAnother(const Line& l, const Samples& samples, std::size_t from, std::size_t to) const {
        const rt::Point n = normalOf(l);
        const float nx = n.x, ny = n.y;
        auto covered = [&](float x, float y) {
            const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
            if (px < 0 || py < 0 || px >= Picture::kWidth || py >= Picture::kHeight) return false;
            const auto erased = s_.erasedAt[static_cast<std::size_t>(py) * Picture::kWidth + px];
            for (const Line& m : s_.lines) {
                if (&m == &l || m.points.size() < 2 || erased > m.drawn) continue;
                for (std::size_t i = 0; i + 1 < m.points.size(); ++i) {
                    const rt::Point p = m.points[i], q = m.points[i + 1];
                    const float dx = q.x - p.x, dy = q.y - p.y, dd = dx * dx + dy * dy;
                    // A line along it (a grid line under a frame) is cut with it.
                    if (dd > 0 && std::fabs(dx * ny - dy * nx) > 0.94f * std::sqrt(dd)) continue;
                    const float t =
                        dd > 0 ? std::clamp(((x - p.x) * dx + (y - p.y) * dy) / dd, 0.0f, 1.0f) : 0;
                    if (distance(x, y, p.x + t * dx, p.y + t * dy) <= m.half + 1) return true;
                }
            }
            return false;
        };
        for (std::size_t k = from; k < to; ++k) {
            const float x = static_cast<float>(samples[k].x) + 0.5f,
                        y = static_cast<float>(samples[k].y) + 0.5f;
            for (float side : {-l.half, 0.0f, l.half})
                if (!covered(x + nx * side, y + ny * side)) return false;
        }
        return true;
    }

    const PictureReader::Screen& s_;
    const Picture& p_;
    int waits_;
    std::vector<PictureBreach>& out_;
    PixelSet textInk_;
    std::vector<PixelBox> grounds_;                 // where labels stand, with their grounds
    std::array<std::optional<Scale>, 2> scales_;    // the x axis's and the y axis's, as ticks() reads them
    std::optional<std::vector<Anchor>> twoGraphs_;  // graphCrossings()
};

}  // namespace

void PictureReader::atWait(rt::Canvas& canvas, std::string_view trace) {
    ++waits_;
    if (!screen_) screen_ = std::make_unique<Screen>(scale_);
    if (trace.size() > read_) {
        const std::string_view rest = trace.substr(read_);
        const std::size_t last = rest.rfind('\n');
        if (last != std::string_view::npos) {
            read_ += last + 1;
            for (const auto& r : Trace(std::string(rest.substr(0, last + 1))).records()) screen_->add(r);
        }
    }
    screens_.emplace_back(screen_->drawn, screen_->screens);
    if (!screen_->drewSinceWait) return;
    screen_->drewSinceWait = false;
    std::vector<PictureBreach> found;
    const Picture picture(canvas);
    Measure(*screen_, picture, waits_, found).all();
    if (touching_.first != screen_->screens) touching_ = {screen_->screens, {}};
    for (PictureBreach& b : found) {
        if (!seen_.emplace(b.key() + "#" + std::to_string(screen_->screens), true).second) continue;
        // Touching boxes of one rule on one screen are one breach, as
        // long as its longest.
        auto& same = touching_.second;
        const auto it = std::find_if(same.begin(), same.end(), [&](std::size_t k) {
            const PictureBreach& o = breaches_[k];
            const PixelBox g = o.at.grown(1);
            return o.rule == b.rule && g.x0 < b.at.x1 && b.at.x0 < g.x1 && g.y0 < b.at.y1 && b.at.y0 < g.y1;
        });
        if (it != same.end()) {
            PictureBreach& o = breaches_[*it];
            o.distance = std::max(o.distance, b.distance);
            continue;
        }
        b.screen = screen_->drawn;
        b.chapter = screen_->topic.first, b.topic = screen_->topic.second;
        same.push_back(breaches_.size());
        breaches_.push_back(std::move(b));
    }
}

}  // namespace lesson::testing
