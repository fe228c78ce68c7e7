/*
 * Tests the editor's path from a bitmap strip to a stored template: CutStrip splits a strip into
 * up to three state images, DraftFromStrip and DraftFromTemplate make a draft, RecolorDraft and
 * DrawDraftState adjust and preview it, and MakeTemplateFromDraft builds the TTemplateConfig that
 * SaveTemplateToStream writes and LoadTemplateFromStream reads back. Further tests cover reading
 * strip files, the editor's name rules, spotting a replaced template and the state the live
 * preview moves to. Strips whose pixels encode their own column and row let each check trace an
 * image back to the rows it was cut from.
 */
#include "platform/bmp_codec.h"
#include "rendering/color_adjust.h"
#include "rendering/template_file.h"
#include "templates/strip_cut.h"
#include "templates/template_draft.h"
#include "templates/template_editor_rules.h"

#include "support/memory_limit.h"
#include "support/test_files.h"
#include "templates/library_loading.h"
#include "template_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A strip whose every pixel tells where it came from: red = column,
// green = row, blue 7; the top-left pixel is magenta, the colour the
// template is to treat as transparent.
Bitmap NumberedStrip(int width, int height)
{
    Bitmap strip(width, height);
    for (int y = 0; y < height; ++y) {
        // Column and row are cast to one byte each, so values past 255 would wrap; every strip in
        // these tests stays at 90 or less.
        for (int x = 0; x < width; ++x)
            strip.setPixel(x, y, RGBColor(std::uint8_t(x), std::uint8_t(y), 7));
    }
    // An empty strip has no top-left pixel to mark, so the write is skipped for it.
    if (!strip.isEmpty())
        strip.setPixel(0, 0, clFuchsia);
    return strip;
}

int FirstRowOf(const Bitmap& image)
{
    // Reads column 1 because the first row's column 0 holds the magenta marker instead of its row
    // number; green then gives the strip row the image began at.
    return GreenOf(image.pixel(1, 0));
}

// Builds a choice of how many images the strip holds and which image, counted from 1, each of the
// three states uses; -1 leaves a state without one.
StripChoice Choice(int count, int s1, int s2, int s3)
{
    return StripChoice{count, {s1, s2, s3}};
}

} // namespace

// One way to cut a 90 by 75 strip; a stored row is 90 × 3 = 270 bytes rounded up to a multiple of
// four, 272, after 54 header bytes, so 25 rows weigh 54 + 6800 = 6854.
struct StripCase {
    int count;
    int rows;       // of each image
    int unusedRows; // at the bottom of the strip
    int fileBytes;  // of each stored state image: a 24-bit BMP, rows padded to 272 bytes
};

// Lets GoogleTest name a failing case as, say, "2 images of 37 rows" instead of printing raw
// bytes.
void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.count << (c.count == 1 ? " image" : " images") << " of " << c.rows << " rows";
}

class StripOf90x75 : public testing::TestWithParam<StripCase> {};

TEST_P(StripOf90x75, CutsFullWidthImagesOfEqualHeightAndStoresThem)
{
    const StripCase c = GetParam();
    // Image k goes to state k for each of the first count states; the rest get -1.
    const StripChoice choice = Choice(c.count, 1, c.count >= 2 ? 2 : -1, c.count >= 3 ? 3 : -1);
    const Result<StripCut> cut = CutStrip(NumberedStrip(90, 75), choice);
    ASSERT_TRUE(cut) << cut.message().toStdString();

    std::unique_ptr<TTemplateConfig> tpl =
        MakeTemplateFromDraft(DraftFromStrip(*cut, choice), TemplateLook{}, QStringLiteral("strip"));
    QByteArray file;
    SaveTemplateToStream(*tpl, file);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // States past the chosen count must be absent and weigh nothing in the file.
        if (k > c.count) {
            EXPECT_FALSE(tpl->isStatePresent(k));
            EXPECT_EQ(tpl->stateSize(k), 0);
            continue;
        }
        const Bitmap& image = tpl->stateBitmap(k);
        EXPECT_EQ(image.width(), 90);
        EXPECT_EQ(image.height(), c.rows);
        // Image k begins at strip row (k − 1) × rows, and its last column holds strip column 89,
        // so the full width was kept.
        EXPECT_EQ(FirstRowOf(image), (k - 1) * c.rows);
        EXPECT_EQ(RedOf(image.pixel(89, 0)), 89);
        EXPECT_EQ(tpl->stateSize(k), c.fileBytes);
    }
    // With 2 images of 37 rows the last used row is 73, leaving row 74 unused: 75 − 1 − 73 = 1.
    const int lastUsedRow = c.count * c.rows - 1;
    EXPECT_EQ(GreenOf(tpl->stateBitmap(c.count).pixel(1, c.rows - 1)), lastUsedRow);
    EXPECT_EQ(75 - 1 - lastUsedRow, c.unusedRows);

    // Reading the saved bytes back must give the same pictures for every present state.
    TTemplateConfig back;
    ASSERT_TRUE(LoadTemplateFromStream(back, file));
    for (int k = 1; k <= c.count; ++k)
        EXPECT_EQ(back.stateBitmap(k), tpl->stateBitmap(k));
}

// The 75 rows are split evenly, rounding down, with the remainder left at the bottom: 75/3 = 25,
// 75/2 = 37 with one row over, 75/1 = 75.
INSTANTIATE_TEST_SUITE_P(Counts, StripOf90x75,
                         testing::Values(StripCase{3, 25, 0, 54 + 272 * 25}, StripCase{2, 37, 1, 54 + 272 * 37},
                                         StripCase{1, 75, 0, 54 + 272 * 75}));

TEST(StripCut, ImageOneForEveryStateGivesThreeEqualStates)
{
    const Result<StripCut> cut = CutStrip(NumberedStrip(90, 75), Choice(3, 1, 1, 1));
    ASSERT_TRUE(cut);
    EXPECT_EQ(FirstRowOf(cut->States[0]), 0);
    // All three states take image 1, so each is a copy of rows 0 to 24.
    EXPECT_EQ(cut->States[0], cut->States[1]);
    EXPECT_EQ(cut->States[0], cut->States[2]);
}

TEST(StripCut, TransparentColourIsTheStripsTopLeftPixelWhicheverImagesAreUsed)
{
    // The states use images 2 and 3, so they start at rows 25 and 50; the transparent colour still
    // comes from the strip's corner, inside the unused image 1, and image 2's own corner is not
    // magenta.
    const Result<StripCut> cut = CutStrip(NumberedStrip(90, 75), Choice(3, 2, 3, -1));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->TransparentColor, clFuchsia);
    EXPECT_EQ(FirstRowOf(cut->States[0]), 25);
    EXPECT_EQ(FirstRowOf(cut->States[1]), 50);
    EXPECT_TRUE(cut->States[2].isEmpty());
    EXPECT_NE(cut->States[0].pixel(0, 0), clFuchsia);
}

TEST(StripCut, StripOfOneRowPerImageIsCut)
{
    // A 3-row strip cut into three gives one row each, at rows 0, 1 and 2.
    const Result<StripCut> cut = CutStrip(NumberedStrip(5, 3), Choice(3, 1, 2, 3));
    ASSERT_TRUE(cut);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(cut->States[std::size_t(k)].height(), 1);
        EXPECT_EQ(FirstRowOf(cut->States[std::size_t(k)]), k);
    }
}

TEST(StripCut, RefusesStripsThatWouldGiveEmptyStatesOrReadOutside)
{
    struct Case {
        int width, height;
        StripChoice choice;
    };
    const Case cases[] = {
        {0, 0, Choice(1, 1, -1, -1)},   // empty file picture
        {90, 2, Choice(3, 1, 2, 3)},    // fewer rows than images
        {90, 0, Choice(1, 1, -1, -1)},  // no rows
        {90, 30, Choice(0, 1, -1, -1)}, // no images
        {90, 30, Choice(4, 1, 2, 3)},   // more than three
        {90, 30, Choice(2, 1, 3, -1)},  // an image the strip does not have
        {90, 30, Choice(2, -1, 1, 2)},  // no normal state
    };
    // Each case must fail with a non-empty message; the stream output names the case that did not.
    for (const Case& c : cases) {
        const Result<StripCut> cut = CutStrip(NumberedStrip(c.width, c.height), c.choice);
        ASSERT_FALSE(cut) << c.width << "x" << c.height << " into " << c.choice.ImageCount;
        EXPECT_FALSE(cut.message().isEmpty());
    }
}

TEST(StripFile, ReadsABmpAndNamesTheFileWhenItCannot)
{
    ScopedProgramFolder home;
    const Bitmap strip = NumberedStrip(12, 9);
    // The good strip is written with EncodeBmp and must read back pixel for pixel; the malformed
    // file and the missing one must each fail with a message naming its path.
    const QString good = home.write("strip.bmp", EncodeBmp(strip));
    const QString bad = home.write("bad.bmp", "BM not a bitmap at all");
    const Result<Bitmap> read = LoadStripFile(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, strip);
    for (const QString& path : {bad, home.path() + "missing.bmp"}) {
        const Result<Bitmap> failed = LoadStripFile(path);
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.message().contains(path)) << failed.message().toStdString();
    }
}

// A picture of another kind is told as such, not as a bitmap that went bad.
TEST(StripFile, APictureOfAnotherKindIsToldThatOnlyBmpFilesAreTaken)
{
    ScopedProgramFolder home;
    // A real PNG is encoded in memory and saved under a .bmp name, so a .bmp name alone does not
    // get a file read as a bitmap.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"photo.jpg", QByteArray("\xFF\xD8\xFF\xE0" " a JPEG file")},
        {"picture.bmp", png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.write(c.name, c.bytes);
        const Result<Bitmap> failed = LoadStripFile(path);
        ASSERT_FALSE(failed);
        // The path is shown with native separators, as the user would see it.
        EXPECT_TRUE(failed.message().contains(QStringLiteral("\"%1\" is not a BMP file").arg(QDir::toNativeSeparators(path))))
            << failed.message().toStdString();
        EXPECT_TRUE(failed.message().contains(QStringLiteral("Only Windows bitmap files (*.bmp)")));
        EXPECT_FALSE(failed.message().contains(QStringLiteral("\"BM\"")));
    }
}

// A template or a bitmap strip larger than the memory left (a 12 MB file
// with 2 MB to spare) is an error that names the file where the caller
// does not, never the end of the program.
TEST(StripFile, OpeningATemplateOrStripWithoutTheMemoryForItIsAnError)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    SCOPED_TRACE("template");
    // A 12 MiB (12 << 20) file is opened with 2 MiB (2 << 20) to spare; the lambda returns the
    // error text, or an empty string when the read succeeded.
    ExpectOpeningToRunShortOfMemory(QStringLiteral("big.zdt"), 12 << 20, 2 << 20, [](const QString& path) {
        const auto read = LoadTemplateFile(path, QStringLiteral("big"));
        return read.ok() ? QString() : read.message();
    });
    SCOPED_TRACE("strip");
    ExpectOpeningToRunShortOfMemory(QStringLiteral("big.bmp"), 12 << 20, 2 << 20, [](const QString& path) {
        const Result<Bitmap> read = LoadStripFile(path);
        // The strip's own messages name the file.
        return read.ok() || !read.message().contains(QStringLiteral("big.bmp")) ? QString() : read.message();
    });
}

TEST(TemplateDraft, NonIdentityPresetStoresTheAdjustedTransparentColourAndUnadjustedImages)
{
    const StripChoice choice = Choice(3, 1, 2, 3);
    const Result<StripCut> cut = CutStrip(NumberedStrip(90, 75), choice);
    ASSERT_TRUE(cut);
    TemplateDraft draft = DraftFromStrip(*cut, choice);
    TemplateLook look;
    // Preset 5 must differ from the identity map, or the checks that the adjusted colour differs
    // from magenta would prove nothing.
    const std::array<int, 3> map = PresetIndexToColorMap(5);
    ASSERT_NE(map, (std::array<int, 3>{0, 1, 2}));
    look.Colors.RedSource = map[0];
    look.Colors.GreenSource = map[1];
    look.Colors.BlueSource = map[2];
    // RecolorDraft changes StateAdjusted but not StateOriginal and returns the base transparent
    // colour run through the same adjustment.
    look.TransparentColor = RecolorDraft(draft, look.Colors);
    EXPECT_EQ(look.TransparentColor, AdjustSingleColor(clFuchsia, look.Colors));
    EXPECT_NE(look.TransparentColor, clFuchsia);
    EXPECT_NE(draft.StateAdjusted[0], draft.StateOriginal[0]);

    const std::unique_ptr<TTemplateConfig> tpl = MakeTemplateFromDraft(draft, look, "p");
    EXPECT_EQ(tpl->TransparentColor, look.TransparentColor);
    EXPECT_EQ((std::array<int, 3>{tpl->RedSource, tpl->GreenSource, tpl->BlueSource}), map);
    // The template keeps the cut images unadjusted, with the channel map stored beside them.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(tpl->stateBitmap(k), cut->States[std::size_t(k - 1)]);

    // Recolouring twice gives the same pictures: changes never accumulate.
    const Bitmap once = draft.StateAdjusted[1];
    (void)RecolorDraft(draft, look.Colors);
    EXPECT_EQ(draft.StateAdjusted[1], once);
}

TEST(TemplateDraft, EditingARecolouredTemplateRecolursFromTheColourBeforeTheSettings)
{
    const StripChoice choice = Choice(1, 1, -1, -1);
    TemplateDraft fresh = DraftFromStrip(*CutStrip(NumberedStrip(20, 10), choice), choice);
    TemplateLook look;
    look.Colors.Invert = -1;
    look.TransparentColor = RecolorDraft(fresh, look.Colors);
    const std::unique_ptr<TTemplateConfig> stored = MakeTemplateFromDraft(fresh, look, "inv");

    // Editing the stored template recovers magenta as the base colour and rebuilds the same
    // adjusted picture, while LookOfTemplate still reports the adjusted transparent colour.
    TemplateDraft edited = DraftFromTemplate(*stored);
    EXPECT_EQ(edited.BaseTransparentColor, clFuchsia);
    EXPECT_EQ(edited.StateAdjusted[0], fresh.StateAdjusted[0]);
    EXPECT_FALSE(edited.hasState(2));
    EXPECT_EQ(LookOfTemplate(*stored).TransparentColor, look.TransparentColor);

    // A colour picked by hand stays the base colour as stored.
    stored->TransparentColor = clYellow;
    EXPECT_EQ(DraftFromTemplate(*stored).BaseTransparentColor, clYellow);
}

TEST(TemplateDraft, PreviewDrawsThePresentStatesAtTheAskedSize)
{
    const StripChoice choice = Choice(2, 1, -1, 2);
    // Two images in a 24-row strip give 12-row states; state 2 is left without an image.
    TemplateDraft draft = DraftFromStrip(*CutStrip(NumberedStrip(40, 24), choice), choice);
    TemplateLook look;
    look.TransparentColor = clFuchsia;
    // The 12-row picture is drawn at 90 × 24, and its middle pixel comes out opaque.
    const QImage normal = DrawDraftState(draft, look, 1, {90, 24});
    EXPECT_EQ(normal.size(), QSize(90, 24));
    // The transparent corner comes out in the button face colour.
    EXPECT_EQ(normal.pixel(0, 0), qRgb(RedOf(ColorToRGB(clBtnFace)), GreenOf(ColorToRGB(clBtnFace)),
                                       BlueOf(ColorToRGB(clBtnFace))));
    EXPECT_EQ(qAlpha(normal.pixel(45, 12)), 255);
    // An absent state or a zero width gives a null image.
    EXPECT_TRUE(DrawDraftState(draft, look, 2, {90, 24}).isNull());
    EXPECT_FALSE(DrawDraftState(draft, look, 3, {90, 24}).isNull());
    EXPECT_TRUE(DrawDraftState(draft, look, 1, {0, 24}).isNull());
}

TEST(TemplateEditorRules, NamesThatCannotBeFileNamesAreRefusedWithTheEditorsMessages)
{
    // Surrounding spaces are allowed, since only blank names count as empty; a name of just one or
    // two dots is refused while "v1.2" passes.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"", kTemplateNameEmptyMessage},
        {"   ", kTemplateNameEmptyMessage},
        {"a/b", kTemplateNameCharactersMessage},
        {"a\\b", kTemplateNameCharactersMessage},
        {"..", kTemplateNameCharactersMessage},
        {".", kTemplateNameCharactersMessage},
        {"tab\there", kTemplateNameCharactersMessage},
        {"say \"hi\"", kTemplateNameCharactersMessage},
        {" Glass blue ", std::nullopt},
        {"v1.2", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TemplateNameError(QString::fromUtf8(name)), expected) << name;
}

TEST(TemplateEditorRules, ReplacingAnotherTemplateOfTheSameNameIgnoringCaseIsNoticed)
{
    ThemeLibrary library;
    TThemeListNode* aqua = library.addTheme("Aqua");
    TTemplateConfig* round = library.putTemplate(aqua, std::make_unique<TTemplateConfig>(MakeTemplate("Round", clRed)));
    // Theme and template names match ignoring case; passing the template being edited as the last
    // argument keeps it from counting as replaced, and an unknown theme finds nothing.
    EXPECT_EQ(TemplateReplacedBy(library, "aqua", "ROUND", nullptr), round);
    EXPECT_EQ(TemplateReplacedBy(library, "Aqua", "round", round), nullptr); // editing it in place
    EXPECT_EQ(TemplateReplacedBy(library, "Aqua", "square", nullptr), nullptr);
    EXPECT_EQ(TemplateReplacedBy(library, "Metal", "Round", nullptr), nullptr);
}

TEST(TemplateEditorRules, LivePreviewFollowsThePointerOnlyIntoPresentStates)
{
    struct Case {
        std::array<int, 3> states;
        int enter, leave, press, release;
    };
    // Entering goes to state 2, pressing to 3, releasing to 2 or else 1, and leaving to 1; each
    // gives 0 where its target state has no image, as in the last case.
    const Case cases[] = {
        {{1, 2, 3}, 2, 1, 3, 2},
        {{1, -1, 2}, 0, 1, 3, 1},
        {{1, -1, -1}, 0, 1, 0, 1},
        {{-1, -1, -1}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TemplateDraft draft;
        draft.StateImage = c.states;
        for (std::size_t i = 0; i < 3; ++i)
            draft.StateAdjusted[i] = c.states[i] > 0 ? Bitmap(4, 4) : Bitmap();
        EXPECT_EQ(PreviewStateAfter(draft, PreviewEvent::Enter), c.enter);
        EXPECT_EQ(PreviewStateAfter(draft, PreviewEvent::Leave), c.leave);
        EXPECT_EQ(PreviewStateAfter(draft, PreviewEvent::Press), c.press);
        EXPECT_EQ(PreviewStateAfter(draft, PreviewEvent::Release), c.release);
    }
}
