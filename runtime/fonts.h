// SPDX-License-Identifier: GPL-3.0-or-later
// The faces of faces.h as fontconfig finds them and FreeType opens them:
// checked before a program starts, loaded once and shared by every canvas,
// and one face alone for a start-up failure's message box, which must not
// need a canvas.
#pragma once

#include <cairo.h>

#include <string_view>

#include "runtime/faces.h"

struct FT_FaceRec_;  // FreeType's face, behind its FT_Face

namespace rt {

// Throws FatalError, naming the face and its package, unless fontconfig gives
// src's own family and that face draws src's sample.
void checkFace(const FaceSource& src);

// A face for text drawn outside any canvas (a start-up failure's message
// box): what fontconfig gives for src's family, src's own face where it is
// installed and else the face fontconfig offers in its place, so that what
// it can draw is still said. Throws FatalError when fontconfig gives none.
class StandaloneFace {
public:
    explicit StandaloneFace(const FaceSource& src);
    ~StandaloneFace();
    StandaloneFace(const StandaloneFace&) = delete;
    StandaloneFace& operator=(const StandaloneFace&) = delete;

    cairo_font_face_t* face() const { return cairo_; }
    // Whether the face has a glyph of its own for every character of text
    // (line breaks aside): what it lacks it would draw as a box.
    bool draws(std::string_view text) const;

private:
    ::FT_FaceRec_* ft_ = nullptr;  // owned by cairo_
    cairo_font_face_t* cairo_ = nullptr;
};

// Loads the faces the lessons draw in, once per process; throws FatalError
// naming a missing face and the package that provides it. A canvas loads them
// too; a program calls this first so that it stops before it opens a window.
void loadFonts();

// The face a text style's name (TextStyle::face) asks for: "Times New Roman"
// the serif face, "MT Extra" the serif face for its script l alone, and any
// other name ("ゴシック", "ｺﾞｼｯｸ") the Gothic face.
enum class Family { Gothic, Serif, Extra };
Family familyOf(std::string_view face);

// A character as a face draws it, with where the face sits in a glyph cell.
struct Glyph {
    cairo_font_face_t* face;
    unsigned long index;     // 0: no face has it
    double advance;          // in ems
    double baseline;         // fraction of the cell height
    double formulaBaseline;  // the same at the formula size
    double widthScale;       // across, against the em
};

// What a canvas asks of the faces.
class Fonts {
public:
    virtual ~Fonts() = default;
    // cp in family's face and style; what the serif face lacks (Japanese)
    // comes from the Gothic face, and Extra's l is the script l.
    virtual Glyph glyph(Family family, bool bold, bool italic, char32_t cp) = 0;
};

// The faces loadFonts loads, loading them at the first call.
Fonts& sharedFonts();

}  // namespace rt
