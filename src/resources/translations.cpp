/*
 * Picks the first of the locale's languages whose translation file exists, then loads that file
 * and Qt's own for the same language. The constructor only loads, and translate() works from then
 * on. install() registers what was loaded, so it needs the application object, and this object
 * must live as long as the texts are wanted.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace rastly::resources {

namespace {

// Where the build puts the program's compiled translations, one rastly_<language>.qm each.
const QString ProgramTranslations = QStringLiteral(":/i18n");

QString programTranslationFile(const QString &language)
{
    return ProgramTranslations + QStringLiteral("/rastly_") + language + QStringLiteral(".qm");
}

} // namespace

QString programLanguage(const QLocale &locale)
{
    for (const QString &entry : locale.uiLanguages()) {
        QStringList parts = entry.split(QLatin1Char('-'));
        if (parts.first() == QLatin1String("en") || parts.first() == QLatin1String("C"))
            return {};
        // "de-DE" is spoken as "de" when there is no translation for Germany alone.
        for (; !parts.isEmpty(); parts.removeLast()) {
            // The last part is dropped at each turn: "zh-Hant-TW" tries zh_Hant_TW, zh_Hant and zh
            // before the list's next entry.
            const QString language = parts.join(QLatin1Char('_'));
            if (QFileInfo::exists(programTranslationFile(language)))
                return language;
        }
    }
    return {};
}

Translations::Translations(const QLocale &locale)
{
    const QString language = programLanguage(locale);
    if (language.isEmpty())
        return;
    m_programLoaded = m_program.load(programTranslationFile(language));
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install()
{
    // Qt searches the translator installed last first, so the program's texts come before Qt's.
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    if (m_programLoaded)
        QCoreApplication::installTranslator(&m_program);
}

QString Translations::translate(const char *context, const char *text) const
{
    const QString translated = m_programLoaded ? m_program.translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

} // namespace rastly::resources
