#pragma once

#include <QApplication>

#include <memory>

namespace rastly::desktop {

// Opens the connection to the window system. When there is none to open (no display, or a
// platform that cannot start), the user gets Qt's reason and a line of the program's own on
// standard error, and the process ends with status 1 instead of aborting. From then on, Qt's
// warnings of an unusual runtime folder reach standard error once each. The texts speak the
// user's language where the program has a translation into it.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);

// The application of a command that writes only to the terminal and to files: no window
// system, the texts in the user's language.
std::unique_ptr<QCoreApplication> openTerminalApplication(int &argc, char **argv);

} // namespace rastly::desktop
