/*
 * Compares two lookup tables with literal colours: the sixteen standard colours by index, and the
 * display palette by blocks of its entries. The palette tests follow its layout, from black at 0
 * to 9 through fixed colours, six colour ramps and a grey ramp to fixed colours again at 247 to
 * 252. The ramps are sampled at their ends and around the points where the rule for a channel
 * changes.
 */
#include "resources/display_palette.h"
#include "resources/standard_colours.h"

#include <gtest/gtest.h>

namespace rastly::resources {
namespace {

using raster::rgb;

TEST(StandardColours, HalfAndFullIntensityTable)
{
    const raster::Colour expected[16] = {
        rgb(0, 0, 0),     rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),   rgb(128, 0, 0), rgb(128, 0, 128),
        rgb(128, 128, 0), rgb(192, 192, 192), rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0), rgb(0, 255, 255),
        rgb(255, 0, 0),   rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255),
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(standardColour(i), expected[i]) << "index " << i;
    // The table above builds its colours with rgb too, so it would match whatever order rgb packs
    // the channels in; this literal pins that order down.
    EXPECT_EQ(standardColour(12), 0x000000FFu) << "red lives in the lowest byte";
}

TEST(DisplayPalette, FixedEntries)
{
    const Palette &p = displayPalette();
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(p[i], rgb(0, 0, 0)) << i;
    const std::pair<int, raster::Colour> fixed[] = {
        {10, rgb(23, 23, 23)},   {11, rgb(32, 32, 32)},    {12, rgb(52, 52, 52)},    {13, rgb(226, 226, 226)},
        {14, rgb(0, 43, 135)},   {15, rgb(103, 0, 135)},   {247, rgb(234, 234, 69)}, {248, rgb(69, 234, 234)},
        {249, rgb(52, 241, 52)}, {250, rgb(234, 69, 234)}, {251, rgb(241, 52, 52)},  {252, rgb(52, 52, 241)},
    };
    for (const auto &[index, colour] : fixed)
        EXPECT_EQ(p[index], colour) << index;
}

TEST(DisplayPalette, RampsRiseInTheirOwnChannelsThenTowardsWhite)
{
    const Palette &p = displayPalette();
    // The starts lie 33 entries apart, so a ramp runs from k = 0 to 32, and the last, at 181, ends
    // at 213.
    const struct {
        int first;
        bool red, green, blue;
    } ramps[] = {{16, 1, 0, 0}, {49, 0, 1, 0}, {82, 0, 0, 1}, {115, 0, 1, 1}, {148, 1, 0, 1}, {181, 1, 1, 0}};
    for (const auto &ramp : ramps) {
        // Picks the first number for a ramp's own channels and the second for the rest: entry 17
        // of the ramp at 115 is rgb(15, 255, 255).
        auto level = [](bool own, int ownLevel, int otherLevel) { return own ? ownLevel : otherLevel; };
        // Black, the first step, the full colour, the first step past it, white.
        const std::pair<int, std::pair<int, int>> steps[] = {{0, {0, 0}},     {1, {15, 0}},    {2, {31, 0}},
                                                             {16, {255, 0}},  {17, {255, 15}}, {31, {255, 239}},
                                                             {32, {255, 255}}};
        for (const auto &[k, levels] : steps) {
            const auto [own, other] = levels;
            EXPECT_EQ(p[ramp.first + k],
                      rgb(level(ramp.red, own, other), level(ramp.green, own, other), level(ramp.blue, own, other)))
                << "ramp at " << ramp.first << " entry " << k;
        }
    }
}

TEST(DisplayPalette, GreyRamp)
{
    const Palette &p = displayPalette();
    // Past 0 the level is 8 * k - 1: 2 gives 15 and 31 gives 247.
    const std::pair<int, int> steps[] = {{0, 0}, {1, 7}, {2, 15}, {3, 23}, {31, 247}, {32, 255}};
    for (const auto &[k, g] : steps)
        EXPECT_EQ(p[214 + k], rgb(g, g, g)) << k;
}

} // namespace
} // namespace rastly::resources
