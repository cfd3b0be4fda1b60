#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace rastly::testing {

// A directory standing in for the program's own, holding a copy of the real help file.
class ProgramDirectory {
public:
    ProgramDirectory() { QFile::copy(QStringLiteral(RASTLY_HELP_FILE_SOURCE), helpFile()); }
    QString path() const { return m_dir.path(); }
    QString helpFile() const { return QDir(m_dir.path()).filePath(QStringLiteral("rastly.hlp")); }

private:
    QTemporaryDir m_dir;
};

} // namespace rastly::testing
