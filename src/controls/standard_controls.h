#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <functional>

namespace rastly::controls {

// Standard controls whose changes run one handler, whether the user or the program made them:
// the program's handlers rely on setting a value from code acting like a click.

// A check box holding 0 (clear) or 1 (checked); the handler runs on every change of value.
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget *parent = nullptr);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
    void setChangeHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    std::function<void()> m_handler;
};

// An option button of a group; the handler runs whenever it is selected, also when it already
// was (a click on the chosen button, or selecting it again from code).
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget *parent = nullptr);
    void select();
    void setSelectHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    std::function<void()> m_handler;
    bool m_selectedAtPress = false;
};

// A list that cannot be typed into; the handler runs on every choice of an item by the user,
// the same item included, and on every selection made from code.
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget *parent = nullptr);
    // Selects an item, or clears the selection with -1, and runs the handler.
    void select(int index);
    void setSelectionHandler(std::function<void()> handler) { m_handler = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_handler;
};

} // namespace rastly::controls
