#pragma once

#include <QCheckBox>
#include <QComboBox>

namespace rastly::testing {

// Sets a check box as the user's click would: clicked only when its value is to change.
inline void clickTo(QCheckBox &box, int value)
{
    if (box.isChecked() != (value != 0))
        box.click();
}

// Chooses an entry of a list as the user does: the list shows it and reports it activated.
inline void chooseEntry(QComboBox &list, int index)
{
    list.setCurrentIndex(index);
    emit list.activated(index);
}

} // namespace rastly::testing
