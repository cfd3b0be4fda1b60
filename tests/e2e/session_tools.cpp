/*
 * Gives the desktop session tests their groundwork: files and folders, commands run to their end,
 * a D-Bus daemon, and window lists read from JSON. Child processes come from spawn; a command is
 * waited for here, while a started bus is left running and its process id handed to the caller.
 * Failures come back as empty results rather than exceptions in the file and process helpers, so a
 * test has to check what it gets.
 */
#include "session_tools.h"

#include "child_process.h"
#include "x_session.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace rastly::e2e {

// One entry for each matching line of the maps, in bytes, so memory mapped twice counts twice.
// Empty when the process is gone.
std::vector<long> sharedMappings(int pid, const std::string &name)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<long> sizes;
    std::string line;
    while (std::getline(maps, line)) {
        // The kernel writes " (deleted)" after a memfd's name; the space makes the name match to
        // its end, so "pic" does not find "picture".
        if (line.find("/memfd:" + name + " ") == std::string::npos)
            continue;
        // A line starts with the range in hexadecimal: "7f001000-7f003000 rw-s" gives 0x2000, 8192
        // bytes.
        const std::size_t dash = line.find('-'), space = line.find(' ');
        sizes.push_back(std::stol(line.substr(dash + 1, space - dash - 1), nullptr, 16) -
                        std::stol(line.substr(0, dash), nullptr, 16));
    }
    return sizes;
}

std::string temporaryPath(const std::string &name)
{
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))).string();
}

void removeTree(const std::string &path)
{
    // With an error code passed, remove_all reports a failure there instead of throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string readFile(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the text is written out before a
// process started next reads it.
void writeFile(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

std::optional<std::string> runToItsEnd(const std::vector<std::string> &command, const std::vector<std::string> &env,
                                       const std::string &outputFile)
{
    const int pid = spawn(command, env,
                          {.quiet = false,
                           .closeFd = -1,
                           .workingDirectory = {},
                           .errorFile = "/dev/null",
                           .outputFile = outputFile,
                           .processGroup = false});
    int status = 0;
    // The pid is checked first: waitpid would take 0 or -1 as a request for other children. The
    // exit status means something only after WIFEXITED.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return readFile(outputFile);
}

std::optional<PrivateBus> startPrivateBus(const std::string &folder, const std::string &type)
{
    // The type is part of the name, so a session and a system bus can share a folder:
    // "/tmp/a/session-bus" beside "/tmp/a/system-bus".
    const std::string socket = folder + "/" + type + "-bus";
    writeFile(socket + ".conf",
              "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\"><busconfig><type>" +
                  type + "</type><listen>unix:path=" + socket +
                  "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                  "<allow user=\"*\"/><allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                  "</policy></busconfig>");
    // Without forking, the daemon stays the spawned process, so this pid is the one to stop later.
    PrivateBus bus{spawn({"dbus-daemon", "--nofork", "--config-file=" + socket + ".conf"}, currentEnvironment(),
                         {.quiet = true,
                          .closeFd = -1,
                          .workingDirectory = {},
                          .errorFile = {},
                          .outputFile = {},
                          .processGroup = true}),
                   "unix:path=" + socket};
    if (bus.pid <= 0 || !waitUntil([&] { return std::filesystem::exists(socket); })) {
        stop(bus.pid);
        return std::nullopt;
    }
    return bus;
}

std::vector<DesktopWindow> windowsFromJson(const std::string &json)
{
    std::vector<DesktopWindow> found;
    // Text that is no JSON array gives no windows; a missing member becomes 0, false or an empty
    // string.
    for (const QJsonValue &value : QJsonDocument::fromJson(QByteArray::fromStdString(json)).array()) {
        const QJsonObject w = value.toObject();
        const auto number = [&](const char *name) { return w[QLatin1String(name)].toInt(); };
        const auto flag = [&](const char *name) { return w[QLatin1String(name)].toBool(); };
        // Filled by position: the order must follow DesktopWindow's members, as two swapped flags
        // would still compile.
        found.push_back({w[QStringLiteral("title")].toString().toStdString(),
                         w[QStringLiteral("appId")].toString().toStdString(), number("x"), number("y"), number("width"),
                         number("height"), flag("minimised"), flag("fullScreen"), flag("focused"), flag("attention"),
                         flag("shown"), flag("transient")});
    }
    return found;
}

std::string described(const std::vector<DesktopWindow> &windows)
{
    std::string text;
    for (const DesktopWindow &w : windows)
        text += "\"" + w.title + "\" (" + w.appId + ") at " + std::to_string(w.x) + "," + std::to_string(w.y) + " " +
                std::to_string(w.width) + "x" + std::to_string(w.height) + (w.fullScreen ? " full-screen" : "") +
                (w.shown ? " shown" : "") + (w.minimised ? " minimised" : "") + (w.focused ? " focused" : "") +
                (w.attention ? " asking for attention" : "") + (w.transient ? " a dialog" : "") + "; ";
    return text;
}

} // namespace rastly::e2e
