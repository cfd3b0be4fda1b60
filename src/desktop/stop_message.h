#pragma once

class QString;

namespace rastly::desktop {

// Sounds the system beep and shows a modal message box with the stop icon and one OK button.
void showStopMessage(const QString &title, const QString &text);

} // namespace rastly::desktop
