#pragma once

#include "patterns/panel_controls.h"

#include <QDialog>

#include <array>

class QCheckBox;

namespace rastly::panel {

// The control panel window and the option controls it owns.
class RasCpnl : public QDialog, public patterns::PanelControls {
public:
    explicit RasCpnl(QWidget *parent = nullptr);

    QWidget *Picture4() const { return m_picture4; }
    QCheckBox *Check1(int index) const;
    QCheckBox *Check2() const { return m_check2; }

    int check1Value(int index) const override;
    int check2Value() const override;
    void setPointer(platform::Pointer pointer) override;

private:
    QWidget *m_picture4 = nullptr;
    std::array<QCheckBox *, 3> m_check1{};
    QCheckBox *m_check2 = nullptr;
};

} // namespace rastly::panel
