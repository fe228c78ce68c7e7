/*
 * Tests ReadWholeFile and ListFolder against files set up in a scratch program folder.
 * ReadWholeFile returns a Result that holds either the bytes or a message. The tests check its
 * size cap both before reading, with a sparse file claiming 8 GB, and while reading, with /proc
 * files that report 0 bytes. They also check that only regular files are read, after links are
 * followed. ListFolder is checked for which kinds of entries each ListedEntries value admits, and
 * for hidden names, name filters and a missing folder.
 */
#include "platform/folder_listing.h"
#include "platform/read_file.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

TEST(ReadWholeFile, ReadsRefusesOversizedAndReportsMissing)
{
    ScopedProgramFolder home;
    const QString path = home.write(QStringLiteral("data.bin"), QByteArray("0123456789"));

    // The cap is inclusive: ten bytes are read under a cap of 10, and the same ten bytes are
    // refused under 9.
    const Result<QByteArray> whole = ReadWholeFile(path, 10);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(*whole, QByteArray("0123456789"));

    const Result<QByteArray> tooLarge = ReadWholeFile(path, 9);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_TRUE(tooLarge.message().contains(QStringLiteral("too large")));

    // The plain concatenation relies on home.path() ending in a separator.
    const Result<QByteArray> missing = ReadWholeFile(home.path() + QStringLiteral("none.bin"), 10);
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(missing.message().isEmpty());

    // An empty file is a success with no bytes, not a failure.
    const Result<QByteArray> empty = ReadWholeFile(home.write(QStringLiteral("empty.bin"), {}), 10);
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->isEmpty());
}

// A pipe would block the reader for ever and a device would feed it without
// end: only regular files are read, links followed.
TEST(ReadWholeFile, ReadsOnlyRegularFilesAfterFollowingLinks)
{
    ScopedProgramFolder home;
    const QString data = home.write(QStringLiteral("data.bin"), QByteArray("abc"));
    ASSERT_TRUE(MakeLink(data, home.path() + QStringLiteral("link.bin")));
    ASSERT_TRUE(MakePipe(home.path() + QStringLiteral("pipe.bin")));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), home.path() + QStringLiteral("zero.bin")));
    // pipelink.bin is a link to the pipe, so the type check has to look at the target, not at the
    // link.
    ASSERT_TRUE(MakeLink(home.path() + QStringLiteral("pipe.bin"), home.path() + QStringLiteral("pipelink.bin")));
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("folder")));

    const Result<QByteArray> linked = ReadWholeFile(home.path() + QStringLiteral("link.bin"), 100);
    ASSERT_TRUE(linked.ok()) << linked.message().toStdString();
    EXPECT_EQ(*linked, QByteArray("abc"));

    for (const char* name : {"pipe.bin", "zero.bin", "pipelink.bin", "folder"}) {
        const Result<QByteArray> read = ReadWholeFile(home.path() + QString::fromLatin1(name), 1 << 20);
        EXPECT_FALSE(read.ok()) << name;
        EXPECT_FALSE(read.message().isEmpty()) << name;
    }
    // /dev/zero named directly, not through a link, is refused too.
    EXPECT_FALSE(ReadWholeFile(QStringLiteral("/dev/zero"), 1 << 20).ok());
}

// The cap holds on the bytes that arrive, not on the size the file system
// reports: files under /proc report 0 bytes and hold more.
TEST(ReadWholeFile, CountsTheBytesActuallyRead)
{
    const QString status = QStringLiteral("/proc/self/status");
    const Result<QByteArray> whole = ReadWholeFile(status, 1 << 20);
    ASSERT_TRUE(whole.ok()) << whole.message().toStdString();
    EXPECT_TRUE(whole->startsWith("Name:"));
    EXPECT_GT(whole->size(), 100);

    const Result<QByteArray> capped = ReadWholeFile(status, 100);
    ASSERT_FALSE(capped.ok());
    EXPECT_TRUE(capped.message().contains(QStringLiteral("too large")));
}

TEST(ReadWholeFile, RefusesAHugeFileBeforeReadingIt)
{
    ScopedProgramFolder home;
    const QString path = home.path() + QStringLiteral("huge.bin");
    // 8LL << 30 is 8 GiB of holes, which takes no disk space. Reading it whole under a 1 MiB cap
    // would need 8 GiB of memory, so the refusal has to come from the reported size.
    ASSERT_TRUE(MakeSparseFile(path, 8LL << 30));
    const Result<QByteArray> read = ReadWholeFile(path, 1 << 20);
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.message().contains(QStringLiteral("too large")));
}

TEST(ListFolder, ListsRegularFilesAndFoldersOnly)
{
    ScopedProgramFolder home;
    const QString dir = home.path() + QStringLiteral("list/");
    home.write(QStringLiteral("list/plain.ini"), "x");
    home.write(QStringLiteral("list/.hidden.ini"), "x");
    home.write(QStringLiteral("list/other.txt"), "x");
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("sub.ini")));
    ASSERT_TRUE(MakeLink(dir + QStringLiteral("plain.ini"), dir + QStringLiteral("linked.ini")));
    ASSERT_TRUE(MakeLink(dir + QStringLiteral("sub.ini"), dir + QStringLiteral("linkedsub.ini")));
    ASSERT_TRUE(MakePipe(dir + QStringLiteral("pipe.ini")));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), dir + QStringLiteral("zero.ini")));
    ASSERT_TRUE(MakeLink(dir + QStringLiteral("missing"), dir + QStringLiteral("broken.ini")));

    auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    const QStringList ini{QStringLiteral("*.ini")};
    // Files lists regular files and links to them, hidden names included. The link to a folder,
    // the pipe, the device link and the broken link are all left out.
    EXPECT_EQ(sorted(ListFolder(dir, ListedEntries::Files, ini)),
              QStringList({".hidden.ini", "linked.ini", "plain.ini"}));
    EXPECT_EQ(sorted(ListFolder(dir, ListedEntries::Folders, ini)), QStringList({"linkedsub.ini", "sub.ini"}));
    EXPECT_EQ(sorted(ListFolder(dir, ListedEntries::FilesAndFolders)),
              QStringList({".hidden.ini", "linked.ini", "linkedsub.ini", "other.txt", "plain.ini", "sub.ini"}));
    // A missing folder lists as empty rather than failing.
    EXPECT_TRUE(ListFolder(dir + QStringLiteral("none"), ListedEntries::Files).isEmpty());
}
