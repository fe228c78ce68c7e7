#include "templates/library_commands.h"

#include "platform/byte_sizes.h"
#include "rendering/template_file.h"
#include "support/memory_limit.h"
#include "support/test_files.h"
#include "template_fixtures.h"
#include "templates/library_loading.h"
#include "templates/library_paths.h"
#include "templates/theme_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

// A program folder with the themes "Glass" (a, b) and "Metal" (only), a
// file and a folder beside them, and a file beside the template folder.
struct LibraryOnDisk : ::testing::Test {
    ScopedProgramFolder home;
    QString folder;
    ThemeLibrary lib;

    void SetUp() override
    {
        home.write("template/Glass/a.zdt", TemplateBytes(MakeTemplate("x", clRed)));
        home.write("template/Glass/b.zdt", TemplateBytes(MakeTemplate("x", clBlue)));
        home.write("template/Glass/sub/keep.txt", "inner");
        home.write("template/Metal/only.zdt", TemplateBytes(MakeTemplate("x", clGreen)));
        home.write("template/loose.txt", "loose");
        home.write("program.dat", "program");
        folder = TemplateLibraryFolder();
        lib = LoadThemeLibrary(folder, {});
    }

    bool exists(const QString& relative) const { return QFileInfo::exists(home.path() + relative); }
    TThemeListNode* theme(const char* name) const { return lib.findTheme(QString::fromUtf8(name)); }
};

} // namespace

TEST_F(LibraryOnDisk, AddingAThemeMakesItsFolder)
{
    auto added = AddThemeToLibrary(lib, folder, QStringLiteral("  Chrome  "));
    ASSERT_TRUE(added) << added.message().toStdString();
    EXPECT_EQ((*added)->Name, QStringLiteral("Chrome"));
    EXPECT_TRUE(QFileInfo(home.path() + "template/Chrome").isDir());
    EXPECT_EQ(ThemeNames(lib), QStringList({"Chrome", "Glass", "loose.txt", "Metal"}));
}

TEST_F(LibraryOnDisk, AddingRefusesDuplicatesAndBadNames)
{
    const std::pair<const char*, const QString*> cases[] = {
        {"glass", &kDuplicateThemeMessage},
        {"METAL ", &kDuplicateThemeMessage},
        {"..", &kThemeNameCharactersMessage},
        {".", &kThemeNameCharactersMessage},
        {"../up", &kThemeNameCharactersMessage},
        {"   ", &kThemeNameEmptyMessage},
    };
    for (const auto& [typed, message] : cases) {
        auto added = AddThemeToLibrary(lib, folder, QString::fromUtf8(typed));
        ASSERT_FALSE(added) << typed;
        EXPECT_EQ(added.message(), *message) << typed;
    }
    EXPECT_EQ(lib.count(), 3);
    EXPECT_FALSE(exists("up"));
}

TEST_F(LibraryOnDisk, RenamingMovesTheFolder)
{
    TThemeListNode* glass = theme("Glass");
    ASSERT_TRUE(RenameThemeInLibrary(lib, folder, glass, QStringLiteral("Window")));
    EXPECT_EQ(glass->Name, QStringLiteral("Window"));
    EXPECT_FALSE(exists("template/Glass"));
    EXPECT_TRUE(exists("template/Window/a.zdt"));
    EXPECT_EQ(ThemeNames(lib), QStringList({"loose.txt", "Metal", "Window"}));
}

TEST_F(LibraryOnDisk, RenamingRefusesAnyExistingNameIgnoringCaseItsOwnIncluded)
{
    TThemeListNode* glass = theme("Glass");
    for (const char* typed : {"GLASS", "glass", "Glass", "metal"}) {
        const Status renamed = RenameThemeInLibrary(lib, folder, glass, QString::fromUtf8(typed));
        ASSERT_FALSE(renamed) << typed;
        EXPECT_EQ(renamed.message(), kDuplicateThemeMessage);
    }
    EXPECT_EQ(glass->Name, QStringLiteral("Glass"));
    EXPECT_TRUE(exists("template/Glass/a.zdt"));
}

TEST_F(LibraryOnDisk, ARenameTheDiskRefusesChangesNothingAndNamesTheFolder)
{
    // A folder of the new name that the library does not know (made after loading).
    QDir().mkpath(home.path() + "template/Stone");
    TThemeListNode* glass = theme("Glass");
    const Status renamed = RenameThemeInLibrary(lib, folder, glass, QStringLiteral("Stone"));
    ASSERT_FALSE(renamed);
    EXPECT_TRUE(renamed.message().contains(folder + "Glass/")) << renamed.message().toStdString();
    EXPECT_EQ(glass->Name, QStringLiteral("Glass"));
    EXPECT_TRUE(exists("template/Glass/a.zdt"));
    EXPECT_TRUE(exists("template/Stone"));
}

TEST_F(LibraryOnDisk, DeletingAThemeRemovesItsFolderAndNothingElse)
{
    ASSERT_TRUE(DeleteThemeFromLibrary(lib, folder, theme("Glass")));
    EXPECT_FALSE(exists("template/Glass"));
    EXPECT_EQ(ThemeNames(lib), QStringList({"loose.txt", "Metal"}));
    for (const char* kept : {"template/Metal/only.zdt", "template/loose.txt", "program.dat"})
        EXPECT_TRUE(exists(kept)) << kept;
}

TEST_F(LibraryOnDisk, DeletingAThemeRemovesTheFoldersReadAsIt)
{
    // "glass" was read as part of "Glass": it must not bring the theme back.
    home.write("template/glass/c.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/Glassy/d.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    lib = LoadThemeLibrary(folder, {});
    ASSERT_EQ(lib.templates(theme("Glass")).size(), 3u);
    ASSERT_TRUE(DeleteThemeFromLibrary(lib, folder, theme("Glass")));
    EXPECT_FALSE(exists("template/Glass"));
    EXPECT_FALSE(exists("template/glass"));
    EXPECT_TRUE(exists("template/Glassy/d.zdt"));
    EXPECT_EQ(ThemeNames(LoadThemeLibrary(folder, {})), QStringList({"Glassy", "loose.txt", "Metal"}));
}

TEST_F(LibraryOnDisk, DeletingAThemeThatIsAPlainFileLeavesTheFile)
{
    ASSERT_TRUE(DeleteThemeFromLibrary(lib, folder, theme("loose.txt")));
    EXPECT_TRUE(exists("template/loose.txt"));
    EXPECT_EQ(ThemeNames(lib), QStringList({"Glass", "Metal"}));
}

TEST_F(LibraryOnDisk, ALinkedThemeFolderLosesTheLinkNotWhatItPointsAt)
{
    home.write("elsewhere/precious.txt", "keep");
    ASSERT_TRUE(QFile::link(home.path() + "elsewhere", home.path() + "template/Linked"));
    lib = LoadThemeLibrary(folder, {});
    ASSERT_TRUE(DeleteThemeFromLibrary(lib, folder, theme("Linked")));
    EXPECT_FALSE(QFileInfo(home.path() + "template/Linked").isSymLink());
    EXPECT_TRUE(exists("elsewhere/precious.txt"));
}

TEST_F(LibraryOnDisk, ThemesNamedDotOrDotDotNeverReachTheDisk)
{
    // Such nodes cannot come from the disk or the dialog; should one exist,
    // deleting it must not remove the template folder or the program folder.
    for (const char* name : {".", ".."}) {
        TThemeListNode* node = lib.addTheme(QString::fromUtf8(name));
        const Status deleted = DeleteThemeFromLibrary(lib, folder, node);
        EXPECT_FALSE(deleted) << name;
        EXPECT_TRUE(exists("template/Glass/a.zdt"));
        EXPECT_TRUE(exists("program.dat"));
        lib.removeTheme(node);
    }
}

TEST_F(LibraryOnDisk, ARemovalTheDiskRefusesKeepsTheThemeAndNamesTheFolder)
{
    // The disk gives up half-way: one template file went, the rest stays.
    const auto partly = [&](const QString&) {
        QFile::remove(home.path() + "template/Glass/a.zdt");
        return false;
    };
    TThemeListNode* glass = theme("Glass");
    const Status deleted = DeleteThemeFromLibrary(lib, folder, glass, partly);
    ASSERT_FALSE(deleted);
    EXPECT_TRUE(deleted.message().contains(folder + "Glass/")) << deleted.message().toStdString();
    // The browser keeps the theme with what is still on disk.
    ASSERT_EQ(theme("Glass"), glass);
    ASSERT_NE(glass->FirstTemplate, nullptr);
    EXPECT_EQ(glass->FirstTemplate->Name, QStringLiteral("b"));
    EXPECT_EQ(glass->FirstTemplate->Next, nullptr);
}

TEST_F(LibraryOnDisk, DeletingTemplatesRemovesTheirFiles)
{
    TThemeListNode* glass = theme("Glass");
    TTemplateConfig* a = lib.findTemplate(glass, "a");
    ASSERT_TRUE(DeleteTemplateFromLibrary(lib, folder, a));
    EXPECT_FALSE(exists("template/Glass/a.zdt"));
    EXPECT_EQ(glass->FirstTemplate, lib.findTemplate(glass, "b"));
    EXPECT_EQ(glass->FirstTemplate->Theme, glass);

    TThemeListNode* metal = theme("Metal");
    ASSERT_TRUE(DeleteTemplateFromLibrary(lib, folder, metal->FirstTemplate));
    EXPECT_FALSE(exists("template/Metal/only.zdt"));
    EXPECT_EQ(metal->FirstTemplate, nullptr);
    EXPECT_TRUE(exists("template/Glass/b.zdt"));
}

TEST_F(LibraryOnDisk, DeletingATemplateRemovesItsFilesWhateverTheirLetterCase)
{
    // Files the library read as one template: another case of the
    // extension, case twins in one folder, a theme folder's case twin.
    home.write("template/Glass/Arrow.ZDT", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/Glass/Twin.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/Glass/twin.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/glass/Twin.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/glass/c.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/Glass/arrow.zdt.bak", "not a template");
    lib = LoadThemeLibrary(folder, {});
    TThemeListNode* glass = theme("Glass");
    for (const char* name : {"arrow", "twin", "c"}) {
        ASSERT_TRUE(DeleteTemplateFromLibrary(lib, folder, lib.findTemplate(glass, name))) << name;
    }
    for (const char* gone : {"template/Glass/Arrow.ZDT", "template/Glass/Twin.zdt", "template/Glass/twin.zdt",
                             "template/glass/Twin.zdt", "template/glass/c.zdt"})
        EXPECT_FALSE(exists(gone)) << gone;
    EXPECT_TRUE(exists("template/Glass/arrow.zdt.bak"));
    EXPECT_TRUE(exists("template/Glass/a.zdt"));

    // The next start finds the same library.
    const ThemeLibrary reloaded = LoadThemeLibrary(folder, {});
    QStringList names;
    for (const TTemplateConfig* t : reloaded.templates(reloaded.findTheme("Glass")))
        names << t->Name;
    EXPECT_EQ(names, QStringList({"a", "b"}));
}

TEST_F(LibraryOnDisk, ATemplateOutsideTheLibraryTouchesNoFile)
{
    // Its theme cannot be found: no path is built on an empty theme name.
    home.write("template/a.zdt", "x");
    TTemplateConfig stranger = MakeTemplate("a", clRed);
    EXPECT_FALSE(DeleteTemplateFromLibrary(lib, folder, &stranger));
    EXPECT_TRUE(exists("template/a.zdt"));
}

TEST_F(LibraryOnDisk, ATemplateWhoseFileIsGoneIsStillDeleted)
{
    QFile::remove(home.path() + "template/Glass/a.zdt");
    TThemeListNode* glass = theme("Glass");
    ASSERT_TRUE(DeleteTemplateFromLibrary(lib, folder, lib.findTemplate(glass, "a")));
    EXPECT_EQ(lib.templates(glass).size(), 1u);
}

TEST_F(LibraryOnDisk, StoringATemplateWritesItsFileAndReplacesTheSameName)
{
    TThemeListNode* glass = theme("Glass");
    TTemplateConfig* a = lib.findTemplate(glass, "a");
    auto stored = StoreTemplateInLibrary(lib, folder, "glass", std::make_unique<TTemplateConfig>(MakeTemplate("A", clBlue)));
    ASSERT_TRUE(stored) << stored.message().toStdString();
    EXPECT_EQ(*stored, a);
    EXPECT_EQ(a->Name, QStringLiteral("A"));
    EXPECT_TRUE(exists("template/Glass/A.zdt"));
    EXPECT_FALSE(exists("template/glass"));
    // The old file of another letter case goes: the next start reads the
    // stored template, not the one it replaced.
    EXPECT_FALSE(exists("template/Glass/a.zdt"));
    {
        const ThemeLibrary reloaded = LoadThemeLibrary(folder, {});
        const TTemplateConfig* again = reloaded.findTemplate(reloaded.findTheme("Glass"), "a");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Name, QStringLiteral("A"));
        EXPECT_EQ(again->StateBitmap1.pixel(5, 5), clBlue);
    }

    auto added = StoreTemplateInLibrary(lib, folder, "New", std::make_unique<TTemplateConfig>(MakeTemplate("n", clBlue)));
    ASSERT_TRUE(added);
    EXPECT_TRUE(exists("template/New/n.zdt"));
    ASSERT_NE(theme("New"), nullptr);
    EXPECT_EQ(theme("New")->FirstTemplate, *added);

    auto refused = StoreTemplateInLibrary(lib, folder, "..", std::make_unique<TTemplateConfig>(MakeTemplate("n", clBlue)));
    EXPECT_FALSE(refused);
    EXPECT_FALSE(exists("n.zdt"));
}

// A template larger than a template file may be would be written and then
// never read again: the next start refuses the file, and the template is
// gone from the library. A strip the editor takes (up to 4096 pixels on a
// side) gives such a template with one state.
TEST_F(LibraryOnDisk, ATemplateTooLargeToReadAgainIsNotStored)
{
    TTemplateConfig* a = lib.findTemplate(theme("Glass"), "a");
    auto large = std::make_unique<TTemplateConfig>(MakeTemplate("a", clBlue));
    large->StateBitmap1 = Bitmap(4096, 1400, clBlue); // 17.2 MB as a BMP
    auto stored = StoreTemplateInLibrary(lib, folder, "Glass", std::move(large));
    ASSERT_FALSE(stored);
    EXPECT_TRUE(stored.message().contains(QStringLiteral("a.zdt"))) << stored.message().toStdString();
    EXPECT_TRUE(stored.message().contains(QStringLiteral("16.4 MB"))) << stored.message().toStdString();
    EXPECT_TRUE(stored.message().contains(QStringLiteral("16 MB"))) << stored.message().toStdString();
    // The old file and record stay as they were.
    EXPECT_EQ(lib.findTemplate(theme("Glass"), "a"), a);
    EXPECT_EQ(a->StateBitmap1.pixel(5, 5), clRed);
    const ThemeLibrary reloaded = LoadThemeLibrary(folder, {});
    const TTemplateConfig* again = reloaded.findTemplate(reloaded.findTheme("Glass"), "a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->StateBitmap1.pixel(5, 5), clRed);
}

// The editor's save weighs the file before it builds it and then writes
// it one state at a time: a template of the largest pictures (96 MB) is
// refused by its size with a few MB to spare, where building it first
// took the memory of its whole file.
TEST_F(LibraryOnDisk, ATemplateIsWeighedBeforeItsFileIsBuilt)
{
    auto normal = std::make_unique<TTemplateConfig>(MakeTemplate("w", clBlue));
    TTemplateConfig expected = *normal;
    QByteArray stream;
    SaveTemplateToStream(expected, stream);
    EXPECT_EQ(TemplateFileBytes(*normal), stream.size());
    ASSERT_TRUE(StoreTemplateInLibrary(lib, folder, "Glass", std::move(normal)));
    EXPECT_EQ(readWholeFile(home.path() + "template/Glass/w.zdt"), stream);

    auto largest = std::make_unique<TTemplateConfig>(MakeTemplate("a", clBlue));
    largest->StateImage3 = 0;
    largest->StateBitmap1 = Bitmap(kMaxStateImageSide, kMaxStateImageSide, clBlue);
    largest->StateBitmap2 = largest->StateBitmap1;
    const QString weighed = SizeText(TemplateFileBytes(*largest));
    const QByteArray before = readWholeFile(home.path() + "template/Glass/a.zdt");
    const auto refused = [&] {
        const auto stored = StoreTemplateInLibrary(lib, folder, "Glass", std::move(largest));
        return !stored && stored.message().contains("a.zdt") && stored.message().contains(weighed) &&
               stored.message().contains("16 MB");
    };
    if (kAddressSpaceCanBeLimited) {
        const int status = RunInChildShortOfMemory(16 << 20, [&] { return refused() ? 0 : 1; });
        ASSERT_NE(status, -1);
        EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused by its size";
    } else {
        EXPECT_TRUE(refused());
    }
    EXPECT_EQ(readWholeFile(home.path() + "template/Glass/a.zdt"), before);
    EXPECT_EQ(QDir(home.path() + "template/Glass").entryList(QDir::Files | QDir::Hidden),
              (QStringList{"a.zdt", "b.zdt", "w.zdt"}));
}
