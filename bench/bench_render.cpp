/*
 * Times the drawing of a button's three state bitmaps from a three-state template, with a centred
 * shadowed text and a GIF icon. The icon is built in memory with giflib and written under a
 * temporary ZANDREL_HOME before the timed loop, and every iteration reuses the same normal, hot
 * and down bitmaps.
 */
#include "rendering/button_render.h"
#include "rendering/button_size.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <vector>

namespace {

// giflib's write callback: UserData is the QByteArray given to EGifOpen, and returning count
// reports every byte as taken.
int AppendTo(GifFileType* gif, const GifByteType* data, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

// A 16 x 16 two-colour GIF icon with a transparent ring.
QByteArray IconGif()
{
    QByteArray out;
    int error = 0;
    // Index 0 is black and is made transparent by the graphics control block; the GIF89 version is
    // set because that extension needs it.
    GifFileType* gif = EGifOpen(&out, AppendTo, &error);
    GifColorType colors[2] = {{0, 0, 0}, {30, 160, 60}};
    ColorMapObject* map = GifMakeMapObject(2, colors);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, 16, 16, 8, 0, map);
    GraphicsControlBlock gcb{};
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&gcb, ext)), ext);
    EGifPutImageDesc(gif, 0, 0, 16, 16, false, nullptr);
    std::vector<GifPixelType> row(16);
    // Rows and columns 0, 1, 14 and 15 get index 0, so a 2-pixel transparent ring surrounds a 12 x
    // 12 green square.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            row[std::size_t(x)] = (x > 1 && x < 14 && y > 1 && y < 14) ? 1 : 0;
        EGifPutLine(gif, row.data(), 16);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// A 48 x 24 template state: a vertical gradient with a one-pixel frame and
// transparent corners, as the shipped templates look.
Bitmap StateImage(int tone)
{
    Bitmap b(48, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool edge = x == 0 || y == 0 || x == 47 || y == 23;
            const bool corner = (x < 2 || x > 45) && (y < 2 || y > 21);
            // Corners are tested first, so the 2 x 2 magenta corner squares win over the dark
            // frame; tone is the red channel of the face.
            b.setPixel(x, y, corner ? RGBColor(255, 0, 255)
                             : edge ? RGBColor(40, 40, 90)
                                    : RGBColor(std::uint8_t(tone), std::uint8_t(90 + 4 * y), 200));
        }
    return b;
}

void BM_RenderStates(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("ZANDREL_HOME", home.path().toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("images"));
    QFile icon(home.path() + QStringLiteral("/images/home.gif"));
    icon.open(QIODevice::WriteOnly);
    icon.write(IconGif());
    icon.close();

    TTemplateConfig tpl;
    tpl.StateImage1 = 1;
    tpl.StateImage2 = 2;
    tpl.StateImage3 = 3;
    for (int n = 1; n <= 3; ++n) {
        // Tones of 60, 120 and 180 make the three states differ.
        tpl.stateBitmap(n) = StateImage(60 * n);
        tpl.horEdge(n) = 5;
        tpl.verEdge(n) = 5;
    }
    tpl.TransparentColor = RGBColor(255, 0, 255);

    TButtonConfig config;
    config.Text = QStringLiteral("Products");
    config.Width = 120;
    config.Height = 30;
    config.HAlign = 1;
    config.VAlign = 1;
    config.BackColor = clWhite;
    for (TFont* f : {&config.NormalFont, &config.HotFont}) {
        f->Name = QStringLiteral("Arial");
        f->Size = 10;
        f->Bold = true;
        f->Color = clWhite;
    }
    config.NormalShadow = config.HotShadow = -1;
    config.NormalShadowColor = config.HotShadowColor = clBlack;
    config.NormalShadowDepth = config.HotShadowDepth = 1;
    config.NormalIcon = config.HotIcon = QStringLiteral("images\\home.gif");

    // Declared outside the loop, so every iteration draws into the same three bitmaps.
    Bitmap normal, hot, down;
    for (auto _ : state) {
        RenderButtonStates(tpl, config, normal, hot, down);
        benchmark::DoNotOptimize(down.bits());
    }
    // Cleared only after the loop; the temporary folder goes when home leaves scope.
    qunsetenv("ZANDREL_HOME");
}
BENCHMARK(BM_RenderStates)->Unit(benchmark::kMicrosecond);

} // namespace
