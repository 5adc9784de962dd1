// SPDX-License-Identifier: GPL-3.0-or-later
// What a label's choice costs as a screen fills: a screen of more and more
// labelled points, each among as many neighbours, and one plane that takes
// graph after graph without a new screen (a pupil typing slope after slope).
// The cost a label or a graph (the counter) should not grow with how many
// came before it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "headless_fixture.h"

namespace {

namespace ink = lesson::ink;
using lesson::testing::Headless;

// Headless at the window's smallest scale, not the tests' quick one.
std::unique_ptr<Headless> started() {
    auto h = std::make_unique<Headless>();
    h->runtime = std::make_unique<rt::HeadlessRuntime>(rt::HeadlessRuntime::Options{{}, "00:00:00", "", 2});
    h->engine =
        std::make_unique<lesson::testing::ScriptEngine>(*h->runtime, [](lesson::testing::ScriptEngine&) {});
    h->engine->Run();
    return h;
}

// Seconds an item, from the items each iteration draws.
benchmark::Counter perItem(benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.range(0)),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ScreenOfLabels(benchmark::State& state) {
    const auto h = started();
    lesson::Engine& e = h->e();
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("P" + std::to_string(i + 1));
    for (auto _ : state) {
        h->runtime->cls();
        const lesson::PlaneFrame plane = e.DrawAxes({.left = 40,
                                                     .top = 40,
                                                     .xFrom = -20,
                                                     .xTo = 20,
                                                     .yFrom = -10,
                                                     .yTo = 10,
                                                     .step = 32,
                                                     .grid = true});
        // In reading order, two steps apart and three rows: every label
        // has as many neighbours however many came before.
        for (int i = 0; i < n; ++i)
            e.PlotPoint(plane, static_cast<float>(-19 + 2 * (i % 20)), static_cast<float>(9 - 3 * (i / 20)),
                        {.radius = 4, .colour = ink::answer, .label = names[static_cast<std::size_t>(i)]});
    }
    state.counters["per_label"] = perItem(state);
}
BENCHMARK(BM_ScreenOfLabels)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

// Kestrel 6-4's plane: every slope typed adds its line through (0, 2).
void BM_GraphsOnOnePlane(benchmark::State& state) {
    const auto h = started();
    lesson::Engine& e = h->e();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        h->runtime->cls();
        const lesson::PlaneFrame plane = e.DrawAxes({.left = 680,
                                                     .top = 50,
                                                     .xFrom = -10,
                                                     .xTo = 10,
                                                     .yFrom = -10,
                                                     .yTo = 10,
                                                     .step = 25,
                                                     .grid = true});
        for (int i = 0; i < n; ++i) {
            // Slopes spread over the entry's range, none twice.
            const float a = static_cast<float>((i * 37) % 181 - 90) / 10 + static_cast<float>(i / 181) / 100;
            e.DrawGraph(plane, {.a = a, .b = 2, .colour = ink::emphasis},
                        {.xFrom = plane.steps.xFrom, .xTo = plane.steps.xTo});
        }
    }
    state.counters["per_graph"] = perItem(state);
}
BENCHMARK(BM_GraphsOnOnePlane)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
