/*
 * Checks how LoadThemeLibrary reads the template folder: each entry becomes a theme, each template
 * file inside a theme folder becomes a template, names that differ only in letter case are merged,
 * and files that cannot be read are reported through the callback instead of stopping the load.
 * Each test makes a ScopedProgramFolder, writes files under "template/", loads
 * TemplateLibraryFolder() and compares theme names, template names and the collected messages.
 */
#include "templates/library_loading.h"

#include "rendering/template_file.h"
#include "support/special_files.h"
#include "support/test_files.h"
#include "template_fixtures.h"
#include "templates/library_paths.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Loads the bytes into a throwaway template and returns the loader's own message, or an empty
// string when they load, so expected errors follow the parser's wording instead of copying it.
QString ReasonFor(const QByteArray& bytes)
{
    TTemplateConfig scratch;
    const Status status = LoadTemplateFromStream(scratch, bytes);
    return status ? QString() : status.message();
}

} // namespace

TEST(LoadThemeLibrary, ReadsThemesInOrderReportsBadFilesAndMergesCaseTwins)
{
    ScopedProgramFolder home;
    const QByteArray corrupt("VERSION3_0 this is not a template");
    home.write("template/metal/Round.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/metal/Blue.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    // The lowercase twin differs in colour and in the third argument, so the checks below can tell
    // which of the two files the merged template came from.
    home.write("template/metal/blue.zdt", TemplateBytes(MakeTemplate("x", clBlue, 2)));
    home.write("template/metal/broken.zdt", corrupt);
    home.write("template/metal/empty.zdt", QByteArray());
    home.write("template/metal/notes.txt", "not a template");
    home.write("template/Aqua/square.zdt", TemplateBytes(MakeTemplate("x", clGreen)));
    home.write("template/Aqua/ARROW.ZDT", TemplateBytes(MakeTemplate("x", clGreen)));
    // An empty folder still becomes a theme, as "Zinc" in the expected names shows.
    QDir().mkpath(home.path() + "template/Zinc");

    QStringList errors;
    const QString folder = TemplateLibraryFolder();
    ThemeLibrary lib = LoadThemeLibrary(folder, [&](const QString& m) { errors << m; });

    // Themes and templates come out in name order ignoring case; "notes.txt" is no template, and
    // the broken and empty files are left out and reported instead.
    EXPECT_EQ(ThemeNames(lib), QStringList({"Aqua", "metal", "Zinc"}));
    EXPECT_EQ(TemplateNames(lib.findTheme("Aqua")), QStringList({"ARROW", "square"}));
    // "Blue" and "blue" are one template: the later file in name order wins, in place.
    TThemeListNode* metal = lib.findTheme("metal");
    EXPECT_EQ(TemplateNames(metal), QStringList({"blue", "Round"}));
    const TTemplateConfig* blue = lib.findTemplate(metal, "BLUE");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->StateBitmap1.pixel(5, 5), clBlue);
    EXPECT_FALSE(blue->isStatePresent(3));

    // Each expected message strips the trailing full stops from the loader's reason and adds one,
    // the shape TemplateLoadErrorMessage gives; the text file raises no error.
    const QString themeFolder = folder + "metal/";
    EXPECT_EQ(errors, QStringList({
                          "Error when loading button template file \"" + themeFolder + "broken.zdt\" :  "
                              + ReasonFor(corrupt).remove(QRegularExpression("\\.+$")) + ".",
                          "Error when loading button template file \"" + themeFolder + "empty.zdt\" :  "
                              + ReasonFor(QByteArray()).remove(QRegularExpression("\\.+$")) + ".",
                      }));
}

TEST(LoadThemeLibrary, APlainFileInTheTemplateFolderIsAnEmptyTheme)
{
    ScopedProgramFolder home;
    home.write("template/readme", "x");
    ThemeLibrary lib = LoadThemeLibrary(TemplateLibraryFolder(), {});
    ASSERT_EQ(lib.count(), 1);
    EXPECT_EQ(lib.head()->Name, QStringLiteral("readme"));
    EXPECT_EQ(lib.head()->FirstTemplate, nullptr);
}

TEST(LoadThemeLibrary, AMissingTemplateFolderIsAnEmptyLibrary)
{
    ScopedProgramFolder home;
    int errors = 0;
    // Loading a folder that does not exist gives an empty library and never calls the callback.
    ThemeLibrary lib = LoadThemeLibrary(TemplateLibraryFolder(), [&](const QString&) { ++errors; });
    EXPECT_TRUE(lib.empty());
    EXPECT_EQ(errors, 0);
}

TEST(LoadThemeLibrary, ThemeFoldersDifferingInCaseAreOneTheme)
{
    ScopedProgramFolder home;
    home.write("template/Glass/a.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    home.write("template/glass/b.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    ThemeLibrary lib = LoadThemeLibrary(TemplateLibraryFolder(), {});
    // The merged theme keeps the name "Glass" and holds the templates of both folders, a then b.
    EXPECT_EQ(ThemeNames(lib), QStringList({"Glass"}));
    EXPECT_EQ(TemplateNames(lib.head()), QStringList({"a", "b"}));
}

// A reason with or without a final full stop ends with exactly one, after the quoted path and a
// colon followed by two spaces.
TEST(TemplateLoadErrorMessage, AddsOneFullStop)
{
    EXPECT_EQ(TemplateLoadErrorMessage("/p/t/x.zdt", "Bad data."),
              QStringLiteral("Error when loading button template file \"/p/t/x.zdt\" :  Bad data."));
    EXPECT_EQ(TemplateLoadErrorMessage("/p/t/x.zdt", "Bad data"),
              QStringLiteral("Error when loading button template file \"/p/t/x.zdt\" :  Bad data."));
}

// A pipe would block the loading for ever and a device feed it without end:
// neither is a theme nor a template, and a big file is refused unread.
TEST(LoadThemeLibrary, SkipsPipesDevicesAndOversizedFiles)
{
    ScopedProgramFolder home;
    home.write("template/metal/Round.zdt", TemplateBytes(MakeTemplate("x", clRed)));
    ASSERT_TRUE(MakePipe(home.path() + "template/pipe"));
    ASSERT_TRUE(MakeLink("/dev/zero", home.path() + "template/zero"));
    ASSERT_TRUE(MakePipe(home.path() + "template/metal/pipe.zdt"));
    ASSERT_TRUE(MakeLink("/dev/zero", home.path() + "template/metal/zero.zdt"));
    // 4LL << 30 is 4 GiB; a sparse file reaches that size without taking the disk space.
    ASSERT_TRUE(MakeSparseFile(home.path() + "template/metal/huge.zdt", 4LL << 30));
    // A link the user placed to a theme folder is a theme like any other.
    ASSERT_TRUE(MakeLink(home.path() + "template/metal", home.path() + "template/linked"));

    QStringList errors;
    ThemeLibrary lib = LoadThemeLibrary(TemplateLibraryFolder(), [&](const QString& m) { errors << m; });
    EXPECT_EQ(ThemeNames(lib), QStringList({"linked", "metal"}));
    EXPECT_EQ(TemplateNames(lib.findTheme("linked")), QStringList({"Round"}));
    EXPECT_EQ(TemplateNames(lib.findTheme("metal")), QStringList({"Round"}));
    // Exactly two errors: the huge file is reached once through "metal" and once through "linked",
    // while pipes and device links are dropped without a message.
    ASSERT_EQ(errors.size(), 2);
    for (const QString& error : errors)
        EXPECT_TRUE(error.contains("huge.zdt") && error.contains("too large")) << error.toStdString();
}
