// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cerrno>
#include <cstdint>
#include <new>
#include <string>
#include <unordered_map>

#include "runtime/messages.h"
#include "runtime/runtime.h"
#include "runtime/text.h"

namespace rt {

Family familyOf(std::string_view face) {
    if (face == "Times New Roman") return Family::Serif;
    if (face == "MT Extra") return Family::Extra;
    // "ｺﾞｼｯｸ", "ゴシック" and anything unknown.
    return Family::Gothic;
}

namespace {

[[noreturn]] void missing(const FaceSource& src, const Message& why) {
    throw FatalError(
        say(N_("the font \"%1\" %2: install the Debian package %3"), {src.family, why, src.package}));
}

// Whether the file could not be mapped for want of memory: FreeType reads a
// face through a mapping of its file and reports that failure as one to
// open the file, which would blame an installed font.
bool noMemoryToMap(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOMEM;
    struct stat st {};
    bool lacking = false;
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        void* map = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map == MAP_FAILED)
            lacking = errno == ENOMEM;
        else
            munmap(map, static_cast<std::size_t>(st.st_size));
    }
    close(fd);
    return lacking;
}

// A face's family as faces.h names families: the English name where the face
// has one. fontconfig lists the locale's own first, which a message in
// either language, or a desktop's box, may not be able to show.
std::string familyName(FcPattern* face) {
    FcChar8* family = nullptr;
    FcChar8* lang = nullptr;
    std::string first;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        const auto name = reinterpret_cast<const char*>(family);
        if (FcPatternGetString(face, FC_FAMILYLANG, i, &lang) == FcResultMatch &&
            FcStrCmpIgnoreCase(lang, reinterpret_cast<const FcChar8*>("en")) == 0)
            return name;
        if (i == 0) first = name;
    }
    return first;
}

// The file fontconfig gives for pattern; with want set, only if it is
// that family (fontconfig answers every request with some face).
FT_Face openFace(FT_Library lib, const std::string& pattern, const FaceSource* want = nullptr) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) throw FatalError(say(N_("fontconfig cannot read the pattern %1"), {pattern}));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) {
        if (want) missing(*want, say(N_("is missing (fontconfig finds no fonts at all)")));
        throw FatalError(say(N_("fontconfig finds no font for %1"), {pattern}));
    }
    if (want) {
        bool same = false;
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(want->family)) == 0) same = true;
        if (!same) {
            const std::string got = familyName(match);
            FcPatternDestroy(match);
            missing(*want, say(N_("is missing (fontconfig offers \"%1\" in its place)"), {got}));
        }
    }
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(match, FC_FILE, 0, &file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    const std::string path = file ? reinterpret_cast<const char*>(file) : "";
    FT_Error err = file ? FT_New_Face(lib, path.c_str(), index, &face) : 1;
    FcPatternDestroy(match);
    if (err == FT_Err_Out_Of_Memory || (err != 0 && file && noMemoryToMap(path)))
        throw FatalError(outOfMemory("while opening the font file " + path));
    if (err != 0) {
        const Message why =
            say(N_("cannot be opened from %1 (FreeType error %2)"), {path, std::to_string(err)});
        if (want) missing(*want, why);
        throw FatalError(say(N_("the font for %1 %2"), {pattern, why}));
    }
    return face;
}

// src's own face, which must have a glyph of its own for every character of
// its sample: without them the lessons' text would silently be missing.
FT_Face openFamily(FT_Library lib, const FaceSource& src) {
    FT_Face face = openFace(lib, src.family, &src);
    for (const std::string& ch : chars(src.sample)) {
        if (FT_Get_Char_Index(face, codePointOf(ch)) == 0) {
            FT_Done_Face(face);
            missing(src, say(N_("cannot draw the lessons' text (it has no \"%1\")"), {ch}));
        }
    }
    return face;
}

// Loads fontconfig's configuration. Parsing it loses two small blocks for
// good; under LeakSanitizer they are left out of the leak check, which
// would otherwise start a symbolizer at every exit only to find them
// suppressed.
void startFontconfig() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
    FcInit();
    __lsan_enable();
#else
    FcInit();
#endif
}

}  // namespace

void checkFace(const FaceSource& src) {
    startFontconfig();
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw FatalError(say(N_("the font library FreeType did not start")));
    try {
        FT_Done_Face(openFamily(lib, src));
    } catch (...) {
        FT_Done_FreeType(lib);
        throw;
    }
    FT_Done_FreeType(lib);
}

namespace {

struct FaceAndLibrary {
    FT_Library lib;
    FT_Face face;
};
cairo_user_data_key_t ownedFreeTypeFace;

}  // namespace

StandaloneFace::StandaloneFace(const FaceSource& src) {
    startFontconfig();
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw FatalError(say(N_("the font library FreeType did not start")));
    try {
        ft_ = openFace(lib, src.family);
    } catch (...) {
        FT_Done_FreeType(lib);
        throw;
    }
    cairo_ = cairo_ft_font_face_create_for_ft_face(ft_, 0);
    // Cairo may keep the face in its caches past our reference: the
    // FreeType face and library go when it lets go of them.
    auto* owned = new FaceAndLibrary{lib, ft_};
    const auto release = [](void* p) {
        auto* o = static_cast<FaceAndLibrary*>(p);
        FT_Done_Face(o->face);
        FT_Done_FreeType(o->lib);
        delete o;
    };
    if (cairo_font_face_set_user_data(cairo_, &ownedFreeTypeFace, owned, release) != CAIRO_STATUS_SUCCESS) {
        release(owned);
        cairo_font_face_destroy(cairo_);
        throw std::bad_alloc();
    }
}

StandaloneFace::~StandaloneFace() { cairo_font_face_destroy(cairo_); }

bool StandaloneFace::draws(std::string_view text) const {
    for (const std::string& ch : chars(text))
        if (ch != "\n" && FT_Get_Char_Index(ft_, codePointOf(ch)) == 0) return false;
    return true;
}

namespace {

// One loaded face with the four style variants the lessons use.
struct FaceSet {
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;    // nullptr: emboldened from regular
    FT_Face italic = nullptr;  // nullptr: slanted from regular
    FT_Face boldItalic = nullptr;
    // Cairo faces per style: 0 regular, 1 bold, 2 italic, 3 bold italic.
    cairo_font_face_t* cairo[4] = {nullptr, nullptr, nullptr, nullptr};
    FT_Face ft[4] = {nullptr, nullptr, nullptr, nullptr};
    // Where the baseline lies inside a glyph cell, as a fraction of its height.
    double baseline = 0.88;
    // The same for the formula size (font size 8 and below), where it differs.
    double formulaBaseline = 0.88;
    // How wide a glyph is drawn against its em. The lessons magnify the serif
    // letters 10 or 12 times across from size 8 and advance them by only 27 to
    // 32 units: at full width neighbouring letters would run into each other.
    double widthScale = 1.0;
};

class LoadedFonts final : public Fonts {
public:
    LoadedFonts() {
        try {
            if (FT_Init_FreeType(&lib_) != 0)
                throw FatalError(say(N_("the font library FreeType did not start")));
            startFontconfig();
            // Every face sits in its cell as the Gothic face does (its metrics fit
            // its 1 em cell), so a label lands where its position puts it. The
            // exception: formulas set their italic letters at font size 8,
            // magnified into a cell the lessons place well above the line top, so
            // at that size the serif baseline lies below the cell to meet the
            // Gothic digits' baseline.
            load(gothic_, kGothicFace, 0.86, 0.86, 1.0);
            load(serif_, kSerifFace, 0.86, 1.12, 0.64);
            // The script l stands in an ordinary Gothic-sized cell: the
            // serif faces again, with the Gothic face's metrics.
            share(extra_, serif_, 0.86, 0.86, 1.0);
        } catch (...) {
            release();
            throw;
        }
    }
    ~LoadedFonts() override { release(); }
    LoadedFonts(const LoadedFonts&) = delete;
    LoadedFonts& operator=(const LoadedFonts&) = delete;

    Glyph glyph(Family family, bool bold, bool italic, char32_t cp) override {
        // The lessons use this face for its script small l.
        if (family == Family::Extra && cp == U'l') cp = U'\u2113';
        int style = (bold ? 1 : 0) + (italic ? 2 : 0);
        std::uint64_t key =
            (static_cast<std::uint64_t>(family) << 40) | (static_cast<std::uint64_t>(style) << 32) | cp;
        if (auto it = cache_.find(key); it != cache_.end()) return it->second;
        FaceSet* set = family == Family::Serif ? &serif_ : family == Family::Extra ? &extra_ : &gothic_;
        unsigned long index = FT_Get_Char_Index(set->ft[style], cp);
        if (index == 0 && set != &gothic_) {
            // Japanese and anything else the face lacks come from the Gothic face.
            set = &gothic_;
            index = FT_Get_Char_Index(set->ft[style], cp);
        }
        double advance = 0.5;
        if (FT_Load_Glyph(set->ft[style], index, FT_LOAD_NO_SCALE) == 0)
            advance = static_cast<double>(set->ft[style]->glyph->advance.x) / set->ft[style]->units_per_EM;
        Glyph g{set->cairo[style],    index,          advance * set->widthScale, set->baseline,
                set->formulaBaseline, set->widthScale};
        cache_.emplace(key, g);
        return g;
    }

private:
    void release() {
        for (FaceSet* f : {&gothic_, &serif_, &extra_}) {
            for (auto*& c : f->cairo)
                if (c) cairo_font_face_destroy(c);
            for (FT_Face face : {f->regular, f->bold, f->italic, f->boldItalic})
                if (face) FT_Done_Face(face);
            *f = FaceSet{};
        }
        if (lib_) FT_Done_FreeType(lib_);
        lib_ = nullptr;
    }

    // set holds from's faces, each referenced once more, with its own metrics.
    static void share(FaceSet& set, const FaceSet& from, double baseline, double formulaBaseline,
                      double widthScale) {
        set = from;
        set.baseline = baseline;
        set.formulaBaseline = formulaBaseline;
        set.widthScale = widthScale;
        for (FT_Face face : {set.regular, set.bold, set.italic, set.boldItalic})
            if (face) FT_Reference_Face(face);
        for (cairo_font_face_t* c : set.cairo)
            if (c) cairo_font_face_reference(c);
    }

    void load(FaceSet& set, const FaceSource& src, double baseline, double formulaBaseline,
              double widthScale) {
        set.baseline = baseline;
        set.formulaBaseline = formulaBaseline;
        set.widthScale = widthScale;
        set.regular = openFamily(lib_, src);
        const std::string family = src.family;
        auto styled = [&](const char* style, bool wantBold, bool wantItalic) -> FT_Face {
            FT_Face f = openFace(lib_, family + ":" + style);
            bool isBold = (f->style_flags & FT_STYLE_FLAG_BOLD) != 0;
            bool isItalic = (f->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
            bool sameFamily = f->family_name && set.regular->family_name &&
                              std::string(f->family_name) == set.regular->family_name;
            if (sameFamily && isBold == wantBold && isItalic == wantItalic) return f;
            FT_Done_Face(f);
            return nullptr;
        };
        set.bold = styled("bold", true, false);
        set.italic = styled("italic", false, true);
        set.boldItalic = styled("bold:italic", true, true);
        FT_Face real[4] = {set.regular, set.bold, set.italic, set.boldItalic};
        for (int s = 0; s < 4; ++s) {
            FT_Face f = real[s] ? real[s] : set.regular;
            set.ft[s] = f;
            set.cairo[s] = cairo_ft_font_face_create_for_ft_face(f, 0);
            unsigned synth = 0;
            if ((s & 1) && !real[s]) synth |= CAIRO_FT_SYNTHESIZE_BOLD;
            if ((s & 2) && !real[s]) synth |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
            if (synth) cairo_ft_font_face_set_synthesize(set.cairo[s], synth);
        }
    }

    FT_Library lib_ = nullptr;
    FaceSet gothic_, serif_, extra_;
    std::unordered_map<std::uint64_t, Glyph> cache_;
};

}  // namespace

// Faces are loaded once per process: a test run makes many canvases.
Fonts& sharedFonts() {
    static LoadedFonts fonts;
    return fonts;
}

void loadFonts() { sharedFonts(); }

}  // namespace rt
