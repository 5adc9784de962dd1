// SPDX-License-Identifier: GPL-3.0-or-later
// A start-up failure's message box, drawn by the program itself in the face
// of its lessons: a desktop's own box draws with the X server's core fonts,
// which hold no Japanese.
#pragma once

#include <sys/types.h>

#include <cstdint>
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

// Shows why in a window of its own, titled title, until it is answered:
// Enter, Escape, Space, a click on its OK or the window's close. The window
// carries the program's class, as its main window does, and owner as its
// process id. Starts SDL's video and never shuts it down: it is run in the
// box's own process, which ends after it. False, with nothing shown, where
// the box cannot be drawn (no face draws the English, no window to draw on).
// iconPng, a PNG image, is the window's icon.
bool showOwnMessageBox(const char* title, const Message& why, pid_t owner,
                       std::span<const std::uint8_t> iconPng);

}  // namespace rt
