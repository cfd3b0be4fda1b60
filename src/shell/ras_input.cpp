/*
 * Turns keys and mouse events on the display into actions on the panel, the crosshair and the
 * window. A key press goes through keyDown() first, then its character through characterTyped() to
 * a command that apply() carries out on the panel's controls. The mouse handlers share
 * m_moveCount, which moves raise to 2 at most and releases reset, to tell a click from a drag.
 * Characters, presses and releases that come while a pattern is being drawn are dropped.
 */
#include "ras.h"

#include "crosshair.h"
#include "display_keys.h"

#include "platform/keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace rastly::shell {

namespace {

void toggle(platform::CheckBox *box) { box->setValue(box->value() == 0 ? 1 : 0); }

} // namespace

bool Ras::event(QEvent *event)
{
    // Tab and Backtab are characters like any other here: they bring the panel back.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // QWidget::event() would use these keys to move the focus before keyPressEvent() saw them.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void Ras::keyPressEvent(QKeyEvent *event)
{
    const bool demonstration = m_settings.AutoMode;
    keyDown(event->key(), event->modifiers());
    // Any key ends the demonstration and nothing else happens.
    if (!demonstration && !event->text().isEmpty())
        characterTyped(event->text().at(0));
}

void Ras::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_settings.AutoMode) {
        // Closing runs DisplayUnload() through closeEvent(), so this ends the program and not just
        // the demonstration.
        close();
        return;
    }
    if (key == Qt::Key_F1) {
        m_settings.TopicHelp = true;
        m_help.ShowTestHelp();
    }
    if (key == Qt::Key_F4 && platform::heldModifiers(modifiers) == Qt::AltModifier)
        close();
}

void Ras::characterTyped(QChar character)
{
    if (m_settings.Busy)
        return;
    // Esc goes on to apply() as well, so the panel is minimised and then shown, as with the right
    // button.
    if (character == QChar(27))
        m_panel.minimise();
    apply(displayKeyCommand(character, m_settings.CurrentTest));
}

void Ras::apply(const DisplayKeyCommand &command)
{
    const int i = command.index;
    const bool check2Clear = m_panel.check2Value() == 0;
    switch (command.action) {
    case KeyAction::Nothing:
        break;
    case KeyAction::ShowPanel:
        m_panel.showModal();
        break;
    case KeyAction::SelectTest:
        m_panel.Combo1()->select(i);
        break;
    case KeyAction::ToggleCheck2:
        toggle(m_panel.Check2());
        break;
    case KeyAction::PressShift:
        m_panel.Command4()->click();
        break;
    case KeyAction::SelectOptionOrToggleCheck:
        if (check2Clear)
            m_panel.Option1(i)->select();
        else
            toggle(m_panel.Check1(i));
        break;
    case KeyAction::SelectOption:
        m_panel.Option1(i)->select();
        break;
    case KeyAction::SelectOptionIfCheck2Clear:
        if (check2Clear)
            m_panel.Option1(i)->select();
        break;
    case KeyAction::ToggleCheck:
        toggle(m_panel.Check1(i));
        break;
    case KeyAction::ToggleCheckIfSeparators:
        if (m_panel.check1Value(1) != 0)
            toggle(m_panel.Check1(i));
        break;
    }
}

void Ras::mousePressEvent(QMouseEvent *event)
{
    if (m_settings.Busy)
        return;
    if (m_settings.AutoMode) {
        close();
        return;
    }
    if (event->button() == Qt::LeftButton)
        m_leftButtonDown = true;
}

bool Ras::releaseBringsPanelOrMinimises(Qt::MouseButton button)
{
    // Outside the demonstration, moves count only on test 3 with the left button alone, so on
    // other tests a left release is a click even after a long move. On test 3 one stray move is
    // forgiven and two make a drag.
    if (button == Qt::LeftButton && m_moveCount < 2) {
        // A click, not a drag.
        m_moveCount = 0;
        if (!m_panel.isVisible())
            m_panel.showModal();
        return true;
    }
    m_moveCount = 0;
    if (button == Qt::RightButton) {
        m_panel.minimise();
        m_panel.showModal();
        return true;
    }
    return false;
}

void Ras::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_settings.Busy)
        return;
    m_leftButtonDown = false;
    if (!releaseBringsPanelOrMinimises(event->button()))
        m_label1->setText(readoutAfterDrag(m_label1->text()));
}

void Ras::mouseMoveEvent(QMouseEvent *event)
{
    if (m_settings.AutoMode && m_moveCount > 1) {
        close();
        return;
    }
    // The fraction is kept: at a ratio of 2, logical 10.5 becomes device pixel 21, which no whole
    // logical coordinate reaches.
    const platform::Point p = devicePixelOf(event->globalPosition() - QPointF(mapToGlobal(QPoint(0, 0))));
    const bool leftAlone = event->buttons() == Qt::LeftButton;
    const bool onCrosshair = m_settings.CurrentTest == 3 && m_panel.check2Value() == 1;
    // The count is tested before it is raised below, so the first two moves only count and the
    // crosshair follows from the third. In the demonstration, likewise, the third move closes the
    // window.
    if (onCrosshair && leftAlone && m_moveCount > 1) {
        if (platform::heldModifiers(event->modifiers()) == Qt::ShiftModifier) {
            const auto [x, y] = symmetricCrosshairPoint(p.x, p.y, m_surface.width(), m_surface.height());
            // The demonstration's flag keeps the "M=" line out of the readout.
            m_settings.AutoMode = true;
            PlaceCrosshair(x, y);
            m_settings.AutoMode = false;
        } else {
            PlaceCrosshair(float(p.x), float(p.y));
        }
    }
    if (((m_settings.CurrentTest == 3 && leftAlone) || m_settings.AutoMode) && m_moveCount < 2)
        ++m_moveCount;
}

} // namespace rastly::shell
