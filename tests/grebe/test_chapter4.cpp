// SPDX-License-Identifier: GPL-3.0-or-later
// Grebe chapter 4, the basic problems of page 74: its sub-menu, and each
// screen at the places its rows and figures give.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "grebe_fixture.h"

namespace lesson::testing {
namespace {

using lesson::testing::PrintTo;

// The main menu's heading; how often it appears in a run's output gives how many times the main
// menu was drawn.
const std::string kHeading = "＜Grebe　メニュー＞";

// One run through chapter 4's sub-menu, and the counts of the choice line and the menu heading
// that it should produce.
struct SubMenuCase {
    std::vector<std::string> entries;  // typed at the choice line, written against its exit (aroundExit)
    // The cases expect one choice line for no entry, two for a single rejected entry such as "0"
    // or "-1", and three for two rejected entries ("" then "5/0").
    int choiceLines;
    // Only "{x}" expects 2: typed as the sub-menu's exit, it returns to the main menu, whose
    // heading is then drawn again, and the choice line is not redrawn.
    int menus;
    // An empty text turns the check off, because the test looks only at its first character.
    const char* shown;       // a text the chosen topic draws, or ""
    // Keys appended after the entries' keys, so that a topic which waits for keys can get as far
    // as the text being checked.
    std::string after = "";  // keys after the entries
};
// Prints a case as the exact key string it drives, so a failing case names its keys.
void PrintTo(const SubMenuCase& c, std::ostream* out) { *out << chapterKeys<Grebe>(4, c.entries) << c.after; }

class GrebeChapter4SubMenu : public ::testing::TestWithParam<SubMenuCase> {};

// Each case must exit with status 0 and must never draw the goal marker, which chapter 4 does not
// show.
TEST_P(GrebeChapter4SubMenu, RangeAndDispatch) {
    const SubMenuCase& c = GetParam();
    const std::string keys = chapterKeys<Grebe>(4, c.entries) + c.after;
    GrebeRun run(keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.count(choiceLine<Grebe>(4)), c.choiceLines) << keys;
    EXPECT_EQ(run.count(kHeading), c.menus) << keys;
    EXPECT_EQ(run.count("<めあて>"), 0) << keys;
    if (*c.shown) {
        EXPECT_EQ(run.count(c.shown), 1) << keys;
    }
}

// The first six cases pick no topic. Entries are evaluated as values, so "6/2" picks item 3, whose
// screen draws the second line of problem five.
INSTANTIATE_TEST_SUITE_P(Entries, GrebeChapter4SubMenu,
                         ::testing::Values(SubMenuCase{{}, 1, 1, ""}, SubMenuCase{{"0"}, 2, 1, ""},
                                           SubMenuCase{{"{x+1}"}, 2, 1, ""}, SubMenuCase{{"-1"}, 2, 1, ""},
                                           SubMenuCase{{"", "5/0"}, 3, 1, ""}, SubMenuCase{{"{x}"}, 1, 2, ""},
                                           SubMenuCase{{"1"}, 2, 1, "切片…", "a a"},
                                           SubMenuCase{{"2"}, 2, 1, "P74 基本の問題"},
                                           SubMenuCase{{"6/2"}, 2, 1, "y=-ﾀ2/3ﾀx-3"},
                                           SubMenuCase{{"4"}, 2, 1, "答 y=2x-3"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A topic method and the number of key waits it takes to reach its end: 2 for problems one to
// three, 0 for the other three.
struct TopicKeys {
    const char* name;
    GrebeUnderTest::Entry topic;
    int keys;
};

class GrebeBasicProblem : public ::testing::TestWithParam<TopicKeys> {};

// The run gets exactly c.keys steps. It must end, and it must have waited exactly that many times.
TEST_P(GrebeBasicProblem, RunsToItsEndOnItsKeys) {
    const TopicKeys& c = GetParam();
    GrebeRun run(steps(c.keys), c.topic);
    EXPECT_TRUE(run.ended()) << c.name;
    EXPECT_EQ(run.waits(), c.keys) << c.name;
    // A second visit draws the same screen.
    GrebeRun twice(steps(c.keys), [&](Grebe& g) {
        (g.*c.topic)();
        // Nulls the program's text log pointer between the two calls, so the topic is entered a
        // second time with no log attached.
        g.screenTextLog = nullptr;
        (g.*c.topic)();
    });
    // Compares only the number of recorded texts with that of a single visit.
    EXPECT_EQ(twice.texts.size(), run.texts.size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Topics, GrebeBasicProblem,
                         ::testing::Values(TopicKeys{"OneToThree", &Grebe::BasicProblemsOneToThree, 2},
                                           TopicKeys{"Four", &Grebe::BasicProblemFourGraphs, 0},
                                           TopicKeys{"Five", &Grebe::BasicProblemFiveGraphs, 0},
                                           TopicKeys{"Six", &Grebe::BasicProblemSixAnswers, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two steps take problems one to three to their end. The whole screen is cleared first, and the
// answer box stands at the top.
TEST(GrebeBasicProblem, OneToThreeCellsAndRows) {
    GrebeRun run(steps(2), &Grebe::BasicProblemsOneToThree);
    const auto lines = run.lines();
    const Trace trace(lines);
    EXPECT_FALSE(trace.segments(clearOf(area::screen, 3)).empty());
    EXPECT_FALSE(trace
                     .segments({.colour = ink::answer,
                                .from = At(114, 30),
                                .to = At(510, 74),
                                .kind = segmentKind::filledBox,
                                .fill = ink::keyBox,
                                .width = 3})
                     .empty());
    // Key boxes 38 wide and 44 tall end at x 76, where the texts of rows 90, 260 and 320 begin
    // ("(1)", "変化の割合…", "傾き…").
    for (const float y : {90, 260, 320})
        EXPECT_FALSE(trace
                         .segments({.colour = ink::keyBox,
                                    .from = At(38, y),
                                    .to = At(76, y + 44),
                                    .kind = segmentKind::filledBox,
                                    .fill = ink::emphasis,
                                    .width = 3})
                         .empty())
            << y;
    // Places read "x y colour": "76 90 3" is x 76, row 90, colour 3.
    EXPECT_EQ(run.place("(1)"), "76 90 3");
    EXPECT_EQ(run.drawn("3L").at(0).colour, ink::answer);
    // The test expects no text to be reported away from its listed place.
    EXPECT_EQ(misplaced(run, {{"(11-2)/3=", "114 140 0"},
                              {"(2)", "76 200 3"},
                              {"変化の割合…", "76 260 3"},
                              {"傾き…", "76 320 3"},
                              {"切片…", "76 380 3"}}),
              std::vector<std::string>{});
    EXPECT_EQ(run.drawn("-3").at(0).colour, ink::answer);
}

// The plane of problems 4 and 5: origin (620, 340), a step of 40.
TEST(GrebeBasicProblem, FourLinesAndLabels) {
    // The places are those of the picture a pupil sees.
    GrebeRun run(RunOptions{.scale = 2}, &Grebe::BasicProblemFourGraphs);
    const auto lines = run.lines();
    const Trace trace(lines);
    // The answer box starts at 76 here, not 114, and is drawn at pen width 5. The key box follows
    // 44 after its end: 472 + 44 = 516.
    EXPECT_FALSE(trace
                     .segments({.colour = ink::answer,
                                .from = At(76, 30),
                                .to = At(472, 74),
                                .kind = segmentKind::filledBox,
                                .fill = ink::keyBox,
                                .width = 5})
                     .empty());
    EXPECT_FALSE(trace
                     .segments({.colour = ink::keyBox,
                                .from = At(516, 30),
                                .to = At(560, 74),
                                .kind = segmentKind::filledBox,
                                .fill = ink::emphasis,
                                .width = 5})
                     .empty());
    // The x axis is at y 340, from 380 to 860: 620 ± 240, six steps of 40 on each side.
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(380, 340), .to = At(860, 340), .colour = ink::text, .width = 4})
            .empty());
    // The y axis is at x 620, from 100 to 580: 340 ± 240.
    EXPECT_FALSE(
        trace.segments(Stroke{.from = At(620, 100), .to = At(620, 580), .colour = ink::text, .width = 4})
            .empty());
    // Labels at the lines' last dots, moved 27 left and 44 up, then off the
    // frame they would cut into stubs: line (1) leaves through the top edge
    // at x 10/3, so its label stands above the plane, the edge whole; line
    // (2) ends at the right edge, (860, 180), its label above and left of
    // that end, the edge above it left long.
    EXPECT_FALSE(
        run.records().glyphs({.text = "(", .colour = ink::emphasis, .near = Near{726, 40, 1, 1}}).empty());
    // Line (1) crosses the top edge at x 620 + 40·10/3 ≈ 753; moved 27 left, its label stands at
    // 726. Line (2) ends at x 860, so its label stands at 860 − 27 = 833.
    EXPECT_FALSE(
        run.records().glyphs({.text = "(", .colour = ink::answer, .near = Near{833, 132, 1, 1}}).empty());
}

// Problem five needs no keys. With the origin at y 340 and a step of 40, the dots at y 300 and 460
// are the intercepts +1 and −3.
TEST(GrebeBasicProblem, FiveDotsAndOneHeadedArrows) {
    GrebeRun run("", &Grebe::BasicProblemFiveGraphs);
    const auto lines = run.lines();
    const Trace trace(lines);
    EXPECT_FALSE(trace.dots(Disc{.at = At(620, 300), .r = 8, .colour = ink::emphasis, .width = 5}).empty());
    EXPECT_FALSE(trace.dots(Disc{.at = At(620, 460), .r = 8, .colour = ink::emphasis, .width = 5}).empty());
    // Only the points on the y axis carry a dot.
    const auto dots = trace.dots({.r = 8, .colour = ink::emphasis});
    EXPECT_EQ(
        std::count_if(dots.begin(), dots.end(),
                      [](const Dot& d) { return d.start == 0 && d.end == 0 && d.filled && !d.fillColour; }),
        2);
    // Each shaft twice (the second pass of the routine), with one head, at
    // its second end: what ends at a point is the shafts and heads of the
    // arrows that lead to it.
    const Near shafts[][2] = {{At(620, 300), At(660, 300)},
                              {At(660, 300), At(660, 220)},
                              {At(620, 460), At(740, 460)},
                              {At(740, 460), At(740, 540)}};
    // The first two shafts run 1 step right and 2 up, which is slope 2. The other two run 3 steps
    // right and 2 down, which is slope −2/3.
    for (const auto& a : shafts)
        EXPECT_EQ(
            trace.segments(Stroke{.from = a[0], .to = a[1], .colour = ink::emphasis, .width = 5}).size(), 2u)
            << a[0].x << ' ' << a[0].y << ' ' << a[1].x << ' ' << a[1].y;
    struct End {
        Near point;
        int lines;
    };
    // Nothing ends at the two start points on the y axis; six lines end at each of the four other
    // shaft ends.
    for (const End& end : {End{At(620, 300), 0}, End{At(660, 300), 6}, End{At(660, 220), 6},
                           End{At(620, 460), 0}, End{At(740, 460), 6}, End{At(740, 540), 6}}) {
        EXPECT_EQ(
            trace.segments({.colour = ink::emphasis, .to = end.point, .kind = segmentKind::line, .width = 5})
                .size(),
            static_cast<std::size_t>(end.lines))
            << end.point.x << ' ' << end.point.y;
    }
    // The line labels go to the graph routine, off the lines' ends at the
    // plane's edge, the edge whole; the answers stand left of the plane.
    EXPECT_FALSE(
        run.records().glyphs({.text = "(", .colour = ink::text, .near = Near{693, 40, 1, 1}}).empty());
    EXPECT_FALSE(
        run.records().glyphs({.text = "(", .colour = ink::text, .near = Near{746, 584, 1, 1}}).empty());
    // Rows read "y colour text". The two texts on a row, "(1)" and its equation, share that row.
    EXPECT_EQ(run.rows(), (std::vector<std::string>{"30 13 P74 基本の問題", "30 13 5", "100 0 (1)",
                                                    "100 5 y=2x+1", "170 0 (2)", "170 5 y=-ﾀ2/3ﾀx-3"}));
    EXPECT_EQ(run.drawn("(1)").back().x, 76);
    EXPECT_EQ(run.drawn("y=-ﾀ2/3ﾀx-3").at(0).y, 170);
}

// The values per grid step are set, whatever an earlier figure left.
TEST(GrebeBasicProblem, PlanesIgnoreAnEarlierStepValue) {
    // Each plane topic runs once plainly and once after PlaceOfPlane is called with a step of 20
    // and 2 and 0.5 per step. The two traces must be identical.
    for (auto topic : {&Grebe::BasicProblemFourGraphs, &Grebe::BasicProblemFiveGraphs}) {
        GrebeRun plain("", topic);
        GrebeRun afterOther("", [&](Grebe& g) {
            g.PlaceOfPlane({.xTo = 10, .yTo = 10, .step = 20, .xPerStep = 2, .yPerStep = 0.5f});
            (g.*topic)();
        });
        EXPECT_EQ(plain.trace.str(), afterOther.trace.str());
    }
}

// Problem six needs no keys and draws its answers in two columns.
TEST(GrebeBasicProblem, SixInTwoColumns) {
    GrebeRun run("", &Grebe::BasicProblemSixAnswers);
    const auto lines = run.lines();
    const Trace trace(lines);
    EXPECT_FALSE(trace
                     .segments({.colour = ink::keyBox,
                                .from = At(516, 30),
                                .to = At(560, 74),
                                .kind = segmentKind::filledBox,
                                .fill = ink::emphasis,
                                .width = 5})
                     .empty());
    // Rows are listed in drawing order. After "5= 3a+b…②" at row 520, they start again at row 30,
    // where the second column begins at x 760.
    EXPECT_EQ(run.rows(), (std::vector<std::string>{"30 13 P74 基本の問題",
                                                    "30 13 6",
                                                    "90 0 (1)",
                                                    "90 3 求める式をy=2x+b",
                                                    "90 0 とする。",
                                                    "140 0 x=1,y=-1を代入して",
                                                    "190 0 -1=2*1+b=2+b",
                                                    "240 0 b=-1-2=-3",
                                                    "290 5 答 y=2x-3",
                                                    "370 0 (2)",
                                                    "370 3 求める式をy=ax+b",
                                                    "370 0 とする。",
                                                    "420 0 x=-3,y=3とx=3,y=5を代入して",
                                                    "470 0 3=-3a+b…①",
                                                    "520 0 5= 3a+b…②",
                                                    "30 3 ①+②",
                                                    "180 0 8=   2b",
                                                    "230 3 b=4",
                                                    "280 3 b=4 を①に代入して",
                                                    "330 0 3=-3a+4",
                                                    "380 0 -3a=3-4=-1",
                                                    "450 3   a=ﾀ1/3ﾀ",
                                                    "520 5 答 y=ﾀ1/3ﾀx+4"}));
    // The brace's two equations stand at x 116. The second column's computations are indented to
    // 814, 54 past its start at 760.
    EXPECT_EQ(misplaced(run, {{"(1)", "38 90 0"},
                              {"x=1,y=-1を代入して", "76 140 0"},
                              {"(2)", "38 370 0"},
                              {"3=-3a+b…①", "116 470 0"},
                              {"5= 3a+b…②", "116 520 0"},
                              {"①+②", "760 30 3"},
                              {"8=   2b", "814 180 0"},
                              {"b=4", "814 230 3"},
                              {"b=4 を①に代入して", "760 280 3"},
                              {"答 y=ﾀ1/3ﾀx+4", "760 520 5"}}),
              std::vector<std::string>{});
    // The brace at (76, 470); the columns from (760, 80) with their rule at 180.
    EXPECT_FALSE(trace
                     .polygons({.filled = false,
                                .colour = ink::text,
                                .width = 5,
                                .points = {{{111, 475},
                                            {99, 478},
                                            {99, 510.5f},
                                            {84, 517.5f},
                                            {99, 524.5f},
                                            {99, 557},
                                            {111, 560}}}})
                     .empty());
    EXPECT_FALSE(run.records().glyphs({.text = ")"}).empty());
    // The rule starts at (787, 180), on the row of "8=   2b".
    EXPECT_FALSE(
        trace.segments({.colour = ink::text, .from = At(787, 180), .kind = segmentKind::line, .width = 3})
            .empty());
    // The equations handed on are recorded without their circled-number tails.
    EXPECT_EQ(run.texts.at(16).text, "3=-3a+b");  // handed to the column routine
    EXPECT_EQ(run.texts.at(17).text, "5= 3a+b");
}

}  // namespace
}  // namespace lesson::testing
