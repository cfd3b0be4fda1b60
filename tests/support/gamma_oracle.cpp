/*
 * Builds the gamma picture from layout arithmetic alone, for comparison with a drawn one. Grid
 * turns 32nds of the height and fractions of the width into pixels. expectedGamma paints with
 * these in layers, later ones over earlier ones, and opens the label cells last. Both public
 * functions take the labels from labelsOf, so the cells left open are the ones listed for the
 * separate check.
 */
#include "gamma_oracle.h"

#include <algorithm>
#include <cmath>

namespace rastly::testing {

using raster::Colour;
using raster::rgb;

namespace {

// Pixel rows and columns of the layout, as its definition states them.
struct Grid {
    int w, h;
    // The product is formed in 64 bits before the division. At h = 480, row(5) is 75 and row(7) is
    // 105; row(32) is exactly h.
    int row(int k) const { return int(std::int64_t(k) * h / 32); }
    int margin() const { return w / 32; }
    // Neighbouring cells share an edge, so rounding leaves no gap, and cell(n, n) ends at w -
    // margin(). At w = 640 the margin is 20 and cell(1, 9) is 20 + 600 / 9 = 86.
    int cell(int i, int n) const { return margin() + int(std::int64_t(i) * (w - 2 * margin()) / n); }
    int scale() const { return std::max(1, h / 480); }
};

Colour inBand(int band, int v)
{
    switch (band) {
    case 0:
        return rgb(v, v, v);
    case 1:
        return rgb(v, 0, 0);
    case 2:
        return rgb(0, v, 0);
    default:
        return rgb(0, 0, v);
    }
}

// A label of `blocks` table pixels across, centred in columns left..right - 1 and rows top..bottom - 1.
GammaLabel centredLabel(const Grid &g, int left, int right, int top, int bottom, int blocks, Colour ink, Colour ground)
{
    const int width = blocks * g.scale(), height = 7 * g.scale();
    // An odd spare pixel goes to the right or bottom: 7 rows within 75..104 start at 75 + 23 / 2 =
    // 86.
    const int x = left + (right - left - width) / 2, y = top + (bottom - top - height) / 2;
    return {x, y, x + width - 1, y + height - 1, ink, ground};
}

// Each label's cell in turn, then the steps' with their grounds.
std::vector<GammaLabel> labelsOf(const Grid &g)
{
    std::vector<GammaLabel> labels;
    // These labels fill the gap between the end of a band, row 5 + 6 * band, and the start of the
    // next, row 7 + 6 * band.
    for (int band = 0; band < 4; ++band)
        for (int i = 0; i < 9; ++i) // "1.8": two digits of 5 and a point of 1, a block apart
            labels.push_back(centredLabel(g, g.cell(i, 9), g.cell(i + 1, 9), g.row(5 + 6 * band), g.row(7 + 6 * band),
                                          13, inBand(band, 255), raster::Black));
    for (int i = 0; i < 25; ++i) {
        const int digitsBlack = i < 10 ? 5 : 11; // "0".."9", "10".."24"
        labels.push_back(centredLabel(g, g.cell(i, 25), g.cell(i + 1, 25), g.row(27), g.row(28), digitsBlack,
                                      rgb(128, 128, 128), raster::Black));
        // 17 blocks hold three digits of 5 and two gaps, as the levels here run from 231 to 255.
        labels.push_back(
            centredLabel(g, g.cell(i, 25), g.cell(i + 1, 25), g.row(31), g.h, 17, rgb(128, 128, 128), raster::White));
    }
    return labels;
}

} // namespace

ExpectedPicture expectedGamma(int w, int h)
{
    const Grid g{w, h};
    ExpectedPicture p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int band = 0; band < 4; ++band) {
            const int top = g.row(1 + 6 * band), bottom = g.row(5 + 6 * band);
            if (y < top || y >= bottom)
                continue;
            // Parity is that of the picture's row, not of the row within the band, so the line
            // pattern keeps its phase whatever the band's top is.
            if (y % 2 == 0)
                p.fill(g.margin(), y, w - g.margin() - 1, y, inBand(band, 255));
            // The patches take the middle half of the band: at 480 rows band 0 covers 15..74, the
            // inset is 15 and the patches cover 30..59.
            const int inset = (bottom - top) / 4;
            if (y < top + inset || y >= bottom - inset)
                continue;
            for (int i = 0; i < 9; ++i) {
                const int left = g.cell(i, 9), right = g.cell(i + 1, 9), quarter = (right - left) / 4;
                // Half the light of full level at gamma t / 10: 255 * 0.5^(10 / t).
                const int level = int(std::lround(255.0 * std::pow(0.5, 10.0 / (18 + i))));
                // Covers the full-level line on even rows, which makes the patch solid. For i = 4,
                // gamma 2.2, the level is 186.
                p.fill(left + quarter, y, right - quarter - 1, y, inBand(band, level));
            }
        }
    }
    // Must come before the white-level steps, which lie on this ground; the last of them, 255,
    // merges with it.
    p.fill(0, g.row(28), w - 1, h - 1, raster::White);
    for (int i = 0; i < 25; ++i) {
        const int left = g.cell(i, 25), right = g.cell(i + 1, 25), eighth = (right - left) / 8;
        p.fill(left + eighth, g.row(25), right - eighth - 1, g.row(27) - 1, rgb(i, i, i));
        p.fill(left + eighth, g.row(29), right - eighth - 1, g.row(31) - 1, rgb(231 + i, 231 + i, 231 + i));
    }
    for (const GammaLabel &label : labelsOf(g))
        p.fill(label.left, label.top, label.right, label.bottom, AnyColour);
    return p;
}

std::vector<GammaLabel> expectedGammaLabels(int w, int h) { return labelsOf(Grid{w, h}); }

} // namespace rastly::testing
