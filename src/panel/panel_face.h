#pragma once

#include "raster/surface.h"
#include "raster/surface_text.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace rastly::panel {

// The numbers of the face's drawing that differ between the normal and the scaled layout.
struct FaceMetrics {
    int grooveExtraWidth, grooveExtraHeight, grooveCornerRight, grooveCornerBelow;
    QPoint modeUnderline;
    int modeUnderlineLength;
    QPoint modeText;
    QSize powerFrame;
    int lampLeft; // from the power button's left edge
    int titleTop;
    int setupFocus, setupShadow, testFocus, testShadow; // x offsets of the labels from the strip
    int copyrightTop;

    static FaceMetrics forLayout(bool scaled);
};

// Where the face's drawings sit: the controls' places on the panel, in its pixels.
struct FaceGeometry {
    QSize client;         // SW x SH
    QRect stripAsLaidOut; // the groove goes round this
    QPoint strip;         // the strip's place after it took its bitmap's size (and moved)
    QRect optionArea;
    QPoint powerButton;  // its top-left
    int logicalDpi = 96; // for the sizes of the face's fonts
};

// The engraved face of the control panel, drawn on the panel's persistent surface.
class PanelFace {
public:
    // sharpTexts, where given, takes the face's texts instead of the surface (see SharpTexts).
    PanelFace(raster::Surface &face, const FaceMetrics &metrics, const FaceGeometry &geometry,
              raster::SharpTexts *sharpTexts = nullptr);

    // Everything but the screw copies: bevel, groove, bracket shadows, option-area edge, the
    // "Mode:" caption inside the option area (into its sharp texts where given), power-button
    // frame and lamp, title and labels.
    void drawFace(raster::Surface &optionArea, const QFont &optionAreaFont,
                  raster::SharpTexts *optionAreaTexts = nullptr);
    // The brackets over the strip and their labels in the given standard colours.
    void drawStripBrackets(int lineColour, int labelColour);
    // Copies the top-left screw (its whole surface) into the top-right and bottom-left corners.
    void copyCornerScrews(const raster::Surface &screw);
    // Puts out the power lamp: black over its face and outline.
    void darkenLamp();

private:
    void line(int x1, int y1, int x2, int y2, int colour);
    void text(QPoint at, const QString &s, const QFont &font, int colour);
    QFont arial(int points) const;

    raster::Surface &m_face;
    FaceMetrics m_metrics;
    FaceGeometry m_geometry;
    raster::SharpTexts *m_sharpTexts;
};

} // namespace rastly::panel
