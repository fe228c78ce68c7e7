#include "platform/scratch_file.h"

#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(ScratchFile, LeavesExactlyTheNewBytesWhateverStoodThere)
{
    struct Case {
        const char* what;
        QByteArray old; // empty: no file
        QByteArray now;
    };
    const Case cases[] = {
        {"no file yet", {}, "GIF89a new"},
        {"a longer old file", QByteArray(5000, 'x'), "short"},
        {"a shorter old file", "old", QByteArray(3000, 'y')},
        {"the same bytes", "same bytes", "same bytes"},
        {"same size, other bytes", "abcdef", "ghijkl"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tbtn0_0.gif"));
        if (!c.old.isEmpty())
            Put(path, c.old);
        ASSERT_TRUE(WriteScratchFile(path, c.now).ok()) << c.what;
        EXPECT_EQ(readWholeFile(path), c.now) << c.what;
    }
}

TEST(ScratchFile, ReplacesWhatItMayNotWriteThroughOrInto)
{
    QTemporaryDir dir;
    // A link is replaced by a file: what it points at stays as it was.
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    Put(outside, "keep me");
    const QString link = dir.filePath(QStringLiteral("link.gif"));
    ASSERT_TRUE(QFile::link(outside, link));
    ASSERT_TRUE(WriteScratchFile(link, "picture").ok());
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readWholeFile(link), "picture");
    EXPECT_EQ(readWholeFile(outside), "keep me");

    // A folder in the way is told with the file's name.
    const QString folder = dir.filePath(QStringLiteral("tbtn1_0.gif"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const Status status = WriteScratchFile(folder, "picture");
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.message().contains(QDir::toNativeSeparators(folder))) << status.message().toStdString();
}

// A read-only file left from elsewhere in our folder is replaced. Root
// opens such a file for writing anyway, so there the case runs in a child
// that has become an ordinary user (nobody) first.
TEST(ScratchFile, ReplacesAReadOnlyFile)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked.gif"));
    Put(locked, "old picture");
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner));
    // 0: replaced; 1: not replaced; 2: the file could be written, so the
    // case did not arise; 4: the file is out of reach.
    const auto replace = [&] {
        if (QFile(locked).open(QIODevice::ReadWrite))
            return 2;
        if (!QFile(locked).open(QIODevice::ReadOnly))
            return 4;
        return WriteScratchFile(locked, "new").ok() && readWholeFile(locked) == "new" ? 0 : 1;
    };
    if (geteuid() != 0) {
        ASSERT_EQ(replace(), 0);
        return;
    }
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(locked).constData(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 ? replace() : 3);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4)
        GTEST_SKIP() << "root writes into a read-only file, and cannot try it as an ordinary user here ("
                     << (WEXITSTATUS(status) == 3 ? "no change of user" : "the temporary folder is out of reach") << ")";
    EXPECT_NE(WEXITSTATUS(status), 2) << "nobody could write into the read-only file";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the read-only file was not replaced";
}

// A refresh after an edit writes the bar's pictures again; those that did
// not change keep their files untouched.
TEST(ScratchFile, LeavesAFileThatHoldsTheBytesAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tbtn0_0.gif"));
    Put(path, "same");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(WriteScratchFile(path, "same").ok());
    EXPECT_EQ(QFileInfo(path).lastModified(), old);
    ASSERT_TRUE(WriteScratchFile(path, "other").ok());
    EXPECT_NE(QFileInfo(path).lastModified(), old);
}

// The browser reads the preview's pictures while a refresh writes them
// again: every read gives the old file or the new one, never a mix.
TEST(ScratchFile, AReaderMeanwhileSeesTheOldFileOrTheNewOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tbtn0_0.gif"));
    const QByteArray older(300 * 1024, 'o');
    const QByteArray newer(200 * 1024, 'n');
    ASSERT_TRUE(WriteScratchFile(path, older).ok());

    std::atomic<bool> writing{true};
    std::atomic<int> failedWrites{0};
    std::thread writer([&] {
        for (int i = 0; i < 600; ++i)
            if (!WriteScratchFile(path, i % 2 ? older : newer).ok())
                ++failedWrites;
        writing = false;
    });
    int reads = 0, torn = 0;
    while (writing) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray seen = file.readAll();
        ++reads;
        if (seen != older && seen != newer)
            ++torn;
    }
    writer.join();
    EXPECT_EQ(failedWrites, 0);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0) << torn << " of " << reads << " reads were neither file";
}
