// Writing each test's picture to a PNG file at 1920 x 1080 and 3840 x 2160, beside the floor:
// the same pixels written raw to a file, 4 bytes each, with one call. Then the whole
// --render-all of 1920 x 1080. Prints the times and each one's ratio to the raw write.
#include "app/render_command.h"
#include "patterns/pattern_description.h"
#include "patterns/pattern_names.h"
#include "raster/picture_file.h"
#include "resources/readability_tile.h"

#include "ratio_reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using namespace rastly;

const std::vector<std::pair<int, int>> Sizes{{1920, 1080}, {3840, 2160}};

void writeRaw(const raster::Surface &surface, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(reinterpret_cast<const char *>(surface.scanLine(0)), qint64(surface.bytesPerLine()) * surface.height());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("picture.png"));
    const raster::Surface tile = resources::readabilityTile();
    for (const auto &[w, h] : Sizes) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        const int width = w, height = h;
        benchmark::RegisterBenchmark(("raw/" + size).c_str(), [=](benchmark::State &state) {
            const raster::Surface s(width, height);
            for (auto _ : state)
                writeRaw(s, file);
        })->Unit(benchmark::kMillisecond);
        for (const patterns::PatternName &name : patterns::patternNames()) {
            // A test that changes at every refresh has no picture for a file.
            if (!name.isStill())
                continue;
            benchmark::RegisterBenchmark((name.name.toStdString() + "/" + size).c_str(), [=](benchmark::State &state) {
                raster::Surface s(width, height);
                patterns::renderPattern(s, name.startChoice(), tile);
                for (auto _ : state)
                    benchmark::DoNotOptimize(raster::writePictureFile(s, file));
            })->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const patterns::PatternName &name : patterns::patternNames())
        if (name.isStill())
            rows.emplace_back(name.name.toStdString(), name.name.toStdString());
    reporter.printRatios("PNG file (ratio to a raw write)", "raw", rows, Sizes);

    QElapsedTimer timer;
    timer.start();
    const QString error = app::runRender({true, {}, {1920, 1080}, QDir(folder.path()).filePath(QStringLiteral("all"))});
    std::printf("\n--render-all at 1920x1080: %zu files in %.2f s%s\n", patterns::allPatternCombinations().size(),
                double(timer.elapsed()) / 1000,
                error.isEmpty() ? "" : qUtf8Printable(QStringLiteral(" (") + error + ")"));
    benchmark::Shutdown();
    return 0;
}
