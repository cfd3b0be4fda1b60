// The program in the user's language: which language it speaks, the panel's list, captions and
// face, the help, the terminal's texts, and the English texts where a language has no
// translation.
#include "about/about_box.h"
#include "app/program.h"
#include "app/render_arguments.h"
#include "app/terminal_commands.h"
#include "patterns/panel_configuration.h"
#include "help/help_document.h"
#include "help/help_file.h"
#include "resources/translations.h"
#include "support/key_events.h"
#include "support/program_directory.h"
#include "support/user_choices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace rastly {
namespace {

// What a user of the locale gets at start: the locale as the default, and the program's
// translation and Qt's at work. Undone at the end.
class SpokenLanguage {
public:
    // Initialisers run in the order the members are declared, so m_before holds the old default
    // before the body replaces it. The translations get the locale directly; the default is set
    // for code that asks for a plain QLocale().
    explicit SpokenLanguage(const QLocale &locale) : m_before(QLocale()), m_translations(locale)
    {
        QLocale::setDefault(locale);
        m_translations.install();
    }
    ~SpokenLanguage() { QLocale::setDefault(m_before); }
    // A copy would put the old default back a second time, at the end of its own life.
    SpokenLanguage(const SpokenLanguage &) = delete;
    SpokenLanguage &operator=(const SpokenLanguage &) = delete;

private:
    QLocale m_before;
    resources::Translations m_translations;
};

TEST(ProgramLanguage, IsTheLocalesLanguageWhereThereIsATranslationAndEnglishElse)
{
    // The region does not matter where the language has a translation: de_AT and de_CH are
    // expected to give the same result as de_DE.
    const struct {
        const char *locale, *language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"de_CH", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"}, {"fr_BE", "fr"},
        {"en_US", ""},   {"en_GB", ""},   {"C", ""},       {"es_ES", ""},   {"ja_JP", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resources::programLanguage(QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.language))
            << c.locale;
}

// The program started in a language, with the help files of every language beside it.
struct ProgramIn {
    explicit ProgramIn(const char *locale) : language(QLocale(QString::fromLatin1(locale))) {}
    // The window is waited for only when the start succeeded, so a failed start returns false at
    // once. Callers assert on the result before they touch the panel.
    bool start()
    {
        return program.start() == app::Program::Start::Running && QTest::qWaitForWindowExposed(&program.panel());
    }
    // Takes the test's number as the tests count it, from 1, while the list counts from 0:
    // choose(8) picks entry 7. It then lets events run for up to a second until the redraw timer
    // has stopped, so that what is read next belongs to the new test.
    void choose(int test)
    {
        rastly::testing::chooseEntry(*program.panel().testList(), test - 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !program.display().redrawTimer().isActive(); }, 1000));
    }

    // The order of these members matters. The language must be at work before the program is
    // constructed, and the directory must exist before its path is handed over. Destruction runs
    // the other way, so the program goes first, while its files and translation are still there.
    SpokenLanguage language;
    testing::ProgramDirectory directory{{QStringLiteral("de"), QStringLiteral("fr")}};
    app::Program program{directory.path()};
};

// The texts expected for one locale. The constants below fill it by position, so a new field must
// go into each of them at the same place. Fields for several controls join their captions with '|'
// and keep the '&' marks.
struct Spoken {
    const char *locale;
    QStringList list;
    QString barsCaptions; // test 8's check boxes and its button, as the panel shows them
    QString densities;    // the dot grid's option buttons
    QString helpTitle;    // Shift+F1 on the colour bars
    QString contents;     // the help's toolbar
    QString usage;        // the first line of --help
    QString wrongValue;   // --render's message for a colour it does not know
};

// QString reads these narrow literals as UTF-8, so the umlauts and quotation marks match only if
// the file is stored and compiled as UTF-8.
const Spoken German{"de_DE",
                    {"Farbreinheit/Skalen", "Statische Konvergenz", "Dynamische Konvergenz", "Seitenverhältnis",
                     "Weißabgleich", "Auflösung", "Lesbarkeit", "Farbbalken", "Gamma", "Bildwiederholung", "Bewegung"},
                    "&Vertikal/Horizontal|&Trennbalken|&Schwarz/Weiß|&Rücken",
                    "&Fein|&Mittel|Gr&ob",
                    "Rastly-Hilfe: Farbbalken",
                    "Inhalt",
                    "Aufruf:",
                    "--colour akzeptiert „pink“ nicht: geben Sie --colour white|red|green|blue|yellow|magenta|cyan an"};
const Spoken French{"fr_FR",
                    {"Pureté/Échelle", "Convergence statique", "Convergence dynamique", "Rapport d’aspect",
                     "Balance des blancs", "Résolution", "Lisibilité", "Barres de couleur", "Gamma", "Rafraîchissement",
                     "Mouvement"},
                    "&Vertical/Horizontal|&Séparateurs|&Noir/Blanc|&décaler",
                    "É&levé|&Moyen|Ba&s",
                    "Aide de Rastly : Barres de couleur",
                    "Sommaire",
                    "Utilisation :",
                    "--colour n’accepte pas « pink » : donnez --colour white|red|green|blue|yellow|magenta|cyan"};
// With no translation the texts are the program's own, exactly.
const Spoken Untranslated{"es_ES",
                          {"Color Purity/Scales", "Static Convergence", "Dynamic Convergence", "Aspect Ratio",
                           "White Balance", "Resolution", "Readability", "Color bars", "Gamma", "Refresh", "Motion"},
                          "&Vertical/Horizontal|&Separator bars|&Black/White|shif&t",
                          "&High|&Medium|&Low",
                          "Rastly Help: Colour bars",
                          "Contents",
                          "Usage:",
                          "--colour does not take \"pink\": give --colour white|red|green|blue|yellow|magenta|cyan"};

// GoogleTest finds this function through the namespace of Spoken and names a failing parameter by
// its locale; without it, the parameter would be printed as raw bytes.
void PrintTo(const Spoken &spoken, std::ostream *out) { *out << spoken.locale; }

// Also run with Untranslated, so what is tested with it must hold for a language that has no
// translation.
struct InLanguage : ::testing::TestWithParam<Spoken> {};

// The captions and the help title are those of test 8, yet nothing is chosen before they are read:
// the test relies on the program starting with the colour bars. The choice of test 2 therefore has
// to stay at the end.
TEST_P(InLanguage, TheListTheCaptionsAndTheHelpSpeakIt)
{
    ProgramIn p(GetParam().locale);
    ASSERT_TRUE(p.start());
    panel::ControlPanel &panel = p.program.panel();
    QStringList list;
    for (int i = 0; i < panel.testList()->count(); ++i)
        list << panel.testList()->itemText(i);
    EXPECT_EQ(list, GetParam().list);
    QStringList captions;
    for (int i = 0; i < 3; ++i)
        captions << panel.optionCheck(i)->text();
    // Goes last, after the three check boxes, to match the order in barsCaptions.
    captions << panel.shiftButton()->text();
    EXPECT_EQ(captions.join(QLatin1Char('|')), GetParam().barsCaptions);

    panel.testList()->setFocus();
    testing::sendKeyPress(panel.testList(), Qt::Key_F1, Qt::ShiftModifier, {});
    QWidget *help = p.program.helpViewer().window();
    ASSERT_NE(help, nullptr);
    // The title does not repeat the list's entry: untranslated, the list says "Color bars" and the
    // help "Colour bars".
    EXPECT_EQ(help->windowTitle(), GetParam().helpTitle);
    EXPECT_EQ(help->findChild<QToolBar *>()->actions().first()->text(), GetParam().contents);

    // Test 2 has the three density buttons; the colour bars' check boxes have been read by now.
    p.choose(2);
    QStringList densities;
    for (int i = 0; i < 3; ++i)
        densities << panel.optionButton(i)->text();
    EXPECT_EQ(densities.join(QLatin1Char('|')), GetParam().densities);
}

TEST_P(InLanguage, TheTerminalsTextsSpeakIt)
{
    // The terminal's texts need no running program, only the locale and the installed translation.
    const SpokenLanguage language{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(app::usageText().section(QLatin1Char('\n'), 0, 0), GetParam().usage);
    const QStringList arguments{"rastly", "--render", "dots", "--colour", "pink", "--size", "1x1", "--output", "f"};
    EXPECT_EQ(app::readRenderArguments(arguments).error, GetParam().wrongValue);
}

// The locale becomes the end of the test's name. GoogleTest takes only letters, digits and
// underscores there, which "de_DE" satisfies but "de-DE" would not.
INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::Values(German, French, Untranslated),
                         [](const auto &info) { return std::string(info.param.locale); });

// The caption's text without its access-key mark, as the control shows it.
QString shownText(const QAbstractButton &button) { return QString(button.text()).remove(QLatin1Char('&')); }

// The room the style gives the control's text.
QRect textRoom(const QAbstractButton &button)
{
    // initFrom fills in what any widget has, such as its rectangle, font metrics and state. The
    // text belongs to buttons only and has to be set separately.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // A button that is neither a push button nor a radio button is measured as a check box, so a
    // new kind of control on the panel needs a case of its own here.
    const QStyle::SubElement room = qobject_cast<const QPushButton *>(&button)    ? QStyle::SE_PushButtonContents
                                    : qobject_cast<const QRadioButton *>(&button) ? QStyle::SE_RadioButtonContents
                                                                                  : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(room, &option, &button);
}

// Only for languages with a translation: these tests read its source file or expect texts that
// differ from the English ones.
struct Translated : ::testing::TestWithParam<Spoken> {};

TEST_P(Translated, EveryCaptionFitsItsControlWithAnAccessKeyOfItsOwn)
{
    ProgramIn p(GetParam().locale);
    ASSERT_TRUE(p.start());
    panel::ControlPanel &panel = p.program.panel();
    for (int test = 1; test <= 8; ++test) {
        p.choose(test);
        // Begun afresh for each test, because two captions may share a letter as long as they are
        // not shown together.
        QMap<QChar, QString> keys;
        for (const QAbstractButton *button : panel.findChildren<QAbstractButton *>()) {
            // Asks whether the button would show if the panel did, which leaves out the controls
            // hidden for the current test.
            if (!button->isVisibleTo(&panel))
                continue;
            const QString caption = button->text();
            const int mark = int(caption.indexOf(QLatin1Char('&')));
            // Without a mark the index is -1, and the caption's first letter would be taken for
            // the key below. Hence the assertion that stops the test.
            ASSERT_GE(mark, 0) << "test " << test << ": no access key in " << caption.toStdString();
            // The key is the character after the mark: "Gr&ob" has its mark at 2 and gives 'o'.
            // Lower case makes "&T" and "&t" clash, as both answer to Alt+T.
            const QChar key = caption.at(mark + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << "test " << test << ": " << caption.toStdString() << " and "
                                             << keys.value(key).toStdString() << " share Alt+" << key.toLatin1();
            keys.insert(key, caption);
            // Measured without the '&', which takes no room on the screen, and in the button's own
            // font. A caption exactly as wide as its room still fits.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(shownText(*button)), textRoom(*button).width())
                << "test " << test << ": " << caption.toStdString() << " is cut off";
        }
    }
}

// The translations as their source file has them, read apart from the program: each English
// text with its translation (the English text itself where the translation says so).
QMap<QString, QString> translationsOf(const char *locale)
{
    // "de_DE" becomes "de" and so leads to rastly_de.ts.
    const QString language = QString::fromLatin1(locale).left(2);
    QFile file(QStringLiteral(RASTLY_TRANSLATIONS_SOURCE_DIR "/rastly_%1.ts").arg(language));
    // ASSERT cannot be used in a function that returns a value. If the file does not open, the map
    // stays empty, and the caller's check for an empty map ends the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // Keyed by the English text alone, without its context: where two contexts translate the same
    // text differently, the later one in the file replaces the earlier.
    QMap<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString source;
    // Each source text is kept until the translation that follows it. readElementText accepts
    // plain text only; an element nested in a translation, such as a plural form, would raise an
    // error and end the loop early.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                translations.insert(source, xml.readElementText());
        }
    return translations;
}

// Every text of every view of the panel, of the About box and of the help's toolbar is the
// translation of its English text: none is left in English unless its translation is the same.
TEST_P(Translated, EveryTextOfEveryViewIsItsTranslation)
{
    const QMap<QString, QString> translations = translationsOf(GetParam().locale);
    ASSERT_FALSE(translations.isEmpty());
    QSet<QString> translated;
    for (auto t = translations.begin(); t != translations.end(); ++t)
        translated.insert(t.value());
    // Two checks, because a text can be both a translation and an English text. "Gamma" passes
    // both, being its own translation. "Motion" left in a German list would fail the second, since
    // its translation is "Bewegung".
    auto expectTranslated = [&](const QString &shown, const std::string &where) {
        EXPECT_TRUE(translated.contains(shown)) << where << ": \"" << shown.toStdString() << "\" is no translation";
        if (translations.contains(shown)) {
            EXPECT_EQ(translations.value(shown), shown) << where << ": \"" << shown.toStdString() << "\" is English";
        }
    };

    ProgramIn p(GetParam().locale);
    ASSERT_TRUE(p.start());
    panel::ControlPanel &panel = p.program.panel();
    for (int i = 0; i < panel.testList()->count(); ++i)
        expectTranslated(panel.testList()->itemText(i), "the list");
    // Each test's view, and the views that its mode and separators switch to.
    auto expectView = [&](const std::string &view) {
        for (const QAbstractButton *button : panel.findChildren<QAbstractButton *>())
            if (button->isVisibleTo(&panel))
                expectTranslated(button->text(), view);
    };
    for (int test = 1; test <= 8; ++test) {
        p.choose(test);
        expectView("test " + std::to_string(test));
        // In test 8 the second check box, the separator bars, switches the view; in tests 1 and 3
        // the mode does.
        controls::CheckBox *switching = test == 8 ? panel.optionCheck(1) : panel.modeCheck();
        if (test == 1 || test == 3 || test == 8) {
            switching->click();
            expectView("test " + std::to_string(test) + " switched");
            // Clicked back, so that the switched state is not carried into the next test's view.
            switching->click();
        }
    }

    about::AboutBox box(QIcon(), 15);
    expectTranslated(box.label(about::AboutBox::Text::Copyright)->text(), "the About box");
    expectTranslated(box.label(about::AboutBox::Text::Description)->text(), "the About box");
    // The label shows the text with %1 already replaced, which is not in the set of translations,
    // so it is compared with the translated pattern filled in the same way.
    EXPECT_EQ(box.label(about::AboutBox::Text::Version)->text(),
              translations.value(QStringLiteral("Version: %1")).arg(patterns::AppVersion));

    panel.testList()->setFocus();
    testing::sendKeyPress(panel.testList(), Qt::Key_F1, {}, {});
    QWidget *help = p.program.helpViewer().window();
    ASSERT_NE(help, nullptr);
    for (const QAction *action : help->findChild<QToolBar *>()->actions()) {
        // Separators are actions too and have no text.
        if (!action->text().isEmpty())
            expectTranslated(action->text(), "the help's toolbar");
        // An action without a tool tip of its own returns one made from its text, which has just
        // been checked.
        if (!action->toolTip().isEmpty() && action->toolTip() != action->text())
            expectTranslated(action->toolTip(), "the help's toolbar");
    }
}

TEST_P(Translated, TheAboutBoxTextsFitTheirPlaces)
{
    const SpokenLanguage language{QLocale(QString::fromLatin1(GetParam().locale))};
    about::AboutBox box(QIcon(), 15);
    for (const about::AboutBox::Text text :
         {about::AboutBox::Text::Version, about::AboutBox::Text::Copyright, about::AboutBox::Text::Description}) {
        const QLabel &label = *box.label(text);
        // The rectangle the text would take with the label's alignment. It is not clipped to the
        // label, so a text that is too wide or too high sticks out and fails the check.
        const QRect needed =
            label.fontMetrics().boundingRect(label.contentsRect(), int(label.alignment()), label.text());
        EXPECT_TRUE(label.contentsRect().contains(needed)) << label.text().toStdString();
    }
    const QString copyright = box.label(about::AboutBox::Text::Copyright)->text();
    EXPECT_TRUE(copyright.startsWith(QStringLiteral("Copyright \u00A9 2026 ")));
}

// The face's pixels that a translation changes: every other pixel is the English face's.
struct FaceWords {
    QRect title, copyright, setupGap, testGap;
};

TEST_P(Translated, TheFaceChangesOnlyWhereItsWordsStand)
{
    // Kept outside the block so that the English face outlives the program that drew it. That
    // program is gone before ProgramIn installs the translation.
    std::optional<raster::Surface> english;
    QPoint strip;
    {
        testing::ProgramDirectory directory;
        app::Program program{directory.path()};
        ASSERT_EQ(program.start(), app::Program::Start::Running);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.panel()));
        english = program.panel().face();
        strip = program.panel().testStrip()->pos();
    }
    ProgramIn p(GetParam().locale);
    ASSERT_TRUE(p.start());
    const raster::Surface &face = p.program.panel().face();
    // The title's and the copyright's rows, and the gaps in the strip's brackets, between their
    // lines' shadows, in the rows of the labels.
    const FaceWords words{QRect(0, 0, face.width(), 45), QRect(0, 172, face.width(), 16),
                          QRect(strip.x() + 69, strip.y() - 17, 36, 17),
                          QRect(strip.x() + 214, strip.y() - 17, 26, 17)};
    int changed = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            // Both faces are read at the same place, which takes the English one to be at least as
            // large as the translated one.
            if (face.pixel(x, y) == english->pixel(x, y))
                continue;
            ++changed;
            const QPoint at(x, y);
            // Stops at the first stray pixel; otherwise a shifted face would report thousands.
            ASSERT_TRUE(words.title.contains(at) || words.copyright.contains(at) || words.setupGap.contains(at) ||
                        words.testGap.contains(at))
                << "the face changed at " << x << ", " << y;
        }
    // Without this, a face that stayed English would pass, as it has no changed pixels to check.
    EXPECT_GT(changed, 0) << "the title and the copyright are translated";

    // "Mode:" in the option area, its underline as long as the caption: 38 pixels in English.
    const raster::Surface &options = p.program.panel().optionArea()->surface();
    const QFontMetrics metrics(p.program.panel().optionArea()->font());
    // translate gives back the English text when it finds no translation for this context, which
    // the next check catches.
    const QString mode = QCoreApplication::translate("PanelFace", "Mode:");
    EXPECT_NE(mode, QStringLiteral("Mode:"));
    const int left = 14, row = 15;
    // Walks along the cyan line until the next pixel has another colour, so right ends on the
    // line's last pixel. In English that is 14 + 38 = 52; a caption 10 pixels wider must end at
    // 62.
    int right = left;
    while (options.pixel(right + 1, row) == raster::rgb(0, 255, 255))
        ++right;
    EXPECT_EQ(right - left, 38 + metrics.horizontalAdvance(mode) - metrics.horizontalAdvance(QStringLiteral("Mode:")));
    // The line has to end against the black background, not run into something of another colour.
    EXPECT_EQ(options.pixel(right + 1, row), raster::rgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Languages, Translated, ::testing::Values(German, French),
                         [](const auto &info) { return std::string(info.param.locale); });

// Every topic's keyword, in the file's order, and every link's target.
QStringList keywordsAndLinks(const QString &helpFile)
{
    // A file that cannot be read gives a single entry, which differs from the English list and
    // shows up by name in the failure.
    const std::optional<QString> text = help::readHelpFile(helpFile);
    if (!text)
        return {QStringLiteral("unreadable")};
    QStringList found;
    for (const help::HelpTopic &topic : help::parseHelpDocument(*text).topics)
        found << topic.keyword;
    // Captures what follows "[[" up to the first '|' or ']', so "[[gamma|the gamma test]]" gives
    // "gamma". The shown words may be translated; the target may not.
    static const QRegularExpression link(QStringLiteral("\\[\\[([^\\]|]+)"));
    for (auto match = link.globalMatch(*text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

TEST(HelpInLanguage, EachLanguagesFileHasTheEnglishTopicsAndLinksInTheirOrder)
{
    const testing::ProgramDirectory directory({QStringLiteral("de"), QStringLiteral("fr")});
    const QStringList english = keywordsAndLinks(directory.helpFile());
    // Guards the comparison below: if no file could be read, the lists would all be the same
    // single entry and would match.
    ASSERT_GT(english.size(), 12);
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")})
        EXPECT_EQ(keywordsAndLinks(directory.helpFile(language)), english) << language.toStdString();
}

TEST(HelpInLanguage, IsTheEnglishHelpWhereTheLanguagesFileIsMissing)
{
    const SpokenLanguage language{QLocale(QStringLiteral("de_DE"))};
    testing::ProgramDirectory directory; // the English help file only
    help::HelpViewer viewer;
    // Shared by both ProgramHelp objects, so the second check has to replace the English path that
    // the first one stored.
    patterns::SharedSettings settings;
    patterns::ProgramHelp help(settings, viewer, directory.path());
    ASSERT_TRUE(help.checkHelpFile());
    EXPECT_EQ(settings.helpFilePath, directory.helpFile());
    help.showTopicOf(patterns::PatternChoice{}.pattern);
    // The whole title is English although the locale is German: its wording follows the help file
    // that was loaded, not the program's language.
    EXPECT_EQ(viewer.window()->windowTitle(), QStringLiteral("Rastly Help: Colour bars"));
    // A message box about the missing German file would be the active modal widget here.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message";

    // With the same locale and a German file present, that file must now be preferred to the
    // English one.
    const testing::ProgramDirectory withGerman({QStringLiteral("de")});
    patterns::ProgramHelp german(settings, viewer, withGerman.path());
    ASSERT_TRUE(german.checkHelpFile());
    EXPECT_EQ(settings.helpFilePath, withGerman.helpFile(QStringLiteral("de")));
}

} // namespace
} // namespace rastly
