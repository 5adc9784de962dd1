// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "runtime/faces.h"
#include "runtime/fonts.h"
#include "runtime/palette.h"
#include "runtime/text.h"
#include "runtime/window_icon.h"

namespace rt {

std::vector<std::string> boxParagraphs(const StandaloneFace& face, const Message& why) {
    std::vector<std::string> shown;
    if (why.translated() && face.draws(why.local)) shown.push_back(why.local);
    if (face.draws(why.english)) shown.push_back(why.english);
    return shown;
}

namespace {

// Kana, kanji and full-width forms: a line may break between any two of them.
bool wide(char32_t c) { return c >= 0x2E80; }

// Japanese line-breaking: these never begin a line, those never end one.
constexpr std::u32string_view kNoLineStart =
    U"、。，．）」』】〕！？：；ー・…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
constexpr std::u32string_view kNoLineEnd = U"（「『【〔";

bool breakBetween(char32_t before, char32_t after) {
    if (before == U' ') return after != U' ';
    if (after == U' ') return false;
    return (wide(before) || wide(after)) && kNoLineStart.find(after) == std::u32string_view::npos &&
           kNoLineEnd.find(before) == std::u32string_view::npos;
}

// paragraph in lines no wider than width as cr's font sets them: broken after
// a blank or beside a Japanese character, and a word longer than a line
// anywhere.
std::vector<std::string> wrap(cairo_t* cr, std::string_view paragraph, double width) {
    const std::vector<std::string> ch = chars(paragraph);
    std::vector<double> advance(ch.size());
    std::vector<char32_t> code(ch.size());
    for (std::size_t i = 0; i < ch.size(); ++i) {
        code[i] = codePointOf(ch[i]);
        cairo_text_extents_t e;
        cairo_text_extents(cr, ch[i].c_str(), &e);
        advance[i] = e.x_advance;
    }
    std::vector<std::string> lines;
    const auto emit = [&](std::size_t from, std::size_t to) {
        while (to > from && code[to - 1] == U' ') --to;
        std::string line;
        for (std::size_t i = from; i < to; ++i) line += ch[i];
        lines.push_back(std::move(line));
    };
    std::size_t start = 0, lastBreak = 0;
    double x = 0;
    for (std::size_t i = 0; i < ch.size(); ++i) {
        if (code[i] == U'\n') {
            emit(start, i);
            start = lastBreak = i + 1;
            x = 0;
            continue;
        }
        if (i > start && breakBetween(code[i - 1], code[i])) lastBreak = i;
        if (x + advance[i] > width && i > start && code[i] != U' ') {
            const std::size_t cut = lastBreak > start ? lastBreak : i;
            emit(start, cut);
            start = cut;
            while (start < i && code[start] == U' ') ++start;
            lastBreak = start;
            x = 0;
            for (std::size_t j = start; j < i; ++j) x += advance[j];
        }
        x += advance[i];
    }
    emit(start, ch.size());
    return lines;
}

void setColour(cairo_t* cr, Colour c) {
    const Rgb& rgb = paletteColour(paletteIndex(c));
    cairo_set_source_rgb(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
}

// The box's picture: the lines of its paragraphs, a blank line between
// paragraphs, and the OK button below on the right.
class BoxPicture {
public:
    BoxPicture(const StandaloneFace& face, const std::vector<std::string>& paragraphs, int scale)
        : scale_(scale), face_(face.face()) {
        // A scratch context only to measure the text.
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* cr = cairo_create(scratch);
        useFont(cr);
        const double em = kFontPx * scale_;
        for (const std::string& p : paragraphs) {
            if (!lines_.empty()) lines_.emplace_back();
            for (std::string& line : wrap(cr, p, kLineWidthEms * em)) lines_.push_back(std::move(line));
        }
        double textWidth = 0;
        for (const std::string& line : lines_) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, line.c_str(), &e);
            textWidth = std::max(textWidth, e.x_advance);
        }
        cairo_text_extents_t ok;
        cairo_text_extents(cr, kOk, &ok);
        cairo_destroy(cr);
        cairo_surface_destroy(scratch);

        const int margin = static_cast<int>(1.25 * em);
        button_.w = std::max(static_cast<int>(5 * em), static_cast<int>(ok.x_advance + 2 * em));
        button_.h = static_cast<int>(1.9 * em);
        width_ = std::max(static_cast<int>(textWidth + 0.5), button_.w) + 2 * margin;
        const int textHeight = static_cast<int>(lines_.size() * kLineEms * em + 0.5);
        height_ = margin + textHeight + margin + button_.h + margin;
        button_.x = width_ - margin - button_.w;
        button_.y = height_ - margin - button_.h;
        margin_ = margin;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::string>& lines() const { return lines_; }
    bool onButton(int x, int y) const {
        const SDL_Point p{x, y};
        return SDL_PointInRect(&p, &button_);
    }

    // Draws the box into an ARGB32 surface of its size.
    void draw(cairo_surface_t* surface, bool pressed) const {
        cairo_t* cr = cairo_create(surface);
        setColour(cr, Colour::white);
        cairo_paint(cr);
        useFont(cr);
        const double em = kFontPx * scale_;
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        // Each line's ascent and descent centred in its line's height.
        const double lineHeight = kLineEms * em;
        const double baseline = (lineHeight - (fe.ascent + fe.descent)) / 2 + fe.ascent;
        setColour(cr, Colour::black);
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            cairo_move_to(cr, margin_, margin_ + i * lineHeight + baseline);
            cairo_show_text(cr, lines_[i].c_str());
        }
        // The button, which has the focus: Enter or Space is its click.
        const double line = scale_;
        cairo_rectangle(cr, button_.x + line / 2, button_.y + line / 2, button_.w - line, button_.h - line);
        setColour(cr, pressed ? Colour::paleCyan : Colour::white);
        cairo_fill_preserve(cr);
        setColour(cr, Colour::grey);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        cairo_rectangle(cr, button_.x + 3 * line, button_.y + 3 * line, button_.w - 6 * line,
                        button_.h - 6 * line);
        setColour(cr, Colour::blue);
        cairo_set_line_width(cr, 2 * line);
        cairo_stroke(cr);
        cairo_text_extents_t ok;
        cairo_text_extents(cr, kOk, &ok);
        setColour(cr, Colour::black);
        cairo_move_to(cr, button_.x + (button_.w - ok.x_advance) / 2,
                      button_.y + (button_.h - (fe.ascent + fe.descent)) / 2 + fe.ascent);
        cairo_show_text(cr, kOk);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }

private:
    static constexpr double kFontPx = 16;        // at scale 1
    static constexpr double kLineEms = 1.6;      // from one line to the next
    static constexpr double kLineWidthEms = 34;  // the longest line
    static constexpr const char* kOk = "OK";

    void useFont(cairo_t* cr) const {
        cairo_set_font_face(cr, face_);
        cairo_set_font_size(cr, kFontPx * scale_);
    }

    int scale_;
    cairo_font_face_t* face_;
    std::vector<std::string> lines_;
    SDL_Rect button_{};
    int width_ = 0, height_ = 0, margin_ = 0;
};

// The box's size against the screen: 16-pixel text on a screen up to 1999
// pixels high, twice that from 2000 (4K), and so on.
int scaleForScreen() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::clamp(usable.h / 1000, 1, 8);
}

// A driver that shows nothing (offscreen, dummy) would keep an unseen box
// open until its time runs out.
bool showsSomething(const char* driver) {
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The program's process id on the window, in place of the box process's own
// SDL put there: a task bar groups the box with its program, and a window
// manager that ends an unanswering window ends the program, and the box
// with it.
void ownedBy(SDL_Window* window, pid_t owner) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const long pid = owner;
    XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

class BoxWindow {
public:
    ~BoxWindow() {
        if (picture_) cairo_surface_destroy(picture_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool open(const char* title, const BoxPicture& box, pid_t owner, std::span<const std::uint8_t> iconPng) {
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.width(),
                                   box.height(), SDL_WINDOW_HIDDEN);
        if (!window_) return false;
        withIcon(window_, iconPng);
        ownedBy(window_, owner);
        picture_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        if (cairo_surface_status(picture_) != CAIRO_STATUS_SUCCESS || !SDL_GetWindowSurface(window_))
            return false;
        box.draw(picture_, false);
        SDL_ShowWindow(window_);
        SDL_RaiseWindow(window_);
        return true;
    }

    void redraw(const BoxPicture& box, bool pressed) {
        box.draw(picture_, pressed);
        present();
    }

    void present() {
        SDL_Surface* out = SDL_GetWindowSurface(window_);
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(picture_), cairo_image_surface_get_width(picture_),
            cairo_image_surface_get_height(picture_), 32, cairo_image_surface_get_stride(picture_),
            SDL_PIXELFORMAT_ARGB8888);
        if (out && from) {
            SDL_BlitSurface(from, nullptr, out, nullptr);
            SDL_UpdateWindowSurface(window_);
        }
        if (from) SDL_FreeSurface(from);
    }

private:
    SDL_Window* window_ = nullptr;
    cairo_surface_t* picture_ = nullptr;
};

// With LESSON_KEY_LOG naming a file, the lines the box shows, each as
// "box: LINE", and "box shown" once they are on the screen: what a test
// reads the box's picture against.
void logShown(const BoxPicture& box) {
    const char* path = std::getenv("LESSON_KEY_LOG");
    if (!path || !*path) return;
    std::FILE* log = std::fopen(path, "a");
    if (!log) return;
    for (const std::string& line : box.lines()) std::fprintf(log, "box: %s\n", line.c_str());
    std::fputs("box shown\n", log);
    std::fclose(log);
}

}  // namespace

bool showOwnMessageBox(const char* title, const Message& why, pid_t owner,
                       std::span<const std::uint8_t> iconPng) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's pixels in plain memory, as the lessons' window has them:
    // no GL driver is loaded, nor a context made, to show a few lines.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    std::unique_ptr<StandaloneFace> face;
    try {
        face = std::make_unique<StandaloneFace>(kGothicFace);
    } catch (const std::exception&) {
        return false;
    }
    const std::vector<std::string> paragraphs = boxParagraphs(*face, why);
    if (paragraphs.empty() || !showsSomething(SDL_GetCurrentVideoDriver())) return false;
    const BoxPicture box(*face, paragraphs, scaleForScreen());
    BoxWindow window;
    if (!window.open(title, box, owner, iconPng)) return false;
    bool pressed = false, logged = false;
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return true;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    window.present();
                    if (!logged) logShown(box);
                    logged = true;
                }
                break;
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                    case SDLK_ESCAPE:
                    case SDLK_SPACE:
                        return true;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && box.onButton(e.button.x, e.button.y)) {
                    pressed = true;
                    window.redraw(box, pressed);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !pressed) break;
                if (box.onButton(e.button.x, e.button.y)) return true;
                pressed = false;
                window.redraw(box, pressed);
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace rt
