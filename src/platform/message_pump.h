#pragma once

namespace rastly::platform {

// Lets the window system deliver the messages already waiting, once, and returns.
void letWaitingMessagesThrough();

} // namespace rastly::platform
