// Every renderer with every option at 1920 x 1080 and 3840 x 2160, each beside the memory
// floor: one plain fill of a surface of that size. Prints the times and each one's ratio to
// the fill of its size.
#include "patterns/renderers/circles.h"
#include "patterns/renderers/bars.h"
#include "patterns/renderers/dots.h"
#include "patterns/renderers/lines.h"
#include "patterns/power_off_collapse.h"
#include "patterns/renderers/purity.h"
#include "patterns/renderers/type.h"
#include "patterns/renderers/grating.h"
#include "patterns/pattern_choice.h"
#include "patterns/renderers/studio.h"
#include "patterns/renderers/balance.h"
#include "patterns/renderers/gamma.h"
#include "patterns/renderers/refresh.h"
#include "resources/readability_tile.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using namespace rastly;
using Render = std::function<void(raster::Surface &)>;

// One row of the table. The name joined to "/1920x1080" or the like is the key the reporter stores
// a time under, so two cases of one name would overwrite each other's times.
struct Case {
    std::string name;
    bool clearedFirst; // the sparse tests: drawCurrentTest clears before them
    Render render;
};

// Builds the list afresh on each call: main calls it once for each size to register the runs and
// once more for the table's rows. The names must come out the same every time, as the table finds
// the times by them.
std::vector<Case> cases()
{
    const raster::Surface tile = resources::readabilityTile();
    const auto order = patterns::StartingBarOrder;
    std::vector<Case> c = {
        {"1 purity field", false,
         [](auto &s) {
             patterns::renderPurity(s, {false, 2, raster::White});
         }},
        {"1 colour scales", false,
         [](auto &s) {
             patterns::renderPurity(s, {true, 1, 0x000000FF});
         }},
        {"1 grey scale", false,
         [](auto &s) {
             patterns::renderPurity(s, {true, 1, raster::White});
         }},
        {"5 white balance", false, [](auto &s) { patterns::renderBalance(s, 2); }},
        {"9 studio bars", false, [](auto &s) { patterns::renderStudio(s); }},
        {"collapse", false, [](auto &s) { patterns::renderPowerOffCollapse(s); }},
    };
    // Four cases, from "8 bars vertical separated" to "8 bars horizontal"; without separators the
    // name gets no suffix.
    for (const bool vertical : {true, false})
        for (const bool separators : {true, false})
            c.push_back(
                {std::string("8 bars ") + (vertical ? "vertical" : "horizontal") + (separators ? " separated" : ""),
                 false, [=](auto &s) {
                     patterns::renderBars(s, {vertical, separators, true, order});
                 }});
    // The closures outlive this loop, so they hold density by value; a reference would dangle.
    for (int density = 1; density <= 3; ++density) {
        c.push_back({"2 dots density " + std::to_string(density), true,
                     [=](auto &s) { patterns::renderDots(s, density, raster::White); }});
        c.push_back({"3 lines density " + std::to_string(density), true,
                     [=](auto &s) { patterns::renderLines(s, density, raster::White); }});
        c.push_back({"4 circles detail " + std::to_string(density), true,
                     [=](auto &s) { patterns::renderCircles(s, density); }});
    }
    for (const bool vertical : {false, true})
        for (const bool onePixel : {false, true})
            c.push_back(
                {std::string("6 grating ") + (vertical ? "vertical" : "horizontal") + (onePixel ? " 1px" : " 2px"),
                 true, [=](auto &s) {
                     patterns::renderGrating(s, {vertical, onePixel});
                 }});
    // The tile is copied into the closure because the local one ends when this function returns,
    // long before the runs start.
    for (const bool invert : {false, true})
        c.push_back({std::string("7 type") + (invert ? " inverted" : ""), false,
                     [tile, invert](auto &s) { patterns::renderType(s, tile, invert); }});
    c.push_back({"10 gamma", true, [](auto &s) { patterns::renderGamma(s); }});
    // One frame of the band, as the refresh test draws it at every refresh.
    c.push_back({"11 refresh frame", false, [](auto &s) {
                     // The readings are constants, so every iteration is handed the same input.
                     patterns::drawRefreshFrame(s, s.bounds(), s.width(), s.height(),
                                                {1441, rastly::timing::PacingReport{143.98, 1440, 3, 20.83}, 144});
                 }});
    return c;
}

const std::vector<std::pair<int, int>> Sizes{{1920, 1080}, {3840, 2160}};

} // namespace

int main(int argc, char **argv)
{
    for (const auto &[w, h] : Sizes) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // Plain copies for the closures below, as a C++17 lambda cannot capture structured
        // bindings.
        const int width = w, height = h;
        // The base run, whose prefix must stay equal to the base name passed to printRatios. The
        // surface is made before the timed loop, so its allocation is not counted.
        benchmark::RegisterBenchmark(("fill/" + size).c_str(), [=](benchmark::State &state) {
            raster::Surface s(width, height);
            for (auto _ : state) {
                s.clear();
                // Marks the pixels' pointer as used, to keep the compiler from dropping work whose
                // result nothing reads.
                benchmark::DoNotOptimize(s.bits());
            }
        })->Unit(benchmark::kMillisecond);
        for (const Case &c : cases()) {
            // The capture copies the whole Case, not the reference: the vector is gone by the time
            // the benchmark runs.
            benchmark::RegisterBenchmark((c.name + "/" + size).c_str(), [=](benchmark::State &state) {
                raster::Surface s(width, height);
                for (auto _ : state) {
                    // The clear is inside the timed loop, so a sparse test's time includes it: a
                    // ratio of 1.30 is roughly one fill plus 0.30 for the drawing itself.
                    if (c.clearedFirst)
                        s.clear();
                    c.render(s);
                    benchmark::DoNotOptimize(s.bits());
                }
            })->Unit(benchmark::kMillisecond);
        }
    }
    // Registration above has only stored the closures. The flags are read here, before the run, so
    // a filter can leave cases out; those print as "-" in the table.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::pair<std::string, std::string>> rows;
    // The first string is the lookup key and must stay the bare name; the "(+clear)" mark belongs
    // to the printed label alone.
    for (const Case &c : cases())
        rows.emplace_back(c.name, c.name + (c.clearedFirst ? " (+clear)" : ""));
    // With a fill of 2 ms and a case of 5 ms at the same size, the cell reads 2.50. If a filter
    // leaves out the fill, no ratio of that size can be formed.
    reporter.printRatios("renderer (ratio to one plain fill)", "fill", rows, Sizes);
    benchmark::Shutdown();
    return 0;
}
