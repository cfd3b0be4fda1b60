// The program shell on a real X server: one copy per user, the demonstration.
#include "screen_expectation.h"
#include "session_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";
const std::string AppShortName = "RAS\u00B7T\u00B7LY";

std::optional<XvfbServer::WindowInfo> shownPanel(const XvfbServer &server)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.title == AppTitle && w.width == 345)
            return w;
    return std::nullopt;
}

bool panelShown(const XvfbServer &server) { return shownPanel(server).has_value(); }

testing::ExpectedPicture startingBars(int w, int h)
{
    return testing::expectedColourBars(w, h, true, true, true, testing::StartingBarOrder);
}

// A runtime directory for the copies of one user, as a desktop session gives them.
struct SharedRuntime {
    SharedRuntime()
    {
        char folder[] = "/tmp/rastly-user-XXXXXX";
        if (mkdtemp(folder))
            path = folder;
    }
    ~SharedRuntime() { removeTree(path); }
    std::string path;
};

TEST(SingleCopy, ASecondCopyBringsTheFirstForwardAndEndsShowingNothing)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    SharedRuntime runtime;
    ProgramProcess first(server, {.runtimeDirectory = runtime.path});
    ASSERT_TRUE(waitUntil([&] { return panelShown(server); }));
    const std::size_t windows = server.shownWindows().size();

    // Started by a launcher that shows the launch until it is complete: the first copy, which
    // the launch brings forward, says it is.
    server.watchStartupMessages();
    const char *const launch = "launcher-7-host-\"rastly\\-0_TIME42";
    const auto started = std::chrono::steady_clock::now();
    ProgramProcess second(server, {.environment = {{"DESKTOP_STARTUP_ID", launch}}, .runtimeDirectory = runtime.path});
    const std::optional<int> status = second.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the second copy did not end";
    EXPECT_EQ(*status, 0);
    // Quick as a user feels it, with room for a loaded machine: no wait for an answer that
    // does not come (two seconds) on top of the start.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_EQ(server.shownWindows().size(), windows) << "the second copy showed a window";
    EXPECT_FALSE(first.waitForExit(200ms).has_value()) << "the first copy goes on";
    EXPECT_TRUE(panelShown(server));
    // The id quoted, its quote and backslash escaped.
    const std::string removed = "remove: ID=\"launcher-7-host-\\\"rastly\\\\-0_TIME42\"";
    std::vector<std::string> messages;
    EXPECT_TRUE(waitUntil([&] {
        messages = server.startupMessages();
        return std::count(messages.begin(), messages.end(), removed) == 1;
    })) << "the launch was not said to be complete: "
        << messages.size() << " messages";
}

// Starts a second copy for the same user, which must end at once with success.
void startASecondCopy(const XvfbServer &server, const std::string &runtime,
                      const std::vector<std::string> &arguments = {})
{
    ProgramProcess second(server, {.arguments = arguments, .runtimeDirectory = runtime});
    const std::optional<int> status = second.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the second copy did not end";
    EXPECT_EQ(*status, 0);
}

// The first copy's panel, shown round the first picture, then hidden with Esc: what a
// request to come forward would show again.
::testing::AssertionResult panelHiddenOnceStarted(const XvfbServer &server,
                                                  std::optional<XvfbServer::WindowInfo> &panel)
{
    if (!waitUntil([&] { return (panel = shownPanel(server)).has_value(); }))
        return ::testing::AssertionFailure() << "no panel";
    if (auto round = screenShows(server, outside(startingBars(640, 480), *panel)); !round)
        return round << " (round the panel)";
    server.pressKey(panel->id, "Escape");
    if (auto hidden = screenShows(server, startingBars(640, 480)); !hidden)
        return hidden << " (Esc did not hide the panel)";
    return ::testing::AssertionSuccess();
}

TEST(SingleCopy, ASecondStartShowsTheHiddenPanelOnTopWithTheFocus)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    SharedRuntime runtime;
    ProgramProcess first(server, {.runtimeDirectory = runtime.path});
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(panelHiddenOnceStarted(server, panel));

    startASecondCopy(server, runtime.path);
    EXPECT_TRUE(waitUntil([&] {
        const auto windows = server.shownWindows();
        return !windows.empty() && windows.back().id == panel->id && server.hasFocus(panel->id);
    })) << "the first copy's panel is not shown on top with the focus";

    // Started on a test, the second copy passes it on: the first shows it round its panel.
    startASecondCopy(server, runtime.path, {"--test", "dots"});
    EXPECT_TRUE(screenShows(server, outside(testing::expectedDotGrid(640, 480, 2, raster::White), *panel)))
        << "the test was not passed on";
}

// What another user's process gets from the first copy's socket: it connects as the user
// "nobody", asks to activate and waits up to three seconds. 0: hung up on (closed or reset)
// without an answer; 1: could not connect; 2: answered, or left waiting; -1: not started or
// not waited for; below: ended by that signal.
int requestAsAnotherUser(const std::string &socketPath)
{
    const pid_t child = fork();
    if (child == 0) {
        // Only system calls here: the test's process may have other threads.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.c_str(), std::min(socketPath.size(), sizeof address.sun_path - 1));
        if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            _exit(1);
        // Hung up on before the request is out is hung up on too (and no SIGPIPE for it).
        const char request[] = "activate\n";
        const ssize_t sent = ::send(socket, request, sizeof request - 1, MSG_NOSIGNAL);
        if (sent < 0 && (errno == EPIPE || errno == ECONNRESET))
            _exit(0);
        if (sent != ssize_t(sizeof request - 1))
            _exit(1);
        pollfd watched{socket, POLLIN, 0};
        char byte;
        _exit(::poll(&watched, 1, 3000) == 1 && ::read(socket, &byte, 1) <= 0 ? 0 : 2);
    }
    if (child < 0)
        return -1;
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != child)
        return -1;
    // Ended by a signal: its number, negative.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Another user who can reach the socket (root always can; here the folder and the socket are
// opened to everyone) is no later copy of this user's: the first copy neither shows its panel
// nor ends, and goes on answering its own user.
TEST(SingleCopy, ARequestFromAnotherUserActivatesNothingAndTheFirstCopyGoesOn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a request from another user needs root to make";
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    SharedRuntime runtime;
    ProgramProcess first(server, {.runtimeDirectory = runtime.path});
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(panelHiddenOnceStarted(server, panel));

    const std::string socket = runtime.path + "/rastly.socket";
    ASSERT_EQ(chmod(runtime.path.c_str(), 0711), 0);
    ASSERT_EQ(chmod(socket.c_str(), 0666), 0);
    EXPECT_EQ(requestAsAnotherUser(socket), 0) << "not hung up on at once";
    EXPECT_FALSE(first.waitForExit(500ms).has_value()) << "the first copy ended";
    EXPECT_FALSE(panelShown(server)) << "another user's request showed the panel";

    // The folder private again, as the user's own copies expect it.
    ASSERT_EQ(chmod(runtime.path.c_str(), 0700), 0);
    startASecondCopy(server, runtime.path);
    EXPECT_TRUE(waitUntil([&] { return panelShown(server); })) << "the user's own second copy was not answered";
}

TEST(SingleCopy, ASecondStartRestoresTheMinimisedPanelOnTopAndActiveUnderAWindowManager)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.startWindowManager()) << "openbox did not start";
    SharedRuntime runtime;
    ProgramProcess first(server, {.runtimeDirectory = runtime.path});
    std::optional<unsigned long> panel;
    ASSERT_TRUE(
        waitUntil([&] { return (panel = server.findClientWindow(AppTitle, 345)) && server.isViewable(*panel); }));
    // The panel's frame over the first picture; once the whole picture shows, input is taken.
    ASSERT_TRUE(screenShowsAround(server, startingBars(640, 480), [&] {
        std::optional<XvfbServer::WindowInfo> frame;
        for (const XvfbServer::WindowInfo &w : server.shownWindows())
            if (w.width >= 345 && w.height >= 193 && w.width < 640)
                frame = w;
        return frame;
    }));
    // Esc on the panel hides it, Esc on the display minimises the program to the display's icon.
    server.pressKey(0, "Escape");
    ASSERT_TRUE(screenShows(server, startingBars(640, 480))) << "Esc did not hide the panel";
    server.pressKey(0, "Escape");
    ASSERT_TRUE(waitUntil([&] { return server.findClientWindow(AppShortName, 640).has_value(); })) << "not minimised";

    startASecondCopy(server, runtime.path);
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<unsigned long> stacking = server.managedStacking();
        return server.isViewable(*panel) && !stacking.empty() && stacking.back() == *panel && server.isActive(*panel);
    })) << "the first copy's panel is not restored on top and active";
}

TEST(SingleCopy, ACopyThatWasKilledDoesNotStopTheNextStart)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    SharedRuntime runtime;
    {
        ProgramProcess killed(server, {.runtimeDirectory = runtime.path});
        ASSERT_TRUE(waitUntil([&] { return panelShown(server); }));
        killed.kill();
    }
    ASSERT_TRUE(std::filesystem::exists(runtime.path + "/rastly.socket")) << "the killed copy left its socket";
    ProgramProcess next(server, {.runtimeDirectory = runtime.path});
    EXPECT_TRUE(waitUntil([&] { return panelShown(server); })) << "the next start shows its panel";
    EXPECT_FALSE(next.waitForExit(200ms).has_value());
}

TEST(SingleCopy, AFirstCopyThatDoesNotAnswerYetIsNotTakenOver)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    SharedRuntime runtime;
    ProgramProcess first(server, {.runtimeDirectory = runtime.path});
    ASSERT_TRUE(waitUntil([&] { return panelShown(server); }));
    ::kill(first.pid(), SIGSTOP); // as busy as a program can be
    const std::string errors = runtime.path + "/second-errors.txt";
    ProgramProcess second(server, {.runtimeDirectory = runtime.path, .errorFile = errors});
    const std::optional<int> status = second.waitForExit(10s);
    ::kill(first.pid(), SIGCONT);
    ASSERT_TRUE(status.has_value()) << "the second copy did not end";
    // It says so, and fails: the user who sees no window learns why.
    EXPECT_EQ(*status, 1);
    std::ifstream file(errors);
    const std::string said{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(said, "rastly: a running copy was found, but it did not answer within 2 seconds; it may still come "
                    "forward\n");
    EXPECT_FALSE(first.waitForExit(300ms).has_value());
    EXPECT_TRUE(panelShown(server));
}

TEST(SingleCopy, EightStartedAtOnceLeaveExactlyOneRunning)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    SharedRuntime runtime;
    const char *rounds = std::getenv("RASTLY_RACE_ROUNDS");
    // Each round's survivor is killed, so every later round also starts over a socket left
    // behind by a copy that is gone.
    for (int round = 0, last = rounds ? std::atoi(rounds) : 100; round < last; ++round) {
        std::vector<std::unique_ptr<ProgramProcess>> copies;
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < 8; ++i)
            copies.push_back(std::make_unique<ProgramProcess>(server, ProgramStart{.runtimeDirectory = runtime.path}));
        std::vector<int> statuses;
        std::vector<ProgramProcess *> running;
        waitUntil(
            [&] {
                running.clear();
                for (auto &copy : copies)
                    if (copy->pid() > 0) {
                        if (const auto status = copy->waitForExit(0ms))
                            statuses.push_back(*status);
                        else
                            running.push_back(copy.get());
                    }
                return running.size() <= 1;
            },
            15s);
        const auto ended = std::chrono::steady_clock::now() - started;
        ASSERT_EQ(running.size(), 1u) << "round " << round;
        // Every later copy was answered (status 0; one left waiting for an answer ends with 1),
        // and the round is over in what a user would call a moment, on a loaded machine too.
        EXPECT_EQ(statuses, std::vector<int>(7, 0)) << "round " << round;
        EXPECT_LT(ended, 5s) << "round " << round;
        EXPECT_FALSE(running.front()->waitForExit(100ms).has_value()) << "round " << round << ": the survivor ended";
        running.front()->kill();
    }
}

// The pictures of the tests other than the colour bars, with every option the demonstration
// can choose, but for the crosshair, whose point is random.
std::vector<testing::ExpectedPicture> otherTestsPictures(int w, int h)
{
    using namespace rastly::testing;
    const raster::Colour colours[] = {raster::White,           raster::rgb(255, 0, 0),   raster::rgb(0, 255, 0),
                                      raster::rgb(0, 0, 255),  raster::rgb(255, 255, 0), raster::rgb(255, 0, 255),
                                      raster::rgb(0, 255, 255)};
    std::vector<ExpectedPicture> pictures;
    for (const raster::Colour colour : colours) {
        pictures.push_back(expectedColourScales(w, h, colour));
        for (int choice = 1; choice <= 3; ++choice) {
            pictures.push_back(expectedDotGrid(w, h, choice, colour));
            pictures.push_back(expectedLineGrid(w, h, choice, colour));
        }
    }
    for (int choice = 1; choice <= 3; ++choice) {
        pictures.push_back(expectedPurityField(w, h, choice));
        pictures.push_back(expectedAspectCircles(w, h, choice));
        pictures.push_back(expectedWhiteBalance(w, h, choice));
    }
    for (const bool vertical : {false, true})
        for (const bool onePixel : {false, true})
            pictures.push_back(expectedGrating(w, h, vertical, onePixel));
    for (const bool inverted : {false, true})
        pictures.push_back(expectedTypeField(w, h, inverted));
    pictures.push_back(expectedStudioChart(w, h));
    return pictures;
}

// Whether the screen shows test 3's measuring crosshair: two columns and two rows of one
// colour across the screen, mirror images of each other, on black but for the readout, a box of
// grey text that may cover part of a line.
bool showsACrosshair(const std::vector<raster::Colour> &shown, int w, int h)
{
    constexpr int ReadoutWidth = 150, ReadoutHeight = 60; // at the most
    auto at = [&](int x, int y) { return shown[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
    // The vertical lines cross the top row: the first pixel lit there has their colour.
    raster::Colour line = raster::Black;
    for (int x = 0; x < w && line == raster::Black; ++x)
        line = at(x, 0);
    if (line == raster::Black)
        return false;
    // The columns (rows) in the lines' colour all along but for what the readout may cover.
    auto litAlong = [&](int count, int length, int covered, auto pixel) {
        std::vector<int> found;
        for (int i = 0; i < count; ++i) {
            int lit = 0;
            for (int j = 0; j < length; ++j)
                lit += pixel(i, j) == line;
            if (lit >= length - covered)
                found.push_back(i);
        }
        return found;
    };
    const std::vector<int> columns = litAlong(w, h, ReadoutHeight, [&](int x, int y) { return at(x, y); });
    const std::vector<int> rows = litAlong(h, w, ReadoutWidth, [&](int y, int x) { return at(x, y); });
    if (columns.empty() || columns.size() > 2 || rows.empty() || rows.size() > 2)
        return false;
    if (std::abs(columns.front() + columns.back() - (w - 1)) > 1 || std::abs(rows.front() + rows.back() - (h - 1)) > 1)
        return false;
    raster::Rect readout;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool onALine =
                std::count(columns.begin(), columns.end(), x) || std::count(rows.begin(), rows.end(), y);
            if (!(onALine && at(x, y) == line) && at(x, y) != raster::Black)
                readout = readout.united({x, y, x, y});
        }
    return readout.width() <= ReadoutWidth && readout.height() <= ReadoutHeight;
}

TEST(Demonstration, ShowsAnotherTestFiveSecondsInWithoutThePanelUntilAKey)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    // No help file is needed for the demonstration: the program alone in a folder.
    char folder[] = "/tmp/rastly-alone-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string alone = std::string(folder) + "/rastly";
    std::filesystem::copy_file(RASTLY_BINARY, alone);
    {
        const auto started = std::chrono::steady_clock::now();
        ProgramProcess program(server, {.binary = alone, .arguments = {"/AUTO"}});
        ASSERT_TRUE(screenShows(server, startingBars(640, 480))) << "the colour bars first";
        // The first step comes five seconds after the start, with another test.
        const std::vector<testing::ExpectedPicture> others = otherTestsPictures(640, 480);
        EXPECT_TRUE(waitUntil(
            [&] {
                const std::vector<raster::Colour> shown = server.grabRoot();
                return showsACrosshair(shown, 640, 480) ||
                       std::any_of(others.begin(), others.end(), [&](const auto &p) { return p.matches(shown); });
            },
            20s))
            << "no other test's picture";
        // Never sooner than five seconds after the start, at any load (the step timer is one of
        // Qt's coarse timers, which may tick up to 5% early); its interval is checked in the
        // unit tests.
        EXPECT_GE(std::chrono::steady_clock::now() - started, 4750ms);
        EXPECT_FALSE(panelShown(server));
        server.pressKey(0, "Shift_L"); // even a modifier alone
        const std::optional<int> status = program.waitForExit(10s);
        ASSERT_TRUE(status.has_value()) << "a key did not end the demonstration";
        EXPECT_EQ(*status, 0);
    }
    removeTree(folder);
}

} // namespace
} // namespace rastly::e2e
