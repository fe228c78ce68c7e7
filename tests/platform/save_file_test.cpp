/*
 * Tests three ways of saving a file: whole, streamed from a producer that calls a WriteFilePiece
 * for each piece, and streamed with running out of memory turned into an error. FileSizeLimit
 * makes writes fail beyond 1000 bytes. Every failing case checks that the old bytes stay in place
 * and that no second file, hidden or not, is left in the folder.
 */
#include "platform/save_file.h"

#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

#include <new>

namespace {

TEST(SaveFile, ReplacesTheWholeFile)
{
    ScopedProgramFolder home;
    const QString path = home.write("a.txt", "old content that is longer");
    ASSERT_TRUE(SaveFileWhole(path, "new").ok());
    EXPECT_EQ(readWholeFile(path), QByteArray("new"));
    // Saving an empty array is a success that truncates the file to nothing.
    ASSERT_TRUE(SaveFileWhole(path, QByteArray()).ok());
    EXPECT_EQ(readWholeFile(path), QByteArray());
    // A save into a folder that does not exist fails rather than creating the folder.
    EXPECT_FALSE(SaveFileWhole(home.path() + "missing/a.txt", "x").ok());
}

TEST(SaveFile, ShortWriteKeepsTheOldFile)
{
    ScopedProgramFolder home;
    const QString path = home.write("a.txt", "old");
    Status written = success();
    {
        // The limit is scoped so that it ends before the file is read back; 5000 bytes cannot be
        // written under a 1000-byte cap.
        FileSizeLimit limit(1000);
        written = SaveFileWhole(path, QByteArray(5000, 'x'));
    }

    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.message().contains("a.txt"));
    EXPECT_EQ(readWholeFile(path), QByteArray("old"));
    // No temporary file from the failed save is left, hidden ones included.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

// A file written piece by piece: the old file stays whatever stops the
// writing on the way (a piece the disk refuses, the producer's own
// failure, the memory running out in it), and no temporary file is left.
TEST(SaveFile, StreamedWriteReplacesTheFileOnlyWhenAllOfItWasWritten)
{
    ScopedProgramFolder home;
    const QString path = home.write("a.txt", "old");
    // pieces builds a producer that writes each part in turn, stops at the first piece that fails
    // and passes that piece's Status on.
    const auto pieces = [](const QList<QByteArray>& parts) {
        return [parts](const WriteFilePiece& write) -> Status {
            for (const QByteArray& part : parts) {
                if (const Status written = write(part); !written)
                    return written;
            }
            return success();
        };
    };
    // The empty piece in the middle writes nothing and does not stop the save.
    ASSERT_TRUE(SaveFileStreamed(path, pieces({"ne", "", "w ", QByteArray(3000, 'x')})).ok());
    EXPECT_EQ(readWholeFile(path), QByteArray("new ") + QByteArray(3000, 'x'));
    const QByteArray saved = readWholeFile(path);

    struct Case {
        const char* what;
        std::function<Status(const WriteFilePiece&)> produce;
        const char* said;
    };
    const Case cases[] = {
        {"a piece beyond the size limit", pieces({QByteArray(600, 'a'), QByteArray(600, 'b'), "c"}), "a.txt"},
        {"the producer gives up",
         [](const WriteFilePiece& write) {
             (void)write("half");
             return Status(failure(QStringLiteral("no more to give")));
         },
         "no more to give"},
        {"a failed piece that the producer ignores",
         [](const WriteFilePiece& write) {
             (void)write(QByteArray(1500, 'a'));
             (void)write("b");
             return success();
         },
         "a.txt"},
    };
    for (const Case& c : cases) {
        Status written = success();
        {
            FileSizeLimit limit(1000);
            written = SaveFileStreamed(path, c.produce);
        }
        ASSERT_FALSE(written.ok()) << c.what;
        EXPECT_TRUE(written.message().contains(QString::fromLatin1(c.said))) << c.what << ": " << written.message().toStdString();
        EXPECT_EQ(readWholeFile(path), saved) << c.what;
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"}) << c.what;
    }

    // Without the memory wrapper, an exception from the producer passes through SaveFileStreamed,
    // yet the old file and the folder stay as they were.
    EXPECT_THROW(SaveFileStreamed(path,
                                  [](const WriteFilePiece& write) -> Status {
                                      (void)write("part");
                                      throw std::bad_alloc();
                                  }),
                 std::bad_alloc);
    EXPECT_EQ(readWholeFile(path), saved);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

// Saves that encode large pictures as they write: running out of memory on
// the way is an error naming the file, the old file kept; anything else
// goes its way as with SaveFileStreamed.
TEST(SaveFile, RunningOutOfMemoryWhileProducingIsAnErrorNamingTheFile)
{
    ScopedProgramFolder home;
    const QString path = home.write("bar.zdp", "old");
    Status saved = success();
    EXPECT_NO_THROW(saved = SaveFileStreamedWithinMemory(path, [](const WriteFilePiece& write) -> Status {
                        (void)write("part");
                        throw std::bad_alloc();
                    }));
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.message().contains(QStringLiteral("bar.zdp"))) << saved.message().toStdString();
    EXPECT_TRUE(saved.message().contains(QStringLiteral("not enough memory"))) << saved.message().toStdString();
    EXPECT_EQ(readWholeFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bar.zdp"});

    // A producer may return the Status of its last write directly.
    ASSERT_TRUE(SaveFileStreamedWithinMemory(path, [](const WriteFilePiece& write) { return write("new"); }).ok());
    EXPECT_EQ(readWholeFile(path), QByteArray("new"));
    const Status refused = SaveFileStreamedWithinMemory(
        path, [](const WriteFilePiece&) { return Status(failure(QStringLiteral("no more to give"))); });
    // A producer's own failure comes back unchanged, without the file name added.
    EXPECT_EQ(refused.message(), QStringLiteral("no more to give"));
}

} // namespace
