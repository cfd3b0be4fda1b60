#pragma once

#include <QCheckBox>
#include <QComboBox>

#include <functional>

namespace rastly::controls {

// Standard controls as the panel uses them. Their signals report the user's changes (a click,
// a key, an access key); what the program sets from code is not reported.

// A check box holding 0 (clear) or 1 (checked).
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget *parent = nullptr) : QCheckBox(parent) {}
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
};

// A list that cannot be typed into, and that leaves a character held with Alt to the access
// keys.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget *parent = nullptr);

    // What gives the open list its look, run on its view as the list first opens: the view is
    // made then, not with the list (making it takes milliseconds of the program's start-up).
    void styleOpenListWith(std::function<void(QWidget &view)> style) { m_styleOpenList = std::move(style); }
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void(QWidget &)> m_styleOpenList;
};

} // namespace rastly::controls
