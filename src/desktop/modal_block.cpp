#include "modal_block.h"

#include "access_keys.h"
#include "window_activation.h"
#include "window_system.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace rastly::desktop {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Gives the focus to the first control of the window's tab order that can take it.
void focusFirstControl(QWidget &window)
{
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace

ModalBlock::ModalBlock(QWidget &below, QWidget &modal) : m_below(below), m_modal(modal)
{
    m_below.installEventFilter(this);
}

void ModalBlock::alsoHoldBack(QWidget &child) { child.installEventFilter(this); }

bool ModalBlock::isHolding() const { return m_modal.isVisible() && !m_modal.isMinimized(); }

void ModalBlock::bringModalAbove()
{
    if (!isHolding())
        return;
    raiseBelowItsModal(m_modal);
    activateForInput(m_modal);
}

bool ModalBlock::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager made the window below active while the modal one shows (the help
    // above them closed, the user turned to it from a task list): the modal window comes back
    // above it, once the window manager is done. A Wayland compositor grants the focus only
    // for an input it is handling: there the modal window only comes above, and the keys typed
    // here go on to it.
    if (watched == &m_below && event->type() == QEvent::WindowActivate && isHolding())
        QMetaObject::invokeMethod(
            this, [this] { onWayland() ? raiseBelowItsModal(m_modal) : bringModalAbove(); }, Qt::QueuedConnection);
    if (!isInput(event->type()) || !isHolding())
        return QObject::eventFilter(watched, event);
    // A click or a key here means the user looks for the modal window: on Wayland asked for
    // with this very press, which the compositor grants.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        bringModalAbove();
    // A key that lands here was typed at the modal window, the one the screen shows active: the
    // window manager can hand the focus over a moment late, after a click here or a restore.
    // An access key presses the modal window's control: its shortcuts work only where it has
    // the focus.
    if (event->type() == QEvent::KeyPress && pressAccessKey(m_modal, *static_cast<QKeyEvent *>(event)))
        return true;
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_modal.windowHandle()) {
        // A modal window that has never been active has no focused control yet: the first
        // one in its tab order takes the key, as it would once the window were active.
        if (!m_modal.focusWidget())
            focusFirstControl(m_modal);
        const std::unique_ptr<QKeyEvent> key(static_cast<QKeyEvent *>(event)->clone());
        QCoreApplication::sendEvent(m_modal.windowHandle(), key.get());
    }
    return true;
}

} // namespace rastly::desktop
