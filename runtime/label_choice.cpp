// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/label_choice.h"

#include "runtime/label_places.h"
#include "runtime/reading_rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <vector>

namespace rt {

namespace {

bool same(Point a, Point b) { return a.x == b.x && a.y == b.y; }
bool same(Offset a, Offset b) { return a.dx == b.dx && a.dy == b.dy; }

UnitBox moved(const UnitBox& b, Offset o) { return {b.x0 + o.dx, b.y0 + o.dy, b.x1 + o.dx, b.y1 + o.dy}; }

// The square of the distance from a box to a point.
float squaredGap(const UnitBox& b, Point p) {
    const float dx = std::max({0.0f, b.x0 - p.x, p.x - b.x1}), dy = std::max({0.0f, b.y0 - p.y, p.y - b.y1});
    return dx * dx + dy * dy;
}

// From a box to the nearest of a path's points.
float reach(const UnitBox& b, std::span<const Point> path) {
    float d2 = std::numeric_limits<float>::max();
    for (const Point& p : path) d2 = std::min(d2, squaredGap(b, p));
    return std::sqrt(d2);
}

// Whether any of a path's points is within d of a box.
bool within(const UnitBox& b, std::span<const Point> path, float d) {
    return std::any_of(path.begin(), path.end(), [&](const Point& p) { return squaredGap(b, p) <= d * d; });
}

}  // namespace

bool LabelChoice::nearCrossing(const Anchor& anchor, const UnitBox& ground) const {
    // Within a piece of it: the trim beside the ground takes a line it cuts
    // up to an axis's pen, and a crossing with its lines cut off short
    // beside it reads as their ends.
    constexpr float k = reading::kPiece;
    const UnitBox near{ground.x0 - k, ground.y0 - k, ground.x1 + k, ground.y1 + k};
    if (graphs_.hiddenUnder(near, nullptr) < 0) return true;
    if (!anchor.plane) return false;
    const Point o = anchor.plane->origin;
    auto inside = [&](float x, float y) {
        return x >= near.x0 && x <= near.x1 && y >= near.y0 && y <= near.y1;
    };
    for (const GraphLine& g : graphs_.all())
        for (std::size_t i = 0; i + 1 < g.pieces.size(); ++i) {
            const Point a = g.pieces[i], b = g.pieces[i + 1];
            if ((a.x - o.x) * (b.x - o.x) <= 0 && a.x != b.x &&
                inside(o.x, a.y + (b.y - a.y) * (o.x - a.x) / (b.x - a.x)))
                return true;
            if ((a.y - o.y) * (b.y - o.y) <= 0 && a.y != b.y &&
                inside(a.x + (b.x - a.x) * (o.y - a.y) / (b.y - a.y), o.y))
                return true;
        }
    return false;
}

bool LabelChoice::readsAsOne(const Anchor& anchor, const UnitBox& ink, Offset at) const {
    if (anchor.kind != Anchor::Kind::tick) return false;
    const UnitBox t{ink.x0 + at.dx, ink.y0 + at.dy, ink.x1 + at.dx, ink.y1 + at.dy};
    // Across its axis it may come in line with the axis letter, which it
    // reads with as a coefficient unless it keeps twice the numbers' gap.
    constexpr float k = reading::kApart;
    if (!ownSideOfTick(anchor, ink, at) && labels_.byLetter({t.x0 - k, t.y0, t.x1 + k, t.y1})) return true;
    if (!store_ || !outsideFrame(anchor, ink, at)) return false;
    const PlaneOf& p = *anchor.plane;
    return std::any_of(store_->begin(), store_->end(), [&](const auto& l) {
        const Anchor& other = l->anchor;
        if (other.kind != Anchor::Kind::tick || other.across == anchor.across || !other.plane ||
            !same(other.plane->origin, p.origin))
            return false;
        const UnitBox u{l->ink.x0 + l->at.dx, l->ink.y0 + l->at.dy, l->ink.x1 + l->at.dx,
                        l->ink.y1 + l->at.dy};
        // Under the frame, stacked within kStacked on the other's row is in
        // it: the two read as one scale going on.
        const float stacked = anchor.across ? reading::kStacked : 0;
        return (u.x0 < t.x1 && t.x0 < u.x1) || (u.y0 - stacked < t.y1 && t.y0 < u.y1 + stacked);
    });
}

bool LabelChoice::byOwnGraph(const Anchor& anchor, const UnitBox& ink, Offset at) const {
    if (!anchor.namesLine() || graphs_.size() < 2) return true;
    const std::vector<GraphLine>& graphs = graphs_.all();
    const auto own = std::find_if(graphs.rbegin(), graphs.rend(),
                                  [&](const GraphLine& g) { return same(g.path.back(), anchor.at); });
    if (own == graphs.rend()) return true;
    const UnitBox b{ink.x0 + at.dx, ink.y0 + at.dy, ink.x1 + at.dx, ink.y1 + at.dy};
    // Nearer by a little more than a pen's width, as the eye tells it.
    constexpr float kNearer = 4;
    const float d = reach(b, own->path) + kNearer;
    // A graph whose box stands farther off has no dot within d (a unit
    // more for the rounding): its dots are not asked.
    const UnitBox nearer{b.x0 - d - 1, b.y0 - d - 1, b.x1 + d + 1, b.y1 + d + 1};
    return std::none_of(graphs.begin(), graphs.end(), [&](const GraphLine& g) {
        return &g != &*own &&
               !(g.box.x0 > nearer.x1 || g.box.x1 < nearer.x0 || g.box.y0 > nearer.y1 ||
                 g.box.y1 < nearer.y0) &&
               within(b, g.path, d);
    });
}

float LabelChoice::hides(const Anchor& anchor, const UnitBox& ink, Offset at) const {
    return graphs_.hiddenUnder(labelGround(ink, at), anchor.namesLine() ? &anchor.at : nullptr);
}

float& termOf(PlaceCost& c, Term t) {
    switch (t) {
        case Term::taken:
            return c.taken;
        case Term::acrossSide:
            return c.acrossSide;
        case Term::besidePoint:
            return c.besidePoint;
        case Term::readsAsOther:
            return c.readsAsOther;
        case Term::nearerOther:
            return c.nearerOther;
        case Term::acrossGraph:
            return c.acrossGraph;
        case Term::outOfRow:
            return c.outOfRow;
        case Term::overCrossing:
            return c.overCrossing;
        case Term::hidesGraph:
            return c.hidesGraph;
        case Term::outsidePlane:
            return c.outsidePlane;
        case Term::readsAsOne:
            return c.readsAsOne;
        case Term::byCrossing:
            return c.byCrossing;
        case Term::namesAnother:
            return c.namesAnother;
        case Term::farFromFirst:
            return c.farFromFirst;
        case Term::cutsMore:
            return c.cutsMore;
        case Term::untidy:
            return c.untidy;
        case Term::hidden:
            return c.hidden;
    }
    return c.hidden;
}

float termOf(const PlaceCost& c, Term t) { return termOf(const_cast<PlaceCost&>(c), t); }

namespace {

bool has(Terms set, Term t) { return (set & term(t)) != 0; }

// The terms a look may rule a place out by, asked cheapest first: a place
// is passed over at the first it fails, the labels' room asked late, and
// untidy, which a look may ask where it takes tidy places only, last.
constexpr Term kRuledOutBy[] = {Term::farFromFirst, Term::outOfRow,    Term::outsidePlane, Term::readsAsOne,
                                Term::namesAnother, Term::acrossSide,  Term::overCrossing, Term::hidesGraph,
                                Term::acrossGraph,  Term::besidePoint, Term::readsAsOther, Term::nearerOther,
                                Term::byCrossing,   Term::taken,       Term::untidy};
// Where the labels' room comes among them.
constexpr std::size_t kRoomAt = static_cast<std::size_t>(
    std::find(std::begin(kRuledOutBy), std::end(kRuledOutBy), Term::taken) - std::begin(kRuledOutBy));
// A place taken, or a scale number out of its frame among the other axis's
// numbers, which reads as one of them: no better than taken.
constexpr Terms kNoRoom = term(Term::taken) | term(Term::readsAsOne);
// The terms weighed, in PlaceCost's order, and the order they are worked
// out in, cheapest first.
constexpr Term kWeighed[] = {Term::cutsMore, Term::untidy, Term::hidden};
constexpr Term kWeighedCheapestFirst[] = {Term::untidy, Term::hidden, Term::cutsMore};

}  // namespace

// The terms of a label's cost at the places around its anchor, each asked
// once a place as a look needs it. The canvas does not change while the
// label's place is chosen: what the labels' room and the lines say of a
// place holds for every look.
class LabelChoice::Weigher {
public:
    Weigher(const LabelChoice& choice, const Anchor& anchor, const UnitBox& ink,
            std::span<const UnitBox> parts, bool ownDotAside)
        : choice_(choice),
          anchor_(anchor),
          ink_(ink),
          parts_(parts),
          ownDotAside_(ownDotAside),
          places_(placesAround(anchor, ink)),
          first_(places_.size() - placesFitOnly(anchor, ink)),
          known_(places_.size()) {}

    const Anchor& anchor() const { return anchor_; }
    const UnitBox& ink() const { return ink_; }
    // The places every look weighs; after them, ranked on from their
    // number, those taken only where fit (label_places.h's placesFitOnly).
    std::span<const Offset> places() const { return std::span(places_).first(first_); }
    std::span<const Offset> fitOnlyPlaces() const { return std::span(places_).subspan(first_); }
    // How far a scale number at o stands inside the gap it keeps from a
    // point beside it (label_reads.h's shortOfPoints).
    float shortOfPoints(Offset o) const {
        return choice_.things_ ? rt::shortOfPoints(anchor_, moved(ink_, o), *choice_.things_, choice_.graphs_)
                               : 0;
    }
    // Where no place clears every point, besidePoint rules out only those
    // standing farther inside the gap than this.
    // besidePoint asked before then is asked again.
    void allowShort(float s) {
        shortAllowed_ = s;
        for (Known& k : known_) k.asked &= ~rt::term(Term::besidePoint);
    }

    // What a place's terms came to, each asked once: the looks of a choice
    // ask the same places again and again. The two a look's first place
    // moves (farFromFirst, cutsMore) are kept by the look alone.
    struct Known {
        std::array<float, kTerms> terms{};
        Terms asked = 0;
        std::optional<float> hides;  // what its ground hides (GraphLines::hiddenUnder)
    };

    // One place's terms, worked out as they are asked; index, where given,
    // its rank among places(), whose terms the choice keeps.
    class At {
    public:
        At(Weigher& w, const Look& look, Offset at, std::optional<std::size_t> index = std::nullopt)
            : w_(w), look_(look), at_(at), kept_(index ? &w.known_[*index] : &own_.emplace()) {}
        Offset at() const { return at_; }
        float operator[](Term t) {
            if (t == Term::farFromFirst || t == Term::cutsMore) {
                std::optional<float>& v = t == Term::cutsMore ? cuts_ : far_;
                if (!v) v = w_.term(t, look_, at_, kept_->hides);
                return *v;
            }
            const std::size_t i = static_cast<std::size_t>(t);
            if (!has(kept_->asked, t)) {
                kept_->terms[i] = w_.term(t, look_, at_, kept_->hides);
                kept_->asked |= rt::term(t);
            }
            return kept_->terms[i];
        }
        // Every term the look asks, the rest 0.
        PlaceCost cost() {
            PlaceCost c;
            for (int i = 0; i < kTerms; ++i)
                if (const Term t = static_cast<Term>(i); has(look_.rulesOut | look_.weighs, t))
                    termOf(c, t) = (*this)[t];
            return c;
        }

    private:
        Weigher& w_;
        Look look_;
        Offset at_;
        std::optional<Known> own_;  // a place of no rank's, asked by this look alone
        std::optional<float> far_, cuts_;
        Known* kept_;
    };

private:
    const LabelChoice& choice_;
    const Anchor& anchor_;
    const UnitBox& ink_;
    std::span<const UnitBox> parts_;
    bool ownDotAside_;
    std::vector<Offset> places_;
    std::size_t first_;
    float shortAllowed_ = 0;
    std::vector<Known> known_;  // by the place's rank
    // What the labels' room says of each place asked, by the place: a
    // crowded label asks thousands.
    struct OffsetHash {
        // Adding 0 makes -0 +0, which compares the same.
        std::size_t operator()(Offset o) const {
            return std::hash<std::uint64_t>{}(std::uint64_t{std::bit_cast<std::uint32_t>(o.dx + 0.0f)} << 32 |
                                              std::bit_cast<std::uint32_t>(o.dy + 0.0f));
        }
    };
    struct SameOffset {
        bool operator()(Offset a, Offset b) const { return same(a, b); }
    };
    std::unordered_map<Offset, bool, OffsetHash, SameOffset> free_;
    // The colour of the line whose end the anchor is, asked once.
    std::optional<std::uint32_t> ownColour_;
    // What the label could be read as naming, gathered at its first place asked.
    std::optional<Readings> readings_;
    // The first free place a look weighs cutsMore against, and its cut.
    std::optional<std::pair<Offset, LabelLayer::Cut>> firstCut_;
    // Of a number but a scale number's (a marked or an arrow's value, a
    // point's, the origin's "0"), where the other numbers stand within its
    // places' reach (scale numbers, the origin's "0", values, numbers), gathered
    // at its first place asked.
    std::optional<std::vector<UnitBox>> numbers_;

    float term(Term t, const Look& look, Offset o, std::optional<float>& hides);
    bool free(Offset o);
    bool besideNumber(Offset o);
    std::uint32_t ownColour();
    float cutsMore(Offset o, Offset first);
    bool untidy(Offset o);
};

bool LabelChoice::Weigher::free(Offset o) {
    const auto it = free_.find(o);
    if (it != free_.end()) return it->second;
    const bool f = choice_.labels_.freeAt(ink_, parts_, o, ownDotAside_);
    free_.emplace(o, f);
    return f;
}

bool LabelChoice::Weigher::besideNumber(Offset o) {
    const Anchor::Kind kind = anchor_.kind;
    // A scale number keeps from the others by its own terms (readsAsOne).
    const bool value = kind == Anchor::Kind::mark || kind == Anchor::Kind::arrow ||
                       (anchor_.number && kind != Anchor::Kind::tick);
    if (!value || !choice_.store_) return false;
    if (!numbers_) {
        numbers_.emplace();
        // Only those some place of its own comes within the numbers' gap of
        // (a unit more for the whole units they are measured in).
        float left = 0, right = 0, up = 0, down = 0;
        for (const Offset p : places_) {
            left = std::min(left, p.dx), right = std::max(right, p.dx);
            up = std::min(up, p.dy), down = std::max(down, p.dy);
        }
        const float gap = reading::kApart + 2 * Canvas::kGroundMargin + 1;
        const UnitBox reach{ink_.x0 + left - gap, ink_.y0 + up - gap, ink_.x1 + right + gap,
                            ink_.y1 + down + gap};
        for (const auto& l : *choice_.store_) {
            const Anchor& a = l->anchor;
            const bool value = a.kind == Anchor::Kind::tick || a.kind == Anchor::Kind::origin ||
                               a.kind == Anchor::Kind::mark || a.kind == Anchor::Kind::arrow || a.number;
            const bool own =
                &a == &anchor_ || (a.kind == Anchor::Kind::arrow && kind == Anchor::Kind::arrow &&
                                   same(a.at, anchor_.at) && same(a.fromOr(), anchor_.fromOr()));
            if (!value || own || !choice_.labels_.labelStands(l->id)) continue;
            const UnitBox b = moved(l->ink, l->at);
            if (b.x1 > reach.x0 && b.x0 < reach.x1 && b.y1 > reach.y0 && b.y0 < reach.y1)
                numbers_->push_back(b);
        }
    }
    const UnitBox b = moved(ink_, o);
    return std::any_of(numbers_->begin(), numbers_->end(), [&](const UnitBox& n) { return readsWith(b, n); });
}

std::uint32_t LabelChoice::Weigher::ownColour() {
    if (!ownColour_) ownColour_ = choice_.labels_.lineColourNear(anchor_.at);
    return *ownColour_;
}

float LabelChoice::Weigher::term(Term t, const Look& look, Offset o, std::optional<float>& hides) {
    // Near: not so far that it reads as naming something else.
    constexpr float kNear = 2 * reading::kPiece;
    // A value by a mark weighs only the places in the row the lesson asked
    // for it: the lesson orders the rest for what crowds its marks.
    constexpr float kRow = 4;
    auto hidden = [&] {
        if (!hides) hides = choice_.hides(anchor_, ink_, o);
        return *hides;
    };
    switch (t) {
        case Term::taken:
            return !free(o);
        case Term::acrossSide:
            return !keepsSide(anchor_, ink_, o);
        case Term::besidePoint:
            return shortOfPoints(o) > shortAllowed_;
        case Term::readsAsOther:
            if (!choice_.things_) return 0;
            if (!readings_) readings_.emplace(anchor_, *choice_.things_, choice_.graphs_);
            return !readings_->asOwn(moved(ink_, o)) || besideNumber(o);
        case Term::nearerOther:
            if (!choice_.things_) return 0;
            if (!readings_) readings_.emplace(anchor_, *choice_.things_, choice_.graphs_);
            return !readings_->asOwn(moved(ink_, o), 1.0f) || besideNumber(o);
        case Term::acrossGraph:
            return rt::acrossGraph(anchor_, moved(ink_, o), choice_.graphs_);
        case Term::outOfRow:
            return anchor_.kind == Anchor::Kind::mark && std::fabs(o.dy) > kRow;
        case Term::overCrossing:
            return hidden() < 0;
        case Term::hidesGraph:
            return hidden() >= kHidesNone;
        case Term::outsidePlane:
            return !insidePlane(anchor_, ink_, o);
        case Term::readsAsOne:
            return choice_.readsAsOne(anchor_, ink_, o);
        case Term::byCrossing:
            return choice_.nearCrossing(anchor_, labelGround(ink_, o));
        case Term::namesAnother:
            return !choice_.byOwnGraph(anchor_, ink_, o);
        case Term::farFromFirst:
            return look.first && std::hypot(o.dx - look.first->dx, o.dy - look.first->dy) > kNear;
        case Term::cutsMore:
            return look.first ? cutsMore(o, *look.first) : 0;
        case Term::untidy:
            return untidy(o);
        case Term::hidden:
            return std::max(0.0f, hidden());
    }
    return 0;
}

float LabelChoice::Weigher::cutsMore(Offset o, Offset first) {
    // Hardly more: a piece of line or two.
    constexpr float kPieceOfLine = 2 * reading::kPiece, kSkim = 2;
    if (same(o, first)) return 0;
    const LabelLayer& labels = choice_.labels_;
    // Away from the end it stood by yet still on its line (a line that
    // only skims its ground too: the rest there is trimmed), the line
    // would run on past it, cut in two.
    if (byLineEnd(anchor_, ink_, first) && !byLineEnd(anchor_, ink_, o) &&
        labels.cutBy({ink_.x0 - kSkim, ink_.y0 - kSkim, ink_.x1 + kSkim, ink_.y1 + kSkim}, o)
            .cuts(ownColour()))
        return 1;
    if (!firstCut_ || !same(firstCut_->first, first)) firstCut_ = {first, labels.cutBy(ink_, first)};
    const LabelLayer::Cut& firstCut = firstCut_->second;
    const LabelLayer::Cut cut = labels.cutBy(ink_, o);
    return !(cut.within(firstCut) && cut.area <= firstCut.area + kPieceOfLine);
}

bool LabelChoice::Weigher::untidy(Offset o) {
    // A line's own end under its label may go, as far as the trim beside
    // the label's ground takes it: the label names it there. Its line is
    // known by its colour.
    std::optional<std::uint32_t> ownEnd;
    if (anchor_.namesLine() && byLineEnd(anchor_, ink_, o)) ownEnd = ownColour();
    const LabelLayer& labels = choice_.labels_;
    return !ownSideOfTick(anchor_, ink_, o) || onItsLine(anchor_, ink_, o) ||
           labels.leavesStub(ink_, o, ownEnd) || (ownDotAside_ && labels.meetsOwnDot(ink_, o));
}

PlaceCost LabelChoice::cost(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts,
                            bool ownDotAside, const Look& look, Offset at) const {
    Weigher w(*this, anchor, ink, parts, ownDotAside);
    return Weigher::At(w, look, at).cost();
}

namespace {

// Whether the place, its terms worked out as asked, costs less than best,
// a place the look leaves: it must meet every term best meets ahead of the
// first best fails, and that one no worse (better, where best meets every
// later one); asked cheapest first, then compared term by term.
template <class At>
bool cheaper(At& p, const PlaceCost& best, Terms weighs) {
    std::size_t k = std::size(kWeighed);
    for (std::size_t i = 0; i < std::size(kWeighed); ++i)
        if (has(weighs, kWeighed[i]) && termOf(best, kWeighed[i]) != 0) {
            k = i;
            break;
        }
    bool strict = true;
    for (std::size_t i = k + 1; i < std::size(kWeighed); ++i)
        if (has(weighs, kWeighed[i]) && termOf(best, kWeighed[i]) != 0) strict = false;
    for (const Term t : kWeighedCheapestFirst) {
        if (!has(weighs, t)) continue;
        const std::size_t rank = static_cast<std::size_t>(
            std::find(std::begin(kWeighed), std::end(kWeighed), t) - std::begin(kWeighed));
        if (rank < k && p[t] != 0) return false;
        if (rank == k && (strict ? p[t] >= termOf(best, t) : p[t] > termOf(best, t))) return false;
    }
    for (const Term t : kWeighed) {
        if (!has(weighs, t)) continue;
        if (p[t] < termOf(best, t)) return true;
        if (p[t] > termOf(best, t)) return false;
    }
    return false;
}

}  // namespace

std::optional<LabelChoice::Found> LabelChoice::cheapest(Weigher& w, const Look& look,
                                                        std::optional<Found> best, std::size_t from) const {
    const std::span<const Offset> places = w.places();
    auto floor = [&](const PlaceCost& c) {
        return std::none_of(std::begin(kWeighed), std::end(kWeighed),
                            [&](Term t) { return has(look.weighs, t) && termOf(c, t) != 0; });
    };
    // The terms the look rules out by, in the order asked; those from room
    // on are asked only of a place that would cost less than best: the
    // labels' room costs more than the weighing.
    std::array<Term, std::size(kRuledOutBy)> asked{};
    std::size_t n = 0, room = 0;
    for (std::size_t k = 0; k < std::size(kRuledOutBy); ++k) {
        if (k == kRoomAt) room = n;
        if (has(look.rulesOut, kRuledOutBy[k])) asked[n++] = kRuledOutBy[k];
    }
    auto fails = [&](Weigher::At& p, std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k)
            if (p[asked[k]] != 0) return true;
        return false;
    };
    // A place that meets every term weighed: none after it costs less.
    bool done = best && floor(best->cost);
    for (std::size_t i = from; i < places.size() && !done; ++i) {
        Weigher::At p(w, look, places[i], i);
        if (fails(p, 0, room) || (best && !cheaper(p, best->cost, look.weighs)) || fails(p, room, n))
            continue;
        best = Found{places[i], i, p.cost()};
        done = floor(best->cost);
    }
    return best;
}

std::optional<Offset> LabelChoice::firstNear(Weigher& w, Terms rulesOut) const {
    rulesOut |= term(Term::acrossSide);
    const auto first = cheapest(w, {.rulesOut = rulesOut});
    if (!first) return std::nullopt;
    // Among the places near it, the first that leaves no stub of a line
    // beside the label, touches no dot, keeps a scale number on its own
    // side of its axis and a line's label off its line, and cuts no line
    // the first leaves whole (another line's, where it would read as that
    // line's name) and hardly more of them, nor leaves its line's end still
    // on the line; where none does, the first.
    const Look near{.rulesOut = rulesOut | term(Term::farFromFirst),
                    .weighs = term(Term::cutsMore) | term(Term::untidy),
                    .first = first->at};
    Weigher::At at(w, near, first->at, first->index);
    return cheapest(w, near, Found{first->at, first->index, at.cost()}, first->index + 1)->at;
}

Offset LabelChoice::firstPreferred(Weigher& w, Terms rulesOut) const {
    const Anchor::Kind kind = w.anchor().kind;
    if (kind == Anchor::Kind::origin || kind == Anchor::Kind::asked) {
        const auto first = cheapest(w, {.rulesOut = rulesOut | term(Term::acrossSide)});
        return first ? first->at : Offset{};
    }
    const Offset own = ownPlace(w.anchor());
    const Offset first = firstNear(w, rulesOut).value_or(own);
    // A line's label names its own graph: where that place stands nearer
    // another, the first of the places nearer its own, if any is.
    const Look byOwn{.rulesOut = rulesOut | term(Term::namesAnother)};
    if (leaves(w, term(Term::namesAnother), first)) return first;
    if (const auto o = firstNear(w, byOwn.rulesOut)) return *o;
    // None: the lesson's own place, if the look leaves it but for its side.
    return leaves(w, byOwn.rulesOut, own) ? own : first;
}

Offset LabelChoice::insideIfFree(Weigher& w, Terms rulesOut, Offset o) const {
    if (leaves(w, term(Term::outsidePlane), o)) return o;
    // Only a place as clean as one by the edge: off its dot, no stub left.
    const Terms inside = rulesOut | term(Term::outsidePlane) | term(Term::untidy);
    const Offset in = firstPreferred(w, inside);
    return leaves(w, inside, in) ? in : o;
}

std::optional<Offset> LabelChoice::leastHiding(Weigher& w, Terms rulesOut, std::optional<Offset> stay) const {
    const Look look{.rulesOut = rulesOut | term(Term::acrossSide) | term(Term::overCrossing),
                    .weighs = term(Term::hidden)};
    // Where it stands, unless that covers a crossing: it is asked nothing
    // else, and wins ties.
    std::optional<Found> best;
    if (stay) {
        Weigher::At at(w, {.rulesOut = term(Term::overCrossing), .weighs = term(Term::hidden)}, *stay);
        if (at[Term::overCrossing] == 0) best = Found{*stay, 0, at.cost()};
    }
    const auto found = cheapest(w, look, best);
    return found ? std::optional(found->at) : std::nullopt;
}

bool LabelChoice::leaves(Weigher& w, Terms rulesOut, Offset o, std::optional<std::size_t> index) const {
    const Look look{.rulesOut = rulesOut};
    Weigher::At at(w, look, o, index);
    return std::none_of(std::begin(kRuledOutBy), std::end(kRuledOutBy),
                        [&](Term t) { return has(rulesOut, t) && at[t] != 0; });
}

Terms LabelChoice::fitOnly(Weigher& w) const {
    const Terms taken = kNoRoom;
    const Terms fit = term(Term::readsAsOther), clear = fit | term(Term::acrossGraph);
    auto some = [&](Terms t) {
        for (std::size_t i = 0; i < w.places().size(); ++i)
            if (leaves(w, taken | term(Term::acrossSide) | t, w.places()[i], i)) return true;
        return false;
    };
    if (some(clear)) return taken | clear;
    if (some(fit)) return taken | fit;
    // A marked value with no place clearly its own: one where its mark is
    // at least the nearest still reads as its, where the lesson's place
    // may read as a crossing's value.
    if (const Anchor& a = w.anchor(); a.kind == Anchor::Kind::mark && !same(a.at, a.planeOrigin())) {
        const Terms nearest = term(Term::nearerOther);
        if (some(nearest | term(Term::acrossGraph))) return taken | nearest | term(Term::acrossGraph);
        if (some(nearest)) return taken | nearest;
    }
    // Nor the origin's "0": one where the origin is at least the nearest
    // and on its side of every graph, where the lesson's corner stands by a
    // graph's crossing with an axis or across the graph from it.
    if (w.anchor().kind == Anchor::Kind::origin) {
        const Terms nearest = term(Term::nearerOther) | term(Term::acrossGraph);
        if (some(nearest | term(Term::overCrossing) | term(Term::hidesGraph))) return taken | nearest;
    }
    if (some(term(Term::besidePoint))) return taken | term(Term::besidePoint);
    // No place clears every point beside it: a scale number stands where
    // it keeps the most of the gap, as near its own value as it can.
    if (w.anchor().kind == Anchor::Kind::tick) {
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < w.places().size(); ++i)
            if (leaves(w, taken | term(Term::acrossSide), w.places()[i], i))
                least = std::min(least, w.shortOfPoints(w.places()[i]));
        if (least < std::numeric_limits<float>::max()) {
            w.allowShort(least);
            return taken | term(Term::besidePoint);
        }
    }
    return taken;
}

Offset LabelChoice::place(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts,
                          bool ownDotAside, std::optional<Offset> stay) const {
    if (!anchor.inward) return placeBy(anchor, ink, parts, ownDotAside, stay);
    // A traced line's name whose end an axis letter hides: beside its line
    // as seen, inside its plane, where a place there reads as its own,
    // nearer its own graph than any other, and hides no graph; else
    // by its end as the lesson asked, as any line's (two lines running
    // close by the letter hide each other's every place).
    Weigher w(*this, anchor, ink, parts, ownDotAside);
    const Terms taken = fitOnly(w);
    if ((taken & ~term(Term::besidePoint)) != kNoRoom) {
        const Terms clear = taken | term(Term::overCrossing) | term(Term::hidesGraph);
        const Terms own = clear | term(Term::namesAnother) | term(Term::acrossSide);
        // Inside its plane, by the line as the pupil reads it there.
        auto inside = [&](Offset o) {
            if (!anchor.plane) return true;
            const UnitBox b = moved(ink, o);
            const PlaneOf& p = *anchor.plane;
            return b.x0 >= p.frameFrom.x && b.y0 >= p.frameFrom.y && b.x1 <= p.frameTo.x &&
                   b.y1 <= p.frameTo.y;
        };
        if (stay && inside(*stay) && leaves(w, own, *stay)) return *stay;
        if (const Offset o = firstPreferred(w, clear); inside(o) && leaves(w, own, o)) return o;
    }
    Anchor byEnd = anchor;
    byEnd.inward.reset();
    return placeBy(byEnd, ink, parts, ownDotAside, stay);
}

Offset LabelChoice::placeBy(const Anchor& anchor, const UnitBox& ink, std::span<const UnitBox> parts,
                            bool ownDotAside, std::optional<Offset> stay) const {
    Weigher w(*this, anchor, ink, parts, ownDotAside);
    const Offset o = placeAmongFirst(w, stay);
    // Where that is not fit, the first place taken only where fit that is.
    if (w.fitOnlyPlaces().empty() || !things_) return o;
    const Terms fit = kNoRoom | term(Term::acrossSide) | term(Term::readsAsOther) | term(Term::acrossGraph) |
                      term(Term::overCrossing) | term(Term::hidesGraph);
    if (leaves(w, fit, o)) return o;
    const std::size_t first = w.places().size();
    for (std::size_t i = 0; i < w.fitOnlyPlaces().size(); ++i)
        if (leaves(w, fit, w.fitOnlyPlaces()[i], first + i)) return w.fitOnlyPlaces()[i];
    return o;
}

Offset LabelChoice::placeAmongFirst(Weigher& w, std::optional<Offset> stay) const {
    const Anchor& anchor = w.anchor();
    const UnitBox& ink = w.ink();
    const Terms taken = fitOnly(w);
    if ((taken & ~term(Term::besidePoint)) == kNoRoom) {
        // No place reads as the label's own: the lesson's, where it is free
        // and hides no graph, is as good as any and the one it meant.
        const Terms own = taken | term(Term::besidePoint) | term(Term::acrossSide) |
                          term(Term::overCrossing) | term(Term::hidesGraph);
        if (things_ && leaves(w, own, Offset{})) return Offset{};
    } else if (stay && !leaves(w, taken & ~kNoRoom, *stay)) {
        stay.reset();
    }
    if (graphs_.empty()) return insideIfFree(w, taken, firstPreferred(w, taken));
    // A graph gives way under a label's ground, yet what it hides there the
    // pupil cannot read: the first place that hides none of any graph, the
    // cheap look first; else the one that hides the least. A value by a
    // mark weighs only the places in the row the lesson asked for it.
    const Terms inReach = taken | term(Term::outOfRow);
    const Terms clear = inReach | term(Term::overCrossing) | term(Term::hidesGraph);
    if (const Offset o = firstPreferred(w, clear); leaves(w, clear, o)) return insideIfFree(w, clear, o);
    // A point's label stays inside its plane: where every place hides a
    // graph, the one there that hides the least, yet not by a crossing;
    // where none is, as if it had no plane.
    if (anchor.plane && anchor.kind == Anchor::Kind::point) {
        const Terms inside = inReach | term(Term::outsidePlane) | term(Term::byCrossing);
        const bool stayInside = stay && leaves(w, term(Term::outsidePlane), *stay);
        if (const auto least = leastHiding(w, inside, stayInside ? stay : std::nullopt)) {
            // Not at the cost of more than a piece of graph, where a place
            // across the frame's edge hides less than a piece: the pupil
            // reads the graph by it, and the label as well there.
            constexpr float kPiece = reading::kPiece;
            if (hides(anchor, ink, *least) <= kPiece) return *least;
            const auto across = leastHiding(w, inReach | term(Term::byCrossing), std::nullopt);
            return across && hides(anchor, ink, *across) < kPiece ? *across : *least;
        }
    }
    if (const auto least = leastHiding(w, inReach, stay)) return *least;
    return firstPreferred(w, taken);
}

bool LabelChoice::readsAway(const Anchor& anchor, const UnitBox& ink, Offset at, float margin) const {
    const UnitBox b = moved(ink, at);
    return (things_ && !readsAsOwn(anchor, b, *things_, graphs_, margin)) ||
           rt::acrossGraph(anchor, b, graphs_);
}

}  // namespace rt
