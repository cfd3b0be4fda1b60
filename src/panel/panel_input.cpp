/*
 * Routes the keyboard and mouse input of the panel's controls through one event filter.
 * routeEvents builds a table with a row per control, eventFilter finds the row of the watched
 * control, and routeKey runs that row's key-down step and then its character step. Choosing
 * another listed test writes CurrentTest first and then selects the row test - 1 in the list. The
 * strip's key presses, key releases and mouse presses share m_gestureKeyMask, and a set Busy flag
 * turns away test changes and hiding.
 */
#include "ras_cpnl.h"

#include "about/about.h"
#include "patterns/catalogue.h"

#include "platform/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace rastly::panel {

namespace {

// The hidden gesture's four keys, held together on the focused strip; bits 1, 2, 4 and 8.
constexpr int GestureKeys[] = {Qt::Key_R, Qt::Key_A, Qt::Key_S, Qt::Key_T};

// Gives the key's bit from its place in GestureKeys: Key_S has index 2 and yields 1 << 2 = 4.
// Another key yields 0, which routeKey reads as "no gesture key" and which stripKeyUp can subtract
// without changing the mask.
int gestureBit(int key)
{
    for (int j = 0; j < 4; ++j)
        if (GestureKeys[j] == key)
            return 1 << j;
    return 0;
}

} // namespace

// Needs all the controls to exist, because it stores their pointers and installs the filter on
// them; createControls therefore calls it after building the last one.
void RasCpnl::routeEvents()
{
    using K = KeyDownRoute;
    using C = CharacterRoute;
    // A row holds the control, its key-down route, its character route and whether a right release
    // over it hides the panel. The two screws take no keys but still need rows for their mouse
    // handling.
    m_routing = {{m_picture1, K::GestureKeysThenStripKeys, C::PanelKeyPress, true},
                 {m_picture4, K::StripKeys, C::PanelKeyPress, true},
                 // F1 on the list opens the help index too, as on every other control.
                 {m_combo1, K::HelpKey, C::EscHides, false},
                 {m_picture2, K::None, C::None, true},
                 {m_picture3, K::None, C::None, true}};
    for (QWidget *control : std::initializer_list<QWidget *>{m_check1[0], m_check1[1], m_check1[2], m_check2,
                                                             m_option1[0], m_option1[1], m_option1[2], m_command1,
                                                             m_command2, m_command3, m_command4})
        m_routing.push_back({control, K::HelpKey, C::PanelKeyPress, true});
    for (const Routing &r : m_routing)
        r.control->installEventFilter(this);
}

bool RasCpnl::eventFilter(QObject *watched, QEvent *event)
{
    // Notes the row selected when the list gains the focus. listChanged compares against it, so
    // choosing the same row again starts no new drawing.
    if (watched == m_combo1 && event->type() == QEvent::FocusIn)
        m_lastListIndex = m_combo1->currentIndex();
    const auto routing = std::find_if(m_routing.begin(), m_routing.end(),
                                      [watched](const Routing &r) { return r.control == watched; });
    if (routing == m_routing.end())
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        // A key passed on from a child that did not want it was routed there already.
        if (watched == focusWidget())
            routeKey(*routing, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
        // A held key may send repeated releases; skipping those keeps its bit set until the key
        // really goes up.
        if (watched == m_picture1 && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            stripKeyUp(static_cast<QKeyEvent *>(event)->key());
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_picture1)
            stripPressed(mouse->button(), mouse->position());
        // Pressing this screw hands the focus to the strip, whose focus handler clears the gesture
        // mask and redraws the brackets. The About box waits for the left release.
        if (watched == m_picture2)
            m_picture1->setFocus();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (routing->rightReleaseHides)
            hideOnRightRelease(mouse->button());
        else if (mouse->button() == Qt::RightButton)
            return true; // the list's own: not passed on to the face, which would hide
        if (watched == m_picture2 && mouse->button() == Qt::LeftButton)
            openAbout();
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Both steps can run for one press. With "3" typed on the strip, HandleStripKeyDown finds no use
// for the key, then the text "3" reaches HandlePanelKeyPress, which selects test 3.
void RasCpnl::routeKey(const Routing &routing, QKeyEvent *event)
{
    const int key = event->key();
    switch (routing.keyDown) {
    case KeyDownRoute::None:
        break;
    case KeyDownRoute::HelpKey:
        HandlePanelHelpKey(key, event->modifiers());
        break;
    case KeyDownRoute::GestureKeysThenStripKeys:
        if (const int bit = gestureBit(key)) {
            // Repeats are skipped, so a key already held when the strip gets the focus does not
            // count towards the gesture. It has to be pressed again.
            if (!event->isAutoRepeat())
                m_gestureKeyMask |= bit;
            break;
        }
        HandleStripKeyDown(key, event->modifiers());
        break;
    case KeyDownRoute::StripKeys:
        HandleStripKeyDown(key, event->modifiers());
        break;
    }
    // Keys without text, such as the arrows, have no character step.
    if (event->text().isEmpty())
        return;
    const QChar character = event->text().at(0);
    if (routing.characters == CharacterRoute::PanelKeyPress)
        HandlePanelKeyPress(character);
    else if (routing.characters == CharacterRoute::EscHides && character == QChar(27) && !m_settings.Busy)
        hide();
}

// Sets TopicHelp before ShowTestHelp is called. It has no Busy check of its own;
// HandleStripKeyDown makes one before coming here, while the controls on the HelpKey route get
// help even during a drawing.
void RasCpnl::HandlePanelHelpKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_F1)
        return;
    // Shift+F1 the current test's topic, F1 alone (or with Ctrl or Alt) the index.
    m_settings.TopicHelp = platform::heldModifiers(modifiers) == Qt::ShiftModifier;
    m_help.ShowTestHelp();
}

// Takes Esc (character 27) and the digits 1 to 8. The digit's value is the test number, so "4"
// sets CurrentTest to 4 and selects list row 3. Typing the current test's digit changes nothing
// and leaves the focus where it is.
void RasCpnl::HandlePanelKeyPress(QChar character)
{
    if (m_settings.Busy)
        return;
    if (character == QChar(27)) {
        hide();
        return;
    }
    if (character < QLatin1Char('1') || character > QLatin1Char('8'))
        return;
    const int test = character.unicode() - '0';
    if (test == m_settings.CurrentTest)
        return;
    m_settings.CurrentTest = test;
    m_combo1->select(test - 1);
    m_picture1->setFocus();
}

// Steps through the listed tests with wrap-around: Right or Down on the last goes to test 1, Left
// or Up on test 1 goes to the last.
void RasCpnl::HandleStripKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_settings.Busy)
        return;
    if (key == Qt::Key_F1) {
        HandlePanelHelpKey(key, modifiers);
        return;
    }
    int test = m_settings.CurrentTest;
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        test = test >= patterns::ListedTests ? 1 : test + 1; // the hidden test goes on to test 1
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        test = test == 1 ? patterns::ListedTests : test - 1;
    else
        return;
    // Keeps test - 1 a valid list row even when CurrentTest was out of range: from 0, Left gives
    // -1 and is dropped here.
    if (test < 1 || test > patterns::ListedTests)
        return;
    m_settings.CurrentTest = test;
    m_combo1->select(test - 1);
}

void RasCpnl::stripKeyUp(int key)
{
    // A key released here that was pressed elsewhere takes its bit away all the same, and the
    // gesture fails until the strip gets the focus again.
    m_gestureKeyMask -= gestureBit(key);
}

void RasCpnl::stripPressed(Qt::MouseButton button, QPointF at)
{
    if (m_settings.Busy)
        return;
    // 15 is 1 + 2 + 4 + 8, all four keys down. The return also applies when the hidden test is
    // already showing, so a click during the gesture never picks a tile.
    if (m_gestureKeyMask == 15 && button == Qt::LeftButton) {
        if (m_settings.CurrentTest != 9)
            showHiddenTest();
        return;
    }
    // Only y strictly between 3 and 22 counts as a tile. The rounded x divided by TilePitch gives
    // the tile's index from 0: x = 0 is test 1 and x = TilePitch is test 2. Clicks past the last
    // listed tile are dropped by the range check.
    if (at.y() > 3 && at.y() < 22 && button == Qt::LeftButton) {
        const int test = int(std::lround(at.x())) / TestStrip::TilePitch + 1;
        if (test == m_settings.CurrentTest || test < 1 || test > patterns::ListedTests)
            return;
        m_settings.CurrentTest = test;
        m_combo1->select(test - 1);
    }
}

// The hidden test has no list row, so the selection is cleared, the option controls are hidden by
// hand and the drawing is started directly. CurrentTest is set after the selection is cleared
// because listChanged stores index + 1, which would be 0 for row -1.
void RasCpnl::showHiddenTest()
{
    m_combo1->select(-1);
    for (QWidget *control : std::initializer_list<QWidget *>{m_check1[0], m_option1[0], m_option1[1], m_option1[2],
                                                             m_check1[1], m_check1[2], m_check2, m_command4})
        control->hide();
    m_settings.CurrentTest = 9;
    m_routines.DrawCurrentTest();
}

void RasCpnl::hideOnRightRelease(Qt::MouseButton button)
{
    if (!m_settings.Busy && button == Qt::RightButton)
        hide();
}

// Covers releases that reach the panel itself, beside those eventFilter sees on the controls.
void RasCpnl::mouseReleaseEvent(QMouseEvent *event)
{
    hideOnRightRelease(event->button());
    QDialog::mouseReleaseEvent(event);
}

void RasCpnl::keyPressEvent(QKeyEvent *event)
{
    // Esc is the panel's own key handling's (which hides, unless a drawing runs), not the
    // dialog's rejection.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void RasCpnl::openAbout()
{
    // The box lives on the stack, which works because exec returns only once it is closed.
    about::About box(windowIcon(), m_layout.twipsPerPixel, this);
    box.exec();
}

} // namespace rastly::panel
