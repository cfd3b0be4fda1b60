#pragma once

#include "raster/surface.h"

#include <optional>
#include <string>
#include <vector>

namespace rastly::e2e {

// A private sway compositor on its headless backend with one output of the given size and
// scale, for as long as the object lives, and the program started there as a native Wayland
// client. sway refuses to run as root: it, the program and the tools that talk to it run as
// the unprivileged user "nobody", from a folder of the session's own that holds a copy of the
// program and its help file.
class SwaySession {
public:
    struct Output {
        int width, height; // in device pixels
        double scale;
    };
    // The output HEADLESS-1, and HEADLESS-2 to the right of it when a second one is given.
    SwaySession(int width, int height, double scale, std::optional<Output> second = std::nullopt);
    ~SwaySession();
    SwaySession(const SwaySession &) = delete;
    SwaySession &operator=(const SwaySession &) = delete;

    bool isRunning() const { return m_compositor > 0 && m_ready; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // How the program talks to sway: as a Wayland client, or as an X11 one through sway's
    // X server (Xwayland).
    enum class Client { Wayland, X11 };
    // Starts the program; true once its process runs.
    bool startProgram(const std::vector<std::string> &arguments = {}, Client client = Client::Wayland);
    int programPid() const { return m_program; }
    // Runs another copy of the program to its end: its exit status.
    std::optional<int> runAnotherCopy();
    // Runs a sway command ("[con_id=4] move container to output HEADLESS-2"); true when it ran.
    bool command(const std::string &swayCommand) const;

    struct View {
        int id; // sway's, for its commands
        std::string output;
        std::string title;
        int x, y, width, height; // the window's own area, in the output's device pixels
        int titleBar;            // the height of the title bar sway draws above it
        bool fullScreen, focused, urgent;
    };
    // The windows sway shows, with their places.
    std::vector<View> views() const;
    // The output's pixels as 0x00BBGGRR colours, row by row; empty when no screenshot came.
    std::vector<raster::Colour> screenshot(const std::string &output = "HEADLESS-1") const;
    // Types a character ("5") or presses a key by its name ("Escape") where the focus is.
    void pressKey(const std::string &key) const;
    // Types a letter with Alt held, as an access key is typed.
    void pressWithAlt(const std::string &letter) const;

private:
    std::vector<std::string> environment() const;
    // The environment the program runs in, as a client of the given kind.
    std::vector<std::string> programEnvironment() const;
    // Runs a tool as the session's user and waits for it; its standard output.
    std::optional<std::string> run(const std::vector<std::string> &command) const;

    int m_width, m_height;
    double m_scale;
    std::optional<Output> m_second;
    std::string m_folder;
    std::string m_runtime;
    int m_compositor = -1;
    int m_keyboard = -1;
    int m_program = -1;
    std::string m_x11Display; // sway's X server's, when the program is its client
    bool m_ready = false;
};

} // namespace rastly::e2e
