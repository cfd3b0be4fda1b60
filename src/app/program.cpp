#include "program.h"

namespace rastly::app {

Program::Program(const QString &programDirectory)
    : m_help(m_settings, m_helpViewer, programDirectory), m_display(m_settings, m_cursor, m_panel, m_routines, m_help),
      m_panel(m_settings, m_routines, m_help, m_display), m_routines(m_settings, m_display, m_panel)
{
}

} // namespace rastly::app
