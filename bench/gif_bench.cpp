#include "photo_fixture.h"

#include "platform/scratch_file.h"
#include "project/button_list.h"
#include "rendering/web_button_model.h"
#include "web/bar_page.h"
#include "web/button_gifs.h"
#include "web/html_code.h"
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

// What a preview refresh does besides the engine's loading: 20 buttons in
// "3 state", their 60 GIF files, the pure HTML code of the bar and the page.
void BM_PreviewRefreshOf20Buttons(benchmark::State& state)
{
    TTemplateConfig t;
    t.ImageCount = 3;
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateImage3 = 3;
    TButtonList list;
    for (int i = 0; i < 20; ++i) {
        TButtonConfig config;
        config.Text = QStringLiteral("Button %1").arg(i);
        config.LinkAddress = QStringLiteral("page%1.html").arg(i);
        auto button = std::make_unique<WebButtonModel>(t, config);
        button->NormalImage = ButtonState(100 + i);
        button->HotImage = ButtonState(100 + i, 31);
        button->DownImage = ButtonState(100 + i, 29);
        list.append(std::move(button));
    }
    const std::vector<WebButtonModel*> buttons = list.buttons();
    const std::vector<const WebButtonModel*> bar(buttons.begin(), buttons.end());
    const MenuLoader noMenus = [](const QString&) { return std::optional<TBtnMenu>(); };
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    for (auto _ : state) {
        const QString code = MakeHtmlCode(TakeBarSnapshot(list, 2, 0, 0), QString(), QString(), QString(), noMenus);
        if (!ExportButtonGifs(folder, QString(), bar, BarStateMode::ThreeState, WriteScratchFile)
            || !WriteScratchFile(folder + QStringLiteral("preview.html"), BarPageHtml(code, clWhite, true).toUtf8()))
            state.SkipWithError("preview not written");
    }
}

} // namespace

BENCHMARK(BM_PhotoToGif)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ButtonStateToGif, 120x30_rendered, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonStateToGif, 120x30_photographic, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewRefreshOf20Buttons)->Unit(benchmark::kMillisecond);
