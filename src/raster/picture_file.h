#pragma once

#include "surface.h"

#include <QString>

namespace rastly::raster {

// Writes the surface to a PNG file exactly as its pixels are: 8 bits a channel, no alpha, and
// no colour profile or gamma by which a viewer would change the values. A file appears complete
// or not at all: the picture goes to a temporary file beside it, which replaces the file only
// once every byte of it is written and synced, and is removed otherwise. A pipe or a device is
// written to as a stream and never replaced. A link is followed to its file, except a link to
// nothing and, in a shared folder that only owners may delete from (/tmp), another user's link.
// Returns why it failed (the system's reason where it gave one), or an empty string.
QString writePictureFile(const Surface &surface, const QString &path);

// The same PNG on standard output, where nothing else is written; never on a terminal.
struct StandardOutputWrite {
    enum Outcome { Written, Terminal, Failed } outcome;
    QString why; // the system's reason when it failed
};
StandardOutputWrite writePictureToStandardOutput(const Surface &surface);

} // namespace rastly::raster
