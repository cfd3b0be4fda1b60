#include "help_viewer.h"

#include "window_placement.h"

#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace rastly::platform {

namespace {

// Help files are small manuals; a larger file is read only this far.
constexpr qint64 MaximumHelpFileSize = 256 * 1024;

QString contentsHtml(const HelpDocument &document)
{
    QString html = QStringLiteral("<h2>%1</h2><ul>").arg(document.title.toHtmlEscaped());
    for (const HelpTopic &topic : document.topics)
        if (!topic.keyword.isEmpty())
            html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>")
                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(topic.keyword)), topic.title.toHtmlEscaped());
    return html + QStringLiteral("</ul>");
}

// Gives the window its size, or less on a small screen, and centres it in the screen's free
// area (without panels and docks), frame included.
void placeInsideTheScreen(QWidget &window, QSize size)
{
    const QRect free = window.screen()->availableGeometry();
    const QMargins frame = frameMarginsOf(window);
    window.resize(size.boundedTo(free.size().shrunkBy(frame)));
    const QSize outer = window.size().grownBy(frame);
    placeFrameAt(window,
                 QPoint(free.x() + (free.width() - outer.width()) / 2, free.y() + (free.height() - outer.height()) / 2),
                 frame);
}

} // namespace

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;

QWidget *HelpViewer::window() const { return m_window.get(); }

void HelpViewer::ensureWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    m_window->setObjectName(QStringLiteral("HelpViewer"));
    // A dialog of the window it keeps above: window managers keep such windows above theirs.
    if (m_above && m_above->windowHandle()) {
        m_window->winId();
        m_window->windowHandle()->setTransientParent(m_above->windowHandle());
    }
    m_browser = new QTextBrowser(m_window.get());
    m_browser->setOpenLinks(false);
    // A word longer than the window breaks where it must: laying out one long unbroken word
    // takes time that grows with the square of its length.
    m_browser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QObject::connect(m_browser, &QTextBrowser::anchorClicked, m_window.get(), [this](const QUrl &url) {
        if (url.scheme() == QLatin1String("topic"))
            displayTopic(QUrl::fromPercentEncoding(url.path().toLatin1()));
    });
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Placed once its contents are laid out, which would resize it; it keeps its size and
    // place for the session.
    layout->activate();
    placeInsideTheScreen(*m_window, QSize(560, 480));
}

void HelpViewer::close()
{
    if (m_window)
        m_window->close();
}

bool HelpViewer::showTopic(const QString &helpFile, const QString &keyword)
{
    ensureWindow();
    QFile file(helpFile);
    const bool readable = file.open(QIODevice::ReadOnly);
    m_document = readable ? parseHelpDocument(QString::fromUtf8(file.read(MaximumHelpFileSize))) : HelpDocument();
    if (m_document.title.isEmpty())
        m_document.title = QStringLiteral("Help");

    if (readable)
        displayTopic(keyword);
    else
        m_browser->setHtml(QStringLiteral("<p>The help file %1 cannot be read.</p>").arg(helpFile.toHtmlEscaped()));
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return readable;
}

void HelpViewer::displayTopic(const QString &keyword)
{
    const HelpTopic *topic = m_document.topic(keyword);
    if (!topic)
        topic = m_document.index();
    m_currentKeyword = topic ? topic->keyword : QString();
    m_browser->setHtml(topic ? topicHtml(*topic) : contentsHtml(m_document));
    m_window->setWindowTitle(topic ? m_document.title + QStringLiteral(" \u2013 ") + topic->title : m_document.title);
}

} // namespace rastly::platform
