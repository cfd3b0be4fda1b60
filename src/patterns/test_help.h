#pragma once

#include "shared_settings.h"

#include "platform/help_viewer.h"

#include <QString>

namespace rastly::patterns {

// The program's use of the help viewer: the help file beside the program, opened at the
// current test's topic or at the index, and closed at the end.
class TestHelp {
public:
    // programDirectory is where the help file must be: the executable's own directory.
    TestHelp(SharedSettings &settings, platform::HelpViewer &viewer, QString programDirectory);

    // Sets helpFilePath; when no file is there, beeps, shows the message and returns false.
    bool checkHelpFile();
    // Opens the current test's topic when topicHelp is set, otherwise the topic read last (the
    // index the first time).
    void showTestHelp();
    void closeHelp();

private:
    SharedSettings &m_settings;
    platform::HelpViewer &m_viewer;
    QString m_programDirectory;
};

QString helpFileMissingMessage();

} // namespace rastly::patterns
