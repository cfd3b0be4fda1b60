/*
 * Runs a private sway compositor and drives it from outside with command-line tools, reading its
 * state back as JSON and PNG. The constructor lays out a temporary folder, starts sway and polls
 * until its outputs are up; m_ready records whether that worked, and the other calls count on it.
 * Short tool calls go through run, which rebuilds the environment each time so that it picks up
 * sway's socket. Starting the program as an X11 client stores a display name that later starts
 * reuse. The destructor stops the processes, then deletes the folder.
 */
#include "wayland_session.h"

#include "child_process.h"
#include "png_pixels.h"
#include "session_tools.h"
#include "x_session.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace rastly::e2e {

namespace {

constexpr uid_t Nobody = 65534;

// Puts setpriv in front: {"wtype", "5"} becomes setpriv --reuid=65534 --regid=65534 --clear-groups
// wtype 5. setpriv replaces itself with the command, so the process number stays valid for
// stopping and waiting.
std::vector<std::string> asNobody(std::vector<std::string> command)
{
    const std::string id = std::to_string(Nobody);
    command.insert(command.begin(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
    return command;
}

} // namespace

namespace {

// A scale as sway writes it in its answers: "2.0", "1.5".
std::string scaleText(double scale) { return QString::number(scale, 'f', 1).toStdString(); }

} // namespace

SwaySession::SwaySession(int width, int height, double scale, std::optional<Output> second)
    : m_width(width), m_height(height), m_scale(scale), m_second(second)
{
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char folder[] = "/tmp/rastly-sway-XXXXXX";
    if (!mkdtemp(folder))
        return;
    m_folder = folder;
    m_runtime = m_folder + "/run";
    fs::create_directory(m_runtime);
    // mkdtemp leaves the folder open to its owner alone; the user nobody has to enter it and read
    // the program and the configuration.
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(m_runtime, fs::perms::owner_all);
    // The tools write here as nobody. On failure the constructor returns with m_ready still false,
    // so isRunning reports it.
    if (chown(m_runtime.c_str(), Nobody, Nobody) != 0)
        return;
    makeTheSharedXSocketFolder();
    // The program finds its help file beside itself.
    const fs::path binary = RASTLY_BINARY;
    fs::copy_file(binary, m_folder + "/rastly");
    fs::copy_file(binary.parent_path() / "rastly.hlp", m_folder + "/rastly.hlp");
    {
        // The block closes the stream, so the whole configuration is on disk before sway reads it.
        std::ofstream config(m_folder + "/config");
        // Its X server starts when the first X11 client comes.
        config << "xwayland enable\n";
        config << "output HEADLESS-1 mode " << width << "x" << height << " scale " << scaleText(scale) << " pos 0 0\n";
        // Modes are in device pixels but positions are in logical ones: a first output 1200 wide
        // at scale 1.5 puts the second at x 800.
        if (second)
            config << "output HEADLESS-2 mode " << second->width << "x" << second->height << " scale "
                   << scaleText(second->scale) << " pos " << int(width / scale) << " 0\n";
    }

    std::vector<std::string> env = environment();
    // The environment already names a Wayland display, which wlroots could take for a parent
    // compositor; naming the headless backend rules that out. pixman draws in software, without a
    // GPU.
    env.insert(env.end(), {"WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"});
    m_compositor = spawn(asNobody({"sway", "-c", m_folder + "/config"}), env,
                         {.quiet = true,
                          .closeFd = -1,
                          .workingDirectory = {},
                          .errorFile = {},
                          .outputFile = {},
                          .processGroup = true});
    // Ready once it answers on its socket with the output at its scale.
    m_ready = waitUntil([&] {
        const std::optional<std::string> outputs = run({"swaymsg", "-t", "get_outputs", "-r"});
        return outputs && outputs->find("\"HEADLESS-1\"") != std::string::npos &&
               outputs->find("\"scale\": " + scaleText(scale)) != std::string::npos;
    });
    // The headless backend starts with one output; the second is made on request.
    if (m_ready && second)
        m_ready = run({"swaymsg", "create_output"}).has_value() && waitUntil([&] {
                      // The configuration already holds the line for HEADLESS-2, so the new output
                      // takes its mode, scale and position from there.
                      const std::optional<std::string> outputs = run({"swaymsg", "-t", "get_outputs", "-r"});
                      return outputs && outputs->find("\"HEADLESS-2\"") != std::string::npos &&
                             outputs->find("\"scale\": " + scaleText(second->scale)) != std::string::npos;
                  });
    // A keyboard stays on the seat while this runs: the seat has none of its own, and a window
    // shown without one never gets the focus.
    if (m_ready)
        m_keyboard = spawn(asNobody({"wtype", "-s", "3600000"}), environment(),
                           {.quiet = true,
                            .closeFd = -1,
                            .workingDirectory = {},
                            .errorFile = {},
                            .outputFile = {},
                            .processGroup = false});
}

// Clients go before the compositor they are connected to, and the folder goes last, when they no
// longer use it. After an early return from the constructor the process numbers are still -1.
SwaySession::~SwaySession()
{
    stop(m_program);
    stop(m_keyboard);
    stop(m_compositor);
    if (!m_folder.empty())
        removeTree(m_folder);
}

// Built anew at each call because the socket entry appears only once sway runs; the constructor's
// first call finds none.
std::vector<std::string> SwaySession::environment() const
{
    // The runtime folder is private and starts empty, so sway's first choice of socket name,
    // wayland-1, is free.
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + m_runtime, "HOME=" + m_runtime, "WAYLAND_DISPLAY=wayland-1"};
    if (const char *path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    // In the sanitized build, the leaks of system libraries that the suite suppresses; the
    // reports go to standard error, since the user nobody cannot write into the build folder.
    if (const char *leaks = std::getenv("LSAN_OPTIONS"))
        env.push_back(std::string("LSAN_OPTIONS=") + leaks);
    // The sway socket's name has the compositor's process number in it.
    for (const auto &entry :
         std::filesystem::directory_iterator(m_runtime, std::filesystem::directory_options::skip_permission_denied))
        if (entry.path().filename().string().rfind("sway-ipc.", 0) == 0)
            env.push_back("SWAYSOCK=" + entry.path().string());
    return env;
}

// Every call names the same output file, so calls must not overlap.
std::optional<std::string> SwaySession::run(const std::vector<std::string> &command) const
{
    return runToItsEnd(asNobody(command), environment(), m_folder + "/output");
}

// WAYLAND_DISPLAY stays set for an X11 client too, so the platform is named outright. m_x11Display
// decides, which gives a second copy the same platform as the first.
std::vector<std::string> SwaySession::programEnvironment() const
{
    std::vector<std::string> env = environment();
    if (m_x11Display.empty()) {
        env.push_back("QT_QPA_PLATFORM=wayland");
    } else {
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("DISPLAY=" + m_x11Display);
    }
    return env;
}

bool SwaySession::startProgram(const std::vector<std::string> &arguments, Client client)
{
    if (client == Client::X11) {
        // sway names its X server in the environment of what it starts.
        const std::string file = m_runtime + "/display";
        // The shell that sway starts expands $DISPLAY, not this process. swaymsg may return before
        // that shell has written the file, hence the wait below.
        if (!run({"swaymsg", "exec", "echo \"$DISPLAY\" > " + file}))
            return false;
        // The shell creates the file empty before echo fills it, and an empty DISPLAY gives a lone
        // newline of 1 byte. ":0" and its newline make 3.
        waitUntil([&] { return std::filesystem::exists(file) && std::filesystem::file_size(file) > 1; });
        std::ifstream(file) >> m_x11Display;
        if (m_x11Display.empty())
            return false;
    }
    std::vector<std::string> command{m_folder + "/rastly"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    m_program = spawn(asNobody(command), programEnvironment(),
                      {.quiet = false,
                       .closeFd = -1,
                       .workingDirectory = {},
                       .errorFile = {},
                       .outputFile = {},
                       .processGroup = false});
    // Tells only that there is a process; its windows come later, so callers poll views.
    return m_program > 0;
}

std::optional<int> SwaySession::runAnotherCopy()
{
    const int pid = spawn(asNobody({m_folder + "/rastly"}), programEnvironment(),
                          {.quiet = false,
                           .closeFd = -1,
                           .workingDirectory = {},
                           .errorFile = {},
                           .outputFile = {},
                           .processGroup = false});
    int status = 0;
    // The number is checked first, since waitpid with -1 would wait for any child, sway included.
    // A copy ended by a signal has no exit status and gives nullopt.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

bool SwaySession::command(const std::string &swayCommand) const { return run({"swaymsg", swayCommand}).has_value(); }

// Walks sway's tree with a stack, handing each output's name, offset and scale down to its
// children. The order of the result is that of the walk, not of the stacking. No answer from sway
// looks the same as no windows.
std::vector<SwaySession::View> SwaySession::views() const
{
    std::vector<View> found;
    const std::optional<std::string> tree = run({"swaymsg", "-t", "get_tree", "-r"});
    if (!tree)
        return found;
    // Each node with the output it is on; places in a view are relative to its output.
    struct Pending {
        QJsonObject node;
        std::string output;
        int outputX;
        double scale;
    };
    std::vector<Pending> pending{{QJsonDocument::fromJson(QByteArray::fromStdString(*tree)).object(), {}, 0, m_scale}};
    while (!pending.empty()) {
        // Copied out before the pop, because the pushes below can move the vector's storage.
        Pending next = pending.back();
        pending.pop_back();
        const QJsonObject &node = next.node;
        const QString type = node[QStringLiteral("type")].toString();
        const QJsonObject rect = node[QStringLiteral("rect")].toObject();
        if (type == QLatin1String("output")) {
            next.output = node[QStringLiteral("name")].toString().toStdString();
            next.outputX = rect[QStringLiteral("x")].toInt();
            next.scale = next.output == "HEADLESS-2" && m_second ? m_second->scale : m_scale;
        }
        // Views carry app_id, plain containers do not. For an X11 window its value is null, so the
        // key's presence is tested, not its value.
        if ((type == QLatin1String("con") || type == QLatin1String("floating_con")) &&
            node.contains(QStringLiteral("app_id"))) {
            // On a second output at x 800 and scale 2, a window at x 810 and 345 wide comes out at
            // x 20 and 690 wide. At scale 1.5 the width 517.5 rounds to 518.
            auto device = [&](double logical) { return int(std::lround(logical * next.scale)); };
            const int titleBar = device(node[QStringLiteral("deco_rect")].toObject()[QStringLiteral("height")].toInt());
            found.push_back(
                {node[QStringLiteral("id")].toInt(), next.output, node[QStringLiteral("name")].toString().toStdString(),
                 device(rect[QStringLiteral("x")].toInt() - next.outputX), device(rect[QStringLiteral("y")].toInt()),
                 device(rect[QStringLiteral("width")].toInt()), device(rect[QStringLiteral("height")].toInt()),
                 titleBar, node[QStringLiteral("fullscreen_mode")].toInt() == 1,
                 node[QStringLiteral("focused")].toBool(), node[QStringLiteral("urgent")].toBool()});
        }
        for (const char *children : {"nodes", "floating_nodes"})
            for (const QJsonValue &child : node[QLatin1String(children)].toArray())
                pending.push_back({child.toObject(), next.output, next.outputX, next.scale});
    }
    return found;
}

std::vector<raster::Colour> SwaySession::screenshot(const std::string &output) const
{
    // grim runs as nobody and can write here, but not in the session folder above.
    const std::string file = m_runtime + "/screen.png";
    if (!run({"grim", "-o", output, "-t", "png", file}))
        return {};
    const bool second = output == "HEADLESS-2" && m_second;
    return pngPixels(file, second ? m_second->width : m_width, second ? m_second->height : m_height);
}

// -M presses Alt and -m lets it go, so the letter has to stand between them.
void SwaySession::pressWithAlt(const std::string &letter) const { run({"wtype", "-M", "alt", letter, "-m", "alt"}); }

void SwaySession::pressKey(const std::string &key) const
{
    // "5" is typed as text, while "Escape" goes with -k as a key name; without it, the word itself
    // would be typed.
    if (key.size() == 1)
        run({"wtype", key});
    else
        run({"wtype", "-k", key});
}

} // namespace rastly::e2e
