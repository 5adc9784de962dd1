// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message_box.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cairo.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>

#include "runtime/faces.h"
#include "runtime/fonts.h"
#include "runtime/palette.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "runtime/wayland_log.h"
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

// A scratch context in face at the box's text size, only to measure.
class Measure {
public:
    Measure(cairo_font_face_t* face, double px)
        : scratch_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cr_(cairo_create(scratch_)) {
        cairo_set_font_face(cr_, face);
        cairo_set_font_size(cr_, px);
    }
    ~Measure() {
        cairo_destroy(cr_);
        cairo_surface_destroy(scratch_);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;
    cairo_t* cr() const { return cr_; }
    double width(const std::string& text) const {
        cairo_text_extents_t e;
        cairo_text_extents(cr_, text.c_str(), &e);
        return e.x_advance;
    }

private:
    cairo_surface_t* scratch_;
    cairo_t* cr_;
};

// The box's measures in pixels at a scale (16-pixel text at 1).
struct BoxMeasures {
    explicit BoxMeasures(int scale)
        : em(16.0 * scale),
          margin(static_cast<int>(1.25 * em)),
          lineHeight(1.6 * em),
          buttonHeight(static_cast<int>(1.9 * em)) {}
    double em;
    int margin;
    double lineHeight;  // from one line to the next
    int buttonHeight;
    // The longest line where the screen leaves room for it, in ems.
    static constexpr double kLineWidthEms = 34;
    // What a window manager's frame and title bar take, in ems.
    static constexpr double kFrameEms = 3;
};

constexpr const char* kOk = "OK";
constexpr const char* kEllipsis = "…";

// The lines paragraphs wrap to at width, a blank line between paragraphs.
std::vector<std::string> wrapAll(cairo_t* cr, const std::vector<std::string>& paragraphs, double width) {
    std::vector<std::string> lines;
    for (const std::string& p : paragraphs) {
        if (!lines.empty()) lines.emplace_back();
        for (std::string& line : wrap(cr, p, width)) lines.push_back(std::move(line));
    }
    return lines;
}

// lines cut to at most n (one at least), the last ending in an ellipsis
// within width, where more were there.
void cutTo(std::vector<std::string>& lines, std::size_t n, const Measure& m, double width) {
    n = std::max<std::size_t>(n, 1);
    if (lines.size() <= n) return;
    lines.resize(n);
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::vector<std::string> ch = chars(lines.back());
    const auto joined = [&] {
        std::string line;
        for (const std::string& c : ch) line += c;
        return line;
    };
    while (!ch.empty() && (ch.back() == " " || m.width(joined() + kEllipsis) > width)) ch.pop_back();
    lines.back() = joined() + kEllipsis;
}

}  // namespace

BoxLayout layOutBox(const StandaloneFace& face, const std::vector<std::string>& paragraphs, int screenWidth,
                    int screenHeight) {
    BoxLayout box;
    box.scale = std::clamp(screenHeight / 1000, 1, 8);
    const BoxMeasures at(box.scale);
    const Measure m(face.face(), at.em);
    const double frame = BoxMeasures::kFrameEms * at.em;
    // The text's room: the screen's, less the frame, the margins and the button.
    const double widest = std::max(at.em, screenWidth - frame - 2 * at.margin);
    const double tallest = screenHeight - frame - 3 * at.margin - at.buttonHeight;
    const auto fits = [&](const std::vector<std::string>& lines) {
        return lines.size() * at.lineHeight <= tallest;
    };
    double lineWidth = std::min(BoxMeasures::kLineWidthEms * at.em, widest);
    box.lines = wrapAll(m.cr(), paragraphs, lineWidth);
    // A long text takes the screen's whole width before it is cut.
    if (!fits(box.lines) && lineWidth < widest) box.lines = wrapAll(m.cr(), paragraphs, lineWidth = widest);
    if (!fits(box.lines))
        cutTo(box.lines, static_cast<std::size_t>(std::max(0.0, tallest / at.lineHeight)), m, lineWidth);
    double textWidth = 0;
    for (const std::string& line : box.lines) textWidth = std::max(textWidth, m.width(line));
    const int buttonWidth = std::max(static_cast<int>(5 * at.em), static_cast<int>(m.width(kOk) + 2 * at.em));
    box.width = std::max(static_cast<int>(textWidth + 0.5), buttonWidth) + 2 * at.margin;
    const int textHeight = static_cast<int>(box.lines.size() * at.lineHeight + 0.5);
    box.height = at.margin + textHeight + at.margin + at.buttonHeight + at.margin;
    return box;
}

namespace {

// The box's picture: its laid-out lines and the OK button below on the
// right.
class BoxPicture {
public:
    BoxPicture(const StandaloneFace& face, BoxLayout layout)
        : layout_(std::move(layout)), at_(layout_.scale), face_(face.face()) {
        const Measure m(face_, at_.em);
        button_.w = std::max(static_cast<int>(5 * at_.em), static_cast<int>(m.width(kOk) + 2 * at_.em));
        button_.h = at_.buttonHeight;
        button_.x = layout_.width - at_.margin - button_.w;
        button_.y = layout_.height - at_.margin - button_.h;
    }

    int width() const { return layout_.width; }
    int height() const { return layout_.height; }
    const std::vector<std::string>& lines() const { return layout_.lines; }
    bool onButton(int x, int y) const {
        const SDL_Point p{x, y};
        return SDL_PointInRect(&p, &button_);
    }

    // Draws the box into an ARGB32 surface of its size.
    void draw(cairo_surface_t* surface, bool pressed) const {
        cairo_t* cr = cairo_create(surface);
        setColour(cr, Colour::white);
        cairo_paint(cr);
        cairo_set_font_face(cr, face_);
        cairo_set_font_size(cr, at_.em);
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        // Each line's ascent and descent centred in its line's height.
        const double baseline = (at_.lineHeight - (fe.ascent + fe.descent)) / 2 + fe.ascent;
        setColour(cr, Colour::black);
        for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
            cairo_move_to(cr, at_.margin, at_.margin + i * at_.lineHeight + baseline);
            cairo_show_text(cr, layout_.lines[i].c_str());
        }
        // The button, which has the focus: Enter or Space is its click.
        const double line = layout_.scale;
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
    BoxLayout layout_;
    BoxMeasures at_;
    cairo_font_face_t* face_;
    SDL_Rect button_{};
};

// The screen's usable area (without panels), where the box must fit.
SDL_Rect usableScreen() {
    SDL_Rect usable{0, 0, 1366, 768};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {0, 0, 1366, 768};
    return usable;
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

    // Throws std::bad_alloc when short of memory for the window or its
    // pixels.
    bool open(const char* title, const BoxPicture& box, pid_t owner, std::span<const std::uint8_t> iconPng) {
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, box.width(),
                                   box.height(), SDL_WINDOW_HIDDEN);
        if (!window_) return sdlFailed();
        withIcon(window_, iconPng);
        ownedBy(window_, owner);
        picture_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        if (cairo_surface_status(picture_) == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
        if (cairo_surface_status(picture_) != CAIRO_STATUS_SUCCESS) return false;
        if (!SDL_GetWindowSurface(window_)) return sdlFailed();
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
    static bool sdlFailed() {
        if (std::strcmp(SDL_GetError(), "Out of memory") == 0) throw std::bad_alloc();
        return false;
    }

    SDL_Window* window_ = nullptr;
    cairo_surface_t* picture_ = nullptr;
};

// With LESSON_KEY_LOG naming a file, a line of what the box did: what a
// test reads the box against.
void logLine(const char* format, const char* text = "") {
    const char* path = std::getenv("LESSON_KEY_LOG");
    if (!path || !*path) return;
    std::FILE* log = std::fopen(path, "a");
    if (!log) return;
    std::fprintf(log, format, text);
    std::fclose(log);
}

// The lines the box shows, each as "box: LINE", and "box shown" once they
// are on the screen.
void logShown(const BoxPicture& box) {
    for (const std::string& line : box.lines()) logLine("box: %s\n", line.c_str());
    logLine("box shown\n");
}

// How long the box shows before a key answers it: a second, so that a key
// the pupil or the teacher was pressing for the lesson does not close it
// unread. LESSON_MESSAGE_BOX_KEY_SECONDS sets another delay for tests.
Uint32 keysAnswerAfterMs() {
    const char* s = std::getenv("LESSON_MESSAGE_BOX_KEY_SECONDS");
    if (!s || !*s) return 1000;
    char* end = nullptr;
    const long n = std::strtol(s, &end, 10);
    return *end == '\0' && n >= 0 && n <= 86400 ? static_cast<Uint32>(n * 1000) : 1000;
}

// Whether a key answers the box: Enter, Escape or Space pressed once it has
// shown for keysAnswerAfterMs(); a held key's repeats never.
class KeyAnswers {
public:
    // The box on the screen at at; true the first time.
    bool shown(Uint32 at) {
        if (shown_) return false;
        shown_ = true;
        shownAt_ = at;
        return true;
    }
    bool answers(const SDL_KeyboardEvent& key) const {
        switch (key.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_ESCAPE:
            case SDLK_SPACE:
                break;
            default:
                return false;
        }
        if (shown_ && !key.repeat && key.timestamp - shownAt_ >= delay_) return true;
        logLine("box ignored a key\n");
        return false;
    }

private:
    bool shown_ = false;
    Uint32 shownAt_ = 0;
    Uint32 delay_ = keysAnswerAfterMs();
};

// Shows why in a window of its own, drawn in face, with the program's
// (owner's) class and process id on it, until it is answered. Video must be
// started. False where the box cannot be drawn (face draws not even the
// English, no window to draw on) or its events cannot be read.
bool showOwnMessageBox(const char* title, const Message& why, const StandaloneFace& face, pid_t owner,
                       std::span<const std::uint8_t> iconPng) {
    const std::vector<std::string> paragraphs = boxParagraphs(face, why);
    if (paragraphs.empty() || !showsSomething(SDL_GetCurrentVideoDriver())) return false;
    const SDL_Rect screen = usableScreen();
    const BoxPicture box(face, layOutBox(face, paragraphs, screen.w, screen.h));
    BoxWindow window;
    if (!window.open(title, box, owner, iconPng)) return false;
    bool pressed = false;
    KeyAnswers keys;
    SDL_Event e;
    // SDL_WaitEvent fails where it cannot read the display (short of
    // memory): the box may never have shown, and SDL's takes its place.
    while (SDL_WaitEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return true;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    window.present();
                    if (keys.shown(e.window.timestamp)) logShown(box);
                }
                break;
            case SDL_KEYDOWN:
                if (keys.answers(e.key)) return true;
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
    return false;
}

// A moment's failure to reach a busy X server is tried again, as the
// program's own start does.
bool startVideo() {
    for (int pause : {50, 100, 200, 400, 800, 0}) {
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        SDL_Quit();
        SDL_Delay(pause);
    }
    return false;
}

// How the try at the program's own box ended, as the status of the process
// that made it (shown: or ended on purpose, nothing more to show).
enum class OwnBoxEnd { shown = 0, cannotDraw = 1, withoutVideo = 2 };

// The box's process when its display goes: the program has said why
// already, and ends as it would have; the box ends without a word. Xlib
// ends so too where it cannot allocate a reply, so that a try at the
// program's own box that ends here is one short of memory: SDL's box
// follows, and fails at once where the display is really gone.
int displayLost(Display*) { _exit(static_cast<int>(OwnBoxEnd::withoutVideo)); }

// An X error in the box's process, such as the BadWindow SDL's wake-up
// message meets when the box's window is gone: nothing the box could mend,
// and no reason for Xlib's default handler's lines or its exit.
int xErrorInBox(Display*, XErrorEvent*) { return 0; }

// The box's process's own process id, for the children SDL forks.
pid_t boxProcess = 0;

// SDL shows its own box from a child it forks (and its Wayland box from
// zenity, started so): that child ends with the box's process, however the
// box's process ends, as the box's process ends with the program.
void endsWithBoxProcess() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxProcess) _exit(0);  // the box's process ended before the link was made
}

// The program's own box, where it can be drawn: shown, or why not. Short of
// memory, or without video, SDL's box must go without video too.
OwnBoxEnd tryOwnBox(const char* title, const Message& why, pid_t owner,
                    std::span<const std::uint8_t> iconPng) {
    try {
        // The face first: short of memory, it is what the box cannot do
        // without, and SDL's box needs no face.
        const StandaloneFace face(kGothicFace);
        if (!startVideo()) return OwnBoxEnd::withoutVideo;
        return showOwnMessageBox(title, why, face, owner, iconPng) ? OwnBoxEnd::shown : OwnBoxEnd::cannotDraw;
    } catch (const std::bad_alloc&) {
        return OwnBoxEnd::withoutVideo;
    } catch (const FatalError& e) {
        // No face, or short of memory for the box's own picture.
        return e.memory ? OwnBoxEnd::withoutVideo : OwnBoxEnd::cannotDraw;
    } catch (const std::exception&) {
        return OwnBoxEnd::cannotDraw;
    }
}

// Signals that end a box on purpose (a user, a session's end), where the
// others are a crash.
bool endedOnPurpose(int sig) {
    return sig == SIGKILL || sig == SIGTERM || sig == SIGINT || sig == SIGHUP || sig == SIGQUIT;
}

// tryOwnBox in a child of the box's process: what a try that ran short of
// memory leaves behind (fontconfig's caches, the face, the video driver's
// libraries, a fragmented heap) goes with the child, and SDL's box has all
// of the box's process's memory. A child that crashed (Xlib asserts when it
// cannot allocate a reply) ran short too; one ended on purpose was the box,
// ended. Without a child, the try is made in the box's process itself.
OwnBoxEnd tryOwnBoxApart(const char* title, const Message& why, pid_t owner,
                         std::span<const std::uint8_t> iconPng) {
    const pid_t child = fork();
    if (child == 0) _exit(static_cast<int>(tryOwnBox(title, why, owner, iconPng)));
    if (child < 0) return tryOwnBox(title, why, owner, iconPng);
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return endedOnPurpose(WTERMSIG(status)) ? OwnBoxEnd::shown : OwnBoxEnd::withoutVideo;
    switch (WEXITSTATUS(status)) {
        case static_cast<int>(OwnBoxEnd::shown):
            return OwnBoxEnd::shown;
        case static_cast<int>(OwnBoxEnd::cannotDraw):
            return OwnBoxEnd::cannotDraw;
        default:
            return OwnBoxEnd::withoutVideo;
    }
}

// The box, in the box's process: the program's own where it can be drawn,
// else SDL's, with the English alone (its box draws with the X server's
// core fonts, which hold no Japanese). owner is the program's process id.
void runBox(const char* title, const Message& why, pid_t owner, std::span<const std::uint8_t> iconPng) {
    boxProcess = getpid();
    logLine("box process\n");
    pthread_atfork(nullptr, nullptr, endsWithBoxProcess);
    // Before SDL's video, whose own handler passes errors on to it.
    XSetErrorHandler(xErrorInBox);
    XSetIOErrorHandler(displayLost);
    quietWaylandWithoutRuntimeDir();
    // On X, as the program's window was: SDL would otherwise take a moment's
    // failure to reach the X server for no display, and try Wayland.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* display = std::getenv("DISPLAY");
    if (!(asked && *asked) && display && *display) setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's pixels in plain memory, as the lessons' window has them:
    // no GL driver is loaded, nor a context made, to show a few lines.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const OwnBoxEnd own = tryOwnBoxApart(title, why, owner, iconPng);
    if (own == OwnBoxEnd::shown) return;
    // SDL's box goes through the video driver started, X11's where DISPLAY
    // is set: without one SDL tries Wayland's box first, by way of zenity,
    // and where that fails (as it does short of memory) its X11 box at
    // times fails too. This process has all of its memory again, so video
    // is tried even after a try short of memory; only where it cannot start
    // (no display, too little memory) the box goes without.
    if (!startVideo()) SDL_Quit();
    logLine("desktop box\n");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, why.english.c_str(), nullptr);
    SDL_Quit();
}

// The first argument that makes the executable the box's process, and the
// arguments after it: the title, the English, the user's language.
constexpr std::string_view kBoxOption = "--message-box-of-its-program";
constexpr std::size_t kBoxArgs = 4;

// How long a start-up failure's message box waits for its OK before the
// program ends anyway: on a screen nobody watches (a kiosk, a CI run, a
// remote session) it would wait for ever. LESSON_MESSAGE_BOX_SECONDS sets
// another delay for tests.
constexpr int kMessageBoxSeconds = 60;

int messageBoxSeconds() {
    const char* s = std::getenv("LESSON_MESSAGE_BOX_SECONDS");
    if (!s || !*s) return kMessageBoxSeconds;
    char* end = nullptr;
    const long n = std::strtol(s, &end, 10);
    return *end == '\0' && n > 0 && n <= 86400 ? static_cast<int>(n) : kMessageBoxSeconds;
}

// The signals that end a program while its message box shows; one the
// program was started with ignored (SIGINT behind a shell's &) stays so.
sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&set, sig);
    }
    return set;
}

// Waits until the box's process (child) ends, for at most
// messageBoxSeconds() or until an ending signal in waited comes; then ends
// every process of the box (its group) and reaps the box's process.
void awaitBox(pid_t child, const sigset_t& waited) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(messageBoxSeconds());
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= left.zero()) break;
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec span{static_cast<time_t>(s.count()),
                            static_cast<long>(std::chrono::nanoseconds(left - s).count())};
        const int sig = sigtimedwait(&waited, nullptr, &span);
        if (sig == -1 && errno == EINTR) continue;
        if (sig != SIGCHLD) break;  // an ending signal, or the time is up
        // Ended, not yet reaped: its process id still names its group.
        siginfo_t info{};
        if (waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child) break;
    }
    kill(-child, SIGKILL);
    while (waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
    }
}

}  // namespace

FailureBox::FailureBox(const char* title, const Message& why, std::span<const std::uint8_t> iconPng) noexcept
    : iconPng_(iconPng) {
    try {
        title_ = title;
        why_ = why;
        std::error_code ec;
        executable_ = std::filesystem::read_symlink("/proc/self/exe", ec).string();
        argv_ = {executable_.c_str(),  kBoxOption.data(),  title_.c_str(),
                 why_.english.c_str(), why_.local.c_str(), nullptr};
    } catch (const std::bad_alloc&) {
        argv_[0] = nullptr;  // the box from the copy of the program itself (show)
    }
}

void FailureBox::show() const {
    sigset_t waited = endingSignals(), previous;
    sigaddset(&waited, SIGCHLD);
    sigprocmask(SIG_BLOCK, &waited, &previous);
    const pid_t program = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // A group of its own, which the program ends whole, and the box's
        // process ends with the program, however the program ends (SIGKILL
        // too); a new image keeps the link.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != program) _exit(0);  // the program ended before the link was made
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        if (argv_[0]) {
            // By its path, so that it is named as the program is; a program
            // whose file was replaced meanwhile (an upgrade) by the link.
            execv(argv_[0], const_cast<char* const*>(argv_.data()));
            execv("/proc/self/exe", const_cast<char* const*>(argv_.data()));
        }
        // No fresh process to be had (no /proc, no memory to start one):
        // the box from this copy of the program.
        runBox(title_.c_str(), why_, program, iconPng_);
        _exit(0);
    }
    if (child > 0) {
        setpgid(child, child);
        awaitBox(child, waited);
    }
    // Without a child there is no box; the reason is on stderr all the same.
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void showMessageBox(const char* title, const Message& why, std::span<const std::uint8_t> iconPng) {
    const FailureBox box(title, why, iconPng);
    box.show();
}

std::optional<int> failureBoxProcess(std::span<const char* const> args,
                                     std::span<const std::uint8_t> iconPng) {
    // Only as showMessageBox starts it: linked to its program's end. Typed
    // by hand, the option is as unknown as any other.
    int linked = 0;
    if (args.size() != kBoxArgs || args[0] != kBoxOption || prctl(PR_GET_PDEATHSIG, &linked) != 0 ||
        linked != SIGKILL)
        return std::nullopt;
    runBox(args[1], {args[2], args[3]}, getppid(), iconPng);
    return 0;
}

}  // namespace rt
