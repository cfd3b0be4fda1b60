// Pictures written to files by the real program, without a display, against the screen of the
// program started on the same test and given the same options with the pattern's keys.
#include "child_process.h"
#include "session_tools.h"
#include "screen_expectation.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rastly::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string AppTitle = "\u00B7 Rastly \u00B7";

// A folder of the test's own, removed at the end.
struct Folder {
    Folder()
    {
        // A writable array, because mkdtemp puts the folder's real name over the X characters in
        // place; the path then takes its own copy.
        char name[] = "/tmp/rastly-render-XXXXXX";
        path = mkdtemp(name);
    }
    ~Folder() { removeTree(path); }
    fs::path path;
};

// A file that cannot be opened gives an empty string, like an empty file. On a pipe the read goes
// on until the writer closes it, which the pipe test below relies on.
std::string contentsOf(const fs::path &file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Finished {
    // Stays -1 when the program has not ended within the time runWithoutDisplay allows. An end by
    // SIGKILL, signal 9, gives 137.
    int status = -1; // 128 + the signal when a signal ended it
    std::string output;
    std::string errors;
};

// Runs the program to its end with no display to open, in English. Its standard output is read
// from a file in the folder, or goes to outputTo when given (which is then neither read nor
// removed). A shell runs the commands in before first, in the process the program then becomes
// ("ulimit -f 40").
Finished runWithoutDisplay(const std::vector<std::string> &arguments, const fs::path &folder,
                           const fs::path &outputTo = {}, const std::string &before = {})
{
    // The name up to the equals sign is compared whole, so that LANG does not also take out names
    // that merely begin with it. LANGUAGE, LC_ALL and LC_MESSAGES have to go because they would
    // override the LANG set below, and QT_QPA_PLATFORM because it would choose Qt's platform from
    // outside.
    std::vector<std::string> env;
    for (const std::string &e : currentEnvironment()) {
        const std::string name = e.substr(0, e.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "LANGUAGE" &&
            name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG")
            env.push_back(e);
    }
    // The tests compare messages word for word, the system's own error texts among them, so the
    // language must be fixed.
    env.emplace_back("LANG=C.UTF-8");
    std::vector<std::string> argv{RASTLY_BINARY};
    // After sh -c and its script, the next argument becomes $0 and the rest "$@", so the arguments
    // reach the program without being split again. With exec the program keeps the shell's process
    // id, and waitpid below gets its status rather than a shell's.
    if (!before.empty())
        argv = {"sh", "-c", before + "; exec \"$0\" \"$@\"", RASTLY_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Both files lie in the caller's folder but are removed before the return, so a test can list
    // the folder and find only what the program left.
    const fs::path out = outputTo.empty() ? folder / "stdout" : outputTo, err = folder / "stderr";
    const int pid = spawn(
        argv, env,
        {.quiet = false, .closeFd = -1, .workingDirectory = {}, .errorFile = err.string(), .outputFile = out.string()});
    Finished finished;
    // With WNOHANG waitpid returns 0 while the program runs, so each look is short and the wait
    // can time out. The result of the wait is not needed: a status still at -1 tells of the
    // timeout.
    waitUntil(
        [&] {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) != pid)
                return false;
            finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        60s);
    // A target given by the caller may be a device: reading /dev/full would never come to an end,
    // and removing it would take the device away.
    if (outputTo.empty()) {
        finished.output = contentsOf(out);
        fs::remove(out);
    }
    finished.errors = contentsOf(err);
    fs::remove(err);
    return finished;
}

// Every pixel of a picture file, decided.
testing::ExpectedPicture pictureIn(const fs::path &file)
{
    // A file that does not load gives a null image and so a picture of 0 by 0, which the size
    // checks in the test turn into a failure.
    const QImage image(QString::fromStdString(file.string()));
    testing::ExpectedPicture picture(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // QImage::pixel gives a QRgb whatever format the PNG was loaded in, so no conversion
            // is needed first.
            const QRgb p = image.pixel(x, y);
            picture.set(x, y, raster::rgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return picture;
}

// A key typed on the pattern, and the options that --render gives the picture it leads to.
struct Step {
    const char *key;
    // The whole set of options, not just what this key adds: keys build on each other in the
    // running program, while each --render starts afresh. For the dots, h then b is matched by
    // high density and blue together.
    std::vector<std::string> options;
};

struct RenderCase {
    const char *name; // --render's test
    const char *test; // --test's: the name or the number
    std::vector<Step> steps;
};

void PrintTo(const RenderCase &c, std::ostream *os) { *os << c.name; }

// The same key can mean different things. For purity, g chooses green; for the scales, g after r
// adds green to red, so the option is yellow. Tests without steps compare only the picture at the
// start. Names and numbers are mixed in the second column so that --test is tried with both.
const RenderCase Cases[] = {
    {"purity", "purity", {{"g", {"--colour", "green"}}}},
    {"scales", "scales", {{"r", {"--colour", "red"}}, {"g", {"--colour", "yellow"}}}},
    {"dots", "2", {{"h", {"--density", "high"}}, {"b", {"--density", "high", "--colour", "blue"}}}},
    {"lines", "lines", {{"l", {"--density", "low"}}, {"r", {"--density", "low", "--colour", "red"}}}},
    {"circles", "4", {{"h", {"--detail", "high"}}}},
    {"balance", "5", {{"l", {"--level", "1/3"}}}},
    {"grating", "grating", {{"h", {"--vertical"}}, {"m", {"--vertical", "--width", "1"}}}},
    {"type", "7", {{"h", {"--invert"}}}},
    {"bars",
     "bars",
     {{"h", {"--horizontal"}},
      {"l", {"--horizontal", "--separators", "white"}},
      {"x", {"--horizontal", "--separators", "white", "--shift", "1"}}}},
    {"studio", "studio", {}},
    {"gamma", "gamma", {}},
};

struct Size {
    // In device pixels, so the scale factor changes neither the size of the server's screen nor
    // the --size given to --render.
    int width, height;
    int scale = 1; // the desktop's scale factor
};

std::string nameOf(const Size &s)
{
    // The suffix is fixed text and stands for a factor of 2, the only one above 1 in the suite.
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (s.scale > 1 ? "_scale_2" : "");
}

void PrintTo(const Size &s, std::ostream *os) { *os << nameOf(s); }

class RenderedPicture : public ::testing::TestWithParam<std::tuple<RenderCase, Size>> {};

// All pictures are rendered first, one run of the program each; then a single program on a real
// screen is taken through the same states by keys. Picture 0 belongs to the start and picture i +
// 1 to step i.
TEST_P(RenderedPicture, IsTheScreenOfTheProgramStartedOnTheTestWithTheSameOptions)
{
    const auto &[c, size] = GetParam();
    const int w = size.width, h = size.height;
    const std::string sizeArgument = std::to_string(w) + "x" + std::to_string(h);
    Folder folder;
    // The start, then each step's picture.
    std::vector<testing::ExpectedPicture> pictures;
    // Begins with one empty list, the options of the start, so that the indexes of options and
    // pictures agree.
    std::vector<std::vector<std::string>> options{{}};
    for (const Step &step : c.steps)
        options.push_back(step.options);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const fs::path file = folder.path / ("picture" + std::to_string(i) + ".png");
        std::vector<std::string> arguments{"--render", c.name};
        arguments.insert(arguments.end(), options[i].begin(), options[i].end());
        arguments.insert(arguments.end(), {"--size", sizeArgument, "--output", file.string()});
        const Finished render = runWithoutDisplay(arguments, folder.path);
        // Stops the test here, as there would be no picture to compare; the check for an empty
        // error output only records a failure and lets the rest run.
        ASSERT_EQ(render.status, 0) << render.errors;
        EXPECT_EQ(render.errors, "");
        pictures.push_back(pictureIn(file));
        ASSERT_EQ(pictures.back().width(), w);
        ASSERT_EQ(pictures.back().height(), h);
    }

    XvfbServer server(w, h);
    ASSERT_TRUE(server.isRunning());
    ProgramStart start{.arguments = {"--test", c.test}};
    if (size.scale > 1)
        start.environment["QT_SCALE_FACTOR"] = std::to_string(size.scale);
    ProgramProcess program(server, start);
    // The factor is a whole number here, so the width is exactly 345 or 690 and needs no
    // tolerance. None of the screens has either width, so the pattern's window cannot be taken for
    // the panel.
    const int panelWidth = 345 * size.scale;
    std::optional<XvfbServer::WindowInfo> panel;
    ASSERT_TRUE(waitUntil([&] {
        for (const XvfbServer::WindowInfo &window : server.shownWindows())
            if (window.title == AppTitle && window.width == panelWidth)
                panel = window;
        return panel.has_value();
    }));
    // The panel still covers part of the pattern, so its place is left out until it is hidden.
    EXPECT_TRUE(screenShows(server, outside(pictures[0], *panel))) << "started on the test";
    server.pressKey(panel->id, "Escape");
    unsigned long display = 0;
    // Both things must hold in the same look at the windows: no window of the panel's width is
    // left, and one fills the screen. The id is set back to 0 at each look, so one found earlier
    // is not kept.
    ASSERT_TRUE(waitUntil([&] {
        display = 0;
        const auto windows = server.shownWindows();
        for (const XvfbServer::WindowInfo &window : windows)
            if (window.width == panelWidth)
                return false;
        for (const XvfbServer::WindowInfo &window : windows)
            if (window.width == w && window.height == h)
                display = window.id;
        return display != 0;
    })) << "Esc did not hide the panel";
    // Compared whole, which includes the place the panel covered, and before the first key is
    // sent.
    ASSERT_TRUE(screenShows(server, pictures[0])) << "with the panel hidden";
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // The keys go to the window found above, and each picture is waited for before the next
        // key, because the next one builds on it.
        server.pressKey(display, c.steps[i].key);
        ASSERT_TRUE(screenShows(server, pictures[i + 1])) << "after the key " << c.steps[i].key;
    }
}

// Eleven cases at four sizes make 44 tests. The last two sizes have the same pixels and expect the
// same pictures, whether the desktop is scaled or not.
INSTANTIATE_TEST_SUITE_P(
    EveryTest, RenderedPicture,
    ::testing::Combine(::testing::ValuesIn(Cases),
                       // The device pixels of a desktop at twice the scale too.
                       ::testing::Values(Size{640, 480}, Size{1920, 1080}, Size{1023, 767}, Size{1023, 767, 2})),
    [](const auto &info) { return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param)); });

TEST(RenderCommand, WrongArgumentsEndWithStatusTwoAndOneLineAndWriteNothing)
{
    Folder folder;
    // A folder under a picture's name serves two ends: it is an output that cannot be written as a
    // file, and it is the one entry that must be left after every run.
    fs::create_directory(folder.path / "taken.png");
    const std::string file = (folder.path / "x.png").string();
    // The text is searched for within the message, so it may be just a part, as for paths in the
    // test's folder, whose name differs from run to run.
    const struct {
        std::vector<std::string> arguments;
        const char *said;
    } cases[] = {
        {{"--render", "zebra", "--size", "640x480", "--output", file}, "there is no test \"zebra\""},
        {{"--render", "refresh", "--size", "640x480", "--output", file},
         "refresh changes at every refresh of the screen: it has no picture for a file"},
        {{"--render", "motion", "--size", "640x480", "--output", file},
         "motion changes at every refresh of the screen: it has no picture for a file"},
        {{"--render", "dots", "--shine", "--size", "640x480", "--output", file}, "\"--shine\" is not an option"},
        {{"--render", "dots", "--colour", "--size", "640x480", "--output", file}, "--colour needs a value"},
        {{"--render", "dots", "--size", "0x0", "--output", file}, "the size \"0x0\" is not WIDTHxHEIGHT"},
        {{"--render", "dots", "--size", "16385x16384", "--output", file}, "the size \"16385x16384\""},
        {{"--render", "dots", "--size", "640x480"}, "--render needs --output FILE"},
        {{"--render", "dots", "--size", "640x480", "--output", (folder.path / "taken.png").string()},
         "cannot write \""},
        {{"--render", "dots", "--size", "640x480", "--output", (folder.path / "no" / "x.png").string()},
         "cannot write \""},
        {{"--render-all", "--size", "640x480", "--output-dir", (folder.path / "taken.png" / "x").string(), "--invert"},
         "\"--invert\" is not an option of --render-all"},
    };
    for (const auto &c : cases) {
        const Finished finished = runWithoutDisplay(c.arguments, folder.path);
        EXPECT_EQ(finished.status, 2) << c.said;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the prefix.
        EXPECT_EQ(finished.errors.rfind("rastly: ", 0), 0u) << finished.errors;
        EXPECT_NE(finished.errors.find(c.said), std::string::npos) << finished.errors;
        EXPECT_EQ(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1) << finished.errors;
        EXPECT_EQ(finished.output, "");
        std::vector<std::string> left;
        // Goes into subfolders, so that something made inside taken.png would show as well.
        for (const auto &entry : fs::recursive_directory_iterator(folder.path))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"taken.png"}) << c.said;
    }
}

TEST(RenderCommand, AMinusForTheFileIsStandardOutput)
{
    Folder folder;
    // Ends with --output, so whatever withOutput appends becomes that option's value.
    const std::vector<std::string> picture{"--render", "circles", "--detail", "high", "--size", "64x48", "--output"};
    auto withOutput = [&](const std::string &output) {
        std::vector<std::string> arguments = picture;
        arguments.push_back(output);
        return arguments;
    };
    const fs::path file = folder.path / "circles.png";
    ASSERT_EQ(runWithoutDisplay(withOutput(file.string()), folder.path).status, 0);
    const Finished piped = runWithoutDisplay(withOutput("-"), folder.path);
    EXPECT_EQ(piped.status, 0) << piped.errors;
    EXPECT_EQ(piped.errors, "");
    // Byte for byte, so a stray message on standard output would fail this as surely as a damaged
    // picture.
    EXPECT_EQ(piped.output, contentsOf(file)) << "the PNG and nothing else";
    EXPECT_FALSE(fs::exists("-")) << "no file named \"-\"";

    // Every write to /dev/full fails with ENOSPC, which stands in for a full disk without filling
    // one.
    const Finished full = runWithoutDisplay(withOutput("-"), folder.path, "/dev/full");
    EXPECT_EQ(full.status, 2);
    EXPECT_EQ(full.errors, "rastly: cannot write to standard output: No space left on device\n");
}

// Every entry of the folder, by name.
std::vector<std::string> entriesOf(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no set order, so they are sorted to compare with a
    // list. Names that begin with a dot are included, which is how leftover temporary files come
    // to light.
    std::sort(names.begin(), names.end());
    return names;
}

// A file-size limit of 20 KB (with its signal ignored, so that the write fails with EFBIG as on
// a full disk) stops the write part-way.
const std::string FileSizeLimit = "trap '' XFSZ; ulimit -f 40";

TEST(RenderCommand, AWriteThatFailsPartWayLeavesNoFileAndSaysWhy)
{
    Folder folder;
    // The picture has to take more than 20480 bytes as a PNG for the limit to be met, hence the
    // high detail at full size.
    const fs::path file = folder.path / "c.png";
    const Finished one =
        runWithoutDisplay({"--render", "circles", "--detail", "high", "--size", "1920x1080", "--output", file.string()},
                          folder.path, {}, FileSizeLimit);
    EXPECT_EQ(one.status, 2);
    EXPECT_EQ(one.errors, "rastly: cannot write \"" + file.string() + "\": File too large\n");
    EXPECT_EQ(entriesOf(folder.path), std::vector<std::string>{}) << "a file or a temporary file left";

    // Every combination: the files before the one that failed are whole, that one is not there.
    const fs::path stick = folder.path / "stick";
    const Finished all = runWithoutDisplay({"--render-all", "--size", "1920x1080", "--output-dir", stick.string()},
                                           folder.path, {}, FileSizeLimit);
    EXPECT_EQ(all.status, 2);
    EXPECT_EQ(std::count(all.errors.begin(), all.errors.end(), '\n'), 1) << all.errors;
    EXPECT_NE(all.errors.find("\": File too large"), std::string::npos) << all.errors;
    const std::vector<std::string> written = entriesOf(stick);
    EXPECT_FALSE(written.empty()) << "the small pictures before it";
    for (const std::string &name : written) {
        // Finding nothing at position 0 means that the name does not begin with a dot.
        EXPECT_EQ(name.rfind(".", 0), std::string::npos) << "a temporary file left: " << name;
        EXPECT_EQ(QImage(QString::fromStdString((stick / name).string())).size(), QSize(1920, 1080)) << name;
        // The message names the file that failed, so no name in the folder may occur in it.
        EXPECT_EQ(all.errors.find(name), std::string::npos) << "the failed file " << name << " is there";
    }
}

TEST(RenderCommand, AFileIsReplacedWholeAPipeOrDeviceWrittenToAndALinkFollowedOnlyWhereItMayBe)
{
    Folder folder;
    const std::vector<std::string> picture{"--render", "dots", "--size", "64x48", "--output"};
    auto renderTo = [&](const fs::path &output) {
        std::vector<std::string> arguments = picture;
        arguments.push_back(output.string());
        return runWithoutDisplay(arguments, folder.path);
    };
    // Its bytes are the measure for the outputs below, since the same options must give the same
    // PNG.
    const fs::path reference = folder.path / "reference.png";
    ASSERT_EQ(renderTo(reference).status, 0);
    const std::string png = contentsOf(reference);

    // A name of the longest length a name can have.
    const fs::path longest = folder.path / (std::string(251, 'n') + ".png");
    const Finished named = renderTo(longest);
    EXPECT_EQ(named.status, 0) << named.errors;
    EXPECT_EQ(contentsOf(longest), png);

    // A pipe is written to, not replaced.
    const fs::path pipe = folder.path / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::string piped;
    // Opening a pipe to read waits for a writer and the other way round, so the reader needs a
    // thread of its own while the program runs. It is joined before its string is looked at.
    std::thread reader([&] { piped = contentsOf(pipe); });
    const Finished toPipe = renderTo(pipe);
    reader.join();
    EXPECT_EQ(toPipe.status, 0) << toPipe.errors;
    EXPECT_EQ(piped, png);
    // Had the program put a new file in its place by renaming, this would be a regular file.
    EXPECT_TRUE(fs::is_fifo(pipe));
    // And so is a device.
    EXPECT_EQ(renderTo("/dev/null").status, 0);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A link to nothing is refused, and nothing is made where it points.
    const fs::path dangling = folder.path / "dangling.png";
    fs::create_symlink(folder.path / "nowhere", dangling);
    const Finished toNothing = renderTo(dangling);
    EXPECT_EQ(toNothing.status, 2);
    EXPECT_EQ(toNothing.errors, "rastly: cannot write \"" + dangling.string() + "\": it is a link to nothing\n");
    EXPECT_FALSE(fs::exists(folder.path / "nowhere"));

    // A link of the user's own is followed: its file takes the picture, the link stays.
    const fs::path own = folder.path / "own.png", ownTarget = folder.path / "target.png";
    // The stream is a temporary and closes at the end of the statement, so the old text is in the
    // file before the program runs.
    std::ofstream(ownTarget) << "old";
    fs::create_symlink(ownTarget, own);
    EXPECT_EQ(renderTo(own).status, 0);
    // Looks at the link itself rather than its target, so a link replaced by a regular file is
    // noticed.
    EXPECT_TRUE(fs::is_symlink(own));
    EXPECT_EQ(contentsOf(ownTarget), png);

    // In a shared folder that only owners may delete from, another user's link is not followed.
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's link needs root to make";
    const fs::path shared = folder.path / "shared";
    fs::create_directory(shared);
    // Mode 01777 is that of /tmp: everybody may create entries, and the sticky bit lets only
    // owners remove them. It is set after the folder is made because the umask would cut it down
    // at creation.
    fs::permissions(shared, fs::perms(01777));
    const fs::path guarded = folder.path / "guarded";
    std::ofstream(guarded) << "root's own";
    fs::permissions(guarded, fs::perms(0600));
    const fs::path planted = shared / "c.png";
    fs::create_symlink(guarded, planted);
    // lchown changes the owner of the link and not of the file it points to, so a link of user
    // 65534 now leads to a file of root's.
    ASSERT_EQ(lchown(planted.c_str(), 65534, 65534), 0);
    const Finished toPlanted = renderTo(planted);
    EXPECT_EQ(toPlanted.status, 2);
    EXPECT_NE(toPlanted.errors.find("another user"), std::string::npos) << toPlanted.errors;
    // As root the program could write to this file in spite of its mode 0600, so the old text
    // shows that the link was refused and not merely that access failed.
    EXPECT_EQ(contentsOf(guarded), "root's own");
}

TEST(RenderCommand, WritesEveryCombinationForAStick)
{
    Folder folder;
    // Two levels that do not exist yet, so the program has to make both.
    const fs::path stick = folder.path / "stick" / "patterns";
    const Finished finished =
        runWithoutDisplay({"--render-all", "--size", "64x48", "--output-dir", stick.string()}, folder.path);
    ASSERT_EQ(finished.status, 0) << finished.errors;
    EXPECT_EQ(finished.errors, "");
    // 3 purity colours; 7 scale colours; dots and lines: 3 densities by 7 colours each; 3
    // circle details; 3 balance levels; 2 directions by 2 widths of the grating; the type
    // inverted or not; 2 directions by 3 separators by 6 shifts of the bars; the studio chart;
    // the gamma chart. (The refresh and motion tests have frames, no picture.)
    constexpr std::size_t Combinations = 3 + 7 + 21 + 21 + 3 + 3 + 4 + 2 + 36 + 1 + 1;
    std::size_t files = 0;
    for (const auto &entry : fs::directory_iterator(stick)) {
        ++files;
        // Also fails on a temporary file left behind under a name without this ending.
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_EQ(QImage(QString::fromStdString(entry.path().string())).size(), QSize(64, 48)) << entry.path();
    }
    EXPECT_EQ(files, Combinations);
    EXPECT_TRUE(fs::exists(stick / "5-balance-two-thirds.png"));
    // The standard light grey, as the display shows it.
    EXPECT_EQ(pictureIn(stick / "5-balance-two-thirds.png").at(63, 47), raster::rgb(192, 192, 192));
}

TEST(TerminalCommands, HelpAndVersionPrintAndEndWithoutADisplay)
{
    Folder folder;
    const Finished help = runWithoutDisplay({"--help"}, folder.path);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    // Parts of the help are looked for, not its whole text, so other lines may change freely. The
    // balance line ends with its line break, so nothing may follow the last level.
    for (const char *line : {"rastly --render TEST [OPTIONS] --size WIDTHxHEIGHT --output FILE",
                             "rastly --render-all --size WIDTHxHEIGHT --output-dir FOLDER", "--test TEST",
                             "  balance (5)   --level white|2/3|1/3\n"})
        EXPECT_NE(help.output.find(line), std::string::npos) << line;
    // The further argument must change nothing: the output is compared whole and has to be the
    // version line alone.
    const Finished version = runWithoutDisplay({"--version", "/auto"}, folder.path);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "rastly 2.0\n");
    EXPECT_EQ(version.errors, "");
}

} // namespace
} // namespace rastly::e2e
