/*
 * Draws template states as transparent QImages for thumbnails and previews. The stored bitmap of a
 * state is recoloured with the template's colour settings and stretched to the target size with
 * that state's edges by StretchTemplateToImage. It is then converted pixel by pixel to ARGB32,
 * with pixels of exactly the transparent colour made fully transparent. DrawThumbnailLooks does
 * this for all three states.
 */
#include "templates/thumbnail.h"

#include "rendering/nine_slice.h"

namespace {

// The brush of a fresh picture, which shows where slices too small for the
// filter are copied directly.
constexpr TColor kFreshPictureBrush = clWhite;

} // namespace

// Any k other than 2 or 3 gives Normal.
const QImage& ThumbnailLooks::look(int k) const
{
    switch (k) {
    case 2:
        return Hot;
    case 3:
        return Down;
    default:
        return Normal;
    }
}

Bitmap RecolouredState(const TTemplateConfig& tpl, int k)
{
    Bitmap recoloured;
    // An out-of-range k or an absent state leaves the bitmap empty, which DrawThumbnailState turns
    // into a null image.
    if (k >= 1 && k <= 3 && tpl.isStatePresent(k))
        AdjustBitmapColors(recoloured, tpl.stateBitmap(k), TemplateColorSettings(tpl));
    return recoloured;
}

QImage DrawThumbnailState(const TTemplateConfig& tpl, int k, QSize size)
{
    const Bitmap recoloured = RecolouredState(tpl, k);
    if (recoloured.isEmpty())
        return {};
    return DrawTemplatePicture(recoloured, size, tpl.horEdge(k), tpl.verEdge(k), tpl.TransparentColor);
}

ThumbnailLooks DrawThumbnailLooks(const TTemplateConfig& tpl, QSize size)
{
    ThumbnailLooks looks;
    looks.Normal = DrawThumbnailState(tpl, 1, size);
    looks.Hot = DrawThumbnailState(tpl, 2, size);
    looks.Down = DrawThumbnailState(tpl, 3, size);
    return looks;
}

QImage DrawTemplatePicture(const Bitmap& src, QSize size, int horEdge, int verEdge, TColor transparentColor)
{
    if (src.isEmpty() || size.isEmpty())
        return {};
    Bitmap picture(size.width(), size.height(), kFreshPictureBrush);
    StretchTemplateToImage(picture, QRect(QPoint(0, 0), size), src, QRect(0, 0, src.width(), src.height()), horEdge,
                           verEdge, transparentColor, clBtnFace, kFreshPictureBrush);

    // Resolved to plain RGB so that it can be compared with the pixel values read below.
    const TColor transparent = ColorToRGB(transparentColor);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const std::uint8_t* in = picture.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The picture is read at 3 bytes per pixel in blue, green, red order: bytes 255, 0, 0 give
        // red 0, green 0, blue 255.
        for (int x = 0; x < size.width(); ++x, in += 3) {
            const TColor c = RGBColor(in[2], in[1], in[0]);
            // Only an exact match becomes alpha 0; a colour one step away stays opaque.
            out[x] = c == transparent ? qRgba(0, 0, 0, 0) : qRgb(in[2], in[1], in[0]);
        }
    }
    return image;
}

QString BlankThumbnailsMessage(const QStringList& templates)
{
    // The template names follow the message, one per line.
    return QStringLiteral("There was not enough memory to draw the thumbnails of these button templates; they "
                          "stay blank until the next start, and can still be applied, edited and deleted:\n")
        + templates.join('\n');
}
