/*
 * Handles waiting Qt events, user input included, before returning.
 */
#include "message_pump.h"

#include <QCoreApplication>

namespace rastly::platform {

void letWaitingMessagesThrough()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace rastly::platform
