#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace rastly::testing {

// A key going down or up on a widget, delivered at once as the window system would.
inline void sendKey(QWidget *target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                    const QString &text = {})
{
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(target, &event);
}

// A key pressed and released.
inline void sendKeyPress(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
{
    sendKey(target, QEvent::KeyPress, key, modifiers, text);
    sendKey(target, QEvent::KeyRelease, key, modifiers, text);
}

} // namespace rastly::testing
