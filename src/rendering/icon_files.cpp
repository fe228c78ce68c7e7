/*
 * Maps stored icon paths to files and decodes those files into drawable images. Stored paths are
 * expanded against the program folder and cleaned, and files are typed by extension. Each file is
 * read whole up to a size cap and decoded under a pixel budget. LoadButtonIcon passes the expanded
 * path through one process-wide IconCache, whose reader turns every failure into a null image, and
 * MakeIconPathRelative gives the stored form that ExpandIconPath reads back.
 */
#include "rendering/icon_files.h"

#include "platform/bmp_codec.h"
#include "platform/gif_reader.h"
#include "platform/ico_reader.h"
#include "platform/jpeg_reader.h"
#include "platform/out_of_memory.h"
#include "platform/program_folder.h"
#include "platform/read_file.h"
#include "rendering/icon_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Button icons are a few kilobytes, a many-size icon file a few hundred;
// a file beyond this is not an icon worth reading.
constexpr qint64 kMaxIconFileBytes = 8 * 1024 * 1024;

QString WithSlashes(QString path)
{
    path.replace('\\', '/');
    return path;
}

} // namespace

int GetImageFileType(const QString& path)
{
    if (path.isEmpty())
        return kImageFileNone;
    const QFileInfo info(WithSlashes(path));
    if (!info.isFile())
        return kImageFileNone;
    const QString name = info.fileName();
    // The dot is looked for in the file name alone, so dots in folder names never count:
    // "a.tar.GIF" gives ".gif".
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0)
        return kImageFileNone;
    const QString extension = name.mid(dot).toLower();
    if (extension == QLatin1String(".gif"))
        return kImageFileGif;
    if (extension == QLatin1String(".ico"))
        return kImageFileIco;
    if (extension == QLatin1String(".bmp"))
        return kImageFileBmp;
    if (extension == QLatin1String(".jpg") || extension == QLatin1String(".jpeg"))
        return kImageFileJpeg;
    return kImageFileNone;
}

QString ExpandIconPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString p = WithSlashes(path);
    if (QDir::isAbsolutePath(p))
        return QDir::cleanPath(p);
    // cleanPath folds "." and ".." steps and doubled separators left by the join.
    return QDir::cleanPath(ProgramFolder() + p);
}

QString MakeIconPathRelative(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString absolute = ExpandIconPath(path);
    const QString base = QDir::cleanPath(ProgramFolder());
    QString relative = QDir(base).relativeFilePath(absolute);
    // A file that lies outside only by its written path may still be inside
    // when the program folder is reached through a link: compare the real
    // locations then. Links inside the folder keep their own names.
    if (relative.startsWith(QLatin1String("../"))) {
        // canonicalFilePath is empty for a missing file, and then the written relative path stays.
        const QString realFile = QFileInfo(absolute).canonicalFilePath();
        const QString realBase = QFileInfo(base).canonicalFilePath();
        if (!realFile.isEmpty() && !realBase.isEmpty()) {
            const QString inside = QDir(realBase).relativeFilePath(realFile);
            if (!inside.startsWith(QLatin1String("../")))
                relative = inside;
        }
    }
    // With the program folder /opt/app, the file /opt/app/icons/a.gif gives icons\a.gif.
    relative.replace('/', '\\');
    return relative;
}

Result<QImage> DecodeIconFile(const QByteArray& bytes, int fileType)
{
    // Bounds both the side length and the area, so a picture whose header claims larger dimensions
    // fails before its pixels are allocated.
    PictureBudget budget(kMaxIconSide, qint64(kMaxIconSide) * kMaxIconSide);
    switch (fileType) {
    case kImageFileGif:
        return DecodeGif(bytes, &budget);
    case kImageFileIco:
        return DecodeIco(bytes, QSize(16, 16));
    case kImageFileBmp: {
        Result<Bitmap> bitmap = DecodeBmp(bytes, budget);
        if (!bitmap)
            return bitmap.error();
        return bitmap->toImage();
    }
    case kImageFileJpeg:
        return DecodeJpeg(bytes, &budget);
    default:
        return failure(QStringLiteral("The file is not a picture that can be used as an icon."));
    }
}

Result<QImage> ReadIconFile(const QString& path, int fileType)
{
    return CatchingOutOfMemory([&]() -> Result<QImage> {
        const Result<QByteArray> bytes = ReadWholeFile(path, kMaxIconFileBytes);
        if (!bytes)
            return bytes.error();
        return DecodeIconFile(*bytes, fileType);
    });
}

namespace {

QImage ReadButtonIcon(const QString& path)
{
    const int type = GetImageFileType(path);
    if (type == kImageFileNone)
        return {};
    Result<QImage> icon = ReadIconFile(path, type);
    // A failure and a null picture both give a null image, which the cache keeps. An unreadable
    // file is therefore not read again until its stamp changes.
    if (!icon || icon->isNull())
        return {};
    return icon->convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

FileStamp ButtonIconStamp(const QString& storedPath)
{
    const QString path = ExpandIconPath(storedPath);
    return path.isEmpty() ? FileStamp() : FileStamp::of(path);
}

QImage LoadButtonIcon(const QString& storedPath)
{
    const QString path = ExpandIconPath(storedPath);
    if (path.isEmpty())
        return {};
    // A function-local static, built on the first call and shared by every caller. Its keys are
    // expanded paths, so "icons\a.gif" and "icons/a.gif" share one entry.
    static IconCache cache(ReadButtonIcon);
    return cache.icon(path);
}
