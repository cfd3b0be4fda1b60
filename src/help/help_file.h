#pragma once

#include <QString>

#include <optional>

namespace rastly::help {

// Help files are small manuals; a larger file is read only this far.
constexpr qint64 MaximumHelpFileSize = 256 * 1024;

// The text of a help file, up to MaximumHelpFileSize bytes of it, or nothing when the path is
// not a regular file that can be read. The file is opened without waiting and looked at before
// a byte is read, so that a FIFO, a device or a directory in its place can never hold the
// program up.
std::optional<QString> readHelpFile(const QString &path);

} // namespace rastly::help
