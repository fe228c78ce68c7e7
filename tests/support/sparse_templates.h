#pragma once

// Template files just inside every rule for one file that still cost the
// most memory a file may: two run-length states of the largest side, each
// painting only the sixteenth of its pixels the reader asks for. Some 18 KB
// on disk, 96 MB once decoded. A folder of them is what a library budget
// has to hold off; the library tests, the start-up test's helper and the
// benchmarks make them.

#include "support/bomb_files.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace sparse_templates {

// A width x height run-length BMP whose bottom rows are painted white in
// runs of 255 until a sixteenth of the picture is; the rest is left by the
// code that ends the picture.
inline QByteArray SixteenthPaintedBmp(int width, int height)
{
    const qint64 toPaint = (qint64(width) * height + 15) / 16;
    QByteArray codes;
    for (qint64 painted = 0; painted < toPaint;) {
        for (int x = 0; x < width; x += 255) {
            const int run = std::min(255, width - x);
            codes.append(char(run));
            codes.append(char(1));
            painted += run;
        }
        codes.append(2, '\0'); // end of line
    }
    codes.append('\0');
    codes.append('\1'); // end of picture
    return bomb_files::RleBmp(bomb_files::Rle::Eight, width, height, codes);
}

inline QByteArray SixteenthPaintedBmp(int side = kMaxStateImageSide)
{
    return SixteenthPaintedBmp(side, side);
}

// Two such states: the most pixels one template file may hold.
inline QByteArray LargestSparseTemplate()
{
    const QByteArray state = SixteenthPaintedBmp();
    return bomb_files::TemplateWithStates({state, state});
}

// Two states of half that height: 48 MB decoded, so that one button of it
// still fits a project file (64 MB at most).
inline QByteArray HalfSparseTemplate()
{
    const QByteArray state = SixteenthPaintedBmp(kMaxStateImageSide, kMaxStateImageSide / 2);
    return bomb_files::TemplateWithStates({state, state});
}

inline constexpr qint64 kLargestSparseTemplatePixels = qint64(2) * kMaxStateImageSide * kMaxStateImageSide;

// count such files (bytes, the largest unless given), "Sparse 01.zdt" .. in
// the theme folder themeName below templateFolder (ending in "/"). False
// when one could not be written.
inline bool WriteSparseTheme(const QString& templateFolder, const QString& themeName, int count,
                             const QByteArray& bytes = LargestSparseTemplate())
{
    const QString folder = templateFolder + themeName + '/';
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 1; i <= count; ++i) {
        QFile file(folder + QStringLiteral("Sparse %1.zdt").arg(i, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace sparse_templates
