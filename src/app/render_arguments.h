#pragma once

#include "patterns/pattern_choice.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace rastly::app {

// The largest picture side a file may have: four times the widest screens of today, and a
// picture of a gigabyte at most.
constexpr int LargestPictureSide = 16384;

// What the command line asks to write: one test's picture (--render) or every test's in every
// combination of its options (--render-all).
struct RenderRequest {
    bool all = false;
    patterns::PatternChoice choice; // --render's test and options
    QSize size;
    QString output; // --render's file, or --render-all's folder
};

struct RenderArguments {
    RenderRequest request;
    QString error; // what is wrong with the arguments, for the user; empty when nothing is
};

// Whether the command line asks for picture files instead of the windows.
bool asksForRender(const QStringList &arguments);
RenderArguments readRenderArguments(const QStringList &arguments);

// The size "WIDTHxHEIGHT" gives, both sides from 1 to LargestPictureSide; otherwise an
// invalid size.
QSize pictureSizeOf(const QString &text);

} // namespace rastly::app
