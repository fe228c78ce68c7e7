// Opening and saving a project of 100 buttons with three 100 x 30 states
// each; opening includes what the canvas does before it shows the bar:
// sizing auto-size buttons and rendering every state of every button.
// Saving is measured also for 100 buttons given one larger template, as a
// bar holds them after the template went to all of them: the pictures are
// held once, the file stores them for every button.
#include "open_as_canvas.h"
#include "platform/save_file.h"
#include "support/peak_memory.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

TTemplateConfig ShadedTemplate(int seed)
{
    TTemplateConfig t;
    t.ImageCount = 3;
    t.TransparentColor = clWhite;
    for (int k = 1; k <= 3; ++k) {
        t.stateImage(k) = k;
        t.horEdge(k) = 8;
        t.verEdge(k) = 8;
        Bitmap b(100, 30, clWhite);
        for (int y = 0; y < 30; ++y)
            for (int x = 3; x < 97; ++x)
                b.setPixel(x, y, RGBColor(std::uint8_t(seed * 7 + y * 5), std::uint8_t(x * 2 + k * 40),
                                          std::uint8_t(200 - y * 3)));
        t.stateBitmap(k) = b;
    }
    return t;
}

TProject HundredButtons()
{
    TProject project;
    for (int i = 0; i < 100; ++i) {
        TProjectButton b;
        b.Template = ShadedTemplate(i);
        b.Config.Text = QStringLiteral("Button %1").arg(i + 1);
        b.Config.Hint = b.Config.Text;
        b.Config.NormalFont.Name = QStringLiteral("Arial");
        b.Config.NormalFont.Size = 10;
        b.Config.HotFont = b.Config.NormalFont;
        b.Config.HotFont.Bold = true;
        b.Config.NormalShadow = -1;
        b.Config.NormalShadowDepth = 1;
        b.Config.AutoSize = i % 2 == 0 ? -1 : 0;
        b.Config.Width = 110;
        b.Config.Height = 32;
        b.Config.HAlign = 1;
        b.Config.VAlign = 1;
        b.Config.LinkEnabled = -1;
        b.Config.LinkAddress = QStringLiteral("page%1.html").arg(i);
        project.Buttons.push_back(std::move(b));
    }
    return project;
}

void BM_OpenProject100Buttons(benchmark::State& state)
{
    TProject source = HundredButtons();
    const QByteArray bytes = WriteProject(source);
    for (auto _ : state) {
        std::vector<std::unique_ptr<WebButtonModel>> buttons;
        if (!OpenAsCanvasDoes(bytes, state, [&](std::unique_ptr<WebButtonModel> b) { buttons.push_back(std::move(b)); }))
            return;
        benchmark::DoNotOptimize(buttons.data());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_OpenProject100Buttons)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// The memory the save takes on top of the bar, and its time.
void SaveRepeatedly(benchmark::State& state, const TProject& buttons)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bar.zdp"));
    qint64 peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, PeakMemoryGrowth([&] {
            // Saving starts from copies of the canvas buttons.
            TProject project = buttons;
            if (const Status saved = SaveProjectFile(path, project); !saved)
                state.SkipWithError("the project did not save");
        }));
    }
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["peak_KB"] = double(peak) / 1024;
}

void BM_SaveProject100Buttons(benchmark::State& state)
{
    SaveRepeatedly(state, HundredButtons());
}
BENCHMARK(BM_SaveProject100Buttons)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// A template of 300 x 80 pictures given to all 100 buttons.
void BM_SaveProject100ButtonsOfOneTemplate(benchmark::State& state)
{
    TProject project = HundredButtons();
    TTemplateConfig shared = ShadedTemplate(0);
    for (int k = 1; k <= 3; ++k) {
        Bitmap b(300, 80);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                b.setPixel(x, y, RGBColor(std::uint8_t(k * 40 + y), std::uint8_t(x), std::uint8_t(x ^ y)));
        shared.stateBitmap(k) = b;
    }
    for (TProjectButton& b : project.Buttons)
        b.Template = shared;
    SaveRepeatedly(state, project);
}
BENCHMARK(BM_SaveProject100ButtonsOfOneTemplate)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace
