// SPDX-License-Identifier: GPL-3.0-or-later
// Grebe's main menu and chapter frames, run from start-up; the dispatch and
// sub-menu rules all programs share are in contract/test_programs.cpp.
#include <gtest/gtest.h>

#include <string>

#include "grebe_fixture.h"

namespace lesson::testing {
namespace {

const std::string kHeading = "＜Grebe　メニュー＞";
const std::string kChapter1Goal = "グラフから直線の式を求めよう。";
const std::string kChapter2Goal = "傾きや切片がわかっているとき、1次関数の式を求めよう。";

const std::string kChapter3Goal = "2点を通る直線の式を求めよう。";

TEST(GrebeMenu, EntriesAreTheItemsWithEveryChapterBuilt) {
    const auto& entries = Grebe::kMainMenu.items;
    static const char* texts[] = {"1　グラフから", "2　1点と傾き(切片)から", "3　2点から",
                                  "4　P74 基本の問題"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(entries[k].text, texts[k]) << k + 1;
    EXPECT_EQ(entries[0].chapter, &Grebe::kEquationFromGraph);
    EXPECT_EQ(entries[1].chapter, &Grebe::kEquationFromPoint);
    EXPECT_EQ(entries[2].chapter, &Grebe::kEquationFromTwoPoints);
    EXPECT_EQ(entries[3].chapter, &Grebe::kBasicProblems);
    // After them the spare items 5 and 6 and the exit 7.
    ASSERT_EQ(menuExit<Grebe>(), 7);
    for (int k = 5; k <= 7; ++k)
        if (!entries[k - 1].chapter) {
            EXPECT_EQ(entries[k - 1].text, itemWithoutAChapter<Grebe>(k)) << k;
        }
    EXPECT_EQ(entries[6].chapter, nullptr);
}

TEST(GrebeMenu, ItemsHeadingAndPromptDrawnFirst) {
    GrebeRun run("");
    EXPECT_EQ(run.ownPlace(kHeading), "264 30 15");
    static const char* places[] = {"44 120 13", "44 180 15", "44 240 13", "44 300 15",
                                   "44 360 13", "44 420 15", "44 480 13"};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(run.ownPlace(std::string(Grebe::kMainMenu.items[k].text)), places[k]);
    const auto lines = run.lines();
    const Trace trace(lines);
    EXPECT_FALSE(trace
                     .segments({.colour = ink::page,
                                .from = At(22, 10),
                                .to = At(1342, 610),
                                .kind = segmentKind::filledBox,
                                .fill = ink::panel,
                                .width = 3})
                     .empty());
    // The prompt's first character: once before the entry is read, once by it.
    EXPECT_EQ(trace.glyphs(Typeset{.text = "番", .at = At(816, 648), .h = 1, .v = 1}).size(), 2u);
}

TEST(GrebeChapterFrames, GoalScreensOnTheScreenTheMenuCleared) {
    GrebeRun one(typed("1"));
    EXPECT_EQ(one.ownPlace("<めあて>"), "44 240 3");
    EXPECT_EQ(one.ownPlace(kChapter1Goal), "76 305 0");
    GrebeRun two(typed("2"));
    EXPECT_EQ(two.ownPlace("<めあて>"), "44 240 3");
    EXPECT_EQ(two.ownPlace(kChapter2Goal), "76 305 0");
    // The menu's last clear is the whole screen; nothing is drawn between it
    // and the goal screen.
    const auto fromClear = two.records().fromLast(clearOf(area::screen, 3)).records();
    ASSERT_GE(fromClear.size(), 2u);
    EXPECT_EQ(fromClear[1].kind, TraceRecord::Kind::glyph);
}

// A fraction inside the range picks the item of its whole part: 5/2 is topic 2,
// 7/2 topic 3.
TEST(GrebeChapterFrames, FractionalChoicePicksItsWholePart) {
    GrebeRun one("1 Enter 5 / 2 Enter");
    EXPECT_EQ(one.count("練習1 図の直線の式を求めなさい。"), 1);
    GrebeRun two("2 Enter 7 / 2 Enter");
    EXPECT_EQ(two.count("1次関数の式を求める"), 1);
}

TEST(GrebeChapterFrames, EnteringAgainShowsTheGoalAgain) {
    GrebeRun run(typed(1) + leaveChapter<Grebe>(1) + typed(1) + leaveChapter<Grebe>(1) + typed(2) +
                 leaveChapter<Grebe>(2) + typed(2));
    EXPECT_EQ(run.count(kChapter1Goal), 2);
    EXPECT_EQ(run.count(kChapter2Goal), 2);
    EXPECT_EQ(run.count(kHeading), 4);
}

}  // namespace
}  // namespace lesson::testing
