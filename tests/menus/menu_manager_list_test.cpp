/*
 * Tests MenuManagerList, which lists the .ini files of a menu folder as items and keeps list and
 * folder in step through load, remove, store, nameTaken and indexOfName. Each test builds a
 * throwaway program folder with ScopedProgramFolder, writes menu files into its menu folder, then
 * constructs the list on MenuFolder() and calls load() before anything else. Items carry a
 * caption, a file name, the parsed menu and a readError, and the tests check that these follow the
 * files rather than the Name key inside them. Write failures are forced with a scoped
 * FileSizeLimit, and delete failures by putting a folder where a file was.
 */
#include "menus/menu_manager_list.h"

#include "menus/menu_storage.h"
#include "support/menu_files.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Parses the bytes that MenuFileBytes makes for the given name and first entry text, so stored
// menus look exactly like ones loaded from disk.
TBtnMenu menuNamed(const QString& name, const QString& firstEntry = QStringLiteral("x"))
{
    return MenuFromIniBytes(MenuFileBytes(name, firstEntry));
}

QStringList captions(const MenuManagerList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.at(i).caption;
    return out;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

TEST(MenuManagerList, ItemsAreNamedAfterTheirFilesWhateverTheNameKeySays)
{
    ScopedProgramFolder home;
    home.write("menu/a.ini", MenuFileBytes("b", "of a"));        // names another file
    home.write("menu/Main.ini", MenuFileBytes("main", "of main")); // same name in other case
    home.write("menu/nokey.ini", "[Menu]\r\nbAutosize=1\r\n[SubItem0]\r\nText=t\r\n");
    home.write("menu/empty.ini", "");
    home.write("menu/notes.txt", "not a menu");
    MenuManagerList list(MenuFolder());
    list.load();

    // Captions are the file base names sorted ignoring case, so "Main" falls between "empty" and
    // "nokey", and notes.txt is left out because it is not an .ini file.
    ASSERT_EQ(captions(list), (QStringList{"a", "empty", "Main", "nokey"}));
    // menu.Name follows the file too: a.ini says "b" yet reads as "a", while Main.ini keeps its
    // key "main" because it differs from the file name only in case; a file with no Name key, or
    // an empty one, takes the base name and still reads without error.
    struct Case {
        int index;
        const char* name;
        const char* file;
    } cases[] = {{0, "a", "a.ini"}, {1, "empty", "empty.ini"}, {2, "main", "Main.ini"}, {3, "nokey", "nokey.ini"}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.at(c.index).menu.Name, c.name) << c.index;
        EXPECT_EQ(list.at(c.index).file, c.file) << c.index;
        EXPECT_TRUE(list.at(c.index).readError.isEmpty()) << c.index;
    }
    // Only the name is overridden: the entries still come from a.ini itself.
    EXPECT_EQ(list.at(0).menu.Items.at(0).Text, "of a");
}

TEST(MenuManagerList, AFileThatCannotBeReadKeepsItsItemAndSaysWhy)
{
    ScopedProgramFolder home;
    // Larger than any menu: the reader refuses it.
    home.write("menu/huge.ini", QByteArray(17 * 1024 * 1024, 'x'));
    MenuManagerList list(MenuFolder());
    list.load();
    // The refused file still gets an item named after it, with a non-empty readError for the
    // caller to show.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).menu.Name, "huge");
    EXPECT_FALSE(list.at(0).readError.isEmpty());
}

TEST(MenuManagerList, DeleteRemovesTheItemsOwnFileOnly)
{
    ScopedProgramFolder home;
    home.write("menu/a.ini", MenuFileBytes("b", "of a"));
    home.write("menu/b.ini", MenuFileBytes("b", "of b"));
    MenuManagerList list(MenuFolder());
    list.load();
    ASSERT_EQ(captions(list), (QStringList{"a", "b"}));

    // Item 0 must delete a.ini through its file field, not b.ini, which the Name key "b" inside
    // a.ini would point to.
    ASSERT_TRUE(list.remove(0).ok());
    EXPECT_EQ(filesIn(MenuFolder()), QStringList{"b.ini"});
    EXPECT_EQ(captions(list), QStringList{"b"});
    EXPECT_EQ(list.at(0).menu.Items.at(0).Text, "of b");
}

TEST(MenuManagerList, AFailedDeleteIsReportedAndTheItemStays)
{
    ScopedProgramFolder home;
    home.write("menu/a.ini", MenuFileBytes("a", "x"));
    MenuManagerList list(MenuFolder());
    list.load();
    // Something that will not go away where the file was (permissions do
    // not stop root): a folder with content.
    ASSERT_TRUE(QFile::remove(MenuFolder() + "a.ini"));
    // The list still holds a.ini, but that path is now a non-empty folder, so removing it fails;
    // the message names the file and the item is kept.
    home.write("menu/a.ini/inside", "x");

    const Status removed = list.remove(0);
    ASSERT_FALSE(removed.ok());
    EXPECT_TRUE(removed.message().contains("a.ini")) << removed.message().toStdString();
    EXPECT_EQ(list.count(), 1);
}

TEST(MenuManagerList, ADeletedFileThatIsAlreadyGoneStillTakesItsItem)
{
    ScopedProgramFolder home;
    home.write("menu/a.ini", MenuFileBytes("a", "x"));
    MenuManagerList list(MenuFolder());
    list.load();
    // A file that is already missing counts as removed: remove() reports success and drops the
    // item.
    ASSERT_TRUE(QFile::remove(MenuFolder() + "a.ini"));
    EXPECT_TRUE(list.remove(0).ok());
    EXPECT_EQ(list.count(), 0);
}

TEST(MenuManagerList, NameTakenSeesOtherItemsAndUnlistedFilesButNotTheItemsOwnFile)
{
    ScopedProgramFolder home;
    home.write("menu/Top.ini", MenuFileBytes("Top", "x"));
    home.write("menu/side.ini", MenuFileBytes("side", "x"));
    MenuManagerList list(MenuFolder());
    list.load();
    // later.ini appears after load(), so it is on disk but not in the list.
    home.write("menu/later.ini", MenuFileBytes("later", "x"));

    ASSERT_EQ(captions(list), (QStringList{"side", "Top"}));
    // Index -1 excludes no item. Index 0 is "side", so "top" still clashes with item 1, while
    // excluding item 1 lets "top" pass as its own file in another case; the unlisted later.ini
    // still counts as taken.
    EXPECT_TRUE(list.nameTaken("TOP", -1));
    EXPECT_TRUE(list.nameTaken("top", 0));
    EXPECT_FALSE(list.nameTaken("top", 1)); // its own file, in another case
    EXPECT_TRUE(list.nameTaken("Later", 0));
    EXPECT_FALSE(list.nameTaken("new", -1));
}

TEST(MenuManagerList, StoringUnderANameInUseLeavesOneItemAndOneFile)
{
    ScopedProgramFolder home;
    home.write("menu/a.ini", MenuFileBytes("a", "x"));
    home.write("menu/Top.ini", MenuFileBytes("Top", "old"));
    MenuManagerList list(MenuFolder());
    list.load();

    // Into the place of the menu it replaces.
    const MenuManagerList::Stored stored = list.store(menuNamed("top", "new"), list.indexOfName("top"));
    ASSERT_TRUE(stored.written.ok());
    EXPECT_EQ(captions(list), (QStringList{"a", "Top"}));
    EXPECT_EQ(stored.index, 1);
    EXPECT_EQ(filesIn(MenuFolder()), (QStringList{"a.ini", "Top.ini"}));
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "Top")->Items.at(0).Text, "new");

    // Appended, the other item of that name goes.
    const MenuManagerList::Stored appended = list.store(menuNamed("A", "newer"), -1);
    ASSERT_TRUE(appended.written.ok());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(appended.index, 1);
    EXPECT_EQ(list.at(appended.index).menu.Items.at(0).Text, "newer");
    EXPECT_EQ(list.indexOfName("a"), 1);
}

TEST(MenuManagerList, AFailedWriteIsReportedAndTheMenuIsKeptInTheList)
{
    ScopedProgramFolder home;
    home.write("menu/Top.ini", MenuFileBytes("Top", "old"));
    MenuManagerList list(MenuFolder());
    list.load();
    TBtnMenu big = menuNamed("Top", "new");
    for (int i = 0; i < 50; ++i)
        big.Items.push_back(big.Items.front());
    TBtnMenu fresh = menuNamed("fresh", "new");
    fresh.Items = big.Items;

    MenuManagerList::Stored replaced, added;
    {
        // While the limit is in scope, both writes fail, as the checks below expect.
        FileSizeLimit limit(200);
        // "Top" appended at -1 names the listed Top, but because its write fails the old item
        // stays: one old item plus two unsaved ones gives the count of 3 checked below.
        replaced = list.store(big, -1);
        added = list.store(fresh, -1);
    }
    EXPECT_FALSE(replaced.written.ok());
    EXPECT_FALSE(added.written.ok());
    EXPECT_TRUE(added.written.message().contains("fresh")) << added.written.message().toStdString();
    // Nothing is lost: the old file stays whole, both edited menus stay listed.
    EXPECT_EQ(ReadMenuFile(MenuFolder(), "Top")->Items.size(), 1u);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(added.index).menu.Items.size(), 51u);
    // An empty file field marks an item whose menu has never been written.
    EXPECT_TRUE(list.at(added.index).file.isEmpty());
}
