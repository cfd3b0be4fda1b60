#include "ras.h"

#include "screen_check.h"

#include "patterns/test_routines.h"
#include "resources/bitmaps.h"
#include "platform/stop_message.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace rastly::shell {

Ras::Ras(patterns::SharedSettings &settings, platform::CursorCount &cursor, patterns::PanelControls &panel,
         patterns::TestRoutines &routines)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_settings(settings), m_cursor(cursor),
      m_panel(panel), m_routines(routines)
{
    setObjectName(QStringLiteral("Ras"));
    setWindowTitle(patterns::AppTitle);
    setWindowIcon(resources::programIcon());
    // Every pixel comes from the surface: no background to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setStyleSheet(QStringLiteral("background: black; color: rgb(192, 192, 192);"));
    m_label1->setFont(QFont(QStringLiteral("Fixedsys"), 9));
    m_label1->hide();

    m_cursor.setVisibilityListener([this] { applyCursor(); });

    // The deferred redraw: one tick after the handler that started it has returned.
    m_timer2.setInterval(1);
    connect(&m_timer2, &QTimer::timeout, this, [this] {
        m_timer2.stop();
        m_routines.DrawCurrentTest();
    });
}

Ras::~Ras()
{
    m_cursor.setVisibilityListener({});
}

bool Ras::loadDisplay()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    setGeometry(screen->geometry());
    const qreal ratio = screen->devicePixelRatio();
    const int w = int(std::lround(screen->geometry().width() * ratio));
    const int h = int(std::lround(screen->geometry().height() * ratio));
    if (!isScreenTallEnough(h)) {
        platform::showStopMessage(patterns::AppTitle, screenTooSmallMessage());
        return false;
    }

    m_surface = platform::Surface(w, h);
    m_image = QImage(reinterpret_cast<uchar *>(m_surface.bits()), w, h, m_surface.bytesPerLine(),
                     QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);

    const auto halfW = float(w / 2);
    const auto halfH = float(h / 2);
    m_lines[0] = m_lines[2] = {{halfW, 0}, {halfW, float(h)}, false};
    m_lines[1] = m_lines[3] = {{0, halfH}, {float(w), halfH}, false};

    create();
    windowHandle()->installEventFilter(this);
    return true;
}

void Ras::Repaint()
{
    if (m_settings.Busy || !isVisible())
        return;
    if (m_settings.CurrentTest == 3 && m_panel.check2Value() != 0)
        return;
    m_routines.drawTestRoutine(m_settings.CurrentTest);
}

void Ras::showDisplay()
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

void Ras::DisplayUnload()
{
    const int saved = m_settings.SavedCursorCount;
    while (m_cursor.ShowCursor(false) >= saved) {
    }
    while (m_cursor.ShowCursor(true) < saved) {
    }
    QCoreApplication::quit();
}

void Ras::presentChanges()
{
    const platform::Rect changed = m_surface.takeChangedRect();
    if (changed.isEmpty())
        return;
    // Widen to whole logical pixels so that every changed device pixel is repainted.
    const qreal ratio = m_image.devicePixelRatio();
    const int left = int(std::floor(changed.left / ratio));
    const int top = int(std::floor(changed.top / ratio));
    const int right = int(std::ceil((changed.right + 1) / ratio));
    const int bottom = int(std::ceil((changed.bottom + 1) / ratio));
    update(QRect(left, top, right - left, bottom - top));
}

void Ras::setPointer(platform::Pointer pointer)
{
    m_pointer = pointer;
    applyCursor();
}

void Ras::applyCursor()
{
    setCursor(m_cursor.isVisible() ? platform::cursorShapeOf(m_pointer) : Qt::BlankCursor);
}

void Ras::hideCrosshair()
{
    for (CrosshairLine &line : m_lines)
        line.visible = false;
    m_label1->hide();
}

bool Ras::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        const bool exposed = windowHandle()->isExposed();
        // Coming into view (first show, shown again) draws the pattern anew once the window
        // system has finished showing the window.
        if (exposed && !m_exposed)
            QMetaObject::invokeMethod(this, &Ras::Repaint, Qt::QueuedConnection);
        m_exposed = exposed;
    }
    return QWidget::eventFilter(watched, event);
}

void Ras::paintEvent(QPaintEvent *)
{
    // The system clip holds only the region to repaint: the image is blitted there, 1:1 in
    // device pixels.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_image);
}

void Ras::closeEvent(QCloseEvent *event)
{
    event->accept();
    DisplayUnload();
}

} // namespace rastly::shell
