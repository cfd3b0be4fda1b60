#pragma once

#include "panel/display_window.h"
#include "panel/ras_cpnl.h"
#include "patterns/shared_settings.h"
#include "patterns/test_help.h"
#include "patterns/test_routines.h"
#include "platform/cursor_count.h"
#include "platform/random_source.h"
#include "platform/surface.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace rastly::shell {

struct DisplayKeyCommand;

// One of the crosshair's straight lines, in display pixels, end points included.
struct CrosshairLine {
    platform::PointF from;
    platform::PointF to;
    bool visible = false;
    platform::Colour colour = platform::White;
};

// The borderless display window that covers the screen and shows the test patterns. Its
// surface holds one pixel per device pixel of the screen.
class Ras : public QWidget, public panel::DisplayWindow {
public:
    Ras(patterns::SharedSettings &settings, platform::CursorCount &cursor, panel::RasCpnl &panel,
        patterns::TestRoutines &routines, patterns::TestHelp &help, platform::RandomSource &random);
    ~Ras() override;

    // Draws the current test again, as the window system asks when the window is exposed.
    void Repaint();
    // Restores the cursor's display count to SavedCursorCount and ends the program.
    void DisplayUnload();
    // Moves the crosshair's lines to the point and its mirror images and writes the readout.
    void PlaceCrosshair(float x, float y);
    void DemonstrationStep();

    const std::array<CrosshairLine, 4> &crosshairLines() const { return m_lines; }
    QLabel *Label1() const { return m_label1; }
    QTimer &Timer1() { return m_timer1; }
    QTimer &Timer2() { return m_timer2; }
    QTimer &Timer3() { return m_timer3; }
    int MoveCount() const { return m_moveCount; }

    bool loadDisplay() override;
    QWidget *widget() override { return this; }
    void showDisplay() override;
    void hideDisplay() override { hide(); }
    void enableTimer2() override { m_timer2.start(); }
    void startDemonstration() override;

    platform::Surface &surface() override { return m_surface; }
    void presentChanges(patterns::Present when = patterns::Present::WithNextPaint) override;
    void setPointer(platform::Pointer pointer) override;
    bool isCrosshairVisible() const override { return m_lines[0].visible; }
    void showCrosshair(platform::Colour colour) override;
    void hideCrosshair() override;
    const platform::Surface &readabilityTile() const override { return m_picture1; }
    void enableTimer1() override { m_timer1.start(); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void characterTyped(QChar character);
    void apply(const DisplayKeyCommand &command);
    // Steps 3 to 5 of a button release, shared by the display and the readout.
    bool releaseBringsPanelOrMinimises(Qt::MouseButton button);
    platform::Point devicePixelOf(const QPointF &logical) const;

    void applyCursor();
    // The logical rectangle that holds a rectangle of device pixels.
    QRect logicalRect(const platform::Rect &devicePixels) const;
    platform::Rect crosshairLinePixels(const CrosshairLine &line) const;
    void updateCrosshair();
    void placeReadout();

    patterns::SharedSettings &m_settings;
    platform::CursorCount &m_cursor;
    panel::RasCpnl &m_panel;
    patterns::TestRoutines &m_routines;
    patterns::TestHelp &m_help;
    platform::RandomSource &m_random;
    platform::Surface m_surface;
    QImage m_image; // the surface's pixels as the window system reads them, not a copy
    platform::Pointer m_pointer = platform::Pointer::Default;
    bool m_exposed = false;
    std::array<CrosshairLine, 4> m_lines;
    platform::PointF m_crosshairPoint;
    QLabel *m_label1 = nullptr;
    platform::Surface m_picture1; // the hidden picture box with the readability tile
    QTimer m_timer1;
    QTimer m_timer2;
    QTimer m_timer3;
    int m_moveCount = 0;
    bool m_leftButtonDown = false;
};

} // namespace rastly::shell
