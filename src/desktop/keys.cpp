/*
 * Settles the special keys first, then takes the first character of the event's text.
 */
#include "keys.h"

#include <QKeyEvent>

namespace rastly::desktop {

std::optional<QChar> typedCharacter(const QKeyEvent &event)
{
    if (heldModifiers(event.modifiers()) & Qt::AltModifier)
        return std::nullopt;
    if (event.key() == Qt::Key_Backtab)
        return QChar(9);
    // Qt gives Delete a control character as text, so it is ruled out by key.
    if (event.key() == Qt::Key_Delete || event.text().isEmpty())
        return std::nullopt;
    return event.text().at(0);
}

} // namespace rastly::desktop
