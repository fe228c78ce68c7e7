// What a state image or an icon may cost: files that claim far more than
// such pictures need are refused before the pixels are allocated, with the
// size in the message; templates hand their images over when moved.
#include "platform/bmp_codec.h"
#include "rendering/icon_files.h"
#include "rendering/template_file.h"
#include "support/bomb_files.h"
#include "support/image_fixtures.h"
#include "support/peak_memory.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace bomb_files;

namespace {

// This is a plain substring search, so each message needs only to contain the text.
bool Mentions(const QString& message, const char* text)
{
    return message.contains(QLatin1String(text));
}

} // namespace

// A template of one such state took 1.6 GB to load.
TEST(StateImageCaps, TemplatesWithBombStatesAreRefusedWithinBoundedMemory)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* inMessage;
    };
    // A small valid 20 x 10 state, used to fill the states in front of the bad one.
    const QByteArray small = SolidRleBmp(Rle::Eight, 20, 10);
    // The text each failure must mention: the size claimed by the zero-filled file, the width one
    // past kMaxStateImageSide, or the name of the state. A state's position in the list names it:
    // the third is pressed and the second mouse-over.
    const Case cases[] = {
        {"RLE8 zero-filled normal state", TemplateWithStates({ZeroFilledRleBmp(Rle::Eight)}), "16384 x 16000"},
        {"RLE4 zero-filled pressed state",
         TemplateWithStates({small, small, ZeroFilledRleBmp(Rle::Four)}), "pressed"},
        {"state wider than a state may be", TemplateWithStates({SolidRleBmp(Rle::Eight, kMaxStateImageSide + 1, 2)}),
         "4097 x 2"},
        {"state higher than a state may be",
         TemplateWithStates({small, SolidRleBmp(Rle::Four, 2, kMaxStateImageSide + 1)}), "mouse-over"},
    };
    for (const Case& c : cases) {
        TTemplateConfig tpl;
        tpl.StateImage1 = 1;
        // The record is filled beforehand, so the check after the load can show that a refused
        // file leaves it untouched.
        tpl.StateBitmap1 = Bitmap(2, 2, clRed);
        Status loaded = success();
        const qint64 growth = PeakMemoryGrowth([&] { loaded = LoadTemplateFromStream(tpl, c.file); });
        ASSERT_FALSE(loaded.ok()) << c.what;
        EXPECT_TRUE(Mentions(loaded.message(), c.inMessage)) << c.what << ": " << loaded.message().toStdString();
        EXPECT_EQ(tpl.StateBitmap1, Bitmap(2, 2, clRed)) << c.what << ": the record stays as it was";
        // Memory is checked only where peak measurement exists and gave a reading; growth must
        // stay under 16 << 20, which is 16 MiB.
        if (kMeasuresPeakMemory && growth >= 0) {
            EXPECT_LT(growth, 16 << 20) << c.what;
        }
    }
    // The largest state a template may hold still reads.
    TTemplateConfig largest;
    // A state exactly kMaxStateImageSide wide is the boundary case that must still be accepted.
    const Status read =
        LoadTemplateFromStream(largest, TemplateWithStates({SolidRleBmp(Rle::Eight, kMaxStateImageSide, 4)}));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(largest.StateBitmap1.width(), kMaxStateImageSide);
}

TEST(StateImageCaps, TheStatesOfOneFileShareOneBudget)
{
    const QByteArray square = SolidRleBmp(Rle::Eight, 100, 100);
    QByteArray blocks;
    ByteWriter out(blocks);
    WriteRawStateBlocks(out, {square, square, square});
    TTemplateConfig tpl = SettingsFor(3);

    ByteReader in(blocks);
    // Three 100 x 100 states share one budget. The test expects the third, pressed one to be
    // refused, which only happens if the states before it count against the same budget.
    PictureBudget budget(4096, 25000);
    const Status read = ReadStateBlocks(in, tpl, budget);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(Mentions(read.message(), "pressed")) << read.message().toStdString();
    EXPECT_TRUE(Mentions(read.message(), "100 x 100")) << read.message().toStdString();
    // Even the first state, which fit, is expected to be left empty, so a failing read stores none
    // of its blocks.
    EXPECT_TRUE(tpl.StateBitmap1.isEmpty()) << "nothing is taken from a refused block";
}

// An icon of 16384 x 16384 grew its button to 16458 x 16392.
TEST(IconCaps, IconsLargerThanAnIconMayBeAreRefusedWithTheirSize)
{
    using namespace fixtures;
    struct Case {
        const char* what;
        QByteArray file;
        int kind;
        const char* inMessage;
    };
    // One pixel past the limit, which the messages below expect to read as 4097.
    const int wide = kMaxIconSide + 1;
    const Case cases[] = {
        {"RLE8 zero-filled BMP", ZeroFilledRleBmp(Rle::Eight), kImageFileBmp, "16384 x 16000"},
        {"RLE4 zero-filled BMP", ZeroFilledRleBmp(Rle::Four), kImageFileBmp, "16384 x 16000"},
        {"wide BMP", SolidRleBmp(Rle::Eight, wide, 2), kImageFileBmp, "4097 x 2"},
        {"wide GIF", MakeSolidGif(wide, 2, 0xFFFF0000u), kImageFileGif, "4097 x 2"},
        {"wide JPEG", MakeJpeg(SolidImage(wide, 8, 0xFF00FF00u)), kImageFileJpeg, "4097 x 8"},
    };
    for (const Case& c : cases) {
        Result<QImage> icon = QImage();
        // The decode runs inside the measurement so that any large allocation made before the size
        // check would show up as growth.
        const qint64 growth = PeakMemoryGrowth([&] { icon = DecodeIconFile(c.file, c.kind); });
        ASSERT_FALSE(icon.ok()) << c.what;
        EXPECT_TRUE(Mentions(icon.message(), c.inMessage)) << c.what << ": " << icon.message().toStdString();
        if (kMeasuresPeakMemory && growth >= 0) {
            EXPECT_LT(growth, 16 << 20) << c.what;
        }
    }
    // A BMP exactly kMaxIconSide wide must still decode.
    const Result<QImage> largest = DecodeIconFile(SolidRleBmp(Rle::Eight, kMaxIconSide, 2), kImageFileBmp);
    ASSERT_TRUE(largest.ok()) << largest.message().toStdString();
    EXPECT_EQ(largest->width(), kMaxIconSide);
}

// A progressive file keeps every coefficient while it is read: four
// components at the largest size an icon may have keep 128 MB.
TEST(IconCaps, TheLargestIconReadsAsAProgressiveCmykJpeg)
{
    const Result<QImage> icon =
        DecodeIconFile(fixtures::MakeProgressiveCmykJpeg(kMaxIconSide, kMaxIconSide), kImageFileJpeg);
    ASSERT_TRUE(icon.ok()) << icon.message().toStdString();
    EXPECT_EQ(icon->size(), QSize(kMaxIconSide, kMaxIconSide));
}

TEST(TemplateMove, HandsTheImagesOverAndLeavesTheLinks)
{
    // Both moves have to be noexcept, so a std::vector of templates moves its elements when it
    // grows instead of copying them.
    static_assert(std::is_nothrow_move_constructible_v<TTemplateConfig>, "vectors of templates must move them");
    static_assert(std::is_nothrow_move_assignable_v<TTemplateConfig>);
    TTemplateConfig other;
    TTemplateConfig t;
    t.Name = QStringLiteral("Glass");
    t.StateImage2 = 2;
    t.Contrast = 9;
    t.StateBitmap2 = Bitmap(30, 20, clRed);
    t.Next = &other;
    // The pixel address is recorded to prove that the move hands over the same buffer.
    const std::uint8_t* pixels = t.StateBitmap2.bits();

    TTemplateConfig moved(std::move(t));
    EXPECT_EQ(moved.StateBitmap2.bits(), pixels) << "the pixels were copied";
    EXPECT_EQ(moved.StateBitmap2, Bitmap(30, 20, clRed));
    EXPECT_EQ(moved.Name, QStringLiteral("Glass"));
    EXPECT_EQ(moved.StateImage2, 2);
    EXPECT_EQ(moved.Contrast, 9);
    // The chain link is not carried over: the moved-to template starts outside any chain.
    EXPECT_EQ(moved.Next, nullptr);
    EXPECT_TRUE(t.StateBitmap2.isEmpty());
    // The moved-from bitmap is left empty and reports a width of 0.
    EXPECT_EQ(t.StateBitmap2.width(), 0) << "a moved-from picture has no size without pixels";

    // Assigning keeps the target's own place in its chain.
    TTemplateConfig target;
    target.Prev = &other;
    target = std::move(moved);
    EXPECT_EQ(target.StateBitmap2.bits(), pixels);
    // Move assignment takes the pixels but keeps the target's own Prev link.
    EXPECT_EQ(target.Prev, &other);
}
