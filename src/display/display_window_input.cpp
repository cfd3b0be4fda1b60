/*
 * Turns key, mouse and wheel events on the display into commands for the panel, the drawing and
 * the crosshair. A key press passes through keyDown by its key code, then its character, if it has
 * one, is looked up as a command and carried out by apply. While the demonstration runs, input
 * closes the window instead; while a drawing is busy, characters and mouse buttons are dropped.
 * The move and release handlers share m_moveCount, which tells a click from a drag.
 */
#include "display_window.h"

#include "crosshair.h"
#include "display_keys.h"

#include "desktop/keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

namespace rastly::display {

bool DisplayWindow::event(QEvent *event)
{
    // Tab and Backtab are characters like any other here: they bring the panel back.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // QWidget::event would spend these keys on moving the focus, so they go straight to the
        // key handler.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void DisplayWindow::keyPressEvent(QKeyEvent *event)
{
    // Taken before keyDown, so that the test below sees the state in which the key arrived,
    // whatever closing does to the flag.
    const bool demonstration = m_settings.demonstrationRunning;
    keyDown(event->key(), event->modifiers());
    // Any key ends the demonstration and nothing else happens.
    if (const std::optional<QChar> character = desktop::typedCharacter(*event); character && !demonstration)
        characterTyped(*character);
}

void DisplayWindow::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_settings.demonstrationRunning) {
        close();
        return;
    }
    if (key == Qt::Key_F1) {
        m_help.showTopicOf(m_panel.choice().pattern);
    }
    if (key == Qt::Key_F4 && desktop::heldModifiers(modifiers) == Qt::AltModifier)
        close();
    const bool up = key == Qt::Key_Right || key == Qt::Key_Up, down = key == Qt::Key_Left || key == Qt::Key_Down;
    if ((up || down) && !m_settings.busy)
        m_panel.stepOption(up ? 1 : -1);
}

void DisplayWindow::characterTyped(QChar character)
{
    // F1 and Alt+F4 still work during a drawing, since keyDown has handled them by now.
    if (m_settings.busy)
        return;
    if (character == QChar(27))
        m_panel.minimise();
    apply(displayKeyCommand(character, m_panel.choice().pattern));
}

void DisplayWindow::apply(const DisplayKeyCommand &command)
{
    const int i = command.index;
    const bool modeClear = m_panel.modeCheck()->value() == 0;
    switch (command.action) {
    case KeyAction::Nothing:
        break;
    case KeyAction::ShowPanel:
        m_panel.showModal();
        break;
    case KeyAction::SelectTest:
        // The index must name a listed test, as the result is dereferenced unchecked.
        m_panel.chooseListed(*patterns::listedPattern(i));
        break;
    case KeyAction::ToggleModeCheck:
        // A click, unlike setting the value, emits clicked, so the panel's own handler stores the
        // choice and redraws.
        m_panel.modeCheck()->click();
        break;
    case KeyAction::PressShift:
        m_panel.shiftButton()->click();
        break;
    case KeyAction::SelectOptionOrToggleCheck:
        // One key serves both sets of controls: option button i with the mode check clear, check
        // box i with it set.
        if (modeClear)
            m_panel.optionButton(i)->click();
        else
            m_panel.optionCheck(i)->click();
        break;
    case KeyAction::SelectOption:
        m_panel.optionButton(i)->click();
        break;
    case KeyAction::SelectOptionIfModeClear:
        if (modeClear)
            m_panel.optionButton(i)->click();
        break;
    case KeyAction::ToggleCheck:
        m_panel.optionCheck(i)->click();
        break;
    case KeyAction::ToggleCheckIfSeparators:
        if (m_panel.optionCheck(1)->value() != 0)
            m_panel.optionCheck(i)->click();
        break;
    case KeyAction::RestartFrames:
        if (!m_settings.busy)
            m_drawing.drawCurrentTest(m_panel.choice());
        break;
    }
}

void DisplayWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_settings.busy)
        return;
    if (m_settings.demonstrationRunning) {
        close();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_leftButtonDown = true;
}

bool DisplayWindow::releaseBringsPanelOrMinimises(Qt::MouseButton button)
{
    // One stray move during a press leaves the count at 1, still a click; two make it 2, a drag.
    if (button == Qt::LeftButton && m_moveCount < 2) {
        // A click, not a drag.
        m_moveCount = 0;
        if (!m_panel.isVisible())
            m_panel.showModal();
        return true;
    }
    m_moveCount = 0;
    if (button == Qt::RightButton) {
        // Where a compositor manages the windows, showModal returns at once here, and the timer
        // set by minimise decides whether the panel comes.
        m_panel.minimise();
        m_panel.showModal();
        return true;
    }
    return false;
}

void DisplayWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_settings.busy)
        return;
    m_leftButtonDown = false;
    if (!releaseBringsPanelOrMinimises(event->button())) {
        m_crosshairReadout->setText(readoutAfterDrag(m_crosshairReadout->text()));
        readoutChanged(readoutPixels());
    }
}

void DisplayWindow::wheelEvent(QWheelEvent *event)
{
    // A user waking the screen may turn the wheel: it ends the demonstration as a button does.
    if (m_settings.demonstrationRunning)
        close();
    event->accept();
}

void DisplayWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The first two moves are only counted and the third closes; each demonstration step that
    // draws sets the count back to 0.
    if (m_settings.demonstrationRunning && m_moveCount > 1) {
        close();
        return;
    }
    const raster::Point p = devicePixelOf(event->globalPosition() - QPointF(mapToGlobal(QPoint(0, 0))));
    // Equality, not a bit test: a second button held down stops the drag.
    const bool leftAlone = event->buttons() == Qt::LeftButton;
    const bool onCrosshair = m_panel.choice().measuring();
    if (onCrosshair && leftAlone && m_moveCount > 1) {
        if (desktop::heldModifiers(event->modifiers()) == Qt::ShiftModifier) {
            const auto [x, y] = symmetricCrosshairPoint(p.x, p.y, m_surface.width(), m_surface.height());
            placeCrosshair(x, y, Drag::Proportional);
        } else {
            placeCrosshair(float(p.x), float(p.y));
        }
    }
    // Counted after the tests above, so a drag moves the crosshair from its third move on; the
    // count stops at 2.
    if (((patterns::hasCrosshair(m_panel.choice().pattern) && leftAlone) || m_settings.demonstrationRunning) &&
        m_moveCount < 2)
        ++m_moveCount;
}

} // namespace rastly::display
