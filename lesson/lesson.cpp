// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lesson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/figure_helpers.h"
#include "runtime/text.h"

namespace lesson {

// A typed entry that is not a finite number becomes 0, which lies below every menu and choice
// number (they start at 1), so callers treat it as an out-of-range answer.
Num Lesson::DefinedOrZero(Num v) { return std::isfinite(v) ? v : 0; }

std::string Lesson::ScreenText(std::string_view text) {
    // When a log is attached, the text is recorded with no position or colour before the copy is
    // returned; labels, graph names and choice lines go through here so they appear in the log as
    // well.
    if (screenTextLog) screenTextLog->push_back({std::string(text)});
    return std::string(text);
}

// ---- Main menu ----------------------------------------------------------------

MenuPick Lesson::MainMenuChoice(const MainMenuLayout& menu) {
    // The exit is the last entry of menu.items, so its number equals the item count: with 5 items,
    // 1 to 4 are listed as choices and 5 exits.
    const int exitItem = static_cast<int>(menu.items.size());

    engine_.ClearWorkArea();
    ClearBox(area::screen);
    // The panel is drawn over a freshly cleared screen, so nothing from the previous menu or
    // lesson shows through.
    engine_.Rt().filledBox(rt::Meaning::panel, 22, 10, 1342, 610, ink::page, ink::panel);
    // The program's name is a name, not a formula: Kestrel keeps its "l".
    const std::string heading = "＜" + engine_.Title() + "　メニュー＞";
    // The heading is passed as movable, so if it ever falls inside a plane it leaves no standing
    // text for a later text to continue.
    DrawWith(&Engine::DrawMathText,
             {.text = heading, .at = {264, 30}, .colour = ink::page, .asWritten = true}, true);
    // Item k stands at row 120 + 60(k-1) (item 1 at 120, item 3 at 240), odd items in accent ink
    // and even ones in page ink; the exit item is placed separately at the menu's own position.
    for (int k = 1; k < exitItem; ++k) {
        Label(44, static_cast<Num>(120 + 60 * (k - 1)), k % 2 == 1 ? ink::accent : ink::page,
              menu.items[k - 1]);
    }
    Label(menu.exitX, menu.exitY, menu.exitColour, menu.items[exitItem - 1]);

    if (menu.promptFirst)
        engine_.DrawPromptText({.text = "番号を入力して下さい。",
                                .at = {engine_.Entry().x - 240, engine_.Entry().y},
                                .colour = ink::text});
    // The prompt is cleared straight after the answer so the next screen does not inherit it.
    const NumberEntry typed = engine_.AskMenuNumber();
    engine_.ClearMenuPrompt();

    // The numeric value decides exit and range; the item itself is taken later from the typed
    // text, so the two checks are separate.
    const Num value = DefinedOrZero(typed.value);
    // Exit returns before the screen is cleared, leaving the caller to decide what follows.
    if (value == exitItem) return {MenuPick::Exit, exitItem};
    // Out-of-range answers return the default pick, which redraws the menu.
    if (value < 1 || value > exitItem) return {};

    ClearBox(area::screen);
    // The jump follows the number the typed text begins with ("3/2" opens 3).
    // When that number names no item ("20/4", "0.5/0.25") the menu is drawn
    // again rather than falling into whatever item comes first.
    const Num leading = Int(DefinedOrZero(rt::val(typed.text)));
    // Example: with 5 items, "3/2" has value 1.5, which passes the range check, and its leading 3
    // then opens item 3; a leading 5 is refused here because exit was only accepted by value.
    if (leading < 1 || leading > exitItem - 1) return {};
    return {MenuPick::Item, static_cast<int>(leading)};
}

// ---- Chapter ------------------------------------------------------------------

std::string CircledNumber(int n) {
    // Only 1 to 20 fit the three-byte pattern below: n = 20 gives 0xA0 + 19 = 0xB3, the last byte
    // of the run.
    if (n < 1 || n > 20) throw std::out_of_range("no circled number " + std::to_string(n));
    // U+2460 + n - 1, in UTF-8: E2 91 A0 .. E2 91 B3.
    return {'\xE2', '\x91', static_cast<char>(0xA0 + n - 1)};
}

// Each name gets its circled number and a full-width space, and the back choice takes the next
// number: two names give ①name ②name ③ plus kChoiceBack; twenty or more names throw from
// CircledNumber.
std::string ComposeChoiceLine(std::string_view prefix, std::span<const std::string_view> names) {
    std::string line(prefix);
    for (std::size_t i = 0; i < names.size(); ++i)
        line += CircledNumber(static_cast<int>(i) + 1) + std::string(names[i]) + "　";
    return line + CircledNumber(static_cast<int>(names.size()) + 1) + std::string(kChoiceBack);
}

void Lesson::ChapterGoalScreen(bool ownClear, std::span<const std::string_view> goalLines) {
    // Without its own clear, the goal lines are indented by 32 so they stand apart from whatever
    // the caller left on screen.
    if (ownClear) ClearBox(area::screen);
    cursor.margin = 44;
    cursor.row = 240;
    Put(cursor.margin, cursor.row, ink::emphasis, "<めあて>");
    // Each goal line is set 65 below the previous one, starting under the "<めあて>" heading at row
    // 240.
    for (std::string_view line : goalLines) NewRow(65, ink::text, line, ownClear ? 0 : 32);
}

int Lesson::ChapterSubMenu(std::string_view itemLine, int items) {
    for (;;) {
        // The typed value is kept in subMenuTyped, and a non-number becomes 0, which fails the
        // range check and asks again.
        subMenuTyped = DefinedOrZero(engine_.AskChoice(ScreenText(itemLine)));
        engine_.ClearPromptBand();
        if (subMenuTyped < 1 || subMenuTyped > items) continue;
        // A fractional answer inside 1..items passes the check and is converted through Int before
        // it is returned.
        return static_cast<int>(Int(subMenuTyped));
    }
}

// ---- Topic screen -------------------------------------------------------------

void Lesson::ClearBox(Num width, Num height) { EraseBox(0, 0, width, height); }

void Lesson::EraseBox(Num x1, Num y1, Num x2, Num y2) {
    // The erase is drawn and also reported to the engine, so both the picture and the engine's
    // record of the area change together.
    engine_.Rt().filledBox(rt::Meaning::erase, x1, y1, x2, y2, ink::page, ink::page);
    engine_.ErasedBox(x1, y1, x2, y2);
    // The corners are normalised so a box given in either order erases the same standing texts.
    const Num left = std::min(x1, x2), right = std::max(x1, x2);
    const Num top = std::min(y1, y2), bottom = std::max(y1, y2);
    std::erase_if(standing_, [&](const StandingText& t) {
        // A standing text is dropped only when it lies wholly inside the box: its ends inclusively
        // between left and right, and its row in the half-open range top to bottom.
        return left <= t.from && t.to <= right && top <= t.row && t.row < bottom;
    });
}

void Lesson::TopicScreen(Num clearWidth, Num clearHeight, Num margin) {
    ClearBox(clearWidth, clearHeight);
    cursor.margin = margin;
    // Every topic starts writing at row 30, whatever the cleared size.
    cursor.row = 30;
}

void Lesson::PenWidth(int width) { engine_.Rt().setDrawWidth(width); }

// ---- Text cursor ----------------------------------------------------------------

Point Lesson::DrawWith(Point (Engine::*routine)(const PenText&), const PenText& text, bool movable,
                       const rt::Anchor* anchor) {
    const Num x = text.at.x, y = text.at.y;
    // The log receives the text with its position and colour before any move the label layer may
    // make.
    if (screenTextLog) screenTextLog->push_back({std::string(text.text), x, y, text.colour});
    // On the plane of what it names (an anchor's, wherever the lesson asks
    // for it), or of where it is asked for.
    const Point on = anchor ? Point{anchor->at.x, anchor->at.y} : Point{x, y};
    // Part of a text that stands (the rest of it, or a highlight of its
    // glyphs): it stands with it.
    const StandingText* whole = PartOf(x, y);
    // A continuation of a standing text is never moved, so it stays joined to the text it extends.
    if (whole) movable = false;
    const rt::Anchor named = engine_.OnPlane(on.x, on.y, anchor ? *anchor : rt::Anchor::asked());
    // A value marked at an axis's end is on its plane too: the runtime
    // makes its place.
    const bool onPlane =
        engine_.InsidePlane(on.x, on.y) || (named.kind == rt::Anchor::Kind::mark && named.plane.has_value());
    Point end;
    // The halo scope is only opened for text on a plane, and it covers just the drawing call, so
    // the placing rule ends with it.
    if (onPlane) {
        rt::HaloScope halo(engine_.Rt(), movable ? rt::Placing::movable : rt::Placing::fixed, named);
        end = (engine_.*routine)(text);
    } else {
        end = (engine_.*routine)(text);
    }
    // A label that may move leaves no place for a later text to continue.
    const Num from = whole ? std::max(x, whole->to) : x;
    // Only a text that ends on its starting row and advances is recorded; a wrapped or empty text
    // leaves nothing for PartOf to find.
    if (!(onPlane && movable) && end.y == y && end.x > from)
        standing_.push_back({.row = y, .from = from, .to = end.x});
    return end;
}

const Lesson::StandingText* Lesson::PartOf(Num x, Num y) const {
    // The latest first: a text written over an erased one is the one seen.
    for (auto t = standing_.rbegin(); t != standing_.rend(); ++t)
        if (t->row == y && t->from <= x && x <= t->to) return &*t;
    return nullptr;
}

Point Lesson::Draw(Num x, Num y, Colour colour, std::string_view text) {
    return DrawWith(&Engine::DrawMathText, {.text = text, .at = {x, y}, .colour = colour});
}

void Lesson::Put(Num x, Num y, Colour colour, std::string_view text) {
    // Put moves the cursor to the drawn text's end, which NewRow and Next then build on.
    const Point end = Draw(x, y, colour, text);
    cursor.end = end.x;
    cursor.row = end.y;
}

void Lesson::NewRow(Num step, Colour colour, std::string_view text, Num indent) {
    // The row is relative to the last one written, and the indent is added to the margin, not to
    // the cursor.
    Put(cursor.margin + indent, cursor.row + step, colour, text);
}

void Lesson::Next(Colour colour, std::string_view text, Num gap) {
    // Next continues on the same row from where the last Put ended, plus an optional gap.
    Put(cursor.end + gap, cursor.row, colour, text);
}

void Lesson::Label(Num x, Num y, Colour colour, std::string_view text, bool movable) {
    // Labels do not move the cursor, so the running text continues where it was.
    DrawWith(&Engine::DrawMathText, {.text = text, .at = {x, y}, .colour = colour}, movable);
}

void Lesson::Label(Num x, Num y, Colour colour, std::string_view text, const rt::Anchor& anchor) {
    // An anchored label is always movable, so the label layer may place it away from the asked
    // position.
    DrawWith(&Engine::DrawMathText, {.text = text, .at = {x, y}, .colour = colour}, true, &anchor);
}

void Lesson::TableText(Num x, Num y, Colour colour, std::string_view text) {
    DrawWith(&Engine::DrawTableText, {.text = text, .at = {x, y}, .colour = colour});
}

void Lesson::Cell(Num x, Num y, const CellStyle& style, std::string_view text) {
    // Cells are logged but never recorded as standing text; the cursor still moves to the point
    // the engine returns.
    if (screenTextLog) screenTextLog->push_back({std::string(text), x, y, style.colour});
    const TextCell cell{.at = {x, y},
                        .width = style.width,
                        .height = style.height,
                        .outline = style.border,
                        .fill = style.fill,
                        .colour = style.colour};
    const Point next = engine_.DrawMathCell(cell, text);
    cursor.end = next.x;
    cursor.row = next.y;
}

const Lesson::CellStyle Lesson::kPageCell{396, 44, ink::answer, ink::keyBox, ink::accent};
const Lesson::CellStyle Lesson::kProblemCell{38, 44, ink::keyBox, ink::emphasis, ink::accent};

void Lesson::PageHeading(Num x, Num y, std::string_view page, Num numberWidth, std::string_view number) {
    Cell(x, y, kPageCell, page);
    // The number cell keeps the problem style with only its width replaced, and it stands 44 past
    // the page cell's end.
    CellStyle numberCell = kProblemCell;
    numberCell.width = numberWidth;
    Cell(cursor.end + 44, y, numberCell, number);
}

// ---- Figures ------------------------------------------------------------------

Lesson::PlaneView Lesson::PlaneAt(const Plane& p) { return ViewOf(engine_.DrawAxes(p)); }

Lesson::PlaneView Lesson::PlaceOfPlane(const Plane& p) { return ViewOf(engine_.PlaceAxes(p)); }

Point Lesson::PlaneView::PointAt(Num x, Num y, const Dot& d) const {
    Dot dot = d;
    // An empty label is not logged, while any other label is passed through ScreenText first.
    const std::string label = d.label.empty() ? std::string() : lesson_->ScreenText(d.label);
    dot.label = label;
    return lesson_->engine_.PlotPoint(frame, x, y, dot);
}

void Lesson::PlaneView::GraphOf(const Graph& graph) const {
    // Grid steps times xPerStep give x values, so the graph spans the whole axis: from step -2 at
    // 1 per step it starts at x = -2.
    GraphOf(graph, {frame.steps.xFrom * frame.xPerStep, frame.steps.xTo * frame.xPerStep});
}

void Lesson::PlaneView::GraphOf(const Graph& graph, const GraphSpan& span) const {
    Graph g = graph;
    // Unlike PointAt, the graph label is logged even when it is empty.
    const std::string label = lesson_->ScreenText(g.label);
    g.label = label;
    lesson_->engine_.DrawGraph(frame, g, span);
}

void Lesson::PlaneView::ScaleNumbers() const { lesson_->engine_.LabelAxisScales(frame); }

void Lesson::KeepClear(Point at, Num radius) {
    // The kept-clear area is a square of side twice the radius around the point.
    engine_.Rt().keepClear(at.x - radius, at.y - radius, at.x + radius, at.y + radius);
}

void Lesson::KeepClear(Point from, Point to) { engine_.Rt().keepClear(from.x, from.y, to.x, to.y); }

void Lesson::KeepClearOfLine(Point from, Point to, Num width) {
    // The segment's bounding box is widened by half the pen on every side: a width of 6 adds 3.
    const Num h = width / 2;
    engine_.Rt().keepClearOfLine(std::min(from.x, to.x) - h, std::min(from.y, to.y) - h,
                                 std::max(from.x, to.x) + h, std::max(from.y, to.y) + h);
}

Lesson::PlaneView Lesson::GridFrame(Num left, Num top, Num columns, Num rows, Num step, Colour colour) {
    return ViewOf(engine_.DrawGrid(
        {.corner = {left, top}, .columns = columns, .rows = rows, .step = step, .colour = colour}));
}

void Lesson::ArcOver(const Arc& a) {
    engine_.DrawArcOverSegment({.from = a.from,
                                .to = a.to,
                                .height = a.height,
                                .side = a.side,
                                .stepDegrees = a.stepDegrees,
                                .dotColour = a.dotColour,
                                .label = ScreenText(a.label),
                                .labelColour = a.labelColour,
                                .labelDx = a.labelDx,
                                .labelDy = a.labelDy,
                                .labelOnGround = a.labelOnGround,
                                .labelBySide = a.labelBySide});
}

void Lesson::ArrowTo(Num x1, Num y1, Num x2, Num y2, Colour colour, Num headLength, Num twice) {
    // Only a value of exactly 2 turns on the twice flag; any other value leaves it off.
    engine_.DrawArrow(
        {.from = {x1, y1}, .to = {x2, y2}, .colour = colour, .headLength = headLength, .twice = twice == 2});
}

void Lesson::BracedSystem(Num x, Num y, std::string_view first, std::string_view second, Colour colour) {
    // The brace is 100 high, and both lines start 40 to its right, 50 apart.
    engine_.DrawBrace({x, y}, 100, colour);
    cursor.end = x + 40;
    cursor.row = y;
    Label(cursor.end, cursor.row, colour, first);
    // The first line is a Label, which leaves the cursor alone; the second is a Put, so the cursor
    // ends after the second line.
    Put(cursor.end, cursor.row + 50, colour, second);
}

namespace {
// The rows' ink, below a row's top: digits and letters reach from 4 to 40.
constexpr Num kInkTop = 4, kInkBottom = 40;
// How much lower the lower row stands for sign marks: a mark 10 units high
// then has 5 units clear above and below it.
constexpr Num kSignRoom = 10;
}  // namespace

Lesson::Columns Lesson::ColumnsAt(Num x, Num y, std::string_view upper, std::string_view lower,
                                  std::string_view op, bool signsToCome) {
    // Room of 10 is left between the rows only when signs will be added later, and the cursor
    // moves down to the lower row.
    const Engine::ColumnsLayout drawn =
        engine_.DrawEliminationColumns({.at = {x, y},
                                        .upper = ScreenText(upper),
                                        .lower = ScreenText(lower),
                                        .op = std::string(op),
                                        .signRoom = signsToCome ? kSignRoom : 0});
    cursor.row = drawn.lowerRow;
    return {.left = x, .upperRow = y, .lowerRow = drawn.lowerRow, .column = drawn.column};
}

void Lesson::ColumnSigns(const Columns& columns, std::string_view signs) {
    if (screenTextLog)
        screenTextLog->push_back({std::string(signs), columns.left, columns.lowerRow - 25, ink::emphasis});
    // Small strokes in the middle of the gap between the rows' ink, one
    // character cell (27 units) each as a text would set them: signs of full
    // size there touch both rows, so that a "-" under a "+" reads as "±".
    constexpr Num kCell = 27, kHalf = 5;
    // The strokes sit midway between the upper row's ink bottom and the lower row's ink top: rows
    // at 100 and 160 give (140 + 164) / 2 = 152.
    const Num y = ((columns.upperRow + kInkBottom) + (columns.lowerRow + kInkTop)) / 2;
    // The pen of 3 is set for the strokes only; the scope puts back the previous style afterwards.
    rt::StyleScope pen(engine_.Rt(), 3);
    // Each character of signs takes one cell, the first centred half a cell in, and any character
    // other than "+" or "-" leaves its cell empty.
    Num x = columns.left + kCell / 2;
    for (char sign : signs) {
        if (sign == '+' || sign == '-')
            engine_.Rt().segment(rt::Meaning::textStroke, x - kHalf, y, x + kHalf, y, ink::emphasis);
        if (sign == '+')
            engine_.Rt().segment(rt::Meaning::textStroke, x, y - kHalf, x, y + kHalf, ink::emphasis);
        x += kCell;
    }
}

// ---- Shared figures ----------------------------------------------------------------

void Lesson::Frame(Point at, Num width, Num height, Colour colour) {
    engine_.Rt().box(rt::Meaning::frame, at.x, at.y, at.x + width, at.y + height, colour);
}

// A big dot is a point disc of radius 8.
void Lesson::BigDot(Point at, Colour colour) { Disc(rt::Meaning::point, at, 8, colour); }

void Lesson::Segment(rt::Meaning meaning, Point from, Point to, Colour colour) {
    engine_.Rt().segment(meaning, from.x, from.y, to.x, to.y, colour);
}

void Lesson::FilledBox(rt::Meaning meaning, Point from, Point to, Colour outline, Colour fill) {
    engine_.Rt().filledBox(meaning, from.x, from.y, to.x, to.y, outline, fill);
}

void Lesson::Disc(rt::Meaning meaning, Point at, Num radius, Colour colour) {
    engine_.Rt().disc(meaning, at.x, at.y, radius, colour);
}

void Lesson::FilledPolygon(rt::Meaning meaning, std::span<const Point> corners, Colour outline, Colour fill) {
    std::vector<rt::Point> ring;
    for (const Point& corner : corners) ring.push_back({corner.x, corner.y});
    // The first corner is repeated to close the outline; with no corners an empty ring is passed
    // on.
    if (!ring.empty()) ring.push_back(ring.front());
    engine_.Rt().connectFilled(meaning, outline, fill, ring);
}

void Lesson::ScaledText(Point at, std::string_view text, Num across, Num down, Colour colour,
                        const TextStyle& style) {
    if (screenTextLog) screenTextLog->push_back({std::string(text), at.x, at.y, colour});
    // The style scope puts back the runtime's text style after the symbol, so the given style does
    // not leak into later text.
    rt::StyleScope kept(engine_.Rt());
    engine_.Rt().setTextStyle(style);
    engine_.Rt().symbol(text, at.x, at.y, fig::whole(across), fig::whole(down), colour);
}

std::optional<Point> Lesson::Crossing(Point a1, Point a2, Point b1, Point b2) {
    // The engine's optional point is passed through as it is.
    return engine_.IntersectLines(a1, a2, b1, b2).at;
}

void Lesson::LetteredPolygon(std::initializer_list<Point> corners, Num letterDistance) {
    // The corners are lettered from "A", and the outline is drawn with a pen of 5.
    engine_.DrawPolygon({.corners = corners,
                         .width = 5,
                         .colour = ink::text,
                         .firstLetter = "A",
                         .letterDistance = letterDistance,
                         .letterColour = ink::text});
}

void Lesson::RightAngleMark(Point vertex, Point first, Point second, Num size, Colour colour) {
    engine_.DrawRightAngleMark({.vertex = vertex, .first = first, .second = second}, size, colour);
}

void Lesson::FramedScreen(WorkArea area, Num width, Num height, std::string_view heading) {
    // The text margin is 76, inside the frame, which is drawn with a pen of 10 at 38,16.
    TopicScreen(area, 76);
    PenWidth(10);
    Frame({38, 16}, width, height, ink::onBox);
    Put(76, 30, ink::emphasis, heading);
}

void Lesson::RunLeg(const SlopeSteps& s) {
    // The run is horizontal from the start to the corner below or above the end, and the rise goes
    // up or down from that corner to the end; each uses its default ink unless legsColour is
    // given.
    ArrowTo(s.from.x, s.from.y, s.to.x, s.from.y, s.legsColour.value_or(ink::heading));
}

void Lesson::RiseLeg(const SlopeSteps& s) {
    ArrowTo(s.to.x, s.from.y, s.to.x, s.to.y, s.legsColour.value_or(ink::emphasis));
}

// Each names its leg, an arrow: the label layer keeps it by that leg, on its
// side of the axis the leg runs along, and out of the y scale's column.
void Lesson::RunLabel(const SlopeSteps& s, std::string_view text, Num dy) {
    // Each label is anchored to its leg's arrow, so the label layer can move it along that leg
    // rather than keep the asked point.
    Label((s.from.x + s.to.x) / 2 - 14, s.from.y + dy, s.legsColour.value_or(ink::heading), text,
          rt::Anchor::arrow(s.from, {s.to.x, s.from.y}));
}

void Lesson::RiseLabel(const SlopeSteps& s, std::string_view text) {
    Label(s.to.x, (s.from.y + s.to.y) / 2 - 16, s.legsColour.value_or(ink::emphasis), text,
          rt::Anchor::arrow({s.to.x, s.from.y}, s.to));
}

Lesson::SlopeCorners Lesson::PlaneView::SlopeTriangle(const SlopeSteps& s) const {
    const Point corner{s.to.x, s.from.y};
    // With a leg colour, the lesson draws both legs itself with double-headed arrows and returns
    // its own corners; without one, the engine draws the increase arrows with the run and rise
    // labels and reports the corners it used.
    if (s.legsColour) {
        lesson_->ArrowTo(s.from.x, s.from.y, corner.x, corner.y, *s.legsColour, 16, 2);
        lesson_->ArrowTo(corner.x, corner.y, s.to.x, s.to.y, *s.legsColour, 16, 2);
        return {s.from, corner, s.to};
    }
    const IncreaseArrows legs =
        lesson_->engine_.DrawIncreaseArrows(s.from, s.to, frame, s.runLabel, s.riseLabel);
    return {legs.start, legs.corner, legs.end};
}

// ---- Steps ----------------------------------------------------------------------

void Lesson::StepReveal() { engine_.WaitForKey(); }

// ---- Random exercises -------------------------------------------------------------

void Lesson::RestartProblem(Wipe wipe) {
    const Point o = problemOrigin_;
    // FromOriginRow erases only from the problem's origin row down, keeping what stands above it;
    // otherwise the whole wide area is cleared from the top left.
    if (wipe == Wipe::FromOriginRow)
        EraseBox(0, o.y, area::wide.width, o.y + area::wide.height);
    else
        ClearBox(area::wide.width, area::wide.height);
    // The cursor returns to the problem origin so the next problem starts where the last one did.
    cursor.margin = o.x;
    cursor.row = o.y;
}

// With rnd() in [0,1) and Int dropping the fraction, the result runs from `from` to from + count -
// 1: count 6 from 3 gives 3 to 8.
Num Lesson::RandomWhole(Num count, Num from) { return Int(engine_.Rt().rnd() * count + from); }

Num Lesson::RandomSign12(Num& magnitude) {
    // Selector 1 keeps the sign and 2 negates it, and the selector is returned to the caller.
    const Num selector = Int(engine_.Rt().rnd() * 2 + 1);
    if (selector == 2) magnitude = -magnitude;
    return selector;
}

Num Lesson::RandomSign01(Num& magnitude) {
    // Here selector 0 negates and 1 keeps, the opposite of RandomSign12.
    const Num selector = Int(engine_.Rt().rnd() * 2);
    if (selector == 0) magnitude = -magnitude;
    return selector;
}

bool Lesson::RepeatsKept(Num value, Num& kept) {
    // A repeat leaves kept unchanged and reports true, so the caller draws again; a new value is
    // stored for the next comparison.
    if (value == kept) return true;
    kept = value;
    return false;
}

std::string Lesson::CoefficientForm(Num value, std::string_view text) {
    // A coefficient of 1 is left out and -1 becomes a bare minus, so a = -1 with b = 3 reads
    // "y=-x+3".
    if (value == 1) return "";
    if (value == -1) return "-";
    return std::string(text);
}

std::string Lesson::LaterTermForm(Num value, std::string_view text) {
    // Positive terms get a "+", while negative ones already carry their minus in the text.
    return value > 0 ? "+" + std::string(text) : std::string(text);
}

std::string Lesson::SubstitutedForm(Num value, std::string_view text) {
    // Negative values are bracketed so a product reads "2*(-3)" rather than "2*-3".
    return value < 0 ? "(" + std::string(text) + ")" : std::string(text);
}

Lesson::ReducedFraction Lesson::Reduced(Num num, Num den) {
    const FormattedFraction f = FormatFraction(num, den);
    return {f.text, f.working, f.num, f.den};
}

Num Lesson::MathTextWidth(std::string_view text) { return engine_.MeasureMathText(text); }

// Spaces are removed from the runtime's number text so it joins formulas without gaps.
std::string Lesson::NumberText(Num value) { return lesson::RemoveSpaces(rt::str(value)); }

// ---- Mark-up check ---------------------------------------------------------------

std::string MarkupFault(std::string_view text) {
    int rootsOpen = 0;
    int fractionMarks = 0;
    for (const std::string& ch : rt::chars(text)) {
        // "!" and "#" each open a root and "ﾝ" closes one; a close with nothing open is ignored,
        // and "ﾀ" marks are only counted.
        if (ch == "!" || ch == "#") {
            ++rootsOpen;
        } else if (ch == "ﾝ") {
            if (rootsOpen > 0) --rootsOpen;
        } else if (ch == "ﾀ") {
            ++fractionMarks;
        }
    }
    // An unclosed root is reported before an odd fraction count, and that before a trailing "^";
    // an empty result means no fault was found.
    if (rootsOpen > 0) return "a root opened with \"!\" or \"#\" is not closed with \"ﾝ\"";
    if (fractionMarks % 2 != 0) return "a \"ﾀ\" without its partner";
    if (!text.empty() && text.back() == '^') return "the text ends with \"^\"";
    return "";
}

}  // namespace lesson
