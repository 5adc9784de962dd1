// SPDX-License-Identifier: GPL-3.0-or-later
// What a start-up failure's box shows is decided by the face it draws with:
// the Japanese above the English only where that face has every glyph of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/faces.h"
#include "runtime/fonts.h"
#include "runtime/message_box.h"

namespace {

using Paragraphs = std::vector<std::string>;

TEST(MessageBox, ShowsEachLanguageOnlyWhereItsFaceDrawsIt) {
    const rt::StandaloneFace gothic(rt::kGothicFace);
    // Liberation Serif has Latin letters and no kana or kanji.
    const rt::StandaloneFace serif(rt::kSerifFace);
    const rt::Message translated{"out of memory", "メモリが足りません"};
    const rt::Message english{"out of memory", "out of memory"};
    const rt::Message unshowable{"the font \"한\" is missing", "フォント「한」"};
    struct Case {
        const rt::StandaloneFace& face;
        const rt::Message& why;
        Paragraphs shown;
    } cases[] = {
        {gothic, translated, {"メモリが足りません", "out of memory"}},
        {serif, translated, {"out of memory"}},
        {gothic, english, {"out of memory"}},
        {serif, english, {"out of memory"}},
        // Hangul is in neither face: nothing left to draw in either language.
        {gothic, unshowable, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::boxParagraphs(c.face, c.why), c.shown) << c.why.english;
}

TEST(MessageBox, AFaceDrawsOnlyWhatItHasGlyphsFor) {
    const rt::StandaloneFace gothic(rt::kGothicFace);
    const rt::StandaloneFace serif(rt::kSerifFace);
    EXPECT_TRUE(gothic.draws(rt::kGothicFace.sample));
    EXPECT_TRUE(gothic.draws("line one\nline two"));
    EXPECT_TRUE(serif.draws(rt::kSerifFace.sample));
    EXPECT_FALSE(serif.draws("番号"));
    EXPECT_FALSE(serif.draws("abc番"));
}

}  // namespace
