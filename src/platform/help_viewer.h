#pragma once

#include "help_document.h"

#include <QString>

#include <memory>

class QTextBrowser;
class QWidget;

namespace rastly::platform {

// The commands the help viewer takes, by their numbers.
enum class HelpCommand : unsigned {
    Quit = 2,
    Index = 3,
    Key = 0x0101,
};

// The program's help viewer: a window of its own that shows one topic of a help file at a time,
// with links between topics. It is not owned by another window, so it stays usable while the
// control panel is shown modally.
class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();

    // Shows the file at the keyword's topic (Key), at its index (Index), or closes the window
    // (Quit). An unknown or empty keyword shows the index; a file without an index shows its
    // list of topics. False when the file cannot be read; the window then says so.
    bool WinHelp(const QString &helpFile, HelpCommand command, const QString &keyword = {});

    // The window, created on first use; nullptr before.
    QWidget *window() const;
    // The keyword of the topic on show; empty for the index.
    QString currentKeyword() const { return m_currentKeyword; }

private:
    void ensureWindow();
    void showTopic(const QString &keyword);

    std::unique_ptr<QWidget> m_window;
    QTextBrowser *m_browser = nullptr;
    HelpDocument m_document;
    QString m_currentKeyword;
};

} // namespace rastly::platform
