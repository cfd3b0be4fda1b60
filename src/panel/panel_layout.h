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
    QRect testStrip; // as laid out, before it takes its bitmap's size
    QRect testList;
    QRect powerButton, helpButton, hideButton;
    QRect aboutScrew, sourceScrew, optionArea;
    // Inside the option area.
    QRect shiftButton, modeCheck;
    std::array<QRect, 3> optionChecks, optionButtons;
    std::array<QLine, 2> listEdges;
};

PanelLayout panelLayoutFor(int logicalDpi);

// Places of the scaled layout that do not follow from the twips.
namespace scaled {
constexpr QLine ListEdges[2] = {QLine(120, 130, 311, 130), QLine(311, 106, 311, 131)};
constexpr int SecondRowTop = 22; // of the second option check box and option button
constexpr QPoint Strip(77, 72);
constexpr QPoint AboutScrew(406, 216);
constexpr QPoint SourceScrew(9, 9);
} // namespace scaled

} // namespace rastly::panel
