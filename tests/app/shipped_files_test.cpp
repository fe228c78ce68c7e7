/*
 * Checks WriteShippedFiles and its manifest. A write returns how many files it put down and skips
 * any whose bytes already match. It refuses paths that would leave or blur the target folder, and
 * it leaves alone a file the user edited, deleted or made before the program shipped one there.
 * ShippedManifest records a hash for each shipped path, and that record is what lets a later write
 * tell the user's changes from its own. Its text form is read back line by line, dropping lines
 * that do not fit.
 */
#include "app/shipped_files.h"
#include "app/shipped_manifest.h"
#include "platform/save_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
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

    // With the same bytes again nothing is written, and the count is 0.
    Result<int> again = WriteShippedFiles(root, files);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0);

    // Order does not matter, and only the changed file counts.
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
        // The root is an inner folder, so a "../" that got through would land in dir itself, which
        // the check after the loop looks for.
        Result<int> written = WriteShippedFiles(dir.path() + "/inner", {{QString::fromLatin1(path), "x"}});
        EXPECT_FALSE(written) << path;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/escape.gif"));
}

TEST(ShippedFiles, AFileTheUserChangedOrDeletedIsNeverReplacedOrBroughtBack)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(WriteShippedFiles(root, {{"menu/template/Dark.ini", "v1 dark"},
                                         {"menu/template/Light.ini", "v1 light"},
                                         {"preview/back.jpg", "v1 back"}}));
    // The user edits one, deletes one and leaves one alone.
    ASSERT_TRUE(SaveFileWhole(root + "/menu/template/Dark.ini", "mine"));
    ASSERT_TRUE(QFile::remove(root + "/menu/template/Light.ini"));

    Result<int> second = WriteShippedFiles(root, {{"menu/template/Dark.ini", "v2 dark"},
                                                  {"menu/template/Light.ini", "v2 light"},
                                                  {"preview/back.jpg", "v2 back"}});
    ASSERT_TRUE(second) << second.message().toStdString();
    // Only preview/back.jpg, the one left as shipped, is rewritten.
    EXPECT_EQ(*second, 1);
    EXPECT_EQ(readWholeFile(root + "/menu/template/Dark.ini"), "mine");
    EXPECT_FALSE(QFileInfo::exists(root + "/menu/template/Light.ini"));
    EXPECT_EQ(readWholeFile(root + "/preview/back.jpg"), "v2 back");

    // Still spared by a third run: the list remembers what was shipped.
    ASSERT_TRUE(WriteShippedFiles(root, {{"menu/template/Dark.ini", "v3 dark"}, {"menu/template/Light.ini", "v3"}}));
    EXPECT_EQ(readWholeFile(root + "/menu/template/Dark.ini"), "mine");
    EXPECT_FALSE(QFileInfo::exists(root + "/menu/template/Light.ini"));
}

TEST(ShippedFiles, AFileOfTheUsersOwnAtAShippedPlaceStays)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_TRUE(QDir().mkpath(root + "/menu/template"));
    ASSERT_TRUE(SaveFileWhole(root + "/menu/template/Dark.ini", "made by the user first"));
    Result<int> written = WriteShippedFiles(root, {{"menu/template/Dark.ini", "shipped"}, {"a.txt", "a"}});
    ASSERT_TRUE(written);
    // Only a.txt counts: the earlier Dark.ini was never recorded as shipped, so it is treated as
    // the user's.
    EXPECT_EQ(*written, 1);
    EXPECT_EQ(readWholeFile(root + "/menu/template/Dark.ini"), "made by the user first");
}

TEST(ShippedManifest, ReadsWhatItWroteAndDropsLinesItCannotTrust)
{
    ShippedManifest manifest;
    manifest.record("menu/template/Dark Blue.ini", ShippedManifest::hashOf("a"));
    manifest.record("images/home.gif", ShippedManifest::hashOf("b"));
    const QByteArray bytes = manifest.toBytes();
    // Lines are written sorted by path, not in recording order: the hash, two spaces, the path,
    // then a newline.
    EXPECT_TRUE(bytes.startsWith(ShippedManifest::hashOf("b") + "  images/home.gif\n"));

    const QByteArray damaged = bytes + "not a line\n" + QByteArray(64, 'g') + "  x.ini\n" + ShippedManifest::hashOf("c") +
                               " one-blank.ini\r\n" + ShippedManifest::hashOf("d") + "  crlf.ini\r\n" +
                               ShippedManifest::hashOf("e") + "  two-cr.ini\r\r\n";
    // The extra lines are one with no separator, one with a 64-character field of g's where the
    // hash goes, one with a single space, one with a CRLF ending and one with a doubled CR. Only
    // the CRLF line survives, with its \r stripped.
    const ShippedManifest read = ShippedManifest::fromBytes(damaged);
    EXPECT_EQ(read.hash("menu/template/Dark Blue.ini"), ShippedManifest::hashOf("a"));
    EXPECT_EQ(read.hash("crlf.ini"), ShippedManifest::hashOf("d"));
    EXPECT_FALSE(read.contains("x.ini"));
    EXPECT_FALSE(read.contains("one-blank.ini"));
    EXPECT_FALSE(read.contains(" one-blank.ini"));
    EXPECT_FALSE(read.contains("two-cr.ini\r"));
    // Writing what was read and reading it again gives the same bytes.
    EXPECT_EQ(ShippedManifest::fromBytes(read.toBytes()).toBytes(), read.toBytes());
}
