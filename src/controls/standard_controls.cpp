#include "standard_controls.h"

#include <QKeyEvent>

namespace rastly::controls {

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (m_handler)
            m_handler();
    });
}

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    // A change of selection runs the handler through toggled; a click on the button that was
    // already selected changes nothing, so clicked runs it then.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && m_handler)
            m_handler();
    });
    connect(this, &QRadioButton::pressed, this, [this] { m_selectedAtPress = isChecked(); });
    connect(this, &QRadioButton::clicked, this, [this] {
        if (m_selectedAtPress && m_handler)
            m_handler();
    });
}

void OptionButton::select()
{
    if (!isChecked())
        setChecked(true);
    else if (m_handler)
        m_handler();
}

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_handler)
            m_handler();
    });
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

void DropDownList::select(int index)
{
    setCurrentIndex(index);
    if (m_handler)
        m_handler();
}

} // namespace rastly::controls
