/*
 * Loads a bitmap strip file and cuts it into up to three state images. LoadStripFile reads the
 * whole file under a size cap, refuses content without the BMP signature, and decodes it within
 * the size allowed for a template's state image. Running out of memory while reading or decoding
 * becomes an ordinary read error that names the file. CutStrip then checks the user's StripChoice
 * against the decoded strip and copies equal bands of rows into a StripCut.
 */
#include "templates/strip_cut.h"

#include "platform/bmp_codec.h"
#include "platform/out_of_memory.h"
#include "platform/read_file.h"
#include "rendering/template_file.h"

#include <QDir>

#include <cstring>

namespace {

// Far above any strip a person draws, far below what would strain memory.
constexpr qint64 kMaxStripFileBytes = 64 * 1024 * 1024;

// Matches the three states a template has.
constexpr int kMaxStripImages = 3;

// Whole scan lines are copied byte for byte, so the new image has strip's width; the caller must
// keep firstRow + rows within strip's height.
Bitmap CopyRows(const Bitmap& strip, int firstRow, int rows)
{
    Bitmap image(strip.width(), rows);
    for (int y = 0; y < rows; ++y)
        std::memcpy(image.scanLine(y), strip.scanLine(firstRow + y), std::size_t(strip.bytesPerLine()));
    return image;
}

} // namespace

Result<Bitmap> LoadStripFile(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto cannotRead = [&](const QString& reason) {
        return failure(QStringLiteral("Could not read the bitmap file \"%1\": %2").arg(shown, reason));
    };
    Result<Bitmap> strip = CatchingOutOfMemory([&]() -> Result<Bitmap> {
        const Result<QByteArray> bytes = ReadWholeFile(path, kMaxStripFileBytes);
        if (!bytes)
            return cannotRead(bytes.message());
        // A JPEG or PNG picked here is no damaged bitmap: say what is taken.
        if (!bytes->isEmpty() && !bytes->startsWith("BM"))
            return failure(QStringLiteral("The file \"%1\" is not a BMP file. Only Windows bitmap files (*.bmp) can "
                                          "be loaded as a template's bitmap strip.")
                               .arg(shown));
        // Every state cut from the strip must be one a template file can hold.
        PictureBudget budget = StateImageBudget();
        Result<Bitmap> decoded = DecodeBmp(*bytes, budget);
        if (!decoded)
            return failure(QStringLiteral("The file \"%1\" is not a readable bitmap: %2").arg(shown, decoded.message()));
        return decoded;
    });
    // Out of memory is caught around both reading and decoding, so it is reported with the same
    // wording as a file that cannot be read.
    if (!strip && IsOutOfMemory(strip.error()))
        return cannotRead(strip.message());
    return strip;
}

Result<StripCut> CutStrip(const Bitmap& strip, const StripChoice& choice)
{
    if (strip.isEmpty())
        return failure(QStringLiteral("The bitmap strip is empty."));
    if (choice.ImageCount < 1 || choice.ImageCount > kMaxStripImages)
        return failure(QStringLiteral("A bitmap strip holds one to three images."));
    // Integer division: a strip 100 rows high holding 3 images gives h = 33, so images use rows
    // 0-32, 33-65 and 66-98, and row 99 is left out.
    const int h = strip.height() / choice.ImageCount;
    // Happens only when the strip has fewer rows than images, e.g. 2 rows for 3 images.
    if (h < 1) {
        return failure(QStringLiteral("The bitmap strip is %1 pixels high: too low to hold %2 images.")
                           .arg(strip.height())
                           .arg(choice.ImageCount));
    }
    // State 1 (normal) is required; states 2 and 3 may be absent.
    if (choice.StateImage[0] < 1)
        return failure(QStringLiteral("State 1 needs an image of the strip."));
    StripCut cut;
    for (int k = 0; k < 3; ++k) {
        const int image = choice.StateImage[std::size_t(k)];
        if (image < 1)
            continue;
        // Checked per state, so an index beyond the count is refused before any rows are read
        // outside the strip.
        if (image > choice.ImageCount) {
            return failure(QStringLiteral("State %1 is set to image %2 of a strip of %3 images.")
                               .arg(k + 1)
                               .arg(image)
                               .arg(choice.ImageCount));
        }
        cut.States[std::size_t(k)] = CopyRows(strip, (image - 1) * h, h);
    }
    cut.TransparentColor = strip.pixel(0, 0);
    return cut;
}
