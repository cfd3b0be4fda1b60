#pragma once

#include "x_session.h"

#include "support/pattern_oracle.h"

#include <gtest/gtest.h>

namespace rastly::e2e {

// Waits until the screen shows the expected picture; otherwise says where it differs.
inline ::testing::AssertionResult screenShows(const XvfbServer &server, const testing::ExpectedPicture &expected,
                                              std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                              int screen = 0)
{
    std::vector<raster::Colour> shown;
    if (waitUntil([&] { return expected.matches(shown = server.grabRoot(screen)); }, timeout))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expected.differences(shown);
}

// The picture with a window's place left open, and the pixel round it that a fractional scale
// may share.
inline testing::ExpectedPicture outside(testing::ExpectedPicture picture, const XvfbServer::WindowInfo &window)
{
    picture.fill(window.x - 1, window.y - 1, window.x + window.width, window.y + window.height, testing::AnyColour);
    return picture;
}

// Waits until the screen shows the picture round a window that a window manager may still be
// moving to its place: the window is looked for again at each look at the screen.
template <typename FindWindow>
::testing::AssertionResult screenShowsAround(const XvfbServer &server, const testing::ExpectedPicture &picture,
                                             FindWindow findWindow,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    std::optional<XvfbServer::WindowInfo> window;
    std::vector<raster::Colour> shown;
    if (waitUntil(
            [&] { return (window = findWindow()) && outside(picture, *window).matches(shown = server.grabRoot()); },
            timeout))
        return ::testing::AssertionSuccess();
    if (!window)
        return ::testing::AssertionFailure() << "no window to look round";
    return ::testing::AssertionFailure() << outside(picture, *window).differences(shown);
}

} // namespace rastly::e2e
