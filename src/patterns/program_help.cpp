/*
 * Finds the help file beside the program and hands its path, with a topic's keyword where one is
 * wanted, to the help viewer. checkHelpFile leaves the path in the shared settings and both show
 * methods read it back from there, so the check belongs before them.
 */
#include "program_help.h"

#include "pattern_description.h"

#include "desktop/stop_message.h"
#include "resources/translations.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rastly::patterns {

ProgramHelp::ProgramHelp(SharedSettings &settings, help::HelpViewer &viewer, QString programDirectory)
    : m_settings(settings), m_viewer(viewer), m_programDirectory(std::move(programDirectory))
{}

QString helpFileMissingMessage()
{
    return QCoreApplication::translate("ProgramHelp", "\nSorry, but for %1 to operate properly, both\n\n"
                                                      "RASTLY.EXE and RASTLY.HLP must be in the same directory.\n")
        .arg(AppShortName);
}

bool ProgramHelp::checkHelpFile()
{
    QString directory = m_programDirectory;
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    m_settings.helpFilePath = directory + QStringLiteral("rastly.hlp");
    // The English file is required even where a translated one exists, since the translation is
    // looked for only after this check passes.
    if (!QFileInfo::exists(m_settings.helpFilePath)) {
        desktop::showStopMessage(AppTitle, helpFileMissingMessage());
        return false;
    }
    // The help in the user's language, where its file is beside the English one.
    const QString language = resources::programLanguage(QLocale());
    const QString translated = directory + QStringLiteral("rastly_%1.hlp").arg(language);
    // An empty language would ask for "rastly_.hlp", so it is ruled out before the disk is tried.
    if (!language.isEmpty() && QFileInfo::exists(translated))
        m_settings.helpFilePath = translated;
    return true;
}

void ProgramHelp::showTopicOf(Pattern test)
{
    m_viewer.showTopic(m_settings.helpFilePath, QString::fromLatin1(describe(test).helpKeyword));
}

void ProgramHelp::showLastTopic() { m_viewer.showLastTopic(m_settings.helpFilePath); }

void ProgramHelp::closeHelp() { m_viewer.close(); }

} // namespace rastly::patterns
