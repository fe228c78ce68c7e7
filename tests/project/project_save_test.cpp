// Saving weighs the file before it builds a byte of it and then writes it
// button by button: the bytes are those of the whole-file writer, a file
// beyond the cap is refused by its size without being built, and a bar
// whose buttons share one large template never takes that template once
// per button in memory.
#include "project/project_file.h"

#include "platform/byte_sizes.h"
#include "project_fixtures.h"
#include "support/file_size_limit.h"
#include "support/memory_limit.h"
#include "support/test_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace project_fixtures;

namespace {

// Widths of 1, 2, 3 and 5 pixels leave rows of 1 to 3 padding bytes.
TTemplateConfig PaddedRowsTemplate()
{
    TTemplateConfig t;
    t.ImageCount = 3;
    for (int n = 1; n <= 3; ++n)
        t.stateImage(n) = n;
    t.StateBitmap1 = Pattern(1, 3, 5);
    t.StateBitmap2 = Pattern(2, 4, 6);
    t.StateBitmap3 = Pattern(5, 3, 7);
    return t;
}

struct SavedBar {
    const char* what;
    TProject project;
    // SHA-256 of the file as the program has always written it.
    const char* sha256;
};

std::vector<SavedBar> SavedBars()
{
    std::vector<SavedBar> bars;
    bars.push_back({"two unlike buttons", SampleProject(), "d240153a1e37291358ab79136d8cda080083fdf68bb940b9a79432e7e7756b7f"});

    TProject partial;
    partial.Buttons.resize(2);
    partial.Buttons[0].Template = NormalOnlyTemplate();
    partial.Buttons[1].Template = ThreeStateTemplate(9);
    partial.Buttons[1].Template.StateBitmap2 = Bitmap(); // present, but empty: its length alone
    partial.Buttons[1].Config.Text = QStringLiteral("Gr\u00fc\u00dfe \u20ac");
    bars.push_back({"absent and empty states", partial, "a958ca691a7a1e9231ed360bbbb1b7d48f8e7f70bf1b5fbf3bacffae974a2edc"});

    TProject shared;
    shared.Spacing = 4;
    const TTemplateConfig padded = PaddedRowsTemplate();
    for (int i = 0; i < 12; ++i) {
        TProjectButton b;
        b.Template = padded;
        b.Config.Text = QStringLiteral("Item %1").arg(i + 1);
        b.Config.LinkAddress = QStringLiteral("page%1.html").arg(i);
        shared.Buttons.push_back(b);
    }
    bars.push_back({"twelve buttons sharing one template of padded rows", shared,
                    "99c92992eb68427e3f6924e4e66d8d7d0043b1117d0e0bc5a20b40bd949c5d78"});

    TProject empty;
    empty.Orientation = 1;
    empty.Spacing = 7;
    bars.push_back({"no buttons", empty, "1cca37a3911773377e7795e0a842ce5f072807432122896464cbdfa88a1d0377"});
    return bars;
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A template as a sparse file of 18 KB decodes to: two states of the
// largest side, 96 MB, shared by every button given it.
TTemplateConfig LargestTemplate()
{
    TTemplateConfig t;
    t.ImageCount = 2;
    t.StateImage1 = 1;
    t.StateImage2 = 2;
    t.StateBitmap1 = Bitmap(kMaxStateImageSide, kMaxStateImageSide, clSilver);
    t.StateBitmap2 = t.StateBitmap1;
    return t;
}

TProject ButtonsOfOneTemplate(const TTemplateConfig& tpl, int buttons)
{
    TProject project;
    for (int i = 0; i < buttons; ++i) {
        TProjectButton b;
        b.Template = tpl;
        b.Config.Text = QStringLiteral("Button %1").arg(i + 1);
        project.Buttons.push_back(b);
    }
    return project;
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// The file is the bytes the program has always written, its length is
// known before it is built, and saving changes nothing in the bar but the
// stored sizes: no picture shared with the canvas is copied.
TEST(ProjectSave, FilesKeepTheirBytesAndAreWeighedBeforeTheyAreBuilt)
{
    ScopedProgramFolder folder;
    for (SavedBar& bar : SavedBars()) {
        const QString path = folder.path() + QStringLiteral("bar.zdp");
        const TProject canvas = bar.project;
        TProject saved = canvas;
        const qint64 weighed = ProjectFileBytes(saved);
        ASSERT_TRUE(SaveProjectFile(path, saved).ok()) << bar.what;
        const QByteArray file = readWholeFile(path);
        EXPECT_EQ(Sha256(file), QByteArray(bar.sha256)) << bar.what;
        EXPECT_EQ(weighed, file.size()) << bar.what;

        TProject written = canvas;
        EXPECT_EQ(WriteProject(written), file) << bar.what;
        for (std::size_t i = 0; i < canvas.Buttons.size(); ++i) {
            for (int n = 1; n <= 3; ++n) {
                const Bitmap& picture = canvas.Buttons[i].Template.stateBitmap(n);
                EXPECT_EQ(saved.Buttons[i].Template.stateSize(n), written.Buttons[i].Template.stateSize(n))
                    << bar.what << ", button " << i << ", state " << n;
                EXPECT_TRUE(picture.isEmpty() || saved.Buttons[i].Template.stateBitmap(n).sharesPixelsWith(picture))
                    << bar.what << ", button " << i << ", state " << n;
            }
        }
        EXPECT_EQ(FilesIn(folder.path()), QStringList{"bar.zdp"}) << bar.what;
    }
}

// Twenty buttons given a template of 96 MB would make a file of some
// 1.9 GB: the save used to build it in memory before it found it too large
// (gigabytes, or the end of the program). It is refused by its size with
// the memory there is.
TEST(ProjectSave, AFileBeyondTheCapIsRefusedWithoutBeingBuilt)
{
    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("bar.zdp");
    TProject small = ButtonsOfOneTemplate(PaddedRowsTemplate(), 2);
    ASSERT_TRUE(SaveProjectFile(path, small).ok());
    const QByteArray before = readWholeFile(path);

    TProject large = ButtonsOfOneTemplate(LargestTemplate(), 20);
    const qint64 weighed = ProjectFileBytes(large);
    EXPECT_GT(weighed, 20 * 2 * qint64(kMaxStateImageSide) * kMaxStateImageSide * 3);
    const auto refused = [&] {
        const Status saved = SaveProjectFile(path, large);
        return !saved.ok() && saved.message().contains(QStringLiteral("bar.zdp")) &&
               saved.message().contains(SizeText(weighed)) &&
               saved.message().contains(QStringLiteral("64 MB"));
    };
    if (kAddressSpaceCanBeLimited) {
        const int status = RunInChildShortOfMemory(16 << 20, [&] { return refused() ? 0 : 1; });
        ASSERT_NE(status, -1);
        EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused by its size";
    } else {
        EXPECT_TRUE(refused());
    }
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{"bar.zdp"});
}

// Twenty buttons sharing a template of 1.5 MB make a file of 29 MB: it is
// written with a few MB to spare, one button's blocks at a time, and opens
// again as it was.
TEST(ProjectSave, AFileThatFitsIsWrittenOneButtonAtATime)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("bar.zdp");
    TTemplateConfig tpl;
    tpl.ImageCount = 3;
    for (int n = 1; n <= 3; ++n) {
        tpl.stateImage(n) = n;
        tpl.stateBitmap(n) = Pattern(700, 240, n);
    }
    TProject project = ButtonsOfOneTemplate(tpl, 20);
    const qint64 weighed = ProjectFileBytes(project);
    ASSERT_GT(weighed, 28 << 20);
    const int status = RunInChildShortOfMemory(8 << 20, [&] { return SaveProjectFile(path, project).ok() ? 0 : 1; });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not saved with 8 MB to spare";
    EXPECT_EQ(QFileInfo(path).size(), weighed);

    const Result<TProject> back = LoadProjectFile(path);
    ASSERT_TRUE(back.ok()) << back.message().toStdString();
    ASSERT_EQ(back->Buttons.size(), 20u);
    EXPECT_EQ(back->Buttons[19].Template.StateBitmap3, tpl.StateBitmap3);
    EXPECT_EQ(back->Buttons[19].Config.Text, QStringLiteral("Button 20"));
}

// A write that fails half-way, after some of the file went to the disk,
// leaves the old file and no piece of the new one.
TEST(ProjectSave, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("bar.zdp");
    TProject small = ButtonsOfOneTemplate(PaddedRowsTemplate(), 2);
    ASSERT_TRUE(SaveProjectFile(path, small).ok());
    const QByteArray before = readWholeFile(path);

    TTemplateConfig tpl;
    tpl.ImageCount = 1;
    tpl.StateImage1 = 1;
    TProject large;
    for (int i = 0; i < 8; ++i) { // 300 KB a button, each its own picture
        tpl.StateBitmap1 = Pattern(320, 320, i);
        large.Buttons.push_back({tpl, TButtonConfig()});
    }
    Status saved = success();
    {
        FileSizeLimit limit(1 << 20);
        saved = SaveProjectFile(path, large);
    }
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().contains(QStringLiteral("bar.zdp"))) << saved.message().toStdString();
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{"bar.zdp"});
}

// A button whose blocks the memory cannot hold: the save is an error that
// names the file and the memory, and the old file stays.
TEST(ProjectSave, RunningOutOfMemoryWhileWritingKeepsTheOldFile)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("bar.zdp");
    TProject small = ButtonsOfOneTemplate(PaddedRowsTemplate(), 2);
    ASSERT_TRUE(SaveProjectFile(path, small).ok());
    const QByteArray before = readWholeFile(path);

    TTemplateConfig tpl;
    tpl.ImageCount = 1;
    tpl.StateImage1 = 1;
    // 48 MB as a BMP: beyond what the allocator serves from memory it holds
    // already, so the child asks the system for it.
    tpl.StateBitmap1 = Bitmap(kMaxStateImageSide, kMaxStateImageSide, clSilver);
    TProject large = ButtonsOfOneTemplate(tpl, 1);
    ExpectRunningShortOfMemory(8 << 20, [&] {
        const Status saved = SaveProjectFile(path, large);
        return saved.ok() || !saved.message().contains(QStringLiteral("bar.zdp")) ? QString() : saved.message();
    });
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(FilesIn(folder.path()), QStringList{"bar.zdp"});
}
