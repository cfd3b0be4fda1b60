#pragma once

#include "support/pattern_oracle.h"

#include "x_session.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace rastly::e2e {

// Waits until a compositor's screenshot shows the picture, with the area that leaveOpen names
// ({left, top, right, bottom} in device pixels, looked for again at each look; nothing while
// it is not there yet) left open, or whole where it names none; otherwise says where it differs.
template <typename Session, typename LeaveOpen>
::testing::AssertionResult screenshotShows(const Session &session, const testing::ExpectedPicture &picture,
                                           LeaveOpen leaveOpen)
{
    std::vector<platform::Colour> shown;
    if (waitUntil([&] {
            testing::ExpectedPicture expected = picture;
            const std::optional<std::optional<std::array<int, 4>>> open = leaveOpen();
            if (!open)
                return false;
            if (*open)
                expected.fill((**open)[0], (**open)[1], (**open)[2], (**open)[3], testing::AnyColour);
            shown = session.screenshot();
            return expected.matches(shown);
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << picture.differences(shown);
}

} // namespace rastly::e2e
