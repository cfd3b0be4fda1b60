#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QString>

namespace rastly::display {

// The measuring crosshair's arithmetic, in display pixels: W x H is the display, (x, y) the
// point of the first vertical and horizontal lines; the others are their mirror images.

// The readout's lines ("M=" only while a free drag goes on), separated by line breaks.
QString crosshairReadoutText(double x, double y, int w, int h, bool withPoint);

// The readout's size in its own pixels, room for its three lines at their longest on a W x H
// display, whichever of the screen's sides is the longer.
QSize crosshairReadoutSize(const QFontMetrics &metrics, int w, int h);

// Where the readout of the given size goes: inside the lines' rectangle at its lower right.
QPoint crosshairReadoutPosition(double x, double y, int w, int h, QSize readout);

// The point that the symmetric (Shift) drag puts the crosshair at for the mouse at (x, y):
// the same share of the screen's width and height, whichever quadrant the mouse is in.
std::pair<float, float> symmetricCrosshairPoint(int x, int y, int w, int h);

// The readout after the button is released: the "M=" line emptied, the others kept in place.
QString readoutAfterDrag(const QString &readout);

} // namespace rastly::display
