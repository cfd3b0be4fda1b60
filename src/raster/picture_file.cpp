#include "picture_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rastly::raster {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The PNG made whole in memory, so that every failure after it is the system's, with its reason
// (the PNG library would print a line of its own for a failing write).
std::optional<QByteArray> encodedPng(const Surface &surface, QString &why)
{
    // The surface's pixels are 0xFFRRGGBB, which is what this format reads, without a copy.
    const QImage image(reinterpret_cast<const uchar *>(surface.scanLine(0)), surface.width(), surface.height(),
                       surface.bytesPerLine(), QImage::Format_RGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (QImageWriter writer(&buffer, "png"); !writer.write(image)) {
        why = writer.errorString();
        return std::nullopt;
    }
    return png;
}

// Writes every byte; 0, or the error of the write that failed.
int writeAll(int descriptor, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        written += count;
    }
    return 0;
}

class PictureFileTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

// Where the picture goes: the file the path names, through a link only where the link may be
// followed; or why it may not go there.
struct Target {
    QByteArray path;
    bool exists = false;
    struct stat status {};
    QString refusal;
};

Target targetOf(const QString &given)
{
    Target target;
    target.path = QFile::encodeName(given);
    struct stat link {};
    if (lstat(target.path.constData(), &link) != 0) {
        if (errno != ENOENT)
            target.refusal = systemReason(errno);
        return target;
    }
    if (S_ISLNK(link.st_mode)) {
        // The kernel's rule for protected links: in a folder that everyone may write to and
        // only owners may delete from (/tmp), a link is followed only when it is the user's
        // own or the folder owner's, so that nobody else's link can turn the write elsewhere.
        struct stat folder {};
        const QByteArray folderPath = QFile::encodeName(QFileInfo(given).absolutePath());
        if (stat(folderPath.constData(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
            link.st_uid != geteuid() && link.st_uid != folder.st_uid) {
            target.refusal = PictureFileTexts::tr("it is a link that another user made in a shared folder");
            return target;
        }
        char resolved[PATH_MAX];
        if (!realpath(target.path.constData(), resolved)) {
            target.refusal = errno == ENOENT ? PictureFileTexts::tr("it is a link to nothing") : systemReason(errno);
            return target;
        }
        target.path = resolved;
    }
    if (stat(target.path.constData(), &target.status) != 0) {
        target.refusal = systemReason(errno);
        return target;
    }
    target.exists = true;
    if (S_ISDIR(target.status.st_mode))
        target.refusal = systemReason(EISDIR);
    else if (!S_ISREG(target.status.st_mode) && !S_ISFIFO(target.status.st_mode) && !S_ISCHR(target.status.st_mode))
        target.refusal = PictureFileTexts::tr("it is neither a file nor a device or pipe to write to");
    return target;
}

// A pipe or a device takes the picture as a stream: it is never replaced by a file.
QString writeStream(const Target &target, const QByteArray &png)
{
    const int descriptor = open(target.path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return systemReason(errno);
    const int error = writeAll(descriptor, png);
    const int closed = close(descriptor) == 0 ? 0 : errno;
    return error ? systemReason(error) : closed ? systemReason(closed) : QString();
}

// A file is replaced whole: the picture goes to a temporary file beside it, which takes the
// file's name only once every byte of it is on the disk. The temporary name is short, so that
// a name of the longest length still leaves room for it.
QString replaceFile(const Target &target, const QByteArray &png)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target.path)).absolutePath());
    QByteArray temporary = folder + "/.rastly-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return systemReason(errno);
    // The permissions the file had, or a new file's.
    mode_t mode = 0;
    if (target.exists) {
        mode = target.status.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    int error = fchmod(descriptor, mode) == 0 ? 0 : errno;
    if (!error)
        error = writeAll(descriptor, png);
    // Synced, or a power cut could leave the name on a file of zeros.
    if (!error && fsync(descriptor) != 0)
        error = errno;
    if (close(descriptor) != 0 && !error)
        error = errno;
    if (!error && rename(temporary.constData(), target.path.constData()) != 0)
        error = errno;
    if (error) {
        unlink(temporary.constData());
        return systemReason(error);
    }
    if (const int folderDescriptor = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderDescriptor >= 0) {
        fsync(folderDescriptor);
        close(folderDescriptor);
    }
    return {};
}

} // namespace

QString writePictureFile(const Surface &surface, const QString &path)
{
    const Target target = targetOf(path);
    if (!target.refusal.isEmpty())
        return target.refusal;
    QString why;
    const std::optional<QByteArray> png = encodedPng(surface, why);
    if (!png)
        return why;
    if (target.exists && !S_ISREG(target.status.st_mode))
        return writeStream(target, *png);
    return replaceFile(target, *png);
}

StandardOutputWrite writePictureToStandardOutput(const Surface &surface)
{
    // As compressors do: binary data on a terminal is of no use and garbles it.
    if (isatty(STDOUT_FILENO))
        return {StandardOutputWrite::Terminal, {}};
    QString why;
    const std::optional<QByteArray> png = encodedPng(surface, why);
    if (!png)
        return {StandardOutputWrite::Failed, why};
    if (const int error = writeAll(STDOUT_FILENO, *png))
        return {StandardOutputWrite::Failed, systemReason(error)};
    return {StandardOutputWrite::Written, {}};
}

} // namespace rastly::raster
