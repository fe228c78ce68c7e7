/*
 * Tests the export of button state pictures: the file stem proposed from a button's text, the stem
 * cleaned of characters no file name may hold, the report of clashing stems among checked rows,
 * and the files WriteButtonImageFiles writes for each state mode and format. Writing tests build
 * rows from ThreeStates and write into a fresh QTemporaryDir. They then check the sorted folder
 * listing, or decode each file back with the platform readers and compare it to the source bitmap.
 */
#include "web/image_export.h"

#include "platform/bmp_codec.h"
#include "platform/gif_reader.h"
#include "platform/jpeg_reader.h"
#include "rendering/template_file.h"

#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QStringList FilesIn(const QString& folder)
{
    // Sorted by name so that expected lists compare in order; QDir::Files leaves folders out, so
    // the folder made in the failure test is never listed.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A picture with a few flat colours, as button faces are.
Bitmap Face(TColor body)
{
    // The face is 30 by 12 in the body colour, then row 0 is set white and row 11 near black;
    // interior rows 3 to 8 stay flat.
    Bitmap b(30, 12, body);
    for (int x = 0; x < b.width(); ++x) {
        b.setPixel(x, 0, RGBColor(255, 255, 255));
        b.setPixel(x, b.height() - 1, RGBColor(20, 20, 20));
    }
    return b;
}

int LargestChannelDifference(const QImage& decoded, const Bitmap& original)
{
    int worst = 0;
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x) {
            const QRgb got = decoded.pixel(x, y);
            const TColor want = original.pixel(x, y);
            // This is the worst single channel over every pixel, so 0 means the decoded image
            // matches exactly.
            worst = std::max({worst, std::abs(qRed(got) - RedOf(want)), std::abs(qGreen(got) - GreenOf(want)),
                              std::abs(qBlue(got) - BlueOf(want))});
        }
    return worst;
}

// Over the rows away from the face's sharp top and bottom lines, where
// JPEG's chroma subsampling bleeds.
double MeanInteriorDifference(const QImage& decoded, const Bitmap& original)
{
    double sum = 0;
    for (int y = 3; y < original.height() - 3; ++y)
        for (int x = 0; x < original.width(); ++x) {
            const QRgb got = decoded.pixel(x, y);
            const TColor want = original.pixel(x, y);
            sum += std::abs(qRed(got) - RedOf(want)) + std::abs(qGreen(got) - GreenOf(want)) +
                   std::abs(qBlue(got) - BlueOf(want));
        }
    // For the 30 by 12 face this covers rows 3 to 8, so 3 channels times 30 columns times 6 rows
    // is 540 samples, and the result is the mean difference per channel.
    return sum / (3.0 * original.width() * (original.height() - 6));
}

struct ThreeStates {
    Bitmap normal = Face(RGBColor(200, 40, 40));
    Bitmap hot = Face(RGBColor(40, 200, 40));
    Bitmap down = Face(RGBColor(40, 40, 200));
    // The order normal, hot, down is the state index: element i is expected in the file ending in
    // _i.
    std::array<const Bitmap*, 3> all() const { return {&normal, &hot, &down}; }
};

ImageExportRow Row(const QString& name, const ThreeStates& states, bool checked = true)
{
    ImageExportRow row;
    row.checked = checked;
    row.fileName = name;
    // The row holds pointers into states, so the ThreeStates must outlive the row.
    row.states = states.all();
    return row;
}

} // namespace

TEST(ImageExportNames, ProposedStemIsTheLowerCaseTextOrTheButtonNumber)
{
    EXPECT_EQ(ProposedImageFileStem(QStringLiteral("Home"), 0), QStringLiteral("home"));
    // With no text the stem is "button" followed by the index plus one.
    EXPECT_EQ(ProposedImageFileStem(QString(), 1), QStringLiteral("button2"));
    EXPECT_EQ(ProposedImageFileStem(QStringLiteral("About"), 2), QStringLiteral("about"));
    // Not trimmed: the proposal is the text as it stands, lower-cased.
    EXPECT_EQ(ProposedImageFileStem(QStringLiteral(" ÄBC "), 0), QStringLiteral(" äbc "));
}

TEST(ImageExportNames, StemLosesWhatNoFileNameMayHold)
{
    const struct {
        const char* typed;
        int index;
        const char* stem;
    } cases[] = {
        {"a/b:c?", 0, "abc"},
        {"  menu  ", 0, "menu"},
        {"x\r\ny\"z*<>|\\", 0, "xyz"},
        {"/:*?", 2, "button3"},
        {"   ", 4, "button5"},
        {"", 0, "button1"},
        {"na.me-1", 0, "na.me-1"},
    };
    // Per the table, path, drive, wildcard, quote, angle, pipe and line-end characters are
    // dropped, outer blanks are trimmed, and dots and hyphens are kept. When nothing is left the
    // stem falls back to button plus the index plus one, so index 2 gives button3.
    for (const auto& c : cases)
        EXPECT_EQ(ImageFileStem(QString::fromUtf8(c.typed), c.index), QString::fromUtf8(c.stem)) << c.typed;
}

TEST(ImageExportNames, DuplicatesAmongCheckedRowsIgnoringCase)
{
    const ThreeStates s;
    // "Home" and "home " make the same stem; the unchecked "about" clashes with nothing.
    const std::vector<ImageExportRow> rows = {Row("Home", s), Row("home ", s), Row("about", s),
                                              Row("About", s, false), Row("a?", s), Row("A", s)};
    // Each clashing group is reported once, by the stem of its first checked row: "Home" for Home
    // and "home ", and "a" for "a?" and "A". The unchecked About counts for nothing.
    EXPECT_EQ(DuplicateImageFileStems(rows), (QStringList{QStringLiteral("Home"), QStringLiteral("a")}))
        << DuplicateImageFileStems(rows).join(",").toStdString();
    EXPECT_TRUE(DuplicateImageFileStems({Row("x", s), Row("y", s)}).isEmpty());
}

TEST(ImageExportWriting, StatesFollowTheStateModeInEveryFormat)
{
    const ThreeStates s;
    const struct {
        int mode;
        ImageFileFormat format;
        QStringList files;
    } cases[] = {
        {0, ImageFileFormat::Gif, {"Home_0.gif"}},
        {1, ImageFileFormat::Bmp, {"Home_0.bmp", "Home_1.bmp"}},
        {2, ImageFileFormat::Jpeg, {"Home_0.jpg", "Home_1.jpg", "Home_2.jpg"}},
        {3, ImageFileFormat::Gif, {"Home_0.gif", "Home_1.gif", "Home_2.gif"}},
    };
    // Mode 0 writes only state 0, mode 1 writes states 0 and 1, and modes 2 and 3 write all three.
    // Each name is the stem, an underscore, the state index and the format's extension.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(WriteButtonImageFiles(dir.path(), {Row("Home", s)}, BarStateMode(c.mode), c.format).ok());
        EXPECT_EQ(FilesIn(dir.path()), c.files) << "mode " << c.mode << ": " << FilesIn(dir.path()).join(" ").toStdString();
    }
}

TEST(ImageExportWriting, EachFormatDecodesBackToTheStateImage)
{
    const ThreeStates s;
    QTemporaryDir dir;
    // All three formats go into one folder; their extensions keep the files apart.
    for (ImageFileFormat format : {ImageFileFormat::Gif, ImageFileFormat::Bmp, ImageFileFormat::Jpeg})
        ASSERT_TRUE(WriteButtonImageFiles(dir.path(), {Row("b", s)}, BarStateMode::ThreeState, format).ok());

    for (int state = 0; state < 3; ++state) {
        const Bitmap& want = *s.all()[state];
        PictureBudget budget = StateImageBudget();
        const auto bmp = DecodeBmp(readWholeFile(dir.filePath(QStringLiteral("b_%1.bmp").arg(state))), budget);
        ASSERT_TRUE(bmp.ok());
        // BMP is lossless, so the decoded bitmap must equal the source.
        EXPECT_EQ(*bmp, want);
        // A few flat colours fit the palette: the GIF is exact.
        const auto gif = DecodeGif(readWholeFile(dir.filePath(QStringLiteral("b_%1.gif").arg(state))));
        ASSERT_TRUE(gif.ok());
        EXPECT_EQ(LargestChannelDifference(*gif, want), 0);
        const auto jpeg = DecodeJpeg(readWholeFile(dir.filePath(QStringLiteral("b_%1.jpg").arg(state))));
        ASSERT_TRUE(jpeg.ok());
        ASSERT_EQ(jpeg->size(), QSize(want.width(), want.height()));
        EXPECT_LE(MeanInteriorDifference(*jpeg, want), 4.0); // lossy at quality 90
    }
}

TEST(ImageExportWriting, UncheckedRowsAndMissingStatesWriteNothing)
{
    ThreeStates s;
    ThreeStates noHot;
    noHot.hot = Bitmap();
    std::vector<ImageExportRow> rows = {Row("skip", s, false), Row("half", noHot)};
    // State 1 is an empty bitmap and state 2 a null pointer. In this three-state mode both are
    // skipped without error, as is every state of the unchecked row.
    rows[1].states[2] = nullptr;
    QTemporaryDir dir;
    ASSERT_TRUE(WriteButtonImageFiles(dir.path(), rows, BarStateMode::ThreeStateToggle, ImageFileFormat::Bmp).ok());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{QStringLiteral("half_0.bmp")});
}

TEST(ImageExportWriting, ReplacesEarlierFilesAndStopsAtTheFirstFailure)
{
    const ThreeStates s;
    QTemporaryDir dir;
    ASSERT_TRUE(QFile(dir.filePath("one_0.bmp")).open(QIODevice::WriteOnly)); // an empty leftover
    // A folder where the second button's file should go cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("two_0.bmp")));

    // Rows are written in order: "one" succeeds, "two" fails on the folder, and "three" is never
    // attempted.
    const Status written =
        WriteButtonImageFiles(dir.path(), {Row("one", s), Row("two", s), Row("three", s)}, BarStateMode::OneState,
                              ImageFileFormat::Bmp);
    ASSERT_FALSE(written.ok());
    // The failure message names the file that could not be written.
    EXPECT_TRUE(written.message().contains(QStringLiteral("two_0.bmp"))) << written.message().toStdString();
    // The empty leftover now has the encoded size, so an existing file is overwritten rather than
    // treated as a failure.
    EXPECT_EQ(QFileInfo(dir.filePath("one_0.bmp")).size(), EncodeBmp(s.normal).size());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("three_0.bmp")));
}
