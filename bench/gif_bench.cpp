#include "photo_fixture.h"

#include "platform/scratch_file.h"
#include "rendering/web_button_model.h"
#include "web/bar_page.h"
#include "web/button_gifs.h"
#include "web/color_reduction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 120 x 30 button state as the renderer makes them: a vertical gradient
// face, a darker frame, and anti-aliased light text strokes.
Bitmap ButtonState(int w = 120, int h = 30)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r = 40 + y * 4, g = 90 + y * 3, bl = 160 + y * 2;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                r /= 2;
                g /= 2;
                bl /= 2;
            } else if (y > 8 && y < 22 && x > 20 && x < 100 && (x / 3 + y / 4) % 4 == 0) {
                const int a = 128 + ((x * 37 + y * 11) % 128); // edge coverage
                r += (250 - r) * a / 255;
                g += (250 - g) * a / 255;
                bl += (250 - bl) * a / 255;
            }
            b.setPixel(x, y, RGBColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(bl)));
        }
    return b;
}

void BM_PhotoToGif(benchmark::State& state)
{
    const Bitmap photo = bench_photo::Photo(1024, 1024);
    for (auto _ : state) {
        Result<QByteArray> gif = StateImageGif(photo);
        benchmark::DoNotOptimize(gif);
        if (!gif)
            state.SkipWithError("GIF not written");
    }
}

// A state image of few colours (the exact path) and one cut from the
// photograph, of far more than a palette holds (octree and dithering).
void BM_ButtonStateToGif(benchmark::State& state, bool photographic)
{
    const Bitmap face = photographic ? bench_photo::Photo(120, 30) : ButtonState();
    for (auto _ : state) {
        Result<QByteArray> gif = StateImageGif(face);
        benchmark::DoNotOptimize(gif);
    }
}

// What a preview refresh writes: 20 buttons in "3 state", 60 GIF files, and
// the page (here around a stand-in of the generated code's size).
void BM_PreviewRefreshOf20Buttons(benchmark::State& state)
{
    TTemplateConfig t;
    t.ImageCount = 3;
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateImage3 = 3;
    std::vector<std::unique_ptr<WebButtonModel>> owned;
    std::vector<const WebButtonModel*> bar;
    for (int i = 0; i < 20; ++i) {
        owned.push_back(std::make_unique<WebButtonModel>(t, TButtonConfig{}));
        owned.back()->NormalImage = ButtonState(100 + i);
        owned.back()->HotImage = ButtonState(100 + i, 31);
        owned.back()->DownImage = ButtonState(100 + i, 29);
        bar.push_back(owned.back().get());
    }
    QString code;
    for (int i = 0; i < 20; ++i)
        code += QStringLiteral("<tr><td><a href=\"page%1.html\"><img src=\"tbtn%1_0.gif\" name=\"tbtn%1\" "
                               "onmouseover=\"over(%1)\" onmouseout=\"out(%1)\" border=\"0\"></a></td></tr>\r\n")
                    .arg(i);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    for (auto _ : state) {
        if (!ExportButtonGifs(folder, QString(), bar, 2, WriteScratchFile)
            || !WriteScratchFile(folder + QStringLiteral("preview.html"), BarPageHtml(code, clWhite, true).toUtf8()))
            state.SkipWithError("preview not written");
    }
}

} // namespace

BENCHMARK(BM_PhotoToGif)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ButtonStateToGif, 120x30_rendered, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonStateToGif, 120x30_photographic, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewRefreshOf20Buttons)->Unit(benchmark::kMillisecond);
