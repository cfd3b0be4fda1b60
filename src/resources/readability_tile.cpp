#include "readability_tile.h"

#include <string_view>

namespace rastly::resources {

namespace {

struct Glyph {
    char letter;
    std::string_view rows[5]; // '1' a white pixel
};

constexpr Glyph Glyphs[] = {
    {'1', {"010", "110", "010", "010", "111"}}, {'P', {"110", "101", "110", "100", "100"}},
    {'I', {"111", "010", "010", "010", "111"}}, {'X', {"101", "101", "010", "101", "101"}},
    {'E', {"111", "100", "110", "100", "111"}}, {'L', {"10", "10", "10", "10", "11"}},
    {'T', {"111", "010", "010", "010", "010"}}, {'Y', {"101", "101", "010", "010", "010"}},
};

const Glyph &glyph(char letter)
{
    for (const Glyph &g : Glyphs)
        if (g.letter == letter)
            return g;
    return Glyphs[0];
}

constexpr std::string_view Text = "1PIXELTYPE";
constexpr int Lefts[] = {1, 6, 10, 14, 18, 22, 26, 30, 34, 38};
constexpr int Repeat = 43;
constexpr int LineBShift = 21;

} // namespace

raster::Surface readabilityTile()
{
    using raster::PointF;
    raster::Surface tile(ReadabilityTileWidth, ReadabilityTileHeight);
    // Line A in rows 0..4: the text twice, 43 pixels apart.
    bool lineA[5][ReadabilityTileWidth] = {};
    for (int copy = 0; copy < 2; ++copy)
        for (std::size_t i = 0; i < Text.size(); ++i) {
            const Glyph &g = glyph(Text[i]);
            for (int row = 0; row < 5; ++row)
                for (std::size_t col = 0; col < g.rows[row].size(); ++col)
                    if (g.rows[row][col] == '1')
                        lineA[row][Lefts[i] + copy * Repeat + int(col)] = true;
        }
    // Line B is line A moved 21 pixels left, round the tile; lines A and B alternate every six
    // rows, the sixth row of each band black.
    for (int band = 0; band < 4; ++band) {
        const int top = band * 6, shift = band % 2 == 0 ? 0 : LineBShift;
        for (int row = 0; row < 5; ++row)
            for (int x = 0; x < ReadabilityTileWidth; ++x)
                if (lineA[row][(x + shift) % ReadabilityTileWidth])
                    tile.setPixel({float(x), float(top + row)}, raster::White);
    }
    tile.takeChangedRect();
    return tile;
}

} // namespace rastly::resources
