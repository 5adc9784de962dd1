// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 3: graphs of linear functions put to use: the timetable chart of the
// ships between 新潟 and 両津, and a distance-time graph.
#include <string>
#include <string_view>
#include <vector>

#include "plover/plover_program.h"

namespace lesson {

namespace {

// Minutes after 11時 and position (0 新潟, 8 両津): the car ferry's run from
// point 1 to 2, then the jetfoils' runs 3-4, 5-6 ... 13-14.
constexpr Num kTimetable[14][2] = {
    {100, 8}, {250, 0}, {30, 0}, {95, 8},  {110, 0}, {175, 8}, {235, 0},
    {300, 8}, {15, 8},  {80, 0}, {140, 8}, {205, 0}, {205, 8}, {270, 0},
};

// Minutes and km of the journey of question 1 and of question 2.
constexpr Num kJourney[5][2] = {{30, 6}, {40, 6}, {60, 12}, {10, 0}, {35, 6}};

}  // namespace

// Two topics: the timetable chart question, then the answers to questions 1 and 2.
const Chapter<Plover> Plover::kFerryChart{
    .goal = {"1次関数のグラフを利用して、問題を解決しよう。"},
    .goalClears = true,
    .topics = {{"Q運行図", &Plover::FerryChartQuestion, TopicKind::example,
                "教科書86ページのＱ：カーフェリーとジェットフォイルのダイヤグラムをかき、すれちがう回数と時刻"
                "を読む。"},
               {"問1", &Plover::FerryChartExercise, TopicKind::answer,
                "教科書87ページ問1の解答（グラフから速さを求める）と問2の答え。"}},
};

// ---- The chart ------------------------------------------------------------------------

Lesson::PlaneView Plover::PlaceOfFerryChart(Point corner, Num step) {
    // x runs from 0 to 300 minutes after 11時 at 10 a step, which makes 30 steps; y runs over the
    // eight units between 新潟 and 両津. DrawFerryChartGrid draws the chart's lines and labels.
    return PlaceOfPlane({.left = corner.x,
                         .top = corner.y,
                         .xFrom = 0,
                         .xTo = 300,
                         .yFrom = 0,
                         .yTo = 8,
                         .step = step,
                         .xPerStep = 10,
                         .yPerStep = 1});
}

void Plover::DrawFerryChartGrid(const PlaneView& chart) {
    const PlaneFrame& plane = chart.frame;

    {
        // The grid lines are drawn while the object GivingWay returns is alive; the inner block
        // ends it before the axes are drawn.
        const auto grid = GivingWay();
        PenWidth(1);
        // A thin line every 10 minutes, 31 in all for k from 0 to 30, each half a unit left of its
        // step.
        for (int k = 0; k <= 30; ++k) {
            const Num x = chart.AtStep(static_cast<Num>(k), 0).x - 0.5f;
            Segment(rt::Meaning::grid, {x, plane.top}, {x, plane.origin.y}, ink::text);
        }
        PenWidth(3);
        // Every third step, that is every 30 minutes, gets a thicker blue line: 11 lines from 0 to
        // 300.
        for (int k = 0; k <= 30; k += 3) {
            const Num x = chart.AtStep(static_cast<Num>(k), 0).x;
            Segment(rt::Meaning::grid, {x, plane.top}, {x, plane.origin.y}, ink::blue);
        }
    }
    // No right edge of its own: the 16時 line stands there.
    PenWidth(4);
    Segment(rt::Meaning::axis, {plane.origin.x, plane.top}, {plane.origin.x, plane.origin.y}, ink::text);
    Segment(rt::Meaning::axis, {plane.left, plane.origin.y}, {plane.right, plane.origin.y}, ink::text);
    Segment(rt::Meaning::frame, {plane.origin.x, plane.top}, {plane.right, plane.top}, ink::text);

    // Bold, unlike a plane's units, as the chart has always been lettered.
    const TextStyle style = LabelStyle(plane.scaleSize, true);

    // Minute numbers every hour from 0 to 300, each moved left by half its character count in
    // scale sizes to centre it; "120" moves 1.5 scale sizes left.
    for (int minute = 0; minute <= 300; minute += 60) {
        const std::string minutes = NumberText(static_cast<Num>(minute));
        ScaledLabel(
            chart.At(static_cast<Num>(minute), 0).x - static_cast<Num>(minutes.size()) / 2 * plane.scaleSize,
            plane.origin.y + 4, minutes, style);
    }
    // Hour labels 11時 to 16時 under the minute numbers, at minutes 0 to 300.
    for (int h = 1; h <= 6; ++h) {
        const std::string hour = std::to_string(10 + h) + "時";
        ScaledLabel(chart.At(static_cast<Num>(60 * (h - 1)), 0).x - 2 * plane.scaleSize, plane.origin.y + 30,
                    hour, style);
    }
    ScaledLabel(chart.AtStep(30, 0).x, plane.origin.y - 30, "分", style);
    ScaledLabel(plane.origin.x - 96, plane.origin.y - 30, "新潟", style);
    ScaledLabel(plane.origin.x - 96, plane.top, "両津", style);
}

// ---- Topic 1: the timetable chart -------------------------------------------------------

void Plover::FerryChartQuestion() {
    TopicScreen(area::wide, 38);
    PenWidth(5);
    // The corner is (114, 270) with 30 units a step, so the 30 steps of the time axis take 900
    // units.
    const PlaneView chart = PlaceOfFerryChart({114, 270}, 30);
    Put(38, 30, ink::emphasis, "P86 Q すれちがう回数は?");
    StepReveal();

    DrawFerryChartGrid(chart);
    // runs holds the 14 timetable points in order: 0 and 1 are the car ferry, and each later pair
    // is one jetfoil run.
    const std::vector<Point> runs = PlotPoints(chart, kTimetable, 1);
    // The ferry leaves 両津 at minute 100 (12:40) and reaches 新潟 at minute 250 (15:10).
    const Point ferryFrom = runs[0], ferryTo = runs[1];
    // Where the car ferry meets the two jetfoils that come the other way
    // (their runs cross the ferry's).
    const Point firstMeeting = Crossing(ferryFrom, ferryTo, runs[4], runs[5]).value();
    const Point secondMeeting = Crossing(ferryFrom, ferryTo, runs[6], runs[7]).value();
    StepReveal();

    NewRow(50, ink::text, "①カーフェリー 12:40→15:10");
    StepReveal();
    BigDot(ferryFrom, ink::emphasis);
    StepReveal();
    BigDot(ferryTo, ink::emphasis);
    StepReveal();
    GraphSegment(ferryFrom, ferryTo, ink::emphasis);
    StepReveal();
    NewRow(50, ink::heading, "　どんな進み方？");
    StepReveal();
    Next(ink::answer, "一定の速さで進むとみなす");
    StepReveal();
    NewRow(60, ink::emphasis, "②ジェットフォイルの運航のようすをかこう");
    // Draws the six jetfoil runs as pairs from index 2, one reveal each; this needs an even number
    // of points.
    for (std::size_t from = 2; from < runs.size(); from += 2) {
        StepReveal();
        GraphSegment(runs[from], runs[from + 1], ink::answer);
    }
    StepReveal();
    // Part ③ moves to a column at the top right of the screen, beside the chart.
    cursor.margin = 760;
    cursor.row = 30;
    Put(cursor.margin, cursor.row, ink::text, "③すれちがうのは");
    StepReveal();
    Put(cursor.margin + 30, cursor.row + 50, ink::answer, "1回目…13時30分ごろ");
    BigDot(firstMeeting, ink::answer);
    StepReveal();
    Put(cursor.margin + 30, cursor.row + 50, ink::answer, "2回目…15時ごろ");
    BigDot(secondMeeting, ink::answer);
    StepReveal();
    Put(44, 570, ink::emphasis, "教科書P87 問1　をしなさい。");
}

// ---- Topic 2: question 1 ----------------------------------------------------------------

void Plover::FerryChartExercise() {
    TopicScreen(area::wide, 76);
    PenWidth(5);
    Put(76, 30, ink::heading, "問1解答");
    // Minutes from 0 to 60 at 5 a step, kilometres from 0 to 12 at 1 a step.
    const PlaneView plane = PlaneAt({.left = 646,
                                     .top = 50,
                                     .xTo = 60,
                                     .yTo = 12,
                                     .grid = true,
                                     .scaleNumbers = false,
                                     .xPerStep = 5,
                                     .yPerStep = 1});
    plane.ScaleNumbers();
    // "km" wholly left of the y axis and its letter; "分" a scale number's
    // width of page from "50".
    PlaneUnits(plane, "分", 4, "km", -64, 16, 3);
    // The reference line y = 0.2x up to 30 minutes reaches 6 km there: 1/5 km a minute.
    LineOnPlane(plane, 30, 0.2f, 0, ink::text);
    // The points the lines below join.
    const std::vector<Point> journey = PlotPoints(plane, kJourney, 0.01f);
    StepReveal();

    Put(cursor.margin - 57, cursor.row + 50, ink::emphasis, "(1)");
    Next(ink::text, "30分で6km進んだから ");
    StepReveal();
    NewRow(60, ink::text, "ﾀ6/30ﾀ=ﾀ1/5ﾀ");
    StepReveal();
    Next(ink::emphasis, "分速ﾀ1/5ﾀkm", 80);
    StepReveal();
    NewRow(70, ink::text, "ﾀ1/5ﾀ*60=12");
    Next(ink::answer, "  時速12km");
    StepReveal();
    PenWidth(8);
    // A flat segment from 30 to 40 minutes at 6 km, then 6 km more in the 20 minutes to 60: 3/10
    // km a minute, 18 km an hour.
    GraphSegment(journey[0], journey[1], ink::emphasis);
    StepReveal();
    GraphSegment(journey[1], journey[2], ink::emphasis);
    StepReveal();
    Put(cursor.margin - 57, cursor.row + 60, ink::emphasis, "(3)");
    Next(ink::text, "20分で6km進むから ");
    StepReveal();
    NewRow(60, ink::text, "ﾀ6/20ﾀ=ﾀ3/10ﾀ");
    StepReveal();
    Next(ink::emphasis, "分速ﾀ3/10ﾀkm", 80);
    StepReveal();
    NewRow(70, ink::text, "ﾀ3/10ﾀ*60=18");
    Next(ink::answer, "  時速18km");
    StepReveal();
    Put(cursor.margin - 38, cursor.row + 60, ink::heading, "問2 をやろう");
    StepReveal();
    NewRow(50, ink::text, "グラフをかくと");
    plane.PointAt(35, 6, {.radius = 10, .colour = ink::heading});
    StepReveal();
    plane.PointAt(60, 12, {.radius = 10, .colour = ink::heading});
    StepReveal();
    // From (10, 0) to (60, 12), a slope of 12/50 that passes through (35, 6), the point marked
    // above; the start at minute 10 gives the answer 9時10分.
    GraphSegment(journey[3], journey[2], ink::answer);
    StepReveal();
    NewRow(50, ink::text, "グラフから　");
    Next(ink::answer, "9時10分");
}

}  // namespace lesson
