/*
 * Runs a private KWin on a session bus of its own, with its files under a temporary folder, and
 * drives it for the tests. The constructor goes step by step from folder to bus, optional X
 * sockets, compositor and fake input; m_failure names the step under way and is cleared only after
 * the last, so an early return leaves the reason behind. Window state comes back through script()
 * and KWin's log, pixels through a pipe handed over D-Bus, and keys and clicks leave through a
 * separate Wayland connection. startProgram() sets the process id and client kind that the window
 * queries and later copies rely on.
 */
#include "kwin_session.h"

#include "child_process.h"
#include "session_tools.h"
#include "x_session.h"

#include "fake-input-client-protocol.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QVariantMap>

#include <wayland-client.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rastly::e2e {

namespace {

namespace fs = std::filesystem;

// KWin makes this socket inside XDG_RUNTIME_DIR, which is the session's own folder, so sessions
// running side by side can share the name.
const char *const SocketName = "wayland-rastly";

// Linux input codes (linux/input-event-codes.h) of the keys the tests type.
std::optional<unsigned> evdevCode(unsigned keysym)
{
    // Escape, F1, Tab, the left Alt and the digit 0.
    static const std::map<unsigned, unsigned> codes = {
        {0xff1b, 1}, {0xffbe, 59}, {0xff09, 15}, {0xffe9, 56}, {'0', 11},
    };
    // The codes of 1 to 9 run from 2 to 10, so '5' gives 2 + 4 = 6. The 0 key follows 9 with code
    // 11 and therefore sits in the table.
    if (keysym >= '1' && keysym <= '9')
        return 2 + (keysym - '1');
    const auto found = codes.find(keysym);
    return found == codes.end() ? std::nullopt : std::optional<unsigned>(found->second);
}

} // namespace

// KWin's fake-input protocol on a connection of the test's own: KWin started without its
// permission checks offers it to every client, which says who it is before it types.
struct KWinSession::FakeInput {
    wl_display *display = nullptr;
    // Stays null when the connection fails or KWin does not announce the protocol; the session's
    // constructor takes that as failure.
    org_kde_kwin_fake_input *input = nullptr;

    explicit FakeInput(const std::string &socket)
    {
        // The name is a full path, so libwayland does not look in the test's own XDG_RUNTIME_DIR,
        // which is not the session's.
        display = wl_display_connect(socket.c_str());
        if (!display)
            return;
        wl_registry *registry = wl_display_get_registry(display);
        static const wl_registry_listener listener = {
            [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
                // Binding a higher version than the compositor announced is a protocol error,
                // hence the smaller of its version and 4.
                if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
                    static_cast<FakeInput *>(data)->input = static_cast<org_kde_kwin_fake_input *>(
                        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, std::min(version, 4u)));
            },
            [](void *, wl_registry *, uint32_t) {}};
        wl_registry_add_listener(registry, &listener, this);
        // The globals arrive as events. The listener runs inside this round trip, so afterwards
        // input is either bound or not on offer.
        wl_display_roundtrip(display);
        wl_registry_destroy(registry);
        if (input) {
            org_kde_kwin_fake_input_authenticate(input, "rastly tests", "the end-to-end tests type and click");
            wl_display_roundtrip(display);
        }
    }
    ~FakeInput()
    {
        // The proxy belongs to the connection and has to go before it.
        if (input)
            org_kde_kwin_fake_input_destroy(input);
        if (display)
            wl_display_disconnect(display);
    }
    // Flushes the queued requests and waits until KWin has handled them. The program may still
    // need time to react, so tests wait for the effect.
    void sent() const { wl_display_roundtrip(display); }
};

// Takes the first number from 20 to 99 with neither a lock nor a socket file. m_xDisplay is set
// only on success, so the destructor removes only files made here.
std::optional<std::array<int, 2>> KWinSession::listenAsXServer()
{
    makeTheSharedXSocketFolder();
    for (int number = 20; number < 100; ++number) {
        const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(number);
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (fs::exists(lock) || fs::exists(socketPath))
            continue;
        // The socket in the folder and its twin in the abstract namespace, as X servers listen.
        std::array<int, 2> fds{-1, -1};
        for (int i = 0; i < 2; ++i) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The abstract twin is the same path behind a zero byte: for number 20 the names are
            // 18 and 19 bytes long.
            const std::string name = (i == 0 ? "" : std::string(1, '\0')) + socketPath;
            // Copied by length, as a string copy would stop at the leading zero byte. In an
            // abstract address every byte counted in the length is part of the name, so bind()
            // gets the exact length too.
            std::memcpy(address.sun_path, name.data(), name.size());
            // Made without SOCK_CLOEXEC: KWin is told the descriptor numbers on its command line
            // and must still have them open after exec.
            fds[i] = socket(AF_UNIX, SOCK_STREAM, 0);
            if (fds[i] < 0 ||
                bind(fds[i], reinterpret_cast<sockaddr *>(&address),
                     socklen_t(offsetof(sockaddr_un, sun_path) + name.size())) != 0 ||
                listen(fds[i], 16) != 0) {
                // Entries not yet opened are still -1 and are skipped.
                for (const int fd : fds)
                    if (fd >= 0)
                        close(fd);
                return std::nullopt;
            }
        }
        writeFile(lock, std::to_string(getpid()) + "\n");
        m_xDisplay = number;
        return fds;
    }
    return std::nullopt;
}

// Width and height are device pixels and should be multiples of the scale. A failed step throws
// nothing of its own: the caller asks isRunning(), and the destructor clears up what was started.
KWinSession::KWinSession(int width, int height, int scale, X11 x11) : m_width(width), m_height(height), m_scale(scale)
{
    char folder[] = "/tmp/rastly-kwin-XXXXXX";
    // mkdtemp fills in the X's in place. m_folder is set only afterwards, so on failure the
    // destructor has no folder to remove.
    if (!mkdtemp(folder))
        return;
    m_folder = folder;
    fs::create_directory(m_folder + "/run");
    // The XDG rules want the runtime folder open to its owner alone.
    fs::permissions(m_folder + "/run", fs::perms::owner_all);
    m_failure = "no session bus";
    const std::optional<PrivateBus> bus = startPrivateBus(m_folder, "session");
    if (!bus)
        return;
    m_bus = bus->pid;
    m_busAddress = bus->address;
    // The installed binary carries a file capability that a sandbox may refuse to execute; a
    // plain copy carries none.
    m_failure = "KWin did not start";
    fs::copy_file("/usr/bin/kwin_wayland", m_folder + "/kwin_wayland");
    std::vector<std::string> env = currentEnvironment();
    for (const std::string &variable : environment())
        env.push_back(variable);
    // The test is no installed application with the right to fake input and to take
    // screenshots.
    env.insert(env.end(), {"KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1", "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1"});
    // KWin is given logical pixels and the scale: 1920 by 1080 at scale 2 becomes 960 by 540.
    std::vector<std::string> command{m_folder + "/kwin_wayland",
                                     "--virtual",
                                     "--width",
                                     std::to_string(width / scale),
                                     "--height",
                                     std::to_string(height / scale),
                                     "--scale",
                                     std::to_string(scale),
                                     "--socket",
                                     SocketName,
                                     "--no-lockscreen"};
    std::optional<std::array<int, 2>> xSockets;
    if (x11 == X11::WithXwayland) {
        m_failure = "no X server sockets";
        if (!(xSockets = listenAsXServer()))
            return;
        m_failure = "KWin did not start";
        command.insert(command.end(),
                       {"--xwayland", "--xwayland-fd", std::to_string((*xSockets)[0]), "--xwayland-fd",
                        std::to_string((*xSockets)[1]), "--xwayland-display", ":" + std::to_string(m_xDisplay)});
    }
    // KWin's error output must go to kwin.log, because script() finds its answers there.
    m_compositor = spawn(command, env,
                         {.quiet = false,
                          .closeFd = -1,
                          .workingDirectory = m_folder,
                          .errorFile = m_folder + "/kwin.log",
                          .outputFile = "/dev/null",
                          .processGroup = true});
    // KWin has them now; no other child of the test may keep them.
    if (xSockets)
        for (const int fd : *xSockets)
            close(fd);
    // The body returns nothing, so the script prints "undefined". That any line comes back shows
    // that the bus, the scripting and the log all work.
    if (!waitUntil([&] { return script("true").has_value(); }, std::chrono::seconds(20)))
        return;
    m_failure = "KWin offers no fake input";
    m_input = std::make_unique<FakeInput>(m_folder + "/run/" + SocketName);
    if (m_input->input)
        m_failure.clear();
}

// Clients go before the compositor and the bus after it. The folder goes once the processes using
// it have been stopped.
KWinSession::~KWinSession()
{
    stop(m_program);
    stop(m_dock);
    m_input.reset();
    stop(m_compositor);
    stop(m_bus);
    if (!m_folder.empty())
        removeTree(m_folder);
    if (m_xDisplay >= 0) {
        fs::remove("/tmp/.X11-unix/X" + std::to_string(m_xDisplay));
        fs::remove("/tmp/.X" + std::to_string(m_xDisplay) + "-lock");
    }
}

// Shared by KWin and the program, so that both meet on the same bus and runtime folder and neither
// reads the user's own settings.
std::vector<std::string> KWinSession::environment() const
{
    return {"HOME=" + m_folder + "/home", "XDG_CONFIG_HOME=" + m_folder + "/home/.config",
            "XDG_RUNTIME_DIR=" + m_folder + "/run", "DBUS_SESSION_BUS_ADDRESS=" + m_busAddress, "LANG=C.UTF-8"};
}

// Runs the body as a function, so it needs a return to give a value, which comes back as JSON
// text: a string keeps its quotes. Nothing is returned when a call fails or no line appears within
// five seconds.
std::optional<std::string> KWinSession::script(const std::string &body) const
{
    // A script prints into KWin's log, marked so that its line is found there.
    const std::string name = "rastly" + std::to_string(++m_scripts), marker = "js: " + name + " ";
    const std::string file = m_folder + "/" + name + ".js";
    // The first script returning 738 leaves "js: rastly1 738" in the log, and "738" is cut out.
    // The marker's trailing space keeps rastly1 from matching rastly12.
    writeFile(file, "print('" + name + " ' + JSON.stringify((() => { " + body + " })()));\n");
    std::vector<std::string> env = currentEnvironment();
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_busAddress);
    const std::vector<std::string> call = {"gdbus",        "call",          "--session",  "--dest",
                                           "org.kde.KWin", "--object-path", "/Scripting", "--method"};
    std::vector<std::string> load = call, start = call, unload = call;
    load.insert(load.end(), {"org.kde.kwin.Scripting.loadScript", file, name});
    start.push_back("org.kde.kwin.Scripting.start");
    unload.insert(unload.end(), {"org.kde.kwin.Scripting.unloadScript", name});
    std::optional<std::string> printed;
    if (runToItsEnd(load, env, m_folder + "/script-answer") && runToItsEnd(start, env, m_folder + "/script-answer"))
        waitUntil(
            [&] {
                const std::string log = readFile(m_folder + "/kwin.log");
                const std::size_t at = log.rfind(marker);
                // Without its line end the answer may be only half written, so the next round
                // reads the log again.
                const std::size_t end = at == std::string::npos ? at : log.find('\n', at);
                if (end != std::string::npos)
                    printed = log.substr(at + marker.size(), end - at - marker.size());
                return printed.has_value();
            },
            std::chrono::seconds(5));
    // Done after a failure or timeout too, so that scripts do not pile up in KWin.
    runToItsEnd(unload, env, m_folder + "/script-answer");
    return printed;
}

std::vector<std::string> KWinSession::programEnvironment() const
{
    std::vector<std::string> env = currentEnvironment();
    for (const std::string &variable : environment())
        env.push_back(variable);
    // m_client comes from startProgram(). The X11 kind needs a session made with Xwayland, as
    // m_xDisplay is otherwise -1 and names no display.
    if (m_client == Client::Wayland)
        env.insert(env.end(), {std::string("WAYLAND_DISPLAY=") + SocketName, "QT_QPA_PLATFORM=wayland"});
    else
        env.insert(env.end(), {"DISPLAY=:" + std::to_string(m_xDisplay), "QT_QPA_PLATFORM=xcb"});
    return env;
}

bool KWinSession::startProgram(const std::vector<std::string> &arguments, Client client)
{
    // Set before programEnvironment() reads it, and kept for runAnotherCopy().
    m_client = client;
    std::vector<std::string> command{RASTLY_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    m_program = spawn(command, programEnvironment());
    return m_program > 0;
}

std::optional<int> KWinSession::runAnotherCopy()
{
    const int pid = spawn({RASTLY_BINARY}, programEnvironment());
    int status = 0;
    // Waits without a time limit. A copy ended by a signal has no exit status and gives nothing.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

bool KWinSession::startDockAtTheBottom()
{
    if (m_xDisplay < 0)
        return false;
    std::vector<std::string> env = currentEnvironment();
    env.push_back("DISPLAY=:" + std::to_string(m_xDisplay));
    m_dock = startTint2(m_folder, false, env);
    // KWin's work area leaves the dock its room.
    return m_dock > 0 && waitUntil([&] {
               // Asks for the area a maximised window gets on screen 0, desktop 1. In a session
               // 768 high at scale 1 the wait ends at "738", compared as text.
               const auto area = script("const a = workspace.clientArea(KWin.MaximizeArea, 0, 1); return a.height;");
               return area && *area == std::to_string(m_height / m_scale - 30);
           });
}

std::vector<KWinSession::Window> KWinSession::windows() const
{
    // Filtered by process id, so the dock and further copies are left out. Ascending stacking
    // order puts the top window last. A failed script gives the same empty list as a program
    // without windows.
    const auto list = script("return workspace.clientList().filter(c => c.pid === " + std::to_string(m_program) +
                             ").sort((a, b) => a.stackingOrder - b.stackingOrder).map(c => ({title: c.caption, appId: "
                             "c.desktopFileName, x: c.frameGeometry.x,"
                             " y: c.frameGeometry.y, width: c.frameGeometry.width, height: c.frameGeometry.height,"
                             " minimised: c.minimized, fullScreen: c.fullScreen, focused: c.active,"
                             " attention: c.demandsAttention, shown: c.visible, transient: c.transient}));");
    return list ? windowsFromJson(*list) : std::vector<Window>{};
}

std::vector<raster::Colour> KWinSession::screenshot() const
{
    // KWin writes the picture into a pipe, as raw 32-bit pixels (blue first), while and after
    // it answers; the pipe is read until KWin and the message have let go of its end.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::vector<unsigned char> bytes;
    // Reads alongside the call, since a pipe holds far less than a picture and a writer blocks
    // when it is full.
    std::thread reader([&] {
        unsigned char buffer[65536];
        ssize_t n = 0;
        while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + n);
    });
    QDBusMessage reply;
    {
        // The connection and the message live in this inner block. The message holds a duplicate
        // of the pipe's write end, and the reader sees the end of the data only when every copy is
        // closed.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(m_busAddress),
                                                            QStringLiteral("rastly-kwin-screenshot"));
        QDBusMessage call =
            QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                           QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureArea"));
        // The area is in logical pixels, while native-resolution asks for device pixels: at scale
        // 2, 960 by 540 comes back as 1920 by 1080.
        call << 0 << 0 << unsigned(m_width / m_scale) << unsigned(m_height / m_scale)
             << QVariantMap{{QStringLiteral("native-resolution"), true}}
             << QVariant::fromValue(QDBusUnixFileDescriptor(pipeEnds[1]));
        // The message has its own duplicate; left open, this one would keep the reader waiting for
        // ever.
        close(pipeEnds[1]);
        reply = bus.call(call, QDBus::Block, 5000);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("rastly-kwin-screenshot"));
    // Only after the join may this thread look at bytes.
    reader.join();
    close(pipeEnds[0]);
    // A picture cut short or of another size counts as none. 1920 by 1080 needs exactly 8294400
    // bytes.
    if (reply.type() != QDBusMessage::ReplyMessage || bytes.size() != std::size_t(m_width) * m_height * 4)
        return {};
    std::vector<raster::Colour> pixels(std::size_t(m_width) * m_height);
    // Red is the third byte of each pixel and blue the first; the fourth is dropped.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = raster::rgb(bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    return pixels;
}

// Needs a running session, as m_input is used unchecked. A keysym without a code is ignored
// silently.
void KWinSession::pressKey(unsigned keysym, bool withAlt) const
{
    const std::optional<unsigned> code = evdevCode(keysym), alt = evdevCode(0xffe9);
    if (!code)
        return;
    if (withAlt)
        org_kde_kwin_fake_input_keyboard_key(m_input->input, *alt, 1);
    org_kde_kwin_fake_input_keyboard_key(m_input->input, *code, 1);
    org_kde_kwin_fake_input_keyboard_key(m_input->input, *code, 0);
    // Alt is released last, so the key goes down and up while it is held; letting go of Alt is
    // what completes Alt+Tab.
    if (withAlt)
        org_kde_kwin_fake_input_keyboard_key(m_input->input, *alt, 0);
    m_input->sent();
}

void KWinSession::click(int x, int y, int button) const
{
    // Linux's codes of the left and the right button.
    const unsigned code = button == 3 ? 0x111 : 0x110;
    // The button requests carry no position, so the pointer has to move first.
    org_kde_kwin_fake_input_pointer_motion_absolute(m_input->input, wl_fixed_from_int(x), wl_fixed_from_int(y));
    org_kde_kwin_fake_input_button(m_input->input, code, 1);
    org_kde_kwin_fake_input_button(m_input->input, code, 0);
    m_input->sent();
}

void KWinSession::activateTheDisplay() const
{
    // Transient windows, such as the panel, are passed over: only the display is restored and
    // activated, and bringing the panel back is left to the program.
    script("workspace.clientList().filter(c => c.pid === " + std::to_string(m_program) +
           " && !c.transient).forEach(c => { c.minimized = false; workspace.activeClient = c; }); return true;");
}

} // namespace rastly::e2e
