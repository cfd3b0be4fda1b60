/*
 * Runs a headless GNOME Shell with its own buses, home and runtime folder, and drives the tested
 * program inside it. Window lists, input and screenshots go through eval, which has the shell run
 * JavaScript over the session bus and hands back the value as JSON text. The constructor therefore
 * has to get the shell and its extension up before these work; m_failure names the stage it is at
 * and is cleared once all is ready. The destructor stops the processes and removes the folder.
 */
#include "gnome_session.h"

#include "child_process.h"
#include "png_pixels.h"
#include "session_tools.h"
#include "x_session.h"

#include <QRegularExpression>
#include <QString>

#include <filesystem>
#include <regex>
#include <sys/wait.h>

namespace rastly::e2e {

namespace {

namespace fs = std::filesystem;

// Serves as the extension's folder name and as its uuid, which the shell requires to be equal, and
// as the entry in the enabled-extensions setting.
const char *const ExtensionId = "unsafe@rastly.test";

// The text as a GVariant string, which gdbus takes as it is.
std::string variantString(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // The text a"b becomes "a\"b"; without the backslash the inner quote would end the string
        // early.
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

GnomeSession::GnomeSession(int width, int height) : m_width(width), m_height(height)
{
    char folder[] = "/tmp/rastly-gnome-XXXXXX";
    if (!mkdtemp(folder))
        return;
    m_folder = folder;
    makeTheSharedXSocketFolder();
    m_failure = "no system bus";
    m_runtime = m_folder + "/run";
    fs::create_directory(m_runtime);
    fs::permissions(m_runtime, fs::perms::owner_all);
    // The extension that lets the test run JavaScript in the shell.
    const std::string extension = m_folder + "/home/.local/share/gnome-shell/extensions/" + ExtensionId;
    fs::create_directories(extension);
    writeFile(extension + "/metadata.json", std::string("{\"uuid\": \"") + ExtensionId +
                                                "\", \"name\": \"tests\", \"description\": \"tests\", "
                                                "\"shell-version\": [\"43\"]}");
    // Without unsafe mode the shell's Eval method refuses to run scripts, and eval() would return
    // nothing.
    writeFile(extension + "/extension.js", "function init() { return { enable() { global.context.unsafe_mode = true; },"
                                           " disable() { global.context.unsafe_mode = false; } }; }\n");
    // What a launcher starts: the program, by its desktop entry.
    std::string entry = readFile(RASTLY_DESKTOP_ENTRY);
    // The pattern begins at a line feed so that a TryExec line is left alone, and it takes the
    // whole line, arguments included.
    entry = std::regex_replace(entry, std::regex("\nExec=[^\n]*"), std::string("\nExec=") + RASTLY_BINARY);
    writeFile(m_folder + "/org.rastly.rastly.desktop", entry);
    // GNOME wants a system bus; one of the session's own will do.
    const std::optional<PrivateBus> systemBus = startPrivateBus(m_folder, "system");
    if (!systemBus)
        return;
    m_systemBus = systemBus->pid;
    m_failure = "no session bus";
    std::vector<std::string> env = currentEnvironment();
    for (const std::string &variable : environment())
        env.push_back(variable);
    // The address is written under a temporary name and then moved, because the wait below checks
    // only that the file exists: a rename shows it complete or not at all. The settings come
    // before exec so that the shell finds them when it starts.
    const std::string script = "echo \"$DBUS_SESSION_BUS_ADDRESS\" > " + m_folder + "/session-bus.tmp && mv " +
                               m_folder + "/session-bus.tmp " + m_folder +
                               "/session-bus; gsettings set org.gnome.shell enabled-extensions \"['" + ExtensionId +
                               "']\"; gsettings set org.gnome.shell welcome-dialog-last-shown-version 999; exec "
                               "gnome-shell --headless --wayland --wayland-display wayland-rastly "
                               "--virtual-monitor " +
                               std::to_string(width) + "x" + std::to_string(height);
    // The pid is that of dbus-run-session. The group of its own lets stop() send SIGTERM to the
    // shell under it too.
    m_shell = spawn({"dbus-run-session", "--", "sh", "-c", script}, env,
                    {.quiet = true,
                     .closeFd = -1,
                     .workingDirectory = {},
                     .errorFile = {},
                     .outputFile = {},
                     .processGroup = true});
    if (!waitUntil([&] { return fs::exists(m_folder + "/session-bus"); }, std::chrono::seconds(20)))
        return;
    m_failure = "the shell takes no JavaScript";
    m_sessionBus = readFile(m_folder + "/session-bus");
    // echo ended the address with a line feed, which must not get into the environment variable
    // made from it.
    while (!m_sessionBus.empty() && m_sessionBus.back() == '\n')
        m_sessionBus.pop_back();
    // The shell takes JavaScript once the extension is on. Once started up it shows its
    // overview and greets a root session with a notice (a new user with a tour, which the
    // settings above have seen already): both go, and the test's input devices come.
    if (!waitUntil(
            [&] { return eval("imports.ui.main.layoutManager._startingUp") == std::optional<std::string>("false"); },
            std::chrono::seconds(30)))
        return;
    m_failure = "the shell's overview stays";
    // The devices are kept on the shell's global object, where the scripts of pressKey() and
    // click() find them by name. The final true gives eval() a value to compare.
    const bool ready =
        eval("(() => { const Main = imports.ui.main; Main.overview.hide();"
             " Main.messageTray.getSources().forEach(s => s.destroy());"
             " const Clutter = imports.gi.Clutter;"
             " const seat = Clutter.get_default_backend().get_default_seat();"
             " global._testKeys = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);"
             " global._testPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);"
             " return true; })()") == std::optional<std::string>("true") &&
        waitUntil([&] {
            // The overview ignores a hide while it is still coming in.
            return eval("(imports.ui.main.overview.hide(), imports.ui.main.overview.visible ||"
                        " imports.ui.main.overview.animationInProgress)") == std::optional<std::string>("false");
        });
    if (ready)
        m_failure.clear();
}

GnomeSession::~GnomeSession()
{
    // The program ends first, while its shell still runs, then the shell, then the system bus; the
    // folder goes last because their files lie in it. stop() passes over pids that are not
    // positive.
    stop(m_program);
    stop(m_shell);
    stop(m_systemBus);
    if (!m_folder.empty())
        removeTree(m_folder);
}

std::vector<std::string> GnomeSession::environment() const
{
    return {"HOME=" + m_folder + "/home",
            "XDG_CONFIG_HOME=" + m_folder + "/home/.config",
            "XDG_DATA_HOME=" + m_folder + "/home/.local/share",
            "XDG_RUNTIME_DIR=" + m_runtime,
            "XDG_SESSION_TYPE=wayland",
            "DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + m_folder + "/system-bus",
            "LANG=C.UTF-8"};
}

// The script must be a single expression, since it is placed inside JSON.stringify(). A number
// comes back as 2, a string with its quotes, as "abc". Nothing comes back when the call fails or
// no result was written.
std::optional<std::string> GnomeSession::eval(const std::string &script) const
{
    // The value goes through a file: gdbus would print it quoted as a GVariant.
    const std::string result = m_folder + "/eval-result";
    // A result left by an earlier call would otherwise pass for this one's when the script fails.
    fs::remove(result);
    const std::string wrapped =
        "imports.gi.GLib.file_set_contents('" + result + "', JSON.stringify(" + script + ")); true";
    std::vector<std::string> env = currentEnvironment();
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_sessionBus);
    const auto answer = runToItsEnd({"gdbus", "call", "--session", "--dest", "org.gnome.Shell", "--object-path",
                                     "/org/gnome/Shell", "--method", "org.gnome.Shell.Eval", variantString(wrapped)},
                                    env, m_folder + "/eval-answer");
    // Eval answers with a pair whose first part says whether the script ran, so an answer starting
    // with (false, is a failure.
    if (!answer || answer->rfind("(true,", 0) != 0 || !fs::exists(result))
        return std::nullopt;
    return readFile(result);
}

// Reads the current state, applies the same mode with the new scale and waits until the shell
// reports it. The layout sent holds only the first monitor, which suits the one virtual monitor
// made at the start.
bool GnomeSession::setScale(int scale)
{
    std::vector<std::string> env = currentEnvironment();
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_sessionBus);
    const std::vector<std::string> call = {"gdbus",
                                           "call",
                                           "--session",
                                           "--dest",
                                           "org.gnome.Mutter.DisplayConfig",
                                           "--object-path",
                                           "/org/gnome/Mutter/DisplayConfig",
                                           "--method"};
    std::vector<std::string> getState = call;
    getState.push_back("org.gnome.Mutter.DisplayConfig.GetCurrentState");
    const auto state = runToItsEnd(getState, env, m_folder + "/display-state");
    if (!state)
        return false;
    // (uint32 SERIAL, [(('CONNECTOR', ...), [('MODE', ...
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("^\\(uint32 (\\d+), \\[\\(\\('([^']+)'.*?\\[\\('([^']+)'"))
            .match(QString::fromStdString(*state));
    if (!found.hasMatch())
        return false;
    // The serial ties the change to the state just read; the compositor refuses an outdated one.
    // The scale is sent as a floating-point number, 2 as 2.0.
    std::vector<std::string> apply = call;
    apply.insert(apply.end(),
                 {"org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig", found.captured(1).toStdString(), "1",
                  "[(0, 0, " + std::to_string(scale) + ".0, 0, true, [('" + found.captured(2).toStdString() + "', '" +
                      found.captured(3).toStdString() + "', {})])]",
                  "{}"});
    // JSON writes a whole number without a fraction, so scale 2 is compared as "2", not "2.0".
    return runToItsEnd(apply, env, m_folder + "/display-applied") && waitUntil([&] {
               return eval("global.display.get_monitor_scale(0)") == std::optional<std::string>(std::to_string(scale));
           });
}

// Follows the client kind that the last startProgram() set. The X variables and the launch token
// are asked of the running shell, and nothing is returned when it does not give them.
std::optional<std::vector<std::string>> GnomeSession::programEnvironment(Launch launch) const
{
    std::vector<std::string> env = currentEnvironment();
    for (const std::string &variable : environment())
        env.push_back(variable);
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_sessionBus);
    if (m_client == Client::Wayland) {
        env.insert(env.end(), {"WAYLAND_DISPLAY=wayland-rastly", "QT_QPA_PLATFORM=wayland"});
    } else {
        // The shell names its X server, and the file of the key that the server asks for, in its
        // own environment.
        env.push_back("QT_QPA_PLATFORM=xcb");
        for (const char *variable : {"DISPLAY", "XAUTHORITY"}) {
            const auto value = eval(std::string("imports.gi.GLib.getenv('") + variable + "')");
            if (!value || value->size() < 3)
                return std::nullopt;
            // The JSON quotes come off: ":1" has four characters with them, and the two from
            // position 1 are :1.
            env.push_back(variable + ("=" + value->substr(1, value->size() - 2)));
        }
    }
    if (launch == Launch::WithoutAToken)
        return env;
    // The token the shell's launcher gives an application it starts from its entry.
    const auto token = eval("(() => { const entry = imports.gi.Gio.DesktopAppInfo.new_from_filename('" + m_folder +
                            "/org.rastly.rastly.desktop'); return global.create_app_launch_context("
                            "global.display.get_current_time_roundtrip(), -1).get_startup_notify_id(entry, []);"
                            " })()");
    if (!token || token->size() < 3)
        return std::nullopt;
    env.push_back((m_client == Client::Wayland ? "XDG_ACTIVATION_TOKEN=" : "DESKTOP_STARTUP_ID=") +
                  token->substr(1, token->size() - 2));
    return env;
}

// m_client is set before programEnvironment() reads it, and stays for the copies that
// runAnotherCopy() starts. A positive pid tells that a process was forked, not that a window is
// shown.
bool GnomeSession::startProgram(Launch launch, const std::vector<std::string> &arguments, Client client)
{
    m_client = client;
    const auto env = programEnvironment(launch);
    std::vector<std::string> command{RASTLY_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    if (env)
        m_program = spawn(command, *env);
    return m_program > 0;
}

// Waits without a time limit for the copy to end and gives its exit status, or nothing when it did
// not start or a signal ended it. m_program is untouched, so windows() still lists the first
// copy's.
std::optional<int> GnomeSession::runAnotherCopy(Launch launch)
{
    const auto env = programEnvironment(launch);
    const int pid = env ? spawn({RASTLY_BINARY}, *env) : -1;
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

// The windows come in stacking order, the lowest first, dialogs included. A failed eval() gives an
// empty list, the same as a program without windows.
std::vector<GnomeSession::Window> GnomeSession::windows() const
{
    const auto list =
        eval("global.display.sort_windows_by_stacking(global.display.list_all_windows())"
             ".filter(w => w.get_pid() === " +
             std::to_string(m_program) +
             ").map(w => { const r = w.get_frame_rect();"
             " return {title: w.get_title(), appId: w.get_wm_class(), x: r.x, y: r.y, width: r.width, height: r.height,"
             " minimised: w.minimized, fullScreen: w.is_fullscreen(), focused: w.has_focus(),"
             " attention: w.demands_attention || w.urgent, shown: w.showing_on_its_workspace(),"
             " transient: w.get_transient_for() !== null}; })");
    return list ? windowsFromJson(*list) : std::vector<Window>{};
}

// The shell takes the picture asynchronously, so eval() can return before it is there. The
// callback closes the stream before it writes the done file waited for here; an old done file is
// removed first, or it would end the wait at once.
std::vector<raster::Colour> GnomeSession::screenshot() const
{
    const std::string file = m_folder + "/screen.png", done = m_folder + "/screen.done";
    fs::remove(done);
    if (!eval("(() => { const Gio = imports.gi.Gio; const stream = Gio.File.new_for_path('" + file +
              "').replace(null, false, 0, null); const shooter = new imports.gi.Shell.Screenshot();"
              " shooter.screenshot(false, stream, (o, result) => { try { shooter.screenshot_finish(result); }"
              " catch (e) {} stream.close(null); imports.gi.GLib.file_set_contents('" +
              done +
              "', 'done'); });"
              " return true; })()") ||
        !waitUntil([&] { return fs::exists(done); }, std::chrono::seconds(5)))
        return {};
    return pngPixels(file, m_width, m_height);
}

// Alt goes down before the key and up after it, so that it is held for the combination.
// get_current_time() counts milliseconds and the device takes microseconds, hence the factor 1000.
void GnomeSession::pressKey(unsigned keysym, bool withAlt) const
{
    const std::string alt = "0xffe9";
    const auto key = [](const std::string &sym, const char *state) {
        return "global._testKeys.notify_keyval(global.get_current_time() * 1000, " + sym +
               ", imports.gi.Clutter.KeyState." + state + ");";
    };
    const std::string sym = std::to_string(keysym);
    eval("(() => { " + (withAlt ? key(alt, "PRESSED") : std::string()) + key(sym, "PRESSED") + key(sym, "RELEASED") +
         (withAlt ? key(alt, "RELEASED") : std::string()) + " return true; })()");
}

// The pointer is moved first, because a button event carries no position here and lands where the
// pointer is.
void GnomeSession::click(int x, int y, int button) const
{
    const auto press = [button](const char *state) {
        return "global._testPointer.notify_button(global.get_current_time() * 1000, " + std::to_string(button) +
               ", imports.gi.Clutter.ButtonState." + state + ");";
    };
    eval("(() => { global._testPointer.notify_absolute_motion(global.get_current_time() * 1000, " + std::to_string(x) +
         ", " + std::to_string(y) + "); " + press("PRESSED") + press("RELEASED") + " return true; })()");
}

// Activates the program's windows that have no parent, which leaves its dialogs out. forEach
// yields undefined, for which JSON.stringify gives no text, so the script ends in true.
void GnomeSession::activateTheDisplay() const
{
    eval("(global.display.list_all_windows().filter(w => w.get_pid() === " + std::to_string(m_program) +
         " && w.get_transient_for() === null).forEach(w => w.activate(global.display.get_current_time_roundtrip())),"
         " true)");
}

// Here variantString() makes the title a JavaScript string literal, which escapes quotes and
// backslashes the same way; eval() then quotes the whole script again for gdbus. Only windows with
// a parent and exactly this title get the request.
void GnomeSession::ask(Request request, const std::string &dialogTitle) const
{
    eval("(global.display.list_all_windows().filter(w => w.get_pid() === " + std::to_string(m_program) +
         " && w.get_transient_for() !== null && w.get_title() === " + variantString(dialogTitle) + ").forEach(w => " +
         (request == Request::Maximise ? "w.maximize(imports.gi.Meta.MaximizeFlags.BOTH)" : "w.minimize()") +
         "), true)");
}

} // namespace rastly::e2e
