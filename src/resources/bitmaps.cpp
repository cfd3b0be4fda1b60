/*
 * Decodes XPM arrays compiled into the program into new images on each call, the panel's pieces as
 * opaque 32-bit pixels.
 */
#include "bitmaps.h"

#include "bitmaps/program_icon.xpm"
#include "bitmaps/screw_head_bottom_right.xpm"
#include "bitmaps/screw_head_top_left.xpm"
#include "bitmaps/test_strip.xpm"

namespace rastly::resources {

QImage testStripBitmap() { return QImage(test_strip_xpm).convertToFormat(QImage::Format_RGB32); }

QImage screwHeadBitmap(ScrewHead which)
{
    return QImage(which == ScrewHead::TopLeft ? screw_head_top_left_xpm : screw_head_bottom_right_xpm)
        .convertToFormat(QImage::Format_RGB32);
}

// Not converted to RGB32, which has no alpha and would lose the transparent pixels.
QIcon programIcon() { return QIcon(QPixmap::fromImage(QImage(program_icon_xpm))); }

} // namespace rastly::resources
