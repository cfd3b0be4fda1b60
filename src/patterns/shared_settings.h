#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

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

// Rows of keptChecks.
enum PanelCheckRow {
    PurityChecks = 0,
    DotsChecks = 1,
    LinesChecks = 2,
    ResolutionAndTypeChecks = 3,
    BarsChecks = 4,
    ModeChecks = 5
};

// The settings every part of the program shares, for the whole run, on the one user-interface
// thread. Constructed, they hold the values the program starts with.
struct SharedSettings {
    int currentTest = 8;
    bool busy = false;
    bool topicHelp = true;
    QString helpFilePath;
    int purityColor = 1;
    int dotsDensity = 2;
    int linesDensity = 2;
    int ratioDetail = 2;
    int balanceLevel = 1;
    // Check-box values kept per test; row 5 holds the mode check box, column 0 for test 1, 1 for test 3.
    std::array<std::array<int, 3>, 6> keptChecks{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}};
    // Standard-colour indices of the six bars; element 0 is the first bar.
    std::array<int, 6> barColorOrder{13, 12, 14, 10, 11, 9};
    bool scaledPanel = false;
    bool demonstrationRunning = false;
    int savedCursorCount = 0;
};

// The test the program starts on, and for test 1 whether with its colour scales.
struct StartingTest {
    int test = SharedSettings{}.currentTest;
    bool scales = false;
};

} // namespace rastly::patterns
