// The floor the program is measured against: the least a Qt 6 program does to cover the screen
// with a picture of its own. A frameless window of the screen's size fills one image and paints
// it; each key fills the image with the next of two colours and paints it again, whole.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class MinimalWindow : public QWidget {
public:
    MinimalWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(screen()->geometry());
        m_image = QImage(screen()->geometry().size() * screen()->devicePixelRatio(), QImage::Format_RGB32);
        m_image.fill(QColor(255, 0, 255));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(QPoint(0, 0), m_image); }
    void keyPressEvent(QKeyEvent *) override
    {
        m_white = !m_white;
        m_image.fill(m_white ? Qt::white : Qt::black);
        update();
    }

private:
    QImage m_image;
    bool m_white = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    MinimalWindow window;
    window.show();
    return application.exec();
}
