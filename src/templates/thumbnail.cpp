#include "templates/thumbnail.h"

#include "rendering/nine_slice.h"

namespace {

// The brush of a fresh picture, which shows where slices too small for the
// filter are copied directly.
constexpr TColor kFreshPictureBrush = clWhite;

} // namespace

const Bitmap& ThumbnailImages::state(int k) const
{
    switch (k) {
    case 2:
        return HotImage;
    case 3:
        return DownImage;
    default:
        return NormalImage;
    }
}

ThumbnailImages MakeThumbnailImages(const TTemplateConfig& tpl)
{
    const ColorSettings settings = TemplateColorSettings(tpl);
    ThumbnailImages images;
    Bitmap* targets[] = {&images.NormalImage, &images.HotImage, &images.DownImage};
    for (int k = 1; k <= 3; ++k) {
        if (tpl.isStatePresent(k))
            AdjustBitmapColors(*targets[k - 1], tpl.stateBitmap(k), settings);
    }
    return images;
}

QImage DrawThumbnailState(const TTemplateConfig& tpl, const ThumbnailImages& images, int k, QSize size)
{
    if (k < 1 || k > 3 || !images.has(k))
        return {};
    return DrawTemplatePicture(images.state(k), size, tpl.horEdge(k), tpl.verEdge(k), tpl.TransparentColor);
}

QImage DrawTemplatePicture(const Bitmap& src, QSize size, int horEdge, int verEdge, TColor transparentColor)
{
    if (src.isEmpty() || size.isEmpty())
        return {};
    Bitmap picture(size.width(), size.height(), kFreshPictureBrush);
    StretchTemplateToImage(picture, QRect(QPoint(0, 0), size), src, QRect(0, 0, src.width(), src.height()), horEdge,
                           verEdge, transparentColor, clBtnFace, kFreshPictureBrush);

    const TColor transparent = ColorToRGB(transparentColor);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const std::uint8_t* in = picture.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, in += 3) {
            const TColor c = RGBColor(in[2], in[1], in[0]);
            out[x] = c == transparent ? qRgba(0, 0, 0, 0) : qRgb(in[2], in[1], in[0]);
        }
    }
    return image;
}
