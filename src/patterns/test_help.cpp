/*
 * Finds the help file beside the program and sends the viewer its requests. CheckHelpFile stores
 * the path in the shared settings; ShowTestHelp and CloseHelp use that stored path without testing
 * it, so the check has to come first.
 */
#include "test_help.h"

#include "catalogue.h"

#include "platform/stop_message.h"

#include <QFileInfo>

namespace rastly::patterns {

TestHelp::TestHelp(SharedSettings &settings, platform::HelpViewer &viewer, QString programDirectory)
    : m_settings(settings), m_viewer(viewer), m_programDirectory(std::move(programDirectory))
{
}

QString helpFileMissingMessage()
{
    return QStringLiteral("\nSorry, but for ") + AppShortName +
           QStringLiteral(" to operate properly, both\n\nRASTLY.EXE and RASTLY.HLP must be in the same directory.\n");
}

bool TestHelp::CheckHelpFile()
{
    QString directory = m_programDirectory;
    // "/opt/rastly" and "/opt/rastly/" both give "/opt/rastly/rastly.hlp".
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    m_settings.HelpFilePath = directory + QStringLiteral("rastly.hlp");
    // The path is already stored by now, so it stays set even when the file is missing.
    if (QFileInfo::exists(m_settings.HelpFilePath))
        return true;
    platform::showStopMessage(AppTitle, helpFileMissingMessage());
    return false;
}

void TestHelp::ShowTestHelp()
{
    if (m_settings.TopicHelp) {
        // A test without a catalogue entry asks for an empty keyword.
        const TestEntry *entry = catalogueEntry(m_settings.CurrentTest);
        m_viewer.WinHelp(m_settings.HelpFilePath, platform::HelpCommand::Key,
                         QString::fromLatin1(entry ? entry->helpKeyword : ""));
    } else {
        m_viewer.WinHelp(m_settings.HelpFilePath, platform::HelpCommand::Index);
    }
}

void TestHelp::CloseHelp()
{
    m_viewer.WinHelp(m_settings.HelpFilePath, platform::HelpCommand::Quit);
}

} // namespace rastly::patterns
