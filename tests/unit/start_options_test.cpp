// The program's own options, taken out of the command line before "/auto" is looked for.
#include "app/start_options.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace rastly {
namespace {

struct OptionsCase {
    QStringList arguments; // after the program's name
    QString commandLine;
    QString screen;
    bool listScreens;
    const char *error; // a part of the message; nullptr when the options are right
    QString test = {};
};

TEST(StartOptions, AreTakenOutWhereverTheyStandAndTheRestIsTheCommandLine)
{
    const char *const right = nullptr;
    const char *const screenNeeded = "--screen needs the name or number of a screen";
    const OptionsCase cases[] = {
        {{}, "", "", false, right},
        {{"/auto"}, "/auto", "", false, right},
        {{"--screen", "HDMI-1", "/auto"}, "/auto", "HDMI-1", false, right},
        {{"/auto", "--screen=2"}, "/auto", "2", false, right},
        {{"--list-screens"}, "", "", true, right},
        // Only the options themselves: blanks and other words stay for the comparison.
        {{" /auto", "--screen", "1", "x"}, " /auto x", "1", false, right},
        {{"--screens", "1"}, "--screens 1", "", false, right},
        // A test by its name or number, passed on by its name.
        {{"--test", "5"}, "", "", false, right, "balance"},
        {{"/auto", "--test=scales"}, "/auto", "", false, right, "scales"},
        {{"--test", "purity", "--screen", "2"}, "", "2", false, right, "purity"},
        {{"--test", "1"}, "", "", false, right, "purity"},
        {{"--test", "9", "/AUTO"}, "/AUTO", "", false, right, "studio"},
        {{"/auto", "--screen"}, "", "", false, screenNeeded},
        {{"--screen", ""}, "", "", false, screenNeeded},
        {{"--screen="}, "", "", false, screenNeeded},
        // Given twice is a mistake, as --render has it, not a choice of the last.
        {{"--test", "dots", "--test", "5"}, "", "", false, "--test is given twice"},
        {{"--test=dots", "--test=dots"}, "", "", false, "--test is given twice"},
        {{"--screen", "1", "--screen=2"}, "", "", false, "--screen is given twice"},
        // The list of screens is all that --list-screens does.
        {{"--list-screens", "extra"}, "", "", true, "--list-screens takes nothing else"},
        {{"/AUTO", "--list-screens"}, "", "", true, "--list-screens takes nothing else"},
        {{"--list-screens", "--test", "5"}, "", "", true, "--list-screens takes nothing else"},
    };
    for (const OptionsCase &c : cases) {
        const app::StartOptions options = app::readStartOptions(QStringList{"rastly"} + c.arguments);
        const std::string what = c.arguments.join(QLatin1Char('|')).toStdString();
        if (c.error) {
            EXPECT_TRUE(options.error.contains(QString::fromUtf8(c.error)))
                << what << ": " << options.error.toStdString();
            continue;
        }
        EXPECT_EQ(options.error, QString()) << what;
        EXPECT_EQ(options.commandLine, c.commandLine) << what;
        EXPECT_EQ(options.screen, c.screen) << what;
        EXPECT_EQ(options.listScreens, c.listScreens) << what;
        EXPECT_EQ(options.test, c.test) << what;
    }
}

TEST(StartOptions, ATestToStartOnIsANameOrANumberFromOneToNine)
{
    const struct {
        QStringList arguments;
        const char *said;
    } cases[] = {
        {{"--test"}, "--test needs a test: purity, scales, dots, lines, circles, balance, grating, type, bars, studio"},
        {{"--test="}, "--test needs a test"},
        {{"--test", "0"}, "there is no test \"0\""},
        {{"--test", "10"}, "there is no test \"10\""},
        {{"--test", "White Balance"}, "there is no test \"White Balance\""},
    };
    for (const auto &c : cases) {
        const app::StartOptions options = app::readStartOptions(QStringList{"rastly"} + c.arguments);
        EXPECT_TRUE(options.error.contains(QString::fromUtf8(c.said))) << options.error.toStdString();
    }
}

TEST(StartOptions, FindTheScreenByItsNameOrItsNumberInTheList)
{
    QScreen *only = QGuiApplication::primaryScreen();
    EXPECT_EQ(app::findScreen(only->name()), only);
    EXPECT_EQ(app::findScreen(QStringLiteral("1")), only);
    for (const char *none : {"0", "2", "-1", "", "no-such-output", " 1", "1\n", "+1", "01x"})
        EXPECT_EQ(app::findScreen(QString::fromLatin1(none)), nullptr) << none;
    EXPECT_EQ(app::screenList(), QStringLiteral("1 %1: 640x480 pixels at 0,0, scale 1, primary\n").arg(only->name()));
}

} // namespace
} // namespace rastly
