#pragma once

#include <QString>
#include <QStringList>

namespace rastly::app {

// The commands the terminal answers without a window or a display: --help, --version, and the
// picture files of --render and --render-all.
bool isTerminalCommand(const QStringList &arguments);
// Runs one, printing on standard output and standard error; returns the exit status: 0 done,
// 2 when the arguments are wrong or a file cannot be written.
int runTerminalCommand(const QStringList &arguments);

// What --help prints: the ways to start the program, its options, and the tests with theirs.
QString usageText();

} // namespace rastly::app
