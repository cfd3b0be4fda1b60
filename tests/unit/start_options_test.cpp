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
    bool wrong;
    patterns::StartingTest firstTest = {};
};

TEST(StartOptions, AreTakenOutWhereverTheyStandAndTheRestIsTheCommandLine)
{
    const OptionsCase cases[] = {
        {{}, "", "", false, false},
        {{"/auto"}, "/auto", "", false, false},
        {{"--screen", "HDMI-1", "/auto"}, "/auto", "HDMI-1", false, false},
        {{"/auto", "--screen=2"}, "/auto", "2", false, false},
        {{"/AUTO", "--list-screens"}, "/AUTO", "", true, false},
        // Only the options themselves: blanks and other words stay for the comparison.
        {{" /auto", "--screen", "1", "x"}, " /auto x", "1", false, false},
        {{"--screens", "1"}, "--screens 1", "", false, false},
        {{"--test", "5"}, "", "", false, false, {5, false}},
        {{"/auto", "--test=scales"}, "/auto", "", false, false, {1, true}},
        {{"--test", "purity", "--screen", "2"}, "", "2", false, false, {1, false}},
        {{"--test", "studio"}, "", "", false, false, {9, false}},
        {{"--test", "9", "/AUTO"}, "/AUTO", "", false, false, {9, false}},
        {{"/auto", "--screen"}, "", "", false, true},
        {{"--screen", ""}, "", "", false, true},
        {{"--screen="}, "", "", false, true},
    };
    for (const OptionsCase &c : cases) {
        const app::StartOptions options = app::readStartOptions(QStringList{"rastly"} + c.arguments);
        const std::string what = c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(options.error.isEmpty(), !c.wrong) << what;
        if (c.wrong) {
            EXPECT_TRUE(options.error.contains(QStringLiteral("--list-screens"))) << what;
            continue;
        }
        EXPECT_EQ(options.commandLine, c.commandLine) << what;
        EXPECT_EQ(options.screen, c.screen) << what;
        EXPECT_EQ(options.listScreens, c.listScreens) << what;
        EXPECT_EQ(options.firstTest.test, c.firstTest.test) << what;
        EXPECT_EQ(options.firstTest.scales, c.firstTest.scales) << what;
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
    for (const char *none : {"0", "2", "-1", "", "no-such-output"})
        EXPECT_EQ(app::findScreen(QString::fromLatin1(none)), nullptr) << none;
    EXPECT_EQ(app::screenList(),
              QStringLiteral("1 %1: 640x480 pixels at 0,0, scale 1, primary\n").arg(only->name()));
}

} // namespace
} // namespace rastly
