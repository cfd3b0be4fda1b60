// The tests that change at every refresh, on real servers, read from the screen as a camera
// would: the readout's digits, the lit cell and the field.
#include "gnome_session.h"
#include "kwin_session.h"
#include "wayland_session.h"
#include "x_session.h"

#include "support/pixel_digits_reader.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// The refresh test's readout at W x H, as its definition places it.
struct Readout {
    int w, h;
    int scale() const { return 2 * std::max(1, h / 480); }
    int lineTop(int line) const { return 4 * h / 32 + line * 10 * scale(); }
};

enum Line { Measured, Claimed, Shown, Missed, WorstGap };

std::optional<double> readLine(const std::vector<raster::Colour> &shown, const Readout &r, Line line)
{
    return testing::readPixelNumber(
        [&](int x, int y) {
            return x < 0 || y < 0 || x >= r.w || y >= r.h ? raster::Black
                                                          : shown[std::size_t(y) * std::size_t(r.w) + std::size_t(x)];
        },
        r.w / 2, r.lineTop(line), r.scale(), raster::White);
}

// The program on the test with its panel hidden: the display's window.
std::optional<unsigned long> showTestAlone(XvfbServer &server, const char *test, ProgramProcess *&)
{
    std::optional<XvfbServer::WindowInfo> panel;
    if (!waitUntil([&] {
            for (const XvfbServer::WindowInfo &window : server.shownWindows())
                if (window.title == AppTitle && window.width == 345)
                    panel = window;
            return panel.has_value();
        }))
        return std::nullopt;
    (void)test;
    server.pressKey(panel->id, "Escape");
    std::optional<unsigned long> display;
    if (!waitUntil([&] {
            display.reset();
            for (const XvfbServer::WindowInfo &window : server.shownWindows()) {
                if (window.width == 345)
                    return false;
                if (window.width == server.width())
                    display = window.id;
            }
            return display.has_value();
        }))
        return std::nullopt;
    return display;
}

TEST(PacedFramesOnX, TheRefreshReadoutMeasuresTheServersRefreshAndCountsAStopAsMissedFrames)
{
    XvfbServer server(1280, 720);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server, {.arguments = {"--test", "refresh"}});
    ProgramProcess *unused = nullptr;
    ASSERT_TRUE(showTestAlone(server, "refresh", unused));
    const Readout r{1280, 720};
    std::vector<raster::Colour> shown;
    // Two seconds of frames at least.
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = server.grabRoot();
            const auto frames = readLine(shown, r, Shown);
            return frames && *frames >= 120;
        },
        20s))
        << "frames shown: " << testing::readPixelDigits([&](int x, int y) { return shown[std::size_t(y) * 1280 + std::size_t(x)]; },
                                                       640, r.lineTop(Shown), r.scale(), raster::White);
    const auto measured = readLine(shown, r, Measured);
    ASSERT_TRUE(measured);
    std::printf("Xvfb's refresh as measured: %.2f Hz\n", *measured);
    const double missedBefore = readLine(shown, r, Missed).value_or(-1);
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(300ms);
        shown = server.grabRoot();
        std::printf("shown %.0f missed %.0f gap %.2f\n", readLine(shown, r, Shown).value_or(-1), readLine(shown, r, Missed).value_or(-1), readLine(shown, r, WorstGap).value_or(-1));
    }

    kill(program.pid(), SIGSTOP);
    std::this_thread::sleep_for(200ms);
    kill(program.pid(), SIGCONT);
    double shownAfter = 0;
    ASSERT_TRUE(waitUntil([&] {
        shown = server.grabRoot();
        shownAfter = readLine(shown, r, Shown).value_or(0);
        return shownAfter >= 400;
    }, 20s));
    const double missed = readLine(shown, r, Missed).value_or(-1);
    EXPECT_NEAR(missed - missedBefore, 0.2 * *measured, 3) << "a stop of 200 ms; gap " << readLine(shown, r, WorstGap).value_or(-1);
}

// sway's headless outputs give frame callbacks at their rate and never report a frame
// presented: the test says so, and shows no number it would have to guess.
TEST(PacedFramesOnSway, WithoutPresentationTimesTheReadoutSaysSoAndMeasuresNothing)
{
    SwaySession sway(1280, 720, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram({"--test", "refresh"}));
    bool panelShown = false;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const SwaySession::View &view : sway.views())
                panelShown = panelShown || (view.title == AppTitle && !view.fullScreen);
            return panelShown;
        },
        20s));
    sway.pressKey("Escape");
    const Readout r{1280, 720};
    std::vector<raster::Colour> shown;
    // The message's line, below the field, in white.
    const auto messageShown = [&] {
        for (int y = 29 * 720 / 32; y < 29 * 720 / 32 + 14; ++y)
            for (int x = 1280 / 8; x < 1280 / 2; ++x)
                if (shown[std::size_t(y) * 1280 + std::size_t(x)] == raster::White)
                    return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = sway.screenshot();
            return !shown.empty() && messageShown();
        },
        20s));
    for (const Line line : {Measured, Shown, Missed, WorstGap})
        EXPECT_EQ(readLine(shown, r, line), std::nullopt) << "line " << line;
    // The mode's own rate is no measure: it stays.
    EXPECT_EQ(readLine(shown, r, Claimed), std::optional<double>(60));
}



class PacedFramesOnSwaysXServer : public ::testing::TestWithParam<int> {};

TEST_P(PacedFramesOnSwaysXServer, Probe)
{
    const int hz = GetParam();
    SwaySession sway(1280, 720, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.command("output HEADLESS-1 mode 1280x720@" + std::to_string(hz) + "Hz"));
    ASSERT_TRUE(sway.startProgram({"--test", "refresh"}, SwaySession::Client::X11));
    bool panelShown = false;
    ASSERT_TRUE(waitUntil([&] {
        for (const SwaySession::View &view : sway.views())
            panelShown = panelShown || (view.title == AppTitle && !view.fullScreen);
        return panelShown;
    }, 20s));
    sway.pressKey("Escape");
    std::this_thread::sleep_for(4s);
    const Readout r{1280, 720};
    const std::vector<raster::Colour> shown = sway.screenshot();
    for (const Line line : {Measured, Claimed, Shown, Missed, WorstGap})
        std::printf("line %d: %.2f\n", line, readLine(shown, r, line).value_or(-1));
}

INSTANTIATE_TEST_SUITE_P(Rates, PacedFramesOnSwaysXServer, ::testing::Values(60, 144));

TEST(PacedFramesOnKWin, Probe)
{
    KWinSession kwin(1280, 720, 1);
    ASSERT_TRUE(kwin.isRunning()) << kwin.failure();
    ASSERT_TRUE(kwin.startProgram({"--test", "refresh"}));
    ASSERT_TRUE(waitUntil([&] { return kwin.windows().size() == 2; }, 20s));
    std::this_thread::sleep_for(1s);
    kwin.pressKey(0xff1b);
    std::this_thread::sleep_for(3s);
    const Readout r{1280, 720};
    const std::vector<raster::Colour> shown = kwin.screenshot();
    ASSERT_FALSE(shown.empty());
    for (const Line line : {Measured, Claimed, Shown, Missed, WorstGap})
        std::printf("line %d: %.2f\n", line, readLine(shown, r, line).value_or(-1));
}

TEST(PacedFramesOnGnome, Probe)
{
    GnomeSession gnome(1280, 720);
    ASSERT_TRUE(gnome.isRunning()) << gnome.failure();
    ASSERT_TRUE(gnome.startProgram(GnomeSession::Launch::FromTheShell, {"--test", "refresh"}));
    ASSERT_TRUE(waitUntil([&] { return gnome.windows().size() == 2; }, 20s));
    std::this_thread::sleep_for(1s);
    gnome.pressKey(0xff1b);
    std::this_thread::sleep_for(3s);
    const Readout r{1280, 720};
    const std::vector<raster::Colour> shown = gnome.screenshot();
    ASSERT_FALSE(shown.empty());
    for (const Line line : {Measured, Claimed, Shown, Missed, WorstGap})
        std::printf("line %d: %.2f\n", line, readLine(shown, r, line).value_or(-1));
}

} // namespace
} // namespace rastly::e2e
