#pragma once

#include "pattern.h"
#include "shared_settings.h"

#include "help/help_viewer.h"

#include <QString>

namespace rastly::patterns {

// The program's use of the help viewer: the help file beside the program, opened at the
// current test's topic or at the index, and closed at the end.
class ProgramHelp {
public:
    // programDirectory is where the help file must be: the executable's own directory.
    ProgramHelp(SharedSettings &settings, help::HelpViewer &viewer, QString programDirectory);

    // Checks that the English help file is there: when it is not, beeps, shows the message and
    // returns false. Sets helpFilePath to the help in the user's language (rastly_de.hlp beside
    // it, say), or to the English one where there is none.
    bool checkHelpFile();
    // Opens the test's topic (the index for a test without one).
    void showTopicOf(Pattern test);
    // Opens the topic read last, the index the first time.
    void showLastTopic();
    void closeHelp();

private:
    SharedSettings &m_settings;
    help::HelpViewer &m_viewer;
    QString m_programDirectory;
};

QString helpFileMissingMessage();

} // namespace rastly::patterns
