#include "program.h"

#include "platform/window_activation.h"

namespace rastly::app {

Program::Program(const QString &programDirectory, const QString &runtimeDirectory, QScreen *screen)
    : m_singleInstance(runtimeDirectory), m_help(m_settings, m_helpViewer, programDirectory),
      m_display(m_settings, m_cursor, m_panel, m_routines, m_help, m_random, screen),
      m_panel(m_settings, m_routines, m_help, m_display), m_routines(m_settings, m_display, m_panel)
{
    m_helpViewer.keepAbove(m_display);
}

Program::Start Program::start(const QString &commandLine, const patterns::StartingTest &firstTest)
{
    // A copy that cannot tell whether another runs goes on: a second copy is the lesser harm
    // than no program at all.
    const auto outcome = m_singleInstance.claim([this](const QString &token) { bringForward(token); },
                                                platform::launcherToken());
    if (outcome == platform::SingleInstance::Outcome::AnotherCopyActivated)
        return Start::AnotherCopyRuns;
    return m_panel.load(commandLine, firstTest) ? Start::Running : Start::Refused;
}

void Program::bringForward(const QString &token)
{
    // The demonstration never shows the panel: its display comes to the front.
    if (m_settings.demonstrationRunning) {
        platform::activateWithToken(m_display, token);
        return;
    }
    // Otherwise the display restored from its icon, and the panel shown above it again, also
    // when the user had hidden it.
    if (m_display.isMinimized())
        m_display.setWindowState(m_display.windowState() & ~Qt::WindowMinimized);
    m_panel.showModal();
    platform::activateWithToken(m_panel, token);
}

} // namespace rastly::app
