// Writes seeds of about 1 MB for the picture, template and project fuzz
// targets into <folder>/<target>/: the run-length bombs, and real pictures,
// templates and projects that fill the size limit. They are made here
// rather than kept in corpus/, so the replay in the tests stays small; see
// run-large.
#include "platform/bmp_codec.h"
#include "support/bomb_files.h"
#include "support/limits.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <vector>

using namespace bomb_files;

namespace {

// Seeds stay below the input limit, which would cut them.
constexpr qsizetype kSeedBytes = qsizetype(kMaxInputBytes) - 4096;

// Pixels that do not compress: a 24-bit picture of about bytes bytes.
Bitmap Noise(qsizetype bytes)
{
    const int width = 256;
    const int height = int(bytes / (3 * width));
    Bitmap b(width, height);
    std::uint32_t v = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            v = v * 1664525u + 1013904223u;
            b.setPixel(x, y, TColor(v >> 8) & 0xFFFFFF);
        }
    return b;
}

// Literal runs of varied indexes: a run-length picture about bytes long
// that paints every pixel.
QByteArray LiteralRleBmp(Rle kind, qsizetype bytes)
{
    const int width = 254;
    const int rowBytes = kind == Rle::Eight ? 2 + 254 + 2 : 2 + 127 + 1 + 2;
    const int height = int(bytes / rowBytes);
    QByteArray codes;
    for (int y = 0; y < height; ++y) {
        codes.append('\0');
        codes.append(char(width));
        const int n = kind == Rle::Eight ? width : width / 2;
        for (int i = 0; i < n; ++i)
            codes.append(char(kind == Rle::Eight ? (i + y) % 2 : ((i + y) % 2) * 0x11 ^ 0x01));
        if (n % 2)
            codes.append('\0');
        codes.append(2, '\0');
    }
    return RleBmp(kind, width, height, codes);
}

bool Write(const QString& folder, const char* target, const char* name, const QByteArray& bytes)
{
    const QString dir = folder + '/' + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + '/' + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray zero8 = ZeroFilledRleBmp(Rle::Eight, 16384, 16000, kSeedBytes - 100);
    const QByteArray zero4 = ZeroFilledRleBmp(Rle::Four, 16384, 16000, kSeedBytes - 100);
    const QByteArray third8 = ZeroFilledRleBmp(Rle::Eight, 16384, 16000, kSeedBytes / 3);
    const QByteArray third4 = ZeroFilledRleBmp(Rle::Four, 16384, 16000, kSeedBytes / 3);
    const QByteArray literal8 = LiteralRleBmp(Rle::Eight, kSeedBytes - 100);
    const QByteArray literal4 = LiteralRleBmp(Rle::Four, kSeedBytes - 100);
    const QByteArray noise = EncodeBmp(Noise(kSeedBytes - 100));
    const QByteArray thirdNoise = EncodeBmp(Noise(kSeedBytes / 3 - 100));
    const QByteArray smallState = SolidRleBmp(Rle::Eight, 24, 10);

    bool ok = true;
    ok &= Write(folder, "fuzz_bmp", "rle8-zero-filled.bmp", zero8);
    ok &= Write(folder, "fuzz_bmp", "rle4-zero-filled.bmp", zero4);
    ok &= Write(folder, "fuzz_bmp", "rle8-literal.bmp", literal8);
    ok &= Write(folder, "fuzz_bmp", "rle4-literal.bmp", literal4);
    ok &= Write(folder, "fuzz_bmp", "noise-24bit.bmp", noise);
    // A picture the reader's own checks take: 16384 x 16384, a sixteenth of
    // it painted, some 135 KB. Only the program's budget keeps it out.
    ok &= Write(folder, "fuzz_bmp", "rle8-sixteenth-of-16384-square.bmp", SolidRleBmp(Rle::Eight, 16384, 16384, 1024));
    // The largest side a template state may have, painted in full.
    ok &= Write(folder, "fuzz_bmp", "rle8-solid-4096-square.bmp", SolidRleBmp(Rle::Eight, 4096, 4096));
    ok &= Write(folder, "fuzz_template", "rle8-bomb-state.zdt", TemplateWithStates({zero8}));
    ok &= Write(folder, "fuzz_template", "rle-bomb-states.zdt", TemplateWithStates({third8, third4, third8}));
    ok &= Write(folder, "fuzz_template", "noise-states.zdt", TemplateWithStates({thirdNoise, thirdNoise, thirdNoise}));
    ok &= Write(folder, "fuzz_project", "bomb-states.zdp", ProjectWithStates(1, {third8, third4, third8}));
    ok &= Write(folder, "fuzz_project", "noise-states.zdp", ProjectWithStates(3, {thirdNoise}));
    // Many small buttons: the per-button work, not the pictures, fills it.
    const qsizetype perButton = ProjectWithStates(1, {smallState}).size() - 28;
    ok &= Write(folder, "fuzz_project", "many-buttons.zdp",
                ProjectWithStates(int((kSeedBytes - 28) / perButton), {smallState}));
    return ok ? 0 : 1;
}
