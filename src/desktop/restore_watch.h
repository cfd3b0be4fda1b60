#pragma once

#include <QObject>

class QWidget;

namespace rastly::desktop {

// Qt learns that an X11 window manager minimised or restored a window from the state
// properties it reads when it comes to their change notices. A window minimised and restored
// before the program came to them (a busy program, a quick click on a task bar) is never
// reported restored: Qt keeps it minimised though it is back on the screen. This watch ends
// the minimised state when such a window comes back into view. Elsewhere it does nothing:
// only on X11 is a minimised window always off the screen. The window must exist (winId()).
class RestoreWatch : public QObject {
public:
    explicit RestoreWatch(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    bool m_exposed = false;
};

} // namespace rastly::desktop
