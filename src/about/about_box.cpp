/*
 * Builds a fixed-size dialog from a table of label rectangles scaled to the screen, and ends it
 * through accept() for a mouse release, a key press or the timer alike. The constructor does
 * nearly all the work: it makes the labels, creates the native window, asks for a border and
 * starts the timer. It also notes in m_drawsItsFrame whether nobody else frames the box, which
 * paintEvent reads to decide whether to paint the border.
 */
#include "about_box.h"

#include "patterns/shared_settings.h"
#include "desktop/window_manager_hints.h"
#include "desktop/window_placement.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace rastly::about {

namespace {

const QString Title = QStringLiteral(" \u2022 Rastly \u2022 ");
const char *const Description =
    QT_TRANSLATE_NOOP("AboutBox", "A Windows\u2122 application for adjusting and analizing\n"
                                  "the quality of the image on a computer\n"
                                  "Cathode-Ray Tube type monitor.");

// Between the double border's two lines.
constexpr int FrameLineGap = 2;

struct Place {
    int left, top, width, height; // in pixels at 15 twips per pixel
};

} // namespace

AboutBox::AboutBox(const QIcon &icon, double twipsPerPixel, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("aboutBox"));
    // The layout's numbers hold at 15 twips per pixel, where the scale is 1. At 12 it is 1.25, and
    // the width of 305 becomes 381.25, rounded to 381.
    const double scale = 15 / twipsPerPixel;
    auto px = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    auto place = [&](QWidget *w, Place p) { w->setGeometry(px(p.left), px(p.top), px(p.width), px(p.height)); };
    setFixedSize(px(305), px(177));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
    setAutoFillBackground(true);

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("icon"));
    place(iconLabel, {12, 16, 32, 32});
    iconLabel->setPixmap(icon.pixmap(px(32), px(32)));
    iconLabel->installEventFilter(this);

    // The rows must stay in the order of AboutBox::Text, since label() uses that enum as an index
    // into m_labels.
    const struct {
        const char *name;
        Place place;
        QString text;
        QFont font;
    } labels[] = {
        {"title", {56, 11, 241, 33}, Title, QFont(QStringLiteral("Times New Roman"), 17, QFont::Bold)},
        {"version",
         {69, 38, 216, 16},
         QCoreApplication::translate("AboutBox", "Version: %1").arg(patterns::AppVersion),
         QFont(QStringLiteral("MS Sans Serif"))},
        {"copyright", {8, 64, 289, 33}, patterns::appCopyright(), QFont(QStringLiteral("MS Serif"))},
        {"description",
         {8, 112, 290, 46},
         QCoreApplication::translate("AboutBox", Description),
         QFont(QStringLiteral("Arial"), -1, QFont::Bold)},
    };
    // Set apart from the table because QFont's constructor takes whole points only;
    // setPointSizeF() replaces whatever size the table's font had.
    const double pointSizes[] = {17, 8.25, 9.75, 8.25};
    for (int i = 0; i < 4; ++i) {
        QFont font = labels[i].font;
        font.setPointSizeF(pointSizes[i]);
        m_labels[i] = new QLabel(labels[i].text, this);
        m_labels[i]->setObjectName(QString::fromLatin1(labels[i].name));
        m_labels[i]->setFont(font);
        m_labels[i]->setAlignment(i == 0 ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop);
        place(m_labels[i], labels[i].place);
        m_labels[i]->installEventFilter(this);
    }

    // Asking for the id makes Qt create the native window now, ahead of the calls below and before
    // the box is shown.
    winId();
    desktop::requestBorderWithoutTitle(*this);
    m_drawsItsFrame = !desktop::framedByWindowSystem(*this);
    desktop::placeCentredAQuarterDown(*this);

    m_closeTimer.setInterval(10000);
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QDialog::accept);
    m_closeTimer.start();
    setWindowModality(Qt::ApplicationModal);
}

// Sees a release over a label before the label does. Returning true ends the event there, so it
// cannot travel on to the dialog's mouseReleaseEvent and accept a second time.
bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::keyPressEvent(QKeyEvent *) { accept(); }

void AboutBox::mouseReleaseEvent(QMouseEvent *) { accept(); }

void AboutBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_drawsItsFrame)
        return;
    // A fixed dialog frame's double border: a black line round the edge and another inside it,
    // the face between them.
    QPainter painter(this);
    painter.setPen(Qt::black);
    // With a one-pixel pen drawRect() reaches one pixel beyond the rectangle's width and height,
    // hence the extra -1. In a box 305 wide the lines fall on columns 0 and 304, then 3 and 301,
    // leaving two columns between them on either side.
    for (const int inset : {0, FrameLineGap + 1})
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

} // namespace rastly::about
