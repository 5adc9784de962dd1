// SPDX-License-Identifier: GPL-3.0-or-later
#include "kestrel/kestrel_program.h"
#include "programs/programs.h"
#include "runtime/messages.h"

namespace lesson {

const ProgramInfo& KestrelProgram() {
    // Subject is marked with N_ here, and AnswerCommandLine passes it through rt::say when it
    // prints the --help text.
    static constexpr ProgramInfo row{"kestrel", "Kestrel", N_("linear functions, the main course"),
                                     &Make<Kestrel>, &Outline<Kestrel>};
    return row;
}

}  // namespace lesson
