#pragma once

#include "raster/colour.h"
#include "raster/surface.h"

#include <array>
#include <string>
#include <vector>

namespace rastly::testing {

// What each test pattern must show, computed here from the patterns' definitions (spacings,
// radii, boundaries, ramps and tables) and the mapping rule alone, without the renderers or the
// surface's drawing operations, so that a fault in either shows as a difference.

// A pixel the oracle leaves open (inside a circle, away from the rows and columns it checks).
constexpr raster::Colour AnyColour = 0xFF000000;

// The expected picture: one colour a pixel, row by row, or AnyColour.
class ExpectedPicture {
public:
    ExpectedPicture(int width, int height, raster::Colour fill = raster::Black);

    int width() const { return m_width; }
    int height() const { return m_height; }
    raster::Colour at(int x, int y) const { return m_pixels[index(x, y)]; }
    // Sets a pixel; one outside the picture is ignored.
    void set(int x, int y, raster::Colour colour);
    // Sets the pixels left..right, top..bottom (both ends included), clipped to the picture.
    void fill(int left, int top, int right, int bottom, raster::Colour colour);

    // Whether the shown pixels (row by row, the picture's size) match every decided pixel.
    bool matches(const std::vector<raster::Colour> &shown) const;
    // Where the shown pixels differ: the first few, as text. Empty when they match.
    std::string differences(const std::vector<raster::Colour> &shown) const;
    std::string differences(const raster::Surface &shown) const;

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }

    int m_width;
    int m_height;
    std::vector<raster::Colour> m_pixels;
};

// The pixel a coordinate of a pattern names: computed in double precision, passed on in single
// precision, and rounded to the nearest pixel, halves upwards.
int pixelAt(double v);

// The 16 standard colours by index.
raster::Colour standardColour(int index);

// Test 1: the full field in colour 1 red, 2 green, 3 blue; or the 33 columns of the scale
// colour (one of the seven colours of the colour check boxes).
ExpectedPicture expectedPurityField(int w, int h, int choice);
ExpectedPicture expectedColourScales(int w, int h, raster::Colour scale);
// Test 2 and test 3 without the crosshair, density 1 high to 3 low.
ExpectedPicture expectedDotGrid(int w, int h, int density, raster::Colour colour);
ExpectedPicture expectedLineGrid(int w, int h, int density, raster::Colour colour);
// Test 3 with "Active": the four crosshair lines through (x, y) and its mirror images, in
// white, on black; the readout's place (the quarter between the centre and the lines at the
// lower right) is left open.
ExpectedPicture expectedCrosshair(int w, int h, float x, float y);
// Test 4, detail 1 high to 3 low: the frame, the grid and every pixel outside the circles'
// squares exactly; inside them, the row just below and the column just right of each centre
// (outline, rings and the black disc between, the background just outside) and the centre.
ExpectedPicture expectedAspectCircles(int w, int h, int detail);
// Test 5, level 1 white, 2 grey 192, 3 grey 128.
ExpectedPicture expectedWhiteBalance(int w, int h, int level);
// Test 6.
ExpectedPicture expectedGrating(int w, int h, bool vertical, bool onePixel);
// Test 7: the type tile of the glyph table, black on white unless inverted.
ExpectedPicture expectedTypeField(int w, int h, bool inverted);
// The colour bars' order when the program starts: standard-colour indices, first bar first.
constexpr std::array<int, 6> StartingBarOrder{13, 12, 14, 10, 11, 9};
// The order after one shift: every colour one bar further from the first, the last one first.
std::array<int, 6> shiftedBarOrder(const std::array<int, 6> &order);
// The colour the panel's three colour check boxes choose: red, green and blue added, white
// when none is checked.
raster::Colour checkBoxColour(bool red, bool green, bool blue);

// Test 8, with the bars' standard-colour indices, first bar first.
ExpectedPicture expectedColourBars(int w, int h, bool vertical, bool separators, bool blackSeparators,
                                   const std::array<int, 6> &order);
// Test 9.
ExpectedPicture expectedStudioChart(int w, int h);

} // namespace rastly::testing
