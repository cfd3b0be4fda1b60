#pragma once

#include <QString>

namespace rastly::desktop {

// Shows a message the user should read before going on, and waits for its OK.
void showNotice(const QString &title, const QString &text);

} // namespace rastly::desktop
