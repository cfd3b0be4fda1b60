/*
 * Calls the listener only when visibility flips: from 0 to -1, but not from -1 to -2.
 */
#include "cursor_count.h"

namespace rastly::desktop {

int CursorCount::change(int by)
{
    const bool wasVisible = isVisible();
    m_count += by;
    if (wasVisible != isVisible() && m_listener)
        m_listener();
    return m_count;
}

} // namespace rastly::desktop
