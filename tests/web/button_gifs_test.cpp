/*
 * Tests ExportButtonGifs, which writes one GIF per button and state under names from
 * ButtonGifName. Button builds a model with a solid-colour image per state, and Bar owns the
 * models and hands the export non-owning pointers. The tests cover which files each state mode
 * writes, their sizes and pixels, fallbacks for missing states or images, folder creation, write
 * failures with either writer, and the memory a long bar takes.
 */
#include "web/button_gifs.h"

#include "platform/gif_reader.h"
#include "platform/save_file.h"
#include "platform/scratch_file.h"
#include "rendering/web_button_model.h"
#include "support/peak_memory.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr TColor kNormal = RGBColor(200, 30, 30);
constexpr TColor kHot = RGBColor(30, 200, 30);
constexpr TColor kDown = RGBColor(30, 30, 200);

// Images are 7 rows high; a missing state has image index 0 and no image of its own.
std::unique_ptr<WebButtonModel> Button(int width, bool withHot = true, bool withDown = true)
{
    TTemplateConfig t;
    t.ImageCount = 1 + int(withHot) + int(withDown);
    t.StateImage1 = 1;
    t.StateImage2 = withHot ? 2 : 0;
    t.StateImage3 = withDown ? 3 : 0;
    t.StateBitmap1 = Bitmap(4, 4, kNormal);
    auto b = std::make_unique<WebButtonModel>(t, TButtonConfig{});
    // The state images are set on the model directly after construction.
    b->NormalImage = Bitmap(width, 7, kNormal);
    if (withHot)
        b->HotImage = Bitmap(width, 7, kHot);
    if (withDown)
        b->DownImage = Bitmap(width, 7, kDown);
    return b;
}

struct Bar {
    std::vector<std::unique_ptr<WebButtonModel>> owned;
    // The pointers stay valid only while owned holds the models.
    std::vector<const WebButtonModel*> buttons() const
    {
        std::vector<const WebButtonModel*> out;
        for (const auto& b : owned)
            out.push_back(b.get());
        return out;
    }
};

QStringList GifsIn(const QString& dir)
{
    // Sorted by name so lists can be compared with the expected ones in order.
    return QDir(dir).entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
}

QImage Decoded(const QString& path)
{
    Result<QImage> image = DecodeGif(readWholeFile(path));
    // An undecodable file gives a null image, so the size and pixel checks fail.
    return image ? *image : QImage();
}

} // namespace

TEST(ButtonGifs, NamesCarryPrefixIndexAndState)
{
    EXPECT_EQ(ButtonGifName(QStringLiteral("main"), 2, 0), QStringLiteral("maintbtn2_0.gif"));
    EXPECT_EQ(ButtonGifName(QString(), 11, 2), QStringLiteral("tbtn11_2.gif"));
}

TEST(ButtonGifs, StateModeDecidesTheFilesWritten)
{
    // Mode 0 writes only the normal image, 1 adds hot, and 2 and 3 write all three states; the
    // button index comes before the state.
    struct Case {
        int stateMode;
        QStringList files;
    } cases[] = {
        {0, {"tbtn0_0.gif", "tbtn1_0.gif"}},
        {1, {"tbtn0_0.gif", "tbtn0_1.gif", "tbtn1_0.gif", "tbtn1_1.gif"}},
        {2, {"tbtn0_0.gif", "tbtn0_1.gif", "tbtn0_2.gif", "tbtn1_0.gif", "tbtn1_1.gif", "tbtn1_2.gif"}},
        {3, {"tbtn0_0.gif", "tbtn0_1.gif", "tbtn0_2.gif", "tbtn1_0.gif", "tbtn1_1.gif", "tbtn1_2.gif"}},
    };
    Bar bar;
    bar.owned.push_back(Button(20));
    bar.owned.push_back(Button(33));
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/");
        ASSERT_TRUE(ExportButtonGifs(dir, QString(), bar.buttons(), BarStateMode(c.stateMode), SaveFileWhole).ok());
        EXPECT_EQ(GifsIn(dir), c.files) << "state mode " << c.stateMode;
    }
}

TEST(ButtonGifs, ImagesHoldEachStateAtTheButtonsSize)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/");
    Bar bar;
    for (int w : {10, 20, 33})
        bar.owned.push_back(Button(w));
    ASSERT_TRUE(ExportButtonGifs(dir, QStringLiteral("main"), bar.buttons(), BarStateMode(2), SaveFileWhole).ok());

    // Index 2 is the third button, 33 wide.
    const QImage third = Decoded(dir + QStringLiteral("maintbtn2_0.gif"));
    EXPECT_EQ(third.size(), QSize(33, 7));
    EXPECT_EQ(third.pixel(3, 3), qRgb(200, 30, 30));
    EXPECT_EQ(Decoded(dir + QStringLiteral("maintbtn2_1.gif")).pixel(0, 0), qRgb(30, 200, 30));
    EXPECT_EQ(Decoded(dir + QStringLiteral("maintbtn2_2.gif")).pixel(0, 0), qRgb(30, 30, 200));
    // Opaque: no graphic control extension, so no transparent colour.
    EXPECT_FALSE(readWholeFile(dir + QStringLiteral("maintbtn0_0.gif")).contains("\x21\xF9"));
}

TEST(ButtonGifs, MissingStatesGetTheNormalImage)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/");
    // A stale picture from an earlier run must not survive.
    QFile stale(dir + QStringLiteral("tbtn0_2.gif"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    Bar bar;
    // No hot or down image: in mode 3, states 1 and 2 are written as byte-for-byte copies of the
    // normal image.
    bar.owned.push_back(Button(20, false, false));
    ASSERT_TRUE(ExportButtonGifs(dir, QString(), bar.buttons(), BarStateMode(3), SaveFileWhole).ok());
    const QByteArray normal = readWholeFile(dir + QStringLiteral("tbtn0_0.gif"));
    EXPECT_EQ(readWholeFile(dir + QStringLiteral("tbtn0_1.gif")), normal);
    EXPECT_EQ(readWholeFile(dir + QStringLiteral("tbtn0_2.gif")), normal);
}

TEST(ButtonGifs, ButtonWithoutNormalImageGetsNoFiles)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/");
    Bar bar;
    bar.owned.push_back(Button(20));
    // The first button gets no files, but the second keeps its index 1.
    bar.owned.back()->NormalImage = Bitmap();
    bar.owned.push_back(Button(20));
    ASSERT_TRUE(ExportButtonGifs(dir, QString(), bar.buttons(), BarStateMode(2), SaveFileWhole).ok());
    EXPECT_EQ(GifsIn(dir), (QStringList{"tbtn1_0.gif", "tbtn1_1.gif", "tbtn1_2.gif"}));
}

TEST(ButtonGifs, CreatesOneFolderLevelOnly)
{
    QTemporaryDir tmp;
    Bar bar;
    bar.owned.push_back(Button(20));
    const QString fresh = tmp.path() + QStringLiteral("/preview/");
    // One missing folder level is created.
    ASSERT_TRUE(ExportButtonGifs(fresh, QString(), bar.buttons(), BarStateMode(0), SaveFileWhole).ok());
    EXPECT_EQ(GifsIn(fresh), QStringList{"tbtn0_0.gif"});

    const QString deep = tmp.path() + QStringLiteral("/a/b/");
    // Two missing levels fail with the native-path message and create nothing.
    const Status status = ExportButtonGifs(deep, QString(), bar.buttons(), BarStateMode(0), SaveFileWhole);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), QStringLiteral("Can't create directory: ") + QDir::toNativeSeparators(deep));
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/a")).exists());
}

TEST(ButtonGifs, UnwritableFileStopsTheExportWithItsName)
{
    // Both writers must report the failure the same way.
    for (const FileWriter& write : {FileWriter(SaveFileWhole), FileWriter(WriteScratchFile)}) {
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/");
        // A folder in the way of the second button's normal image.
        ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("tbtn1_0.gif")));
        Bar bar;
        for (int i = 0; i < 3; ++i)
            bar.owned.push_back(Button(20));
        const Status status = ExportButtonGifs(dir, QString(), bar.buttons(), BarStateMode(0), write);
        ASSERT_FALSE(status.ok());
        // No space follows the colon before the path.
        EXPECT_TRUE(
            status.message().startsWith(QStringLiteral("Can't create file:") + dir + QStringLiteral("tbtn1_0.gif")))
            << status.message().toStdString();
        // The export stops at the failure, so the third button is never written.
        EXPECT_FALSE(QFile::exists(dir + QStringLiteral("tbtn2_0.gif")));
    }
}

namespace {

// A state picture that a GIF barely compresses: 200 colours (so the
// palette is exact and quick to make) scattered at random.
Bitmap Scattered(int width, int height, std::uint32_t seed)
{
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte mod 200 gives 0 to 199, and red equals that number, so the picture
            // holds at most 200 distinct colours.
            const int c = int(seed >> 24) % 200;
            b.setPixel(x, y, RGBColor(std::uint8_t(c), std::uint8_t(255 - c), std::uint8_t(c * 7)));
        }
    return b;
}

} // namespace

// The preview writes a long bar's pictures at every refresh: each is made,
// written and let go, so the refresh needs about one picture's memory
// beyond the bar, however long the bar is.
TEST(ButtonGifs, ALongBarIsWrittenOnePictureAtATime)
{
    // 400 buttons when peak memory is measured, 40 otherwise.
    const int count = kMeasuresPeakMemory ? 400 : 40;
    Bar bar;
    for (int i = 0; i < count; ++i) {
        bar.owned.push_back(Button(400));
        WebButtonModel& b = *bar.owned.back();
        b.NormalImage = Scattered(400, 100, std::uint32_t(i * 3));
        b.HotImage = Scattered(400, 100, std::uint32_t(i * 3 + 1));
        b.DownImage = Scattered(400, 100, std::uint32_t(i * 3 + 2));
    }
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QStringLiteral("/");
    Status written = success();
    // Runs the whole export inside the measurement.
    const qint64 growth = PeakMemoryGrowth(
        [&] { written = ExportButtonGifs(dir, QString(), bar.buttons(), BarStateMode::ThreeState, WriteScratchFile); });
    ASSERT_TRUE(written.ok()) << written.message().toStdString();

    qint64 gifBytes = 0;
    // Samples every count/4th button, four in all (0, 10, 20, 30 for 40), and scales each file by
    // count/4 to estimate the bar's total GIF size.
    for (int i = 0; i < count; i += count / 4)
        for (int state = 0; state < 3; ++state) {
            const QByteArray file = readWholeFile(dir + ButtonGifName(QString(), i, state));
            // Files are numbered from state 0 and stateImage from 1.
            EXPECT_EQ(file, *StateImageGif(bar.owned[std::size_t(i)]->stateImage(state + 1))) << i << "_" << state;
            gifBytes += file.size() * count / 4;
        }
    // Checked only when growth was measured and came out non-negative.
    if (kMeasuresPeakMemory && growth >= 0) {
        // Holding the files, or the reduced pictures, would take tens of MB.
        ASSERT_GT(gifBytes, 40 << 20);
        // Growth must stay under 8 MB while the files total over 40 MB.
        EXPECT_LT(growth, 8 << 20) << "the bar's files take " << gifBytes / 1024 << " KB";
    }
}
