#include "program.h"

#include <QCheckBox>
#include <QGuiApplication>

namespace rastly::app {

Program::Program()
    : m_display(m_settings, m_cursor, m_panel), m_routines(m_settings, m_display, m_panel)
{
    m_display.setRoutines(&m_routines);
}

bool Program::start()
{
    if (!m_display.load(QGuiApplication::primaryScreen()))
        return false;
    // The colour bars' options, as the panel holds them for the first test.
    for (int i = 0; i < 3; ++i)
        m_panel.Check1(i)->setChecked(m_settings.PanelCheckState[patterns::BarsChecks][i] != 0);
    m_display.show();
    return true;
}

} // namespace rastly::app
