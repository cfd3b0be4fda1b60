// The refresh and motion tests on private Xvfb servers, whose Present completes frames at
// 60 Hz: over ten seconds, the frames presented a second and the frames missed as the refresh
// test's readout counts them, and each test's CPU time a frame (user and system, from /proc),
// at 1920x1080 and 3840x2160.
#include "x_session.h"

#include "support/pixel_digits_reader.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace rastly;
using namespace std::chrono_literals;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// The readout's value on a line, as its definition places it.
std::optional<double> readoutValue(const e2e::XvfbServer &server, int line)
{
    const int w = server.width(), h = server.height(), scale = 2 * std::max(1, h / 480);
    const std::vector<raster::Colour> shown = server.grabRoot();
    return testing::readPixelNumber(
        [&](int x, int y) { return x < w && y < h ? shown[std::size_t(y) * std::size_t(w) + std::size_t(x)] : 0u; },
        w / 2, 4 * h / 32 + line * 10 * scale, scale, raster::White);
}

// The process's CPU time so far, in seconds.
double cpuSeconds(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    // The name may hold spaces: the fields are counted from its closing parenthesis.
    std::getline(stat, field, ')');
    unsigned long user = 0, system = 0;
    for (int i = 3; i <= 15 && stat >> field; ++i) {
        if (i == 14)
            user = std::stoul(field);
        if (i == 15)
            system = std::stoul(field);
    }
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

// The program on the test with its panel hidden, settled: a second of frames after the panel went.
bool startAlone(e2e::XvfbServer &server)
{
    std::optional<e2e::XvfbServer::WindowInfo> panel;
    if (!e2e::waitUntil([&] {
            for (const e2e::XvfbServer::WindowInfo &window : server.shownWindows())
                if (window.title == AppTitle && window.width == 345)
                    panel = window;
            return panel.has_value();
        }))
        return false;
    server.pressKey(panel->id, "Escape");
    std::this_thread::sleep_for(1500ms);
    return true;
}

// The refresh test's frames a second, read from its readout; 0 where it could not be read.
double measureRefresh(int w, int h)
{
    e2e::XvfbServer server(w, h);
    e2e::ProgramProcess program(server, {.arguments = {"--test", "refresh"}});
    if (!startAlone(server))
        return 0;
    const auto shownBefore = readoutValue(server, 2), missedBefore = readoutValue(server, 3);
    const auto started = std::chrono::steady_clock::now();
    const double cpuBefore = cpuSeconds(program.pid());
    std::this_thread::sleep_for(10s);
    const auto shownAfter = readoutValue(server, 2), missedAfter = readoutValue(server, 3);
    const double cpu = cpuSeconds(program.pid()) - cpuBefore;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!shownBefore || !shownAfter || !missedBefore || !missedAfter) {
        std::printf("refresh %dx%d: the readout could not be read\n", w, h);
        return 0;
    }
    // Each reading is a screenshot of its own, which takes a moment: the frames between them.
    const double frames = *shownAfter - *shownBefore;
    std::printf("refresh %4dx%-4d  %7.1f frames/s   %4.0f missed   %6.3f ms CPU/frame\n", w, h, frames / seconds,
                *missedAfter - *missedBefore, 1000 * cpu / frames);
    return frames / seconds;
}

// The motion test's CPU time a frame at the rate the refresh test measured at that size.
void measureMotion(int w, int h, double framesPerSecond)
{
    e2e::XvfbServer server(w, h);
    e2e::ProgramProcess program(server, {.arguments = {"--test", "motion"}});
    if (!startAlone(server) || framesPerSecond <= 0)
        return;
    const double cpuBefore = cpuSeconds(program.pid());
    std::this_thread::sleep_for(10s);
    const double cpu = cpuSeconds(program.pid()) - cpuBefore;
    std::printf("motion  %4dx%-4d  %6.3f ms CPU/frame\n", w, h, 1000 * cpu / (10 * framesPerSecond));
}

} // namespace

int main()
{
    std::printf("the paced tests over 10 s on Xvfb (Present, 60 Hz)\n");
    for (const auto &[w, h] : {std::pair{1920, 1080}, {3840, 2160}})
        measureMotion(w, h, measureRefresh(w, h));
    return 0;
}
