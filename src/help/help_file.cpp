/*
 * Reads a regular file, up to a size limit, into a string.
 */
#include "help_file.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rastly::help {

std::optional<QString> readHelpFile(const QString &path)
{
    // Opening a FIFO for reading waits for a writer unless told not to.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    QByteArray bytes;
    // Asked of the open descriptor, not the path, so the answer is about the very file read below.
    bool readable = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    while (readable && bytes.size() < MaximumHelpFileSize) {
        char buffer[16 * 1024];
        const ssize_t count = ::read(descriptor, buffer,
                                     std::size_t(std::min<qint64>(sizeof buffer, MaximumHelpFileSize - bytes.size())));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            // A count of 0 is the end of the file; an error throws away what was read so far.
            readable = count == 0;
            break;
        }
        bytes.append(buffer, qsizetype(count));
    }
    ::close(descriptor);
    if (!readable)
        return std::nullopt;
    // A character cut in two by the limit decodes to a replacement character.
    return QString::fromUtf8(bytes);
}

} // namespace rastly::help
