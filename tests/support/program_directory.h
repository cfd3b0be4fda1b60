#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace rastly::testing {

// A directory standing in for the program's own, holding a copy of the real English help file
// and of the help files in the languages asked for ("de", "fr").
class ProgramDirectory {
public:
    explicit ProgramDirectory(const QStringList &languages = {})
    {
        QFile::copy(QStringLiteral(RASTLY_HELP_FILE_SOURCE), helpFile());
        const QDir sources = QFileInfo(QStringLiteral(RASTLY_HELP_FILE_SOURCE)).dir();
        for (const QString &language : languages)
            QFile::copy(sources.filePath(helpFileName(language)), helpFile(language));
    }
    QString path() const { return m_dir.path(); }
    // The English help file, or the one in the language.
    QString helpFile(const QString &language = {}) const { return QDir(m_dir.path()).filePath(helpFileName(language)); }

private:
    static QString helpFileName(const QString &language)
    {
        return language.isEmpty() ? QStringLiteral("rastly.hlp") : QStringLiteral("rastly_%1.hlp").arg(language);
    }
    QTemporaryDir m_dir;
};

} // namespace rastly::testing
