#include "display_palette.h"

namespace rastly::resources {

namespace {

using raster::rgb;

struct Channels {
    bool red, green, blue;
};

// Ramps in palette order from entry 16, each 33 entries long.
constexpr Channels RampChannels[] = {
    {true, false, false}, {false, true, false}, {false, false, true},
    {false, true, true},  {true, false, true},  {true, true, false},
};

constexpr int FirstRamp = 16;
constexpr int RampLength = 33;
constexpr int FirstGrey = FirstRamp + 6 * RampLength; // 214

Palette buildPalette()
{
    Palette p{};
    p[10] = rgb(23, 23, 23);
    p[11] = rgb(32, 32, 32);
    p[12] = rgb(52, 52, 52);
    p[13] = rgb(226, 226, 226);
    p[14] = rgb(0, 43, 135);
    p[15] = rgb(103, 0, 135);

    // Entries 1..16 raise the ramp's own channels to 16k - 1; entries 17..32 keep them at 255
    // and raise the others the same way, ending in white.
    int entry = FirstRamp;
    for (const Channels &own : RampChannels) {
        for (int k = 0; k < RampLength; ++k) {
            const int ownLevel = k == 0 ? 0 : k <= 16 ? 16 * k - 1 : 255;
            const int otherLevel = k <= 16 ? 0 : 16 * (k - 16) - 1;
            p[entry++] = rgb(own.red ? ownLevel : otherLevel, own.green ? ownLevel : otherLevel,
                             own.blue ? ownLevel : otherLevel);
        }
    }
    for (int k = 0; k < RampLength; ++k) {
        const int g = k == 0 ? 0 : 8 * k - 1;
        p[FirstGrey + k] = rgb(g, g, g);
    }
    p[247] = rgb(234, 234, 69);
    p[248] = rgb(69, 234, 234);
    p[249] = rgb(52, 241, 52);
    p[250] = rgb(234, 69, 234);
    p[251] = rgb(241, 52, 52);
    p[252] = rgb(52, 52, 241);
    return p;
}

} // namespace

const Palette &displayPalette()
{
    static const Palette palette = buildPalette();
    return palette;
}

} // namespace rastly::resources
