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
