#pragma once

#include "session_tools.h"

#include "raster/surface.h"

#include <optional>
#include <string>
#include <vector>

namespace rastly::e2e {

// A private GNOME Shell on its headless backend with one virtual monitor, for as long as the
// object lives, and the program started there as a native Wayland client. The test sees and
// drives the shell through the shell's own JavaScript (org.gnome.Shell.Eval), which an
// extension of the session's own allows; the session has its own system and session buses.
class GnomeSession {
public:
    GnomeSession(int width, int height);
    ~GnomeSession();
    GnomeSession(const GnomeSession &) = delete;
    GnomeSession &operator=(const GnomeSession &) = delete;

    bool isRunning() const { return m_failure.empty(); }
    // What kept the session from starting, for a failure's message.
    const std::string &failure() const { return m_failure; }
    // Sets the monitor's scale (1 or 2) in GNOME's default layout, where the logical pixels of
    // a monitor are its mode's pixels over the scale.
    bool setScale(int scale);

    // How a copy of the program is started: as the shell's launcher starts an application,
    // with an activation token of the launch, or without one (from a terminal).
    enum class Launch { FromTheShell, WithoutAToken };
    // How the program talks to the shell: as a Wayland client, or as an X11 one through the
    // shell's X server (Xwayland), as it does where Qt's Wayland support is not installed.
    enum class Client { Wayland, X11 };
    // Starts the program; true once its process runs.
    bool startProgram(Launch launch = Launch::FromTheShell, const std::vector<std::string> &arguments = {},
                      Client client = Client::Wayland);
    int programPid() const { return m_program; }
    // Runs another copy of the program, a client of the same kind, to its end: its exit status.
    std::optional<int> runAnotherCopy(Launch launch);

    using Window = DesktopWindow;
    // The windows of the program's first copy as the shell keeps them, bottom first.
    std::vector<Window> windows() const;
    // The monitor's pixels as 0x00BBGGRR colours, row by row; empty when no screenshot came.
    std::vector<raster::Colour> screenshot() const;
    // Presses and releases a key by its X keysym where the focus is, with Alt held when asked.
    void pressKey(unsigned keysym, bool withAlt = false) const;
    // Moves the pointer to the point and clicks a button there.
    void click(int x, int y, int button = 1) const;
    // Makes the program's display the active window, as Alt+Tab and the overview do.
    void activateTheDisplay() const;
    // Asks the shell to maximise, or to minimise, the program's dialog titled so, as the buttons
    // of its title bar and the shell's keys do.
    enum class Request { Maximise, Minimise };
    void ask(Request request, const std::string &dialogTitle) const;

private:
    // Runs JavaScript in the shell; the text of the JSON value it gives, or nothing.
    std::optional<std::string> eval(const std::string &script) const;
    std::vector<std::string> environment() const;
    // The environment of a copy of the program started so; nothing when no token came.
    std::optional<std::vector<std::string>> programEnvironment(Launch launch) const;

    int m_width, m_height;
    std::string m_folder;
    std::string m_runtime;
    std::string m_sessionBus;
    int m_systemBus = -1;
    int m_shell = -1;
    int m_program = -1;
    Client m_client = Client::Wayland;
    std::string m_failure = "not started";
};

} // namespace rastly::e2e
