/*
 * Checks that project files go through the writer and reader unchanged, in the current layout
 * (version 3, a 28-byte header that includes spacing) and in the older one (no spacing, a shorter
 * template block, a single link flag). The reader must bring stored values into their ranges, read
 * text that is not UTF-8 as Windows-1252, and ignore trailing bytes. It must refuse damaged files,
 * files of other kinds and button counts above the cap, with messages that say what is wrong. The
 * disk helpers are checked too: a save too large to open again, pipes, devices, huge files and low
 * memory.
 */
#include "project/button_config_block.h"
#include "project/project_file.h"

#include "platform/bmp_codec.h"
#include "project_fixtures.h"
#include "support/memory_limit.h"
#include "support/sparse_templates.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>

using namespace project_fixtures;

namespace {

// Writes the template settings alone, so two templates can be compared by their stored bytes
// rather than field by field.
QByteArray TemplateSettingsBytes(const TTemplateConfig& t)
{
    QByteArray bytes;
    ByteWriter out(bytes);
    WriteTemplateSettings(out, t);
    return bytes;
}

// Does the same for a button's settings block; its size tells where a button's bytes end in a
// written file.
QByteArray ButtonConfigBytes(const TButtonConfig& c)
{
    QByteArray bytes;
    ByteWriter out(bytes);
    WriteButtonConfig(out, c);
    return bytes;
}

// Templates match when their settings bytes match and each state agrees on presence. Bitmap and
// size are compared only for present states, since an absent state's image is not stored and need
// not come back, as NormalOnlyTemplate's second state shows.
void ExpectSameTemplate(const TTemplateConfig& a, const TTemplateConfig& b)
{
    EXPECT_EQ(TemplateSettingsBytes(a), TemplateSettingsBytes(b));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(a.isStatePresent(n), b.isStatePresent(n)) << "state " << n;
        if (a.isStatePresent(n)) {
            EXPECT_EQ(a.stateBitmap(n), b.stateBitmap(n)) << "state " << n;
            EXPECT_EQ(a.stateSize(n), b.stateSize(n)) << "state " << n;
        }
    }
}

// What a stored button reads back as: the header gives the two values that
// are not stored per button.
TButtonConfig AsRead(TButtonConfig c, const TProject& p)
{
    c.BackColor = p.BackColor;
    c.StateMode = p.StateMode;
    return c;
}

TEST(ProjectFile, Version3RoundTripKeepsButtonsOrderHeaderAndBytes)
{
    TProject project = SampleProject();
    const QByteArray bytes = WriteProject(project);
    // The header is seven 32-bit fields: version 3, orientation 1, state mode 3, fit to largest
    // -1, spacing 12, the background colour and a button count of 2.
    EXPECT_EQ(bytes.left(28), Le32(3) + Le32(1) + Le32(3) + Le32(-1) + Le32(12) +
                                  Le32(std::int32_t(RGBColor(10, 20, 30))) + Le32(2));
    // Text is written as UTF-8.
    EXPECT_TRUE(bytes.contains(QByteArray("Caf\xc3\xa9 \xe2\x82\xac")));

    const Result<TProject> back = ReadProject(bytes);
    ASSERT_TRUE(back.ok()) << back.message().toStdString();
    EXPECT_EQ(back->Orientation, 1);
    EXPECT_EQ(back->StateMode, 3);
    EXPECT_EQ(back->FitToLargest, -1);
    EXPECT_EQ(back->Spacing, 12);
    EXPECT_EQ(back->BackColor, RGBColor(10, 20, 30));
    ASSERT_EQ(back->Buttons.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectSameTemplate(back->Buttons[i].Template, project.Buttons[i].Template);
        // Each button read takes the header's background colour and state mode, so the expected
        // config goes through AsRead first.
        EXPECT_EQ(back->Buttons[i].Config, AsRead(project.Buttons[i].Config, project));
    }
    EXPECT_EQ(back->Buttons[0].Config.Text, QStringLiteral("Home\r\nPage"));
    EXPECT_TRUE(back->Buttons[0].Config.Hint.isEmpty());
    EXPECT_TRUE(back->Buttons[0].Config.NormalIcon.isEmpty());
    EXPECT_TRUE(back->Buttons[0].Config.NormalFont.Bold);
    EXPECT_TRUE(back->Buttons[1].Config.HotFont.Underline);

    // Written from a copy of what was read; the bytes must equal the first file, so nothing is
    // lost or reordered on the way round.
    TProject again = *back;
    EXPECT_EQ(WriteProject(again), bytes);
}

TEST(ProjectFile, OnlyPresentStatesTakeBytes)
{
    TProject project;
    project.Buttons.push_back({NormalOnlyTemplate(), TButtonConfig()});
    const QByteArray bytes = WriteProject(project);

    const QByteArray image = EncodeBmp(NormalOnlyTemplate().StateBitmap1);
    const TTemplateConfig& written = project.Buttons[0].Template;
    // The writer records each state's stored size on the project it is given: state 1 holds the
    // encoded BMP's length, and absent states 2 and 3 hold 0.
    EXPECT_EQ(written.StateSize1, image.size());
    EXPECT_EQ(written.StateSize2, 0);
    EXPECT_EQ(written.StateSize3, 0);
    // The file is the 28-byte header, the template settings, one 4-byte size plus the image for
    // the only present state, then the button's settings, with no bytes at all for states 2 and 3.
    EXPECT_EQ(bytes.size(), 28 + kTemplateSettingsSize + 4 + image.size() + ButtonConfigBytes(TButtonConfig()).size());
    // Right after the template settings come the state's size and then its BMP bytes.
    EXPECT_EQ(bytes.mid(28 + kTemplateSettingsSize, 4 + image.size()), Le32(std::int32_t(image.size())) + image);

    const Result<TProject> back = ReadProject(bytes);
    ASSERT_TRUE(back.ok()) << back.message().toStdString();
    const TTemplateConfig& t = back->Buttons[0].Template;
    EXPECT_EQ(t.StateBitmap1, written.StateBitmap1);
    EXPECT_FALSE(t.isStatePresent(2));
    EXPECT_FALSE(t.isStatePresent(3));
}

// The template library takes a template only when a bar of one button of
// it fits a project file: weighed as the file a save writes. A template of
// 18 KB of run-length pictures takes 96 MB there, beyond any project file.
TEST(ProjectFile, OneButtonOfATemplateWeighsTheFileItsBarWrites)
{
    // The estimate must equal the size the writer really produces, both for a template of three
    // states and for one with the normal state only.
    for (const TTemplateConfig& tpl : {ThreeStateTemplate(3), NormalOnlyTemplate()}) {
        TProject bar;
        bar.Buttons.push_back({tpl, TButtonConfig()});
        EXPECT_EQ(OneButtonProjectFileBytes(tpl), WriteProject(bar).size());
    }
    TTemplateConfig sparse;
    ASSERT_TRUE(LoadTemplateFromStream(sparse, sparse_templates::LargestSparseTemplate()).ok());
    // Once loaded from its stream, the sparse template must weigh more than a project file may
    // hold.
    EXPECT_GT(OneButtonProjectFileBytes(sparse), kMaxProjectFileBytes);
}

TEST(ProjectFile, OlderLayoutReadsWithDefaultsAndItsOneLinkFlag)
{
    // Each case gives the older link flag and the version to write, and the link and menu flags
    // the reader must derive: any non-zero flag turns the link on and the menu off, and zero does
    // the reverse.
    const struct {
        std::int32_t flag;
        std::int32_t version;
        std::int32_t link;
        std::int32_t menu;
    } cases[] = {
        {0, 2, 0, -1}, // no link: the menu
        {-1, 2, -1, 0},
        {1, 2, -1, 0}, // any non-zero value is set, and read as every flag is
        {1, 0, -1, 0}, // every version but 3 is the older layout
        {7, 2, -1, 0},
        {246, 2, -1, 0},
        {std::numeric_limits<std::int32_t>::min(), 2, -1, 0},
        {0, 4, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " version " << c.version);
        const Result<TProject> read = ReadProject(OlderProjectFile(c.flag, c.version));
        ASSERT_TRUE(read.ok()) << read.message().toStdString();
        // The older header has no spacing, so spacing reads as 0; the other header values come
        // from the fixture.
        EXPECT_EQ(read->Orientation, 0);
        EXPECT_EQ(read->StateMode, 1);
        EXPECT_EQ(read->Spacing, 0);
        EXPECT_EQ(read->BackColor, RGBColor(0, 0, 128));
        ASSERT_EQ(read->Buttons.size(), 1u);

        const TTemplateConfig& t = read->Buttons[0].Template;
        EXPECT_EQ(t.Invert, -1);
        EXPECT_EQ(t.AdjustColor, 0);
        EXPECT_EQ(t.AdjustColorValue, clWhite);
        EXPECT_EQ(t.Brightness, 0);
        EXPECT_EQ(t.Contrast, 0);
        EXPECT_EQ(t.StateBitmap1, NormalOnlyTemplate().StateBitmap1);

        const TButtonConfig& b = read->Buttons[0].Config;
        EXPECT_EQ(b.LinkEnabled, c.link);
        EXPECT_EQ(b.MenuEnabled, c.menu);
        EXPECT_EQ(b.AdjustColor, 0);
        EXPECT_EQ(b.AdjustColorValue, clWhite);
        EXPECT_EQ(b.Brightness, 0);
        EXPECT_EQ(b.Contrast, 0);
        EXPECT_EQ(b.Text, QStringLiteral("Old"));
        EXPECT_EQ(b.OffsetY, -2);
        EXPECT_EQ(b.Hint, QStringLiteral("Old hint"));
        EXPECT_EQ(b.BlueSource, 2);
        EXPECT_EQ(b.NormalFont, Font("Arial", 10, true, false, false, RGBColor(0, 0, 0)));
        EXPECT_EQ(b.NormalShadowColor, TColor(0x808080));
        EXPECT_EQ(b.HotFont.Color, RGBColor(255, 0, 0));
        EXPECT_EQ(b.LinkAddress, QStringLiteral("old.html"));
        EXPECT_EQ(b.MenuName, QStringLiteral("OldMenu"));
        EXPECT_EQ(b.MenuVerPosition, 2);
        // The background colour and state mode come from the header into the button, as in the
        // current layout.
        EXPECT_EQ(b.BackColor, RGBColor(0, 0, 128));
        EXPECT_EQ(b.StateMode, 1);

        // Saved in the current layout, it reads back as it was and saves
        // again to the same bytes.
        TProject saved = *read;
        // Written in the current layout, the older file must read back to the same button and then
        // save to the same bytes again, so the conversion settles after one step.
        const QByteArray written = WriteProject(saved);
        const Result<TProject> back = ReadProject(written);
        ASSERT_TRUE(back.ok()) << back.message().toStdString();
        EXPECT_EQ(back->Buttons[0].Config, b);
        TProject again = *back;
        EXPECT_EQ(WriteProject(again), written);
    }
}

TEST(ProjectFile, EmptyProjectsInBothLayouts)
{
    // Three empty projects: a current header of 28 bytes with spacing 7, an older header of 24
    // bytes with version 1 and no spacing, and the same older header with a count of -4, which
    // must read as no buttons rather than fail.
    const QByteArray current = Le32(3) + Le32(1) + Le32(0) + Le32(0) + Le32(7) + Le32(0x00FF00) + Le32(0);
    const QByteArray older = Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(0x00FF00) + Le32(0);
    const QByteArray negative = Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(0x00FF00) + Le32(-4);
    for (const QByteArray& bytes : {current, older, negative}) {
        const Result<TProject> read = ReadProject(bytes);
        ASSERT_TRUE(read.ok()) << read.message().toStdString();
        EXPECT_TRUE(read->Buttons.empty());
        EXPECT_EQ(read->Orientation, 1);
        EXPECT_EQ(read->BackColor, TColor(0x00FF00));
    }
    EXPECT_EQ(ReadProject(current)->Spacing, 7);
    EXPECT_EQ(ReadProject(older)->Spacing, 0);

    TProject empty;
    // An empty project writes just the 28-byte header.
    EXPECT_EQ(WriteProject(empty).size(), 28);
}

TEST(ProjectFile, BytesAfterTheLastButtonAreIgnored)
{
    TProject project = SampleProject();
    const QByteArray bytes = WriteProject(project);
    // Junk after the last button is never read, so writing the project again gives the original
    // bytes without it.
    const Result<TProject> read = ReadProject(bytes + QByteArray("trailing junk"));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    TProject back = *read;
    EXPECT_EQ(WriteProject(back), bytes);
}

TEST(ProjectFile, ValuesOutsideTheirListsComeToTheNearestItem)
{
    TProject project = SampleProject();
    // Each field set here is outside its range, and after reading it must sit at the nearest end:
    // orientation 5 becomes 1, state mode -2 becomes 0, fit to largest 7 becomes -1 and vertical
    // menu position 3 becomes 2.
    project.Orientation = 5;
    project.StateMode = -2;
    project.FitToLargest = 7;
    TButtonConfig& c = project.Buttons[0].Config;
    c.VAlign = 9;
    c.HAlign = -1;
    c.RedSource = 3;
    c.GreenSource = -7;
    c.NormalIconAlign = 4;
    c.HotIconAlign = -1;
    c.MenuHorDirection = 2;
    c.MenuHorPosition = -5;
    c.MenuVerDirection = 100;
    c.MenuVerPosition = 3;
    c.AutoSize = 1;
    // A manual size the size controls cannot hold: a width of 0 would leave
    // a button that cannot be seen or clicked on the canvas.
    TButtonConfig& manual = project.Buttons[1].Config;
    manual.AutoSize = 0;
    manual.Width = 0;
    // Width 0 must come back as 1 and height 5000 as 1000.
    manual.Height = 5000;
    QByteArray bytes = WriteProject(project);

    // Each stored spacing is patched into the header's fifth field at offset 16 and paired with
    // what the reader must give: 0x12340005 gives 5, 0x0001FFFF and -3 give 0, and 2000 is held to
    // 1000.
    const struct {
        std::int32_t stored;
        int spacing;
    } spacings[] = {{0x12340005, 5}, {0x0001FFFF, 0}, {2000, 1000}, {-3, 0}};
    for (const auto& s : spacings) {
        bytes.replace(16, 4, Le32(s.stored));
        const Result<TProject> read = ReadProject(bytes);
        ASSERT_TRUE(read.ok()) << read.message().toStdString();
        EXPECT_EQ(read->Spacing, s.spacing) << s.stored;
        EXPECT_EQ(read->Orientation, 1);
        EXPECT_EQ(read->StateMode, 0);
        EXPECT_EQ(read->FitToLargest, -1);
        const TButtonConfig& r = read->Buttons[0].Config;
        EXPECT_EQ(r.VAlign, 2);
        EXPECT_EQ(r.HAlign, 0);
        EXPECT_EQ(r.RedSource, 2);
        EXPECT_EQ(r.GreenSource, 0);
        EXPECT_EQ(r.NormalIconAlign, 3);
        EXPECT_EQ(r.HotIconAlign, 0);
        EXPECT_EQ(r.MenuHorDirection, 1);
        EXPECT_EQ(r.MenuHorPosition, 0);
        EXPECT_EQ(r.MenuVerDirection, 1);
        EXPECT_EQ(r.MenuVerPosition, 2);
        EXPECT_EQ(r.AutoSize, -1) << "flags read as -1 or 0";
        EXPECT_EQ(read->Buttons[1].Config.Width, 1);
        EXPECT_EQ(read->Buttons[1].Config.Height, 1000);
    }
}

TEST(ProjectFile, TextThatIsNoUtf8ReadsAsWindows1252)
{
    TProject project;
    project.Buttons.push_back({NormalOnlyTemplate(), TButtonConfig()});
    project.Buttons[0].Config.Text = QStringLiteral("Caf_");
    QByteArray bytes = WriteProject(project);
    const qsizetype at = bytes.indexOf("Caf_");
    ASSERT_GT(at, 0);
    // The underscore becomes byte 0xE9, which is not valid UTF-8 on its own. The reader must fall
    // back to reading it as the Windows-1252 letter, and saving again writes it as UTF-8.
    bytes[at + 3] = char(0xE9);

    const Result<TProject> read = ReadProject(bytes);
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(read->Buttons[0].Config.Text, QStringLiteral("Caf\u00e9"));
    TProject back = *read;
    EXPECT_TRUE(WriteProject(back).contains("Caf\xc3\xa9"));
}

TEST(ProjectFile, DamagedFilesAreRefused)
{
    // Every truncation of a small good file and every corrupted field must fail as a whole, with a
    // non-empty message.
    for (const BadFile& bad : BadProjectFiles()) {
        const Result<TProject> read = ReadProject(bad.bytes);
        ASSERT_FALSE(read.ok()) << bad.what.toStdString();
        EXPECT_FALSE(read.message().isEmpty()) << bad.what.toStdString();
    }
}

TEST(ProjectFile, ErrorsSayWhichButtonAndWhatIsWrong)
{
    const std::vector<BadFile> files = BadProjectFiles();
    // Looks up a damaged file by its label and returns the reader's message; an unknown label
    // gives an empty string, which fails the checks below.
    const auto message = [&](const QString& what) {
        for (const BadFile& bad : files)
            if (bad.what == what)
                return ReadProject(bad.bytes).message();
        return QString();
    };
    // A bad state size names the button and the value; an oversized text length mentions the text,
    // a non-BMP image is said to be unreadable, and a cut file is said to be too short.
    EXPECT_TRUE(message(QStringLiteral("a state size of -5")).startsWith(QStringLiteral("Button 1: ")));
    EXPECT_TRUE(message(QStringLiteral("a state size of -5")).contains(QStringLiteral("-5")));
    EXPECT_TRUE(message(QStringLiteral("a string length of 0x7FFFFFFF")).contains(QStringLiteral("text")));
    EXPECT_TRUE(message(QStringLiteral("a state image that is no BMP")).contains(QStringLiteral("cannot be read")));
    EXPECT_TRUE(message(QStringLiteral("cut after 3 bytes")).contains(QStringLiteral("too short")));
}

// Files of another kind given the project's extension: their first four
// bytes are no version this program ever wrote. Small versions stay the
// older layout (above).
TEST(ProjectFile, FilesOfAnotherKindAreNoProjectFiles)
{
    // Each file is padded by 200 bytes so it holds a whole header, leaving its first four bytes,
    // read as the version, as the reason to refuse it.
    const QByteArray padding(200, '\0');
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a PNG picture", QByteArray("\x89PNG\r\n\x1a\n", 8) + padding},
        {"a BMP picture", QByteArray("BM\x36\x10\x0e\x00", 6) + padding},
        {"a GIF picture", QByteArray("GIF89a") + padding},
        {"a text", QByteArray("Buttons for my page\n") + padding},
        {"a negative version", Le32(-3) + padding},
        {"version 256", Le32(256) + padding},
    };
    for (const auto& c : cases) {
        const Result<TProject> read = ReadProject(c.bytes);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_TRUE(read.message().contains(QStringLiteral("not a project file of Zandrel"))) << c.what << ": "
                                                                                                << read.message().toStdString();
    }
    // Version 255 still reads as the older layout; these 24 bytes make a header with zero buttons.
    EXPECT_TRUE(ReadProject(Le32(255) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0)).ok());
}

// The bar's button cap is checked on the header's count before any button
// is read: a count above it is refused with both numbers, a count at it
// goes on to the buttons (here: none follow, so the first one is short).
TEST(ProjectFile, AButtonCountAboveTheBarsCapIsRefusedUpFront)
{
    const auto header = [](std::int32_t count) {
        // Builds a current-layout header with state mode 2 and the given button count, with no
        // button bytes after it.
        return Le32(kProjectFileVersion) + Le32(0) + Le32(2) + Le32(0) + Le32(0) + Le32(0) + Le32(count);
    };
    const Result<TProject> above = ReadProject(header(kMaxBarButtons + 1));
    ASSERT_FALSE(above.ok());
    EXPECT_TRUE(above.message().contains(QString::number(kMaxBarButtons + 1))) << above.message().toStdString();
    EXPECT_TRUE(above.message().contains(QString::number(kMaxBarButtons))) << above.message().toStdString();

    // At the cap the count is accepted, so the failure comes from the first button's missing
    // bytes.
    const Result<TProject> atCap = ReadProject(header(kMaxBarButtons));
    ASSERT_FALSE(atCap.ok());
    EXPECT_TRUE(atCap.message().startsWith(QStringLiteral("Button 1: "))) << atCap.message().toStdString();
}

TEST(ProjectFile, FilesOnDisk)
{
    ScopedProgramFolder folder;
    // Saving and then loading through a real file must keep both buttons.
    const QString path = folder.path() + QStringLiteral("bar.zdp");
    TProject project = SampleProject();
    ASSERT_TRUE(SaveProjectFile(path, project).ok());
    const Result<TProject> read = LoadProjectFile(path);
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(read->Buttons.size(), 2u);

    // A missing file cannot be loaded, and a path inside a missing folder cannot be saved to.
    const Result<TProject> missing = LoadProjectFile(folder.path() + QStringLiteral("none.zdp"));
    EXPECT_FALSE(missing.ok());
    const Status noFolder = SaveProjectFile(folder.path() + QStringLiteral("no/such/folder.zdp"), project);
    EXPECT_FALSE(noFolder.ok());
}

// A project larger than a project file may be would be written and then
// never opened again; the save refuses it, names the file and the size,
// and the old file stays.
TEST(ProjectFile, AProjectTooLargeToOpenAgainIsNotSaved)
{
    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("bar.zdp");
    TProject small = SampleProject();
    ASSERT_TRUE(SaveProjectFile(path, small).ok());
    const QByteArray before = readWholeFile(path);

    TProject large = SampleProject();
    // Three 4096 x 1900 states at 3 bytes a pixel come to about 22.3 MB each, so the file reaches
    // 66.8 or 66.9 MB with its other bytes, above the 64 MB cap.
    for (int n = 1; n <= 3; ++n) { // three states of 22.3 MB
        // Giving each state its own number as its image marks it present, as in
        // ThreeStateTemplate, so all three bitmaps are written.
        large.Buttons[0].Template.stateImage(n) = n;
        large.Buttons[0].Template.stateBitmap(n) = Bitmap(4096, 1900, clBlue);
    }
    const Status saved = SaveProjectFile(path, large);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().contains(QStringLiteral("bar.zdp"))) << saved.message().toStdString();
    EXPECT_TRUE(saved.message().contains(QRegularExpression(QStringLiteral("\\b66\\.[89] MB")))) << saved.message().toStdString();
    EXPECT_TRUE(saved.message().contains(QStringLiteral("64 MB"))) << saved.message().toStdString();
    // The refused save leaves the earlier file exactly as it was.
    EXPECT_EQ(readWholeFile(path), before);
}

// A file larger than the memory left (here: a 40 MB file with 4 MB to
// spare) is an error to report, not the end of the program.
TEST(ProjectFile, OpeningWithoutTheMemoryForTheFileIsAnError)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    // Opens a 40 MB file with only 4 MB of address space to spare; the callback returns an empty
    // string on success and the reader's message otherwise.
    ExpectOpeningToRunShortOfMemory(QStringLiteral("big.zdp"), 40 << 20, 4 << 20, [](const QString& path) {
        const Result<TProject> read = LoadProjectFile(path);
        return read.ok() ? QString() : read.message();
    });
}

// A project path may name anything the user picked: a pipe must not block,
// a device or a huge file must not fill the memory.
TEST(ProjectFile, PipesDevicesAndOversizedFilesAreRefusedUnread)
{
    ScopedProgramFolder folder;
    // A named pipe, a link to /dev/zero and a sparse 200 MB file all carry the project extension;
    // each must fail without being read whole.
    ASSERT_TRUE(MakePipe(folder.path() + QStringLiteral("pipe.zdp")));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), folder.path() + QStringLiteral("zero.zdp")));
    ASSERT_TRUE(MakeSparseFile(folder.path() + QStringLiteral("huge.zdp"), 200LL << 20));
    for (const char* name : {"pipe.zdp", "zero.zdp", "huge.zdp"}) {
        const Result<TProject> read = LoadProjectFile(folder.path() + QString::fromLatin1(name));
        EXPECT_FALSE(read.ok()) << name;
    }
    // The sparse file must be refused for its size, with a message that says so.
    EXPECT_TRUE(LoadProjectFile(folder.path() + QStringLiteral("huge.zdp")).message().contains(QStringLiteral("too large")));
}

} // namespace
