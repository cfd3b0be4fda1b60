#pragma once

#include <QLine>
#include <QRect>
#include <QSize>

#include <array>

namespace rastly::panel {

// The panel's design width in pixels; any other width selects the scaled layout.
constexpr int DesignClientWidth = 345;

// Where the panel's controls sit as laid out, in pixels, for a screen of the given logical DPI:
// the window is laid out in twips, 1440 to the logical inch.
struct PanelLayout {
    double twipsPerPixel = 15;
    bool scaled = false;
    QSize client;
    QRect picture1; // the strip as laid out, before it takes its bitmap's size
    QRect combo1;
    QRect command1, command2, command3;
    QRect picture2, picture3, picture4;
    // Inside Picture4.
    QRect command4, check2;
    std::array<QRect, 3> check1, option1;
    std::array<QLine, 2> line1;
};

PanelLayout panelLayoutFor(int logicalDpi);

} // namespace rastly::panel

namespace rastly::panel {

// Places of the scaled layout that do not follow from the twips.
namespace scaled {
constexpr QLine Line1[2] = {QLine(120, 130, 311, 130), QLine(311, 106, 311, 131)};
constexpr int SecondRowTop = 22; // Check1(1) and Option1(1)
constexpr QPoint Strip(77, 72);
constexpr QPoint Picture2(406, 216);
constexpr QPoint Picture3(9, 9);
} // namespace scaled

} // namespace rastly::panel
