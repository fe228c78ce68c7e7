// Picture files made to cost memory or time out of all proportion to their
// size, or to pass damage off as a picture.
#include "platform/ico_reader.h"
#include "platform/jpeg_reader.h"
#include "support/image_fixtures.h"
#include "support/peak_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace fixtures;

namespace {

constexpr QRgb kRed = 0xFFFF0000u;

// An icon whose directory has count entries, all naming one 16 x 16 image
// followed by padding so that each entry claims entryBytes.
QByteArray ManyEntryIco(int count, int entryBytes)
{
    const QByteArray dib = MakeDib({SolidImage(16, 16, kRed), 24});
    QByteArray ico;
    PutU16(ico, 0);
    PutU16(ico, 1);
    PutU16(ico, count);
    const quint32 dataAt = quint32(6 + 16 * count);
    for (int i = 0; i < count; ++i) {
        ico.append(char(16));
        ico.append(char(16));
        ico.append(2, '\0');
        PutU16(ico, 1);
        PutU16(ico, 24);
        PutU32(ico, quint32(entryBytes));
        PutU32(ico, dataAt);
    }
    ico += dib;
    ico.append(entryBytes - dib.size(), '\0');
    return ico;
}

QImage NoisyImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::srand(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    return image;
}

// A valid progression that refines every coefficient of the brightness one
// bit at a time: hundreds of scans where real files have about ten.
std::vector<jpeg_scan_info> BitByBitScans()
{
    std::vector<jpeg_scan_info> scans{{3, {0, 1, 2}, 0, 0, 0, 0}};
    for (int k = 1; k < 64; ++k) {
        scans.push_back({1, {0}, k, k, 0, 10});
        for (int al = 9; al >= 0; --al)
            scans.push_back({1, {0}, k, k, al + 1, al});
    }
    return scans;
}

} // namespace

// Every entry used to be copied before one was chosen: 500 entries of 1 MB
// each asked for 500 MB.
TEST(HostileIco, DecodesTheOneChosenEntryOfAManyEntryFileWithinBoundedMemory)
{
    for (const auto& [count, entryBytes] : {std::pair{500, 1 << 20}, std::pair{65535, 4096}}) {
        const QByteArray ico = ManyEntryIco(count, entryBytes);
        Result<QImage> image = failure(QString());
        const qint64 growth = PeakMemoryGrowth([&] { image = DecodeIco(ico); });
        ASSERT_TRUE(image.ok()) << count << ": " << image.message().toStdString();
        EXPECT_EQ(image->pixel(3, 3), kRed);
        if (kMeasuresPeakMemory && growth >= 0) {
            EXPECT_LT(growth, 24 << 20) << count << " entries";
        }
    }
}

TEST(HostileIco, RefusesEntriesInTheHeaderOrPastTheEnd)
{
    const QByteArray good = MakeIco({{SolidImage(16, 16, kRed), 24}});
    ASSERT_TRUE(DecodeIco(good).ok());
    auto withEntry = [&](quint32 size, quint32 offset) {
        QByteArray ico = good;
        QByteArray fields;
        PutU32(fields, size);
        PutU32(fields, offset);
        ico.replace(14, 8, fields);
        return ico;
    };
    const quint32 size = quint32(good.size() - 22);
    EXPECT_TRUE(DecodeIco(withEntry(size, 22)).ok());
    EXPECT_FALSE(DecodeIco(withEntry(size, 6)).ok()) << "entry over the directory";
    EXPECT_FALSE(DecodeIco(withEntry(size, 0)).ok()) << "entry over the header";
    EXPECT_FALSE(DecodeIco(withEntry(size + 1, 22)).ok()) << "one byte past the end";
    EXPECT_FALSE(DecodeIco(withEntry(0xFFFFFFFFu, 22)).ok()) << "size wrapping past 4 GB";
    EXPECT_FALSE(DecodeIco(withEntry(0, 22)).ok()) << "empty entry";
}

TEST(HostileJpeg, RefusesAFileWithHundredsOfScans)
{
    const std::vector<jpeg_scan_info> scans = BitByBitScans();
    ASSERT_GT(scans.size(), 600u);
    const QByteArray bomb = MakeJpeg(NoisyImage(64, 64), scans);
    const Result<QImage> image = DecodeJpeg(bomb);
    ASSERT_FALSE(image.ok());
    EXPECT_TRUE(image.message().contains(QStringLiteral("scans"))) << image.message().toStdString();

    // An ordinary progressive file, and one with a few dozen scans, still read.
    const std::vector<jpeg_scan_info> some(scans.begin(), scans.begin() + 45);
    for (const QSize size : {QSize(64, 64), QSize(3, 2)}) {
        const QImage picture = NoisyImage(size.width(), size.height());
        for (const QByteArray& fine : {MakeJpeg(picture, some), MakeJpeg(picture)}) {
            const Result<QImage> read = DecodeJpeg(fine);
            ASSERT_TRUE(read.ok()) << read.message().toStdString();
            EXPECT_EQ(read->size(), size);
        }
    }
}

// libjpeg fills what is missing with grey and only warns; that is no picture.
TEST(HostileJpeg, RefusesACutFile)
{
    const QByteArray good = MakeJpeg(NoisyImage(64, 64));
    ASSERT_TRUE(DecodeJpeg(good).ok());
    for (const qsizetype cut : {good.size() / 2, good.size() - 2})
        EXPECT_FALSE(DecodeJpeg(good.left(cut)).ok()) << "cut at " << cut << " of " << good.size();
}

TEST(HostileJpeg, RefusesATinyFileClaimingAHugePicture)
{
    QByteArray huge = MakeJpeg(SolidImage(16, 16, kRed));
    const qsizetype sof = huge.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    // The frame header: marker, length, precision, then height and width.
    for (const int at : {5, 7}) {
        huge[sof + at] = char(0x20);
        huge[sof + at + 1] = char(0x00);
    }
    ASSERT_LT(huge.size(), 1000);
    EXPECT_FALSE(DecodeJpeg(huge).ok());
}
