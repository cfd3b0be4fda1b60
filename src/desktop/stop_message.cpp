/*
 * Beeps, then runs a critical message box whose nested event loop returns at dismissal.
 */
#include "stop_message.h"

#include <QApplication>
#include <QMessageBox>

namespace rastly::desktop {

void showStopMessage(const QString &title, const QString &text)
{
    QApplication::beep();
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace rastly::desktop
