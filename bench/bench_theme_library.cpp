/*
 * Measures loading of a template library folder: a generated library of 1000 templates, the
 * shipped template files and sparse templates are each written to a temporary folder and read with
 * LoadThemeLibrary. One benchmark times the load plus each template's first-state thumbnail;
 * LoadAsAtStartUp keeps every template's thumbnail looks together and reports the resident memory
 * rise of its first run beside the library's own byte count.
 */
#include "app/shipped_files.h"
#include "app/shipped_templates.h"
#include "rendering/template_file.h"
#include "support/peak_memory.h"
#include "support/sparse_templates.h"
#include "templates/library_budget.h"
#include "templates/library_loading.h"
#include "templates/thumbnail.h"
#include "templates/thumbnail_grid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A template of the size the shipped themes use: three 100 x 30 states with
// shading, rounded transparent corners and 8-pixel edges.
TTemplateConfig GeneratedTemplate(int seed)
{
    // White is both the transparent colour and the fill, so the 3 x 3 corners left unpainted are
    // transparent.
    TTemplateConfig t;
    t.ImageCount = 3;
    t.TransparentColor = clWhite;
    t.AdjustColorValue = RGBColor(255, 240, 220);
    t.Brightness = 10;
    t.Contrast = 5;
    for (int k = 1; k <= 3; ++k) {
        t.stateImage(k) = k;
        t.horEdge(k) = 8;
        t.verEdge(k) = 8;
        Bitmap b(100, 30, clWhite);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool corner = (x < 3 || x > 96) && (y < 3 || y > 26);
                // Channel values past 255 wrap in the uint8 casts; seed reaches 999 in
                // WriteLibrary.
                if (!corner)
                    b.setPixel(x, y, RGBColor(std::uint8_t(seed * 7 + y * 5), std::uint8_t(x * 2 + k * 40),
                                              std::uint8_t(200 - y * 3)));
            }
        }
        t.stateBitmap(k) = b;
    }
    return t;
}

// 20 themes of 50 templates each.
void WriteLibrary(const QString& folder)
{
    // folder must end in a slash, since it is joined straight to the theme name; seeds theme * 50
    // + i run from 0 to 999, one per file.
    for (int theme = 0; theme < 20; ++theme) {
        const QString themeFolder = folder + QStringLiteral("Theme %1/").arg(theme);
        QDir().mkpath(themeFolder);
        for (int i = 0; i < 50; ++i) {
            TTemplateConfig t = GeneratedTemplate(theme * 50 + i);
            QByteArray bytes;
            SaveTemplateToStream(t, bytes);
            QFile file(themeFolder + QStringLiteral("Button %1.zdt").arg(i));
            // A file that fails to open is skipped; the load benchmark then reports the library as
            // not whole.
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
    }
}

void BM_LoadLibraryWithThumbnails(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/template/");
    WriteLibrary(folder);
    const QSize size(kThumbnailWidth, kThumbnailHeight);
    for (auto _ : state) {
        ThemeLibrary library = LoadThemeLibrary(folder, {});
        int pictures = 0;
        // Walks the theme list and each theme's template chain, drawing only state 1 of each
        // template.
        for (TThemeListNode* node = library.head(); node; node = node->Next) {
            for (TTemplateConfig* t = node->FirstTemplate; t; t = t->Next) {
                const QImage normal = DrawThumbnailState(*t, 1, size);
                pictures += normal.isNull() ? 0 : 1;
            }
        }
        benchmark::DoNotOptimize(pictures);
        // The count must be exactly 20 x 50, one picture per written file.
        if (pictures != 1000)
            state.SkipWithError("the generated library did not load whole");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LoadLibraryWithThumbnails)->Unit(benchmark::kMillisecond);

// What start-up does with the library folder: read every template and make
// every thumbnail, all kept until the end. The time, and how far the
// resident memory rose (the first run), in megabytes.
void LoadAsAtStartUp(benchmark::State& state, const QString& folder)
{
    const QSize size(kThumbnailWidth, kThumbnailHeight);
    // -1 marks that no run has been measured yet, so only the first iteration goes through
    // PeakMemoryGrowth and later ones are just timed.
    qint64 peak = -1;
    qint64 held = 0;
    int templates = 0;
    for (auto _ : state) {
        const auto load = [&] {
            ThemeLibrary library = LoadThemeLibrary(folder, {});
            // The thumbnails live until the lambda ends, so the measured rise holds them and the
            // library together.
            std::vector<ThumbnailLooks> thumbnails;
            for (TThemeListNode* node = library.head(); node; node = node->Next) {
                for (TTemplateConfig* t = node->FirstTemplate; t; t = t->Next)
                    thumbnails.push_back(DrawThumbnailLooks(*t, size));
            }
            templates = int(thumbnails.size());
            // templates and held are those of the last run.
            held = LibraryBytes(library);
        };
        if (peak < 0)
            peak = PeakMemoryGrowth(load);
        else
            load();
    }
    state.counters["peak_MB"] = double(peak) / (1024 * 1024);
    state.counters["templates"] = templates;
    state.counters["library_MB"] = double(held) / (1024 * 1024);
}

void BM_StartUpLoadOfTheShippedLibrary(benchmark::State& state)
{
    QTemporaryDir dir;
    // The shipped files are written under the folder with a trailing slash and then read from its
    // template subfolder.
    if (const Result<int> written = WriteShippedFiles(dir.path() + '/', ShippedTemplateFiles()); !written) {
        state.SkipWithError(qPrintable(written.message()));
        return;
    }
    LoadAsAtStartUp(state, dir.path() + QStringLiteral("/template/"));
}
BENCHMARK(BM_StartUpLoadOfTheShippedLibrary)->Unit(benchmark::kMillisecond);

// 20 files of 18 KB that decode to 96 MB each.
void BM_StartUpLoadOfSparseTemplates(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/template/");
    // On failure the benchmark is skipped before any load.
    if (!sparse_templates::WriteSparseTheme(folder, QStringLiteral("Sparse"), 20)) {
        state.SkipWithError("the sparse templates could not be written");
        return;
    }
    LoadAsAtStartUp(state, folder);
}
BENCHMARK(BM_StartUpLoadOfSparseTemplates)->Unit(benchmark::kMillisecond);

} // namespace
