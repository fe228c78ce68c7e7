/*
 * Checks that menus loaded with LoadMenuFromIni stay correct around the menu file cache. A file
 * edited in place to the same length must be read again, and each load must hand back a copy the
 * caller owns. The folder is part of a menu's identity, so the same name in two folders gives two
 * menus. A load of a deleted file must fail and leave the output untouched, and menus past the
 * cache bound must still load right. The fixture empties the cache before and after each test so
 * no test is served entries from another.
 */
#include "menus/menu_file_cache.h"
#include "menus/menu_storage.h"

#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Widths differ per call, so a test can tell from Width alone which file a load came from.
TBtnMenu menuNamed(const QString& name, int width)
{
    TBtnMenu m;
    m.Name = name;
    m.Width = width;
    TBtnMenuItem item;
    item.Text = "Home";
    m.Items.push_back(item);
    return m;
}

void overwriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ReadWrite neither truncates nor replaces the file, and the new bytes have the old length, so
    // the file keeps its size and only its content changes.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)); // same file, not replaced
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class MenuFileCacheTest : public testing::Test {
protected:
    // Clearing on both sides keeps menus cached by earlier tests or suites from answering loads
    // here, and keeps this test's entries from leaking out.
    void SetUp() override { ClearMenuFileCache(); }
    void TearDown() override { ClearMenuFileCache(); }
    QTemporaryDir dir;
};

TEST_F(MenuFileCacheTest, AFileChangedInPlaceToTheSameSizeReadsAnew)
{
    const TBtnMenu first = menuNamed("main", 120);
    ASSERT_TRUE(SaveMenuToIni(dir.path(), &first));
    TBtnMenu loaded;
    ASSERT_TRUE(LoadMenuFromIni(dir.path(), "main", &loaded));
    EXPECT_EQ(loaded, first);

    const QString path = dir.filePath("main.ini");
    QByteArray bytes = readWholeFile(path);
    ASSERT_TRUE(bytes.contains("Width=120"));
    // 120 and 130 have the same number of digits, so the file length stays the same.
    bytes.replace("Width=120", "Width=130");
    overwriteInPlace(path, bytes);
    ASSERT_TRUE(LoadMenuFromIni(dir.path(), "main", &loaded));
    EXPECT_EQ(loaded.Width, 130);
}

TEST_F(MenuFileCacheTest, EachLoadGivesItsOwnCopy)
{
    const TBtnMenu menu = menuNamed("main", 120);
    ASSERT_TRUE(SaveMenuToIni(dir.path(), &menu));
    TBtnMenu a;
    ASSERT_TRUE(LoadMenuFromIni(dir.path(), "main", &a));
    // Editing the first result, including growing its list, must not reach what a later load
    // returns.
    a.Items[0].Text = "changed by the caller";
    a.Items.push_back(TBtnMenuItem{});
    TBtnMenu b;
    ASSERT_TRUE(LoadMenuFromIni(dir.path(), "main", &b));
    EXPECT_EQ(b, menu);
}

TEST_F(MenuFileCacheTest, SameNameInAnotherFolderIsAnotherMenu)
{
    QTemporaryDir other;
    const TBtnMenu here = menuNamed("main", 1);
    const TBtnMenu there = menuNamed("main", 2);
    ASSERT_TRUE(SaveMenuToIni(dir.path(), &here));
    ASSERT_TRUE(SaveMenuToIni(other.path(), &there));
    TBtnMenu loaded;
    // The second round may be answered from what the first stored, so each folder must still give
    // its own width: 1 here, 2 there.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(LoadMenuFromIni(dir.path(), "main", &loaded));
        EXPECT_EQ(loaded.Width, 1);
        ASSERT_TRUE(LoadMenuFromIni(other.path(), "main", &loaded));
        EXPECT_EQ(loaded.Width, 2);
    }
}

TEST_F(MenuFileCacheTest, ADeletedFileFailsAndLeavesTheRecord)
{
    const TBtnMenu menu = menuNamed("main", 120);
    ASSERT_TRUE(SaveMenuToIni(dir.path(), &menu));
    TBtnMenu loaded;
    ASSERT_TRUE(LoadMenuFromIni(dir.path(), "main", &loaded));
    ASSERT_TRUE(QFile::remove(dir.filePath("main.ini")));
    // Pre-filled with other values, so any write into the output by the failing load would show.
    TBtnMenu untouched = menuNamed("other", 7);
    EXPECT_FALSE(LoadMenuFromIni(dir.path(), "main", &untouched));
    EXPECT_EQ(untouched, menuNamed("other", 7));
}

TEST_F(MenuFileCacheTest, ManyMenusStayCorrectPastTheCacheBound)
{
    // Each menu's width is its index, so a load answered with the wrong file fails the width check
    // in either round.
    constexpr int kMenus = 70; // more than are kept
    for (int i = 0; i < kMenus; ++i) {
        QFile f(dir.filePath(QString("m%1.ini").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(MenuToIniBytes(menuNamed(QString("m%1").arg(i), i)));
    }
    TBtnMenu loaded;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kMenus; ++i) {
            ASSERT_TRUE(LoadMenuFromIni(dir.path(), QString("m%1").arg(i), &loaded));
            EXPECT_EQ(loaded.Width, i);
        }
    }
}

} // namespace
