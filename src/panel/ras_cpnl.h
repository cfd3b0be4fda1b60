#pragma once

#include "display_window.h"
#include "panel_face.h"
#include "panel_layout.h"
#include "test_strip.h"

#include "patterns/panel_controls.h"
#include "patterns/panel_configuration.h"
#include "patterns/shared_settings.h"
#include "patterns/test_help.h"
#include "patterns/test_routines.h"
#include "platform/controls.h"
#include "platform/picture_box.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <optional>
#include <vector>

class QPushButton;

namespace rastly::panel {

// The control panel: the program's start-up window, floating above the display, from which
// the user chooses the test and its options.
class RasCpnl : public QDialog, public patterns::PanelControls {
public:
    RasCpnl(patterns::SharedSettings &settings, patterns::TestRoutines &routines, patterns::TestHelp &help,
            DisplayWindow &display);
    ~RasCpnl() override;

    // The start-up of the whole program, after the single-copy check; false when it was refused
    // and must end with failure. The command line "/auto" in any letter case starts the
    // demonstration instead of showing the panel.
    bool load(const QString &commandLine);
    void ConfigurePanelForTest();
    void DrawPanelFace();
    void DrawStripBrackets(int lineColour, int labelColour);
    void DrawCornerScrews();
    // Shows the panel above the display; the display gets no input while it is visible. A
    // minimised panel is shown as its icon.
    void showModal();
    void minimise();

    int LastListIndex() const { return m_lastListIndex; }
    int GestureKeyMask() const { return m_gestureKeyMask; }

    // The panel's key handlers: F1 on a control; a character on a control; a key on the
    // strip or the option area.
    void HandlePanelHelpKey(int key, Qt::KeyboardModifiers modifiers);
    void HandlePanelKeyPress(QChar character);
    void HandleStripKeyDown(int key, Qt::KeyboardModifiers modifiers);
    const PanelLayout &layout() const { return m_layout; }
    const platform::Surface &face() const { return m_face; }

    TestStrip *Picture1() const { return m_picture1; }
    platform::DropDownList *Combo1() const { return m_combo1; }
    QPushButton *Command1() const { return m_command1; }
    QPushButton *Command2() const { return m_command2; }
    QPushButton *Command3() const { return m_command3; }
    QPushButton *Command4() const { return m_command4; }
    platform::PictureBox *Picture2() const { return m_picture2; }
    platform::PictureBox *Picture3() const { return m_picture3; }
    platform::PictureBox *Picture4() const { return m_picture4; }
    platform::CheckBox *Check1(int index) const;
    platform::CheckBox *Check2() const { return m_check2; }
    platform::OptionButton *Option1(int index) const;
    const std::array<QLine, 2> &Line1() const { return m_line1; }

    int check1Value(int index) const override { return Check1(index)->value(); }
    int check2Value() const override { return m_check2->value(); }
    void setPointer(platform::Pointer pointer) override;
    void markStripTile(int test) override { m_picture1->markTest(test); }
    void hidePanel() override { hide(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Which handlers a control's events go to, before the control does what it normally does.
    enum class KeyDownRoute { None, HelpKey, StripKeys, GestureKeysThenStripKeys };
    enum class CharacterRoute { None, PanelKeyPress, EscHides };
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
    void hideOnRightRelease(Qt::MouseButton button);
    void openAbout();

    void createControls();
    void placeControls();
    void applyConfiguration(const patterns::PanelConfiguration &configuration);
    FaceGeometry faceGeometry() const;
    void presentFace(bool immediately = false);

    // Handlers of the controls.
    void listChanged();
    void optionChanged(int index);
    void checkChanged(int index);
    void check2Changed();
    void powerOff();
    void helpIndex();
    void colourShift();
    void invertDisplay(int value);

    patterns::SharedSettings &m_settings;
    patterns::TestRoutines &m_routines;
    patterns::TestHelp &m_help;
    DisplayWindow &m_display;

    PanelLayout m_layout;
    FaceMetrics m_faceMetrics;
    platform::Surface m_face;
    QImage m_faceImage; // the face's pixels, not a copy
    int m_lastListIndex = 0;
    int m_gestureKeyMask = 0;
    std::vector<Routing> m_routing;

    TestStrip *m_picture1 = nullptr;
    platform::DropDownList *m_combo1 = nullptr;
    QPushButton *m_command1 = nullptr, *m_command2 = nullptr, *m_command3 = nullptr, *m_command4 = nullptr;
    platform::PictureBox *m_picture2 = nullptr, *m_picture3 = nullptr, *m_picture4 = nullptr;
    std::array<platform::CheckBox *, 3> m_check1{};
    platform::CheckBox *m_check2 = nullptr;
    std::array<platform::OptionButton *, 3> m_option1{};
    std::array<QLine, 2> m_line1;
};

} // namespace rastly::panel
