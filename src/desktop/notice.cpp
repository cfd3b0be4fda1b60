/*
 * Runs an information box in a nested event loop until the user dismisses it.
 */
#include "notice.h"

#include <QMessageBox>

namespace rastly::desktop {

void showNotice(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("noticeBox"));
    box.exec();
}

} // namespace rastly::desktop
