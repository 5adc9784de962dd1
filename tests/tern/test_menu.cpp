// SPDX-License-Identifier: GPL-3.0-or-later
// Tern's main menu and chapter frames, run from start-up; the dispatch and
// sub-menu rules all programs share are in contract/test_programs.cpp.
#include <gtest/gtest.h>

#include <string>

#include "tern_fixture.h"

namespace lesson::testing {
namespace {

const std::string kHeading = "＜Tern　メニュー＞";
const std::string kChapter1Goal = "2元1次方程式のグラフをかこう。";
const std::string kChapter2Goal = "y=3 や x=2 のような2元1次方程式のグラフをかこう。";
const std::string kChapter3Goal = "2つの2元1次方程式のグラフの交点の意味を考えよう。";

TEST(TernMenu, EntriesAreTheItemsWithEveryChapterBuilt) {
    const auto& entries = Tern::kMainMenu.items;
    EXPECT_EQ(entries[0].text, "1　2元1次方程式のグラフ");
    EXPECT_EQ(entries[0].chapter, &Tern::kLinearEquationGraph);
    EXPECT_EQ(entries[1].text, "2　x=k,y=kのグラフ");
    EXPECT_EQ(entries[1].chapter, &Tern::kAxisParallelLines);
    EXPECT_EQ(entries[2].text, "3　連立方程式とグラフ");
    EXPECT_EQ(entries[2].chapter, &Tern::kSimultaneousEquationsGraph);
    EXPECT_EQ(entries[3].text, "4　P82 基本の問題");
    EXPECT_EQ(entries[3].chapter, &Tern::kEquationGraphProblems);
    // After them the spare item 5 and the exit 6.
    ASSERT_EQ(menuExit<Tern>(), 6);
    for (int k = 5; k <= 6; ++k)
        if (!entries[k - 1].chapter) {
            EXPECT_EQ(entries[k - 1].text, itemWithoutAChapter<Tern>(k)) << k;
        }
    EXPECT_EQ(entries[5].chapter, nullptr);
}

TEST(TernMenu, ItemsHeadingAndPromptFirst) {
    TernRun run("");
    EXPECT_EQ(run.place(kHeading), "264 30 15");
    EXPECT_EQ(run.place("1　2元1次方程式のグラフ"), "44 120 13");
    EXPECT_EQ(run.place("2　x=k,y=kのグラフ"), "44 180 15");
    // Every item down the left, a row of 60 each, the colours taking turns;
    // the exit, 6, in the last row.
    const auto& entries = Tern::kMainMenu.items;
    for (int k = 1; k <= menuExit<Tern>(); ++k)
        EXPECT_EQ(run.place(std::string(entries[k - 1].text)),
                  "44 " + std::to_string(120 + 60 * (k - 1)) + (k % 2 ? " 13" : " 15"))
            << k;
    EXPECT_EQ(run.place("6　終了"), "44 420 15");
    // The prompt is drawn before the number entry draws it again.
    EXPECT_EQ(run.records().glyphs(Typeset{.text = "番", .at = At(816, 648), .h = 1, .v = 1}).size(), 2u);
}

TEST(TernChapterFrames, GoalScreens) {
    TernRun one(typed("1"));
    EXPECT_EQ(one.place("<めあて>"), "44 240 3");
    EXPECT_EQ(one.place(kChapter1Goal), "44 305 0");
    EXPECT_EQ(one.count(choiceLine<Tern>(1)), 1);

    TernRun two(typed("2"));
    EXPECT_EQ(two.place("<めあて>"), "44 240 3");
    EXPECT_EQ(two.place(kChapter2Goal), "44 305 0");
    EXPECT_EQ(two.count(choiceLine<Tern>(2)), 1);

    TernRun three(typed("3"));
    EXPECT_EQ(three.place("<めあて>"), "44 240 3");
    EXPECT_EQ(three.place(kChapter3Goal), "44 305 0");
    EXPECT_EQ(three.count(choiceLine<Tern>(3)), 1);

    // Chapter 4 shows only its choice line on the screen the menu cleared.
    TernRun four(typed("4"));
    EXPECT_EQ(four.count("<めあて>"), 0);
    EXPECT_EQ(four.count(choiceLine<Tern>(4)), 1);
    // After the last clear nothing else clears.
    EXPECT_EQ(four.records().fromLast(clearOf(area::screen)).segments({.from = At(0, 0)}).size(), 1u);
}

// A choice that is not whole opens the item it begins with: 5/2 is topic 2,
// 10/3 chapter 3's topic 3, 7/2 chapter 4's problem 3.
TEST(TernChapterFrames, FractionalChoiceOpensTheWholeItem) {
    TernRun run(typed("2") + typed("5/2"));
    EXPECT_EQ(run.count("教科書P79 問4　解答"), 1);
    TernRun three(typed("3") + typed("10/3"));
    EXPECT_EQ(three.count("問1 解答"), 1);
    TernRun four(typed("4") + typed("7/2"));
    EXPECT_EQ(four.count("3"), 1);
    EXPECT_EQ(four.place("3"), "40 90 13");
}

TEST(TernChapterFrames, ReturningFromATopicKeepsItsScreenAndSkipsTheGoal) {
    TernRun run(typed("2") + typed("5"));
    EXPECT_EQ(run.count(choiceLine<Tern>(2)), 2);
    EXPECT_EQ(run.count(kChapter2Goal), 1);
    // The summary's frame is drawn, and nothing is cleared after it.
    const auto fromFrame = run.records().fromFirst(
        {.colour = ink::onBox, .from = At(38, 16), .to = At(838, 376), .kind = segmentKind::box, .width = 8});
    ASSERT_FALSE(fromFrame.records().empty());
    EXPECT_TRUE(fromFrame.segments({.from = At(0, 0)}).empty());
}

TEST(TernChapterFrames, EnteringAgainShowsTheGoalAgain) {
    TernRun run(typed("1") + leaveChapter<Tern>(1) + typed("1") + leaveChapter<Tern>(1) + typed("2") +
                leaveChapter<Tern>(2) + leaveProgram<Tern>());
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.count(kChapter1Goal), 2);
    EXPECT_EQ(run.count(kChapter2Goal), 1);
    EXPECT_EQ(run.count(kHeading), 4);
}

// Chapter 3's topics come back to its choice line without its goal screen;
// chapter 4's to its own; both last items lead back to the menu and its exit.
TEST(TernChapterFrames, ChaptersThreeAndFourFromTheMenuToTheExit) {
    TernRun run(typed("3") + typed("3") + steps(8) + " " + leaveChapter<Tern>(3) + typed("4") + typed("2") +
                leaveChapter<Tern>(4) + leaveProgram<Tern>());
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.count(kChapter3Goal), 1);
    EXPECT_EQ(run.count(choiceLine<Tern>(3)), 2);
    EXPECT_EQ(run.count(choiceLine<Tern>(4)), 2);
    EXPECT_EQ(run.count(kHeading), 3);
    EXPECT_EQ(run.count("答 x=3,y=-2"), 1);
}

}  // namespace
}  // namespace lesson::testing
