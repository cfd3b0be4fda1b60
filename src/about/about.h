#pragma once

#include <QDialog>
#include <QIcon>
#include <QTimer>

class QLabel;

namespace rastly::about {

// The About box: the program's icon, title, version, copyright and description. It closes on
// any click on it, on any key, or by itself ten seconds after it opened; a new box is made for
// every opening.
class About : public QDialog {
public:
    // icon is the control panel's; twipsPerPixel the screen's, as the panel lays itself out.
    About(const QIcon &icon, double twipsPerPixel, QWidget *parent = nullptr);

    QTimer &Timer1() { return m_timer1; }
    QLabel *Label(int index) const { return m_labels[index - 1]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_labels[4] = {};
    QTimer m_timer1;
};

} // namespace rastly::about
