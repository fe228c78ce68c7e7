// Rendering a bar again after each edit reuses what did not change: the
// decoded icons, and the state images of a button whose inputs are the
// same. The pictures must stay exactly those of a full render.
#include "rendering/button_render.h"
#include "rendering/icon_cache.h"
#include "rendering/icon_files.h"
#include "rendering/web_button_model.h"

#include "support/image_fixtures.h"
#include "support/test_files.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Three 16 x 10 states, told apart by their red channel (40, 80, 120), each with edges of 3 and a
// magenta transparent key.
TTemplateConfig GradientTemplate()
{
    TTemplateConfig t;
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateImage3 = 3;
    for (int n = 1; n <= 3; ++n) {
        Bitmap b(16, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 16; ++x)
                b.setPixel(x, y, RGBColor(std::uint8_t(40 * n), std::uint8_t(20 * y), std::uint8_t(10 * x)));
        // stateBitmap, horEdge and verEdge return references, so assigning to them fills state n.
        t.stateBitmap(n) = b;
        t.horEdge(n) = 3;
        t.verEdge(n) = 3;
    }
    t.TransparentColor = RGBColor(255, 0, 255);
    return t;
}

TButtonConfig IconButton()
{
    TButtonConfig c;
    c.Text = QStringLiteral("Home");
    c.Width = 70;
    c.Height = 24;
    c.HAlign = 1;
    c.VAlign = 1;
    c.NormalFont.Name = c.HotFont.Name = QStringLiteral("DejaVu Sans");
    c.NormalFont.Size = c.HotFont.Size = 9;
    c.NormalFont.Color = clWhite;
    // Both icons name the same file, so an edit to that one file affects both states.
    c.NormalIcon = c.HotIcon = QStringLiteral("images\\home.gif");
    return c;
}

// Renders every state from scratch and requires the model's stored images to be identical to that
// output.
void ExpectFullRender(const WebButtonModel& button)
{
    Bitmap normal, hot, down;
    RenderButtonStates(button.Template, button.Config, normal, hot, down);
    EXPECT_TRUE(button.NormalImage == normal);
    EXPECT_TRUE(button.HotImage == hot);
    EXPECT_TRUE(button.DownImage == down);
}

TEST(RenderReuse, EachEditGivesTheImagesOfAFullRenderAndNothingElseRendersAgain)
{
    ScopedProgramFolder folder;
    folder.write(QStringLiteral("images/home.gif"), fixtures::MakeSolidGif(8, 8, qRgb(0, 90, 200)));
    WebButtonModel button(GradientTemplate(), IconButton());
    button.RenderStates();
    // The first RenderStates renders once; each later step may add at most one render.
    ASSERT_EQ(button.RenderCount(), 1);

    const struct {
        const char* name;
        std::function<void()> edit;
        bool renders;
    } steps[] = {
        {"nothing changed", [] {}, false},
        {"font size", [&] { button.Config.NormalFont.Size = 12; }, true},
        {"the same font size again", [&] { button.Config.NormalFont.Size = 12; }, false},
        {"text", [&] { button.Config.Text = QStringLiteral("Start"); }, true},
        {"fit to largest", [&] { button.Config.FitToLargest = -1, button.Config.FitWidth = 90, button.Config.FitHeight = 30; }, true},
        {"background", [&] { button.Config.BackColor = RGBColor(9, 9, 9); }, true},
        {"template edge", [&] { button.Template.horEdge(2) = 5; }, true},
        {"template pixel", [&] { button.Template.StateBitmap3.setPixel(5, 5, clBlack); }, true},
        {"template name only", [&] { button.Template.Name = QStringLiteral("renamed"); }, false},
        {"icon redrawn on disk",
         [&] { folder.write(QStringLiteral("images/home.gif"), fixtures::MakeSolidGif(12, 12, qRgb(200, 0, 0))); },
         true},
        {"icon file removed", [&] { QFile::remove(folder.path() + QStringLiteral("images/home.gif")); }, true},
        {"still removed", [] {}, false},
        {"another icon path", [&] { button.Config.HotIcon = QStringLiteral("images\\none.gif"); }, true},
    };
    for (const auto& step : steps) {
        // Each failure is labelled with the name of the step that caused it.
        SCOPED_TRACE(step.name);
        const int before = button.RenderCount();
        step.edit();
        button.RenderStates();
        EXPECT_EQ(button.RenderCount(), before + (step.renders ? 1 : 0));
        ExpectFullRender(button);
    }
}

TEST(IconCache, ReadsAFileOnceWhileItStaysAsItWas)
{
    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("icon.gif");
    int reads = 0;
    // The loader counts its calls and returns an image as wide as the file is long, so each
    // rewrite of the file shows in the width.
    IconCache cache([&](const QString& p) {
        ++reads;
        QFile f(p);
        return f.exists() ? QImage(int(f.size()), 1, QImage::Format_ARGB32) : QImage();
    });

    EXPECT_TRUE(cache.icon(path).isNull()) << "no file yet";
    EXPECT_TRUE(cache.icon(path).isNull());
    // A missing file is cached as a null image: two lookups, one read.
    EXPECT_EQ(reads, 1) << "a missing file is remembered too";

    folder.write(QStringLiteral("icon.gif"), QByteArray(10, 'a'));
    const QImage first = cache.icon(path);
    EXPECT_EQ(first.width(), 10);
    // The same cacheKey means the second lookup returned the stored image and not a new decode.
    EXPECT_EQ(cache.icon(path).cacheKey(), first.cacheKey());
    EXPECT_EQ(reads, 2);

    folder.write(QStringLiteral("icon.gif"), QByteArray(14, 'b'));
    // The file grows from 10 to 14 bytes, and the cache is expected to notice the change and read
    // it again.
    EXPECT_EQ(cache.icon(path).width(), 14) << "a changed file is read again";
    EXPECT_EQ(reads, 3);
}

// Icons may be 4096 pixels square: 256 of them held gigabytes.
TEST(IconCache, HoldsNoMoreThanItsBytes)
{
    ScopedProgramFolder folder;
    std::map<QString, int> reads;
    // Each "icon" is as many bytes of pixels as its file name's number.
    IconCache cache(
        [&](const QString& p) {
            ++reads[p];
            // The width is the number in the name divided by 4, and ARGB32 has 4 bytes per pixel,
            // so sizeInBytes equals that number. For example, 400.gif gives width 100, which is
            // 400 bytes.
            return QImage(QFileInfo(p).baseName().toInt() / 4, 1, QImage::Format_ARGB32);
        },
        256, 1000);
    auto icon = [&](int bytes) {
        const QString name = QStringLiteral("%1.gif").arg(bytes);
        // A file is written only the first time, so later calls find it unchanged.
        if (!QFile::exists(folder.path() + name))
            folder.write(name, "x");
        return cache.icon(folder.path() + name).sizeInBytes();
    };
    auto readsOf = [&](int bytes) { return reads[folder.path() + QStringLiteral("%1.gif").arg(bytes)]; };

    EXPECT_EQ(icon(400), 400);
    EXPECT_EQ(icon(400), 400);
    EXPECT_EQ(icon(500), 500);
    EXPECT_EQ(readsOf(400), 1) << "both fit: kept";
    // 2000 bytes is more than the 1000 the cache is built with, so the test expects it never to be
    // stored.
    EXPECT_EQ(icon(2000), 2000);
    EXPECT_EQ(icon(2000), 2000);
    EXPECT_EQ(readsOf(2000), 2) << "larger than the whole cache: read each time, never kept";
    EXPECT_EQ(icon(400), 400);
    EXPECT_EQ(readsOf(400), 1) << "the large one did not push the small ones out";
    // 400 + 500 already take 900. Adding 600 forces something out, and the test expects the 400 to
    // be what went.
    EXPECT_EQ(icon(600), 600);
    EXPECT_EQ(icon(400), 400);
    EXPECT_EQ(readsOf(400), 2) << "room was made for the 600";
}

TEST(IconCache, LoadButtonIconSharesOneDecodedImage)
{
    ScopedProgramFolder folder;
    folder.write(QStringLiteral("images/a.gif"), fixtures::MakeSolidGif(8, 8, qRgb(1, 2, 3)));
    const QImage a = LoadButtonIcon(QStringLiteral("images\\a.gif"));
    ASSERT_FALSE(a.isNull());
    // The backslash and forward-slash spellings of one path are expected to share one decoded
    // image.
    EXPECT_EQ(LoadButtonIcon(QStringLiteral("images/a.gif")).cacheKey(), a.cacheKey());
}

} // namespace
