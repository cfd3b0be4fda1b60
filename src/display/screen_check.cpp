/*
 * Builds the translated texts for a screen that is too small and for one the desktop resamples.
 */
#include "screen_check.h"

#include "patterns/shared_settings.h"

#include <QCoreApplication>

#include <cmath>

namespace rastly::display {

QString screenTooSmallMessage()
{
    return QCoreApplication::translate("ScreenCheck", "\nSorry, %1 needs at least\nVGA(640x480) resolution to run.\n")
        .arg(patterns::AppShortName);
}

// The sizes are compared in pixels, and both differences must stay below the scale. For example,
// 2559 x 1440 drawn for a screen of 2560 x 1440 at scale 3 misses by 1 and 0 and takes the first
// text; 3414 x 1920 drawn for it at scale 2 misses by 854 in width and takes the second.
QString resampledScreenMessage(QSize drawn, QSize output, qreal scale)
{
    // At a whole scale a window's size is whole in the desktop's units, so a screen size that
    // the scale does not divide is missed by less than the scale; a fraction misses it by more.
    const bool wholeScale =
        std::abs(drawn.width() - output.width()) < scale && std::abs(drawn.height() - output.height()) < scale;
    // The macro only marks the literal for translation; translate() below looks it up, so the
    // context must be the same in both.
    const char *const text =
        wholeScale ? QT_TRANSLATE_NOOP("ScreenCheck",
                                       "This screen has %1 x %2 pixels, and its scale of %5 does not divide them: a "
                                       "window there can only be %3 x %4 pixels, which the desktop resizes to the "
                                       "screen. One pattern pixel is then not one pixel of the screen, and fine "
                                       "patterns show false stripes.\n\nFor exact patterns, set this screen's scale "
                                       "to 100 %, or give it a resolution that the scale divides, in the desktop's "
                                       "display settings.")
                   : QT_TRANSLATE_NOOP("ScreenCheck",
                                       "This screen has %1 x %2 pixels, but the desktop scales it by a fraction: "
                                       "Rastly draws its patterns at %3 x %4 and the desktop resizes them to the "
                                       "screen. One pattern pixel is then not one pixel of the screen, and fine "
                                       "patterns show false stripes.\n\nFor exact patterns, set this screen's scale "
                                       "to 100 % or 200 % in the desktop's display settings.");
    // arg() fills the lowest marker left, so these calls must keep the order of %1 to %4. Only the
    // whole-scale text has a %5.
    const QString message = QCoreApplication::translate("ScreenCheck", text)
                                .arg(output.width())
                                .arg(output.height())
                                .arg(drawn.width())
                                .arg(drawn.height());
    return wholeScale ? message.arg(scale) : message;
}

} // namespace rastly::display
