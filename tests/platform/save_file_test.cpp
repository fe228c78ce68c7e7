#include "platform/save_file.h"

#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(SaveFile, ReplacesTheWholeFile)
{
    ScopedProgramFolder home;
    const QString path = home.write("a.txt", "old content that is longer");
    ASSERT_TRUE(SaveFileWhole(path, "new").ok());
    EXPECT_EQ(readWholeFile(path), QByteArray("new"));
    ASSERT_TRUE(SaveFileWhole(path, QByteArray()).ok());
    EXPECT_EQ(readWholeFile(path), QByteArray());
    EXPECT_FALSE(SaveFileWhole(home.path() + "missing/a.txt", "x").ok());
}

TEST(SaveFile, ShortWriteKeepsTheOldFile)
{
    ScopedProgramFolder home;
    const QString path = home.write("a.txt", "old");
    Status written = success();
    {
        FileSizeLimit limit(1000);
        written = SaveFileWhole(path, QByteArray(5000, 'x'));
    }

    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.message().contains("a.txt"));
    EXPECT_EQ(readWholeFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

} // namespace
