/*
 * Tests CopyFileOver against real files in a temporary folder that the fixture creates for each
 * test. write creates a file there and returns its path. leftovers lists every file that remains,
 * hidden ones included and sorted by name, so a test can check that no temporary or partial copy
 * stays behind after success or failure. The cases cover replacing a target, copying onto the same
 * file, a missing source or target folder, special files and a write that fails.
 */
#include "platform/copy_file.h"

#include "support/file_size_limit.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CopyFileOverTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }
    // QDir::Hidden makes dot-named temporary files count. Sorting by name lets the result be
    // compared with a fixed list.
    QStringList leftovers() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
};

TEST_F(CopyFileOverTest, CopiesAndReplacesAnExistingTarget)
{
    const QByteArray big(600 * 1024, 'x'); // more than one chunk
    const QString source = write("a.gif", big);
    const QString target = write("b.gif", "old content that is longer than nothing");
    ASSERT_TRUE(CopyFileOver(source, target).ok());
    EXPECT_EQ(readWholeFile(target), big);
    EXPECT_EQ(leftovers(), QStringList({"a.gif", "b.gif"})) << "no temporary file stays behind";
}

TEST_F(CopyFileOverTest, SameFileThroughALinkIsLeftAlone)
{
    const QString source = write("a.gif", "picture");
    ASSERT_TRUE(QDir().mkpath(path("real")));
    // The link points at the test folder itself, so link/a.gif names the same file as source by a
    // different path.
    ASSERT_TRUE(QFile::link(dir.path(), path("link")));
    // Copying a file onto itself through a link must not truncate it.
    EXPECT_TRUE(CopyFileOver(source, path("link/a.gif")).ok());
    EXPECT_TRUE(CopyFileOver(source, source).ok());
    EXPECT_EQ(readWholeFile(source), "picture");
}

TEST_F(CopyFileOverTest, MissingSourceFailsNamingBothFilesAndLeavesTheTarget)
{
    const QString target = write("b.gif", "old");
    const Status status = CopyFileOver(path("missing.gif"), target);
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.message().contains("missing.gif"));
    EXPECT_TRUE(status.message().contains("b.gif"));
    EXPECT_EQ(readWholeFile(target), "old");
}

TEST_F(CopyFileOverTest, PipesDevicesAndFoldersAreNotCopied)
{
    const QString target = write("b.gif", "old");
    ASSERT_TRUE(MakePipe(path("pipe.gif")));
    // A link to a device must be refused by name, just like the pipe and the folder, and the
    // target must keep its old bytes.
    ASSERT_TRUE(MakeLink("/dev/zero", path("zero.gif")));
    ASSERT_TRUE(QDir().mkpath(path("folder.gif")));
    for (const char* name : {"pipe.gif", "zero.gif", "folder.gif"}) {
        const Status status = CopyFileOver(path(name), target);
        EXPECT_FALSE(status.ok()) << name;
        EXPECT_TRUE(status.message().contains(name)) << status.message().toStdString();
    }
    EXPECT_EQ(readWholeFile(target), "old");
}

TEST_F(CopyFileOverTest, MissingTargetFolderFails)
{
    const QString source = write("a.gif", "picture");
    EXPECT_FALSE(CopyFileOver(source, path("nowhere/a.gif")).ok());
}

TEST_F(CopyFileOverTest, FailedWriteLeavesTheOldTargetWhole)
{
    const QString source = write("a.gif", QByteArray(64 * 1024, 'n'));
    const QString target = write("b.gif", "old");
    Status status = success();
    {
        // The limit lasts only for this block, which ends before the target and folder are read
        // back. The 64 KiB source is far over its 1024.
        FileSizeLimit limit(1024);
        status = CopyFileOver(source, target);
    }
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(readWholeFile(target), "old");
    EXPECT_EQ(leftovers(), QStringList({"a.gif", "b.gif"}));
}

} // namespace
