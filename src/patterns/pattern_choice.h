#pragma once

#include "patterns/renderers/bars.h"
#include "pattern.h"
#include "patterns/renderers/grating.h"

#include "raster/colour.h"

#include <array>

namespace rastly::patterns {

// The three colour check boxes: their colour is the sum of the primaries checked, or white.
struct ColourChecks {
    bool red = false, green = false, blue = false;
    raster::Colour colour() const;
    // The three, for the check boxes that edit them.
    std::array<bool *, 3> each() { return {&red, &green, &blue}; }
    friend bool operator==(const ColourChecks &, const ColourChecks &) = default;
};

struct PurityChoice {
    bool scales = false;      // "Scales": the colour scales, not the full field
    int fieldColour = 1;      // the full field: 1 red, 2 green, 3 blue
    ColourChecks scaleColour; // the scales' colour
    friend bool operator==(const PurityChoice &, const PurityChoice &) = default;
};

struct GridChoice {
    int density = 2; // 1 high, 2 medium, 3 low
    ColourChecks colour;
    friend bool operator==(const GridChoice &, const GridChoice &) = default;
};

struct LinesChoice {
    GridChoice grid;
    bool measuring = false; // "Active": the measuring crosshair instead of the grid
    friend bool operator==(const LinesChoice &, const LinesChoice &) = default;
};

// The bar colours the program starts with, as standard-colour indices, the first bar first.
constexpr std::array<int, 6> StartingBarOrder{13, 12, 14, 10, 11, 9};

// The motion test's speed: one of the option buttons' three, or one the arrow keys set between.
struct MotionChoice {
    static constexpr std::array<int, 3> Presets{2, 8, 32}; // pixels a frame
    int preset = 2;                                        // 1..3, or 0 where the speed is none of them
    int speed = 8;                                         // 1..32
    friend bool operator==(const MotionChoice &, const MotionChoice &) = default;
};

// What is shown: the current test and the options of every test, each kept while another test
// is shown. Constructed, it holds what the program starts with: the colour bars, vertical, with
// black separators.
struct PatternChoice {
    Pattern pattern = Pattern::Bars;
    PurityChoice purity;
    GridChoice dots;
    LinesChoice lines;
    int circlesDetail = 2; // 1 high, 2 medium, 3 low
    int balanceLevel = 1;  // 1 white, 2 two thirds, 3 one third
    GratingOptions grating;
    bool invertType = false; // white type on black
    BarsOptions bars{true, true, true, StartingBarOrder};
    MotionChoice motion;

    // Whether the line grid's measuring crosshair is what is shown.
    bool measuring() const { return pattern == Pattern::Lines && lines.measuring; }
    friend bool operator==(const PatternChoice &, const PatternChoice &) = default;
};

} // namespace rastly::patterns
