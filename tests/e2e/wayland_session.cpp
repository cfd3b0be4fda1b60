#include "wayland_session.h"

#include "child_process.h"
#include "x_session.h"

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace rastly::e2e {

namespace {

constexpr uid_t Nobody = 65534;

std::vector<std::string> asNobody(std::vector<std::string> command)
{
    const std::string id = std::to_string(Nobody);
    command.insert(command.begin(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
    return command;
}

} // namespace

SwaySession::SwaySession(int width, int height, int scale) : m_width(width), m_height(height), m_scale(scale)
{
    namespace fs = std::filesystem;
    char folder[] = "/tmp/rastly-sway-XXXXXX";
    if (!mkdtemp(folder))
        return;
    m_folder = folder;
    m_runtime = m_folder + "/run";
    fs::create_directory(m_runtime);
    fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(m_runtime, fs::perms::owner_all);
    if (chown(m_runtime.c_str(), Nobody, Nobody) != 0)
        return;
    // The program finds its help file beside itself.
    const fs::path binary = RASTLY_BINARY;
    fs::copy_file(binary, m_folder + "/rastly");
    fs::copy_file(binary.parent_path() / "rastly.hlp", m_folder + "/rastly.hlp");
    std::ofstream(m_folder + "/config") << "output HEADLESS-1 mode " << width << "x" << height << " scale " << scale
                                         << "\n";

    std::vector<std::string> env = environment();
    env.insert(env.end(), {"WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman"});
    m_compositor = spawn(asNobody({"sway", "-c", m_folder + "/config"}), env,
                         {.quiet = true, .closeFd = -1, .workingDirectory = {}, .errorFile = {}, .outputFile = {},
                          .processGroup = true});
    // Ready once it answers on its socket with the output at its scale.
    m_ready = waitUntil([&] {
        const std::optional<std::string> outputs = run({"swaymsg", "-t", "get_outputs", "-r"});
        return outputs && outputs->find("\"HEADLESS-1\"") != std::string::npos &&
               outputs->find("\"scale\": " + std::to_string(scale) + ".0") != std::string::npos;
    });
    // A keyboard stays on the seat while this runs: the seat has none of its own, and a window
    // shown without one never gets the focus.
    if (m_ready)
        m_keyboard = spawn(asNobody({"wtype", "-s", "3600000"}), environment(),
                           {.quiet = true, .closeFd = -1, .workingDirectory = {}, .errorFile = {}, .outputFile = {},
                            .processGroup = false});
}

SwaySession::~SwaySession()
{
    stop(m_program);
    stop(m_keyboard);
    stop(m_compositor);
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder);
}

std::vector<std::string> SwaySession::environment() const
{
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + m_runtime, "HOME=" + m_runtime, "WAYLAND_DISPLAY=wayland-1"};
    if (const char *path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    // The sway socket's name has the compositor's process number in it.
    for (const auto &entry : std::filesystem::directory_iterator(m_runtime, std::filesystem::directory_options::skip_permission_denied))
        if (entry.path().filename().string().rfind("sway-ipc.", 0) == 0)
            env.push_back("SWAYSOCK=" + entry.path().string());
    return env;
}

std::optional<std::string> SwaySession::run(const std::vector<std::string> &command) const
{
    const std::string output = m_folder + "/output";
    const int pid = spawn(asNobody(command), environment(),
                          {.quiet = false, .closeFd = -1, .workingDirectory = {}, .errorFile = "/dev/null",
                           .outputFile = output, .processGroup = false});
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::ifstream in(output);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool SwaySession::startProgram(const std::vector<std::string> &arguments)
{
    std::vector<std::string> command{m_folder + "/rastly"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = environment();
    env.push_back("QT_QPA_PLATFORM=wayland");
    m_program = spawn(asNobody(command), env,
                      {.quiet = false, .closeFd = -1, .workingDirectory = {}, .errorFile = {}, .outputFile = {},
                       .processGroup = false});
    return m_program > 0;
}

std::vector<SwaySession::View> SwaySession::views() const
{
    std::vector<View> found;
    const std::optional<std::string> tree = run({"swaymsg", "-t", "get_tree", "-r"});
    if (!tree)
        return found;
    std::vector<QJsonObject> pending{QJsonDocument::fromJson(QByteArray::fromStdString(*tree)).object()};
    while (!pending.empty()) {
        const QJsonObject node = pending.back();
        pending.pop_back();
        const QString type = node[QStringLiteral("type")].toString();
        if ((type == QLatin1String("con") || type == QLatin1String("floating_con")) &&
            node.contains(QStringLiteral("app_id"))) {
            const QJsonObject rect = node[QStringLiteral("rect")].toObject();
            auto device = [&](const char *key) { return rect[QLatin1String(key)].toInt() * m_scale; };
            const int titleBar = node[QStringLiteral("deco_rect")].toObject()[QStringLiteral("height")].toInt() * m_scale;
            found.push_back({node[QStringLiteral("name")].toString().toStdString(), device("x"), device("y"),
                             device("width"), device("height"), titleBar,
                             node[QStringLiteral("fullscreen_mode")].toInt() == 1, node[QStringLiteral("focused")].toBool()});
        }
        for (const char *children : {"nodes", "floating_nodes"})
            for (const QJsonValue &child : node[QLatin1String(children)].toArray())
                pending.push_back(child.toObject());
    }
    return found;
}

std::vector<platform::Colour> SwaySession::screenshot() const
{
    const std::string file = m_runtime + "/screen.png";
    std::vector<platform::Colour> pixels;
    if (!run({"grim", "-t", "png", file}))
        return pixels;
    const QImage image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    if (image.width() != m_width || image.height() != m_height)
        return pixels;
    pixels.reserve(std::size_t(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < m_width; ++x)
            pixels.push_back(platform::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
    return pixels;
}

void SwaySession::pressKey(const std::string &key) const
{
    if (key.size() == 1)
        run({"wtype", key});
    else
        run({"wtype", "-k", key});
}

} // namespace rastly::e2e
