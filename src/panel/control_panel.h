#pragma once

#include "display.h"
#include "panel_face.h"
#include "panel_layout.h"
#include "tile_strip.h"

#include "patterns/panel_configuration.h"
#include "patterns/panel_controls.h"
#include "patterns/shared_settings.h"
#include "patterns/program_help.h"
#include "patterns/pattern_drawing.h"
#include "controls/standard_controls.h"
#include "controls/picture_box.h"

#include <QDialog>
#include <QImage>
#include <QRadioButton>

#include <array>
#include <optional>
#include <vector>

class QPushButton;

namespace rastly::panel {

// The control panel: the program's start-up window, floating above the display, from which
// the user chooses the test and its options.
class ControlPanel : public QDialog, public patterns::PanelControls {
public:
    ControlPanel(patterns::SharedSettings &settings, patterns::PatternDrawing &drawing, patterns::ProgramHelp &help,
                 Display &display);
    ~ControlPanel() override;

    // The start-up of the whole program, after the single-copy check; false when it was refused
    // and must end with failure. The command line "/auto" in any letter case starts the
    // demonstration instead of showing the panel. The display's first picture is the first test.
    bool load(const QString &commandLine, const patterns::StartingTest &firstTest = {});
    void configureForTest();
    // Shows this test as a click on its tile of the strip would (the hidden test too), once a
    // drawing that runs has ended.
    void chooseTest(const patterns::StartingTest &test);
    // Chooses a listed test, as a click on its entry of the list would (unless a drawing runs).
    void chooseListed(patterns::Pattern test);
    // An arrow key on the display: a step up or down of the current test's options, where the
    // test has such steps, shown on the panel and drawn.
    void stepOption(int step);
    void drawFace();
    void drawStripBrackets(int lineColour, int labelColour);
    void drawCornerScrews();
    // Shows the panel above the display; the display takes no input while it is on the
    // screen. A minimised panel is shown as its icon.
    void showModal();
    // Puts the shown panel above the display and gives it the focus.
    void bringAboveDisplay();
    // Minimises the program to the panel's icon. Where the window system cannot (some Wayland
    // compositors), the panel is shown above the display instead.
    void minimise();
    // The display became the active window: after a minimise that the window system never
    // reports back (Wayland), the program has come back, with the panel above the display.
    void displayActivated();

    int lastListIndex() const { return m_lastListIndex; }
    int gestureKeyMask() const { return m_gestureKeyMask; }

    // The panel's key handlers: F1 on a control; a character on a control; a key on the
    // strip or the option area.
    void handleHelpKey(int key, Qt::KeyboardModifiers modifiers);
    void handleCharacter(QChar character);
    void handleStripKey(int key, Qt::KeyboardModifiers modifiers);
    const PanelLayout &layout() const { return m_layout; }
    const raster::Surface &face() const { return m_face; }

    // The controls. The strip of test tiles and the list choose the test. The option area holds
    // the shift button of the colour bars, the mode check box ("Scales" on test 1, "Active" on
    // test 3), and three check boxes and three option buttons for the current test's options.
    // The screw at the bottom right opens the About box; the one at the top left is the picture
    // the other corners copy. The list's edges are two light lines along its lower and right
    // sides.
    TileStrip *testStrip() const { return m_testStrip; }
    controls::DropDownList *testList() const { return m_testList; }
    QPushButton *powerButton() const { return m_powerButton; }
    QPushButton *helpButton() const { return m_helpButton; }
    QPushButton *hideButton() const { return m_hideButton; }
    QPushButton *shiftButton() const { return m_shiftButton; }
    controls::PictureBox *aboutScrew() const { return m_aboutScrew; }
    controls::PictureBox *sourceScrew() const { return m_sourceScrew; }
    controls::PictureBox *optionArea() const { return m_optionArea; }
    controls::CheckBox *optionCheck(int index) const;
    controls::CheckBox *modeCheck() const { return m_modeCheck; }
    QRadioButton *optionButton(int index) const;
    const std::array<QLine, 2> &listEdges() const { return m_listEdges; }

    // What is shown: the current test and the options of every test, as the controls edit them.
    const patterns::PatternChoice &choice() const { return m_choice; }
    // Shows a test with these options as the list would, the hidden test too (the
    // demonstration's steps).
    void showChoice(const patterns::PatternChoice &choice);
    void setPointer(desktop::Pointer pointer) override;
    void markStripTile(patterns::Pattern test) override { m_testStrip->markTest(patterns::numberOf(test)); }
    void hidePanel() override { hide(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the face's texts go: beside its pixels when it is shown enlarged.
    raster::SharpTexts *faceTexts() { return m_sharpFaceTexts ? &m_faceTexts : nullptr; }
    // Which handlers a control's events go to, before the control does what it normally does.
    enum class KeyDownRoute { HelpKey, StripKeys, GestureKeysThenStripKeys };
    enum class CharacterRoute { PanelCharacters, EscHides };
    struct Routing {
        QWidget *control;
        KeyDownRoute keyDown;
        CharacterRoute characters;
        bool rightReleaseHides;
    };
    void routeEvents();
    void routeKey(const Routing &routing, QKeyEvent *event);
    void stripKeyUp(int key);
    void stripPressed(Qt::MouseButton button, QPointF at);
    void showHiddenTest();
    // The hidden test has no options: its controls go.
    void hideOptionControls();
    // The panel's place, its ties to the display and its title, once.
    void prepareWindow();
    void hideOnRightRelease(Qt::MouseButton button);
    void openAboutBox();

    void createControls();
    void placeControls();
    void applyConfiguration(const patterns::PanelConfiguration &configuration);
    FaceGeometry faceGeometry() const;
    void presentFace(bool immediately = false);

    // Handlers of the controls.
    void listChanged();
    void optionButtonSelected(int index);
    void optionCheckChanged(int index);
    void modeCheckChanged();
    void powerOff();
    void openHelpIndex();
    void shiftBars();
    void invertDisplay();

    patterns::SharedSettings &m_settings;
    patterns::PatternDrawing &m_drawing;
    patterns::ProgramHelp &m_help;
    Display &m_display;
    patterns::PatternChoice m_choice;

    PanelLayout m_layout;
    FaceMetrics m_faceMetrics;
    raster::Surface m_face;
    QImage m_faceImage; // the face's pixels, not a copy
    raster::SharpTexts m_faceTexts;
    bool m_sharpFaceTexts = false; // the face's texts in m_faceTexts rather than in its pixels
    int m_lastListIndex = 0;
    desktop::Pointer m_pointer = desktop::Pointer::Default;
    bool m_faceDrawn = false;
    int m_gestureKeyMask = 0;
    bool m_minimiseAsked = false;       // of a Wayland compositor, which has not answered yet
    bool m_windowPrepared = false;      // placed and tied to the display, at its first showing
    bool m_activateWhenExposed = false; // shown on Wayland, to take the focus once on the screen
    bool m_minimisedUnreported = false; // by a Wayland compositor, until the display is active again
    std::optional<QPoint> m_hiddenAt;   // the inner area's place on the screen when last hidden
    std::vector<Routing> m_routing;

    TileStrip *m_testStrip = nullptr;
    controls::DropDownList *m_testList = nullptr;
    QPushButton *m_powerButton = nullptr, *m_helpButton = nullptr, *m_hideButton = nullptr, *m_shiftButton = nullptr;
    controls::PictureBox *m_aboutScrew = nullptr, *m_sourceScrew = nullptr, *m_optionArea = nullptr;
    std::array<controls::CheckBox *, 3> m_optionChecks{};
    controls::CheckBox *m_modeCheck = nullptr;
    std::array<QRadioButton *, 3> m_optionButtons{};
    std::array<QLine, 2> m_listEdges;
};

} // namespace rastly::panel
