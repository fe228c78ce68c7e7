// Menu files made to cost memory or time, and special files placed where
// menus are looked for.
#include "menus/menu_listing.h"
#include "menus/menu_storage.h"

#include "support/peak_memory.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

QByteArray repeated(const QByteArray& head, const QByteArray& line, qsizetype totalBytes)
{
    QByteArray bytes = head;
    bytes.reserve(totalBytes + line.size());
    while (bytes.size() + line.size() <= totalBytes)
        bytes += line;
    return bytes;
}

QByteArray numberedSections(qsizetype totalBytes)
{
    QByteArray bytes;
    bytes.reserve(totalBytes + 64);
    for (int n = 0; bytes.size() < totalBytes; ++n)
        bytes += "[SubItem" + QByteArray::number(n) + "]\nText=x\n";
    return bytes;
}

} // namespace

// The smallest lines cost the most per byte; the reader's peak memory must
// stay within a small multiple of the file and of the menu it gives.
TEST(MenuFileLimits, ALargeFileReadsWithinTheMemoryBound)
{
    const qsizetype size = 1 << 20;
    const struct {
        const char* shape;
        QByteArray bytes;
        int entries;
    } cases[] = {
        {"short keys", repeated("[Menu]\n", "a=\n", size), 0},
        {"empty sections", repeated("[Menu]\nName=x\n", "[]\n", size), 0},
        {"one key per entry", numberedSections(size), -1},
    };
    for (const auto& c : cases) {
        TBtnMenu menu;
        const qint64 growth = PeakMemoryGrowth([&] { menu = MenuFromIniBytes(c.bytes); });
        if (c.entries >= 0)
            EXPECT_EQ(int(menu.Items.size()), c.entries) << c.shape;
        else
            EXPECT_GT(menu.Items.size(), 40000u) << c.shape;
        const qint64 output = qint64(menu.Items.size()) * qint64(sizeof(TBtnMenuItem) + 64);
        if (kMeasuresPeakMemory && growth >= 0) {
            EXPECT_LT(growth, 8 * c.bytes.size() + output) << c.shape << ": " << growth / 1024 << " KB";
        }
    }
}

TEST(MenuFileLimits, AThousandEntryFileIsWellUnderTheCap)
{
    ScopedProgramFolder home;
    TBtnMenu menu;
    menu.Name = QStringLiteral("big");
    for (int i = 0; i < 3000; ++i) {
        TBtnMenuItem item;
        item.Text = QStringLiteral("Entry number %1 with a longer text than most").arg(i);
        item.Link = QStringLiteral("https://example.com/some/rather/long/path/page%1.html").arg(i);
        item.Icon = QStringLiteral("icons\\shop\\basket%1.ico").arg(i);
        menu.Items.push_back(item);
    }
    ASSERT_TRUE(WriteMenuFile(MenuFolder(), menu).ok());
    const Result<TBtnMenu> read = ReadMenuFile(MenuFolder(), QStringLiteral("big"));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(*read, menu);
}

TEST(MenuFileLimits, RefusesAFileOverTheCapUnread)
{
    ScopedProgramFolder home;
    ASSERT_TRUE(MakeSparseFile(MenuFolder() + QStringLiteral("huge.ini"), 15LL << 20));
    const Result<TBtnMenu> read = ReadMenuFile(MenuFolder(), QStringLiteral("huge"));
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.message().contains(QStringLiteral("too large"))) << read.message().toStdString();
}

TEST(MenuFileLimits, PipesAndDeviceLinksAreNeitherListedNorRead)
{
    ScopedProgramFolder home;
    TBtnMenu menu;
    menu.Name = QStringLiteral("real");
    ASSERT_TRUE(WriteMenuFile(MenuFolder(), menu).ok());
    ASSERT_TRUE(MakePipe(MenuFolder() + QStringLiteral("pipe.ini")));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), MenuFolder() + QStringLiteral("zero.ini")));

    // A link the user placed to a menu file is a menu like any other.
    ASSERT_TRUE(MakeLink(MenuFolder() + QStringLiteral("real.ini"), MenuFolder() + QStringLiteral("linked.ini")));

    EXPECT_EQ(MenuFileNames(MenuFolder()), QStringList({"linked", "real"}));
    EXPECT_TRUE(ReadMenuFile(MenuFolder(), QStringLiteral("linked")).ok());
    for (const char* name : {"pipe", "zero"}) {
        TBtnMenu untouched;
        EXPECT_FALSE(LoadMenuFromIni(MenuFolder(), QString::fromLatin1(name), &untouched)) << name;
        EXPECT_FALSE(ReadMenuFile(MenuFolder(), QString::fromLatin1(name)).ok()) << name;
    }
}
