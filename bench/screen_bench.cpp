// The program as a user times it, on private Xvfb servers: start-up to the first complete
// colour-bar frame, a key on the display to the next pattern complete on the screen (a
// full-field test and the bars, and the two patterns that build up element by element), and
// the peak resident memory; beside it, in the same runs, the floors it is judged against: a
// minimal Qt window and a bare Xlib one. Each run starts the three in turn, so that the load of
// the machine weighs on all alike. Prints medians of several runs as a table, with the load.
#include "wayland_session.h"
#include "x_session.h"

#include "patterns/renderers/bars.h"
#include "patterns/pattern_choice.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace rastly;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Polled often, so that the poll does not hide what is measured.
template <typename Condition>
bool waitFor(Condition condition)
{
    return e2e::waitUntil(condition, std::chrono::seconds(10), std::chrono::microseconds(200));
}

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// A few pixels the panel never covers: the corners, and points along the bottom edge.
std::vector<std::pair<int, int>> probes(int w, int h)
{
    return {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 3, h - 1}, {2 * w / 3, h - 2}};
}

// Reads single pixels of the root window: the server answers only after it has finished
// the drawing requests that came before.
class PixelProbe {
public:
    explicit PixelProbe(const std::string &display) : m_display(XOpenDisplay(display.c_str())) {}
    ~PixelProbe()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    raster::Colour at(int x, int y) const
    {
        XImage *image = XGetImage(m_display, DefaultRootWindow(m_display), x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return raster::rgb(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
    }
    bool matches(const raster::Surface &expected, const std::vector<std::pair<int, int>> &points) const
    {
        return std::all_of(points.begin(), points.end(),
                           [&](const auto &p) { return at(p.first, p.second) == expected.pixel(p.first, p.second); });
    }

private:
    Display *m_display;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakResidentKb(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The id of a window the server shows that matches, once there is one.
template <typename Match>
std::optional<unsigned long> shownWindow(e2e::XvfbServer &server, Match match)
{
    std::optional<unsigned long> found;
    e2e::waitUntil([&] {
        for (const auto &win : server.shownWindows())
            if (match(win))
                found = win.id;
        return found.has_value();
    });
    return found;
}

// A window that covers the screen, as its start-up and a key to its full repaint measure it.
struct WindowTimes {
    std::vector<double> startUps, keys;
    long peakKb = 0;
};

struct Results {
    double startUp = 0, toBalance = 0, toBars = 0, toGrating = 0, toType = 0;
    long peakKb = 0, waylandPeakKb = -1;
    // The floors, in the same runs: their first frame and a key to their full repaint.
    double qtStartUp = 0, qtKey = 0, xlibStartUp = 0, xlibKey = 0;
    long qtPeakKb = 0, xlibPeakKb = 0;
};

// One run of a floor: a window that starts magenta and answers each key with a full repaint,
// white and black in turn.
void measureFloor(const char *binary, int w, int h, WindowTimes &times)
{
    raster::Surface magenta(w, h), white(w, h), black(w, h);
    magenta.filledBox({0, 0}, {float(w), float(h)}, raster::rgb(255, 0, 255));
    white.filledBox({0, 0}, {float(w), float(h)}, raster::White);
    black.filledBox({0, 0}, {float(w), float(h)}, raster::Black);
    const auto points = probes(w, h);
    e2e::XvfbServer server(w, h);
    PixelProbe probe(server.name());
    const auto started = Clock::now();
    e2e::ProgramProcess floor(server, {.binary = binary});
    waitFor([&] { return probe.matches(magenta, points); });
    times.startUps.push_back(msSince(started));
    const std::optional<unsigned long> window = shownWindow(server, [&](const auto &win) { return win.width == w; });
    for (int i = 0; i < 5; ++i)
        for (const raster::Surface *next : {&white, &black}) {
            std::this_thread::sleep_for(50ms);
            const auto pressed = Clock::now();
            server.pressKey(*window, "5");
            waitFor([&] { return probe.matches(*next, points); });
            times.keys.push_back(msSince(pressed));
        }
    times.peakKb = std::max(times.peakKb, peakResidentKb(floor.pid()));
}

struct ProgramTimes {
    std::vector<double> startUps, balance, toBars, toGrating, toType;
    long peakKb = 0;
};

// One run of the program.
void measureProgram(int w, int h, ProgramTimes &times)
{
    raster::Surface bars(w, h), white(w, h);
    patterns::renderBars(bars, {true, true, true, patterns::StartingBarOrder});
    white.filledBox({0, 0}, {float(w), float(h)}, raster::White);
    const auto points = probes(w, h);
    e2e::XvfbServer server(w, h);
    PixelProbe probe(server.name());
    const auto started = Clock::now();
    e2e::ProgramProcess program(server);
    waitFor([&] { return probe.matches(bars, points); });
    times.startUps.push_back(msSince(started));

    // Hide the panel, then the keys go to the display.
    const std::optional<unsigned long> panel =
        shownWindow(server, [&](const auto &win) { return win.title == AppTitle && win.width < w; });
    std::this_thread::sleep_for(100ms);
    server.pressKey(*panel, "Escape");
    e2e::waitUntil([&] { return server.shownWindows().size() == 1; });
    const std::optional<unsigned long> display = shownWindow(server, [&](const auto &win) { return win.width == w; });
    auto timeKey = [&](const char *key, const std::function<bool()> &done) {
        std::this_thread::sleep_for(50ms);
        const auto pressed = Clock::now();
        server.pressKey(*display, key);
        waitFor(done);
        return msSince(pressed);
    };
    for (int i = 0; i < 5; ++i) {
        times.balance.push_back(timeKey("5", [&] { return probe.matches(white, points); }));
        times.toBars.push_back(timeKey("8", [&] { return probe.matches(bars, points); }));
    }
    // The grating's last line, and the type field's last tile, at the bottom right.
    times.toGrating.push_back(timeKey("6", [&] {
        return probe.at(w - 1, ((h - 1) / 4) * 4) == raster::White &&
               probe.at(w - 1, h - 1) != bars.pixel(w - 1, h - 1);
    }));
    times.toType.push_back(timeKey("7", [&] {
        return probe.at(w - 1, h - 1) != raster::rgb(0, 0, 0) && probe.at(w - 1, h - 1) != bars.pixel(w - 1, h - 1);
    }));
    times.peakKb = std::max(times.peakKb, peakResidentKb(program.pid()));
}

Results measure(int w, int h, int runs)
{
    ProgramTimes program;
    WindowTimes qt, xlib;
    for (int run = 0; run < runs; ++run) {
        measureProgram(w, h, program);
        measureFloor(MINIMAL_WINDOW_BINARY, w, h, qt);
        measureFloor(BARE_XLIB_WINDOW_BINARY, w, h, xlib);
    }
    Results r;
    r.startUp = median(program.startUps);
    r.toBalance = median(program.balance);
    r.toBars = median(program.toBars);
    r.toGrating = median(program.toGrating);
    r.toType = median(program.toType);
    r.peakKb = program.peakKb;
    r.qtStartUp = median(qt.startUps);
    r.qtKey = median(qt.keys);
    r.qtPeakKb = qt.peakKb;
    r.xlibStartUp = median(xlib.startUps);
    r.xlibKey = median(xlib.keys);
    r.xlibPeakKb = xlib.peakKb;
    return r;
}

// The program's peak resident memory as a Wayland client of sway at the size, through its
// first picture and four switches of the pattern (the keys go to the panel, which has the
// focus); -1 where sway did not start or the picture did not come.
long waylandPeakKb(int w, int h)
{
    e2e::SwaySession sway(w, h, 1);
    if (!sway.isRunning() || !sway.startProgram())
        return -1;
    raster::Surface bars(w, h);
    patterns::renderBars(bars, {true, true, true, patterns::StartingBarOrder});
    const std::size_t corner = std::size_t(h - 1) * std::size_t(w) + std::size_t(w - 1);
    const bool shown = e2e::waitUntil(
        [&] {
            const std::vector<raster::Colour> shot = sway.screenshot();
            return shot.size() > corner && shot[corner] == bars.pixel(w - 1, h - 1);
        },
        std::chrono::seconds(20));
    if (!shown)
        return -1;
    for (const char *key : {"5", "8", "6", "7"}) {
        sway.pressKey(key);
        std::this_thread::sleep_for(300ms);
    }
    return peakResidentKb(sway.programPid());
}

// The machine's load, the 1-minute average of runnable tasks.
double loadAverage()
{
    std::ifstream file("/proc/loadavg");
    double load = -1;
    file >> load;
    return load;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::pair<int, int> sizes[] = {{1920, 1080}, {3840, 2160}};
    const double loadBefore = loadAverage();
    Results results[2];
    for (int i = 0; i < 2; ++i) {
        results[i] = measure(sizes[i].first, sizes[i].second, runs);
        results[i].waylandPeakKb = waylandPeakKb(sizes[i].first, sizes[i].second);
    }
    const double loadAfter = loadAverage();
    const std::string title = "on the screen (medians of " + std::to_string(runs) + " runs)";
    std::printf("\n%-46s %12s %12s\n", title.c_str(), "1920x1080", "3840x2160");
    auto row = [&](const char *name, auto value, const char *format) {
        std::printf("%-46s", name);
        for (const Results &r : results)
            std::printf(format, value(r));
        std::printf("\n");
    };
    const char *const ms = " %12.1f";
    const char *const ratio = " %12.2f";
    row(
        "start-up to the first colour-bar frame, ms", [](const Results &r) { return r.startUp; }, ms);
    row(
        "key to white balance (test 5) complete, ms", [](const Results &r) { return r.toBalance; }, ms);
    row(
        "key to colour bars (test 8) complete, ms", [](const Results &r) { return r.toBars; }, ms);
    row(
        "key to grating (test 6) complete, ms", [](const Results &r) { return r.toGrating; }, ms);
    row(
        "  ratio to a full-frame switch (test 5)", [](const Results &r) { return r.toGrating / r.toBalance; }, ratio);
    row(
        "key to type field (test 7) complete, ms", [](const Results &r) { return r.toType; }, ms);
    row(
        "  ratio to a full-frame switch (test 5)", [](const Results &r) { return r.toType / r.toBalance; }, ratio);
    row(
        "peak resident memory, MB", [](const Results &r) { return r.peakKb / 1024.0; }, ms);
    row(
        "  on Wayland (sway), MB", [](const Results &r) { return r.waylandPeakKb / 1024.0; }, ms);
    std::printf("\n%-46s %12s %12s\n", "a minimal Qt full-screen window, same runs", "1920x1080", "3840x2160");
    row(
        "start-up to its first frame, ms", [](const Results &r) { return r.qtStartUp; }, ms);
    row(
        "key to its full repaint, ms", [](const Results &r) { return r.qtKey; }, ms);
    row(
        "peak resident memory, MB", [](const Results &r) { return r.qtPeakKb / 1024.0; }, ms);
    std::printf("\n%-46s %12s %12s\n", "a bare Xlib full-screen window, same runs", "1920x1080", "3840x2160");
    row(
        "start-up to its first frame, ms", [](const Results &r) { return r.xlibStartUp; }, ms);
    row(
        "key to its full repaint, ms", [](const Results &r) { return r.xlibKey; }, ms);
    row(
        "peak resident memory, MB", [](const Results &r) { return r.xlibPeakKb / 1024.0; }, ms);
    std::printf("\n%-46s %12s %12s\n", "the program as a ratio to the Qt window", "1920x1080", "3840x2160");
    row(
        "start-up to the first frame", [](const Results &r) { return r.startUp / r.qtStartUp; }, ratio);
    row(
        "key to a full-field pattern (test 5)", [](const Results &r) { return r.toBalance / r.qtKey; }, ratio);
    row(
        "peak resident memory", [](const Results &r) { return double(r.peakKb) / r.qtPeakKb; }, ratio);
    std::printf("\nmachine load (1-minute average) %.2f before the runs, %.2f after\n", loadBefore, loadAfter);
    return 0;
}
