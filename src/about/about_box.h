#pragma once

#include <QDialog>
#include <QIcon>
#include <QTimer>

#include <array>

class QLabel;

namespace rastly::about {

// The About box: the program's icon, title, version, copyright and description. It closes on
// any click on it, on any key, or by itself ten seconds after it opened; a new box is made for
// every opening.
class AboutBox : public QDialog {
public:
    // icon is the control panel's; twipsPerPixel the screen's, as the panel lays itself out.
    AboutBox(const QIcon &icon, double twipsPerPixel, QWidget *parent = nullptr);

    // The box's lines of text, top to bottom.
    enum class Text { Title, Version, Copyright, Description };
    QLabel *label(Text text) const { return m_labels[std::size_t(text)]; }
    QTimer &closeTimer() { return m_closeTimer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QLabel *, 4> m_labels{};
    bool m_drawsItsFrame = false; // where nothing frames the box, it draws its dialog frame itself
    QTimer m_closeTimer;
};

} // namespace rastly::about
