// The pictures the command line writes to files: its names of the tests and options, the
// pictures they give, and the files themselves.
#include "app/program.h"
#include "app/render_arguments.h"
#include "app/render_command.h"
#include "patterns/pattern_description.h"
#include "patterns/pattern_names.h"
#include "raster/picture_file.h"
#include "resources/readability_tile.h"
#include "support/gamma_oracle.h"
#include "support/program_directory.h"
#include "support/user_choices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace rastly {
namespace {

using raster::rgb;
using testing::ExpectedPicture;

// The size written as "640x480" in renderLine has to match these, since the expected pictures are
// built from them.
constexpr int W = 640, H = 480;

QStringList commandLine(std::initializer_list<const char *> arguments)
{
    // The first element is the program's name, as in argv; the arguments proper start at index 1.
    QStringList list{QStringLiteral("rastly")};
    for (const char *argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

// "--render" and the test's own arguments, then the size and the file.
QStringList renderLine(const QStringList &testArguments)
{
    return commandLine({"--render"}) + testArguments +
           QStringList{QStringLiteral("--size"), QStringLiteral("640x480"), QStringLiteral("--output"),
                       QStringLiteral("f.png")};
}

// Draws a choice on a new surface through renderPattern, with no window or panel involved. The
// tests below take this as the picture that a file, or the display, must match.
raster::Surface rendered(const patterns::PatternChoice &choice, int w = W, int h = H)
{
    raster::Surface surface(w, h);
    patterns::renderPattern(surface, choice, resources::readabilityTile());
    return surface;
}

std::array<int, 6> shifted(std::array<int, 6> order, int times)
{
    // Rotating through reverse iterators moves the last element to the front: 1 2 3 4 5 6 becomes
    // 6 1 2 3 4 5, and after five turns 2 3 4 5 6 1. Zero times returns the order as it was.
    while (times-- > 0)
        std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
    return order;
}

TEST(RenderArguments, NameTheTestsAndTheirOptionsAsThePanelDoes)
{
    using testing::StartingBarOrder;
    // Rows that leave an option out pin its default: plain "dots" is medium and white, "grating"
    // is horizontal with two-pixel lines. Others give a test by its number, or a value after an
    // equals sign, which must mean the same as the name or a separate word.
    const struct {
        QStringList test; // after --render
        ExpectedPicture picture;
    } cases[] = {
        {{"purity"}, testing::expectedPurityField(W, H, 1)},
        {{"1", "--colour", "blue"}, testing::expectedPurityField(W, H, 3)},
        {{"scales"}, testing::expectedColourScales(W, H, raster::White)},
        {{"scales", "--colour=yellow"}, testing::expectedColourScales(W, H, rgb(255, 255, 0))},
        {{"dots"}, testing::expectedDotGrid(W, H, 2, raster::White)},
        {{"2", "--density", "high", "--colour", "magenta"}, testing::expectedDotGrid(W, H, 1, rgb(255, 0, 255))},
        {{"lines", "--colour", "cyan", "--density", "low"}, testing::expectedLineGrid(W, H, 3, rgb(0, 255, 255))},
        {{"circles", "--detail", "high"}, testing::expectedAspectCircles(W, H, 1)},
        {{"4"}, testing::expectedAspectCircles(W, H, 2)},
        {{"balance"}, testing::expectedWhiteBalance(W, H, 1)},
        {{"5", "--level", "2/3"}, testing::expectedWhiteBalance(W, H, 2)},
        {{"balance", "--level=1/3"}, testing::expectedWhiteBalance(W, H, 3)},
        {{"grating"}, testing::expectedGrating(W, H, false, false)},
        {{"6", "--vertical", "--width", "1"}, testing::expectedGrating(W, H, true, true)},
        {{"grating", "--horizontal", "--width", "2"}, testing::expectedGrating(W, H, false, false)},
        {{"type"}, testing::expectedTypeField(W, H, false)},
        {{"7", "--invert"}, testing::expectedTypeField(W, H, true)},
        {{"bars"}, testing::expectedColourBars(W, H, true, true, true, StartingBarOrder)},
        {{"8", "--horizontal", "--separators", "white", "--shift", "1"},
         testing::expectedColourBars(W, H, false, true, false, shifted(StartingBarOrder, 1))},
        {{"bars", "--separators", "none", "--shift=5", "--vertical"},
         testing::expectedColourBars(W, H, true, false, true, shifted(StartingBarOrder, 5))},
        {{"studio"}, testing::expectedStudioChart(W, H)},
        {{"9"}, testing::expectedStudioChart(W, H)},
        {{"gamma"}, testing::expectedGamma(W, H)},
    };
    for (const auto &c : cases) {
        const app::RenderArguments arguments = app::readRenderArguments(renderLine(c.test));
        const std::string what = c.test.join(QLatin1Char(' ')).toStdString();
        // Stops at a refused line, whose choice would say nothing about the options. The strings
        // are converted because GoogleTest prints std::string as text.
        ASSERT_EQ(arguments.error.toStdString(), "") << what;
        EXPECT_FALSE(arguments.request.all);
        EXPECT_EQ(arguments.request.size, QSize(W, H));
        EXPECT_EQ(arguments.request.output, QStringLiteral("f.png"));
        // Compares the pictures and not the fields of the choice, so an option that is read but
        // never reaches the renderer fails too.
        EXPECT_EQ(c.picture.differences(rendered(arguments.request.choice)), "") << what;
    }
}

TEST(RenderArguments, StandInAnyOrderWithTheirValuesAfterAnEqualsSign)
{
    // The test comes last here, so the colour has to be accepted before it is known which options
    // apply. The size takes the smallest and the largest side at once.
    const app::RenderArguments arguments = app::readRenderArguments(
        commandLine({"--output=out/x.png", "--colour", "red", "--size=1x16384", "--render=dots"}));
    ASSERT_EQ(arguments.error.toStdString(), "");
    EXPECT_EQ(arguments.request.size, QSize(1, 16384));
    EXPECT_EQ(arguments.request.output, QStringLiteral("out/x.png"));
    EXPECT_EQ(arguments.request.choice.dots.colour.colour(), rgb(255, 0, 0));

    // With --render-all the same output field holds the folder instead of a file name.
    const app::RenderArguments all =
        app::readRenderArguments(commandLine({"--render-all", "--output-dir", "stick", "--size", "1920x1080"}));
    ASSERT_EQ(all.error.toStdString(), "");
    EXPECT_TRUE(all.request.all);
    EXPECT_EQ(all.request.size, QSize(1920, 1080));
    EXPECT_EQ(all.request.output, QStringLiteral("stick"));
}

TEST(RenderArguments, AnythingWrongIsOneLineSayingWhat)
{
    // The rows hold to exact rules: names are case-sensitive ("Dots" is refused), and a word that
    // is itself an option does not serve as a value, so "--colour --size 640x480" lacks its
    // colour. An empty value after an equals sign counts as missing, and a repeated option is
    // refused even when both values agree.
    const struct {
        std::initializer_list<const char *> arguments;
        const char *said; // a part of the message
    } cases[] = {
        {{"--render"},
         "--render needs a test: purity, scales, dots, lines, circles, balance, grating, type, bars, studio"},
        {{"--render", "--size", "640x480", "--output", "f.png"}, "--render needs a test"},
        {{"--render", "colourbars", "--size", "640x480", "--output", "f.png"}, "there is no test \"colourbars\""},
        {{"--render", "0", "--size", "640x480", "--output", "f.png"}, "there is no test \"0\""},
        {{"--render", "10", "--size", "640x480", "--output", "f.png"}, "there is no test \"10\""},
        {{"--render", "Dots", "--size", "640x480", "--output", "f.png"}, "there is no test \"Dots\""},
        {{"--render", "dots", "--render", "lines"}, "--render is given twice"},
        {{"--render", "dots", "--render-all"}, "--render and --render-all cannot be given together"},
        {{"--render", "dots", "--level", "white"},
         "\"--level\" is not an option of --render dots, which takes "
         "--size, --output, --density high|medium|low, --colour white|"},
        {{"--render", "studio", "--invert"},
         "\"--invert\" is not an option of --render studio, which takes --size, --output"},
        {{"--render", "lines", "--active"}, "\"--active\" is not an option of --render lines"},
        {{"--render", "dots", "/auto"}, "\"/auto\" is not an option of --render dots"},
        {{"--render", "dots", "--output-dir", "d"}, "\"--output-dir\" is not an option of --render dots"},
        {{"--render", "dots", "--size", "640x480", "--output", "f.png", "--colour"},
         "--colour needs a value: --colour white|red"},
        {{"--render", "dots", "--colour", "--size", "640x480"}, "--colour needs a value"},
        {{"--render", "dots", "--colour", "pink"},
         "--colour does not take \"pink\": give --colour white|red|green|blue|yellow|magenta|cyan"},
        {{"--render", "purity", "--colour", "yellow"},
         "--colour does not take \"yellow\": give --colour red|green|blue"},
        {{"--render", "balance", "--level", "2/4"}, "--level does not take \"2/4\""},
        {{"--render", "dots", "--colour", "red", "--colour", "red"}, "--colour is given twice"},
        {{"--render", "bars", "--vertical", "--horizontal"},
         "--vertical and --horizontal set the same option: give one of them"},
        {{"--render", "type", "--invert=yes"}, "--invert takes no value"},
        {{"--render", "dots", "--output", "f.png"}, "--render needs --size WIDTHxHEIGHT"},
        {{"--render", "dots", "--size", "640x480"}, "--render needs --output FILE"},
        {{"--render", "dots", "--size", "640x480", "--output"}, "--output needs a file name"},
        {{"--render", "dots", "--size", "640x480", "--output="}, "--output needs a file name"},
        {{"--render", "dots", "--size"}, "--size needs a size, WIDTHxHEIGHT"},
        {{"--render", "dots", "--size", "640x480", "--size", "800x600"}, "--size is given twice"},
        {{"--render", "dots", "--size", "0x480"}, "the size \"0x480\" is not WIDTHxHEIGHT from 1x1 to 16384x16384"},
        {{"--render-all", "--size", "640x480"}, "--render-all needs --output-dir FOLDER"},
        {{"--render-all", "--output-dir", "d"}, "--render-all needs --size WIDTHxHEIGHT"},
        {{"--render-all", "--size", "640x480", "--output", "f.png"},
         "\"--output\" is not an option of --render-all, which takes --size and --output-dir"},
        {{"--render-all", "--colour", "red"}, "\"--colour\" is not an option of --render-all"},
        {{"--render-all=yes"}, "--render-all takes no value"},
    };
    for (const auto &c : cases) {
        const QString error = app::readRenderArguments(commandLine(c.arguments)).error;
        const std::string what = commandLine(c.arguments).join(QLatin1Char(' ')).toStdString();
        // Looks for a part of the message, so a row may quote just the start of a long list of
        // options.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.said))) << what << "\n  said: " << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1Char('\n'))) << what;
    }
}

TEST(RenderArguments, SizesRunFromOneByOneToTheLargestSide)
{
    // A default QSize is invalid, -1 by -1, and that is also what a refused text returns. The
    // whole text must be digits, a small x and digits: signs, spaces and line ends are refused and
    // not trimmed, and 99999999999, too large for an int, must not wrap round into the range.
    const struct {
        const char *text;
        QSize size; // invalid: refused
    } cases[] = {
        {"640x480", {640, 480}},
        {"1x1", {1, 1}},
        {"16384x16384", {16384, 16384}},
        {"1023x767", {1023, 767}},
        {"0x480", {}},
        {"640x0", {}},
        {"16385x480", {}},
        {"640x16385", {}},
        {"99999999999x1", {}},
        {"640", {}},
        {"640x", {}},
        {"x480", {}},
        {"-640x480", {}},
        {"+640x480", {}},
        {"640x480x2", {}},
        {" 640x480", {}},
        {"640 x 480", {}},
        {"640X480", {}},
        {"6.5x480", {}},
        {"10x10\n", {}},
        {"10x10\r\n", {}},
        {"\n10x10", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::pictureSizeOf(QString::fromLatin1(c.text)), c.size) << c.text;
}

TEST(PatternCombinations, AreEveryValueOfEveryPanelOptionEachWithAPictureOfItsOwn)
{
    // Each test's options as the panel offers them: 3 colours, or 7 colour mixes; 3 densities,
    // details or levels; 2 directions and 2 widths; inverted or not; 2 directions, 3 kinds of
    // separator and 6 places of the first colour.
    const std::map<QString, std::size_t> combinations{
        {"purity", 3},      {"scales", 7}, {"dots", 3 * 7},     {"lines", 3 * 7}, {"circles", 3}, {"balance", 3},
        {"grating", 2 * 2}, {"type", 2},   {"bars", 2 * 3 * 6}, {"studio", 1},    {"gamma", 1}};
    // Comparing whole maps catches a test that is missing or extra as well as a wrong count. The
    // expected counts add up to 102 combinations, 36 of them bars.
    std::map<QString, std::size_t> counted;
    std::set<QString> fileNames;
    // The pixels themselves are the set's elements, so inserting a picture a second time fails.
    // Pictures are compared within one test number only; different tests may look alike.
    std::map<int, std::set<std::vector<std::uint32_t>>> pictures; // by test
    for (const patterns::PatternCombination &combination : patterns::allPatternCombinations()) {
        ++counted[combination.name->name];
        const QString fileName = combination.fileName();
        // Names have to be unique because all the files go into one folder, where a repeated name
        // would overwrite an earlier picture.
        EXPECT_TRUE(fileNames.insert(fileName).second) << "twice: " << fileName.toStdString();
        EXPECT_TRUE(fileName.startsWith(
            QStringLiteral("%1-%2").arg(patterns::numberOf(combination.name->pattern)).arg(combination.name->name)))
            << fileName.toStdString();
        const raster::Surface picture = rendered(combination.choice(), 320, 240);
        // Reads 320 * 240 values in one run from the first row, which relies on the rows following
        // each other without padding.
        const std::uint32_t *bits = picture.scanLine(0);
        EXPECT_TRUE(pictures[patterns::numberOf(combination.name->pattern)].insert({bits, bits + 320 * 240}).second)
            << fileName.toStdString() << " draws the picture of another combination";
    }
    EXPECT_EQ(counted, combinations);
    // Spot checks of the wording of the names, which the prefix check above leaves open.
    EXPECT_TRUE(fileNames.count(QStringLiteral("2-dots-high-density-red.png")));
    EXPECT_TRUE(fileNames.count(QStringLiteral("5-balance-two-thirds.png")));
    EXPECT_TRUE(fileNames.count(QStringLiteral("6-grating-vertical-1-pixel-lines.png")));
    EXPECT_TRUE(fileNames.count(QStringLiteral("7-type-white-on-black.png")));
    EXPECT_TRUE(fileNames.count(QStringLiteral("8-bars-horizontal-no-separators-shift-3.png")));
    EXPECT_TRUE(fileNames.count(QStringLiteral("9-studio.png")));
}

// The chunks of a PNG file, by their types, in order.
std::vector<std::string> chunksOf(const QByteArray &png)
{
    std::vector<std::string> chunks;
    // Skips the 8-byte PNG signature. The condition leaves room for a length and a type, so a
    // cut-off file ends the loop before anything is read past its end.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        chunks.emplace_back(png.constData() + at + 4, 4);
        // A chunk is its data plus 12 bytes: 4 each for length, type and checksum. The IHDR chunk
        // holds 13 bytes, so the one after it starts at 8 + 12 + 13 = 33.
        at += 12 + qsizetype(length);
    }
    return chunks;
}

TEST(PictureFile, HoldsTheSurfacesPixelsAsTheyAreInEightBitsAChannel)
{
    raster::Surface surface(5, 3);
    // Uneven values such as 1, 2, 3 and 254, 253, 252 show swapped channels or a conversion off by
    // one, which pure colours and white could hide.
    const raster::Colour colours[] = {rgb(255, 0, 0),     rgb(0, 255, 0), rgb(0, 0, 255),  rgb(1, 2, 3),
                                      rgb(254, 253, 252), raster::White,  rgb(128, 64, 32)};
    // Fills the surface row by row, starting the seven colours again as needed: i = 7 is column 2
    // of row 1 and gets the first colour.
    for (int i = 0; i < 15; ++i)
        surface.setPixel({float(i % 5), float(i / 5)}, colours[i % 7]);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.png"));
    ASSERT_EQ(raster::writePictureFile(surface, path).toStdString(), "");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    // The signature and the IHDR chunk take 33 bytes, so the fixed offsets read below exist.
    // IHDR's data starts at 16: width and height fill 8 bytes, then come the bit depth at 24 and
    // the colour type at 25.
    ASSERT_GE(png.size(), 8 + 25);
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(int(png[24]), 8) << "bits a channel";
    EXPECT_EQ(int(png[25]), 2) << "colour type: red, green and blue, no alpha";
    for (const std::string &chunk : chunksOf(png))
        for (const char *alters : {"gAMA", "iCCP", "sRGB", "cHRM"})
            EXPECT_NE(chunk, alters) << "a chunk that would change the values a viewer shows";

    // Reads the file back with Qt's own decoder, so the pixels are checked apart from the code
    // that wrote them.
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb shown = image.pixel(x, y);
            EXPECT_EQ(rgb(qRed(shown), qGreen(shown), qBlue(shown)), surface.pixel(x, y)) << x << "," << y;
        }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.png")})
        << "no temporary file left";
}

TEST(PictureFile, ThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // A folder under the picture's name makes the first path impossible to write; the second path
    // lies in a folder that does not exist.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("taken.png")));
    const raster::Surface surface(4, 4);
    for (const QString &path : {dir.filePath(QStringLiteral("taken.png")), dir.filePath(QStringLiteral("no/p.png"))})
        EXPECT_NE(raster::writePictureFile(surface, path), QString()) << path.toStdString();
    // AllEntries lists folders as well, so this also shows that "no" was not created on the way.
    EXPECT_EQ(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("taken.png")});
}

TEST(RenderCommand, WritesTheRenderersPictureToTheFile)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("grating.png"));
    // The path is appended after the list because it is known only at run time; it becomes the
    // value of the trailing --output.
    const app::RenderArguments arguments = app::readRenderArguments(
        commandLine({"--render", "grating", "--vertical", "--size", "1023x767", "--output"}) << path);
    ASSERT_EQ(arguments.error.toStdString(), "");
    ASSERT_EQ(app::runRender(arguments.request).toStdString(), "");
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(1023, 767));
    const ExpectedPicture expected = testing::expectedGrating(1023, 767, true, false);
    // The expected picture compares itself with a Surface, so the decoded image is copied into one
    // pixel by pixel.
    raster::Surface shown(1023, 767);
    for (int y = 0; y < 767; ++y)
        for (int x = 0; x < 1023; ++x) {
            const QRgb p = image.pixel(x, y);
            shown.setPixel({float(x), float(y)}, rgb(qRed(p), qGreen(p), qBlue(p)));
        }
    EXPECT_EQ(expected.differences(shown), "");
}

TEST(RenderCommand, WritesEveryCombinationIntoTheFolderAndStopsAtOneThatFails)
{
    QTemporaryDir stick;
    // Neither "patterns" nor the folder inside it exists yet, so the first run has to make both
    // levels.
    const QDir folder(QDir(stick.path()).filePath(QStringLiteral("patterns/640x480")));
    // The fields are all, choice, size and output. The choice stays at its default, as this
    // request writes every combination. The pictures are 64x48, whatever the folder's name says.
    app::RenderRequest request{true, {}, {64, 48}, folder.path()};
    ASSERT_EQ(app::runRender(request).toStdString(), "") << "the folder is made";
    const std::vector<patterns::PatternCombination> combinations = patterns::allPatternCombinations();
    QStringList expected;
    for (const patterns::PatternCombination &combination : combinations)
        expected << combination.fileName();
    // allPatternCombinations has an order of its own, while the folder is listed by name, so both
    // sides are compared sorted.
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected);
    const QImage bars(folder.filePath(combinations.back().fileName()));
    EXPECT_EQ(bars.size(), QSize(64, 48));

    // A name taken by a folder: the files before it are written again, the rest are not, and
    // nothing half-written stays.
    const QString blocked = QStringLiteral("5-balance-white.png");
    // Empties the folder first, so that whatever is found later was written by the second run.
    for (const QString &name : expected)
        QFile::remove(folder.filePath(name));
    ASSERT_TRUE(folder.mkdir(blocked));
    // The message must name the full path that failed, followed by a reason whose wording is left
    // open here.
    const QString error = app::runRender(request);
    EXPECT_TRUE(error.startsWith(QStringLiteral("cannot write \"%1\": ").arg(folder.filePath(blocked))))
        << error.toStdString();
    QStringList written;
    // Walks the combinations in the order they are written, not the sorted one, to collect the
    // files that come before the blocked name.
    for (const patterns::PatternCombination &combination : combinations) {
        if (combination.fileName() == blocked)
            break;
        written << combination.fileName();
    }
    // The blocking folder is itself part of the listing below, which includes folders so that
    // leftovers of either kind would show.
    written << blocked;
    written.sort();
    EXPECT_EQ(folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries, QDir::Name), written);
}

TEST(RenderCommand, SaysWhenTheFolderCannotBeMade)
{
    QTemporaryDir stick;
    const QString file = QDir(stick.path()).filePath(QStringLiteral("file"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement. No folder
    // can be made below a file.
    QFile(file).open(QIODevice::WriteOnly);
    const app::RenderRequest request{true, {}, {64, 48}, file + QStringLiteral("/below")};
    EXPECT_EQ(app::runRender(request), QStringLiteral("cannot make the folder \"%1/below\"").arg(file));
}

// Sets the panel's controls to what a value of an option on the command line says, as the
// panel's captions name them.
class PanelSetter {
public:
    // Keeps a reference, so the program has to outlive the setter.
    explicit PanelSetter(app::Program &program) : m_program(program) {}

    // Applies one option value by clicking the real controls, so that the panel's own handlers
    // run. The settings add up: whatever an earlier value set stays until another value of the
    // same option replaces it.
    void set(const patterns::PatternName &name, const patterns::OptionValue &value)
    {
        panel::ControlPanel &panel = m_program.panel();
        const QString &argument = value.argument, &v = value.value;
        static const QStringList Colours{"white", "red", "green", "blue", "yellow", "magenta", "cyan"};
        // One row of red, green and blue checks for each entry of Colours, in the same order:
        // "magenta" is entry 5 and gives 1, 0, 1. White needs no check, though all three would
        // give it too.
        static const std::array<std::array<int, 3>, 7> ColourChecks{
            {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}}};
        // Has to come before the general --colour branch: purity offers one button for each
        // colour, where the other tests mix theirs from three checks.
        if (argument == "--colour" && name.name == "purity") {
            choose(QStringList{"red", "green", "blue"}.indexOf(v)); // "&Red", "&Green", "&Blue"
        } else if (argument == "--colour") {
            for (int i = 0; i < 3; ++i)
                check(i, ColourChecks[std::size_t(Colours.indexOf(v))][std::size_t(i)]);
        } else if (argument == "--density" || argument == "--detail") {
            choose(QStringList{"high", "medium", "low"}.indexOf(v)); // "&High", "&Medium", "&Low"
        } else if (argument == "--level") {
            choose(QStringList{"white", "2/3", "1/3"}.indexOf(v)); // "&White", "&2/3", "&1/3"
        } else if (argument == "--vertical" || argument == "--horizontal") {
            // "&Horizontal/Vertical" on the grating, "&Vertical/Horizontal" on the bars: both
            // checked for vertical.
            check(0, argument == "--vertical");
        } else if (argument == "--width") {
            check(1, v == "1"); // "&1 pixel/2 pixels"
        } else if (name.name == "type") {
            // Asks for the test and not the argument, so any value of this option other than
            // --invert clears the check.
            check(0, argument == "--invert"); // "&Invert"
        } else if (argument == "--separators") {
            check(1, v != "none"); // "&Separator bars"
            // With no separators their colour has no meaning, so the third check is left as it
            // stands.
            if (v != "none")
                check(2, v == "black"); // "&Black/White"
        } else if (argument == "--shift") {
            // The button only moves forward, so the clicks needed are the distance round the
            // circle of six. From shift 4 to shift 1 that is (1 - 4 + 6) % 6 = 3 clicks, passing 5
            // and 0; the same shift again needs none.
            for (int times = (v.toInt() - m_shifts + 6) % 6; times > 0; --times)
                panel.shiftButton()->click();
            m_shifts = v.toInt();
        } else {
            // An option added to the command line without a branch here fails the test instead of
            // being passed over.
            ADD_FAILURE() << "no control for " << argument.toStdString() << " " << v.toStdString();
        }
    }

private:
    void choose(int index) { m_program.panel().optionButton(index)->click(); }
    void check(int index, bool checked)
    {
        rastly::testing::clickTo(*m_program.panel().optionCheck(index), checked ? 1 : 0);
    }

    app::Program &m_program;
    // Follows the shifts clicked so far, since they are counted here and not read from the panel.
    // It is right only if the setter starts with unshifted bars and does all the shifting itself.
    int m_shifts = 0;
};

// Returns the first differing pixel, searching row by row, or an empty string when all match. Only
// the expected picture's area is compared, so the shown surface must be at least that large.
std::string differences(const raster::Surface &shown, const raster::Surface &expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return "first at " + std::to_string(x) + "," + std::to_string(y);
    return {};
}

TEST(PatternFiles, HoldWhatTheDisplayShowsWithTheSameOptionsOnThePanel)
{
    // Every test gets a program and a directory of its own, so options set for one cannot carry
    // over to the next.
    for (const patterns::PatternName &name : patterns::patternNames()) {
        if (!name.isStill())
            continue; // frames, which no file holds
        const std::string test = name.name.toStdString();
        // Declared before the program so that it is destroyed after it, while the program may
        // still use the folder.
        rastly::testing::ProgramDirectory directory;
        app::Program program{directory.path()};
        ASSERT_EQ(program.start({}, name.name), app::Program::Start::Running) << test;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.panel())) << test;
        // Started on the test, as "--test" starts it.
        EXPECT_EQ(program.panel().choice().pattern, name.pattern) << test;
        EXPECT_EQ(program.panel().testList()->currentIndex(), patterns::listIndexOf(name.pattern)) << test;
        // Purity and scales are told apart by the mode check, so it must be both visible and on
        // exactly for the scales. A test that does not show it counts as off, whatever value it
        // holds.
        EXPECT_EQ(program.panel().modeCheck()->isVisibleTo(&program.panel()) && program.panel().modeCheck()->value(),
                  name.scales)
            << test;
        // Compares before any control is touched: the starting picture must already be that of the
        // test's default options.
        EXPECT_EQ(differences(program.display().surface(), rendered(name.startChoice())), "") << test;

        // One setter for each program, because its count of shifts has to begin together with the
        // panel's.
        PanelSetter setter(program);
        for (const patterns::PatternCombination &combination : patterns::allPatternCombinations()) {
            // Compares addresses, which works because a combination points at the entry in the
            // list patternNames gives and not at a copy.
            if (combination.name != &name)
                continue;
            for (const patterns::OptionValue *value : combination.values)
                setter.set(name, *value);
            // Both conditions are needed: the timer is active while a redraw is still to come, and
            // busy is set while one is being drawn. Comparing earlier could catch the old picture
            // or half of the new one. The wait gives up after 2000 ms.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !program.display().redrawTimer().isActive() && !program.settings().busy; }, 2000));
            EXPECT_EQ(differences(program.display().surface(), rendered(combination.choice())), "")
                << combination.fileName().toStdString();
        }
    }
}

} // namespace
} // namespace rastly
