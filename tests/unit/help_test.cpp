#include "patterns/catalogue.h"
#include "patterns/test_help.h"
#include "platform/help_document.h"
#include "platform/help_viewer.h"
#include "support/program_directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWidget>

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <random>

namespace rastly::platform {
namespace {

QString textOf(const HelpViewer &viewer) { return viewer.window()->findChild<QTextBrowser *>()->toPlainText(); }

TEST(HelpDocument, ParsesTopicsIndexLinksAndLists)
{
    const HelpDocument d = parseHelpDocument(QStringLiteral(
        "# a comment\r\n@title Manual\nignored before any topic\n@index Contents\nSee [[Dots|the dots]] & more.\n"
        "@topic Dots The dot grid\nFirst line\ncontinued.\n\n- one\n- two [[Nowhere]]\n@topic\n"));
    EXPECT_EQ(d.title, QStringLiteral("Manual"));
    ASSERT_EQ(d.topics.size(), 2u);
    ASSERT_NE(d.index(), nullptr);
    EXPECT_EQ(d.index()->title, QStringLiteral("Contents"));
    ASSERT_NE(d.topic(QStringLiteral("dots")), nullptr) << "keywords ignore letter case";
    EXPECT_EQ(d.topic(QStringLiteral("")), nullptr);
    EXPECT_EQ(topicHtml(*d.index()),
              QStringLiteral("<h2>Contents</h2><p>See <a href=\"topic:Dots\">the dots</a> &amp; more.</p>"));
    EXPECT_EQ(topicHtml(*d.topic(QStringLiteral("Dots"))),
              QStringLiteral("<h2>The dot grid</h2><p>First line continued.</p><ul><li>one</li>"
                             "<li>two <a href=\"topic:Nowhere\">Nowhere</a></li></ul>"));
}

TEST(HelpDocument, TheProgramsHelpFileHasEveryTopicItNeeds)
{
    QFile file(QStringLiteral(RASTLY_HELP_FILE_SOURCE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const HelpDocument d = parseHelpDocument(QString::fromUtf8(file.readAll()));
    EXPECT_NE(d.index(), nullptr);
    for (int test = patterns::FirstTest; test <= patterns::ListedTests; ++test) {
        const HelpTopic *topic = d.topic(QString::fromLatin1(patterns::catalogueEntry(test)->helpKeyword));
        ASSERT_NE(topic, nullptr) << "test " << test;
        EXPECT_GT(topic->text.size(), 300) << "a real description for test " << test;
    }
    for (const char *keyword : {"Panel", "Keys", "Demonstration"})
        EXPECT_NE(d.topic(QString::fromLatin1(keyword)), nullptr) << keyword;
}

struct Viewer : ::testing::Test {
    rastly::testing::ProgramDirectory directory;
    HelpViewer viewer;
};

TEST_F(Viewer, TopicIndexAndClose)
{
    EXPECT_TRUE(viewer.showTopic(directory.helpFile(), QStringLiteral("Bars")));
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Bars"));
    EXPECT_TRUE(textOf(viewer).startsWith(QStringLiteral("Colour bars")));
    EXPECT_EQ(viewer.window()->windowTitle(), QStringLiteral("Rastly Help \u2013 Colour bars"));

    EXPECT_TRUE(viewer.showIndex(directory.helpFile()));
    EXPECT_EQ(viewer.currentKeyword(), QString());
    EXPECT_TRUE(textOf(viewer).startsWith(QStringLiteral("Contents")));

    viewer.close();
    EXPECT_FALSE(viewer.window()->isVisible());
}

TEST_F(Viewer, UnknownOrEmptyKeywordsOpenTheIndex)
{
    for (const QString &keyword : {QString(), QStringLiteral("Nothing")}) {
        viewer.showTopic(directory.helpFile(), keyword);
        EXPECT_EQ(viewer.currentKeyword(), QString()) << keyword.toStdString();
        EXPECT_TRUE(textOf(viewer).startsWith(QStringLiteral("Contents")));
    }
}

TEST_F(Viewer, LinksLeadToTheirTopics)
{
    viewer.showIndex(directory.helpFile());
    auto *browser = viewer.window()->findChild<QTextBrowser *>();
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:Ratio")));
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Ratio"));
}

TEST_F(Viewer, AFileThatCannotBeReadIsSaidSo)
{
    EXPECT_FALSE(viewer.showIndex(directory.path() + QStringLiteral("/missing.hlp")));
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(textOf(viewer).contains(QStringLiteral("cannot be read")));
}

TEST_F(Viewer, BrokenHelpFilesShowWhatTheyCanAndNeverHang)
{
    std::mt19937 random(7);
    QByteArray garbage(8 * 1024 * 1024, '\0');
    for (char &c : garbage)
        c = char(random());
    const QByteArray hugeTopic = "@index Contents\n" + QByteArray(6 * 1024 * 1024, 'x') + "\n";
    struct Case {
        const char *name;
        QByteArray content;
        QString indexStart, barsStart; // what the pages begin with
    } cases[] = {
        {"empty", "", QStringLiteral("Help"), QStringLiteral("Help")},
        {"garbage", garbage, QStringLiteral("Help"), QStringLiteral("Help")},
        {"a single line larger than the part read", hugeTopic, QStringLiteral("Contents\nxxx"), QStringLiteral("Contents\nxxx")},
        {"malformed directives and links",
         "@title\n@topic\n@topic   \n@topicBars x\n@index\n[[\n[[|]] [[ | ]] [[Bars|\n- \n-\n@topic Bars\n[[Bars]]",
         QString(), QString()},
        {"no index", "@topic Bars Colour bars\ntext\n", QStringLiteral("Help\nColour bars"), QStringLiteral("Colour bars\ntext")},
    };
    for (const Case &c : cases) {
        QFile file(directory.helpFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        for (const bool index : {true, false}) {
            EXPECT_TRUE(index ? viewer.showIndex(directory.helpFile())
                              : viewer.showTopic(directory.helpFile(), QStringLiteral("Bars")))
                << c.name;
            EXPECT_TRUE(viewer.window()->isVisible()) << c.name;
            const QString &start = index ? c.indexStart : c.barsStart;
            EXPECT_TRUE(textOf(viewer).startsWith(start)) << c.name << ": " << textOf(viewer).left(40).toStdString();
        }
    }
    // A directory where the file should be cannot be read, and the viewer says so.
    QFile::remove(directory.helpFile());
    ASSERT_TRUE(QDir().mkdir(directory.helpFile()));
    EXPECT_FALSE(viewer.showIndex(directory.helpFile()));
    EXPECT_TRUE(textOf(viewer).contains(QStringLiteral("cannot be read")));
}

TEST_F(Viewer, CloseBeforeAnyOpeningDoesNothing)
{
    viewer.close();
    EXPECT_EQ(viewer.window(), nullptr);
}

TEST_F(Viewer, ShowTestHelpOpensEachTestsTopicOrTheIndex)
{
    patterns::SharedSettings settings;
    patterns::TestHelp help(settings, viewer, directory.path());
    ASSERT_TRUE(help.checkHelpFile());
    EXPECT_EQ(settings.helpFilePath, directory.helpFile());
    const char *keywords[] = {"Purity", "Dots", "Lines", "Ratio", "Balance", "Resolution", "Type", "Bars", ""};
    for (int test = 1; test <= 9; ++test) {
        settings.currentTest = test;
        help.showTestHelp();
        EXPECT_EQ(viewer.currentKeyword(), QString::fromLatin1(keywords[test - 1])) << "test " << test;
    }
    settings.currentTest = 2;
    settings.topicHelp = false;
    help.showTestHelp();
    EXPECT_EQ(viewer.currentKeyword(), QString());
    help.closeHelp();
    EXPECT_FALSE(viewer.window()->isVisible());
}

} // namespace
} // namespace rastly::platform
