#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace rastly::desktop {

// The frame the window manager puts round a top-level window, once it is shown, or asked for
// before; none without a window manager.
QMargins frameMarginsOf(QWidget &window);

// Puts a top-level window's frame (of the given margins), its outer top-left corner, at the
// point of the screen.
void placeFrameAt(QWidget &window, QPoint outerTopLeft, QMargins frame);

// Places a top-level window centred across its screen and a quarter of the free
// height down, by its outer size (frame included, where the window manager gives one, also
// before the window is first shown).
void placeCentredAQuarterDown(QWidget &window);

// Moves a top-level window's place onto the screen the window is on, where the window system
// took it without the program's knowing (a Wayland compositor moving it to another output):
// Qt puts a window that shows again on the screen of its last known place.
void keepPlaceOnItsScreen(QWidget &window);

} // namespace rastly::desktop
