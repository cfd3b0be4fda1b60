#include "message_pump.h"

#include <QCoreApplication>

namespace rastly::desktop {

void letWaitingMessagesThrough() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

} // namespace rastly::desktop
