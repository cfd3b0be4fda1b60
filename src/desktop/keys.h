#pragma once

#include <Qt>

#include <optional>

class QChar;
class QKeyEvent;

namespace rastly::desktop {

// The keyboard's shift state without the keypad flag, which says where a key is, not what is
// held.
inline Qt::KeyboardModifiers heldModifiers(Qt::KeyboardModifiers modifiers) { return modifiers & ~Qt::KeypadModifier; }

// The character a key types, by the rules of the character messages the program's key handling
// was made for: Shift+Tab types Tab (9) as Tab does, and Delete types nothing; a key held with
// Alt is a system key (for menus and access keys) that types nothing either. Nothing as well
// for keys without text, such as the arrows and Shift.
std::optional<QChar> typedCharacter(const QKeyEvent &event);

} // namespace rastly::desktop
