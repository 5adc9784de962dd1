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

TEST(MessageBox, StaysOnTheScreenWithItsWholeTextWhereItFits) {
    const rt::StandaloneFace gothic(rt::kGothicFace);
    const std::string advice =
        "Not enough memory: close other programs and start Kestrel again. Out of memory: cannot allocate "
        "the line layer (2880x1800 pixels)";
    const std::string japanese =
        "メモリが足りません。ほかのプログラムを閉じてから、Kestrel をもう一度起動してください。";
    // 500 words, as long a text as a box was seen to run off a 768-pixel
    // screen with, and four times that.
    std::string words, more;
    for (int i = 0; i < 500; ++i) words += (i ? " " : "") + std::string(i % 2 ? "word" : "longer");
    for (int i = 0; i < 4; ++i) more += (i ? " " : "") + words;
    struct Case {
        Paragraphs text;
        int screenWidth, screenHeight;
        bool cut;  // too long for the screen: its last line ends in an ellipsis
    } cases[] = {
        {{japanese, advice}, 1366, 768, false},
        {{japanese, advice}, 3840, 2160, false},
        {{japanese, advice}, 360, 640, false},
        {{words}, 1366, 768, false},
        {{more}, 1366, 768, true},
        {{japanese, more}, 1024, 600, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight) + ", " +
                                 std::to_string(c.text.back().size()) + " bytes";
        const rt::BoxLayout box = rt::layOutBox(gothic, c.text, c.screenWidth, c.screenHeight);
        EXPECT_LE(box.width, c.screenWidth) << what;
        EXPECT_LE(box.height, c.screenHeight) << what;
        ASSERT_FALSE(box.lines.empty()) << what;
        EXPECT_EQ(box.lines.back().ends_with("…"), c.cut) << what << ": " << box.lines.back();
        if (c.cut) continue;
        // Every word there, in its order, the breaks aside.
        std::string shown, asked;
        for (const std::string& line : box.lines) shown += line;
        for (const std::string& p : c.text) asked += p;
        std::erase(shown, ' ');
        std::erase(asked, ' ');
        EXPECT_EQ(shown, asked) << what;
    }
    // A short text keeps its lines short on a wide screen; a long one takes
    // the screen's width before it is cut.
    EXPECT_LT(rt::layOutBox(gothic, {advice}, 1920, 1080).width, 700);
    EXPECT_GT(rt::layOutBox(gothic, {words}, 1366, 768).width, 1200);
}

}  // namespace
