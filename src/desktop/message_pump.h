#pragma once

namespace rastly::desktop {

// Lets the window system deliver the messages already waiting, once, and returns.
void letWaitingMessagesThrough();

} // namespace rastly::desktop
