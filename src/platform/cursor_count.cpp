/*
 * Adjusts the show count and calls the listener only when visibility actually changes.
 */
#include "cursor_count.h"

namespace rastly::platform {

int CursorCount::ShowCursor(bool show)
{
    const bool wasVisible = isVisible();
    m_count += show ? 1 : -1;
    if (wasVisible != isVisible() && m_listener)
        m_listener();
    return m_count;
}

} // namespace rastly::platform
