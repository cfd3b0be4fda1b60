#include "motion.h"

#include "raster/pixel_digits.h"
#include "raster/surface_text.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <algorithm>
#include <string>

namespace rastly::patterns {

namespace {

int row(int k, int height) { return int(std::int64_t(k) * height / 32); }
int barWidth(int height) { return 8 * std::max(1, height / 480); }
int digitScale(int height) { return 2 * std::max(1, height / 480); }
int lineTop(int line, int height) { return row(15, height) + line * 10 * digitScale(height); }

// One row of each kind, the pattern from column 0 for the width and one period more: the bars,
// and the checkerboard's rows that start white and black.
raster::Surface patternRows(int width, int height)
{
    const int b = barWidth(height);
    raster::Surface rows(width + 4 * b, 3);
    for (int x = 0; x < rows.width(); ++x) {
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
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(7 * digitScale(h));
    font.setStyleStrategy(QFont::NoAntialias);
    for (int line = 0; line < 2; ++line)
        raster::drawText(surface, {w / 8, lineTop(line, h)}, QCoreApplication::translate("MotionReadout", Labels[line]),
                         font, raster::rgb(160, 160, 160));
    drawMotionFrame(surface, surface.bounds(), w, h, speed, {0, std::nullopt, 0});
}

void drawMotionFrame(raster::Surface &pixels, const raster::Rect &band, int width, int height, int speed,
                     const FrameInput &input)
{
    const raster::Point origin{band.left, band.top};
    const int scale = digitScale(height);
    const std::string values[] = {std::to_string(speed),
                                  input.report ? std::to_string(input.report->framesMissed) : std::string()};
    for (int line = 0; line < 2; ++line) {
        const int top = lineTop(line, height);
        pixels.filledBox({float(width / 2 - origin.x), float(top - origin.y)},
                         {float(width - 1 - origin.x), float(top + raster::pixelDigitsHeight(scale) - 1 - origin.y)},
                         raster::Black);
        raster::drawPixelDigits(pixels, {width / 2 - origin.x, top - origin.y}, values[line], scale, raster::White);
    }
    const int b = barWidth(height);
    const int shift = int(input.refresh % (4 * b) * speed % (4 * b));
    drawBands(pixels, origin, patternRows(width, height), 18, width, height, shift);
}

} // namespace rastly::patterns
