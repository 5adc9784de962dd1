// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_layer.h"

#include <algorithm>
#include <cmath>

#include "runtime/line_layer.h"
#include "runtime/reading_rules.h"
#include "runtime/text.h"

namespace rt {
namespace {

// The widest a dot's half may be for its reach from a label's minus to be
// bounded by the squares its box covers (LabelLayer::Near).
constexpr float kNearDot = 16;

// The label's ground, its ink moved by place: its ink widened by the margin.
UnitBox groundOf(const UnitBox& ink, Offset place) {
    constexpr float m = Canvas::kGroundMargin;
    return {ink.x0 + place.dx - m, ink.y0 + place.dy - m, ink.x1 + place.dx + m, ink.y1 + place.dy + m};
}

// A minus stands alone: the lines that give way go from around it, and from
// in line with it further to its left, each a unit more for the smoothing,
// which widens both the minus and a line's cut end.
const std::vector<Canvas::Margin>& minusClearances() {
    constexpr float c = reading::kMinusClear + 1, h = reading::kMinusLineHeight + 1,
                    left = reading::kMinusInLine + 1;
    static const std::vector<Canvas::Margin> margins{{c, c, 0, c}, {left, h, 0, h, true}};
    return margins;
}

// The minuses a label's shape draws, with the clearances round them, added
// to out: a text's minus characters, measured where they stand, and a
// segment declared a sign stroke (a minus, a plus's bar). One drawn in the
// page's colour erases.
void minusesOf(const CanvasShape& shape, std::vector<Canvas::Around>& out) {
    constexpr int kPage = paletteIndex(Colour::white);
    if (const auto* t = std::get_if<TextShape>(&shape); t && t->colour != kPage) {
        double pen = t->x;
        for (const std::string& ch : chars(t->text)) {
            if (ch == "-" || ch == "\u2212" || ch == "\uFF0D")
                out.push_back({TextShape{ch, static_cast<float>(pen), t->y, t->h, t->v, t->colour, t->font},
                               minusClearances()});
            pen += (isSingleByte(ch) ? t->font.size / 2.0 : t->font.size) * t->h;
        }
    } else if (const auto* l = std::get_if<LineShape>(&shape); l && l->kind == LineShape::Kind::segment &&
                                                               l->meaning == Meaning::sign &&
                                                               l->colour != kPage) {
        const float half = std::max(1, l->width) / 2.0f;
        out.push_back({UnitBox{std::min(l->x1, l->x2) - half, l->y1 - half, std::max(l->x1, l->x2) + half,
                               l->y1 + half},
                       minusClearances()});
    }
}

}  // namespace

void LabelLayer::hear(std::span<const CanvasNews::Event> events) {
    for (const CanvasNews::Event& e : events) switch (e.kind) {
            case CanvasNews::Kind::marked:
                marked(e.box, e.text, e.dot);
                break;
            case CanvasNews::Kind::noMark:
                ownDot_ = -1;
                break;
            case CanvasNews::Kind::covered:
                covered(e.area[0], e.area[1], e.area[2], e.area[3]);
                break;
            case CanvasNews::Kind::cleared:
                cleared();
                break;
        }
}

void LabelLayer::cleared() {
    forgetIf([](const Mark&) { return true; });
    ownDot_ = -1;
}

void LabelLayer::covered(double x0, double y0, double x1, double y1) {
    auto covers = [&](double cx, double cy) { return cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1; };
    forgetIf([&](const Mark& m) { return covers((m.box.x0 + m.box.x1) / 2, (m.box.y0 + m.box.y1) / 2); });
    ownDot_ = -1;
}

void LabelLayer::marked(const UnitBox& box, bool text, bool dot) {
    ownDot_ = -1;
    if (dot) {
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        forgetIf([&](const Mark& m) {
            return m.kept && cx >= m.box.x0 && cx <= m.box.x1 && cy >= m.box.y0 && cy <= m.box.y1;
        });
    }
    marks_.push_back({box, text});
    if (dot) ownDot_ = static_cast<int>(marks_.size()) - 1;
}

int LabelLayer::lay(std::span<const CanvasShape> shapes, Pixels* beneath) {
    const int label = labels_ + 1;
    Canvas::GroundAsk ask{
        label, static_cast<long>(Canvas::kGroundMargin) * canvas_.scale(), {}, beneath != nullptr};
    for (const CanvasShape& shape : shapes) minusesOf(shape, ask.around);
    Canvas::Laid laid = canvas_.drawLabel(shapes, ask);
    if (laid.ink.pixels.empty()) return 0;
    // A label is a text to the labels placed after it: they read apart from it.
    labels_ = label;
    marks_.push_back({laid.ink.box, true, false, label});
    ++standing_[label];
    ownDot_ = -1;
    if (beneath) *beneath = std::move(laid.beneath);
    return label;
}

void LabelLayer::liftLabel(Label& label) {
    canvas_.giveBack(label.id, label.grounds, label.taken);
    forgetIf([&](const Mark& m) { return m.label == label.id; });
    ownDot_ = -1;
    // After the lines: under the label's strokes a line comes back first.
    if (!label.beneath.empty()) canvas_.putBack(label.beneath);
    label.grounds.clear();
    label.taken.clear();
    label.beneath.clear();
}

bool LabelLayer::labelStands(int label) const { return label > 0 && standing_.contains(label); }

bool LabelLayer::minusNearDot(std::span<const UnitBox> parts, const UnitBox& dot, Offset at) {
    // A sign stroke among the parts (not a plus's bar) keeps clear of the
    // dot to its left, above and below, the dot's partly covered edge
    // pixels too.
    const float cx = (dot.x0 + dot.x1) / 2, cy = (dot.y0 + dot.y1) / 2;
    const float reach = (dot.x1 - dot.x0) / 2 + 1.5f, c = reading::kMinusClear;
    auto upright = [](const UnitBox& p) { return p.x1 - p.x0 <= 6 && p.y1 - p.y0 > p.x1 - p.x0; };
    for (const UnitBox& p : parts) {
        const float w = p.x1 - p.x0, h = p.y1 - p.y0;
        if (h > 6 || w < 3 * h) continue;
        const float mx = (p.x0 + p.x1) / 2, my = (p.y0 + p.y1) / 2;
        if (std::any_of(parts.begin(), parts.end(), [&](const UnitBox& q) {
                return upright(q) && q.x0 < mx && mx < q.x1 && q.y0 < my && my < q.y1;
            }))
            continue;
        const UnitBox zone{p.x0 + at.dx - c, p.y0 + at.dy - c, p.x1 + at.dx, p.y1 + at.dy + c};
        const float ox = std::max({zone.x0 - cx, 0.0f, cx - zone.x1}),
                    oy = std::max({zone.y0 - cy, 0.0f, cy - zone.y1});
        if (std::hypot(ox, oy) < reach) return true;
    }
    return false;
}

void LabelLayer::indexMarks() const {
    Near& n = near_;
    if (n.stale) {
        for (const int at : n.used) n.squares[static_cast<std::size_t>(at)].clear();
        n.used.clear();
        n.everywhere.clear();
        n.indexed = 0;
        n.stale = false;
    }
    auto column = [](float x) {
        return static_cast<int>(std::clamp(std::floor(x / Near::kSquare), 0.0f, Near::kColumns - 1.0f));
    };
    auto row = [](float y) {
        return static_cast<int>(std::clamp(std::floor(y / Near::kSquare), 0.0f, Near::kRows - 1.0f));
    };
    for (; n.indexed < marks_.size(); ++n.indexed) {
        const Mark& m = marks_[n.indexed];
        const auto i = static_cast<std::uint32_t>(n.indexed);
        const UnitBox& w = m.whole;
        // Within this, a minus keeps from a dot's centre by the dot's half
        // width and a little: the squares its box covers, widened, hold it.
        constexpr float kNarrow = 2 * kNearDot;
        const bool bounded = w.x0 <= w.x1 && w.y0 <= w.y1 && m.box.x0 <= m.box.x1 && m.box.y0 <= m.box.y1 &&
                             (m.text || m.line || m.box.x1 - m.box.x0 <= kNarrow);
        if (!bounded) {
            n.everywhere.push_back(i);
            continue;
        }
        for (int r = row(w.y0); r <= row(w.y1); ++r)
            for (int c = column(w.x0); c <= column(w.x1); ++c) {
                std::vector<std::uint32_t>& square =
                    n.squares[static_cast<std::size_t>(r * Near::kColumns + c)];
                if (square.empty()) n.used.push_back(r * Near::kColumns + c);
                square.push_back(i);
            }
    }
    n.seen.resize(marks_.size());
}

template <class Blocks>
bool LabelLayer::anyNear(const UnitBox& box, Blocks blocks) const {
    indexMarks();
    Near& n = near_;
    if (++n.question == 0) {
        std::fill(n.seen.begin(), n.seen.end(), 0);
        n.question = 1;
    }
    auto once = [&](std::uint32_t i) {
        if (n.seen[i] == n.question) return false;
        n.seen[i] = n.question;
        return blocks(static_cast<std::size_t>(i));
    };
    if (std::any_of(n.everywhere.begin(), n.everywhere.end(), once)) return true;
    if (!(box.x0 <= box.x1 && box.y0 <= box.y1)) {
        // No box to go by: every mark.
        for (std::size_t i = 0; i < marks_.size(); ++i)
            if (once(static_cast<std::uint32_t>(i))) return true;
        return false;
    }
    auto column = [](float x) {
        return static_cast<int>(std::clamp(std::floor(x / Near::kSquare), 0.0f, Near::kColumns - 1.0f));
    };
    auto row = [](float y) {
        return static_cast<int>(std::clamp(std::floor(y / Near::kSquare), 0.0f, Near::kRows - 1.0f));
    };
    for (int r = row(box.y0); r <= row(box.y1); ++r)
        for (int c = column(box.x0); c <= column(box.x1); ++c) {
            const std::vector<std::uint32_t>& square =
                n.squares[static_cast<std::size_t>(r * Near::kColumns + c)];
            if (std::any_of(square.begin(), square.end(), once)) return true;
        }
    return false;
}

bool LabelLayer::freeAt(const UnitBox& ink, std::span<const UnitBox> parts, Offset place,
                        bool ownDotAside) const {
    const float dx = place.dx, dy = place.dy;
    const UnitBox at{ink.x0 + dx, ink.y0 + dy, ink.x1 + dx, ink.y1 + dy};
    // Its ground: what it meets there, a pupil reads as one with it.
    const UnitBox b = groundOf(ink, place);
    if (b.x0 < 0 || b.y0 < 0 || b.x1 > Canvas::kViewWidth ||
        (b.y1 > reading::kStatusTop - reading::kStacked && b.y0 < reading::kStatusBottom))
        return false;
    // A line of meaning is never cleared, drawn or to come: the label
    // stands off it, as far as a minus keeps from any ink.
    constexpr float kOff = reading::kMinusClear;
    const UnitBox off{at.x0 - kOff, at.y0 - kOff, at.x1 + kOff, at.y1 + kOff};
    const UnitBox whole = wholeUnits(at);
    auto blocks = [&](std::size_t i) {
        const UnitBox& o = marks_[i].box;
        if (marks_[i].line) return off.x0 < o.x1 && o.x0 < off.x1 && off.y0 < o.y1 && o.y0 < off.y1;
        // The label may touch its own dot, but no point or arrow head
        // stands by its minus.
        if (!marks_[i].text && minusNearDot(parts, o, {dx, dy})) return true;
        if (ownDotAside && static_cast<int>(i) == ownDot_) return false;
        auto same = [&](const UnitBox& p) {
            return std::fabs(p.x0 - o.x0) < 1 && std::fabs(p.x1 - o.x1) < 1 && std::fabs(p.y0 - o.y0) < 1 &&
                   std::fabs(p.y1 - o.y1) < 1;
        };
        if (marks_[i].text && marks_[i].label == 0 && std::any_of(parts.begin(), parts.end(), same))
            return false;
        if (marks_[i].text && !readApartWhole(whole, marks_[i].whole)) return true;
        if (marks_[i].letter && !clearOfLetterWhole(whole, marks_[i].whole)) return true;
        // Nor does anything stand on its ground, a text corner to corner either.
        return b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1;
    };
    // Only marks this near can stop it: the farthest a text reads with
    // it, and a dot's reach from its minuses, beyond all it covers.
    UnitBox reach{std::min({b.x0, off.x0, whole.x0}), std::min({b.y0, off.y0, whole.y0}),
                  std::max({b.x1, off.x1, whole.x1}), std::max({b.y1, off.y1, whole.y1})};
    for (const UnitBox& p : parts)
        reach = {std::min(reach.x0, p.x0 + dx), std::min(reach.y0, p.y0 + dy), std::max(reach.x1, p.x1 + dx),
                 std::max(reach.y1, p.y1 + dy)};
    constexpr float kNear =
        std::max(reading::kApart, reading::kStacked) + reading::kMinusClear + kNearDot + 2;
    if (anyNear({reach.x0 - kNear, reach.y0 - kNear, reach.x1 + kNear, reach.y1 + kNear}, blocks))
        return false;
    return !canvas_.meaningWithin(off);
}

LabelLayer::Cut LabelLayer::cutBy(const UnitBox& ink, Offset place) const {
    const PictureRows picture = canvas_.pictureAsIs();
    const LineLayer& lines = canvas_.lineLayer();
    Cut cut;
    long n = 0;
    lines.forRows(groundOf(ink, place), [&](long row, long from, long to) {
        const LineRow line = lines.row(row);
        for (long col = from; col < to; ++col) {
            if (!givesWay(line[col])) continue;
            ++n;
            const std::uint32_t c = picture.row(row)[col] & 0xFFFFFFu;
            if (!cut.cuts(c) && cut.count < cut.colours.size()) cut.colours[cut.count++] = c;
        }
        return false;
    });
    cut.area = static_cast<float>(n) / static_cast<float>(canvas_.scale() * canvas_.scale());
    return cut;
}

std::uint32_t LabelLayer::lineColourNear(Point at) const {
    // The commonest colour of the lines that give way within a few units:
    // the end point itself may lie on the plane's frame or just past the
    // line's last pixel.
    const PictureRows picture = canvas_.pictureAsIs();
    const LineLayer& lines = canvas_.lineLayer();
    const int scale = canvas_.scale();
    const long reach = 4L * scale;
    const long cx = static_cast<long>(at.x * scale), cy = static_cast<long>(at.y * scale);
    std::array<std::pair<std::uint32_t, int>, 8> seen{};
    std::size_t kinds = 0;
    for (long row = std::max(0L, cy - reach); row < std::min<long>(canvas_.pixelHeight(), cy + reach); ++row)
        for (long col = std::max(0L, cx - reach); col < std::min<long>(canvas_.pixelWidth(), cx + reach);
             ++col) {
            if (!givesWay(lines.at(col, row))) continue;
            const std::uint32_t c = picture.row(row)[col] & 0xFFFFFFu;
            auto it =
                std::find_if(seen.begin(), seen.begin() + kinds, [&](const auto& s) { return s.first == c; });
            if (it != seen.begin() + kinds)
                ++it->second;
            else if (kinds < seen.size())
                seen[kinds++] = {c, 1};
        }
    const auto most = std::max_element(seen.begin(), seen.begin() + kinds,
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == seen.begin() + kinds ? 0 : most->first;
}

bool LabelLayer::Cut::cuts(std::uint32_t colour) const {
    return std::find(colours.begin(), colours.begin() + count, colour) != colours.begin() + count;
}

bool LabelLayer::Cut::within(const Cut& other) const {
    return std::all_of(colours.begin(), colours.begin() + count,
                       [&](std::uint32_t c) { return other.cuts(c); });
}

bool LabelLayer::meetsOwnDot(const UnitBox& ink, Offset place) const {
    if (ownDot_ < 0) return false;
    // Its ground, as another label's would be kept off the dot.
    const UnitBox& d = marks_[static_cast<std::size_t>(ownDot_)].box;
    const UnitBox g = groundOf(ink, place);
    return g.x0 < d.x1 && d.x0 < g.x1 && g.y0 < d.y1 && d.y0 < g.y1;
}

bool LabelLayer::leavesStub(const UnitBox& ink, Offset place, std::optional<std::uint32_t> trimmed) const {
    const UnitBox box = groundOf(ink, place);
    const int k = canvas_.scale();
    const long x0 = static_cast<long>(std::floor(box.x0 * k)), y0 = static_cast<long>(std::floor(box.y0 * k)),
               x1 = static_cast<long>(std::ceil(box.x1 * k)), y1 = static_cast<long>(std::ceil(box.y1 * k));
    const LineLayer& lines = canvas_.lineLayer();
    const long width = canvas_.pixelWidth(), height = canvas_.pixelHeight();
    if (x0 < 1 || y0 < 1 || x1 >= width || y1 >= height || y1 <= lines.top() || y0 >= lines.bottom())
        return false;
    const PictureRows picture = canvas_.pictureAsIs();
    const long piece = static_cast<long>(reading::kPiece) * k, along = kSliver * k;
    auto giving = [&](long c, long r) { return givesWay(lines.at(c, r)); };
    const std::uint32_t page = pixelOf(paletteColour(15)) & 0xFFFFFFu;
    // From the pixel just outside (col, row), outward by (dc, dr): how far
    // the line that crosses the edge there runs on before it ends on the
    // page; 0 for none, a piece, or one that runs into other ink (a dot, an
    // axis), which it reads as joined to.
    auto outward = [&](long col, long row, long dc, long dr) -> long {
        if (!giving(col - dc, row - dr) || !giving(col, row)) return 0;
        const std::uint32_t own = picture.row(row)[col] & 0xFFFFFFu;
        for (long n = 0; n < piece; ++n) {
            const long c = col + n * dc, r = row + n * dr;
            if (c < 0 || r < 0 || c >= width || r >= height) return n;
            const std::uint32_t here = picture.row(r)[c] & 0xFFFFFFu;
            if (giving(c, r) && here == own) continue;
            return here == page && (own != trimmed || n > along) ? n : 0;
        }
        return 0;
    };
    // A run of such lines no longer than a sliver along an edge is a stub.
    auto stub = [&](const Edge& e) {
        long run = 0;
        for (long i = 0; i <= e.length; ++i) {
            if (i < e.length && outward(e.colAt(i), e.rowAt(i), e.outCol, e.outRow) > 0) {
                ++run;
                continue;
            }
            if (run > 0 && run <= along) return true;
            run = 0;
        }
        return false;
    };
    return stub(Edge::right(x0, y0, x1, y1)) || stub(Edge::left(x0, y0, x1, y1)) ||
           stub(Edge::below(x0, y0, x1, y1)) || stub(Edge::above(x0, y0, x1, y1));
}

bool LabelLayer::readApart(const UnitBox& a, const UnitBox& b, float grounds) {
    return readApartWhole(wholeUnits(a), wholeUnits(b), grounds);
}

bool LabelLayer::readApartWhole(const UnitBox& t, const UnitBox& u, float grounds) {
    const float overlap = std::min(t.y1, u.y1) - std::max(t.y0, u.y0);
    const float across = std::max(u.x0 - t.x1, t.x0 - u.x1);
    if (overlap > reading::kSameLineOverlap * std::min(t.y1 - t.y0, u.y1 - u.y0))
        return across - grounds >= reading::kApart;
    return across >= 0 || std::max(u.y0 - t.y1, t.y0 - u.y1) - grounds >= reading::kStacked;
}

bool LabelLayer::clearOfLetter(const UnitBox& text, const UnitBox& letter) {
    return clearOfLetterWhole(wholeUnits(text), wholeUnits(letter));
}

bool LabelLayer::clearOfLetterWhole(const UnitBox& t, const UnitBox& l) {
    const float across = std::max(l.x0 - t.x1, t.x0 - l.x1), down = std::max(l.y0 - t.y1, t.y0 - l.y1);
    return std::max(across, down) >= reading::kApart;
}

void LabelLayer::letterLaid(int label) {
    if (label == 0) return;
    for (Mark& m : marks_)
        if (m.label == label) m.letter = true;
}

bool LabelLayer::byLetter(const UnitBox& ink) const {
    return std::any_of(marks_.begin(), marks_.end(), [&, whole = wholeUnits(ink)](const Mark& m) {
        return m.letter && !clearOfLetterWhole(whole, m.whole);
    });
}

}  // namespace rt
