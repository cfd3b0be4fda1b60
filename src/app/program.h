#pragma once

#include "panel/ras_cpnl.h"
#include "patterns/shared_settings.h"
#include "patterns/test_routines.h"
#include "platform/cursor_count.h"
#include "shell/ras.h"

namespace rastly::app {

// The program's windows and shared state for the whole run, wired together.
class Program {
public:
    Program();

    // Runs the start-up; false when the program was refused and must end with a failure status.
    bool start();

    patterns::SharedSettings &settings() { return m_settings; }
    platform::CursorCount &cursor() { return m_cursor; }
    panel::RasCpnl &panel() { return m_panel; }
    shell::Ras &display() { return m_display; }
    patterns::TestRoutines &routines() { return m_routines; }

private:
    patterns::SharedSettings m_settings;
    platform::CursorCount m_cursor;
    panel::RasCpnl m_panel;
    shell::Ras m_display;
    patterns::TestRoutines m_routines;
};

} // namespace rastly::app
