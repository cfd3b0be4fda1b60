// The program as a user meets it on a real X server: keys on the panel and the display,
// help, minimising with a window manager, the demonstration's hidden cursor, and a scaled
// desktop.
#include "screen_expectation.h"
#include "session_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";
const std::string AppShortName = "RAS\u00B7T\u00B7LY";

testing::ExpectedPicture startingBars(int w, int h)
{
    return testing::expectedColourBars(w, h, true, true, true, testing::StartingBarOrder);
}

std::optional<XvfbServer::WindowInfo> shownOfWidth(const XvfbServer &server, int width)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.width == width)
            return w;
    return std::nullopt;
}

// The panel as a window manager shows it: the shown top-level window round the panel that does
// not cover the screen (the manager's frame).
std::optional<XvfbServer::WindowInfo> panelFrame(const XvfbServer &server)
{
    for (const XvfbServer::WindowInfo &w : server.shownWindows())
        if (w.width >= 345 && w.height >= 193 && w.width < server.width())
            return w;
    return std::nullopt;
}

// The program on a server whose panel was hidden with Esc: the display has the keyboard.
struct DisplayKeys : ::testing::Test {
    void start(int w, int h, ProgramStart how = {})
    {
        server = std::make_unique<XvfbServer>(w, h);
        ASSERT_TRUE(server->isRunning());
        program = std::make_unique<ProgramProcess>(*server, how);
        std::optional<XvfbServer::WindowInfo> panel;
        const int panelWidth = how.environment.empty() ? 345 : 690;
        ASSERT_TRUE(waitUntil([&] { return (panel = shownOfWidth(*server, panelWidth)).has_value(); }));
        // Once the whole first picture is on the screen, the program takes input.
        ASSERT_TRUE(screenShows(*server, outside(startingBars(w, h), *panel)));
        server->pressKey(panel->id, "Escape");
        ASSERT_TRUE(waitUntil([&] { return !shownOfWidth(*server, panel->width).has_value(); })) << "Esc did not hide";
        const std::optional<XvfbServer::WindowInfo> shown = shownOfWidth(*server, w);
        ASSERT_TRUE(shown.has_value()) << "no display";
        display = shown->id;
    }
    void type(const char *key) { server->pressKey(display, key); }
    ::testing::AssertionResult shows(const testing::ExpectedPicture &expected)
    {
        return screenShows(*server, expected, 5s);
    }

    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<ProgramProcess> program;
    unsigned long display = 0;
};

TEST_F(DisplayKeys, DigitsShowEachTestPixelForPixel)
{
    start(640, 480);
    const int w = 640, h = 480;
    const testing::ExpectedPicture tests[] = {
        testing::expectedPurityField(w, h, 1),
        testing::expectedDotGrid(w, h, 2, raster::White),
        testing::expectedLineGrid(w, h, 2, raster::White),
        testing::expectedAspectCircles(w, h, 2),
        testing::expectedWhiteBalance(w, h, 1),
        testing::expectedGrating(w, h, false, false),
        testing::expectedTypeField(w, h, false),
        startingBars(w, h),
    };
    for (int test = 1; test <= 8; ++test) {
        type(std::to_string(test).c_str()); // each waits for the one before to be drawn
        EXPECT_TRUE(shows(tests[test - 1])) << "test " << test;
    }
    EXPECT_FALSE(shownOfWidth(*server, 345).has_value()) << "the digits do not bring the panel back";
}

TEST_F(DisplayKeys, F1OpensTheHelpAtTheTestsTopic)
{
    start(640, 480);
    type("2");
    type("F1");
    const std::string title = "Rastly Help: Static convergence: the dot grid";
    EXPECT_TRUE(waitUntil([&] {
        for (const XvfbServer::WindowInfo &w : server->shownWindows())
            if (w.title.compare(0, title.size(), title) == 0)
                return true;
        return false;
    })) << "no help window at the dot grid's topic";
}

TEST_F(DisplayKeys, OnAScaledDesktopAOnePixelGratingStaysOneDevicePixel)
{
    start(1280, 960, {.environment = {{"QT_SCALE_FACTOR", "2"}}});
    type("6");
    // A key typed while the grating is still drawn would be lost: wait for it.
    ASSERT_TRUE(shows(testing::expectedGrating(1280, 960, false, false)));
    type("m"); // "1 pixel/2 pixels"
    EXPECT_TRUE(shows(testing::expectedGrating(1280, 960, false, true)));
}

TEST(Minimising, EscOnTheDisplayLeavesOneIconAndRestoringRedraws)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.startWindowManager()) << "openbox did not start";
    ProgramProcess program(server);
    std::optional<unsigned long> panel;
    ASSERT_TRUE(waitUntil([&] { return (panel = server.findClientWindow(AppTitle)) && shownOfWidth(server, 640); }));
    // The panel in its window manager's frame, over the first picture; once the whole picture is
    // on the screen, the program takes input. (The frame is looked for again each time: the
    // window manager may still move it to its place.)
    ASSERT_TRUE(screenShowsAround(server, startingBars(640, 480), [&] { return panelFrame(server); }));
    // Esc on the panel, which the window manager made active, hides it; the display takes
    // the focus, and Esc there minimises.
    server.pressKey(0, "Escape");
    ASSERT_TRUE(screenShows(server, startingBars(640, 480))) << "Esc did not hide the panel";
    // The display takes the keyboard as the panel goes.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<unsigned long> display = server.findClientWindow(AppTitle, 640);
        return display && server.hasFocus(*display);
    })) << "the display did not take the focus";
    server.pressKey(0, "Escape");
    std::optional<unsigned long> icon;
    EXPECT_TRUE(waitUntil([&] { return (icon = server.findClientWindow(AppShortName)).has_value(); }))
        << "the display is not the minimised icon";
    EXPECT_TRUE(waitUntil([&] { return !shownOfWidth(server, 640).has_value(); })) << "the display is still shown";

    ASSERT_TRUE(icon.has_value());
    server.activate(*icon);
    EXPECT_TRUE(waitUntil([&] { return shownOfWidth(server, 640).has_value(); })) << "the display did not come back";
    EXPECT_TRUE(waitUntil([&] { return server.grabRoot()[0] == raster::rgb(255, 0, 255); })) << "not redrawn";
    EXPECT_TRUE(waitUntil([&] { return server.findClientWindow(AppTitle, 640).has_value(); }))
        << "the display's caption is the title again";
}

TEST(HelpFileThatIsNoFile, LeavesTheProgramResponsiveAndTheViewerSaysSo)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    char folder[] = "/tmp/rastly-odd-help-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::filesystem::path binary = std::filesystem::path(folder) / "rastly",
                                help = binary.parent_path() / "rastly.hlp";
    std::filesystem::copy_file(RASTLY_BINARY, binary);
    for (const char *kind : {"a FIFO", "a directory", "/dev/zero"}) {
        removeTree(help);
        if (kind == std::string("a FIFO"))
            ASSERT_EQ(mkfifo(help.c_str(), 0600), 0);
        else if (kind == std::string("a directory"))
            std::filesystem::create_directory(help);
        else
            std::filesystem::create_symlink("/dev/zero", help);
        ProgramProcess program(server, {.binary = binary});
        std::optional<unsigned long> panel;
        // The panel shows a moment after the display's first picture.
        ASSERT_TRUE(waitUntil([&] {
            return (panel = server.findWindow(AppTitle)) && shownOfWidth(server, 640) && shownOfWidth(server, 345);
        })) << kind;
        const std::optional<XvfbServer::WindowInfo> frame = shownOfWidth(server, 345);
        ASSERT_TRUE(frame && screenShows(server, outside(startingBars(640, 480), *frame))) << kind;
        server.pressKey(*panel, "F1");
        std::optional<unsigned long> viewer;
        ASSERT_TRUE(waitUntil([&] { return (viewer = server.findWindow("Help")).has_value(); }, 5s))
            << kind << ": no viewer saying the file cannot be read";
        // Esc closes the viewer, and the panel takes its keys again at once.
        server.pressKey(*viewer, "Escape");
        // A read that waits on the FIFO or the device would hold the program for good; three
        // seconds leave room for a loaded machine.
        EXPECT_TRUE(waitUntil([&] { return !server.findWindow("Help").has_value(); }, 3s)) << kind;
        server.pressKey(*panel, "5");
        EXPECT_TRUE(screenShowsAround(
            server, testing::expectedWhiteBalance(640, 480, 1), [&] { return shownOfWidth(server, 345); }, 3s))
            << kind << ": the program did not take the key within three seconds";
    }
    removeTree(folder);
}

TEST(DemonstrationCursor, IsHiddenOverTheDisplay)
{
    XvfbServer server(640, 480);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server, {.arguments = {"/auto"}});
    ASSERT_TRUE(waitUntil([&] { return server.grabRoot()[0] == raster::rgb(255, 0, 255); }));
    server.movePointer(100, 100); // one move: the third would end the demonstration
    EXPECT_TRUE(waitUntil([&] { return server.cursorIsBlank(); }));
}

// Where two faces of the given width differ, for a failure's message.
std::string differingPlace(const std::vector<raster::Colour> &a, const std::vector<raster::Colour> &b, int width)
{
    if (a.size() != b.size())
        return "faces of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " pixels";
    int count = 0, left = width, top = 1 << 30, right = -1, bottom = -1;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            const int x = int(i) % width, y = int(i) / width;
            ++count;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (count == 0)
        return "the faces are alike";
    return std::to_string(count) + " pixels differ, within " + std::to_string(left) + "," + std::to_string(top) +
           " to " + std::to_string(right) + "," + std::to_string(bottom);
}

// The locales the language test gives the program, compiled into a folder of the test's own
// (LOCPATH), so that the test does not depend on which locales the machine has generated.
struct CompiledLocales {
    CompiledLocales()
    {
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(empty);
        std::string commands;
        for (const char *name : {"de_DE", "fr_FR", "es_ES"})
            commands += "localedef -i " + std::string(name) + " -f UTF-8 " + (folder / name).string() + ".UTF-8 & ";
        compiled = std::system((commands + "wait").c_str()) == 0;
        for (const char *name : {"de_DE", "fr_FR", "es_ES"})
            compiled = compiled && std::filesystem::exists(folder / (std::string(name) + ".UTF-8") / "LC_CTYPE");
    }
    ~CompiledLocales() { removeTree(folder.parent_path()); }
    const std::filesystem::path folder = std::filesystem::path(temporaryPath("rastly-locales")) / "compiled";
    const std::filesystem::path empty = folder.parent_path() / "none";
    bool compiled = false;
};

// The program in the language the environment gives it: the panel's pixels and the help's
// title. A language without a translation gets exactly the English panel, and no message;
// alike whether the system has the locale's data (a machine with that locale generated) or
// not (a fresh one, where the C library falls back to C).
TEST(Language, TheEnvironmentsLanguageOrEnglish)
{
    const CompiledLocales locales;
    ASSERT_TRUE(locales.compiled) << "localedef could not compile the locales (the locales package)";
    const struct {
        const char *lang, *helpTitle;
        bool englishPanel;
    } cases[] = {
        {"C", "Rastly Help: Colour bars", true},
        {"de_DE.UTF-8", "Rastly-Hilfe: Farbbalken", false},
        {"fr_FR.UTF-8", "Aide de Rastly : Barres de couleur", false},
        {"es_ES.UTF-8", "Rastly Help: Colour bars", true},
    };
    std::vector<raster::Colour> englishPanel;
    const std::filesystem::path errors = temporaryPath("rastly-language-errors.txt");
    for (const auto &c : cases)
        for (const std::filesystem::path &localeData : {locales.folder, locales.empty}) {
            const std::string where =
                std::string(c.lang) + (localeData == locales.folder ? " with" : " without") + " the locale's data";
            XvfbServer server(640, 480);
            ASSERT_TRUE(server.isRunning());
            std::vector<raster::Colour> panelPixels;
            {
                ProgramProcess program(server, {.environment = {{"LANG", c.lang}, {"LOCPATH", localeData.string()}},
                                                .errorFile = errors.string()});
                std::optional<XvfbServer::WindowInfo> panel;
                ASSERT_TRUE(waitUntil([&] { return (panel = shownOfWidth(server, 345)).has_value(); })) << where;
                ASSERT_TRUE(screenShows(server, outside(startingBars(640, 480), *panel))) << where;
                // The face as it settles once the panel has the focus (its strip's brackets
                // light up with it): two looks in a row alike.
                ASSERT_TRUE(waitUntil([&] { return server.hasFocus(panel->id); })) << where;
                const auto face = [&] {
                    const std::vector<raster::Colour> shown = server.grabRoot();
                    std::vector<raster::Colour> pixels;
                    for (int y = panel->y; y < panel->y + panel->height; ++y)
                        pixels.insert(pixels.end(), shown.begin() + y * 640 + panel->x,
                                      shown.begin() + y * 640 + panel->x + panel->width);
                    return pixels;
                };
                // The English face, where the language has no translation: the first one
                // settled, and later ones once they equal it (one look can come while the
                // face is still being painted). A translated face settles and differs.
                const bool wantEnglish = c.englishPanel && !englishPanel.empty();
                EXPECT_TRUE(waitUntil([&] {
                    const std::vector<raster::Colour> before = face();
                    panelPixels = face();
                    return panelPixels == before && (!wantEnglish || panelPixels == englishPanel);
                })) << where
                    << ": " << differingPlace(panelPixels, englishPanel, panel->width);
                server.pressKey(panel->id, "Escape");
                ASSERT_TRUE(waitUntil([&] { return !shownOfWidth(server, 345).has_value(); })) << where;
                server.pressKey(shownOfWidth(server, 640)->id, "F1");
                EXPECT_TRUE(waitUntil([&] { return server.findClientWindow(c.helpTitle).has_value(); }))
                    << where << ": no help window titled " << c.helpTitle;
            }
            std::ifstream written(errors);
            const std::string said{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
            EXPECT_EQ(said, "") << where;
            if (englishPanel.empty())
                englishPanel = panelPixels;
            EXPECT_EQ(panelPixels == englishPanel, c.englishPanel)
                << where << ": " << differingPlace(panelPixels, englishPanel, 345);
        }
    std::filesystem::remove(errors);
}

} // namespace
} // namespace rastly::e2e
