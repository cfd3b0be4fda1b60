/*
 * Checks the help from its text format up to the window the user reads. Help text is parsed into
 * topics, which are turned into HTML or ranked by a search, and separate tests cover reading the
 * file within a size limit. The viewer tests share a fixture with a program directory and a
 * viewer; they open topics by keyword, then read the page back from the window's text browser or
 * press keys in it. The window exists only once a topic has been shown, so showTopic comes before
 * anything that looks inside it. The last test drives the viewer through ProgramHelp, from a
 * pattern to its topic.
 */
#include "patterns/pattern_description.h"
#include "patterns/program_help.h"
#include "patterns/renderers/balance.h"
#include "help/help_document.h"
#include "help/help_file.h"
#include "help/help_search.h"
#include "help/help_viewer.h"
#include "raster/surface.h"
#include "support/program_directory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <random>

#include <sys/stat.h>

namespace rastly::help {
namespace {

// Reads the page as plain text, without tags, from the first text browser found in the window.
// Call it only after showTopic, as window() is null until then.
QString textOf(const HelpViewer &viewer) { return viewer.window()->findChild<QTextBrowser *>()->toPlainText(); }

TEST(HelpDocument, ParsesTopicsIndexLinksAndLists)
{
    // One input covers the format's odd corners: a CRLF line end, a comment, text before the first
    // topic, a link with and without its own label, and a bare @topic at the end. Only the index
    // and Dots may count as topics, so the bare one and the stray text must vanish.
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
    // Wrapped lines join with a space, a blank line ends the paragraph, and dashes become one
    // list. A link to a topic that does not exist is still written as a link, with its keyword as
    // the label.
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
    for (const patterns::Pattern test : patterns::AllPatterns) {
        if (!patterns::isListed(test))
            continue;
        // The keyword comes from the pattern's own description, so renaming a topic in the help
        // file without changing the description, or the reverse, fails here.
        const HelpTopic *topic = d.topic(QString::fromLatin1(patterns::describe(test).helpKeyword));
        ASSERT_NE(topic, nullptr) << "test " << patterns::numberOf(test);
        EXPECT_GT(topic->text.size(), 300) << "a real description for test " << patterns::numberOf(test);
    }
    // These topics belong to no pattern, so the loop above cannot miss them.
    for (const char *keyword : {"Panel", "Keys", "Demonstration"})
        EXPECT_NE(d.topic(QString::fromLatin1(keyword)), nullptr) << keyword;
}

// The help describes what the program does, in every language: the white balance topic names
// the greys that are drawn, and the display keys say when they work.
TEST(HelpDocument, EveryLanguagesHelpNamesTheGreysAndTheKeysAsTheProgramHasThem)
{
    const testing::ProgramDirectory directory{{QStringLiteral("de"), QStringLiteral("fr")}};
    for (const QString &language : {QString(), QStringLiteral("de"), QStringLiteral("fr")}) {
        QFile file(directory.helpFile(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const HelpDocument d = parseHelpDocument(QString::fromUtf8(file.readAll()));
        const HelpTopic *balance = d.topic(QStringLiteral("Balance"));
        ASSERT_NE(balance, nullptr);
        // The expected numbers are read off the renderer and not written down here, so changing a
        // grey without changing the help fails in each language. A single pixel is enough, as the
        // pattern is one grey all over, and any channel would do.
        for (const int level : {2, 3}) {
            raster::Surface surface(1, 1);
            patterns::renderBalance(surface, level);
            const QString grey = QString::number(raster::redOf(surface.pixel(0, 0)));
            EXPECT_TRUE(balance->text.contains(grey)) << language.toStdString() << ": no grey " << grey.toStdString();
        }
        // The greys are to be given as numbers; the pattern finds the word for a third in English,
        // German and French.
        EXPECT_FALSE(balance->text.contains(QRegularExpression(QStringLiteral("third|Drittel|tiers"))))
            << language.toStdString();
        // H, M and L choose the line grid's density only while the crosshair is off, and L the
        // bars' separator colour only while there are separators: each topic's key line says so.
        const struct {
            const char *keyword;
            // Everything after the first occurrence of the key letters. If a translation writes
            // the keys differently, section() returns nothing and the check for a condition fails.
            QString condition;
        } conditional[] = {{"Lines", d.topic(QStringLiteral("Lines"))->text.section(QStringLiteral("H, M, L"), 1)},
                           {"Bars", d.topic(QStringLiteral("Bars"))->text.section(QStringLiteral("; L "), 1)}};
        // The word for "while" must come before the next semicolon, because a semicolon ends the
        // entry for these keys; a condition that belongs to a later key does not count.
        const QRegularExpression saysWhile(QStringLiteral("^[^;]*(while|solange|tant que|quand)"));
        for (const auto &c : conditional)
            EXPECT_TRUE(saysWhile.match(c.condition).hasMatch()) << language.toStdString() << ": " << c.keyword;
    }
}

// Each test gets its own directory and viewer, so a test may overwrite or remove the help file
// without touching the others. The directory is declared first and is therefore destroyed last,
// after the viewer that reads from it.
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
    EXPECT_EQ(viewer.window()->windowTitle(), QStringLiteral("Rastly Help: Colour bars"));

    EXPECT_TRUE(viewer.showTopic(directory.helpFile(), {}));
    // The index has no keyword of its own: an empty current keyword is how the tests recognise it.
    EXPECT_EQ(viewer.currentKeyword(), QString());
    EXPECT_TRUE(textOf(viewer).startsWith(QStringLiteral("Contents")));

    viewer.close();
    // Closing only hides the window; the object stays, which is why it can still be asked here.
    EXPECT_FALSE(viewer.window()->isVisible());
}

TEST_F(Viewer, UnknownOrEmptyKeywordsOpenTheIndex)
{
    for (const QString &keyword : {QString(), QStringLiteral("Nothing")}) {
        viewer.showTopic(directory.helpFile(), keyword);
        // The unknown keyword must not stick: the viewer reports the page it really shows.
        EXPECT_EQ(viewer.currentKeyword(), QString()) << keyword.toStdString();
        EXPECT_TRUE(textOf(viewer).startsWith(QStringLiteral("Contents")));
    }
}

TEST_F(Viewer, LinksLeadToTheirTopics)
{
    viewer.showTopic(directory.helpFile(), {});
    auto *browser = viewer.window()->findChild<QTextBrowser *>();
    // Emitting the browser's signal stands in for a click, so the test needs no position of the
    // link on the page. The address has the form topicHtml writes, "topic:" and the keyword.
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:Ratio")));
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Ratio"));
}

TEST_F(Viewer, AFileThatCannotBeReadIsSaidSo)
{
    // The result tells whether the file could be read, not whether a window opened: on failure the
    // window still appears and carries the message.
    EXPECT_FALSE(viewer.showTopic(directory.path() + QStringLiteral("/missing.hlp"), {}));
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(textOf(viewer).contains(QStringLiteral("cannot be read")));
}

TEST_F(Viewer, BrokenHelpFilesShowWhatTheyCanAndNeverHang)
{
    // A fixed seed gives the same garbage in every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray garbage(8 * 1024 * 1024, '\0');
    for (char &c : garbage)
        c = char(random());
    const QByteArray hugeTopic = "@index Contents\n" + QByteArray(6 * 1024 * 1024, 'x') + "\n";
    struct Case {
        const char *name;
        QByteArray content;
        // A default QString is the start of any text, so the malformed case asks only that both
        // pages open without hanging.
        QString indexStart, barsStart; // what the pages begin with
    } cases[] = {
        {"empty", "", QStringLiteral("Help"), QStringLiteral("Help")},
        {"garbage", garbage, QStringLiteral("Help"), QStringLiteral("Help")},
        {"a single line larger than the part read", hugeTopic, QStringLiteral("Contents\nxxx"),
         QStringLiteral("Contents\nxxx")},
        {"malformed directives and links",
         "@title\n@topic\n@topic   \n@topicBars x\n@index\n[[\n[[|]] [[ | ]] [[Bars|\n- \n-\n@topic Bars\n[[Bars]]",
         QString(), QString()},
        {"no index", "@topic Bars Colour bars\ntext\n", QStringLiteral("Help\nColour bars"),
         QStringLiteral("Colour bars\ntext")},
    };
    // One viewer goes through all the cases while the file changes under it, so each showTopic has
    // to read the file again; a page kept from the case before would fail the comparison.
    for (const Case &c : cases) {
        QFile file(directory.helpFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closing flushes the content to disk; without it the viewer could read a file that is
        // still incomplete.
        file.close();
        for (const bool index : {true, false}) {
            // Broken content is not a failure to read, so the result is true even for garbage.
            // Where there is no Bars topic, the second pass lands on the index, and where there is
            // no index, a page headed Help lists the topics.
            EXPECT_TRUE(index ? viewer.showTopic(directory.helpFile(), {})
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
    EXPECT_FALSE(viewer.showTopic(directory.helpFile(), {}));
    EXPECT_TRUE(textOf(viewer).contains(QStringLiteral("cannot be read")));
}

TEST_F(Viewer, BackAndForwardWalkTheVisitedTopicsAndEveryTopicLinksToItsNeighbours)
{
    viewer.showTopic(directory.helpFile(), {});
    auto *browser = viewer.window()->findChild<QTextBrowser *>();
    // The history is now index, Ratio, Bars. Two steps back reach the index and a third changes
    // nothing; two forward return to Bars.
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:Ratio")));
    emit browser->anchorClicked(QUrl(QStringLiteral("topic:Bars")));
    viewer.goBack();
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Ratio"));
    viewer.goBack();
    EXPECT_EQ(viewer.currentKeyword(), QString());
    viewer.goBack();
    EXPECT_EQ(viewer.currentKeyword(), QString()) << "nothing before the first";
    viewer.goForward();
    viewer.goForward();
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Bars"));
    // Going somewhere else from the middle drops the way forward.
    viewer.goBack();
    // From Ratio this makes the history index, Ratio, index. Bars is gone, so going forward stays
    // on the index, and the first Alt+Left below leads to Ratio.
    viewer.showContents();
    viewer.goForward();
    EXPECT_EQ(viewer.currentKeyword(), QString());
    // The keys, as the user presses them in the window.
    viewer.window()->activateWindow();
    // Shortcuts act only in the active window, and activation is a request the window system
    // answers later, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Ratio"));
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(viewer.currentKeyword(), QString());
    QTest::keyClick(browser, Qt::Key_Backspace);
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Ratio"));

    // Each topic's foot: the contents and the topics before and after it in the file.
    viewer.showTopic(directory.helpFile(), QStringLiteral("Ratio"));
    const QString html = browser->toHtml();
    // The first entry is an address with nothing after the colon, which leads to the contents;
    // Lines and Balance are the topics on either side of Ratio.
    for (const char *link : {"topic:\"", "topic:Lines", "topic:Balance"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(link))) << link;
    EXPECT_TRUE(textOf(viewer).contains(QStringLiteral("Contents")));
}

TEST_F(Viewer, FindsAWordInTheTopicAndSearchesAllTopicsBestFirst)
{
    viewer.showTopic(directory.helpFile(), QStringLiteral("Bars"));
    auto *browser = viewer.window()->findChild<QTextBrowser *>();
    EXPECT_TRUE(viewer.findInTopic(QStringLiteral("separators")));
    EXPECT_EQ(browser->textCursor().selectedText().toLower(), QStringLiteral("separators"));
    // The cursor's position marks the first hit. Searching for the same word again has to move on
    // from there, or the position would not change.
    const int first = browser->textCursor().position();
    EXPECT_TRUE(viewer.findInTopic(QStringLiteral("separators")));
    EXPECT_NE(browser->textCursor().position(), first) << "F3 finds the next one";
    EXPECT_FALSE(viewer.findInTopic(QStringLiteral("xylophone")));

    const QStringList found = viewer.search(QStringLiteral("separator"));
    ASSERT_FALSE(found.isEmpty());
    // The list shows titles and not keywords, and openFound takes a place in that list: entry 0 is
    // "Colour bars" here and opens the topic Bars.
    EXPECT_EQ(found.first(), QStringLiteral("Colour bars"));
    viewer.openFound(0);
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Bars"));
    EXPECT_TRUE(viewer.search(QStringLiteral("xylophone")).isEmpty());
    // A search for blanks finds nothing, rather than matching every topic.
    EXPECT_TRUE(viewer.search(QStringLiteral("  ")).isEmpty());
}

TEST_F(Viewer, ASearchResultOpensItsTopicAfterTheHelpIsOpenedAgain)
{
    // F1 on the display while the list of found topics shows reads the file anew.
    viewer.showTopic(directory.helpFile(), QStringLiteral("Bars"));
    ASSERT_FALSE(viewer.search(QStringLiteral("separator")).isEmpty());
    // Opening Dots loads the document again between the search and the choice. searchTopics hands
    // out pointers into a document, so a list of found topics must not rely on the one it was made
    // from.
    viewer.showTopic(directory.helpFile(), QStringLiteral("Dots"));
    viewer.openFound(0);
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Bars"));
}

TEST_F(Viewer, EscAndCtrlWClose)
{
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
        // The pass before closed the window, so it has to be shown and activated again for the
        // second key.
        viewer.showTopic(directory.helpFile(), QStringLiteral("Bars"));
        viewer.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
        QTest::keyClick(viewer.window()->findChild<QTextBrowser *>(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(viewer.window()->isVisible());
    }
}

TEST_F(Viewer, EscClosesTheFindBarFirstAndThenTheHelp)
{
    viewer.showTopic(directory.helpFile(), QStringLiteral("Bars"));
    viewer.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
    // The field is looked up by its object name, which the window must keep for this test to find
    // it.
    auto *findField = viewer.window()->findChild<QLineEdit *>(QStringLiteral("helpFind"));
    QTest::keyClick(viewer.window()->findChild<QTextBrowser *>(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(findField->isVisible() && findField->hasFocus());
    // Esc goes to the field that has the focus and hides only the find bar. Sent to the browser
    // afterwards, the same key closes the window.
    QTest::keyClick(findField, Qt::Key_Escape);
    EXPECT_FALSE(findField->isVisible());
    EXPECT_TRUE(viewer.window()->isVisible());
    QTest::keyClick(viewer.window()->findChild<QTextBrowser *>(), Qt::Key_Escape);
    EXPECT_FALSE(viewer.window()->isVisible());
}

TEST(HelpSearch, WholeWordsFirstThenTitlesThenHits)
{
    const HelpDocument d = parseHelpDocument(QStringLiteral(
        "@index Contents\nnothing\n@topic A Greys\ngreyscale greyscale greyscale\n@topic B Grey\none grey\n"
        "@topic C Other\ngrey grey, and a GREY\n@topic D Blue\nno match\n"));
    std::vector<QString> order;
    for (const HelpTopic *t : searchTopics(d, QStringLiteral("grey")))
        order.push_back(t->keyword);
    // B has the whole word in its title. C has it only in its text, three times, and still comes
    // before A, whose title "Greys" and three "greyscale" merely contain it.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_TRUE(searchTopics(d, QStringLiteral("grey blue")).empty()) << "every word must be there";
    // The query holds no word at all, only characters that are special in a regular expression; it
    // must neither match nor cause an error.
    EXPECT_TRUE(searchTopics(d, QStringLiteral("*(")).empty());
}

TEST(HelpFile, OnlyARegularFileIsReadAndNothingElseBlocks)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath(QStringLiteral("regular.hlp"));
    QFile file(regular);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Ten bytes more than the limit. The letters are ASCII, one byte to a character, so the length
    // of the text can be compared with the limit in bytes.
    file.write(QByteArray(MaximumHelpFileSize + 10, 'a'));
    file.close();
    const std::optional<QString> text = readHelpFile(regular);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), MaximumHelpFileSize) << "read up to the limit";

    const QString fifo = dir.filePath(QStringLiteral("fifo.hlp"));
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. A reader that blocked would hang this test before the clock is ever checked.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    // The other three each fail in their own way: a directory has no content to read, /dev/zero
    // never ends, and the last path does not exist.
    for (const QString &path : {fifo, dir.path(), QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("none"))})
        EXPECT_FALSE(readHelpFile(path).has_value()) << path.toStdString();
    EXPECT_LT(clock.elapsed(), 1000) << "something waited";
}

TEST_F(Viewer, CloseBeforeAnyOpeningDoesNothing)
{
    viewer.close();
    // The window is made by the first showTopic, so close() must cope with there being none and
    // must not create it.
    EXPECT_EQ(viewer.window(), nullptr);
}

TEST_F(Viewer, ShowTestHelpOpensEachTestsTopicOrTheIndex)
{
    // Declared before ProgramHelp, which writes the path of the help file into it, so that it
    // outlives its user.
    patterns::SharedSettings settings;
    patterns::ProgramHelp help(settings, viewer, directory.path());
    ASSERT_TRUE(help.checkHelpFile());
    EXPECT_EQ(settings.helpFilePath, directory.helpFile());
    // Entry test - 1 belongs to the pattern numbered test, so the order must follow the numbering:
    // test 8 expects keywords[7], Bars.
    const char *keywords[] = {"Purity", "Dots", "Lines", "Ratio", "Balance", "Resolution", "Type", "Bars", ""};
    for (int test = 1; test <= 9; ++test) {
        help.showTopicOf(*patterns::patternNumbered(test));
        EXPECT_EQ(viewer.currentKeyword(), QString::fromLatin1(keywords[test - 1])) << "test " << test;
    }
    // The index asked for: the topic where the reader left the help.
    help.showTopicOf(patterns::Pattern::Dots);
    help.showLastTopic();
    EXPECT_EQ(viewer.currentKeyword(), QStringLiteral("Dots"));
    help.closeHelp();
    EXPECT_FALSE(viewer.window()->isVisible());
}

} // namespace
} // namespace rastly::help
