// SPDX-License-Identifier: GPL-3.0-or-later
// Table cells and plain table labels.
#include "engine.h"
#include "figure_helpers.h"
#include "runtime/text.h"

namespace lesson {
namespace {

// Centring offset of a text in its cell; a text wider than its cell starts at
// the left edge.
Num centred(Num cellWidth, Num textWidth) {
    // A text wider than its cell would give a negative offset and start left of the box, so the
    // offset is held at zero. Example: a cell 100 wide with a text 60 wide gives 20; a text 120
    // wide gives -10, which becomes 0.
    Num offset = (cellWidth - textWidth) / 2;
    return offset < 0 ? 0 : offset;
}

}  // namespace

// Fills the cell's box, then draws the text centred across it and centred down it by the line
// height the text is counted as. The returned top-right corner is where the next cell starts, so
// successive calls lay a row of cells. Example: a cell 60 high gives a plain line its top at y + 8
// and a fraction line its top at y + 5.
Point Engine::DrawMathCell(const TextCell& cell, std::string_view text) {
    const Num x = cell.at.x, y = cell.at.y;
    // kinstr gives a nonzero position when the text holds this marker; such a text is centred as
    // the taller fraction line.
    const bool fraction = rt::kinstr(text, "ﾀ") != 0;
    const Num offset = centred(cell.width, MeasureMathText(text));
    // A plain line counts as 44 units high, one with a fraction as 50.
    const Num top = y + Int((cell.height - (fraction ? 50 : 44)) / 2);
    Rt().filledBox(rt::Meaning::panel, x, y, x + cell.width, y + cell.height, cell.outline, cell.fill);
    DrawMathText({text, {x + offset, top}, cell.colour});
    return {x + cell.width, y};
}

Point Engine::DrawMathCellRaised(const TextCell& cell, std::string_view text) {
    const Num x = cell.at.x, y = cell.at.y;
    const Num offset = centred(cell.width, MeasureMathText(text));
    // Here the text's top stays at y and the box moves up by lift instead, so the box is centred
    // on a 44-high line starting at y. Example: a cell 60 high has lift 8 and its box runs from y
    // - 8 to y + 52.
    const Num lift = Int((cell.height - 44) / 2);
    Rt().filledBox(rt::Meaning::panel, x, y - lift, x + cell.width, y + cell.height - lift, cell.outline,
                   cell.fill);
    DrawMathText({text, {x + offset, y}, cell.colour});
    return {x + cell.width, y};
}

Point Engine::DrawMathCellTwoLines(const TextCell& cell, std::string_view upper, std::string_view lower) {
    const Num x = cell.at.x, y = cell.at.y, height = cell.height;

    bool fraction = rt::kinstr(upper, "ﾀ") != 0;
    Num offset = centred(cell.width, MeasureMathText(upper));
    // The upper line is centred in the top half of the cell. Example: a cell 100 high gives a
    // plain upper line its top at y + 3.
    const Num top = y + Int((height / 2 - (fraction ? 50 : 44)) / 2);
    Rt().filledBox(rt::Meaning::panel, x, y, x + cell.width, y + height, cell.outline, cell.fill);
    // A cell without a second line has its one line lowered.
    DrawMathText({upper, {x + offset, lower.empty() ? top + 25 : top}, cell.colour});

    // The lower line is measured and drawn even when it is empty. Its top is one line height below
    // y, plus the same centring within half the cell: a plain lower line in a cell 100 high stands
    // at y + 47.
    fraction = rt::kinstr(lower, "ﾀ") != 0;
    offset = centred(cell.width, MeasureMathText(lower));
    const Num lowerTop = fraction ? y + 50 + Int((height / 2 - 50) / 2) : y + 44 + Int((height / 2 - 44) / 2);
    DrawMathText({lower, {x + offset, lowerTop}, cell.colour});
    return {x + cell.width, y};
}

// Walks the text one character at a time; kleft takes the first character, which may span several
// bytes, so that many bytes are erased. Each kind of character has its own advance: 8 after "."
// "," and ")", 12 after "(" (drawn 8 to the left), 20 for a blank with nothing drawn, 30 for a
// multi-byte character, and 20 for every other one.
Point Engine::DrawTableText(const PenText& text) {
    rt::Runtime& r = Rt();
    rt::StyleScope style(r);
    r.setTextStyle(rt::gothic(15, true));
    const Colour colour = text.colour;
    std::string rest(text.text);
    Num x = text.at.x;
    const Num y = text.at.y;
    while (!rest.empty()) {
        const std::string ch = rt::kleft(rest, 1);
        rest.erase(0, ch.size());
        // Bold and size 15 are set again for each character because the italic-letter branch
        // leaves the size at 8.
        r.setFontBold(true);
        r.setFontSize(15);
        if (ch == "." || ch == ",") {
            r.symbol(ch, x, y, 3, 2, colour);
            x += 8;
        } else if (ch == "(") {
            r.symbol(ch, x - 8, y, 3, 2, colour);
            x += 12;
        } else if (ch == ")") {
            r.symbol(ch, x, y, 3, 2, colour);
            x += 8;
        } else if (ch == " ") {
            x += 20;
        } else if (!rt::isSingleByte(ch)) {
            r.symbol(ch, x, y, 2, 2, colour);
            x += 30;
        } else if (ch == "a" || ch == "x" || ch == "c") {
            // The letters a, x and c are drawn small, italic and raised 12; afterwards the face
            // named below is set back and italic is turned off.
            r.setFontName("Times New Roman");
            r.setFontSize(8);
            r.setFontItalic(true);
            r.symbol(ch, x + 4, y - 12, 7, 4, colour);
            r.setFontName("ゴシック");
            r.setFontItalic(false);
            x += 20;
        } else if (ch == "y") {
            r.symbol(ch, x, y - 6, 3, 2, colour);
            x += 20;
        } else {
            r.symbol(ch, x, y, 3, 2, colour);
            x += 20;
        }
    }
    return {x, y};
}

Num Engine::MeasureTableText(std::string_view text) {
    // MeasureHidden draws the text out of sight and gives how far the pen moved, which is the
    // width DrawTableText would take.
    return MeasureHidden([&](Point at) { return DrawTableText({text, at, ink::text}); });
}

Point Engine::DrawTableCell(const TextCell& cell, std::string_view text) {
    const Num x = cell.at.x, y = cell.at.y;
    const Num offset = centred(cell.width, MeasureTableText(text));
    // A label line counts as 26 units high.
    const Num top = y + Int((cell.height - 26) / 2);
    Rt().filledBox(rt::Meaning::panel, x, y, x + cell.width, y + cell.height, cell.outline, cell.fill);
    DrawTableText({text, {x + offset, top}, cell.colour});
    return {x + cell.width, y};
}

Point Engine::DrawTableCellTwoLines(const TextCell& cell, std::string_view upper, std::string_view lower) {
    const Num x = cell.at.x, y = cell.at.y;
    Num offset = centred(cell.width, MeasureTableText(upper));
    // Example: a cell 80 high gives top = y + 7; the upper label stands there, or at y + 22 when
    // there is no lower label, and the lower label stands at y + 37.
    const Num top = y + Int((cell.height / 2 - 26) / 2);
    Rt().filledBox(rt::Meaning::panel, x, y, x + cell.width, y + cell.height, cell.outline, cell.fill);
    DrawTableText({upper, {x + offset, lower.empty() ? top + 15 : top}, cell.colour});
    offset = centred(cell.width, MeasureTableText(lower));
    // The lower label stands 30 below the upper label's unlowered top.
    DrawTableText({lower, {x + offset, top + 30}, cell.colour});
    return {x + cell.width, y};
}

}  // namespace lesson
