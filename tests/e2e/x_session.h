#pragma once

#include "raster/surface.h"

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace rastly::e2e {

// The window managers the tests run the program under, all Debian packages.
enum class WindowManager { Openbox, Xfwm4, Metacity, KWin, Mutter };

// What a desktop puts along an edge of the screen beside the window manager, reserving that
// room (a strut) as docks and panels do: a tint2 dock along the top or the bottom, or Xfce's
// own panels in their first-start layout (a top panel and a bottom dock; with xfwm4 only).
enum class Dock { NoDock, Top, Bottom, XfcePanels };

// A private X server (Xvfb) with one screen of the given size, and a second X screen (":n.1")
// when its size is given, for as long as the object lives.
class XvfbServer {
public:
    XvfbServer(int width, int height, int secondWidth = 0, int secondHeight = 0);
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool isRunning() const { return m_display != nullptr; }
    std::string name() const { return ":" + std::to_string(m_number); }

    // The root window's pixels (of the first X screen, or of the one given) as 0x00BBGGRR
    // colours, row by row.
    std::vector<raster::Colour> grabRoot(int screen = 0) const;
    // A window's own pixels, as the program drew them, whatever covers the window on the screen.
    std::vector<raster::Colour> grabWindow(unsigned long window, int width, int height) const;
    int width() const { return m_width; }
    int height() const { return m_height; }

    struct WindowInfo {
        unsigned long id;
        std::string title;
        int x, y, width, height;
    };
    // The top-level windows that are shown (on the first X screen, or the one given), bottom
    // first.
    std::vector<WindowInfo> shownWindows(int screen = 0) const;
    // The shown top-level window with this title, if there is one.
    std::optional<unsigned long> findWindow(const std::string &title) const;
    // A program's window (one with a WM_CLASS, not a window manager's own) whose title starts
    // with this one (the desktop may add the program's name) and, when given, of this width;
    // shown or not, also inside a window manager's frame.
    std::optional<unsigned long> findClientWindow(const std::string &title, int width = 0) const;
    // Whether the window is mapped and all its ancestors are: on the screen unless covered.
    bool isViewable(unsigned long window) const;
    // Whether the window has the keyboard focus, or the window manager says it is the active one.
    bool hasFocus(unsigned long window) const;
    bool isActive(unsigned long window) const;
    // The desktop's docks and panels that are on the screen, as their windows cover it.
    std::vector<WindowInfo> dockWindows() const;
    // The program windows the window manager manages, bottom first (_NET_CLIENT_LIST_STACKING).
    std::vector<unsigned long> managedStacking() const;
    // Starts a window manager on the server, and the dock when one is given, for as long as
    // the server runs; true once it manages the screen and the dock has reserved its room.
    bool startWindowManager(WindowManager manager = WindowManager::Openbox, Dock dock = Dock::NoDock);
    // Why the desktop did not start, for a failure's message.
    const std::string &desktopFailure() const { return m_desktopFailure; }
    // The room the window manager leaves to windows beside the docks (_NET_WORKAREA).
    std::optional<WindowInfo> workArea() const;
    // Asks the window manager to activate the window, which restores it from its icon, as a
    // task bar does.
    void activate(unsigned long window) const;
    // Asks the window manager to minimise the window to its icon, as its minimise button does.
    void requestIconify(unsigned long window) const;
    // Asks the window manager to take the window out of its full-screen state, as its key for
    // that does.
    void requestLeavingFullScreen(unsigned long window) const;
    // Maps the window, as a program that restores another's window may.
    void map(unsigned long window) const;
    // Asks for the window to be moved, as a user dragging it does.
    void moveWindow(unsigned long window, int x, int y) const;
    // Whether the window manager keeps the window as an icon (WM_STATE IconicState).
    bool isIconic(unsigned long window) const;
    // The window's place on the screen and its size, without a frame.
    std::optional<WindowInfo> geometry(unsigned long window) const;
    // The window's frame as the window manager made it: the child of the root window that
    // holds it (the window itself when unmanaged), with its borders and shadows.
    std::optional<WindowInfo> topLevelOf(unsigned long window) const;
    // The frame a window manager puts round the window: left, right, top, bottom.
    std::optional<std::array<long, 4>> frameExtents(unsigned long window) const;
    // From now on collects the startup notification messages that programs send to the first
    // screen's root window ("remove: ID=..."), each whole.
    void watchStartupMessages();
    // The messages collected since the watch began.
    std::vector<std::string> startupMessages();
    // The window's title as the program gives it (_NET_WM_NAME).
    std::string title(unsigned long window) const;
    // The title that the window manager shows: the one it gives in the window's place
    // (_NET_WM_VISIBLE_NAME, numbered under KWin), or else the window's own.
    std::string visibleTitle(unsigned long window) const;
    // A property of 32-bit values of the window, whatever its type; empty when it has none.
    std::vector<unsigned long> windowProperty(unsigned long window, const char *property) const;
    // A property of the window that lists atoms, by the atoms' names.
    std::vector<std::string> atomNames(unsigned long window, const char *property) const;
    // Whether the mouse cursor shows nothing where it is.
    bool cursorIsBlank() const;
    // The name of the cursor shape shown where the pointer is, as the cursor theme has it
    // ("left_ptr", "wait"); empty when the shape has none.
    std::string cursorName() const;
    // Gives the window the keyboard focus (unless it is 0: the focus stays) and presses and
    // releases a key there.
    void pressKey(unsigned long window, const char *keyName) const;
    // Presses (down) or releases a key where the keyboard focus is.
    void holdKey(const char *keyName, bool down) const;
    void movePointer(int x, int y) const;
    // Moves the pointer to the screen position and clicks the left (or another) button there.
    void click(int x, int y, unsigned int button = 1) const;
    // Whether another client (a window manager's click-to-focus) holds a passive grab of the
    // button without modifiers on the window or a window round it: a click there goes to that
    // client first, and may never reach the window.
    bool buttonGrabbedAt(unsigned long window, unsigned int button) const;
    // Asks the window to close, as a window manager's close button does.
    void closeWindow(unsigned long window) const;

private:
    void sendClientMessage(unsigned long window, const char *type, long data, unsigned long to, long eventMask) const;

    int m_width;
    int m_height;
    int m_secondWidth;
    int m_secondHeight;
    int m_pid = -1;
    int m_windowManagerPid = -1;
    int m_dockPid = -1;
    std::string m_desktopFailure;
    std::string m_desktopHome; // the window manager's and the dock's own settings
    int m_number = -1;
    Display *m_display = nullptr;
    std::map<unsigned long, std::string> m_startupPieces; // by sending window, until its nul
    std::vector<std::string> m_startupMessages;
};

struct ProgramStart {
    std::map<std::string, std::string> environment = {}; // added to the test's own
    std::string binary = RASTLY_BINARY;
    std::string workingDirectory = {}; // the test's own when empty
    std::vector<std::string> arguments = {};
    std::string runtimeDirectory = {}; // a fresh one of the process's own when empty
    std::string errorFile = {};        // where standard error goes; the test's own when empty
    std::string outputFile = {};       // where standard output goes; the test's own when empty
};

// The program started on a server, with its own runtime directory.
class ProgramProcess {
public:
    explicit ProgramProcess(const XvfbServer &server, const ProgramStart &start = {});
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    // The exit status once the program has ended within the time, or nothing.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    // Ends the program at once, as a crash would.
    void kill();
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
    std::string m_runtimeDir;
    bool m_ownsRuntimeDir = false;
};

// Makes the folder of X servers' sockets, shared and sticky, as a system does at boot, unless
// it is there. Otherwise the first X server of the machine makes it its own: sway's Xwayland,
// run as an unprivileged user, makes it that user's, and mutter refuses to start Xwayland in it.
void makeTheSharedXSocketFolder();

// Starts a tint2 dock 30 pixels high along the top or the bottom of the X screen of the
// environment's DISPLAY, with its settings in the folder; its process.
int startTint2(const std::string &folder, bool atTheTop, const std::vector<std::string> &env);

// Polls until the condition holds or the time is up; true when it held.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10),
               std::chrono::microseconds pollEvery = std::chrono::milliseconds(20))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        struct timespec pause {
            0, long(pollEvery.count()) * 1000
        };
        nanosleep(&pause, nullptr);
    }
    return true;
}

} // namespace rastly::e2e
