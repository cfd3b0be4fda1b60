#include "program.h"

#include "patterns/pattern_names.h"
#include "desktop/wayland_activation.h"
#include "desktop/window_activation.h"
#include "desktop/window_system.h"

#include <QCoreApplication>

#include <cstdio>

namespace rastly::app {

Program::Program(const QString &programDirectory, const QString &runtimeDirectory, QScreen *screen)
    : m_singleInstance(runtimeDirectory), m_help(m_settings, m_helpViewer, programDirectory),
      m_display(m_settings, m_cursor, m_panel, m_drawing, m_help, m_random, screen),
      m_panel(m_settings, m_drawing, m_help, m_display), m_drawing(m_settings, m_display, m_panel)
{
    desktop::takeOverWaylandActivation();
    m_helpViewer.keepAbove(m_display);
    // The window manager gives the focus back to the help's parent, the display, or to none:
    // the user was at the panel when it is shown, else at the pattern.
    m_helpViewer.afterClosing([this] {
        if (m_panel.isVisible() && !m_display.isMinimized())
            m_panel.bringAboveDisplay();
        else if (m_display.isVisible() && !m_display.isMinimized())
            desktop::activateForInput(m_display);
    });
}

Program::~Program() { m_helpViewer.afterClosing({}); }

namespace {

// The test of this name; the colour bars for none.
patterns::StartingTest startingTestNamed(const QString &name)
{
    const patterns::PatternName *pattern = name.isEmpty() ? nullptr : patterns::findPatternName(name);
    return pattern ? patterns::StartingTest{pattern->pattern, pattern->scales} : patterns::StartingTest{};
}

} // namespace

Program::Start Program::start(const QString &commandLine, const QString &test)
{
    // A copy that cannot tell whether another runs goes on: a second copy is the lesser harm
    // than no program at all.
    const auto outcome = m_singleInstance.claim(
        [this](const single_copy::SingleInstance::Activation &activation) { bringForward(activation); },
        desktop::launcherToken(), test);
    using Outcome = single_copy::SingleInstance::Outcome;
    if (outcome == Outcome::AnotherCopyActivated)
        return Start::AnotherCopyRuns;
    // A listener that took nothing, did not answer or is no first copy is not taken over (it
    // may be a busy first copy), but the user, who sees no window, learns why.
    if (outcome == Outcome::RequestNotTaken || outcome == Outcome::NoAnswer || outcome == Outcome::NotACopy) {
        const char *const why[] = {
            QT_TRANSLATE_NOOP("Program", "a running copy was found, but it took no request to come forward; try again"),
            QT_TRANSLATE_NOOP("Program", "a running copy was found, but it did not answer within 2 seconds; it may "
                                         "still come forward"),
            QT_TRANSLATE_NOOP("Program", "what listens at %1 answers as no copy of Rastly does; it is left alone")};
        const int which = outcome == Outcome::RequestNotTaken ? 0 : outcome == Outcome::NoAnswer ? 1 : 2;
        QString said = QCoreApplication::translate("Program", why[which]);
        if (outcome == Outcome::NotACopy)
            said = said.arg(m_singleInstance.socketPath());
        std::fprintf(stderr, "rastly: %s\n", qUtf8Printable(said));
        return Start::AnotherCopyUnreachable;
    }
    if (outcome == Outcome::Failed)
        std::fprintf(stderr, "rastly: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                         "Program", "no folder of your own to meet other copies in: this copy runs without "
                                    "bringing a running one forward")));
    return m_panel.load(commandLine, startingTestNamed(test)) ? Start::Running : Start::Refused;
}

void Program::bringForward(const single_copy::SingleInstance::Activation &activation)
{
    const QString &token = activation.token;
    // The demonstration never shows the panel: its display comes to the front.
    if (m_settings.demonstrationRunning) {
        desktop::activateWithToken(m_display, token);
        return;
    }
    // Otherwise the display restored from its icon, and the panel shown above it again, also
    // when the user had hidden it.
    // A window manager that keeps a minimised window mapped (mutter) restores it only when
    // asked to make it active.
    if (m_display.isMinimized()) {
        m_display.setWindowState(m_display.windowState() & ~Qt::WindowMinimized);
        desktop::activateForInput(m_display);
    }
    m_panel.showModal();
    // A Wayland compositor alone knows whether the display is minimised: activated, it brings
    // the display back with its dialog, the panel, which takes the focus once the display has
    // it. Where it refuses, the display's entry asks for the user's attention.
    desktop::activateWithToken(desktop::onWayland() ? static_cast<QWidget &>(m_display) : m_panel, token);
    if (!activation.test.isEmpty() && patterns::findPatternName(activation.test))
        m_panel.chooseTest(startingTestNamed(activation.test));
}

} // namespace rastly::app
