#pragma once

#include <Qt>

namespace rastly::platform {

// The keyboard's shift state without the keypad flag, which says where a key is, not what is
// held.
inline Qt::KeyboardModifiers heldModifiers(Qt::KeyboardModifiers modifiers) { return modifiers & ~Qt::KeypadModifier; }

} // namespace rastly::platform
