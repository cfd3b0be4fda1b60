#pragma once

#include "help_document.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QWidget;

namespace rastly::help {

// The program's help viewer: a window of its own that shows one topic of a help file at a time,
// with links between topics, a toolbar (Contents, Back, Forward, Print, a search over all
// topics) and the keys of the desktop's help viewers: Alt+Left or Backspace and Alt+Right walk
// the visited topics, Ctrl+F finds a word in the topic and F3 the next hit, Esc and Ctrl+W
// close. It is not owned by another window, so it stays usable while the control panel is
// shown modally, and it keeps its size and place for the session.
class HelpViewer {
    Q_DECLARE_TR_FUNCTIONS(HelpViewer)

public:
    HelpViewer();
    ~HelpViewer();

    // Shows the file at the keyword's topic; an unknown or empty keyword shows the index, and a
    // file without an index shows its list of topics. False when the file cannot be read; the
    // window then says so.
    bool showTopic(const QString &helpFile, const QString &keyword);
    // Shows the file at the topic shown last in this session, where the reader left it; at its
    // index the first time.
    bool showLastTopic(const QString &helpFile) { return showTopic(helpFile, m_currentKeyword); }
    // Closes the window, if it is open.
    void close();

    // Keeps the viewer's window above this one (the program's full-screen display) while it is
    // open: the window manager treats it as that window's own.
    void keepAbove(QWidget &window) { m_above = &window; }
    // Calls then each time the window goes (Esc, Ctrl+W, the window manager's close), so that
    // the program can give the focus back where the user was.
    void afterClosing(std::function<void()> then) { m_afterClosing = std::move(then); }

    // The window, created on first use; nullptr before.
    QWidget *window() const;
    // The keyword of the topic on show; empty for the index.
    QString currentKeyword() const { return m_currentKeyword; }

    // The toolbar's and the keys' actions, as the user takes them.
    void showContents() { displayTopic({}); }
    void goBack();
    void goForward();
    // Lists the topics holding the words, best first; their titles as the list shows them.
    QStringList search(const QString &words);
    // Opens the search list's topic at the row.
    void openFound(int row);
    // Selects the next place of the text in the topic from the selection on, round to the top
    // again; false when the topic does not hold it.
    bool findInTopic(const QString &text);

private:
    void ensureWindow();
    void buildToolBar();
    void buildFindBar();
    void displayTopic(const QString &keyword, bool remember = true);
    QString navigationHtml(const HelpTopic *topic) const;
    void print();

    QWidget *m_above = nullptr;
    std::function<void()> m_afterClosing;
    std::unique_ptr<QWidget> m_window;
    QTextBrowser *m_browser = nullptr;
    QListWidget *m_found = nullptr;
    QWidget *m_findBar = nullptr;
    QLineEdit *m_findField = nullptr;
    QLabel *m_findAnswer = nullptr;
    HelpDocument m_document;
    // The search list's topics by keyword: a reload replaces the document they were found in.
    QStringList m_foundKeywords;
    QString m_currentKeyword;
    // The topics visited in this document, and where the reader is among them.
    QStringList m_visited;
    qsizetype m_visitedAt = -1;
};

} // namespace rastly::help
