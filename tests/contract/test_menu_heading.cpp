// SPDX-License-Identifier: GPL-3.0-or-later
// Every main menu's heading spells its program's name as typed: a name is no
// formula, whose "l" would read as ℓ ("Kestreℓ") and a, c, x in italic serif.
#include <gtest/gtest.h>

#include <string>

#include "grebe_fixture.h"
#include "kestrel_fixture.h"
#include "plover_fixture.h"
#include "tern_fixture.h"

namespace lesson::testing {
namespace {

template <class P>
std::string headingAsDrawn() {
    ProgramRun<P> run(RunOptions{});
    std::string drawn;
    for (const Glyph& g : run.records().glyphs())
        if (g.y == 30) {
            EXPECT_EQ(g.face, "ゴシック") << g.text;
            EXPECT_FALSE(g.italic) << g.text;
            drawn += g.text;
        }
    return drawn;
}

TEST(MenuHeading, SpellsTheProgramsNameAsTyped) {
    EXPECT_EQ(headingAsDrawn<Kestrel>(), "＜Kestrel　メニュー＞");
    EXPECT_EQ(headingAsDrawn<Plover>(), "＜Plover　メニュー＞");
    EXPECT_EQ(headingAsDrawn<Tern>(), "＜Tern　メニュー＞");
    EXPECT_EQ(headingAsDrawn<Grebe>(), "＜Grebe　メニュー＞");
}

}  // namespace
}  // namespace lesson::testing
