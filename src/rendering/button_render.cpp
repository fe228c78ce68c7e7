/*
 * Renders a button's state images from a template and the button's settings. RenderButtonStates
 * works out the transparent colour once, then calls RenderButtonState for each state.
 * RenderButtonState recolours and stretches the template, or takes that result from the shared
 * object, and then DrawContent paints the shadow, the text and the icon over it. The mouse-over
 * and pressed images share the Hot* look and the hot icon. The overload without icons loads them
 * first through LoadStateIcons.
 */
#include "rendering/button_render.h"

#include "platform/text_drawing.h"
#include "rendering/button_layout.h"
#include "rendering/color_adjust.h"
#include "rendering/icon_files.h"
#include "rendering/nine_slice.h"
#include "rendering/shared_template_pictures.h"

#include <QPainter>

#include <algorithm>

namespace {

// The settings of one state image.
struct StateLook {
    // font refers into the TButtonConfig passed to LookOf, so a StateLook must not outlive that
    // record.
    const TFont& font;
    bool shadow;
    TColor shadowColor;
    int iconAlign;
    int shadowDepth;
};

StateLook LookOf(const TButtonConfig& c, int state)
{
    // Any state other than kStateNormal takes the Hot* fields, so states 2 and 3 look alike.
    if (state == kStateNormal)
        return {c.NormalFont, c.NormalShadow != 0, c.NormalShadowColor, c.NormalIconAlign, c.NormalShadowDepth};
    return {c.HotFont, c.HotShadow != 0, c.HotShadowColor, c.HotIconAlign, c.HotShadowDepth};
}

unsigned LineAlignment(int hAlign)
{
    switch (hAlign) {
    case kAlignCenter:
        return DT_CENTER;
    case kAlignRight:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

void DrawContent(Bitmap& image, const TButtonConfig& config, const StateLook& look, const QImage& icon)
{
    const ButtonTextMetrics metrics = MeasureButtonText(look.font, config.Text);
    // With no text and no icon nothing is drawn, and the bitmap stays as the template left it.
    if (metrics.block.isEmpty() && icon.isNull())
        return;
    const QSize iconSize = icon.isNull() ? QSize(0, 0) : icon.size();
    const ContentPlacement at =
        PlaceButtonContent(QSize(image.width(), image.height()), look.iconAlign, config.HAlign, config.VAlign,
                           metrics.block, iconSize, metrics.gap, QPoint(config.OffsetX, config.OffsetY));

    // Paint straight into the bitmap's rows: they are already the BGR888
    // layout Qt can draw on.
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_BGR888);
    // The canvas shares the bitmap's bytes instead of copying them, so whatever the painter draws
    // lands in image itself.
    QPainter painter(&canvas);
    const unsigned format = DT_WORDBREAK | LineAlignment(config.HAlign);
    if (!metrics.block.isEmpty()) {
        // The shadow goes first, with the same block moved by shadowDepth both ways, so the text
        // covers it. A depth of 2 puts the shadow 2 pixels right and down.
        if (look.shadow) {
            TFont shadowFont = look.font;
            shadowFont.Color = look.shadowColor;
            QRect rect(at.text + QPoint(look.shadowDepth, look.shadowDepth), metrics.block);
            DrawText(&painter, shadowFont, config.Text, rect, format);
        }
        QRect rect(at.text, metrics.block);
        DrawText(&painter, look.font, config.Text, rect, format);
    }
    if (!icon.isNull())
        painter.drawImage(at.icon, icon);
}

} // namespace

TColor ButtonTransparentColor(const TTemplateConfig& tpl, const TButtonConfig& config)
{
    const ColorSettings button = config.colorSettings();
    if (tpl.isStatePresent(kStateNormal)) {
        const TColor base = tpl.StateBitmap1.pixel(0, 0);
        // Example: the template stores C, and its top-left pixel P maps to C under the template's
        // own settings. The result is then P through the button's settings, not C, because C is
        // already recoloured once.
        if (AdjustSingleColor(base, TemplateColorSettings(tpl)) == ColorToRGB(tpl.TransparentColor))
            return AdjustSingleColor(base, button);
    }
    return AdjustSingleColor(tpl.TransparentColor, button);
}

Bitmap RenderButtonState(const TTemplateConfig& tpl, const TButtonConfig& config, int state,
                         TColor transparentColor, const QImage& icon, SharedTemplatePictures* shared)
{
    if (!tpl.isStatePresent(state))
        return {};
    // Sizes are capped before anything is allocated; a zero or negative size gives an empty
    // bitmap.
    const int width = std::min(config.renderWidth(), kMaxButtonSide);
    const int height = std::min(config.renderHeight(), kMaxButtonSide);
    if (width <= 0 || height <= 0)
        return {};

    const Bitmap& source = tpl.stateBitmap(state);
    Bitmap image;
    if (shared) {
        // Drawing the text below gives the image pixels of its own.
        image = shared->stretched(source, config.colorSettings(), QSize(width, height), tpl.horEdge(state),
                                  tpl.verEdge(state), transparentColor, config.BackColor);
    } else {
        // Without shared, the template is recoloured into a bitmap of its own size, then stretched
        // onto a bitmap first filled with BackColor.
        Bitmap adjusted(source.width(), source.height());
        AdjustBitmapColors(adjusted, source, config.colorSettings());
        image = Bitmap(width, height, config.BackColor);
        StretchTemplateToBitmap(image, QRect(0, 0, width, height), adjusted,
                                QRect(0, 0, adjusted.width(), adjusted.height()), tpl.horEdge(state), tpl.verEdge(state),
                                transparentColor, config.BackColor);
    }
    DrawContent(image, config, LookOf(config, state), icon);
    return image;
}

ButtonStateIcons LoadStateIcons(const TTemplateConfig& tpl, const TButtonConfig& config)
{
    ButtonStateIcons icons;
    if (tpl.isStatePresent(kStateNormal))
        icons.normal = LoadButtonIcon(config.NormalIcon);
    // The pressed image draws the hot icon too, so the hot icon is loaded when either of those
    // states exists.
    if (tpl.isStatePresent(kStateHot) || tpl.isStatePresent(kStateDown))
        icons.hot = LoadButtonIcon(config.HotIcon);
    return icons;
}

void RenderButtonStates(const TTemplateConfig& tpl, const TButtonConfig& config, const ButtonStateIcons& icons,
                        Bitmap& normalImage, Bitmap& hotImage, Bitmap& downImage, SharedTemplatePictures* shared)
{
    // Computed once and passed to all three states.
    const TColor transparent = ButtonTransparentColor(tpl, config);
    normalImage = RenderButtonState(tpl, config, kStateNormal, transparent, icons.normal, shared);
    hotImage = RenderButtonState(tpl, config, kStateHot, transparent, icons.hot, shared);
    downImage = RenderButtonState(tpl, config, kStateDown, transparent, icons.hot, shared);
}

void RenderButtonStates(const TTemplateConfig& tpl, const TButtonConfig& config, Bitmap& normalImage,
                        Bitmap& hotImage, Bitmap& downImage)
{
    RenderButtonStates(tpl, config, LoadStateIcons(tpl, config), normalImage, hotImage, downImage);
}
