// Menu files made to cost memory or time, and special files placed where
// menus are looked for.
#include "menus/menu_folder_list.h"
#include "menus/menu_listing.h"
#include "menus/menu_manager_list.h"
#include "menus/menu_storage.h"
#include "platform/byte_sizes.h"

#include "support/peak_memory.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <QFile>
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

// What a menu's file will take is weighed without building it; the weight
// must be the very length written, whatever the values hold.
TEST(MenuFileLimits, TheWeighedSizeIsTheLengthWritten)
{
    TBtnMenu plain;
    plain.Name = QStringLiteral("plain");

    TBtnMenu awkward = plain;
    awkward.Name = QStringLiteral("Men\u00fc \u00e9t\u00e9");
    awkward.Width = -2147483647 - 1;
    awkward.BgColor = TColor(0xFFFFFFFF);
    awkward.BgImage = QStringLiteral(" blank ends ");
    const QStringList texts = {QStringLiteral("\"quoted\""), QStringLiteral("'single'"), QStringLiteral("a\r\nb\\c"),
                               QStringLiteral("\t"), QStringLiteral("\U0001F600 wide"), QString(), QStringLiteral("\"")};
    for (const QString& text : texts) {
        TBtnMenuItem item;
        item.Text = text;
        item.Link = text + QStringLiteral("\n");
        item.Target = QStringLiteral(" ") + text;
        item.FontNormal.Name = QStringLiteral("\u0422\u0430\u0445\u043e\u043c\u0430");
        item.Padding = -7;
        item.bAsDivision = true;
        awkward.Items.push_back(item);
    }
    for (const TBtnMenu* menu : {&plain, &awkward})
        EXPECT_EQ(MenuFileSize(*menu), MenuToIniBytes(*menu).size()) << menu->Name.toStdString();
}

// Every entry is written with all its keys: a file of short entries that
// reads within the cap is written back many times larger. Neither the
// manager nor the editor may write a menu its reader would then refuse;
// the old file stays and the message gives the size.
TEST(MenuFileLimits, AMenuWhoseFileWouldPassTheReadersCapIsNotWritten)
{
    ScopedProgramFolder home;
    QByteArray shortEntries = "[Menu]\r\nName=Top\r\n";
    for (int n = 0; shortEntries.size() < (1 << 20); ++n)
        shortEntries += "[SubItem" + QByteArray::number(n) + "]\r\nText=x\r\n";
    home.write("menu/Top.ini", shortEntries);
    const Result<TBtnMenu> read = ReadMenuFile(MenuFolder(), QStringLiteral("Top"));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    const TBtnMenu& top = *read;
    const qint64 weighed = MenuFileSize(top);
    ASSERT_GT(weighed, kMaxMenuFileBytes);

    const auto refusedWithItsSize = [&](const Status& status) {
        return !status.ok() && status.message().contains(SizeText(weighed))
               && status.message().contains(SizeText(kMaxMenuFileBytes));
    };
    MenuManagerList manager(MenuFolder());
    manager.load();
    const MenuManagerList::Stored stored = manager.store(top, manager.indexOfName(QStringLiteral("Top")));
    EXPECT_TRUE(refusedWithItsSize(stored.written)) << stored.written.message().toStdString();
    EXPECT_TRUE(refusedWithItsSize(WriteMenuFile(MenuFolder(), top)));
    const Status asTemplate = SaveMenuAsTemplate(top, QStringLiteral("Large"));
    EXPECT_TRUE(refusedWithItsSize(asTemplate)) << asTemplate.message().toStdString();

    QFile old(MenuFolder() + QStringLiteral("Top.ini"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), shortEntries);
    EXPECT_FALSE(QFile::exists(MenuTemplateFolder() + QStringLiteral("Large.ini")));
    EXPECT_TRUE(ReadMenuFile(MenuFolder(), QStringLiteral("Top")).ok());
}

// At the cap exactly a menu is written and reads back; a byte more and it
// is refused.
TEST(MenuFileLimits, AMenuOfExactlyTheCapIsWrittenAndReadsBack)
{
    ScopedProgramFolder home;
    TBtnMenu menu;
    menu.Name = QStringLiteral("edge");
    menu.Items.emplace_back();
    const qint64 empty = MenuFileSize(menu);
    menu.Items[0].Text = QString(qsizetype(kMaxMenuFileBytes - empty), u'x');
    ASSERT_EQ(MenuFileSize(menu), kMaxMenuFileBytes);
    ASSERT_TRUE(WriteMenuFile(MenuFolder(), menu).ok());
    const Result<TBtnMenu> read = ReadMenuFile(MenuFolder(), QStringLiteral("edge"));
    ASSERT_TRUE(read.ok()) << read.message().toStdString();
    EXPECT_EQ(*read, menu);

    menu.Items[0].Text += u'x';
    EXPECT_FALSE(WriteMenuFile(MenuFolder(), menu).ok());
    EXPECT_EQ(ReadMenuFile(MenuFolder(), QStringLiteral("edge"))->Items[0].Text.size(), menu.Items[0].Text.size() - 1);
}
