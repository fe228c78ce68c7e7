// One edit in the options window as the bar feels it: the new font size
// written into the selected buttons (auto size on), then the whole bar of
// 20 buttons rendered and laid out again.
#include "platform/bmp_codec.h"
#include "project/bar_relayout.h"
#include "project/button_auto_size.h"
#include "rendering/web_button_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The bar size both benchmarks share; EditFontSize selects some or all of these buttons.
constexpr int kBarButtons = 20;

// Corner squares of 2 x 2 pixels (x 0, 1, 46, 47 with y 0, 1, 22, 23) are magenta, the colour also
// set as TransparentColor; green rises 4 per row, from 90 to 182.
TTemplateConfig RoundedTemplate()
{
    TTemplateConfig t;
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateImage3 = 3;
    for (int n = 1; n <= 3; ++n) {
        Bitmap b(48, 24);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 48; ++x) {
                const bool corner = (x < 2 || x > 45) && (y < 2 || y > 21);
                b.setPixel(x, y, corner ? RGBColor(255, 0, 255)
                                        : RGBColor(std::uint8_t(60 * n), std::uint8_t(90 + 4 * y), 200));
            }
        t.stateBitmap(n) = b;
        t.horEdge(n) = 5;
        t.verEdge(n) = 5;
    }
    t.TransparentColor = RGBColor(255, 0, 255);
    return t;
}

// Both fonts and both icons match; SizeToContent runs with AutoSize on, so each button is sized
// before the bar is first laid out.
TButtonConfig ButtonWithIcon(int index)
{
    TButtonConfig c;
    c.Text = QStringLiteral("Item %1").arg(index + 1);
    c.AutoSize = -1;
    c.HAlign = 1;
    c.VAlign = 1;
    c.BackColor = clWhite;
    for (TFont* f : {&c.NormalFont, &c.HotFont}) {
        f->Name = QStringLiteral("Arial");
        f->Size = 10;
        f->Color = clWhite;
    }
    c.NormalShadow = c.HotShadow = -1;
    c.NormalShadowDepth = c.HotShadowDepth = 1;
    c.NormalIcon = c.HotIcon = QStringLiteral("images\\arrow.bmp");
    SizeToContent(c);
    return c;
}

class Bar {
public:
    // Writes the 16 x 16 icon the configs name into the images folder of a temporary home before
    // any button is made, then lays the bar out once.
    Bar()
    {
        qputenv("ZANDREL_HOME", home_.path().toUtf8());
        QDir(home_.path()).mkpath(QStringLiteral("images"));
        QFile icon(home_.path() + QStringLiteral("/images/arrow.bmp"));
        icon.open(QIODevice::WriteOnly);
        icon.write(EncodeBmp(Bitmap(16, 16, RGBColor(30, 160, 60))));
        icon.close();
        const TTemplateConfig tpl = RoundedTemplate();
        for (int i = 0; i < kBarButtons; ++i) {
            owned_.push_back(std::make_unique<WebButtonModel>(tpl, ButtonWithIcon(i)));
            buttons_.push_back(owned_.back().get());
        }
        relayout();
    }
    // home_ and its files go after owned_, since members are destroyed in reverse order of
    // declaration.
    ~Bar() { qunsetenv("ZANDREL_HOME"); }

    // The first count buttons get -1 and the rest 0; editFontSize tests only for nonzero.
    void select(int count)
    {
        for (int i = 0; i < kBarButtons; ++i)
            buttons_[std::size_t(i)]->Selected = i < count ? -1 : 0;
    }

    // What the font size arrow does: write, size to the content, relayout.
    void editFontSize(int size)
    {
        for (WebButtonModel* b : buttons_) {
            if (!b->Selected)
                continue;
            // AutoSize is set again before SizeToContent, so the re-sizing runs even where a
            // config had it off.
            b->Config.NormalFont.Size = size;
            b->Config.AutoSize = -1;
            SizeToContent(b->Config);
        }
        // The whole bar is laid out again, selected buttons or not.
        relayout();
    }

    int renders() const
    {
        int n = 0;
        for (const WebButtonModel* b : buttons_)
            n += b->RenderCount();
        return n;
    }

private:
    // DoNotOptimize keeps RelayoutBar's result, so the call is not dropped.
    void relayout() { benchmark::DoNotOptimize(RelayoutBar(buttons_, false, BarOrientation::Horizontal, 0)); }

    QTemporaryDir home_;
    // buttons_ holds owned_'s pointers in the same order, in the form RelayoutBar takes.
    std::vector<std::unique_ptr<WebButtonModel>> owned_;
    std::vector<WebButtonModel*> buttons_;
};

// The spread of the repetitions beside their mean.
void WithSpread(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();
    // Min and max of the five repetitions join the library's mean, median and standard deviation.
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

void EditFontSize(benchmark::State& state, int selected)
{
    Bar bar;
    bar.select(selected);
    int size = 10;
    // Taken after construction, so the renders of the first layout are not counted.
    const int rendersBefore = bar.renders();
    for (auto _ : state) {
        size = size == 10 ? 11 : 10; // a real change every time
        bar.editFontSize(size);
    }
    // Renders made inside the loop, per edit.
    state.counters["renders/edit"] = double(bar.renders() - rendersBefore) / double(state.iterations());
}

// Goal: under 5 ms.
void BM_FontSizeEditAllTwentySelected(benchmark::State& state)
{
    EditFontSize(state, kBarButtons);
}
BENCHMARK(BM_FontSizeEditAllTwentySelected)->Apply(WithSpread);

// Goal: under 1 ms.
void BM_FontSizeEditOneOfTwentySelected(benchmark::State& state)
{
    EditFontSize(state, 1);
}
BENCHMARK(BM_FontSizeEditOneOfTwentySelected)->Apply(WithSpread);

} // namespace
