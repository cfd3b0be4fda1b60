#pragma once

class QKeyEvent;
class QWidget;

namespace rastly::desktop {

// Presses the control of the window whose access key the key is (Alt and the letter marked
// with "&" in its caption), as the window's own shortcuts would if it had the focus: a control
// that alone has the letter is clicked; where several share it, each press moves the focus to
// the next of them. For keys typed at a window that holds the focus while this one is the one
// in use. Returns whether a control had the key.
bool pressAccessKey(QWidget &window, const QKeyEvent &key);

} // namespace rastly::desktop
