#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace rastly::resources {

// The language that the program speaks to this user: the first of the locale's languages (the
// desktop's list, in order) that it has a translation for, as "de" or "fr"; empty for English,
// the language its texts are written in. An English entry before any other ends the search, so
// that "en:de" gives English.
QString programLanguage(const QLocale &locale);

// The program's translation into that language and Qt's own (its dialogs' buttons and
// messages). Loaded without the application, so that a start that fails to open the window
// system can already speak the language; install() puts them to work for every translated text.
class Translations {
public:
    explicit Translations(const QLocale &locale);
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    void install();
    // A text of the program in the language, or as written where there is no translation.
    QString translate(const char *context, const char *text) const;

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programLoaded = false;
    bool m_qtLoaded = false;
};

} // namespace rastly::resources
