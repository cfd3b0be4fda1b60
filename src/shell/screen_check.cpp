/*
 * Puts the program's short name into the fixed text about the smallest usable screen.
 */
#include "screen_check.h"

#include "patterns/shared_settings.h"

namespace rastly::shell {

QString screenTooSmallMessage()
{
    return QStringLiteral("\nSorry, ") + patterns::AppShortName +
           QStringLiteral(" needs at least\nVGA(640x480) resolution to run.\n");
}

} // namespace rastly::shell
