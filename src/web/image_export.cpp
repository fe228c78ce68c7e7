/*
 * Names, encodes and writes the state images of a bar's buttons. A file name is a stem, from the
 * typed name or a numbered fallback, plus "_", the state number and the format's extension.
 * DuplicateImageFileStems lets the caller find clashing names among the checked rows before
 * WriteButtonImageFiles writes each checked row's images, stopping at the first failure.
 */
#include "web/image_export.h"

#include "platform/bmp_codec.h"
#include "platform/jpeg_writer.h"
#include "platform/save_file.h"
#include "web/button_gifs.h"

#include <QDir>
#include <QHash>

namespace {

// The JPEG library's default quality, which the exported files have always had.
constexpr int kJpegQuality = 90;

QString NumberedStem(int index)
{
    // Index 0 gives "button1".
    return QStringLiteral("button") + QString::number(index + 1);
}

bool IsForbiddenInStem(QChar c)
{
    static const QString forbidden = QStringLiteral("\n\r\"*/:<>?\\|");
    return forbidden.contains(c);
}

bool HasImage(const Bitmap* image)
{
    return image && !image->isEmpty();
}

} // namespace

QString ProposedImageFileStem(const QString& text, int index)
{
    return text.isEmpty() ? NumberedStem(index) : text.toLower();
}

QString ImageFileStem(const QString& typedName, int index)
{
    QString stem = typedName.trimmed();
    // " a/b? " becomes "ab"; when nothing is left the numbered stem is used.
    stem.removeIf(IsForbiddenInStem);
    return stem.isEmpty() ? NumberedStem(index) : stem;
}

QString ImageFileSuffix(int state, ImageFileFormat format)
{
    static const char* const extensions[] = {".gif", ".bmp", ".jpg"};
    // The extension table is indexed by the format's integer value, so its order must follow the
    // enumerators'.
    return QStringLiteral("_") + QString::number(state) + QLatin1String(extensions[int(format)]);
}

Result<QByteArray> EncodeStateImage(const Bitmap& image, ImageFileFormat format)
{
    switch (format) {
    case ImageFileFormat::Gif:
        return StateImageGif(image);
    case ImageFileFormat::Bmp:
        return EncodeBmp(image);
    case ImageFileFormat::Jpeg:
        return EncodeJpeg(image.toImage(), kJpegQuality);
    }
    return failure(QStringLiteral("Unknown image file format."));
}

QStringList DuplicateImageFileStems(const std::vector<ImageExportRow>& rows)
{
    // Stems differing only in case count as one name; "Home", "home" and "HOME" report "Home"
    // once.
    QHash<QString, QString> firstSpelling; // lower case -> the stem as the first row has it
    QStringList duplicates;
    for (int i = 0; i < int(rows.size()); ++i) {
        if (!rows[i].checked)
            continue;
        // The row's own index is passed even though unchecked rows are skipped, so fallback names
        // match those WriteButtonImageFiles uses.
        const QString stem = ImageFileStem(rows[i].fileName, i);
        const QString key = stem.toLower();
        if (!firstSpelling.contains(key))
            firstSpelling.insert(key, stem);
        else if (!duplicates.contains(firstSpelling[key]))
            duplicates << firstSpelling[key];
    }
    return duplicates;
}

Status WriteButtonImageFiles(const QString& folder, const std::vector<ImageExportRow>& rows, BarStateMode stateMode,
                             ImageFileFormat format)
{
    const QDir dir(folder);
    // Only as many states as the mode uses are written; missing or empty images are skipped
    // without error.
    const int states = GifStateCount(stateMode);
    for (int i = 0; i < int(rows.size()); ++i) {
        const ImageExportRow& row = rows[i];
        if (!row.checked)
            continue;
        const QString stem = ImageFileStem(row.fileName, i);
        for (int s = 0; s < states; ++s) {
            if (!HasImage(row.states[s]))
                continue;
            const QString path = dir.filePath(stem + ImageFileSuffix(s, format));
            const Result<QByteArray> bytes = EncodeStateImage(*row.states[s], format);
            // Files written before a failure are left in place.
            if (!bytes)
                return failure(QStringLiteral("The file \"%1\" cannot be written: %2")
                                   .arg(QDir::toNativeSeparators(path), bytes.message()));
            if (Status written = SaveFileWhole(path, *bytes); !written)
                return written;
        }
    }
    return success();
}
