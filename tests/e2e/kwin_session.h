#pragma once

#include "session_tools.h"

#include "raster/surface.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rastly::e2e {

// A private KWin on its virtual backend with one output, for as long as the object lives, and
// the program started there as a native Wayland client. The test sees the screen through KWin's
// screenshot interface, types and clicks through its fake-input protocol and reads the windows'
// state through a KWin script; all on a bus of the session's own.
class KWinSession {
public:
    // With its X server (Xwayland) when asked.
    enum class X11 { Without, WithXwayland };
    KWinSession(int width, int height, int scale = 1, X11 x11 = X11::Without);
    ~KWinSession();
    KWinSession(const KWinSession &) = delete;
    KWinSession &operator=(const KWinSession &) = delete;

    bool isRunning() const { return m_failure.empty(); }
    // What kept the session from starting, for a failure's message.
    const std::string &failure() const { return m_failure; }

    // How the program talks to KWin: as a Wayland client, or as an X11 one through KWin's
    // Xwayland, as it does where Qt's Wayland support is not installed.
    enum class Client { Wayland, X11 };
    // Starts the program without an activation token, as from a terminal; true once its
    // process runs.
    bool startProgram(const std::vector<std::string> &arguments = {}, Client client = Client::Wayland);
    // Runs another copy of the program, a client of the same kind, to its end: its exit status.
    std::optional<int> runAnotherCopy();
    // Starts a dock 30 logical pixels high along the output's bottom edge, an X11 client that
    // reserves its room; true once KWin leaves windows the rest.
    bool startDockAtTheBottom();

    using Window = DesktopWindow;
    // The windows of the program's first copy as KWin keeps them, bottom first.
    std::vector<Window> windows() const;
    // The output's device pixels as 0x00BBGGRR colours, row by row; empty when none came.
    std::vector<raster::Colour> screenshot() const;
    // Presses and releases a key by its X keysym (Escape, F1, Tab, the digits) where the focus
    // is, with Alt held when asked.
    void pressKey(unsigned keysym, bool withAlt = false) const;
    // Moves the pointer to the point, in logical pixels, and clicks a button there.
    void click(int x, int y, int button = 1) const;
    // Makes the program's display the active window, as the task manager and Alt+Tab do.
    void activateTheDisplay() const;

private:
    // Runs a KWin script; what it printed with print(), or nothing.
    std::optional<std::string> script(const std::string &body) const;
    std::vector<std::string> environment() const;
    std::vector<std::string> programEnvironment() const;
    // The X server's sockets, made and listened on here, as KWin's own starter does; the
    // descriptors for KWin, or nothing.
    std::optional<std::array<int, 2>> listenAsXServer();

    struct FakeInput;
    int m_width, m_height, m_scale;
    std::string m_folder;
    std::string m_busAddress;
    int m_bus = -1;
    int m_compositor = -1;
    int m_program = -1;
    int m_dock = -1;
    int m_xDisplay = -1; // the number of KWin's X server, where it has one
    Client m_client = Client::Wayland;
    std::unique_ptr<FakeInput> m_input;
    mutable int m_scripts = 0;
    std::string m_failure = "not started";
};

} // namespace rastly::e2e
