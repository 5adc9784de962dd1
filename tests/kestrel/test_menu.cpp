// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrel's main menu and chapter frames, run from start-up; the dispatch and
// sub-menu rules all programs share are in contract/test_programs.cpp.
#include <gtest/gtest.h>

#include <string>

#include "chapter_tables.h"
#include "kestrel_fixture.h"

namespace lesson::testing {
namespace {

const std::string kHeading = "＜Kestrel　メニュー＞";
const std::string kChapter1Goal = "比例、反比例の復習をしよう。";
const std::string kChapter2Goal = "1次関数の意味を知り、式に表そう。";
const std::string kChapter3Goal = "1次関数の値の変化について調べよう。";

// Pairs the first seven items with their chapter tables by address, so an item that dispatches to
// the wrong table fails even when its label is right.
TEST(KestrelMenu, EntriesAreTheItemsWithEveryChapterBuilt) {
    const auto& entries = Kestrel::kMainMenu.items;
    EXPECT_EQ(entries[0].text, "1　関数の振り返り");
    EXPECT_EQ(entries[0].chapter, &Kestrel::kFunctionReview);
    EXPECT_EQ(entries[1].text, "2　1次関数");
    EXPECT_EQ(entries[1].chapter, &Kestrel::kLinearFunction);
    EXPECT_EQ(entries[2].text, "3　変化の割合");
    EXPECT_EQ(entries[2].chapter, &Kestrel::kRateOfChange);
    EXPECT_EQ(entries[6].text, "7　変域");
    EXPECT_EQ(entries[2].chapter, &Kestrel::kRateOfChange);
    EXPECT_EQ(entries[3].chapter, &Kestrel::kGraphIntercept);
    EXPECT_EQ(entries[4].chapter, &Kestrel::kSlopeDrawing);
    EXPECT_EQ(entries[5].chapter, &Kestrel::kTableEquationGraph);
    EXPECT_EQ(entries[6].chapter, &Kestrel::kDomainRange);
    // After them the spare item 8 and the exit 9.
    ASSERT_EQ(menuExit<Kestrel>(), 9);
    for (int k = 8; k <= 9; ++k)
        if (!entries[k - 1].chapter) {
            // An item with no chapter must show the fixture's shared text for its number k; the
            // streamed k names the failing item.
            EXPECT_EQ(entries[k - 1].text, itemWithoutAChapter<Kestrel>(k)) << k;
        }
    EXPECT_EQ(entries[8].chapter, nullptr);
}

TEST(KestrelMenu, ExitItemStandsRightOfItem1) {
    // An empty key string runs start-up alone, so the main menu is the screen checked.
    KestrelRun run("");
    // place gives "x y colour"; the exit shares item 1's row 120 but stands at x 704.
    EXPECT_EQ(run.place("9　終了"), "704 120 13");
    // The others down the left, a row of 60 each, the colours taking turns.
    const auto& entries = Kestrel::kMainMenu.items;
    // Item k is at y = 120 + 60(k−1): item 3 at 240 in colour 13, item 4 at 300 in 15, as odd k
    // take 13 and even k take 15.
    for (int k = 1; k < menuExit<Kestrel>(); ++k)
        EXPECT_EQ(run.place(std::string(entries[k - 1].text)),
                  "44 " + std::to_string(120 + 60 * (k - 1)) + (k % 2 ? " 13" : " 15"))
            << k;
    EXPECT_EQ(run.place(kHeading), "264 30 15");
}

TEST(KestrelChapterFrames, GoalScreens) {
    KestrelRun one(typed("1"));
    EXPECT_EQ(one.place("<めあて>"), "44 240 3");
    // Chapter 1's goal is indented to 76, while chapter 2's below starts at 44.
    EXPECT_EQ(one.place(kChapter1Goal), "76 305 0");
    EXPECT_EQ(one.count(choiceLine<Kestrel>(1)), 1);

    KestrelRun two(typed("2"));
    EXPECT_EQ(two.place("<めあて>"), "44 240 3");
    EXPECT_EQ(two.place(kChapter2Goal), "44 305 0");
    EXPECT_EQ(two.count(choiceLine<Kestrel>(2)), 1);
}

TEST(KestrelChapterFrames, EnteringAgainShowsTheGoalAgain) {
    // Enter chapter 1, leave it by the fixture's key sequence, and enter again; the goal must be
    // drawn on both entries.
    KestrelRun run(typed(1) + leaveChapter<Kestrel>(1) + typed(1));
    EXPECT_EQ(run.count(kChapter1Goal), 2);
}

}  // namespace
}  // namespace lesson::testing
