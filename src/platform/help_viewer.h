#pragma once

#include "help_document.h"

#include <QString>

#include <memory>

class QTextBrowser;
class QWidget;

namespace rastly::platform {

// The program's help viewer: a window of its own that shows one topic of a help file at a time,
// with links between topics. It is not owned by another window, so it stays usable while the
// control panel is shown modally.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();

    // Shows the file at the keyword's topic; an unknown or empty keyword shows the index, and a
    // file without an index shows its list of topics. False when the file cannot be read; the
    // window then says so.
    bool showTopic(const QString &helpFile, const QString &keyword);
    // Shows the file at its index, as showTopic() does for an empty keyword.
    bool showIndex(const QString &helpFile) { return showTopic(helpFile, {}); }
    // Closes the window, if it is open.
    void close();

    // Keeps the viewer's window above this one (the program's full-screen display) while it is
    // open: the window manager treats it as that window's own.
    void keepAbove(QWidget &window) { m_above = &window; }

    // The window, created on first use; nullptr before.
    QWidget *window() const;
    // The keyword of the topic on show; empty for the index.
    QString currentKeyword() const { return m_currentKeyword; }

private:
    void ensureWindow();
    void displayTopic(const QString &keyword);

    QWidget *m_above = nullptr;
    std::unique_ptr<QWidget> m_window;
    QTextBrowser *m_browser = nullptr;
    HelpDocument m_document;
    QString m_currentKeyword;
};

} // namespace rastly::platform
