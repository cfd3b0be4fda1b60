// Starts that a user or a script can get wrong: no display, odd command lines, screens of
// extreme sizes.
#include "x_session.h"
#include "session_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

TEST(StartWithoutADisplay, SaysSoAndEndsWithAFailureStatus)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    const std::string errors = temporaryPath("rastly-no-display.txt");
    for (const char *display : {"", ":31999"}) {
        ProgramProcess program(server, {.environment = {{"DISPLAY", display}}, .errorFile = errors});
        const std::optional<int> status = program.waitForExit(10s);
        ASSERT_TRUE(status.has_value()) << "DISPLAY=" << display;
        EXPECT_EQ(*status, 1) << "DISPLAY=" << display << " (128 + a signal means a crash)";
        std::ifstream file(errors);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        // One line, the program's own: none of Qt's about the plugins it tried.
        EXPECT_EQ(text, "rastly: no display to show the test patterns on; start it on a desktop, or set DISPLAY to "
                        "one.\n")
            << "DISPLAY=" << display;
    }
    std::filesystem::remove(errors);
}

TEST(UnusualRuntimeFolder, IsWarnedOfOnceAndTheProgramRuns)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    const std::filesystem::path folder = temporaryPath("rastly-open-runtime");
    const std::string errors = temporaryPath("rastly-runtime-warnings.txt");
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    // The program then keeps its single-copy socket in a private folder of the user's in the
    // temporary folder: one of this test's own, so that suites run side by side as the same
    // user do not meet there as two copies of one user.
    const std::string temporary = temporaryPath("rastly-open-runtime-tmp");
    std::filesystem::create_directory(temporary);
    {
        ProgramProcess program(
            server, {.environment = {{"TMPDIR", temporary}}, .runtimeDirectory = folder, .errorFile = errors});
        ASSERT_TRUE(waitUntil([&] { return server.findWindow(AppTitle).has_value(); })) << "no panel";
    }
    std::ifstream file(errors);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::string warning = "wrong permissions on runtime directory";
    const std::size_t first = text.find(warning);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(warning, first + 1), std::string::npos) << "warned more than once:\n" << text;
    removeTree(folder);
    removeTree(temporary);
    std::filesystem::remove(errors);
}

// Whether the start went into the demonstration (the cursor hidden, no panel) or showed the
// panel; nothing when neither happened in time.
std::optional<bool> startsTheDemonstration(XvfbServer &server, const std::vector<std::string> &arguments)
{
    ProgramProcess program(server, {.arguments = arguments});
    if (!waitUntil([&] {
            for (const auto &w : server.shownWindows())
                if (w.width == server.width())
                    return true;
            return false;
        }))
        return std::nullopt;
    server.movePointer(20, 20); // one move: the third would end a demonstration
    std::optional<bool> demonstration;
    waitUntil([&] {
        if (server.findWindow(AppTitle) && server.shownWindows().size() > 1)
            demonstration = false;
        else if (server.cursorIsBlank())
            demonstration = true;
        return demonstration.has_value();
    });
    return demonstration;
}

TEST(CommandLine, OnlySlashAutoInAnyLetterCaseStartsTheDemonstration)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    const std::string quarterMegabyte(128 * 1024 - 1, 'a'); // the longest one argument can be
    const struct Case {
        const char *name;
        std::vector<std::string> arguments;
        bool demonstration;
    } cases[] = {
        {"nothing", {}, false},
        {"/auto", {"/auto"}, true},
        {"capitals", {"/AUTO"}, true},
        {"mixed case", {"/aUtO"}, true},
        {"a leading space", {" /auto"}, false},
        {"a trailing space", {"/auto "}, false},
        {"a second word", {"/auto", "now"}, false},
        {"an empty argument after it", {"/auto", ""}, false},
        {"a part of it", {"/aut"}, false},
        {"Qt's own options are not the program's", {"-name", "check", "/auto"}, true},
        {"bytes that are not text", {"/auto\xff\xfe"}, false},
        {"bytes that are not text alone", {"\xc3\x28\xa0\xa1"}, false},
        {"a megabyte", std::vector<std::string>(8, quarterMegabyte), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(startsTheDemonstration(server, c.arguments), std::optional<bool>(c.demonstration)) << c.name;
}

} // namespace
} // namespace rastly::e2e
