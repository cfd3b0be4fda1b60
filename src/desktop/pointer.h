#pragma once

#include <Qt>

namespace rastly::desktop {

// The mouse pointer shapes a window can show.
enum class Pointer { Default, Hourglass };

inline Qt::CursorShape cursorShapeOf(Pointer pointer)
{
    return pointer == Pointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
}

} // namespace rastly::desktop
