#include "platform/save_file.h"

#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Nothing is printed while the limit holds: it binds the test's output.
    const Status written = SaveFileWhole(path, QByteArray(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.message().contains("a.txt"));
    EXPECT_EQ(readWholeFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

} // namespace
