#pragma once

#include <QString>
#include <QStringList>

namespace rastly::platform {

// The program's command line as one string: the arguments after the program's name (Qt has
// already taken out its own options), joined by single spaces.
inline QString programCommandLine(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

} // namespace rastly::platform
