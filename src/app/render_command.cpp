/*
 * Draws the requested picture or pictures into one surface and writes each out, to a file or to
 * standard output. runRender() allocates the surface and fetches the tile once, then hands both to
 * renderTo() for each picture. Errors travel upwards as texts, an empty one meaning success, and
 * the first that is not empty ends the run.
 */
#include "render_command.h"

#include "patterns/pattern_description.h"
#include "patterns/pattern_names.h"
#include "raster/picture_file.h"
#include "resources/readability_tile.h"

#include <QCoreApplication>
#include <QDir>

#include <new>

namespace rastly::app {

namespace {

// The context of this file's texts in the translations.
class RenderCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(RenderCommand)
};

// "-" for a file is standard output, as Unix tools have it.
const QString StandardOutput = QStringLiteral("-");

QString writeToStandardOutput(const raster::Surface &surface)
{
    const raster::StandardOutputWrite write = raster::writePictureToStandardOutput(surface);
    switch (write.outcome) {
    case raster::StandardOutputWrite::Written:
        return {};
    case raster::StandardOutputWrite::Terminal:
        return RenderCommandTexts::tr("standard output is a terminal: send it to a file or a program, or give "
                                      "--output FILE");
    case raster::StandardOutputWrite::Failed:
        break;
    }
    return RenderCommandTexts::tr("cannot write to standard output: %1").arg(write.why);
}

// Clears the surface first because --render-all passes the same one again for the next picture,
// and nothing of the last may show through. "-" is compared with the whole path, so with
// --render-all, where a folder comes before the file name, pictures go to files.
QString renderTo(raster::Surface &surface, const patterns::PatternChoice &choice, const raster::Surface &tile,
                 const QString &path)
{
    surface.clear();
    patterns::renderPattern(surface, choice, tile);
    if (path == StandardOutput)
        return writeToStandardOutput(surface);
    if (const QString why = raster::writePictureFile(surface, path); !why.isEmpty())
        return RenderCommandTexts::tr("cannot write \"%1\": %2").arg(path, why);
    return {};
}

} // namespace

QString runRender(const RenderRequest &request)
{
    raster::Surface surface;
    // The size comes from the user and may be more than memory holds, so this allocation's failure
    // becomes a message and not an abort.
    try {
        surface = raster::Surface(request.size.width(), request.size.height());
    } catch (const std::bad_alloc &) {
        return RenderCommandTexts::tr("there is not enough memory for a picture of %1x%2 pixels")
            .arg(request.size.width())
            .arg(request.size.height());
    }
    const raster::Surface tile = resources::readabilityTile();
    if (!request.all)
        return renderTo(surface, request.choice, tile, request.output);
    const QDir folder(request.output);
    // Makes missing parent folders as well, and succeeds when the folder is already there.
    if (!folder.mkpath(QStringLiteral(".")))
        return RenderCommandTexts::tr("cannot make the folder \"%1\"").arg(request.output);
    for (const patterns::PatternCombination &combination : patterns::allPatternCombinations())
        if (const QString why = renderTo(surface, combination.choice(), tile, folder.filePath(combination.fileName()));
            !why.isEmpty())
            return why;
    return {};
}

} // namespace rastly::app
