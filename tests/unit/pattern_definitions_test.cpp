// Every renderer with every option, on a 4:3 and a wide screen, against the picture its
// definition gives (tests/support/pattern_oracle.h).
#include "patterns/renderers/bars.h"
#include "patterns/renderers/dots.h"
#include "patterns/renderers/lines.h"
#include "patterns/renderers/purity.h"
#include "patterns/renderers/circles.h"
#include "patterns/renderers/type.h"
#include "patterns/renderers/grating.h"
#include "patterns/pattern_choice.h"
#include "patterns/renderers/studio.h"
#include "patterns/renderers/balance.h"
#include "resources/readability_tile.h"
#include "support/pattern_oracle.h"
#include "support/qt_printers.h"

#include <QSize>

#include <gtest/gtest.h>

#include <functional>

namespace rastly::patterns {
namespace {

using raster::Colour;
using raster::rgb;
using testing::ExpectedPicture;

// Ties a renderer call to the picture it must give. Both are functions because the size is known
// only when a test runs: the same entry serves 640x480 and 1920x1080.
struct Definition {
    std::string name;
    std::function<void(raster::Surface &)> render;
    std::function<ExpectedPicture(int w, int h)> expected;
    bool clearedFirst = false; // the display is cleared before it; the others paint every pixel
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const Definition &d, std::ostream *os) { *os << d.name; }

// Builds 41 entries: 15 from the three-way choices, 7 scales, 4 gratings, 2 type fields, 12 sets
// of bars and the studio chart. The lambdas capture by value because they run long after the loop
// variables are gone. A new option value belongs in the loop of its pattern, and its name must
// differ from the others.
std::vector<Definition> definitions()
{
    using namespace rastly::testing;
    std::vector<Definition> all;
    const char *choices[] = {"High", "Medium", "Low"};
    // Choices count from 1, as the renderers and the oracle take them, so the name is found at
    // choice - 1: choice 1 is "High".
    for (int choice = 1; choice <= 3; ++choice) {
        const std::string level = choices[choice - 1];
        all.push_back({"Dots" + level, [=](raster::Surface &s) { renderDots(s, choice, rgb(255, 0, 0)); },
                       [=](int w, int h) { return expectedDotGrid(w, h, choice, rgb(255, 0, 0)); }, true});
        all.push_back({"Lines" + level, [=](raster::Surface &s) { renderLines(s, choice, rgb(0, 255, 255)); },
                       [=](int w, int h) { return expectedLineGrid(w, h, choice, rgb(0, 255, 255)); }, true});
        all.push_back({"Circles" + level, [=](raster::Surface &s) { renderCircles(s, choice); },
                       [=](int w, int h) { return expectedAspectCircles(w, h, choice); }, true});
        all.push_back({"PurityField" + std::to_string(choice),
                       [=](raster::Surface &s) {
                           // The expected picture is given choice but no colour, so the white
                           // passed here must have no effect on the field.
                           renderPurity(s, {false, choice, raster::White});
                       },
                       [=](int w, int h) { return expectedPurityField(w, h, choice); }});
        all.push_back({"Balance" + std::to_string(choice), [=](raster::Surface &s) { renderBalance(s, choice); },
                       [=](int w, int h) { return expectedWhiteBalance(w, h, choice); }});
    }
    const std::pair<const char *, Colour> scales[] = {
        {"Red", rgb(255, 0, 0)},    {"Green", rgb(0, 255, 0)},     {"Blue", rgb(0, 0, 255)},
        {"Cyan", rgb(0, 255, 255)}, {"Magenta", rgb(255, 0, 255)}, {"Yellow", rgb(255, 255, 0)},
        {"Grey", raster::White},
    };
    // The captures below copy the colour under its own name because a C++17 lambda cannot capture
    // a structured binding directly.
    for (const auto &[name, colour] : scales)
        all.push_back({std::string("Scales") + name,
                       [colour = colour](raster::Surface &s) {
                           // The leading true selects the scales. The choice stays 1 for all
                           // seven, as the expected picture depends on the colour and the size
                           // alone.
                           renderPurity(s, {true, 1, colour});
                       },
                       [colour = colour](int w, int h) { return expectedColourScales(w, h, colour); }});
    for (const bool vertical : {true, false})
        for (const bool onePixel : {true, false})
            all.push_back({std::string("Grating") + (vertical ? "Vertical" : "Horizontal") + (onePixel ? "1" : "2"),
                           [=](raster::Surface &s) {
                               renderGrating(s, {vertical, onePixel});
                           },
                           [=](int w, int h) { return expectedGrating(w, h, vertical, onePixel); }, true});
    for (const bool inverted : {false, true})
        all.push_back({inverted ? "TypeInverted" : "Type",
                       [=](raster::Surface &s) { renderType(s, resources::readabilityTile(), inverted); },
                       [=](int w, int h) { return expectedTypeField(w, h, inverted); }});
    // The bars in their starting order and shifted once.
    const std::array<int, 6> start = StartingBarOrder, shifted{9, 13, 12, 14, 10, 11};
    for (const bool vertical : {true, false})
        for (const int separators : {0, 1, 2}) // none, black, white
            for (const bool shift : {false, true}) {
                // The same six numbers go to the renderer and to the oracle, so these entries test
                // how an order is drawn, not how a shift produces it.
                const std::array<int, 6> order = shift ? shifted : start;
                all.push_back({std::string("Bars") + (vertical ? "Vertical" : "Horizontal") +
                                   (separators == 0   ? ""
                                    : separators == 1 ? "Black"
                                                      : "White") +
                                   (shift ? "Shifted" : ""),
                               [=](raster::Surface &s) {
                                   // The three-way value becomes two flags, separators present and
                                   // separators black: 0 gives false and true, 1 gives true and
                                   // true, 2 gives true and false.
                                   renderBars(s, {vertical, separators != 0, separators != 2, order});
                               },
                               [=](int w, int h) {
                                   return expectedColourBars(w, h, vertical, separators != 0, separators != 2, order);
                               }});
            }
    all.push_back({"Studio", [](raster::Surface &s) { renderStudio(s); },
                   [](int w, int h) { return expectedStudioChart(w, h); }});
    return all;
}

class PatternDefinition : public ::testing::TestWithParam<std::tuple<Definition, QSize>> {};

TEST_P(PatternDefinition, RendersThePictureItsDefinitionGives)
{
    const auto &[definition, size] = GetParam();
    // Entries with clearedFirst set are drawn on the surface just as it is constructed, which
    // takes the place of the cleared display.
    raster::Surface surface(size.width(), size.height());
    // Where the display is not cleared first, a colour no pattern uses shows every pixel left
    // unpainted.
    if (!definition.clearedFirst)
        surface.filledBox({0, 0}, {float(size.width()), float(size.height())}, rgb(1, 2, 3));
    definition.render(surface);
    // The differences come back as text, empty when the pictures agree, so a failure prints that
    // text and not just a false.
    EXPECT_EQ(definition.expected(size.width(), size.height()).differences(surface), "");
}

// Combine pairs each of the 41 entries with both sizes, which makes 82 tests.
INSTANTIATE_TEST_SUITE_P(Patterns, PatternDefinition,
                         ::testing::Combine(::testing::ValuesIn(definitions()),
                                            ::testing::Values(QSize(640, 480), QSize(1920, 1080))),
                         [](const auto &info) {
                             // GoogleTest requires unique names made of letters, digits and
                             // underscores, hence a form such as DotsHigh_640x480.
                             const QSize size = std::get<1>(info.param);
                             return std::get<0>(info.param).name + "_" + std::to_string(size.width()) + "x" +
                                    std::to_string(size.height());
                         });

} // namespace
} // namespace rastly::patterns
