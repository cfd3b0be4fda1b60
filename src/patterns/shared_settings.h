#pragma once

#include <QString>

#include <array>

namespace rastly::patterns {

// The program's names, as the windows and messages show them.
inline const QString AppTitle = QStringLiteral("\u00B7 Rastly \u00B7");
inline const QString AppShortName = QStringLiteral("RAS\u00B7T\u00B7LY");
inline const QString AppVersion = QStringLiteral("2.0");
inline const QString AppCopyright = QStringLiteral("Copyright \u00A9 2026 the Rastly developers");

// Rows of PanelCheckState.
enum PanelCheckRow { PurityChecks = 0, DotsChecks = 1, LinesChecks = 2, ResolutionAndTypeChecks = 3,
                     BarsChecks = 4, Check2Row = 5 };

// The settings every part of the program shares, for the whole run, on the one user-interface
// thread. Constructed, they hold the values the program starts with.
struct SharedSettings {
    int CurrentTest = 8;
    bool Busy = false;
    bool TopicHelp = true;
    QString HelpFilePath;
    int PurityColor = 1;
    int DotsDensity = 2;
    int LinesDensity = 2;
    int RatioDetail = 2;
    int BalanceLevel = 1;
    // Check-box values kept per test; row 5 holds Check2, column 0 for test 1, 1 for test 3.
    std::array<std::array<int, 3>, 6> PanelCheckState{{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                                        {1, 1, 1}, {0, 0, 0}}};
    // Standard-colour indices of the six bars; element 0 is the first bar.
    std::array<int, 6> BarColorOrder{13, 12, 14, 10, 11, 9};
    bool ScaledPanel = false;
    bool AutoMode = false;
    int SavedCursorCount = 0;
};

} // namespace rastly::patterns
