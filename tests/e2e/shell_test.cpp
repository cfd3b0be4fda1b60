// The program shell on a real X server: one copy per user, the demonstration.
#include "x_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

bool panelShown(const XvfbServer &server)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.title == AppTitle && w.width == 345)
            return true;
    return false;
}

// A runtime directory for the copies of one user, as a desktop session gives them.
struct SharedRuntime {
    SharedRuntime()
    {
        char folder[] = "/tmp/rastly-user-XXXXXX";
        if (mkdtemp(folder))
            path = folder;
    }
    ~SharedRuntime() { std::filesystem::remove_all(path); }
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

    const auto started = std::chrono::steady_clock::now();
    ProgramProcess second(server, {.runtimeDirectory = runtime.path});
    const std::optional<int> status = second.waitForExit(5s);
    ASSERT_TRUE(status.has_value()) << "the second copy did not end";
    EXPECT_EQ(*status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_EQ(server.shownWindows().size(), windows) << "the second copy showed a window";
    EXPECT_FALSE(first.waitForExit(200ms).has_value()) << "the first copy goes on";
    EXPECT_TRUE(panelShown(server));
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
    ProgramProcess second(server, {.runtimeDirectory = runtime.path});
    const std::optional<int> status = second.waitForExit(5s);
    ::kill(first.pid(), SIGCONT);
    ASSERT_TRUE(status.has_value()) << "the second copy did not end";
    EXPECT_EQ(*status, 0);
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
        waitUntil([&] {
            running.clear();
            for (auto &copy : copies)
                if (copy->pid() > 0) {
                    if (const auto status = copy->waitForExit(0ms))
                        statuses.push_back(*status);
                    else
                        running.push_back(copy.get());
                }
            return running.size() <= 1;
        }, 5s);
        const auto ended = std::chrono::steady_clock::now() - started;
        ASSERT_EQ(running.size(), 1u) << "round " << round;
        EXPECT_LT(ended, 1s) << "round " << round;
        EXPECT_EQ(statuses, std::vector<int>(7, 0)) << "round " << round;
        EXPECT_FALSE(running.front()->waitForExit(100ms).has_value()) << "round " << round << ": the survivor ended";
        running.front()->kill();
    }
}

TEST(Demonstration, ShowsRandomTestsWithoutThePanelUntilAKey)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    // No help file is needed for the demonstration: the program alone in a folder.
    char folder[] = "/tmp/rastly-alone-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string alone = std::string(folder) + "/rastly";
    std::filesystem::copy_file(RASTLY_BINARY, alone);
    {
        ProgramProcess program(server, {.binary = alone, .arguments = {"/AUTO"}});
        ASSERT_TRUE(waitUntil([&] { return server.grabRoot()[0] == platform::rgb(255, 0, 255); }))
            << "the colour bars first";
        const auto bars = server.grabRoot();
        // The first step comes five seconds after the start, with another test.
        EXPECT_TRUE(waitUntil([&] { return server.grabRoot() != bars; }, 8s));
        EXPECT_FALSE(panelShown(server));
        std::this_thread::sleep_for(200ms);
        server.pressKey(0, "Shift_L"); // even a modifier alone
        const std::optional<int> status = program.waitForExit(5s);
        ASSERT_TRUE(status.has_value()) << "a key did not end the demonstration";
        EXPECT_EQ(*status, 0);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace rastly::e2e
