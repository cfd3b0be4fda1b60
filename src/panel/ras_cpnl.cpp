#include "ras_cpnl.h"

#include <QCheckBox>

#include <cassert>

namespace rastly::panel {

namespace {

// Places in pixels of the normal layout: left, top, width, height.
constexpr QRect Picture4Place(104, 116, 209, 55);
constexpr QRect Check2Place(5, 25, 60, 17);
constexpr std::array<QRect, 3> Check1Places = {QRect(68, 1, 126, 17), QRect(68, 19, 106, 16),
                                                QRect(68, 35, 126, 17)};

} // namespace

RasCpnl::RasCpnl(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RasCpnl"));
    m_picture4 = new QWidget(this);
    m_picture4->setObjectName(QStringLiteral("Picture4"));
    m_picture4->setGeometry(Picture4Place);

    m_check2 = new QCheckBox(QStringLiteral("Scales"), m_picture4);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setGeometry(Check2Place);
    m_check2->hide();
    for (int i = 0; i < int(m_check1.size()); ++i) {
        m_check1[i] = new QCheckBox(m_picture4);
        m_check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        m_check1[i]->setGeometry(Check1Places[i]);
        m_check1[i]->hide();
    }
}

QCheckBox *RasCpnl::Check1(int index) const
{
    assert(index >= 0 && index < int(m_check1.size()));
    return m_check1[index];
}

int RasCpnl::check1Value(int index) const { return Check1(index)->isChecked() ? 1 : 0; }

int RasCpnl::check2Value() const { return m_check2->isChecked() ? 1 : 0; }

void RasCpnl::setPointer(platform::Pointer pointer)
{
    setCursor(platform::cursorShapeOf(pointer));
}

} // namespace rastly::panel
