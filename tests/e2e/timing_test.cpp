// The refresh test on real servers, read from the screen as a camera would: the readout's
// digits, which are the measure of the presentation times the window system reported.
#include "gnome_session.h"
#include "wayland_session.h"
#include "x_session.h"

#include "support/pixel_digits_reader.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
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
    if (shown.size() != std::size_t(r.w) * std::size_t(r.h))
        return std::nullopt;
    return testing::readPixelNumber(
        [&](int x, int y) {
            return x < 0 || y < 0 || x >= r.w || y >= r.h ? raster::Black
                                                          : shown[std::size_t(y) * std::size_t(r.w) + std::size_t(x)];
        },
        r.w / 2, r.lineTop(line), r.scale(), raster::White);
}

// Whether the line below the field, which says that nothing is measured, shows.
bool saysNothingIsMeasured(const std::vector<raster::Colour> &shown, const Readout &r)
{
    const int top = 29 * r.h / 32;
    for (int y = top; y < top + 7 * r.scale() && std::size_t(y) * std::size_t(r.w) < shown.size(); ++y)
        for (int x = r.w / 8; x < r.w / 2; ++x)
            if (shown[std::size_t(y) * std::size_t(r.w) + std::size_t(x)] == raster::White)
                return true;
    return false;
}

// Types Esc on the panel once it shows, which hides it.
bool hidePanel(const XvfbServer &server)
{
    std::optional<XvfbServer::WindowInfo> panel;
    if (!waitUntil([&] {
            for (const XvfbServer::WindowInfo &window : server.shownWindows())
                if (window.title == AppTitle && window.width == 345)
                    panel = window;
            return panel.has_value();
        }))
        return false;
    server.pressKey(panel->id, "Escape");
    return true;
}

// Waits for the frames to run for a while, then holds the program for 200 ms: what the
// readout shows before, five seconds on, and after the stop.
struct Readings {
    std::vector<raster::Colour> before, later, afterStop;
};

template <typename Grab>
std::optional<Readings> readThroughAStop(Grab grab, const Readout &r, int pid, double settledFrames)
{
    Readings readings;
    if (!waitUntil(
            [&] {
                readings.before = grab();
                return readLine(readings.before, r, Shown).value_or(0) >= settledFrames;
            },
            20s))
        return std::nullopt;
    std::this_thread::sleep_for(5s);
    readings.later = grab();
    kill(pid, SIGSTOP);
    std::this_thread::sleep_for(200ms);
    kill(pid, SIGCONT);
    const double stoppedAt = readLine(readings.later, r, Shown).value_or(0);
    if (!waitUntil(
            [&] {
                readings.afterStop = grab();
                return readLine(readings.afterStop, r, Shown).value_or(0) >= stoppedAt + settledFrames;
            },
            20s))
        return std::nullopt;
    return readings;
}

// The frames Xvfb's Present completes come at its own clock of 60 Hz, numbered.
TEST(PacedFramesOnX, TheReadoutMeasuresTheServersRefreshAndCountsAStopAsMissedFrames)
{
    XvfbServer server(1280, 720);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server, {.arguments = {"--test", "refresh"}});
    ASSERT_TRUE(hidePanel(server)) << "no panel";
    const Readout r{1280, 720};
    const auto readings = readThroughAStop([&] { return server.grabRoot(); }, r, program.pid(), 120);
    ASSERT_TRUE(readings) << "the frames shown did not grow";
    const double measured = readLine(readings->later, r, Measured).value_or(0);
    std::printf("Xvfb measured: %.2f Hz\n", measured);
    EXPECT_NEAR(measured, 60, 0.3);
    const double missed = readLine(readings->before, r, Missed).value_or(-1);
    // Under the sanitizers the program itself is several times slower and may miss a refresh.
    const double slack = std::getenv("RASTLY_SLOWED_BY_SANITIZERS") ? 3 : 0;
    EXPECT_LE(readLine(readings->later, r, Missed).value_or(-1) - missed, slack) << "frames missed over five seconds";
    EXPECT_GE(readLine(readings->later, r, Missed).value_or(-1), missed);
    // Five seconds of frames, and the time a screenshot takes.
    const double frames =
        readLine(readings->later, r, Shown).value_or(0) - readLine(readings->before, r, Shown).value_or(0);
    EXPECT_GE(frames, 4.8 * 60);
    EXPECT_LE(frames, 6 * 60);
    EXPECT_NEAR(readLine(readings->afterStop, r, Missed).value_or(-1) - missed, 12, 3) << "a stop of 200 ms";
    EXPECT_GE(readLine(readings->afterStop, r, WorstGap).value_or(0), 190);
}

// sway's headless outputs call back for every frame at their rate and never report a frame
// presented: the test says so, and shows no number it would have to guess.
TEST(PacedFramesOnSway, WithoutPresentationTimesTheReadoutSaysSoAndMeasuresNothing)
{
    SwaySession sway(1280, 720, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.startProgram({"--test", "refresh"}));
    const Readout r{1280, 720};
    std::vector<raster::Colour> shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = sway.screenshot();
            return saysNothingIsMeasured(shown, r);
        },
        20s));
    for (const Line line : {Measured, Shown, Missed, WorstGap})
        EXPECT_EQ(readLine(shown, r, line), std::nullopt) << "line " << line;
    // The rate the mode claims is no measure: it stays.
    EXPECT_EQ(readLine(shown, r, Claimed), std::optional<double>(60));
}

// sway's X server completes a window's presentations at a clock of its own, not the output's:
// set to 144 Hz, the mode claims what the output has, and the readout measures what is shown.
TEST(PacedFramesOnSwaysXServer, TheReadoutTellsTheRateShownFromTheRateTheModeClaims)
{
    SwaySession sway(1280, 720, 1);
    ASSERT_TRUE(sway.isRunning()) << "sway did not start";
    ASSERT_TRUE(sway.command("output HEADLESS-1 mode 1280x720@144Hz"));
    ASSERT_TRUE(sway.startProgram({"--test", "refresh"}, SwaySession::Client::X11));
    const Readout r{1280, 720};
    std::vector<raster::Colour> shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = sway.screenshot();
            return readLine(shown, r, Shown).value_or(0) >= 120;
        },
        20s));
    EXPECT_NEAR(readLine(shown, r, Claimed).value_or(0), 144, 0.5);
    EXPECT_NEAR(readLine(shown, r, Measured).value_or(0), 60, 0.3);
}

// GNOME Shell's headless monitor reports each frame presented with its number and the
// refresh interval; it presents as its software renderer finishes, a little below 60 Hz.
TEST(PacedFramesOnGnome, TheReadoutMeasuresThePresentationsAndShowsAStopAsItsWorstGap)
{
    GnomeSession gnome(1280, 720);
    ASSERT_TRUE(gnome.isRunning()) << gnome.failure();
    ASSERT_TRUE(gnome.startProgram(GnomeSession::Launch::FromTheShell, {"--test", "refresh"}));
    // The panel, a dialog of the display, shown with the focus: then Esc reaches it.
    const auto panelShown = [&](bool focused) {
        for (const GnomeSession::Window &w : gnome.windows())
            if (w.transient && w.shown && (w.focused || !focused))
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return panelShown(true); }, 20s));
    gnome.pressKey(0xff1b); // Escape
    ASSERT_TRUE(waitUntil([&] { return !panelShown(false); }, 20s)) << "Esc did not hide the panel";
    const Readout r{1280, 720};
    const auto readings = readThroughAStop([&] { return gnome.screenshot(); }, r, gnome.programPid(), 120);
    ASSERT_TRUE(readings) << "the frames shown did not grow";
    const double measured = readLine(readings->later, r, Measured).value_or(0);
    std::printf("GNOME Shell measured: %.2f Hz\n", measured);
    EXPECT_GT(measured, 50);
    EXPECT_LT(measured, 61);
    EXPECT_EQ(readLine(readings->later, r, Claimed), std::optional<double>(60));
    // Five seconds of frames, and the time a screenshot takes.
    const double frames =
        readLine(readings->later, r, Shown).value_or(0) - readLine(readings->before, r, Shown).value_or(0);
    EXPECT_GE(frames, 4.8 * measured);
    EXPECT_LE(frames, 6 * measured);
    EXPECT_GE(readLine(readings->afterStop, r, WorstGap).value_or(0), 190);
}

// The shift of the motion test's moving copy against its reference on a screenshot: the one
// that makes every pixel of the copy the reference's, or none when no shift does (a torn or
// blurred frame).
std::optional<int> motionShift(const std::vector<raster::Colour> &shown, int w, int h)
{
    const auto y = [h](int k) { return k * h / 32; };
    const int period = 4 * 8 * std::max(1, h / 480);
    const auto at = [&](int x, int row) { return shown[std::size_t(row) * std::size_t(w) + std::size_t(x)]; };
    for (int shift = 0; shift < period; ++shift) {
        bool same = true;
        for (int k = 0; k < 12 && same; ++k) {
            const int moving = y(18) + (y(30) - y(18)) * k / 12, reference = moving - (y(18) - y(2));
            for (int x = period; x < w && same; ++x)
                same = at(x, moving) == at(x - shift, reference);
        }
        if (same)
            return shift;
    }
    return std::nullopt;
}

// At 1 pixel a frame the copy's shift counts the refreshes (modulo its period of 32): two
// screenshots a quarter of a second apart are each an exact copy of the reference, shifted by
// as many pixels as refreshes came between them.
TEST(PacedFramesOnX, TheMotionMovesByThePixelsOfTheRefreshesBetweenTwoScreenshots)
{
    XvfbServer server(1280, 720);
    ASSERT_TRUE(server.isRunning());
    ProgramProcess program(server, {.arguments = {"--test", "motion"}});
    ASSERT_TRUE(hidePanel(server)) << "no panel";
    ASSERT_TRUE(waitUntil([&] { return server.shownWindows().size() == 1; }));
    // Slow (2 pixels a frame), then, once that is drawn (a key while a drawing runs is not
    // taken), a pixel slower.
    const unsigned long window = server.shownWindows().front().id;
    server.pressKey(window, "h");
    std::this_thread::sleep_for(300ms);
    server.pressKey(window, "Left");
    std::this_thread::sleep_for(500ms);
    const auto first = std::chrono::steady_clock::now();
    const auto a = motionShift(server.grabRoot(), 1280, 720);
    std::this_thread::sleep_for(250ms);
    const auto b = motionShift(server.grabRoot(), 1280, 720);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
    ASSERT_TRUE(a) << "the first screenshot's copy is no shifted reference";
    ASSERT_TRUE(b) << "the second screenshot's copy is no shifted reference";
    const int moved = ((*b - *a) % 32 + 32) % 32;
    EXPECT_NEAR(moved, seconds * 60, 4) << "shifts " << *a << " and " << *b << " over " << seconds << " s";
}

} // namespace
} // namespace rastly::e2e
