#include "app/shipped_files.h"
#include "support/test_files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ShippedFiles, WritesOnlyWhatDiffers)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const std::vector<ShippedFile> files = {{"template/Flat/Blue.zdt", "one"}, {"images/home.gif", "two"}};
    Result<int> first = WriteShippedFiles(root, files);
    ASSERT_TRUE(first) << first.message().toStdString();
    EXPECT_EQ(*first, 2);
    EXPECT_EQ(readWholeFile(root + "/template/Flat/Blue.zdt"), "one");
    EXPECT_EQ(readWholeFile(root + "/images/home.gif"), "two");

    Result<int> again = WriteShippedFiles(root, files);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0);

    Result<int> changed = WriteShippedFiles(root, {{"images/home.gif", "three"}, {"template/Flat/Blue.zdt", "one"}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, 1);
    EXPECT_EQ(readWholeFile(root + "/images/home.gif"), "three");
    // A longer file cut short is rewritten too.
    ASSERT_TRUE(WriteShippedFiles(root, {{"images/home.gif", "thr"}}));
    EXPECT_EQ(readWholeFile(root + "/images/home.gif"), "thr");
}

TEST(ShippedFiles, RefusesPathsThatLeaveTheFolder)
{
    QTemporaryDir dir;
    for (const char* path : {"../escape.gif", "/tmp/absolute.gif", "images/../../x.gif", "images//x.gif", "", "images\\x.gif",
                             "images/./x.gif"}) {
        Result<int> written = WriteShippedFiles(dir.path() + "/inner", {{QString::fromLatin1(path), "x"}});
        EXPECT_FALSE(written) << path;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/escape.gif"));
}
