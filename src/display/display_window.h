#pragma once

#include "panel/control_panel.h"
#include "panel/display.h"
#include "patterns/shared_settings.h"
#include "patterns/program_help.h"
#include "patterns/pattern_drawing.h"
#include "desktop/cursor_count.h"
#include "desktop/modal_block.h"
#include "desktop/paced_frames.h"
#include "desktop/handed_frame.h"
#include "display/random_source.h"
#include "raster/saved_under.h"
#include "raster/surface.h"

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPainter;

namespace rastly::display {

struct DisplayKeyCommand;

// One of the crosshair's straight lines, in display pixels, end points included.
struct CrosshairLine {
    raster::PointF from;
    raster::PointF to;
    bool visible = false;
    raster::Colour colour = raster::White;
};

// The borderless display window that covers a screen (the one given, or the primary one) and
// shows the test patterns. Its surface holds one pixel per device pixel of the screen: where
// the platform allows, it is the very frame handed to the window system.
class DisplayWindow : public QWidget, public panel::Display {
public:
    DisplayWindow(patterns::SharedSettings &settings, desktop::CursorCount &cursor, panel::ControlPanel &panel,
                  patterns::PatternDrawing &drawing, patterns::ProgramHelp &help, display::RandomSource &random,
                  QScreen *screen = nullptr);
    ~DisplayWindow() override;

    // Draws the current test again, as the window system asks when the window is exposed.
    void redrawPattern();
    // Restores the cursor's display count to savedCursorCount and ends the program.
    void endProgram();
    // Moves the crosshair's lines to the point and its mirror images and writes the readout.
    // A drag that keeps the screen's proportions shows no "M=" line in the readout.
    enum class Drag { Free, Proportional };
    void placeCrosshair(float x, float y, Drag drag = Drag::Free);
    // One step of the demonstration: another test with random options, and the next step's time.
    void demonstrationStep();

    const std::array<CrosshairLine, 4> &crosshairLines() const { return m_lines; }
    QLabel *crosshairReadout() const { return m_crosshairReadout; }
    QTimer &exitTimer() { return m_exitTimer; }
    QTimer &redrawTimer() { return m_redrawTimer; }
    QTimer &demonstrationTimer() { return m_demonstrationTimer; }
    int moveCount() const { return m_moveCount; }
    // Whether the display's frame is handed to the window system (Qt painting nothing of it).
    bool handsOverItsFrame() const { return m_handedFrame != nullptr; }

    bool loadDisplay() override;
    void moveToScreen(QScreen &screen) override;
    void noticeResampledScreen() override;
    QWidget *widget() override { return this; }
    void showDisplay() override;
    void afterFirstPicture(std::function<void()> then) override;
    void hideDisplay() override { hide(); }
    void minimiseDisplay() override;
    bool isDisplayMinimised() const override { return isMinimized(); }
    void startRedrawTimer() override { m_redrawTimer.start(); }
    void startDemonstration() override;

    raster::Surface &surface() override;
    void presentChanges(patterns::Present when = patterns::Present::WithNextPaint) override;
    void setPointer(desktop::Pointer pointer) override;
    bool isCrosshairVisible() const override { return m_lines[0].visible; }
    void showCrosshair(raster::Colour colour) override;
    void hideCrosshair() override;
    const raster::Surface &readabilityTile() const override { return m_readabilityTile; }
    void startExitTimer() override { m_exitTimer.start(); }
    void startPacedFrames(const patterns::PacedPicture &paced, const patterns::PatternChoice &choice) override;
    void stopPacedFrames() override { m_pacedFrames.reset(); }
    // Says on the picture that there are no presentation times to measure frames by.
    void showWithoutFrames(const patterns::PacedPicture &paced);
    // The refresh rate the screen's mode claims; 0 where the window system tells none.
    double claimedRefreshRate() const;
    // The frames given to the band of a paced test, while they run.
    const desktop::PacedFrames *pacedFrames() const { return m_pacedFrames.get(); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void characterTyped(QChar character);
    void apply(const DisplayKeyCommand &command);
    // What a release of a button does on the display and on the readout alike: a click brings
    // the panel, a right click minimises; false for neither.
    bool releaseBringsPanelOrMinimises(Qt::MouseButton button);
    raster::Point devicePixelOf(const QPointF &logical) const;

    // The surface, the crosshair's lines and the readout's size for the window's screen.
    void makeSurfaceForScreen();
    // The surface over the frame handed to the window system, or with pixels of its own that Qt
    // presents where there is none.
    void makeFrame();
    // m_image over the surface's pixels, at the screen's ratio.
    void wrapSurfaceImage();
    // Has the device pixels shown again: painted by Qt, or handed to the window system at the
    // next message pass.
    void paintOver(const raster::Rect &devicePixels);
    void paintWhole();
    // What was to be shown again, with the crosshair's lines and readout drawn over the pattern
    // there as Qt paints them elsewhere, handed to the window system.
    void handOverPicture();
    void drawControlsOver(QRegion &area);
    // After a change of screen: the surface made again when the screen's size differs, and
    // the window covering it.
    void fitToScreen();
    void applyCursor();
    // Back from the icon, however the desktop brought it: full-screen again (a window manager
    // may drop the state of a minimised window) with the panel above.
    void returnFromIcon();
    // The title and the panel after a change of the minimised state, once it is sure.
    void followMinimisedState();
    // Asks again for the full-screen state that an X11 window manager took the shown display
    // out of (openbox now and then does as it brings the display back from its icon; a user's
    // key for it does): docks would move the pattern and cover it.
    void keepFullScreen();
    // The pointers, and what waits for the first picture.
    void firstPictureShown();
    // The logical rectangle that holds a rectangle of device pixels.
    QRect logicalRect(const raster::Rect &devicePixels) const;
    raster::Rect crosshairLinePixels(const CrosshairLine &line) const;
    // The visible lines, through a painter in device pixels.
    void paintCrosshairLines(QPainter &painter) const;
    // Every device pixel the readout may touch.
    raster::Rect readoutPixels() const;
    // The readout shown again where it was and where it is, where the frame is handed over (Qt
    // paints it elsewhere).
    void readoutChanged(const raster::Rect &before);
    void updateCrosshair();
    void placeReadout();
    // The readout's font, size and text, made when the crosshair first shows: the font costs
    // milliseconds that the first picture does not wait for.
    void prepareReadout();
    // Keeps the pattern's pixels under the crosshair while it shows, and puts them back.
    void saveUnderCrosshair();

    patterns::SharedSettings &m_settings;
    desktop::CursorCount &m_cursor;
    panel::ControlPanel &m_panel;
    patterns::PatternDrawing &m_drawing;
    patterns::ProgramHelp &m_help;
    display::RandomSource &m_random;
    desktop::ModalBlock m_heldBackByPanel; // while the panel shows
    // The frame handed to the window system, which Qt paints nothing into; none on Qt's
    // offscreen platform.
    std::unique_ptr<desktop::HandedFrame> m_handedFrame;
    QRegion m_toPresent; // device pixels to hand over at the next pass
    bool m_presentQueued = false;
    bool m_presentsHeld = false; // while the picture of a display coming into view is drawn
    raster::Surface m_surface;
    QImage m_image;                      // the surface's pixels as Qt reads them, not a copy
    qreal m_ratio = 1;                   // device pixels per logical pixel of the screen the surface was made for
    raster::SavedUnder m_underCrosshair; // the pattern under the lines and the readout
    desktop::Pointer m_pointer = desktop::Pointer::Default;
    bool m_exposed = false;
    bool m_returnWhenInView = false;  // back from its icon once the display shows
    bool m_goingToIcon = false;       // asked to minimise, and still on the screen
    bool m_followedMinimised = false; // the minimised state the titles and the panel follow
    QTimer m_goingToIconTimer;
    int m_goingToIconChecks = 0;
    bool m_screenChanged = false; // the window is on another screen since the last drawing
    std::array<CrosshairLine, 4> m_lines;
    raster::PointF m_crosshairPoint;
    QLabel *m_crosshairReadout = nullptr;
    bool m_readoutPrepared = false;
    QString m_readoutText;             // kept until the readout is prepared
    raster::Surface m_readabilityTile; // the picture the readability test stamps over the screen
    QTimer m_exitTimer;
    QTimer m_redrawTimer;
    QTimer m_demonstrationTimer;
    int m_moveCount = 0;
    bool m_firstPictureShown = false; // pointers are made on the screen only from then on
    std::function<void()> m_afterFirstPicture;
    bool m_leftButtonDown = false;
    std::unique_ptr<desktop::PacedFrames> m_pacedFrames;
    int m_pacedRuns = 0; // frames started so far
};

} // namespace rastly::display
