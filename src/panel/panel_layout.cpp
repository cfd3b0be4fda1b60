/*
 * Converts the panel's twip design into pixel places for one logical DPI, and decides from the
 * resulting width whether the scaled layout applies.
 */
#include "panel_layout.h"

#include <cmath>

namespace rastly::panel {

namespace {

struct Twips {
    int left, top, width, height;
};

// Rounds to the nearest pixel: at 96 DPI a pixel is 15 twips, so 495 twips become 33.
int inPixels(int twips, double twipsPerPixel) { return int(std::lround(twips / twipsPerPixel)); }

// Width and height are rounded on their own, so equal sizes in twips stay equal in pixels wherever
// the controls sit.
QRect inPixels(Twips t, double tpp)
{
    return QRect(inPixels(t.left, tpp), inPixels(t.top, tpp), inPixels(t.width, tpp), inPixels(t.height, tpp));
}

QPoint inPixels(int x, int y, double tpp) { return QPoint(inPixels(x, tpp), inPixels(y, tpp)); }

} // namespace

PanelLayout panelLayoutFor(int logicalDpi)
{
    PanelLayout l;
    l.twipsPerPixel = 1440.0 / logicalDpi;
    const double tpp = l.twipsPerPixel;
    const QRect client = inPixels({0, 0, 5175, 2895}, tpp);
    l.client = client.size();
    // At 96 DPI, 5175 / 15 is exactly 345 and the layout is normal. At 120 DPI, 5175 / 12 = 431.25
    // rounds to 431, which selects the scaled one.
    l.scaled = l.client.width() != DesignClientWidth;

    l.testStrip = inPixels({495, 825, 4185, 390}, tpp);
    l.testList = inPixels({1440, 1275, 2295, 300}, tpp);
    l.helpButton = inPixels({495, 1275, 690, 300}, tpp);
    l.hideButton = inPixels({3990, 1275, 690, 300}, tpp);
    l.powerButton = inPixels({540, 2085, 690, 330}, tpp);
    l.optionArea = inPixels({1560, 1740, 3135, 825}, tpp);
    l.shiftButton = inPixels({195, 345, 615, 315}, tpp);
    l.modeCheck = inPixels({75, 375, 900, 255}, tpp);
    l.optionChecks = {inPixels({1020, 15, 1890, 255}, tpp), inPixels({1020, 285, 1590, 240}, tpp),
                      inPixels({1020, 525, 1890, 255}, tpp)};
    l.optionButtons = {inPixels({1020, 15, 810, 255}, tpp), inPixels({1020, 270, 945, 255}, tpp),
                       inPixels({1020, 525, 705, 255}, tpp)};
    l.aboutScrew = inPixels({4800, 2520, 240, 240}, tpp);
    l.sourceScrew = inPixels({135, 135, 240, 240}, tpp);
    // Derived from the list's rectangle: 1440 + 2295 = 3735 is its right edge and 1275 + 300 =
    // 1575 its lower edge.
    l.listEdges = {QLine(inPixels(1440, 1575, tpp), inPixels(3735, 1575, tpp)),
                   QLine(inPixels(3735, 1575, tpp), inPixels(3735, 1260, tpp))};
    return l;
}

} // namespace rastly::panel
