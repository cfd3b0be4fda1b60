#include "control_panel.h"

#include "about/about_box.h"
#include "patterns/pattern_description.h"

#include "desktop/keys.h"
#include "desktop/window_activation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <utility>

namespace rastly::panel {

namespace {

// The hidden gesture's four keys, held together on the focused strip; bits 1, 2, 4 and 8.
constexpr int GestureKeys[] = {Qt::Key_R, Qt::Key_A, Qt::Key_S, Qt::Key_T};

int gestureBit(int key)
{
    for (int j = 0; j < 4; ++j)
        if (GestureKeys[j] == key)
            return 1 << j;
    return 0;
}

// How soon a test passed on during a drawing is tried again.
constexpr int BusyRetryMs = 20;

} // namespace

void ControlPanel::routeEvents()
{
    using K = KeyDownRoute;
    using C = CharacterRoute;
    m_routing = {{m_testStrip, K::GestureKeysThenStripKeys, C::PanelCharacters, true},
                 {m_optionArea, K::StripKeys, C::PanelCharacters, true},
                 // F1 on the list opens the help index too, as on every other control.
                 {m_testList, K::HelpKey, C::EscHides, false}};
    // The screws too: a user cannot tell which control would swallow a key.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_optionChecks[0], m_optionChecks[1], m_optionChecks[2], m_modeCheck,
                                          m_optionButtons[0], m_optionButtons[1], m_optionButtons[2], m_powerButton,
                                          m_helpButton, m_hideButton, m_shiftButton, m_aboutScrew, m_sourceScrew})
        m_routing.push_back({control, K::HelpKey, C::PanelCharacters, true});
    for (const Routing &r : m_routing)
        r.control->installEventFilter(this);
}

bool ControlPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Once the first picture of the panel that this expose asks for has gone to the compositor.
    // Where the display has the focus already, GNOME refuses a request that comes with no input
    // of the user's and flags the panel instead: the keys typed at the display go on to it.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() &&
        std::exchange(m_activateWhenExposed, false))
        QTimer::singleShot(0, this, [this] {
            m_display.widget()->isActiveWindow() ? desktop::raiseBelowItsModal(*this) : bringAboveDisplay();
        });
    if (watched == m_testList && event->type() == QEvent::FocusIn)
        m_lastListIndex = m_testList->currentIndex();
    const auto routing =
        std::find_if(m_routing.begin(), m_routing.end(), [watched](const Routing &r) { return r.control == watched; });
    if (routing == m_routing.end())
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        // A key passed on from a child that did not want it was routed there already.
        if (watched == focusWidget())
            routeKey(*routing, static_cast<QKeyEvent *>(event));
        break;
    case QEvent::KeyRelease:
        if (watched == m_testStrip && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            stripKeyUp(static_cast<QKeyEvent *>(event)->key());
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_testStrip)
            stripPressed(mouse->button(), mouse->position());
        if (watched == m_aboutScrew)
            m_testStrip->setFocus();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (routing->rightReleaseHides)
            hideOnRightRelease(mouse->button());
        else if (mouse->button() == Qt::RightButton)
            return true; // the list's own: not passed on to the face, which would hide
        if (watched == m_aboutScrew && mouse->button() == Qt::LeftButton)
            openAboutBox();
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ControlPanel::routeKey(const Routing &routing, QKeyEvent *event)
{
    const int key = event->key();
    switch (routing.keyDown) {
    case KeyDownRoute::HelpKey:
        handleHelpKey(key, event->modifiers());
        break;
    case KeyDownRoute::GestureKeysThenStripKeys:
        if (const int bit = gestureBit(key)) {
            if (!event->isAutoRepeat())
                m_gestureKeyMask |= bit;
            break;
        }
        handleStripKey(key, event->modifiers());
        break;
    case KeyDownRoute::StripKeys:
        handleStripKey(key, event->modifiers());
        break;
    }
    const std::optional<QChar> character = desktop::typedCharacter(*event);
    if (!character)
        return;
    if (routing.characters == CharacterRoute::PanelCharacters)
        handleCharacter(*character);
    else if (routing.characters == CharacterRoute::EscHides && *character == QChar(27) && !m_settings.busy)
        hide();
}

void ControlPanel::handleHelpKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_F1)
        return;
    // Shift+F1 the current test's topic, F1 alone (or with Ctrl or Alt) the help where it was left.
    if (desktop::heldModifiers(modifiers) == Qt::ShiftModifier)
        m_help.showTopicOf(m_choice.pattern);
    else
        m_help.showLastTopic();
}

void ControlPanel::handleCharacter(QChar character)
{
    if (m_settings.busy)
        return;
    if (character == QChar(27)) {
        hide();
        return;
    }
    if (character < QLatin1Char('0') || character > QLatin1Char('9'))
        return;
    const std::optional<patterns::Pattern> test = patterns::patternOfTile(character.unicode() - '0');
    if (!test || *test == m_choice.pattern)
        return;
    chooseListed(*test);
    m_testStrip->setFocus();
}

void ControlPanel::handleStripKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_settings.busy)
        return;
    if (key == Qt::Key_F1) {
        handleHelpKey(key, modifiers);
        return;
    }
    // The strip's tests in a ring; the hidden test goes on to the first.
    const int current = patterns::numberOf(m_choice.pattern);
    int next = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        next = current >= patterns::StripTiles ? 1 : current + 1;
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        next = current == 1 ? patterns::StripTiles : current - 1;
    if (const std::optional<patterns::Pattern> test = patterns::patternOfTile(next))
        chooseListed(*test);
}

void ControlPanel::stripKeyUp(int key)
{
    // A key released here that was pressed elsewhere takes its bit away all the same, and the
    // gesture fails until the strip gets the focus again.
    m_gestureKeyMask -= gestureBit(key);
}

void ControlPanel::stripPressed(Qt::MouseButton button, QPointF at)
{
    if (m_settings.busy)
        return;
    if (m_gestureKeyMask == 15 && button == Qt::LeftButton) {
        if (patterns::isListed(m_choice.pattern))
            showHiddenTest();
        return;
    }
    if (at.y() > 3 && at.y() < 22 && button == Qt::LeftButton) {
        const std::optional<patterns::Pattern> test =
            patterns::patternOfTile(int(std::lround(at.x())) / TileStrip::TilePitch + 1);
        if (test && *test != m_choice.pattern)
            chooseListed(*test);
    }
}

void ControlPanel::chooseTest(const patterns::StartingTest &test)
{
    if (m_settings.busy) {
        QTimer::singleShot(BusyRetryMs, this, [this, test] { chooseTest(test); });
        return;
    }
    // The purity test is asked for with its scales or without them.
    if (test.test == patterns::Pattern::Purity && m_choice.purity.scales != test.scales) {
        m_choice.purity.scales = test.scales;
        if (m_choice.pattern == test.test) {
            configureForTest();
            m_drawing.drawCurrentTest(m_choice);
            return;
        }
    }
    if (test.test == m_choice.pattern)
        return;
    if (!patterns::isListed(test.test)) {
        showHiddenTest();
        return;
    }
    chooseListed(test.test);
}

void ControlPanel::chooseListed(patterns::Pattern test)
{
    m_testList->setCurrentIndex(patterns::listIndexOf(test));
    listChanged();
}

void ControlPanel::stepOption(int step)
{
    const patterns::PatternDescription &test = patterns::describe(m_choice.pattern);
    if (!test.arrowKey || m_settings.busy)
        return;
    test.arrowKey(m_choice, step);
    configureForTest();
    m_drawing.drawCurrentTest(m_choice);
}

void ControlPanel::showHiddenTest()
{
    m_testList->setCurrentIndex(-1);
    m_lastListIndex = -1;
    if (isVisible())
        m_testStrip->setFocus();
    hideOptionControls();
    m_choice.pattern = patterns::Pattern::Studio;
    m_drawing.drawCurrentTest(m_choice);
}

void ControlPanel::hideOptionControls()
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_optionChecks[0], m_optionButtons[0], m_optionButtons[1], m_optionButtons[2],
                                          m_optionChecks[1], m_optionChecks[2], m_modeCheck, m_shiftButton})
        control->hide();
}

void ControlPanel::hideOnRightRelease(Qt::MouseButton button)
{
    if (!m_settings.busy && button == Qt::RightButton)
        hide();
}

void ControlPanel::mouseReleaseEvent(QMouseEvent *event)
{
    hideOnRightRelease(event->button());
    QDialog::mouseReleaseEvent(event);
}

void ControlPanel::keyPressEvent(QKeyEvent *event)
{
    // Esc is the panel's own key handling's (which hides, unless a drawing runs), not the
    // dialog's rejection.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void ControlPanel::openAboutBox()
{
    about::AboutBox box(windowIcon(), m_layout.twipsPerPixel, this);
    box.exec();
}

} // namespace rastly::panel
