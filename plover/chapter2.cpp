// SPDX-License-Identifier: GPL-3.0-or-later
// Chapter 2: measured data taken as a linear function: the air temperature at
// six weather stations against their altitude, and a mountain hut's.
#include <string_view>

#include "plover/plover_program.h"

namespace lesson {

namespace {

struct Station {
    std::string_view name, altitude, temperature;
    Num x, y;
};
constexpr Station kStations[6] = {
    {.name = "甲府", .altitude = "0.27", .temperature = "22.1", .x = 0.27f, .y = 22.1f},
    {.name = "勝沼", .altitude = "0.39", .temperature = "21.4", .x = 0.39f, .y = 21.4f},
    {.name = "古関", .altitude = "0.55", .temperature = "20.5", .x = 0.55f, .y = 20.5f},
    {.name = "河口湖", .altitude = "0.86", .temperature = "18.7", .x = 0.86f, .y = 18.7f},
    {.name = "山中", .altitude = "0.99", .temperature = "17.9", .x = 0.99f, .y = 17.9f},
    {.name = "富士山", .altitude = "3.78", .temperature = "1.1", .x = 3.78f, .y = 1.1f},
};

}  // namespace

const Chapter<Plover> Plover::kAltitude{
    .goal = {"1次関数とみて、問題を解決しよう。"},
    .goalClears = true,
    .topics = {{"Q問題", &Plover::AltitudeQuestion, TopicKind::explanation,
                "Ｑ：富士山の七合目（標高2.8km）の気温を、観測所の標高と気温の表から考える。"},
               {"解答", &Plover::AltitudeAnswer, TopicKind::example,
                "解答：点がほぼ一直線上に並ぶので1次関数とみなし、グラフと式 y=−6x+23.7 "
                "から七合目の気温（およそ7℃）を求める。"}},
};

// Kilometres across, 0.1 a grid step, degrees up, 1 a grid step; numbered in
// values, with the units at the right end of the x axis and by the y axis.
// The axis runs a little past its last number, so "km" stands just beyond
// the grid's right edge, where no grid line crosses it.
Lesson::PlaneView Plover::AltitudePlane(Num left, Num top, Num step, Num yUnitDx) {
    const PlaneView plane = PlaneAt({.left = left,
                                     .top = top,
                                     .xTo = 4.1f,
                                     .yTo = 25,
                                     .step = step,
                                     .grid = true,
                                     .scaleNumbers = false,
                                     .xPerStep = 0.1f,
                                     .yPerStep = 1});
    plane.ScaleNumbers();
    const Num size = plane.frame.scaleSize;
    PlaneUnits(plane, "km", -2 * size, "℃", yUnitDx, 16, 1.5f * size + 4);
    return plane;
}

void Plover::AltitudeQuestion() {
    TopicScreen(area::wide, 40);
    PenWidth(5);
    Put(40, 30, ink::emphasis, "Q ");
    Next(ink::text, "富士山に登るときに､七合目の山小屋に宿泊する計画を立てています。");
    NewRow(50, ink::text, "山小屋の周辺の気温を知るには、どうしたらよいでしょうか。");
    StepReveal();
    NewRow(50, ink::emphasis, "七合目の標高…2.8km");

    struct Head {
        std::string_view upper, lower;
    };
    static constexpr Head heads[3] = {{"観測所", ""}, {"標高", "(km)"}, {"気温", "(℃)"}};
    constexpr Num kColumnWidth = 114;
    const Num columns[3] = {cursor.margin, cursor.margin + kColumnWidth, cursor.margin + 2 * kColumnWidth};
    const Num headTop = cursor.row + 60;
    const Num dataTop = headTop + 100;
    for (int c = 0; c < 3; ++c) {
        const std::string upper = ScreenText(heads[c].upper);
        const std::string lower = ScreenText(heads[c].lower);
        DrawMathCellTwoLines({.at = {columns[c], headTop},
                              .width = kColumnWidth,
                              .height = 100,
                              .outline = ink::emphasis,
                              .fill = ink::accent,
                              .colour = ink::text},
                             upper, lower);
    }
    for (int i = 0; i < 6; ++i) {
        const Station& s = kStations[i];
        const Num top = dataTop + 50 * static_cast<Num>(i);
        Cell(columns[0], top, {.width = kColumnWidth, .border = ink::emphasis, .fill = ink::accent}, s.name);
        Cell(columns[1], top, {.width = kColumnWidth, .border = ink::emphasis}, s.altitude);
        Cell(columns[2], top, {.width = kColumnWidth, .border = ink::emphasis}, s.temperature);
    }
    StepReveal();
    AltitudePlane(columns[2] + kColumnWidth + 100, headTop - 30, 15);
}

void Plover::AltitudeAnswer() {
    TopicScreen(area::wide, 38);
    cursor.end = 38;
    PenWidth(5);
    // The fitted line starts on the y axis beside "℃": the unit stands a
    // little further left, clear of the line's end.
    const PlaneView plane = AltitudePlane(418, 100, 20, -55);
    StepReveal();
    for (const Station& s : kStations) {
        plane.PointAt(s.x, s.y, {.radius = 6, .colour = ink::emphasis});
    }
    StepReveal();
    Put(38, 30, ink::text, "点は、ほぼ1つの直線上に並んでいるから、");
    Next(ink::emphasis, "yをxの1次関数とみなして、");
    StepReveal();
    LineOnPlane(plane, 4, -6, 23.7f, ink::emphasis);
    NewRow(50, ink::text, "グラフから");
    StepReveal();
    NewRow(50, ink::text, "x=2.8のときの");
    NewRow(50, ink::text, "yの値を求める。");
    StepReveal();
    // The reading at 2.8 km: up from the x axis to the line, then across to
    // 6.9℃.
    const Point onLine = plane.At(2.8f, 6.9f);
    ReadingArrow(plane.At(2.8f, 0), onLine);
    BigDot(onLine, ink::answer);
    StepReveal();
    ReadingArrow(onLine, plane.At(0, 6.9f));
    StepReveal();
    NewRow(50, ink::answer, "およそ 7.0℃");
    StepReveal();
    NewRow(50, ink::emphasis, "直線の式は、");
    NewRow(50, ink::text, "y=-6x+23.7");
    NewRow(50, ink::text, "x=2.8を代入して、");
    NewRow(50, ink::text, "y=-6*2.8+23.7");
    NewRow(50, ink::text, " =-16.8+23.7");
    NewRow(50, ink::answer, " =6.9");
}

}  // namespace lesson
