#pragma once

#include "pattern_choice.h"

#include <QCoreApplication>
#include <QString>

namespace rastly::patterns {

// The program's names, as the windows and messages show them.
inline const QString AppTitle = QStringLiteral("\u00B7 Rastly \u00B7");
inline const QString AppShortName = QStringLiteral("RAS\u00B7T\u00B7LY");
inline const QString AppVersion = QStringLiteral("2.0");
// In the user's language, so made when shown.
inline QString appCopyright()
{
    return QCoreApplication::translate("SharedSettings", "Copyright \u00A9 2026 the Rastly developers");
}

// The settings every part of the program shares, for the whole run, on the one user-interface
// thread. Constructed, they hold the values the program starts with.
struct SharedSettings {
    bool busy = false; // a drawing runs
    QString helpFilePath;
    bool demonstrationRunning = false;
    int savedCursorCount = 0;
};

// The test the program starts on, and for test 1 whether with its colour scales.
struct StartingTest {
    Pattern test = PatternChoice{}.pattern;
    bool scales = false;
};

} // namespace rastly::patterns
