#pragma once

#include <QString>
#include <QStringList>

class QScreen;

namespace rastly::app {

// The program's own options, taken out of the command line wherever they stand, as Qt takes
// out its own, before the rest is compared with "/auto".
struct StartOptions {
    QString commandLine;      // the other arguments after the program's name, joined by single spaces
    QString screen;           // --screen: the name or number of the screen to use; empty: the primary one
    bool listScreens = false; // --list-screens
    QString test;             // --test: the name of the test to start on ("dots"); empty: the colour bars
    QString error;            // what is wrong with the options, for the user; empty when nothing is
};

StartOptions readStartOptions(const QStringList &arguments);

// The screen of this name, or of this number as the list numbers them (from 1); nullptr when
// there is none.
QScreen *findScreen(const QString &nameOrNumber);

// One line for each screen: its number, name, size in device pixels, place and scale.
QString screenList();

} // namespace rastly::app
