#include "platform/byte_sizes.h"
#include "platform/save_file.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kMB = 1024 * 1024;

struct SizeCase {
    qint64 bytes;
    const char* shown;
};

TEST(SizeText, NeverShowsASizeThatIsNotWholeAsAWholeNumber)
{
    const SizeCase cases[] = {
        {64 * kMB, "64 MB"},
        {0, "0 MB"},
        {qint64(16.4 * kMB), "16.4 MB"},
        {11444 * kMB + kMB / 10, "11444.1 MB"},
        // One decimal would round these to a whole number: two show them.
        {64 * kMB + kMB / 50, "64.02 MB"},
        {64 * kMB - kMB / 50, "63.98 MB"},
        {64 * kMB + 40 * 1024, "64.04 MB"},
        // Two decimals would too: the byte count shows them.
        {64 * kMB + 1, "67108865 bytes"},
        {64 * kMB - 1, "67108863 bytes"},
        {4 * kMB + 4096, "4198400 bytes"},
        {1000, "1000 bytes"},
        {26 * 1024, "0.03 MB"},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(SizeText(c.bytes).toStdString(), c.shown) << c.bytes;
}

// The size a message gives, in bytes as it reads: "64.01 MB" or "67108865
// bytes" after the words before it.
double ShownBytes(const QString& message, const QString& before)
{
    const qsizetype at = message.indexOf(before);
    if (at < 0)
        return -1;
    const QStringList words = message.mid(at + before.size()).split(u' ');
    if (words.size() < 2)
        return -1;
    const double number = words[0].toDouble();
    return words[1].startsWith(QStringLiteral("MB")) ? number * double(kMB) : number;
}

// Just past a cap a refusal must not read as if the size were the cap.
TEST(SizeText, ASizeJustPastACapReadsLargerThanTheCap)
{
    for (const qint64 cap : {4 * kMB, 16 * kMB, 64 * kMB, 192 * kMB, 384 * kMB}) {
        for (const qint64 over : {qint64(1), qint64(1024), kMB / 100, kMB / 20}) {
            const QString message = CheckReadableAgain(QStringLiteral("f"), cap + over, cap).message();
            const double size = ShownBytes(message, QStringLiteral("would take "));
            const double most = ShownBytes(message, QStringLiteral("only up to "));
            EXPECT_EQ(most, double(cap)) << message.toStdString();
            EXPECT_GT(size, most) << message.toStdString();
        }
    }
}

} // namespace
