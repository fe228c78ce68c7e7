#include "platform/read_file.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

TEST(ReadWholeFile, ReadsRefusesOversizedAndReportsMissing)
{
    ScopedProgramFolder home;
    const QString path = home.write(QStringLiteral("data.bin"), QByteArray("0123456789"));

    const Result<QByteArray> whole = ReadWholeFile(path, 10);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(*whole, QByteArray("0123456789"));

    const Result<QByteArray> tooLarge = ReadWholeFile(path, 9);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_TRUE(tooLarge.message().contains(QStringLiteral("too large")));

    const Result<QByteArray> missing = ReadWholeFile(home.path() + QStringLiteral("none.bin"), 10);
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(missing.message().isEmpty());
}
