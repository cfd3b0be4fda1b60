/*
 * Runs a private Xvfb server for a test, optionally with a window manager and a dock, then looks
 * at it and acts on it as an ordinary X client. The server has to be up first: its constructor
 * opens the one connection, m_display, that the queries, property reads, screen grabs and faked
 * input go through, and the program under test gets its display name from it. Requests are
 * followed by XSync, so the server has handled them on return, but a window manager or the program
 * answers later and the caller has to wait for that. Child processes are kept as pids and ended by
 * the destructors, before the folders they used are removed.
 */
#include "x_session.h"
#include "session_tools.h"

#include "child_process.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace rastly::e2e {

namespace {

// Windows come and go while the tests look at them; a request about one that has just gone
// is not a failure of the test.
int ignoreXErrors(Display *, XErrorEvent *) { return 0; }

// A text property (UTF8_STRING) of the window; empty when it has none.
std::string textOf(Display *display, Window window, const char *property = "_NET_WM_NAME")
{
    const Atom netName = XInternAtom(display, property, False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    // The length of 1024 counts 32-bit units, so up to 4096 bytes are read. A property of another
    // type than UTF8_STRING comes back with a count of zero, which leaves the title empty.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

} // namespace

void makeTheSharedXSocketFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    // True only when the folder was made just now, so one that exists keeps its permissions. They
    // are set separately because the umask may cut what create_directory gives. The sticky bit
    // lets every user add a socket but remove only their own.
    if (fs::create_directory("/tmp/.X11-unix", error))
        fs::permissions("/tmp/.X11-unix", fs::perms::all | fs::perms::sticky_bit, error);
}

// Writes a configuration of its own into the folder, so the user's tint2 settings play no part,
// and returns the pid, or -1 when the file cannot be written.
int startTint2(const std::string &folder, bool atTheTop, const std::vector<std::string> &env)
{
    const std::string rc = folder + "/tint2rc";
    FILE *file = std::fopen(rc.c_str(), "w");
    if (!file)
        return -1;
    // With follow_size the panel reserves its own height, the 30 pixels that startWindowManager
    // later looks for in the work area. Changing the height here means changing it there too.
    std::fprintf(file,
                 "panel_position = %s center horizontal\npanel_size = 100%% 30\nstrut_policy = follow_size\n"
                 "panel_layer = top\npanel_items = T\n",
                 atTheTop ? "top" : "bottom");
    std::fclose(file);
    return spawn({"tint2", "-c", rc}, env,
                 {.quiet = true,
                  .closeFd = -1,
                  .workingDirectory = {},
                  .errorFile = {},
                  .outputFile = {},
                  .processGroup = true});
}

// Returns only once the server accepts connections or has ended. If the pipe cannot be made or no
// number arrives, it returns early without opening the display, which the other methods need.
XvfbServer::XvfbServer(int width, int height, int secondWidth, int secondHeight)
    : m_width(width), m_height(height), m_secondWidth(secondWidth), m_secondHeight(secondHeight)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h) + "x24"; };
    // The server picks a free display number itself and writes it to the pipe, so suites running
    // side by side do not compete for one. Each screen is given as width, height and depth, such
    // as 1280x800x24; grabWindow counts on the 24 bits.
    std::vector<std::string> command{"Xvfb",    "-displayfd", std::to_string(pipeFds[1]),
                                     "-screen", "0",          size(width, height)};
    if (secondWidth > 0)
        command.insert(command.end(), {"-screen", "1", size(secondWidth, secondHeight)});
    // Without -noreset the server would start afresh, dropping properties and atoms, whenever its
    // last client disconnects.
    command.insert(command.end(), {"-nolisten", "tcp", "-noreset"});
    m_pid = spawn(command, currentEnvironment(),
                  {.quiet = true, .closeFd = pipeFds[0], .workingDirectory = {}, .errorFile = {}, .outputFile = {}});
    // Our copy of the writing end has to go before the reading starts: while it is open, a server
    // that ends without writing would never give end of file and the loop below would hang.
    close(pipeFds[1]);

    // The server writes its display number once it accepts connections.
    std::string number;
    char c;
    // Stops at the newline or at end of file: "99" and a newline give display 99, and a server
    // that ended early leaves the number empty.
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeFds[0]);
    if (number.empty())
        return;
    m_number = std::atoi(number.c_str());
    // The handler counts for the whole process, not for this connection alone. Xlib's default one
    // would end the test at the first request about a vanished window.
    XSetErrorHandler(ignoreXErrors);
    m_display = XOpenDisplay(name().c_str());
}

// The connection is closed while the server still runs, since Xlib ends the process when it finds
// a connection broken. The dock and the manager go before the server they are clients of, and the
// home folder goes last, when nobody writes to it any more.
XvfbServer::~XvfbServer()
{
    if (m_display)
        XCloseDisplay(m_display);
    stop(m_dockPid);
    stop(m_windowManagerPid);
    stop(m_pid);
    if (!m_desktopHome.empty())
        removeTree(m_desktopHome);
}

// Needs an open display. True means the manager has announced itself and the dock asked for has
// reserved its edge; on a timeout m_desktopFailure holds the reason. What was started stays
// running either way until the destructor stops it.
bool XvfbServer::startWindowManager(WindowManager manager, Dock dock)
{
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char home[] = "/tmp/rastly-desktop-XXXXXX";
    if (!mkdtemp(home))
        return false;
    m_desktopHome = home;
    std::vector<std::string> env = currentEnvironment();
    env.push_back("DISPLAY=" + name());
    // Settings of the test's own, made anew: Xfce's panels start in their first-start layout.
    env.push_back("HOME=" + m_desktopHome);
    env.push_back("XDG_CONFIG_HOME=" + m_desktopHome + "/config");
    std::vector<std::string> command;
    switch (manager) {
    case WindowManager::Openbox:
        command = {"openbox", "--sm-disable"};
        break;
    // With panels, xfwm4 runs in the background and the panel takes the shell's place through
    // exec, so the bus session lasts as long as the panel. Without them xfwm4 itself takes the
    // shell's place.
    case WindowManager::Xfwm4:
        // Its settings come through a session bus of its own, which Xfce's panels share.
        command = {"dbus-run-session", "--", "sh", "-c",
                   dock == Dock::XfcePanels
                       ? "xfwm4 --compositor=off --sm-client-disable & exec xfce4-panel --sm-client-disable"
                       : "exec xfwm4 --compositor=off --sm-client-disable"};
        break;
    case WindowManager::Metacity:
        command = {"metacity", "--replace", "--sm-disable", "--compositor=none"};
        break;
    case WindowManager::KWin:
        // Without compositing KWin needs no OpenGL.
        env.push_back("KWIN_COMPOSE=N");
        command = {"dbus-run-session", "--", "kwin_x11", "--replace"};
        break;
    case WindowManager::Mutter:
        command = {"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"};
        break;
    }
    // For the managers started through dbus-run-session this is the pid of that wrapper, with the
    // manager running below it. The messages about a process that is running or has ended speak of
    // the wrapper too.
    m_windowManagerPid = spawn(command, env,
                               {.quiet = true,
                                .closeFd = -1,
                                .workingDirectory = {},
                                .errorFile = {},
                                .outputFile = {},
                                .processGroup = true});
    // The manager is there once it has said so on the root window (EWMH). What the desktop
    // takes to start is not the program's: on a loaded machine that can be many seconds.
    constexpr std::chrono::seconds DesktopStart(40);
    // Running, not a zombie that has ended and waits to be reaped.
    const auto alive = [](int pid) {
        // The file starts with pid, name and state, as in "4242 (openbox) S". When the process is
        // gone the file cannot be opened, the reading fails and the answer is false.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string id, name, state;
        return pid > 0 && stat >> id >> name >> state && state != "Z";
    };
    // Always returns false, so a caller can record the reason and return in one statement. The
    // process is looked at when the wait has failed, not when it began.
    const auto failed = [&](const std::string &what, int pid) {
        m_desktopFailure = what + (alive(pid) ? " (it is running)" : " (it has ended)");
        return false;
    };
    if (!waitUntil([&] { return !windowProperty(DefaultRootWindow(m_display), "_NET_SUPPORTING_WM_CHECK").empty(); },
                   DesktopStart))
        return failed("the window manager did not say it manages the screen", m_windowManagerPid);
    if (dock == Dock::NoDock)
        return true;
    // The height of Xfce's panels is not fixed here, so any work area lower than the screen will
    // do. The failure text is made only when the wait has run out, because || stops at a true left
    // side.
    if (dock == Dock::XfcePanels)
        return waitUntil(
                   [&] {
                       const auto area = workArea();
                       return area && area->height < m_height;
                   },
                   DesktopStart) ||
               failed("Xfce's panels reserved no edge", m_windowManagerPid);
    // Once in four suites run at once, tint2 ran and the work area never left room for it
    // (40 s). The dock is the desktop's, not the program's: it is started once more then.
    const auto reserved = [&] {
        // Exact, unlike the check for Xfce: on a screen 800 high the work area has to be 770. A
        // manager that has not yet handled the dock still reports 800.
        const auto area = workArea();
        return area && area->height == m_height - 30;
    };
    // Each round waits half of DesktopStart, 20 seconds, so both together keep to 40. The earlier
    // dock is stopped first, since two of them would reserve 60 pixels and the check could not
    // succeed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        stop(m_dockPid);
        m_dockPid = startTint2(m_desktopHome, dock == Dock::Top, env);
        if (waitUntil(reserved, DesktopStart / 2))
            return true;
    }
    // Read once more, so that the message shows the area as it is after the last wait.
    const auto area = workArea();
    return failed("tint2 reserved no edge of 30 pixels (the work area is " +
                      (area ? std::to_string(area->width) + "x" + std::to_string(area->height) + " at " +
                                  std::to_string(area->x) + "," + std::to_string(area->y)
                            : std::string("not set")) +
                      ")",
                  m_dockPid);
}

// Goes by the manager's own client list, so a dock counts only when it is managed, declares the
// dock type and is viewable. One that closes during the loop has no geometry and is left out.
std::vector<XvfbServer::WindowInfo> XvfbServer::dockWindows() const
{
    std::vector<WindowInfo> docks;
    for (const unsigned long window : windowProperty(DefaultRootWindow(m_display), "_NET_CLIENT_LIST")) {
        const std::vector<std::string> types = atomNames(window, "_NET_WM_WINDOW_TYPE");
        if (isViewable(window) && std::count(types.begin(), types.end(), "_NET_WM_WINDOW_TYPE_DOCK"))
            if (const auto placed = geometry(window))
                docks.push_back(*placed);
    }
    return docks;
}

// EWMH stores x, y, width and height for each desktop in turn, and the first four numbers are
// those of the first desktop. Nothing is returned until a manager has set the property.
std::optional<XvfbServer::WindowInfo> XvfbServer::workArea() const
{
    const std::vector<unsigned long> area = windowProperty(DefaultRootWindow(m_display), "_NET_WORKAREA");
    if (area.size() < 4)
        return std::nullopt;
    // Used as a bare rectangle: the id is 0 and the title empty, as no window stands behind it.
    return WindowInfo{0, {}, int(area[0]), int(area[1]), int(area[2]), int(area[3])};
}

// Sent to the root window with the substructure masks, which is where a window manager listens. It
// decides by itself and later, so isActive may still be false on return.
void XvfbServer::activate(unsigned long window) const
{
    // 2: asked for by the user, through a pager.
    sendClientMessage(window, "_NET_ACTIVE_WINDOW", 2, DefaultRootWindow(m_display),
                      SubstructureRedirectMask | SubstructureNotifyMask);
}

// The window is the one the message is about, while "to" is where it is delivered: the root for
// requests to the manager, the window itself for requests to its program.
void XvfbServer::sendClientMessage(unsigned long window, const char *type, long data, unsigned long to,
                                   long eventMask) const
{
    // The braces zero the whole event, so the data items not set below go out as 0.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = data;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, to, False, eventMask, &event);
    XSync(m_display, False);
}

void XvfbServer::requestIconify(unsigned long window) const
{
    // ICCCM 4.1.4: WM_CHANGE_STATE with IconicState (3).
    sendClientMessage(window, "WM_CHANGE_STATE", 3, DefaultRootWindow(m_display),
                      SubstructureRedirectMask | SubstructureNotifyMask);
}

// Builds its own event because the second data item has to be the atom of the state, where
// sendClientMessage puts the time.
void XvfbServer::requestLeavingFullScreen(unsigned long window) const
{
    // EWMH _NET_WM_STATE: remove (0) the state, asked for by the user (source 2).
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0;
    event.xclient.data.l[1] = long(XInternAtom(m_display, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 2;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

// Under ICCCM, mapping is also how an iconified window is asked back. A window manager receives
// the mapping as a request, so the window may become viewable only some time later.
void XvfbServer::map(unsigned long window) const
{
    XMapWindow(m_display, window);
    XSync(m_display, False);
}

void XvfbServer::moveWindow(unsigned long window, int x, int y) const
{
    // EWMH _NET_MOVERESIZE_WINDOW: static gravity (10), x and y given (bits 8 and 9), asked
    // for by the user through a pager (source 2, bits 12 and 13).
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // This makes 10 + 256 + 512 + 8192 = 8970. Bits 10 and 11, for width and height, stay clear,
    // so the size is kept. Static gravity makes x and y the place of the window's content and not
    // of its frame.
    event.xclient.data.l[0] = 10 | 1 << 8 | 1 << 9 | 2 << 12;
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

// Reads the state the manager keeps in WM_STATE. A window without that property, such as one no
// manager has taken up, counts as not iconic.
bool XvfbServer::isIconic(unsigned long window) const
{
    const Atom wmState = XInternAtom(m_display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool iconic = false;
    if (XGetWindowProperty(m_display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        iconic = count >= 1 && reinterpret_cast<const long *>(data)[0] == 3;
        XFree(data);
    }
    return iconic;
}

// The position is in root coordinates and the size is that of the window without its frame.
// Nothing is returned when the window has gone.
std::optional<XvfbServer::WindowInfo> XvfbServer::geometry(unsigned long window) const
{
    XWindowAttributes a;
    Window child = 0;
    int x = 0, y = 0;
    // The attributes give a place relative to the parent, which is the frame under most managers.
    // Translating the window's own 0,0 gives the place on the screen: content at 1,20 inside a
    // frame at 100,50 comes out as 101,70.
    if (!XGetWindowAttributes(m_display, window, &a) ||
        !XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return WindowInfo{window, title(window), x, y, a.width, a.height};
}

// Climbs to the ancestor directly below the root: the manager's frame, or the window itself when
// it has none. Compared with geometry of the same window it shows what the frame adds.
std::optional<XvfbServer::WindowInfo> XvfbServer::topLevelOf(unsigned long window) const
{
    const Window rootWindow = DefaultRootWindow(m_display);
    Window current = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, current, &root, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        // A parent of 0 means that the climb began at the root itself, which has nothing above it.
        if (parent == rootWindow || parent == 0)
            return geometry(current);
        current = parent;
    }
}

// Left, right, top and bottom, in the order EWMH gives them. Nothing is returned unless exactly
// four numbers are there, so an unset property is not taken for a frame of zero width.
std::optional<std::array<long, 4>> XvfbServer::frameExtents(unsigned long window) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::optional<std::array<long, 4>> extents;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data) {
        if (count == 4) {
            const auto *values = reinterpret_cast<const long *>(data);
            extents = std::array<long, 4>{values[0], values[1], values[2], values[3]};
        }
        XFree(data);
    }
    return extents;
}

std::string XvfbServer::title(unsigned long window) const { return textOf(m_display, window); }

// Has to be called before the program that sends them is started. Startup messages are broadcast
// on the root to the clients that selected property changes there, and the server does not keep
// them for later listeners.
void XvfbServer::watchStartupMessages()
{
    XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask);
    XSync(m_display, False);
}

// Returns every message completed since watching began, not just the new ones. It empties the
// connection's event queue on the way and drops events of other kinds.
std::vector<std::string> XvfbServer::startupMessages()
{
    const Atom begin = XInternAtom(m_display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(m_display, "_NET_STARTUP_INFO", False);
    XSync(m_display, False);
    XEvent event;
    while (XPending(m_display)) {
        XNextEvent(m_display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8 ||
            (event.xclient.message_type != begin && event.xclient.message_type != more))
            continue;
        // Pieces are gathered per sending window, so messages sent at the same time do not mix.
        // They are kept in a member, so one that has only half arrived is completed by a later
        // call.
        std::string &pieces = m_startupPieces[event.xclient.window];
        if (event.xclient.message_type == begin)
            pieces.clear();
        const char *bytes = event.xclient.data.b;
        // An event carries 20 bytes and a zero byte ends the text. A message of 45 bytes comes as
        // 20, 20 and 5; one of 40 needs a third event with length 0, so a full piece never ends a
        // message.
        const std::size_t length = std::find(bytes, bytes + 20, '\0') - bytes;
        pieces.append(bytes, length);
        if (length < 20) {
            m_startupMessages.push_back(pieces);
            pieces.clear();
        }
    }
    return m_startupMessages;
}

// A manager sets the visible name when it shows something other than the title, such as a number
// added to tell equal titles apart. Otherwise the plain title is what is shown.
std::string XvfbServer::visibleTitle(unsigned long window) const
{
    const std::string shown = textOf(m_display, window, "_NET_WM_VISIBLE_NAME");
    return shown.empty() ? textOf(m_display, window) : shown;
}

// Takes any type but only 32-bit items, at most 1024 of them. An unset property, an empty one and
// one of another format all give an empty list, which is how startWindowManager sees that no
// manager has announced itself yet.
std::vector<unsigned long> XvfbServer::windowProperty(unsigned long window, const char *property) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property, False), 0, 1024, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto *list = reinterpret_cast<const unsigned long *>(data); // format 32 comes as longs
            values.assign(list, list + count);
        }
        XFree(data);
    }
    return values;
}

std::vector<std::string> XvfbServer::atomNames(unsigned long window, const char *property) const
{
    std::vector<std::string> names;
    for (const unsigned long atom : windowProperty(window, property))
        if (char *name = XGetAtomName(m_display, Atom(atom))) {
            names.emplace_back(name);
            XFree(name);
        }
    return names;
}

bool XvfbServer::cursorIsBlank() const
{
    XFixesCursorImage *image = XFixesGetCursorImage(m_display);
    if (!image)
        return false;
    bool blank = true;
    // Pixels are ARGB with the opacity in the top byte: 0x00000000 is invisible, while 0xFF000000
    // is opaque black and makes the cursor count as shown.
    for (int i = 0; i < image->width * image->height; ++i)
        if ((image->pixels[i] >> 24) != 0)
            blank = false;
    XFree(image);
    return blank;
}

std::string XvfbServer::cursorName() const
{
    XFixesCursorImage *image = XFixesGetCursorImage(m_display);
    if (!image)
        return {};
    std::string name = image->name ? image->name : "";
    XFree(image);
    return name;
}

// Searches level by level, down to three below the root, because a manager puts a client inside
// one or more frames. The title needs to match only at its start, and a width of 0 accepts any
// width.
std::optional<unsigned long> XvfbServer::findClientWindow(const std::string &title, int width) const
{
    std::vector<Window> pending{DefaultRootWindow(m_display)};
    for (int depth = 0; depth < 3 && !pending.empty(); ++depth) {
        std::vector<Window> next;
        for (Window parent : pending) {
            Window root = 0, up = 0;
            Window *children = nullptr;
            unsigned int count = 0;
            // The window may have closed since the level above was listed; the others are still
            // searched.
            if (!XQueryTree(m_display, parent, &root, &up, &children, &count))
                continue;
            for (unsigned int i = 0; i < count; ++i) {
                XWindowAttributes a;
                XClassHint programClass{nullptr, nullptr};
                const bool fromAProgram = XGetClassHint(m_display, children[i], &programClass) != 0;
                if (programClass.res_name)
                    XFree(programClass.res_name);
                if (programClass.res_class)
                    XFree(programClass.res_class);
                // Frames can carry the client's title too, so a window also needs a WM_CLASS,
                // which programs set on their own windows. Asking for "Rastly" accepts "Rastly -
                // page".
                if (fromAProgram && textOf(m_display, children[i]).compare(0, title.size(), title) == 0 &&
                    (width == 0 || (XGetWindowAttributes(m_display, children[i], &a) && a.width == width))) {
                    const Window found = children[i];
                    XFree(children);
                    return found;
                }
                next.push_back(children[i]);
            }
            if (children)
                XFree(children);
        }
        pending = next;
    }
    return std::nullopt;
}

// Viewable means mapped with all ancestors mapped as well, so a client whose frame alone is
// unmapped is not viewable. Being covered by other windows makes no difference.
bool XvfbServer::isViewable(unsigned long window) const
{
    XWindowAttributes a;
    return XGetWindowAttributes(m_display, window, &a) && a.map_state == IsViewable;
}

// Asks the server where keys go, whereas isActive asks what the manager has announced; the two can
// differ for a moment. A focus held by a child window does not count for its parent.
bool XvfbServer::hasFocus(unsigned long window) const
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    return focus == window;
}

namespace {

// A property of the root window that holds a list of windows.
std::vector<unsigned long> rootWindowList(Display *display, const char *property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> windows;
    // Only a property of type WINDOW is accepted; another type comes back with no items and gives
    // an empty list.
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False), 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data) {
        const auto *list = reinterpret_cast<const unsigned long *>(data); // format 32 comes as longs
        windows.assign(list, list + count);
        XFree(data);
    }
    return windows;
}

} // namespace

bool XvfbServer::isActive(unsigned long window) const
{
    const std::vector<unsigned long> active = rootWindowList(m_display, "_NET_ACTIVE_WINDOW");
    return !active.empty() && active.front() == window;
}

// In EWMH order, from the bottom window to the top one, and only the windows the manager looks
// after.
std::vector<unsigned long> XvfbServer::managedStacking() const
{
    return rootWindowList(m_display, "_NET_CLIENT_LIST_STACKING");
}

// Screen 1 exists only when the constructor was given a second width above 0.
std::vector<raster::Colour> XvfbServer::grabRoot(int screen) const
{
    return screen ? grabWindow(RootWindow(m_display, screen), m_secondWidth, m_secondHeight)
                  : grabWindow(RootWindow(m_display, 0), m_width, m_height);
}

// Row by row from the top, so the pixel at x, y is at index y * width + x. The result is empty
// when the server refuses, as it does for a window that is not viewable or a size reaching beyond
// it.
std::vector<raster::Colour> XvfbServer::grabWindow(unsigned long window, int width, int height) const
{
    std::vector<raster::Colour> pixels;
    XImage *image = XGetImage(m_display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y); // 0xRRGGBB on a 24-bit TrueColor screen
            // For example 0x336699 is taken apart into 0x33, 0x66 and 0x99, that is 51, 102 and
            // 153.
            pixels.push_back(raster::rgb(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)));
        }
    }
    XDestroyImage(image);
    return pixels;
}

// Lists the direct children of the root, from bottom to top. Under a manager that makes frames
// these are the frames and not the clients inside them; findClientWindow is the one that looks
// deeper.
std::vector<XvfbServer::WindowInfo> XvfbServer::shownWindows(int screen) const
{
    std::vector<WindowInfo> windows;
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, RootWindow(m_display, screen), &root, &parent, &children, &count))
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(m_display, children[i], &a) && a.map_state == IsViewable)
            windows.push_back({children[i], textOf(m_display, children[i]), a.x, a.y, a.width, a.height});
    }
    if (children)
        XFree(children);
    return windows;
}

// Wants the whole title and takes the lowest such window when several share it.
std::optional<unsigned long> XvfbServer::findWindow(const std::string &title) const
{
    for (const WindowInfo &w : shownWindows())
        if (w.title == title)
            return w.id;
    return std::nullopt;
}

// A window of 0 leaves the focus where it is, so the key goes to whoever has it. The focus is set
// first because a faked key, like a real one, is delivered by focus.
void XvfbServer::pressKey(unsigned long window, const char *keyName) const
{
    if (window)
        XSetInputFocus(m_display, window, RevertToPointerRoot, CurrentTime);
    // Names are X keysym names such as "Return". The code stands for the key alone, so "A" presses
    // the same key as "a"; for the capital, Shift has to be held with holdKey.
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keyName));
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

// The key stays down on the server until a second call with down false, so each hold needs its
// release or later keys and clicks carry the modifier.
void XvfbServer::holdKey(const char *keyName, bool down) const
{
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(keyName)), down ? True : False,
                      CurrentTime);
    XSync(m_display, False);
}

void XvfbServer::movePointer(int x, int y) const
{
    XTestFakeMotionEvent(m_display, 0, x, y, CurrentTime);
    XSync(m_display, False);
}

namespace {

// An X error handler is given no data of the caller's, so its finding has to pass through a
// variable outside the class.
bool accessRefused = false;
int noteAccessRefused(Display *, XErrorEvent *error)
{
    // Adds to the flag instead of setting it, so a later error of another kind does not wipe out a
    // refusal already seen.
    accessRefused |= error->error_code == BadAccess;
    return 0;
}

} // namespace

bool XvfbServer::buttonGrabbedAt(unsigned long window, unsigned int button) const
{
    // A grab of the same button and modifiers on the same window is refused with BadAccess
    // while another client holds one: the probe's own grab is let go at once.
    const Window root = DefaultRootWindow(m_display);
    // Goes from the window up through its ancestors, since a manager may hold the grab on a frame.
    // The root itself is not probed.
    for (Window w = window; w != 0 && w != root;) {
        // Errors of earlier requests arrive now, while the usual handler is in place, and so
        // cannot be taken for an answer to the probe.
        XSync(m_display, False);
        accessRefused = false;
        const XErrorHandler previous = XSetErrorHandler(noteAccessRefused);
        XGrabButton(m_display, button, 0, w, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None);
        // XGrabButton has no reply and a refusal comes as an error later. This waits for it while
        // noteAccessRefused is still installed.
        XSync(m_display, False);
        XSetErrorHandler(previous);
        if (accessRefused)
            return true;
        // Kept any longer, the probe's own grab would take the clicks meant for the program.
        XUngrabButton(m_display, button, 0, w);
        XSync(m_display, False);
        Window parentRoot = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, w, &parentRoot, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        w = parent;
    }
    return false;
}

// The pointer moves first, because a faked button goes to whatever lies under the pointer. The
// coordinates are those of the first screen's root, as geometry gives them.
void XvfbServer::click(int x, int y, unsigned int button) const
{
    XTestFakeMotionEvent(m_display, 0, x, y, CurrentTime);
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    XSync(m_display, False);
}

// Asks the program to close the window, as a title bar's button does, so it may still ask about
// unsaved work or refuse. With no event mask the message goes to the client that created the
// window.
void XvfbServer::closeWindow(unsigned long window) const
{
    sendClientMessage(window, "WM_PROTOCOLS", long(XInternAtom(m_display, "WM_DELETE_WINDOW", False)), window,
                      NoEventMask);
}

// The environment is built in layers: the inherited one, then the fixed values for tests, then the
// test's own, which win. A test giving LANG=de_DE.UTF-8 thus replaces C.UTF-8.
ProgramProcess::ProgramProcess(const XvfbServer &server, const ProgramStart &start)
{
    char runtime[] = "/tmp/rastly-e2e-XXXXXX";
    // A folder given by the test stays the test's, so several processes can share one and it
    // outlives them. Only one made here is marked as owned and removed by the destructor.
    if (!start.runtimeDirectory.empty()) {
        m_runtimeDir = start.runtimeDirectory;
    } else if (mkdtemp(runtime)) {
        m_runtimeDir = runtime;
        m_ownsRuntimeDir = true;
    }
    std::map<std::string, std::string> values;
    for (const std::string &e : currentEnvironment()) {
        // Split at the first equals sign, because the value may contain more of them.
        const auto eq = e.find('=');
        if (eq != std::string::npos)
            values[e.substr(0, eq)] = e.substr(eq + 1);
    }
    // An inherited platform such as offscreen would keep a Qt program from opening its windows on
    // this server.
    values.erase("QT_QPA_PLATFORM");
    // English, whatever the machine's language, unless the test asks for another: the tests
    // compare the program's English texts.
    for (const char *language : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        values.erase(language);
    values["LANG"] = "C.UTF-8";
    // No session bus unless the test gives one: Qt would otherwise start one through the X
    // server (D-Bus autolaunch, where dbus-x11 is installed), seconds on each fresh server.
    values["DBUS_SESSION_BUS_ADDRESS"] = "disabled:";
    values["DISPLAY"] = server.name();
    values["XDG_RUNTIME_DIR"] = m_runtimeDir;
    for (const auto &[key, value] : start.environment)
        values[key] = value;
    std::vector<std::string> env;
    for (const auto &[key, value] : values)
        env.push_back(key + "=" + value);
    std::vector<std::string> argv{start.binary};
    argv.insert(argv.end(), start.arguments.begin(), start.arguments.end());
    m_pid = spawn(argv, env,
                  {.quiet = false,
                   .closeFd = -1,
                   .workingDirectory = start.workingDirectory,
                   .errorFile = start.errorFile,
                   .outputFile = start.outputFile});
}

ProgramProcess::~ProgramProcess()
{
    stop(m_pid);
    if (m_ownsRuntimeDir)
        removeTree(m_runtimeDir);
}

// Ends the program with no chance to tidy up, then waits so that no zombie is left. The pid is
// forgotten afterwards, as the system may give the number to another process.
void ProgramProcess::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
}

// Polls until the program ends or the time is up; nothing is returned if it still runs. The code
// is handed out once: after that the pid is forgotten, and a further call waits its full time and
// returns nothing.
std::optional<int> ProgramProcess::waitForExit(std::chrono::milliseconds timeout)
{
    std::optional<int> code;
    waitUntil(
        [&] {
            int status = 0;
            if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) {
                // A signal is reported the way shells do it, so an exit with 3 gives 3 and an end
                // by SIGSEGV, signal 11, gives 139.
                code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                m_pid = -1;
            }
            return code.has_value();
        },
        timeout);
    return code;
}

} // namespace rastly::e2e
