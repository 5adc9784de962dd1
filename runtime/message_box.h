// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up failure's message box, drawn by the program itself in the face
// of its lessons: a desktop's own box draws with the X server's core fonts,
// which hold no Japanese.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/messages.h"

namespace rt {

class StandaloneFace;

// What a box drawn in face shows of why: the text in the user's language
// above the English, each only where face has a glyph of its own for every
// character of it; nothing when it can draw neither.
std::vector<std::string> boxParagraphs(const StandaloneFace& face, const Message& why);

// Shows why in a message box, titled title, until it is answered (Enter,
// Escape, Space, a click on its OK, the window's close), for at most
// messageBoxSeconds() (60; LESSON_MESSAGE_BOX_SECONDS for tests), or until
// SIGTERM, SIGINT or SIGHUP comes, whichever is first; then returns, the box
// gone. The box is the program's own, drawn in the face of its lessons, or,
// where that cannot be drawn (no face draws the English, an 8-bit screen),
// SDL's, with the English alone.
//
// It is shown by a fresh process of the program's executable, started for
// it (see failureBoxProcess), not by a copy of the program: that keeps none
// of the program's memory, so that a program short of memory still has its
// own box. Its window carries the program's class, as the main window does,
// and the program's process id. However the program or the box's process
// ends, every process and window of the box goes with it. iconPng, a PNG
// image, is the window's icon. SDL must be shut down by then: the box's
// process inherits no connection.
void showMessageBox(const char* title, const Message& why, std::span<const std::uint8_t> iconPng);

// showMessageBox in two steps: the box's process's command line made while
// memory can be had, so that show() allocates nothing, and a handler that
// runs short of memory and may not return can still show the box.
class FailureBox {
public:
    FailureBox(const char* title, const Message& why, std::span<const std::uint8_t> iconPng) noexcept;
    FailureBox(const FailureBox&) = delete;
    FailureBox& operator=(const FailureBox&) = delete;
    void show() const;

private:
    std::string title_;
    Message why_;
    std::string executable_;
    // The box's process's arguments, into the strings above; argv_[0] null
    // where they could not be made: the box from a copy of the program.
    std::array<const char*, 6> argv_{};
    std::span<const std::uint8_t> iconPng_;
};

// The lines a box drawn in face shows of paragraphs (a blank line between
// two) and its size, at the scale of its text (16-pixel text at 1, twice
// that from a 2000-pixel high screen, and so on), on a screen whose usable
// area is screenWidth x screenHeight: the lines wrap within the screen's
// width, and a text too long for its height is cut, its last line ending
// in an ellipsis, so that the box and its OK button stay on the screen.
struct BoxLayout {
    std::vector<std::string> lines;
    int width = 0, height = 0;
    int scale = 1;
};
BoxLayout layOutBox(const StandaloneFace& face, const std::vector<std::string>& paragraphs, int screenWidth,
                    int screenHeight);

// The box's process: when args (the arguments after the command's name)
// are those showMessageBox starts the executable with, shows the box and
// gives the status to end with; otherwise nothing, and the program goes on
// as asked. Call first thing in main.
std::optional<int> failureBoxProcess(std::span<const char* const> args,
                                     std::span<const std::uint8_t> iconPng);

}  // namespace rt
