#pragma once

#include "surface.h"

#include <span>
#include <vector>

namespace rastly::raster {

// The pixels of a surface under things painted over it for a while (the crosshair's lines
// and readout over a presented frame), kept so that they can be put back when those go.
class SavedUnder {
public:
    // Puts back what was kept, then keeps the pixels of the areas as they are now.
    void save(Surface &surface, std::span<const Rect> areas);
    // Puts back what was kept and keeps nothing more.
    void restore(Surface &surface);
    // Forgets what was kept, for a surface made anew.
    void forget() { m_kept.clear(); }

private:
    struct Kept {
        Point at;
        Surface pixels;
    };
    std::vector<Kept> m_kept;
};

} // namespace rastly::raster
