/*
 * Checks how example projects are listed from a folder and how an example's preview page is found.
 * Files with the zdp extension in any letter case are listed by the name before the extension,
 * sorted without regard to case, each keeping its path as found on disk. Other extensions, a bare
 * .zdp, files in subfolders and a folder named like a project are left out. A missing or empty
 * folder gives an empty list, and the preview page is matched ignoring case.
 */
#include "project/example_list.h"

#include "support/test_files.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Keeps the list's order, so comparing the names also checks the sorting.
QStringList Names(const std::vector<ExampleProject>& list)
{
    QStringList names;
    for (const ExampleProject& e : list)
        names << e.Name;
    return names;
}

} // namespace

TEST(ExampleList, ListsProjectFilesOfAnyCaseSortedAndKeepsTheirRealPaths)
{
    ScopedProgramFolder folder;
    for (const char* name : {"examples/beta.zdp", "examples/X.ZDP", "examples/alpha.Zdp", "examples/notes.txt",
                             "examples/old.zdp.bak", "examples/.zdp", "examples/sub/inner.zdp"})
        folder.write(name, "x");
    // A folder whose name ends in .zdp must not be taken for a project.
    ASSERT_TRUE(QDir().mkpath(folder.path() + "examples/folder.zdp"));

    const std::vector<ExampleProject> list = ListExampleProjects(folder.path() + "examples/");
    EXPECT_EQ(Names(list), QStringList({"alpha", "beta", "X"}));
    ASSERT_EQ(list.size(), 3u);
    // X sorts last, and its path keeps the upper-case extension it has on disk.
    EXPECT_EQ(list[2].ProjectPath, folder.path() + "examples/X.ZDP");
}

TEST(ExampleList, AMissingOrEmptyFolderListsNothing)
{
    ScopedProgramFolder folder;
    EXPECT_TRUE(ListExampleProjects(folder.path() + "examples/").empty());
    ASSERT_TRUE(QDir().mkpath(folder.path() + "examples"));
    EXPECT_TRUE(ListExampleProjects(folder.path() + "examples/").empty());
}

TEST(ExampleList, FindsThePreviewPageIgnoringCaseElseGivesThePathItShouldHave)
{
    ScopedProgramFolder folder;
    const QString dir = folder.path() + "examples/";
    folder.write("examples/Dark Bar/Preview.HTML", "<html>");
    folder.write("examples/exact/preview.html", "<html>");
    // Folder and file names are matched ignoring case; when no page exists, the result is the
    // lower-case path it would have.
    EXPECT_EQ(ExamplePreviewPage(dir, "dark bar"), dir + "Dark Bar/Preview.HTML");
    EXPECT_EQ(ExamplePreviewPage(dir, "exact"), dir + "exact/preview.html");
    EXPECT_EQ(ExamplePreviewPage(dir, "missing"), dir + "missing/preview.html");
}
