// SPDX-License-Identifier: GPL-3.0-or-later
#include "grebe/grebe_program.h"
#include "programs/programs.h"
#include "runtime/messages.h"

namespace lesson {

const ProgramInfo& GrebeProgram() {
    // A constant-initialised static, so every call returns this one object; subject is translated
    // only when --help prints it.
    static constexpr ProgramInfo row{"grebe", "Grebe", N_("finding a line's equation"), &Make<Grebe>,
                                     &Outline<Grebe>};
    return row;
}

}  // namespace lesson
