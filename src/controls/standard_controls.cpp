#include "standard_controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include <utility>

namespace rastly::controls {

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent) { setEditable(false); }

void DropDownList::showPopup()
{
    if (m_styleOpenList)
        std::exchange(m_styleOpenList, {})(*view());
    QComboBox::showPopup();
}

void DropDownList::keyPressEvent(QKeyEvent *event)
{
    // A character held with Alt is an access key or nothing: never a search in the list, which
    // would choose the first item it begins. Alt with the arrows still opens the list.
    if (event->modifiers().testFlag(Qt::AltModifier) && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace rastly::controls
