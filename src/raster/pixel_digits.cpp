/*
 * Measures and paints number labels from a built-in table of glyph shapes, without any font. Both
 * functions look characters up through glyphOf and place the same gap between glyphs, so a
 * measured width fits what is drawn from the same text and scale. Painting goes through the
 * surface's filledBox, so its clipping and current draw mode apply.
 */
#include "pixel_digits.h"

#include <array>

namespace rastly::raster {

namespace {

struct Glyph {
    int width;
    // Each string must have at least width characters, since drawing indexes it up to there.
    std::array<const char *, 7> rows;
};

const Glyph *glyphOf(char c)
{
    static const std::array<Glyph, 10> Digits{{
        {5, {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {5, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {5, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {5, {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
        {5, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {5, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {5, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {5, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {5, {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {5, {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    }};
    static const Glyph Point{1, {".", ".", ".", ".", ".", ".", "#"}};
    if (c >= '0' && c <= '9')
        return &Digits[std::size_t(c - '0')];
    return c == '.' ? &Point : nullptr;
}

} // namespace

int pixelDigitsWidth(std::string_view text, int scale)
{
    // The gap is counted before every glyph but the first, so none trails. "12.5" gives 5 + 6 + 2
    // + 6 = 19 blocks, 38 pixels at scale 2.
    int blocks = 0;
    for (const char c : text)
        if (const Glyph *glyph = glyphOf(c))
            blocks += (blocks > 0 ? 1 : 0) + glyph->width;
    return blocks * scale;
}

void drawPixelDigits(Surface &surface, Point topLeft, std::string_view text, int scale, Colour colour)
{
    int left = topLeft.x;
    for (const char c : text) {
        const Glyph *glyph = glyphOf(c);
        if (!glyph)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < glyph->width; ++column) {
                if (glyph->rows[std::size_t(row)][column] != '#')
                    continue;
                const float x = float(left + column * scale), y = float(topLeft.y + row * scale);
                // Both corners are inclusive, hence scale - 1: at scale 3 a block at x = 10 covers
                // 10 to 12. Blocks never overlap, so exclusive-or flips each pixel once.
                surface.filledBox({x, y}, {x + float(scale - 1), y + float(scale - 1)}, colour);
            }
        left += (glyph->width + 1) * scale;
    }
}

} // namespace rastly::raster
