/*
 * Draws a chart for judging gamma and the darkest and lightest greys by eye. renderGamma() builds
 * one GammaLayout from the surface and passes it to the band and step drawers, so they share the
 * same row and column edges. Black is not painted here, so the surface must arrive black. The
 * strips go from top to bottom, and the white ground has to come before the steps that stand on
 * it.
 */
#include "gamma.h"

#include "raster/pixel_digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace rastly::patterns {

namespace {

using raster::Colour;

class GammaLayout {
public:
    explicit GammaLayout(const raster::Surface &surface)
        : m_width(surface.width()), m_height(surface.height()), m_margin(m_width / 32),
          m_labelScale(std::max(1, m_height / 480))
    {}
    int row(int k) const { return int(std::int64_t(k) * m_height / 32); }
    // Multiplies before dividing, in 64 bits, so rounding never accumulates and cell i ends where
    // i + 1 begins. At width 640 the margin is 20 and nine cells start at 20, 86, 153 and so on; i
    // equal to cells gives chartRight().
    int cellLeft(int i, int cells) const { return m_margin + int(std::int64_t(i) * (m_width - 2 * m_margin) / cells); }
    int chartLeft() const { return m_margin; }
    int chartRight() const { return m_width - m_margin; } // the first column after it
    int width() const { return m_width; }
    int height() const { return m_height; }
    int labelScale() const { return m_labelScale; }

private:
    // The order matters: members are initialised as declared, and the last two are computed from
    // the first two.
    int m_width, m_height, m_margin, m_labelScale;
};

// Fills columns left..right - 1 of rows top..bottom - 1; nothing when either is empty.
void fill(raster::Surface &surface, int left, int top, int right, int bottom, Colour colour)
{
    if (right <= left || bottom <= top)
        return;
    surface.filledBox({float(left), float(top)}, {float(right - 1), float(bottom - 1)}, colour);
}

void label(raster::Surface &surface, const GammaLayout &layout, int left, int right, int top, int bottom,
           const std::string &text, Colour colour)
{
    const int scale = layout.labelScale();
    const int x = left + (right - left - raster::pixelDigitsWidth(text, scale)) / 2;
    const int y = top + (bottom - top - raster::pixelDigitsHeight(scale)) / 2;
    raster::drawPixelDigits(surface, {x, y}, text, scale, colour);
}

void drawGammaBand(raster::Surface &surface, const GammaLayout &layout, int band, std::array<bool, 3> channels)
{
    const auto level = [&](int v) {
        return raster::rgb(channels[0] ? v : 0, channels[1] ? v : 0, channels[2] ? v : 0);
    };
    const int top = layout.row(1 + 6 * band), bottom = layout.row(5 + 6 * band);
    // Rounds an odd top up to an even row, so 15 starts at 16 and the lines keep to even screen
    // rows in all four bands.
    for (int y = top + (top % 2); y < bottom; y += 2)
        fill(surface, layout.chartLeft(), y, layout.chartRight(), y + 1, level(255));
    const int inset = (bottom - top) / 4;
    constexpr int Cells = 9;
    for (int i = 0; i < Cells; ++i) {
        const int left = layout.cellLeft(i, Cells), right = layout.cellLeft(i + 1, Cells);
        // Counting in whole tenths keeps the label exact: 18 gives "1.8" and 26 gives "2.6".
        const int tenths = 18 + i;
        fill(surface, left + (right - left) / 4, top + inset, right - (right - left) / 4, bottom - inset,
             level(halfLightLevel(tenths / 10.0)));
        label(surface, layout, left, right, bottom, layout.row(7 + 6 * band),
              std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10), level(255));
    }
}

void drawLevelSteps(raster::Surface &surface, const GammaLayout &layout, int firstRow, int firstLevel)
{
    constexpr int Cells = 25;
    const Colour labels = raster::rgb(128, 128, 128);
    const int top = layout.row(firstRow), bottom = layout.row(firstRow + 2), labelBottom = layout.row(firstRow + 3);
    for (int i = 0; i < Cells; ++i) {
        const int left = layout.cellLeft(i, Cells), right = layout.cellLeft(i + 1, Cells);
        const int inset = (right - left) / 8;
        // With 25 cells firstLevel can be at most 231, which ends at 255.
        const int v = firstLevel + i;
        fill(surface, left + inset, top, right - inset, bottom, raster::rgb(v, v, v));
        label(surface, layout, left, right, bottom, labelBottom, std::to_string(v), labels);
    }
}

} // namespace

// Solves (v / 255)^gamma = 0.5 for v, rounded to nearest: gamma 2.2 gives 255 * 0.7297, so 186.
// Gamma must not be zero.
int halfLightLevel(double gamma) { return int(std::lround(255 * std::pow(0.5, 1 / gamma))); }

void renderGamma(raster::Surface &surface)
{
    const GammaLayout layout(surface);
    constexpr std::array<std::array<bool, 3>, 4> Bands{
        {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}}};
    for (int band = 0; band < 4; ++band)
        drawGammaBand(surface, layout, band, Bands[std::size_t(band)]);
    drawLevelSteps(surface, layout, 25, 0);
    fill(surface, 0, layout.row(28), layout.width(), layout.height(), raster::White);
    drawLevelSteps(surface, layout, 29, 231);
}

} // namespace rastly::patterns
