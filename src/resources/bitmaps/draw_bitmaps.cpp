// Draws the program's bitmaps and writes them as XPM files into the folder given on the
// command line. The XPM files are the program's resources; run this (the regenerate-bitmaps
// target) after changing a drawing here, or edit the XPM text directly.
#include "raster/surface.h"
#include "resources/standard_colours.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using rastly::raster::Colour;
using rastly::raster::PointF;
using rastly::raster::Surface;
using rastly::resources::standardColour;

// Standard colour indices used below.
enum : int {
    Black = 0,
    DarkRed = 4,
    DarkGreen = 2,
    DarkBlue = 1,
    LightGrey = 7,
    Grey = 8,
    Blue = 9,
    Green = 10,
    Cyan = 11,
    Red = 12,
    Magenta = 13,
    Yellow = 14,
    White = 15
};
// Marks a pixel left transparent in the icon: no colour of the standard table.
constexpr Colour Transparent = rastly::raster::rgb(1, 2, 3);

Colour c(int index) { return standardColour(index); }

void box(Surface &s, int x1, int y1, int x2, int y2, int colour)
{
    s.filledBox({float(x1), float(y1)}, {float(x2), float(y2)}, c(colour));
}

void line(Surface &s, int x1, int y1, int x2, int y2, int colour)
{
    s.line({float(x1), float(y1)}, {float(x2), float(y2)}, c(colour));
}

// The miniature screen of a tile: 26 x 18 pixels from (x, y).
void miniature(Surface &s, int test, int x, int y)
{
    const int r = x + 25, b = y + 17;
    switch (test) {
    case 1: // dithered red, green and blue fields
        for (int py = y; py <= b; ++py)
            for (int px = x; px <= r; ++px) {
                const int field = (px - x) * 3 / 26;
                const bool bright = (px + py) % 2 == 0;
                const int full[] = {Red, Green, Blue}, half[] = {DarkRed, DarkGreen, DarkBlue};
                s.setPixel({float(px), float(py)}, c(bright ? full[field] : half[field]));
            }
        break;
    case 2: // white dots on black
        box(s, x, y, r, b, Black);
        for (int py = y + 1; py <= b; py += 4)
            for (int px = x + 1; px <= r; px += 4)
                s.setPixel({float(px), float(py)}, c(White));
        break;
    case 3: // a white line grid
        box(s, x, y, r, b, Black);
        for (int px = x + 2; px <= r; px += 5)
            line(s, px, y, px, b, White);
        for (int py = y + 1; py <= b; py += 4)
            line(s, x, py, r, py, White);
        break;
    case 4: // five white circles
        box(s, x, y, r, b, Black);
        s.circle({float(x + 12.5), float(y + 8.5)}, 7, c(White));
        for (const auto &[cx, cy] : {std::pair{x + 3, y + 3}, {r - 3, y + 3}, {x + 3, b - 3}, {r - 3, b - 3}})
            s.circle({float(cx), float(cy)}, 2, c(White));
        break;
    case 5: // a diagonal grey-scale ramp
        for (int py = y; py <= b; ++py)
            for (int px = x; px <= r; ++px) {
                const int greys[] = {Black, Grey, LightGrey, White};
                s.setPixel({float(px), float(py)}, c(greys[((px - x) + (py - y)) * 4 / 44]));
            }
        break;
    case 6: // horizontal white lines
        box(s, x, y, r, b, Black);
        for (int py = y; py <= b; py += 2)
            line(s, x, py, r, py, White);
        break;
    case 7: // three lines of tiny black type on white
        box(s, x, y, r, b, White);
        for (int row = 0; row < 3; ++row) {
            const int top = y + 2 + row * 6;
            // Words of "letters" two or three pixels wide, one pixel apart, spaces between words.
            int px = x + 2 + (row % 2);
            for (int letter = 0; px + 1 <= r - 2; ++letter) {
                const int width = 2 + (letter * 7 + row * 3) % 2;
                if ((letter + row) % 4 == 3) {
                    px += 2;
                    continue;
                }
                box(s, px, top + ((letter + row) % 3 == 0 ? 0 : 1), std::min(px + width - 1, r - 2), top + 3, Black);
                px += width + 1;
            }
        }
        break;
    case 8: { // vertical colour bars
        const int bars[] = {Magenta, Red, Yellow, Green, Cyan, Blue};
        for (int i = 0; i < 26; ++i)
            line(s, x + i, y, x + i, b, bars[std::min(i * 6 / 26, 5)]);
        break;
    }
    }
}

Surface testStrip()
{
    Surface s(279, 26);
    box(s, 0, 0, 278, 25, Grey);
    for (int test = 1; test <= 8; ++test) {
        const int x = (test - 1) * 35;
        const int r = std::min(x + 33, 278);
        // A raised grey tile with a sunken screen in it.
        box(s, x, 0, r, 25, LightGrey);
        line(s, x, 0, r, 0, White);
        line(s, x, 0, x, 25, White);
        line(s, x, 25, r, 25, Black);
        line(s, r, 0, r, 25, Black);
        line(s, x + 3, 3, x + 30, 3, Grey);
        line(s, x + 3, 3, x + 3, 22, Grey);
        line(s, x + 3, 22, x + 30, 22, White);
        line(s, x + 30, 3, x + 30, 22, White);
        miniature(s, test, x + 4, 4);
    }
    return s;
}

// A round screw head with a slot at the given angle, on the grey of the panel's face.
Surface screwHead(double slotDegrees)
{
    Surface s(16, 16);
    const double cx = 7.5, cy = 7.5;
    const double angle = slotDegrees * M_PI / 180;
    const double ux = std::cos(angle), uy = std::sin(angle);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::hypot(dx, dy);
            int colour = Grey;
            if (d <= 7.0) {
                colour = LightGrey;
                if (d > 5.8)
                    colour = dx + dy < 0 ? White : Black;
                // Distance from the slot's centre line, and along it.
                const double across = std::abs(dx * uy - dy * ux);
                const double along = std::abs(dx * ux + dy * uy);
                if (along <= 5.0 && across <= 1.2)
                    colour = (dx * uy - dy * ux) < 0 ? Black : Grey;
            }
            s.setPixel({float(x), float(y)}, c(colour));
        }
    }
    return s;
}

// A monitor showing colour bars with a small test card in the middle, a keyboard below it.
Surface programIcon()
{
    Surface s(32, 32);
    s.filledBox({0, 0}, {31, 31}, Transparent);
    // Cabinet and screen.
    box(s, 2, 1, 29, 21, LightGrey);
    s.frameBox({2, 1}, {29, 21}, c(Black));
    line(s, 3, 2, 28, 2, White);
    line(s, 3, 2, 3, 20, White);
    line(s, 4, 20, 28, 20, Grey);
    line(s, 28, 3, 28, 20, Grey);
    box(s, 5, 4, 26, 18, Black);
    const int bars[] = {White, Yellow, Cyan, Green, Magenta, Red, Blue};
    for (int i = 0; i < 21; ++i)
        line(s, 6 + i, 5, 6 + i, 17, bars[i / 3]);
    // The test card: a white square with a black circle and cross.
    box(s, 11, 6, 19, 14, White);
    s.circle({15, 10}, 3, c(Black));
    line(s, 15, 7, 15, 13, Black);
    line(s, 12, 10, 18, 10, Black);
    // Stand.
    box(s, 12, 22, 19, 23, Grey);
    box(s, 9, 24, 22, 24, Black);
    // Keyboard.
    box(s, 1, 26, 30, 30, LightGrey);
    s.frameBox({1, 26}, {30, 30}, c(Black));
    for (int row = 27; row <= 29; row += 2)
        for (int x = 3; x <= 28; x += 2)
            s.setPixel({float(x), float(row)}, c(Grey));
    line(s, 9, 29, 22, 29, Grey);
    return s;
}

bool writeXpm(const std::string &path, const std::string &name, const Surface &s)
{
    // One character per colour: the standard table's index in hex, a space for transparent.
    std::ofstream out(path);
    out << "/* XPM */\n/* " << name << ": made by draw_bitmaps.cpp; editable as text. */\n";
    out << "static const char *const " << name << "_xpm[] = {\n";
    out << "\"" << s.width() << " " << s.height() << " 17 1\",\n";
    out << "\"  c None\",\n";
    for (int i = 0; i < 16; ++i) {
        char line[32];
        const Colour col = c(i);
        std::snprintf(line, sizeof line, "\"%x c #%02X%02X%02X\",\n", i, col & 0xFF, col >> 8 & 0xFF, col >> 16 & 0xFF);
        out << line;
    }
    for (int y = 0; y < s.height(); ++y) {
        out << '"';
        for (int x = 0; x < s.width(); ++x) {
            char letter = ' ';
            for (int i = 0; i < 16; ++i)
                if (s.pixel(x, y) == c(i))
                    letter = "0123456789abcdef"[i];
            out << letter;
        }
        out << (y + 1 < s.height() ? "\",\n" : "\"\n");
    }
    out << "};\n";
    return bool(out);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_bitmaps FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = writeXpm(folder + "/test_strip.xpm", "test_strip", testStrip()) &&
                         writeXpm(folder + "/screw_head_top_left.xpm", "screw_head_top_left", screwHead(45)) &&
                         writeXpm(folder + "/screw_head_bottom_right.xpm", "screw_head_bottom_right", screwHead(-30)) &&
                         writeXpm(folder + "/program_icon.xpm", "program_icon", programIcon());
    return written ? 0 : 1;
}
