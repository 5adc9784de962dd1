// SPDX-License-Identifier: GPL-3.0-or-later
// The shared chapter shapes, on a small program of their own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "clears.h"
#include "lesson/lesson.h"
#include "runtime/headless.h"
#include "trace.h"

namespace lesson::testing {
namespace {

using lesson::testing::PrintTo;

// A Lesson whose main menu is replaced by a body each test passes in, so one shared chapter
// routine can be called on a real runtime and its drawing inspected afterwards.
class LessonUnderTest : public Lesson {
public:
    LessonUnderTest(rt::Runtime& r, std::function<void(LessonUnderTest&)> body)
        : Lesson(r, "Test"), body_(std::move(body)) {}

    // Topics for a chapter's rows: each says it ran.
    void First() { ran.push_back(1); }
    void Second() { ran.push_back(2); }
    // Records each topic call in order, duplicates included, so a chapter test can compare the
    // exact sequence, such as {2, 1, 2}.
    std::vector<int> ran;

protected:
    // The test body runs in place of the main menu, so it sees the keys and drawing state of a
    // normal run.
    void ProgramMainMenu() override { body_(*this); }

private:
    std::function<void(LessonUnderTest&)> body_;
};

// Runs one whole program in its constructor, so a test only declares a LessonRun and then reads
// its trace, texts, runtime and status.
struct LessonRun {
    LessonRun(const std::string& keys, std::function<void(LessonUnderTest&)> body) {
        rt::HeadlessRuntime::Options o;
        // The keys are space-separated tokens, the form typed() builds, and the headless runtime
        // answers input from them in order.
        o.keys = rt::HeadlessRuntime::splitKeys(keys);
        runtime = std::make_unique<rt::HeadlessRuntime>(o);
        runtime->setTrace(&trace);
        program = std::make_unique<LessonUnderTest>(*runtime, std::move(body));
        program->screenTextLog = &texts;
        // A fixed seed makes every random draw repeat from run to run, so the sign counts and
        // draws in the random tests come out the same each time.
        program->OverrideSeed(7);
        status = program->Run();
    }
    // The trace and texts are declared before runtime and program, so they are destroyed after
    // them; the runtime and the program hold pointers to these two members.
    std::ostringstream trace;
    std::vector<ScreenTextRecord> texts;
    std::unique_ptr<rt::HeadlessRuntime> runtime;
    std::unique_ptr<LessonUnderTest> program;
    int status = 0;
};

// "3/2" as keys: one token per character, then Enter.
std::string typed(const std::string& entry) {
    std::string keys;
    // For example, "3/2" becomes "3 / 2 Enter", and an empty entry becomes just "Enter".
    for (char c : entry) keys += std::string(1, c) + " ";
    return keys + "Enter";
}

// Nine rows: the eighth has only its number, and the ninth is the exit, which the menu draws apart
// from the others.
constexpr std::string_view kItems[] = {"1　一", "2　二", "3　三", "4　四",  "5　五",
                                       "6　六", "7　七", "8　",   "9　終了"};

struct MenuCase {
    const char* entry;
    MenuPick::Kind kind;
    int item;
};
// Makes gtest show a failing parameter as its typed entry.
void PrintTo(const MenuCase& c, std::ostream* out) { *out << "entry \"" << c.entry << '"'; }

class MainMenuPick : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MainMenuPick, LeadsWhereTheTypedEntrySays) {
    const MenuCase& c = GetParam();
    MenuPick pick;
    LessonRun run(typed(c.entry), [&](LessonUnderTest& l) {
        // 704 is the exit row's x and 120 the first row's y; the accent colour goes to the odd
        // rows and the exit, as the drawing test below checks.
        pick = l.MainMenuChoice({kItems, 704, 120, ink::accent});
    });
    EXPECT_EQ(pick.kind, c.kind) << c.entry;
    // The item is compared only for Item picks, so the 9 in Exit cases and the 0 in Redraw cases
    // are never checked.
    if (c.kind == MenuPick::Item) {
        EXPECT_EQ(pick.item, c.item) << c.entry;
    }
}

// As the cases show, "18/2" and "9.0" exit because their value is 9, while "9.5" redraws; "20/4"
// (value 5) redraws because 20 names no item; and "3/2" (value 1.5) opens item 3.
INSTANTIATE_TEST_SUITE_P(
    TypedEntries, MainMenuPick,
    ::testing::Values(MenuCase{"1", MenuPick::Item, 1}, MenuCase{"2", MenuPick::Item, 2},
                      MenuCase{"7", MenuPick::Item, 7}, MenuCase{"8", MenuPick::Item, 8},
                      MenuCase{"9", MenuPick::Exit, 9}, MenuCase{"9.0", MenuPick::Exit, 9},
                      MenuCase{"18/2", MenuPick::Exit, 9},
                      // Value and leading number disagree: the jump follows the text.
                      MenuCase{"3/2", MenuPick::Item, 3}, MenuCase{"1.5", MenuPick::Item, 1},
                      // The leading number names no item: the menu is drawn again.
                      MenuCase{"20/4", MenuPick::Redraw, 0}, MenuCase{"0.5/0.25", MenuPick::Redraw, 0},
                      MenuCase{"12/4", MenuPick::Redraw, 0}, MenuCase{"-1/-1", MenuPick::Redraw, 0},
                      // No defined value counts as 0.
                      MenuCase{"5/0", MenuPick::Redraw, 0}, MenuCase{"0/0", MenuPick::Redraw, 0},
                      MenuCase{"5/", MenuPick::Redraw, 0},
                      // Out of range.
                      MenuCase{"", MenuPick::Redraw, 0}, MenuCase{"0", MenuPick::Redraw, 0},
                      MenuCase{"10", MenuPick::Redraw, 0}, MenuCase{"-3", MenuPick::Redraw, 0},
                      MenuCase{"-", MenuPick::Redraw, 0}, MenuCase{"9.5", MenuPick::Redraw, 0}));

// Only "Enter" is typed, so the menu draws once and redraws on the empty entry; the checks read
// the first drawing.
TEST(MainMenu, DrawsPanelHeadingItemsAndExit) {
    LessonRun run("Enter", [](LessonUnderTest& l) { l.MainMenuChoice({kItems, 704, 120, ink::accent}); });
    const Trace trace(run.trace.str());
    EXPECT_FALSE(trace.segments(clearOf(area::screen, 3)).empty());
    EXPECT_FALSE(trace
                     .segments({.colour = ink::page,
                                .from = At(22, 10),
                                .to = At(1342, 610),
                                .kind = segmentKind::filledBox,
                                .fill = ink::panel,
                                .width = 3})
                     .empty());
    // texts[0] is the heading, 1 to 8 are the rows and 9 is the exit, so at least ten must be
    // recorded.
    ASSERT_GE(run.texts.size(), 10u);
    EXPECT_EQ(run.texts[0].text, "＜Test　メニュー＞");
    EXPECT_EQ(run.texts[0].x, 264);
    EXPECT_EQ(run.texts[0].colour, ink::page);
    for (int k = 1; k <= 8; ++k) {
        const auto& r = run.texts[k];
        EXPECT_EQ(r.text, kItems[k - 1]);
        EXPECT_EQ(r.x, 44);
        // Rows step 60 down from 120, so row 8 lands at y 540.
        EXPECT_EQ(r.y, 120 + 60 * (k - 1));
        // Odd rows are accent and even rows page colour: row 1 is accent, row 2 page.
        EXPECT_EQ(r.colour, k % 2 ? ink::accent : ink::page);
    }
    EXPECT_EQ(run.texts[9].text, "9　終了");
    EXPECT_EQ(run.texts[9].x, 704);
    EXPECT_EQ(run.texts[9].y, 120);
    EXPECT_EQ(run.texts[9].colour, ink::accent);
}

TEST(MainMenu, ValidPickClearsTheScreenBeforeTheChapter) {
    LessonRun run(typed("2"), [](LessonUnderTest& l) { l.MainMenuChoice({kItems, 704, 120, ink::accent}); });
    const Trace trace(run.trace.str());
    // Looking only after the last Enter means the clear must follow the pick, not come from the
    // menu's first drawing.
    EXPECT_FALSE(trace.after(trace.lastKey("Enter") + 1).segments(clearOf(area::screen)).empty());
}

// Each of "0", the empty entry, "4" (past the three items) and "5/0" (no value) redraws the line;
// "3" ends it. That gives one drawing plus four redraws, or five lines.
TEST(SubMenu, RedrawsTheChoiceLineUntilTheValueIsAnItem) {
    int item = 0;
    LessonRun run("0 Enter Enter 4 Enter 5 / 0 Enter 3 Enter",
                  [&](LessonUnderTest& l) { item = l.ChapterSubMenu("①a　②b　③終了", 3); });
    EXPECT_EQ(item, 3);
    int lines = 0;
    for (const auto& r : run.texts) lines += r.text == "①a　②b　③終了";
    EXPECT_EQ(lines, 5);
}

// 5/2 is 2.5, within 1..3; the pick drops the fraction to 2, while subMenuTyped keeps the typed
// 2.5.
TEST(SubMenu, FractionWithinTheRangePicksAnItemWithinIt) {
    int item = 0;
    LessonRun run(typed("5/2"), [&](LessonUnderTest& l) { item = l.ChapterSubMenu("①a　②b　③終了", 3); });
    EXPECT_EQ(item, 2);
    EXPECT_EQ(run.program->subMenuTyped, 2.5f);
}

// A chapter's choice line, made from its rows: the prefix, each topic's name
// after its circled number, a full-width blank between, the way back last.
TEST(ChoiceLine, IsThePrefixAndTheNumberedNamesThenTheWayBack) {
    struct Case {
        std::string_view prefix;
        std::vector<std::string_view> names;
        std::string line;
    };
    // With no names, the line is only the way back, "①終了".
    for (const Case& c : {Case{"", {"a", "b"}, "①a　②b　③終了"},
                          Case{"P74 基本の問題 ", {"1,2,3", "4"}, "P74 基本の問題 ①1,2,3　②4　③終了"},
                          Case{" ", {"表式,変化の様子"}, " ①表式,変化の様子　②終了"}, Case{"", {}, "①終了"}})
        EXPECT_EQ(ComposeChoiceLine(c.prefix, c.names), c.line) << c.line;
    // Circled numbers go to ⑳, the way back after nineteen topics.
    const std::vector<std::string_view> nineteen(19, "x");
    // Nineteen topics use ① to ⑲ and the way back takes ⑳; a twentieth topic leaves the way back
    // no circled number, so it throws out_of_range.
    EXPECT_TRUE(ComposeChoiceLine("", nineteen).ends_with("⑲x　⑳終了"));
    const std::vector<std::string_view> twenty(20, "x");
    EXPECT_THROW(ComposeChoiceLine("", twenty), std::out_of_range);
}

// Each row's routine runs for its number, the line is the rows', and the
// number after the rows leaves the chapter.
TEST(ChapterRows, EachNumberRunsItsRowAndTheNextLeaves) {
    static const Chapter<LessonUnderTest> chapter{
        .prefix = "P1 ",
        .topics = {{"一", &LessonUnderTest::First}, {"二", &LessonUnderTest::Second}},
    };
    std::vector<int> ran;
    // The keys are 2, 1, 2 and then 3. There are two topics, so 3 is the way back; the choice line
    // is drawn before each of the four picks.
    LessonRun run(typed("2") + " " + typed("1") + " " + typed("2") + " " + typed("3"),
                  [&](LessonUnderTest& l) {
                      RunChapter(l, chapter, 1);
                      ran = l.ran;
                  });
    EXPECT_EQ(ran, (std::vector<int>{2, 1, 2}));
    int lines = 0;
    for (const auto& r : run.texts) lines += r.text == "P1 ①一　②二　③終了";
    EXPECT_EQ(lines, 4);
}

TEST(GoalScreen, IndentDependsOnItsOwnClear) {
    for (bool ownClear : {true, false}) {
        LessonRun run("", [&](LessonUnderTest& l) { l.ChapterGoalScreen(ownClear, {"一行目", "二行目"}); });
        ASSERT_EQ(run.texts.size(), 3u);
        EXPECT_EQ(run.texts[0].text, "<めあて>");
        EXPECT_EQ(run.texts[0].x, 44);
        EXPECT_EQ(run.texts[0].y, 240);
        EXPECT_EQ(run.texts[0].colour, ink::emphasis);
        const Num x = ownClear ? 44 : 76;
        EXPECT_EQ(run.texts[1].x, x);
        EXPECT_EQ(run.texts[1].y, 305);
        EXPECT_EQ(run.texts[1].colour, ink::text);
        EXPECT_EQ(run.texts[2].x, x);
        EXPECT_EQ(run.texts[2].y, 370);
        const bool cleared = !Trace(run.trace.str()).segments(clearOf(area::screen)).empty();
        EXPECT_EQ(cleared, ownClear);
        EXPECT_EQ(run.runtime->waits(), 0);
    }
}

TEST(TextCursor, RowsAndContinuations) {
    LessonRun run("", [](LessonUnderTest& l) {
        // TopicScreen draws no text here, since only the five calls below are recorded.
        l.TopicScreen(area::text, 114);
        l.Put(114, 30, ink::emphasis, "見出し");
        // The row goes 50 below 30 and 76 left of 114, to (38, 80).
        l.NewRow(50, ink::text, "行", -76);
        // Continues on row 80, at least the 40 gap past the row's start.
        l.Next(ink::answer, "続き", 40);
        l.Label(900, 500, ink::text, "ラベル");
        // The Label left the cursor alone, so this row starts at 114, at y 80 + 70 = 150.
        l.NewRow(70, ink::text, "次の行");
    });
    ASSERT_EQ(run.texts.size(), 5u);
    EXPECT_EQ(run.texts[1].x, 38);
    EXPECT_EQ(run.texts[1].y, 80);
    EXPECT_GT(run.texts[2].x, 38 + 40);
    EXPECT_EQ(run.texts[2].y, 80);
    // A label beside a figure leaves the cursor where it was.
    EXPECT_EQ(run.texts[4].x, 114);
    EXPECT_EQ(run.texts[4].y, 150);
}

struct LoopCase {
    const char* keys;
    int problems;
};

class RandomLoop : public ::testing::TestWithParam<LoopCase> {};

// The loop runs another problem until an entry is worth exactly 1. "1 1 Enter" is 11, not 1, so a
// second problem runs, and "5/0" has no value, so it asks again as well.
TEST_P(RandomLoop, EndsOnlyOnAValueOfOne) {
    int problems = 0;
    LessonRun run(GetParam().keys, [&](LessonUnderTest& l) { l.RandomExerciseLoop([&] { ++problems; }); });
    EXPECT_EQ(problems, GetParam().problems) << GetParam().keys;
    EXPECT_GT(Trace(run.trace.str()).count(TraceRecord::Kind::end), 0) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Entries, RandomLoop,
                         ::testing::Values(LoopCase{"1 Enter", 1}, LoopCase{"2 / 2 Enter", 1},
                                           LoopCase{"1 . 0 Enter", 1}, LoopCase{"Enter 1 Enter", 2},
                                           LoopCase{"2 Enter 5 / 0 Enter 1 Enter", 3},
                                           LoopCase{"1 1 Enter 1 Enter", 2}));

TEST(RandomExercise, RedrawUntilValidNeverShowsABadDraw) {
    LessonRun run("", [](LessonUnderTest& l) {
        for (int k = 0; k < 200; ++k) {
            Num a;
            // Per the inline range, this redraws until nonzero; 200 rounds check that no rejected
            // 0 or out-of-range value comes out.
            do a = l.RandomWhole(5, -2);  // -2 .. 2
            while (a == 0);
            ASSERT_NE(a, 0);
            ASSERT_GE(a, -2);
            ASSERT_LE(a, 2);
        }
    });
    EXPECT_EQ(run.status, 0);
}

TEST(RandomExercise, SignsComeBothWays) {
    LessonRun run("", [](LessonUnderTest& l) {
        int negative12 = 0, negative01 = 0;
        for (int k = 0; k < 400; ++k) {
            Num a = 3, b = 3;
            // RandomSign12 negates on 2 and RandomSign01 on 0; the asserts tie each returned code
            // to the sign it left on the value.
            const Num s12 = l.RandomSign12(a);
            const Num s01 = l.RandomSign01(b);
            ASSERT_EQ(a, s12 == 2 ? -3 : 3);
            ASSERT_EQ(b, s01 == 0 ? -3 : 3);
            negative12 += a < 0;
            negative01 += b < 0;
        }
        // Over 400 draws, each sign must be negative between 30% and 70% of the time.
        EXPECT_GT(negative12, 120);
        EXPECT_LT(negative12, 280);
        EXPECT_GT(negative01, 120);
        EXPECT_LT(negative01, 280);
    });
}

TEST(RandomExercise, NoRepeatKeepsTheLastValue) {
    Num kept = 0;
    // Kept starts at 0, so a 0 counts as a repeat; a new value is stored and reports false, and
    // the same value again reports true.
    EXPECT_TRUE(Lesson::RepeatsKept(0, kept));
    EXPECT_FALSE(Lesson::RepeatsKept(3, kept));
    EXPECT_EQ(kept, 3);
    EXPECT_TRUE(Lesson::RepeatsKept(3, kept));
    EXPECT_FALSE(Lesson::RepeatsKept(-3, kept));
    EXPECT_EQ(kept, -3);
}

TEST(CoefficientTexts, Forms) {
    struct Case {
        Num v;
        const char* text;
        const char* coefficient;
        const char* later;
        const char* substituted;
    };
    // 1 and -1 lose their digit as coefficients ("" and "-"). Later terms take an explicit "+".
    // Substitution wraps negatives in parentheses. The given text is used as it stands, so 0.5 is
    // written ".5".
    for (const Case& c : {Case{1, "1", "", "+1", "1"}, Case{-1, "-1", "-", "-1", "(-1)"},
                          Case{3, "3", "3", "+3", "3"}, Case{-2, "-2", "-2", "-2", "(-2)"},
                          Case{0, "0", "0", "0", "0"}, Case{0.5f, ".5", ".5", "+.5", ".5"}}) {
        EXPECT_EQ(Lesson::CoefficientForm(c.v, c.text), c.coefficient) << c.v;
        EXPECT_EQ(Lesson::LaterTermForm(c.v, c.text), c.later) << c.v;
        EXPECT_EQ(Lesson::SubstitutedForm(c.v, c.text), c.substituted) << c.v;
    }
}

TEST(MarkupFault, FindsUnclosedRootsTrailingExponentsAndLoneFractionMarks) {
    struct Case {
        const char* text;
        bool fault;
    };
    for (const Case& c : {Case{"y=ﾀ6/xﾀ", false}, Case{"!2ﾝ+#3ﾝ", false}, Case{"24cm^2", false},
                          Case{"", false}, Case{"!2+1", true}, Case{"#x", true}, Case{"x^", true},
                          Case{"ﾀ1/2", true}, Case{"ﾀ1/2ﾀ+ﾀ", true}}) {
        // An empty result means no fault. Root and fraction marks must close in pairs, so an odd
        // third mark is a fault, and so is an exponent with nothing after it.
        EXPECT_EQ(!MarkupFault(c.text).empty(), c.fault) << c.text;
    }
}

}  // namespace
}  // namespace lesson::testing
