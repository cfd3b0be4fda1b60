#pragma once

#include <QIcon>
#include <QImage>

namespace rastly::resources {

// The control panel's strip of eight test tiles, 279 x 26, tile k from x = (k - 1) * 35.
QImage testStripBitmap();

// The 16 x 16 screw heads of the panel's corners; they differ in the slot's angle.
enum class ScrewHead { TopLeft, BottomRight };
QImage screwHeadBitmap(ScrewHead which);

// The program's 32 x 32 icon: a monitor with colour bars and a test card, a keyboard below.
QIcon programIcon();

} // namespace rastly::resources
