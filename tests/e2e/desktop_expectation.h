#pragma once

#include "session_tools.h"

#include "support/pattern_oracle.h"

#include "x_session.h"

#include <gtest/gtest.h>

#include <optional>

namespace rastly::e2e {

// Waits until a compositor's screenshot shows the picture as leaveOpen leaves it at each look
// (it opens areas in the expected picture, and says false while what it looks for is not there
// yet); otherwise says where it differs.
template <typename Session, typename LeaveOpen>
::testing::AssertionResult screenshotShowsBeside(const Session &session, const testing::ExpectedPicture &picture,
                                                 LeaveOpen leaveOpen)
{
    std::vector<raster::Colour> shown;
    if (waitUntil([&] {
            testing::ExpectedPicture expected = picture;
            if (!leaveOpen(expected))
                return false;
            shown = session.screenshot();
            return expected.matches(shown);
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << picture.differences(shown);
}

// The same with the whole picture on the screen.
template <typename Session>
::testing::AssertionResult screenshotShows(const Session &session, const testing::ExpectedPicture &picture)
{
    return screenshotShowsBeside(session, picture, [](testing::ExpectedPicture &) { return true; });
}

// The same round a window that findWindow finds (an optional DesktopWindow, looked for at each
// look), whose frame is in pixels of the given scale, with a margin of device pixels round it
// (a shadow) and the pixel round that, which a scale may share.
template <typename Session, typename FindWindow>
::testing::AssertionResult screenshotShowsRound(const Session &session, const testing::ExpectedPicture &picture,
                                                FindWindow findWindow, int scale, int margin = 0)
{
    return screenshotShowsBeside(session, picture, [&](testing::ExpectedPicture &expected) {
        const std::optional<DesktopWindow> w = findWindow();
        if (w)
            expected.fill(w->x * scale - margin - 1, w->y * scale - margin - 1, (w->x + w->width) * scale + margin,
                          (w->y + w->height) * scale + margin, testing::AnyColour);
        return w.has_value();
    });
}

} // namespace rastly::e2e
