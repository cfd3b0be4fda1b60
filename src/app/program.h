#pragma once

#include "panel/control_panel.h"
#include "patterns/shared_settings.h"
#include "patterns/program_help.h"
#include "patterns/pattern_drawing.h"
#include "desktop/cursor_count.h"
#include "help/help_viewer.h"
#include "display/random_source.h"
#include "single_copy/single_instance.h"
#include "display/display_window.h"

#include <QString>

namespace rastly::app {

// The program's windows and shared state for the whole run, wired together.
class Program {
public:
    // programDirectory is where the help file must be: the executable's own directory;
    // runtimeDirectory the user's own, for the single-copy socket (empty: the system's); screen
    // the one to show the windows on (none: the primary one).
    explicit Program(const QString &programDirectory, const QString &runtimeDirectory = {}, QScreen *screen = nullptr);
    ~Program();

    // AnotherCopyUnreachable: another copy (or something) holds the socket but did not take the
    // request; the program has said why.
    enum class Start { Running, Refused, AnotherCopyRuns, AnotherCopyUnreachable };
    // Runs the start-up with the program's command line, on the test of this name (empty: the
    // colour bars); where another copy runs, passes the test on to it.
    Start start(const QString &commandLine = {}, const QString &test = {});

    patterns::SharedSettings &settings() { return m_settings; }
    desktop::CursorCount &cursor() { return m_cursor; }
    help::HelpViewer &helpViewer() { return m_helpViewer; }
    panel::ControlPanel &panel() { return m_panel; }
    display::DisplayWindow &display() { return m_display; }
    patterns::PatternDrawing &drawing() { return m_drawing; }

    // Brings the program to the front, as a second copy asks, with the token its launcher gave
    // it: the panel, restored if it was minimised and shown if it was hidden, on the test the
    // second copy was started on; in the demonstration, the display alone.
    void bringForward(const single_copy::SingleInstance::Activation &activation = {});

private:
    // Each window is given the others it calls; none calls another while it is being built.
    patterns::SharedSettings m_settings;
    desktop::CursorCount m_cursor;
    help::HelpViewer m_helpViewer;
    display::ClockSeededRandom m_random;
    single_copy::SingleInstance m_singleInstance;
    patterns::ProgramHelp m_help;
    display::DisplayWindow m_display;
    panel::ControlPanel m_panel;
    patterns::PatternDrawing m_drawing;
};

} // namespace rastly::app
