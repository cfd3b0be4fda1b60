/*
 * Draws a still reference and a copy of it that moves with the refresh count. Both come from
 * patternRows(), three one-pixel-high rows that drawBands() copies down the screen from a shifted
 * starting column. renderMotion() paints the whole picture once and ends with a first frame;
 * drawMotionFrame() then repaints the readout and the moving copy, taking its position from the
 * input alone.
 */
#include "motion.h"

#include "paced_readout.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace rastly::patterns {

namespace {

int row(int k, int height) { return int(std::int64_t(k) * height / 32); }
int barWidth(int height) { return 8 * std::max(1, height / 480); }
PacedReadout readoutOf(int width, int height) { return {width, height, row(15, height)}; }

// One row of each kind, the pattern from column 0 for the width and one period more: the bars,
// and the checkerboard's rows that start white and black.
raster::Surface patternRows(int width, int height)
{
    const int b = barWidth(height);
    // The extra period of 4b columns lets a copy start at any shift, up to 4b - 1, and still find
    // width columns to read.
    raster::Surface rows(width + 4 * b, 3);
    for (int x = 0; x < rows.width(); ++x) {
        // With b = 8, columns 0 to 7 are a white bar and 8 to 15 are not; blocks are twice as
        // wide, so 0 to 15 are white in row 1 and 16 to 31 in row 2.
        const bool bar = x % (2 * b) < b;
        const bool block = x / (2 * b) % 2 == 0;
        if (bar)
            rows.setPixel({float(x), 0}, raster::White);
        if (block)
            rows.setPixel({float(x), 1}, raster::White);
        else
            rows.setPixel({float(x), 2}, raster::White);
    }
    return rows;
}

// The two bands from y(k) to y(k + 12), shifted right, onto pixels whose top left is origin.
void drawBands(raster::Surface &pixels, raster::Point origin, const raster::Surface &rows, int k, int width, int height,
               int shift)
{
    const int b = barWidth(height);
    // Moving right means reading from further left, wrapped into one period: with b = 8 and shift
    // 5 it starts at 27, so column 5 reads 32, the start of a period. The outer modulo turns 32
    // into 0 for no shift.
    const int from = (4 * b - shift % (4 * b)) % (4 * b);
    const int top = row(k, height), middle = row(k + 6, height), bottom = row(k + 12, height);
    for (int y = top; y < bottom; ++y) {
        const int kind = y < middle ? 0 : ((y - middle) / (2 * b) % 2 == 0 ? 1 : 2);
        pixels.blockCopy({-origin.x, y - origin.y}, width, 1, rows, {from, kind}, raster::CopyMode::Plain);
    }
}

} // namespace

raster::Rect motionBand(int width, int height) { return {0, row(15, height), width - 1, row(30, height) - 1}; }

void renderMotion(raster::Surface &surface, int speed)
{
    const int w = surface.width(), h = surface.height();
    surface.clear();
    const raster::Surface rows = patternRows(w, h);
    drawBands(surface, {0, 0}, rows, 2, w, h, 0);
    static const char *const Labels[] = {QT_TRANSLATE_NOOP("MotionReadout", "Speed (px/frame)"),
                                         QT_TRANSLATE_NOOP("MotionReadout", "Jumps")};
    readoutOf(w, h).drawLabels(surface, "MotionReadout", Labels);
    drawMotionFrame(surface, surface.bounds(), w, h, speed, {0, std::nullopt, 0});
}

void drawMotionFrame(raster::Surface &pixels, const raster::Rect &band, int width, int height, int speed,
                     const FrameInput &input)
{
    const raster::Point origin{band.left, band.top};
    const std::string values[] = {std::to_string(speed),
                                  input.report ? std::to_string(input.report->framesMissed) : std::string()};
    const PacedReadout readout = readoutOf(width, height);
    for (int line = 0; line < 2; ++line)
        readout.drawValue(pixels, origin, line, values[line], width);
    const int b = barWidth(height);
    // Reducing the refresh first keeps the product small without changing the result: with b = 8,
    // refresh 100 and speed 3, 100 becomes 4 and the shift is 12, as 300 mod 32 is.
    const int shift = int(input.refresh % (4 * b) * speed % (4 * b));
    drawBands(pixels, origin, patternRows(width, height), 18, width, height, shift);
}

} // namespace rastly::patterns
