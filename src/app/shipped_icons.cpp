/*
 * Lists the sixteen icons shipped with the program, four in each picture format, and encodes them
 * into files. Each icon is a draw function working on a 16-unit grid, which DrawOnCanvas scales to
 * the wanted size. EncodeIn draws and encodes the icon as its format needs, and EncodeShippedIcon
 * names the result images/<name>.<extension>. ShippedIconFiles does this in table order and stops
 * at the first failure.
 */
#include "app/shipped_icons.h"

#include "app/artwork_shapes.h"
#include "app/icon_art.h"
#include "app/icon_palette.h"
#include "platform/bitmap.h"
#include "platform/bmp_codec.h"
#include "platform/gif_writer.h"
#include "platform/ico_writer.h"
#include "platform/jpeg_writer.h"

namespace {

constexpr int kIconSize = 16;

QImage DrawOnCanvas(const ShippedIcon& icon, int size, bool tile)
{
    QImage image = artwork::transparentCanvas(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling lets one drawing serve every size: at 32 pixels each unit is two pixels.
    painter.scale(size / 16.0, size / 16.0);
    if (tile)
        DrawIconTile(painter);
    icon.draw(painter);
    // The painter is ended first so that all painting is finished on the image before it is
    // converted.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

const char* Extension(IconFormat format)
{
    switch (format) {
    case IconFormat::Gif:
        return "gif";
    case IconFormat::Ico:
        return "ico";
    case IconFormat::Bmp:
        return "bmp";
    case IconFormat::Jpeg:
        // Jpeg, and any value outside the enumerators, falls through to jpg.
        break;
    }
    return "jpg";
}

Result<QByteArray> EncodeIn(const ShippedIcon& icon)
{
    switch (icon.format) {
    case IconFormat::Gif:
        // The palette keeps index 0 for pixels under half opacity, the index handed to the GIF
        // writer.
        return EncodeGif(ToTransparentPalette(DrawShippedIcon(icon, kIconSize)), 0);
    case IconFormat::Ico:
        // Drawn twice, at 16 and 32 pixels, so each size is painted at its own resolution.
        return EncodeIco({DrawShippedIcon(icon, kIconSize), DrawShippedIcon(icon, kIconSize * 2)});
    case IconFormat::Bmp:
        // BMP and JPEG carry no transparency here, so the icon is painted over a tile first.
        return EncodeBmp(Bitmap::fromImage(DrawOnCanvas(icon, kIconSize, true)));
    case IconFormat::Jpeg:
        break;
    }
    return EncodeJpeg(DrawOnCanvas(icon, kIconSize, true), kShippedJpegQuality);
}

}  // namespace

const std::vector<ShippedIcon>& ShippedIcons()
{
    // Built once, on the first call.
    static const std::vector<ShippedIcon> icons = {
        {"home", IconFormat::Gif, DrawHomeIcon},         {"star", IconFormat::Gif, DrawStarIcon},
        {"arrow", IconFormat::Gif, DrawArrowIcon},       {"heart", IconFormat::Gif, DrawHeartIcon},
        {"mail", IconFormat::Ico, DrawMailIcon},         {"info", IconFormat::Ico, DrawInfoIcon},
        {"user", IconFormat::Ico, DrawUserIcon},         {"help", IconFormat::Ico, DrawHelpIcon},
        {"search", IconFormat::Bmp, DrawSearchIcon},     {"folder", IconFormat::Bmp, DrawFolderIcon},
        {"gear", IconFormat::Bmp, DrawGearIcon},         {"lock", IconFormat::Bmp, DrawLockIcon},
        {"document", IconFormat::Jpeg, DrawDocumentIcon}, {"cart", IconFormat::Jpeg, DrawCartIcon},
        {"phone", IconFormat::Jpeg, DrawPhoneIcon},      {"download", IconFormat::Jpeg, DrawDownloadIcon},
    };
    return icons;
}

QImage DrawShippedIcon(const ShippedIcon& icon, int size)
{
    return DrawOnCanvas(icon, size, false);
}

Result<ShippedFile> EncodeShippedIcon(const ShippedIcon& icon)
{
    Result<QByteArray> bytes = EncodeIn(icon);
    if (!bytes)
        return failure(QStringLiteral("Icon \"%1\": %2").arg(QString::fromLatin1(icon.name), bytes.message()));
    return ShippedFile{QStringLiteral("images/%1.%2").arg(QString::fromLatin1(icon.name), QString::fromLatin1(Extension(icon.format))),
                       std::move(bytes).value()};
}

Result<std::vector<ShippedFile>> ShippedIconFiles()
{
    std::vector<ShippedFile> files;
    for (const ShippedIcon& icon : ShippedIcons()) {
        Result<ShippedFile> file = EncodeShippedIcon(icon);
        if (!file)
            return file.error();
        files.push_back(std::move(file).value());
    }
    return files;
}
