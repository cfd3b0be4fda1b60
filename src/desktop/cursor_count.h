#pragma once

#include <functional>

namespace rastly::desktop {

// The mouse cursor's display count: each show adds one, each hide takes one away, and the
// cursor is visible while the count is 0 or more. Starts at 0.
class CursorCount {
public:
    // Adds one to the count and returns the new count.
    int show() { return change(+1); }
    // Takes one from the count and returns the new count.
    int hide() { return change(-1); }

    int count() const { return m_count; }
    bool isVisible() const { return m_count >= 0; }

    // Called after every change of visibility, so windows can apply it.
    void setVisibilityListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    int change(int by);

    int m_count = 0;
    std::function<void()> m_listener;
};

} // namespace rastly::desktop
