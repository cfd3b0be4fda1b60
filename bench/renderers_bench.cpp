// Every renderer with every option at 1920 x 1080 and 3840 x 2160, each beside the memory
// floor: one plain fill of a surface of that size. Prints the times and each one's ratio to
// the fill of its size.
#include "patterns/ratio_circles.h"
#include "patterns/color_bars.h"
#include "patterns/dot_grid.h"
#include "patterns/line_grid.h"
#include "patterns/power_off_collapse.h"
#include "patterns/purity_scales.h"
#include "patterns/readability_text.h"
#include "patterns/resolution_lines.h"
#include "patterns/pattern_choice.h"
#include "patterns/studio_bars.h"
#include "patterns/white_balance.h"
#include "resources/readability_tile.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using namespace rastly;
using Render = std::function<void(raster::Surface &)>;

struct Case {
    std::string name;
    bool clearedFirst; // the sparse tests: drawCurrentTest clears before them
    Render render;
};

std::vector<Case> cases()
{
    const raster::Surface tile = resources::readabilityTile();
    const auto order = patterns::StartingBarOrder;
    std::vector<Case> c = {
        {"1 purity field", false,
         [](auto &s) {
             patterns::renderPurityScales(s, {false, 2, raster::White});
         }},
        {"1 colour scales", false,
         [](auto &s) {
             patterns::renderPurityScales(s, {true, 1, 0x000000FF});
         }},
        {"1 grey scale", false,
         [](auto &s) {
             patterns::renderPurityScales(s, {true, 1, raster::White});
         }},
        {"5 white balance", false, [](auto &s) { patterns::renderWhiteBalance(s, 2); }},
        {"9 studio bars", false, [](auto &s) { patterns::renderStudioBars(s); }},
        {"collapse", false, [](auto &s) { patterns::renderPowerOffCollapse(s); }},
    };
    for (const bool vertical : {true, false})
        for (const bool separators : {true, false})
            c.push_back(
                {std::string("8 bars ") + (vertical ? "vertical" : "horizontal") + (separators ? " separated" : ""),
                 false, [=](auto &s) {
                     patterns::renderColorBars(s, {vertical, separators, true, order});
                 }});
    for (int density = 1; density <= 3; ++density) {
        c.push_back({"2 dots density " + std::to_string(density), true,
                     [=](auto &s) { patterns::renderDotGrid(s, density, raster::White); }});
        c.push_back({"3 lines density " + std::to_string(density), true,
                     [=](auto &s) { patterns::renderLineGrid(s, density, raster::White); }});
        c.push_back({"4 circles detail " + std::to_string(density), true,
                     [=](auto &s) { patterns::renderAspectCircles(s, density); }});
    }
    for (const bool vertical : {false, true})
        for (const bool onePixel : {false, true})
            c.push_back(
                {std::string("6 grating ") + (vertical ? "vertical" : "horizontal") + (onePixel ? " 1px" : " 2px"),
                 true, [=](auto &s) {
                     patterns::renderResolutionLines(s, {vertical, onePixel});
                 }});
    for (const bool invert : {false, true})
        c.push_back({std::string("7 type") + (invert ? " inverted" : ""), false,
                     [tile, invert](auto &s) { patterns::renderReadabilityText(s, tile, invert); }});
    return c;
}

const std::vector<std::pair<int, int>> Sizes{{1920, 1080}, {3840, 2160}};

} // namespace

int main(int argc, char **argv)
{
    for (const auto &[w, h] : Sizes) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const int width = w, height = h;
        benchmark::RegisterBenchmark(("fill/" + size).c_str(), [=](benchmark::State &state) {
            raster::Surface s(width, height);
            for (auto _ : state) {
                s.clear();
                benchmark::DoNotOptimize(s.bits());
            }
        })->Unit(benchmark::kMillisecond);
        for (const Case &c : cases()) {
            benchmark::RegisterBenchmark((c.name + "/" + size).c_str(), [=](benchmark::State &state) {
                raster::Surface s(width, height);
                for (auto _ : state) {
                    if (c.clearedFirst)
                        s.clear();
                    c.render(s);
                    benchmark::DoNotOptimize(s.bits());
                }
            })->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Case &c : cases())
        rows.emplace_back(c.name, c.name + (c.clearedFirst ? " (+clear)" : ""));
    reporter.printRatios("renderer (ratio to one plain fill)", "fill", rows, Sizes);
    benchmark::Shutdown();
    return 0;
}
