// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/programs.h"
#include "runtime/messages.h"
#include "tern/tern_program.h"

namespace lesson {

const ProgramInfo& TernProgram() {
    // Main copies title into a std::string for the window; name becomes the command's name when
    // argv[0] gives none.
    static constexpr ProgramInfo row{"tern", "Tern", N_("equations in two unknowns as lines"), &Make<Tern>,
                                     &Outline<Tern>};
    return row;
}

}  // namespace lesson
