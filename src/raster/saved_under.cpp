/*
 * Sets aside copies of chosen areas of a surface and later puts them back in place. Saving begins
 * with a restore, so that the new copies do not take in what was painted over the old areas.
 */
#include "saved_under.h"

namespace rastly::raster {

void SavedUnder::save(Surface &surface, std::span<const Rect> areas)
{
    restore(surface);
    for (const Rect &wanted : areas) {
        const Rect area = wanted.intersected(surface.bounds());
        if (area.isEmpty())
            continue;
        Surface pixels(area.width(), area.height());
        pixels.blockCopy({0, 0}, area.width(), area.height(), surface, {area.left, area.top}, CopyMode::Plain);
        m_kept.push_back({{area.left, area.top}, std::move(pixels)});
    }
}

void SavedUnder::restore(Surface &surface)
{
    // Every area was kept before anything covered it, so overlapping ones agree.
    for (const Kept &kept : m_kept)
        surface.blockCopy(kept.at, kept.pixels.width(), kept.pixels.height(), kept.pixels, {0, 0}, CopyMode::Plain);
    // Emptied, so that a second restore does not put old pixels over newer ones.
    m_kept.clear();
}

} // namespace rastly::raster
