/*
 * Builds the help window at the first showTopic and keeps it from then on. showTopic parses a file
 * into m_document, and displayTopic turns one of its topics into HTML with links to its
 * neighbours. Links, search results and the history all name a topic by its keyword and come back
 * through displayTopic, which alone adds to the history. The widgets are null until ensureWindow
 * has run, so showTopic has to come before searching, finding or moving between topics.
 */
#include "help_viewer.h"

#include "help_file.h"
#include "help_search.h"
#include "desktop/window_activation.h"
#include "desktop/window_placement.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace rastly::help {

namespace {

// Stands in for the index where a document has none. Topics without a keyword are left out, as a
// link could not name them.
QString contentsHtml(const HelpDocument &document)
{
    QString html = QStringLiteral("<h2>%1</h2><ul>").arg(document.title.toHtmlEscaped());
    for (const HelpTopic &topic : document.topics)
        if (!topic.keyword.isEmpty())
            html += QStringLiteral("<li>%1</li>").arg(topicLinkHtml(topic.keyword, topic.title));
    return html + QStringLiteral("</ul>");
}

// Gives the window its size, or less on a small screen, and centres it in the screen's free
// area (without panels and docks), frame included.
void placeInsideTheScreen(QWidget &window, QSize size)
{
    const QRect free = window.screen()->availableGeometry();
    const QMargins frame = desktop::frameMarginsOf(window);
    // The frame is taken off before the size is limited. With 640x400 free and a title bar 30
    // high, 560x480 becomes 560x370; the outer size is then 560x400, placed 40 from the left and 0
    // from the top of the free area.
    window.resize(size.boundedTo(free.size().shrunkBy(frame)));
    const QSize outer = window.size().grownBy(frame);
    desktop::placeFrameAt(
        window, QPoint(free.x() + (free.width() - outer.width()) / 2, free.y() + (free.height() - outer.height()) / 2),
        frame);
}

} // namespace

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer()
{
    // The window's going is no closing by the user: whatever the handler would touch may be
    // gone already.
    m_afterClosing = {};
}

QWidget *HelpViewer::window() const { return m_window.get(); }

void HelpViewer::ensureWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    m_window->setObjectName(QStringLiteral("HelpViewer"));
    // A dialog of the window it keeps above: window managers keep such windows above theirs.
    m_window->winId();
    // winId() has made the native window, so the viewer's handle exists here. The window to keep
    // above may have none yet, and then no tie is made; as this runs once, keepAbove has to be
    // called before the first showTopic.
    if (m_above && m_above->windowHandle())
        m_window->windowHandle()->setTransientParent(m_above->windowHandle());
    // Watching the native window catches every way of hiding it, not just close().
    QObject::connect(m_window->windowHandle(), &QWindow::visibleChanged, m_window.get(), [this](bool visible) {
        if (!visible && m_afterClosing)
            m_afterClosing();
    });
    m_browser = new QTextBrowser(m_window.get());
    // Otherwise the browser would try to load a topic link as a document of its own.
    m_browser->setOpenLinks(false);
    // A word longer than the window breaks where it must: laying out one long unbroken word
    // takes time that grows with the square of its length.
    m_browser->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QObject::connect(m_browser, &QTextBrowser::anchorClicked, m_window.get(), [this](const QUrl &url) {
        // Links of any other scheme do nothing.
        if (url.scheme() == QLatin1String("topic"))
            displayTopic(QUrl::fromPercentEncoding(url.path().toLatin1()));
    });
    m_found = new QListWidget(m_window.get());
    m_found->setObjectName(QStringLiteral("helpSearchResults"));
    m_found->setMaximumHeight(120);
    m_found->hide();
    QObject::connect(m_found, &QListWidget::itemActivated, m_window.get(),
                     [this](QListWidgetItem *item) { openFound(m_found->row(item)); });
    // A double click, or a single one where the desktop activates on it, can fire both signals.
    // The second opening does no harm: displayTopic does not remember the topic already on show
    // twice.
    QObject::connect(m_found, &QListWidget::itemClicked, m_window.get(),
                     [this](QListWidgetItem *item) { openFound(m_found->row(item)); });

    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    // buildToolBar keeps no pointer to its bar, so it is looked up by type; this relies on the
    // window having one toolbar.
    layout->addWidget(m_window->findChild<QToolBar *>());
    layout->addWidget(m_found);
    layout->addWidget(m_browser);
    buildFindBar();
    layout->addWidget(m_findBar);

    const auto key = [this](const QKeySequence &sequence, auto action) {
        QObject::connect(new QShortcut(sequence, m_window.get()), &QShortcut::activated, m_window.get(), action);
    };
    key(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { goBack(); });
    // A text field with the focus claims Backspace for its own editing first, so typing there does
    // not leave the topic.
    key(QKeySequence(Qt::Key_Backspace), [this] { goBack(); });
    key(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { goForward(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        m_findBar->show();
        m_findField->setFocus();
        m_findField->selectAll();
    });
    // The field keeps its text while the bar is hidden, so F3 repeats the last search and brings
    // the bar back; with an empty field it just shows the bar.
    key(QKeySequence(Qt::Key_F3), [this] { findInTopic(m_findField->text()); });
    // Esc closes the find bar first, as browsers do, and the help after it.
    key(QKeySequence(Qt::Key_Escape), [this] {
        if (!m_findBar->isVisible())
            return close();
        m_findBar->hide();
        m_browser->setFocus();
    });
    key(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });

    // Placed once its contents are laid out, which would resize it; it keeps its size and
    // place for the session.
    layout->activate();
    placeInsideTheScreen(*m_window, QSize(560, 480));
}

void HelpViewer::buildToolBar()
{
    auto *bar = new QToolBar(m_window.get());
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction *contents = bar->addAction(tr("Contents"), [this] { showContents(); });
    contents->setObjectName(QStringLiteral("helpContents"));
    QAction *back = bar->addAction(tr("Back"), [this] { goBack(); });
    // displayTopic looks up Back and Forward by these object names and uses the result unchecked,
    // so a name must change in both places.
    back->setObjectName(QStringLiteral("helpBack"));
    back->setToolTip(tr("Back (Alt+Left)"));
    QAction *forward = bar->addAction(tr("Forward"), [this] { goForward(); });
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setToolTip(tr("Forward (Alt+Right)"));
    // Within this statement print already names the action being declared, so the method needs
    // this->.
    QAction *print = bar->addAction(tr("Print\u2026"), [this] { this->print(); });
    print->setObjectName(QStringLiteral("helpPrint"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    auto *searchField = new QLineEdit(bar);
    searchField->setObjectName(QStringLiteral("helpSearch"));
    searchField->setPlaceholderText(tr("Search all topics"));
    searchField->setClearButtonEnabled(true);
    bar->addWidget(searchField);
    QObject::connect(searchField, &QLineEdit::textChanged, m_window.get(),
                     [this](const QString &words) { search(words); });
    // Row 0 is the best match, as the list is sorted best first.
    QObject::connect(searchField, &QLineEdit::returnPressed, m_window.get(), [this] {
        if (!m_foundKeywords.isEmpty())
            openFound(0);
    });
}

void HelpViewer::buildFindBar()
{
    m_findBar = new QWidget(m_window.get());
    auto *row = new QHBoxLayout(m_findBar);
    row->setContentsMargins(4, 2, 4, 2);
    m_findField = new QLineEdit(m_findBar);
    m_findField->setObjectName(QStringLiteral("helpFind"));
    m_findField->setPlaceholderText(tr("Find in this topic (F3: next)"));
    m_findAnswer = new QLabel(m_findBar);
    row->addWidget(m_findField);
    row->addWidget(m_findAnswer);
    QObject::connect(m_findField, &QLineEdit::returnPressed, m_window.get(),
                     [this] { findInTopic(m_findField->text()); });
    // A search starts behind the present selection. Without the move to the top, going from "gri"
    // to "grid" would skip the very place just selected.
    QObject::connect(m_findField, &QLineEdit::textEdited, m_window.get(), [this](const QString &text) {
        // Typing finds from the top of the topic.
        m_browser->moveCursor(QTextCursor::Start);
        findInTopic(text);
    });
    m_findBar->hide();
}

// Closing hides the window without deleting it, so the document, the history and the window's
// place survive until the next showTopic.
void HelpViewer::close()
{
    if (m_window)
        m_window->close();
}

bool HelpViewer::showTopic(const QString &helpFile, const QString &keyword)
{
    ensureWindow();
    const std::optional<QString> text = readHelpFile(helpFile);
    // Replacing the document invalidates every topic pointer taken from the old one, so none may
    // be kept across this call.
    m_document = text ? parseHelpDocument(*text) : HelpDocument();
    if (m_document.title.isEmpty())
        m_document.title = tr("Help");

    if (text) {
        displayTopic(keyword);
    } else {
        // displayTopic is passed over here, so the current keyword and the history stay as they
        // were, and showLastTopic can return to the topic once a file reads again.
        m_browser->setHtml(tr("<p>The help file %1 cannot be read.</p>").arg(helpFile.toHtmlEscaped()));
        m_window->setWindowTitle(m_document.title);
    }
    m_window->show();
    desktop::raiseBelowItsModal(*m_window);
    desktop::activateForInput(*m_window);
    return text.has_value();
}

// Falls back from the keyword's topic to the index, and from there to the generated list of
// topics. remember is false for steps through the history, which must not change it.
void HelpViewer::displayTopic(const QString &keyword, bool remember)
{
    const HelpTopic *topic = m_document.topic(keyword);
    if (!topic)
        topic = m_document.index();
    // The keyword of the topic found, not the one asked for: an unknown keyword is recorded as the
    // index it led to.
    m_currentKeyword = topic ? topic->keyword : QString();
    m_browser->setHtml((topic ? topicHtml(*topic) : contentsHtml(m_document)) + navigationHtml(topic));
    // Both titles go into one arg call, so a "%2" within the first is not taken for a place to
    // fill.
    m_window->setWindowTitle(topic
                                 ? tr("%1: %2", "the help's title and the topic's").arg(m_document.title, topic->title)
                                 : m_document.title);
    // A new visit drops the topics ahead of the reader. With A, B, C visited and the reader back
    // at B (position 1), opening D cuts the list to A, B and makes it A, B, D at position 2. A
    // position of -1 means nothing was visited, and is tested before it could serve as an index.
    if (remember && (m_visitedAt < 0 || m_visited[m_visitedAt] != m_currentKeyword)) {
        m_visited.resize(m_visitedAt + 1);
        m_visited.append(m_currentKeyword);
        m_visitedAt = m_visited.size() - 1;
    }
    m_window->findChild<QAction *>(QStringLiteral("helpBack"))->setEnabled(m_visitedAt > 0);
    m_window->findChild<QAction *>(QStringLiteral("helpForward"))->setEnabled(m_visitedAt + 1 < m_visited.size());
}

QString HelpViewer::navigationHtml(const HelpTopic *topic) const
{
    // Every topic leads back to the contents and on to its neighbours, in the file's order.
    std::vector<const HelpTopic *> order;
    for (const HelpTopic &t : m_document.topics)
        if (!t.keyword.isEmpty())
            order.push_back(&t);
    // Compares addresses, so topic must point into m_document.topics; a copy would not be found.
    // Null or a topic without a keyword gives end().
    const auto at = std::find(order.begin(), order.end(), topic);
    QStringList links;
    if (topic && !topic->keyword.isEmpty())
        links << topicLinkHtml({}, tr("Contents"));
    if (at != order.end() && at != order.begin())
        links << QStringLiteral("\u2190 ") + topicLinkHtml((*(at - 1))->keyword, (*(at - 1))->title);
    // From the index or the generated list the way on is the first topic with a keyword. With A,
    // B, C in the file, the index offers A, B offers A and C, and C offers just B besides the
    // contents.
    const auto next = at == order.end() ? order.begin() : at + 1;
    if (next != order.end())
        links << topicLinkHtml((*next)->keyword, (*next)->title) + QStringLiteral(" \u2192");
    return links.isEmpty() ? QString()
                           : QStringLiteral("<hr><p>%1</p>").arg(links.join(QStringLiteral(" &nbsp;\u00B7&nbsp; ")));
}

void HelpViewer::goBack()
{
    // The keys come here even while the toolbar's button is disabled, so the limit is checked
    // again.
    if (m_visitedAt <= 0)
        return;
    --m_visitedAt;
    displayTopic(m_visited[m_visitedAt], false);
}

void HelpViewer::goForward()
{
    if (m_visitedAt + 1 >= m_visited.size())
        return;
    // The position moves first, because displayTopic sets the buttons from it.
    ++m_visitedAt;
    displayTopic(m_visited[m_visitedAt], false);
}

QStringList HelpViewer::search(const QString &words)
{
    // Row i of the list belongs to m_foundKeywords[i], so both are emptied and filled together.
    m_foundKeywords.clear();
    m_found->clear();
    QStringList titles;
    for (const HelpTopic *topic : searchTopics(m_document, words)) {
        m_foundKeywords << topic->keyword;
        titles << topic->title;
    }
    m_found->addItems(titles);
    // A query such as "?!" has no words to search for but is not blank, so it gets this answer
    // too. The row has no keyword behind it and no flags, so it cannot be opened.
    if (m_foundKeywords.isEmpty() && !words.trimmed().isEmpty()) {
        m_found->addItem(tr("No topic holds these words."));
        m_found->item(0)->setFlags(Qt::NoItemFlags);
    }
    m_found->setVisible(!words.trimmed().isEmpty());
    return titles;
}

void HelpViewer::openFound(int row)
{
    // Rejects row -1 and the row that says nothing was found.
    if (row >= 0 && row < m_foundKeywords.size())
        displayTopic(m_foundKeywords[row]);
}

bool HelpViewer::findInTopic(const QString &text)
{
    if (!m_findBar->isVisible())
        m_findBar->show();
    // An empty text counts as not found, but shows no message.
    bool found = !text.isEmpty() && m_browser->find(text);
    if (!found && !text.isEmpty()) {
        // One more try from the top makes the search go round; a sole hit is thus found again. If
        // this fails too, the cursor stays at the top with nothing selected.
        m_browser->moveCursor(QTextCursor::Start);
        found = m_browser->find(text);
    }
    m_findAnswer->setText(found || text.isEmpty() ? QString() : tr("Not found"));
    return found;
}

void HelpViewer::print()
{
    // People print a test's instructions to keep by the monitor.
    QPrinter printer;
    QPrintDialog dialog(&printer, m_window.get());
    dialog.setWindowTitle(tr("Print %1").arg(m_window->windowTitle()));
    // Prints what the browser holds, so the navigation links below the topic are printed with it.
    if (dialog.exec() == QDialog::Accepted)
        m_browser->document()->print(&printer);
}

} // namespace rastly::help
