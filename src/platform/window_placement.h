#pragma once

class QWidget;

namespace rastly::platform {

// Places a top-level window centred across the primary screen and a quarter of the free
// height down, by its outer size (frame included, where the window manager gives one, also
// before the window is first shown).
void placeCentredAQuarterDown(QWidget &window);

} // namespace rastly::platform
