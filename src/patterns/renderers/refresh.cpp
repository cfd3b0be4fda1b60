/*
 * Draws the refresh picture and its successive frames. renderRefresh() clears the surface, draws
 * the fixed labels and calls drawRefreshFrame() for the starting state; later calls repaint the
 * values, cells and field from a FrameInput. The refresh number picks both the lit cell and the
 * field's colour, so a frame depends on no earlier one. Coordinates are worked out for the screen
 * and moved by the band's origin when drawn.
 */
#include "refresh.h"

#include "paced_readout.h"

#include "raster/surface_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace rastly::patterns {

namespace {

using raster::Colour;
using raster::rgb;

constexpr Colour CellGrey = rgb(48, 48, 48);
constexpr Colour Magenta = rgb(255, 0, 255);
constexpr Colour Green = rgb(0, 255, 0);

int row(int k, int height) { return int(std::int64_t(k) * height / 32); }
PacedReadout readoutOf(int width, int height) { return {width, height, row(4, height)}; }

// Fills columns left..right - 1 of rows top..bottom - 1 of the screen, on pixels whose top left
// is at origin; nothing when empty.
void fill(raster::Surface &pixels, raster::Point origin, int left, int top, int right, int bottom, Colour colour)
{
    if (right <= left || bottom <= top)
        return;
    // The box takes inclusive corners, so the exclusive right and bottom lose one.
    pixels.filledBox({float(left - origin.x), float(top - origin.y)},
                     {float(right - 1 - origin.x), float(bottom - 1 - origin.y)}, colour);
}

std::string decimals(double value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

int cellCount(const FrameInput &input)
{
    const double hz = input.report ? input.report->measuredHz : input.claimedHz;
    // The lower limit keeps the count usable as a divisor and modulus when the rate is 0 or
    // unknown; 59.94 gives 60 cells.
    return std::clamp(int(std::lround(hz)), 1, 1000);
}

} // namespace

// The rectangle is inclusive: at width 640 it runs from column 160 to 479.
raster::Rect refreshBand(int width, int height)
{
    return {width / 4, row(4, height), width * 3 / 4 - 1, row(28, height) - 1};
}

void renderRefresh(raster::Surface &surface)
{
    const int w = surface.width(), h = surface.height();
    surface.clear();
    static const char *const Labels[] = {
        QT_TRANSLATE_NOOP("RefreshReadout", "Measured (Hz)"), QT_TRANSLATE_NOOP("RefreshReadout", "Mode claims (Hz)"),
        QT_TRANSLATE_NOOP("RefreshReadout", "Frames shown"), QT_TRANSLATE_NOOP("RefreshReadout", "Frames missed"),
        QT_TRANSLATE_NOOP("RefreshReadout", "Worst gap (ms)")};
    readoutOf(w, h).drawLabels(surface, "RefreshReadout", Labels);
    // No report and a claimed rate of 0 leave all five values blank.
    drawRefreshFrame(surface, surface.bounds(), w, h, {0, std::nullopt, 0});
}

void drawRefreshFrame(raster::Surface &pixels, const raster::Rect &band, int width, int height, const FrameInput &input)
{
    const raster::Point origin{band.left, band.top};
    const int left = width / 4, right = width * 3 / 4;
    // The readout's values, on black.
    std::array<std::string, 5> values;
    // The order must match Labels in renderRefresh(). The second value does not depend on a
    // report, so it is filled in separately below.
    if (input.report)
        values = {decimals(input.report->measuredHz), "", std::to_string(input.report->framesShown),
                  std::to_string(input.report->framesMissed), decimals(input.report->worstGapMs)};
    if (input.claimedHz > 0)
        values[1] = decimals(input.claimedHz);
    const PacedReadout readout = readoutOf(width, height);
    for (int line = 0; line < 5; ++line)
        readout.drawValue(pixels, origin, line, values[std::size_t(line)], right);
    // The cells, one lit.
    const int cells = cellCount(input), lit = int(input.refresh % cells);
    const int cellsTop = row(12, height), cellsBottom = row(14, height);
    for (int i = 0; i < cells; ++i) {
        // Both edges come from the same formula, so neighbours meet exactly: 60 cells on 320
        // pixels are 5, 5 and 6 wide in turn. With more cells than pixels some are empty, and
        // fill() skips them.
        const int cellLeft = left + int(std::int64_t(i) * (right - left) / cells);
        const int cellRight = left + int(std::int64_t(i + 1) * (right - left) / cells);
        const bool gap = cellRight - cellLeft >= 3;
        fill(pixels, origin, cellLeft, cellsTop, cellRight - (gap ? 1 : 0), cellsBottom,
             i == lit ? raster::White : CellGrey);
        // The gap is painted because cell edges move when the count changes, for instance from the
        // claimed to the measured rate.
        if (gap)
            fill(pixels, origin, cellRight - 1, cellsTop, cellRight, cellsBottom, raster::Black);
    }
    fill(pixels, origin, left, row(16, height), right, row(28, height), input.refresh % 2 == 0 ? Magenta : Green);
}

void drawRefreshWithoutFeedback(raster::Surface &surface)
{
    const QString text = QCoreApplication::translate(
        "RefreshReadout", "The window system reports no presentation times: nothing is measured.");
    // Row 29 is below refreshBand(), which ends before row 28, so frames drawn in that band leave
    // this line alone.
    raster::drawText(surface, {surface.width() / 8, row(29, surface.height())}, text,
                     readoutOf(surface.width(), surface.height()).font(), raster::White);
}

} // namespace rastly::patterns
