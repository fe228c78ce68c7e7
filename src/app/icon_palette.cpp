/*
 * Turns a picture into an 8-bit indexed image with a transparent entry. ToTransparentPalette
 * converts it to ARGB32 and hands Build one rounding after another: exact colours, then 32 levels,
 * then the 216-colour cube. Build gives up with a null image once a colour will not fit, so the
 * first rounding that fits wins.
 */
#include "app/icon_palette.h"

#include <QHash>

#include <functional>

namespace {

constexpr int kMaxOpaqueColors = 255;

QRgb RoundTo32Levels(QRgb c)
{
    // Keeps the top five bits and repeats the top three below them, so 0 stays 0 and 255 stays
    // 255: 200 becomes 200 | 6 = 206.
    auto level = [](int v) { return (v & 0xF8) | (v >> 5); };
    return qRgb(level(qRed(c)), level(qGreen(c)), level(qBlue(c)));
}

QRgb RoundToCube(QRgb c)
{
    // Six levels, all multiples of 51: 200 gives (1000 + 127) / 255 = 4, so 204; 255 gives 5, so
    // 255.
    auto level = [](int v) { return ((v * 5 + 127) / 255) * 51; };
    return qRgb(level(qRed(c)), level(qGreen(c)), level(qBlue(c)));
}

// Builds the palette with the given rounding; empty when it overflows.
QImage Build(const QImage& argb, const std::function<QRgb(QRgb)>& round)
{
    QImage out(argb.size(), QImage::Format_Indexed8);
    QList<QRgb> table{qRgba(255, 255, 255, 0)};
    QHash<QRgb, int> index;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // Pixels under alpha 128 all share index 0. The others are made fully opaque before
            // rounding, so colours that differ only in alpha share one entry.
            if (qAlpha(src[x]) < 128) {
                dst[x] = 0;
                continue;
            }
            const QRgb c = round(src[x] | 0xFF000000u);
            auto it = index.find(c);
            if (it == index.end()) {
                // Index 0 is already taken, so this fails on the 256th distinct opaque colour,
                // when the table holds 256 entries.
                if (table.size() > kMaxOpaqueColors)
                    return {};
                it = index.insert(c, int(table.size()));
                table.append(c);
            }
            dst[x] = uchar(*it);
        }
    }
    out.setColorTable(table);
    return out;
}

}  // namespace

QImage ToTransparentPalette(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (const auto& round : {std::function<QRgb(QRgb)>([](QRgb c) { return c; }),
                              std::function<QRgb(QRgb)>(RoundTo32Levels), std::function<QRgb(QRgb)>(RoundToCube)}) {
        QImage out = Build(argb, round);
        if (!out.isNull())
            return out;
    }
    return {};  // not reached: the cube has 216 colours
}
