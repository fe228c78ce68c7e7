#pragma once

#include "platform/result.h"
#include "rendering/icon_cache.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Icon files of buttons. Stored icon paths are relative to the program
// folder and written with "\" as separator (as the project files hold
// them); either separator is accepted.

// Kinds of picture file, by extension.
constexpr int kImageFileNone = -1;
constexpr int kImageFileGif = 0;
constexpr int kImageFileIco = 1;
constexpr int kImageFileBmp = 2;
constexpr int kImageFileJpeg = 3;

// kImageFileNone when path is empty, names no existing file or has no
// extension; otherwise the kind by the extension compared ignoring case
// (".gif", ".ico", ".bmp", ".jpg"/".jpeg"), kImageFileNone for others.
int GetImageFileType(const QString& path);

// The absolute path of a stored icon path: a relative path resolves against
// the program folder, an absolute one stays as it is; empty stays empty. The
// process's working folder is not touched.
QString ExpandIconPath(const QString& path);

// The stamp of the icon file a stored path names; an empty path or a
// missing file gives the stamp of no file.
FileStamp ButtonIconStamp(const QString& storedPath);

// The stored form of a chosen file: relative to the program folder, with
// "\" as separator ("..\" steps out of it when the file lies elsewhere).
QString MakeIconPathRelative(const QString& path);

// Button icons are some 16 to 64 pixels square; one larger than this on a
// side is refused before its pixels are allocated (the button would grow to
// its size).
inline constexpr int kMaxIconSide = 4096;

// An icon picture ready to draw at its own size: GIF (first frame, its
// transparent colour honoured), ICO (the 16 x 16 image, else the nearest
// size scaled to 16 x 16; transparency honoured), BMP and JPEG (opaque).
Result<QImage> DecodeIconFile(const QByteArray& bytes, int fileType);

// The picture of an icon file of the given kind, read whole with a size
// cap; fails with the reason when the file cannot be read or decoded.
Result<QImage> ReadIconFile(const QString& path, int fileType);

// The icon of a stored icon path, or a null image when there is none or it
// cannot be read: a button then draws and measures no icon, without message.
// Decoded icons are kept while their files stay unchanged, so repeated
// calls for one file share one image (equal QImage::cacheKey).
QImage LoadButtonIcon(const QString& storedPath);
