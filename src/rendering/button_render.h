#pragma once

#include "platform/bitmap.h"
#include "rendering/button_config.h"
#include "rendering/template_config.h"

#include <QImage>

class SharedTemplatePictures;

// Rendering of a canvas button's state images: the template image through
// the button's colour settings, stretched nine-slice onto the background
// colour, then the text shadow, the text and the icon, in this order.

// States: 1 normal (drawn with the Normal* settings), 2 mouse over and
// 3 pressed (both drawn with the Hot* settings).
constexpr int kStateNormal = 1;
constexpr int kStateHot = 2;
constexpr int kStateDown = 3;

// Buttons larger than this in either direction are rendered at this size:
// a damaged file must not make the program allocate gigabytes.
constexpr int kMaxButtonSide = 4000;

// The colour of the template pixels that show the background. Templates
// store their transparent colour as it looks after their own colour
// settings. When that value is the top-left pixel of the normal image under
// the template's settings, the pixel itself is the base colour and is passed
// once through the button's settings; otherwise the stored value is passed
// through the button's settings as it is.
TColor ButtonTransparentColor(const TTemplateConfig& tpl, const TButtonConfig& config);

// Renders state n at the button's render size (FitWidth x FitHeight under
// "Size fit to largest", else Width x Height). icon is the state's icon,
// null for none. An empty bitmap when the template lacks the state or the
// size is not positive. With shared, the recoloured and stretched template
// come from there (the same pixels, made once for all buttons of a bar
// drawing).
Bitmap RenderButtonState(const TTemplateConfig& tpl, const TButtonConfig& config, int state,
                         TColor transparentColor, const QImage& icon, SharedTemplatePictures* shared = nullptr);

// The icons the states draw: the normal icon when the template has a normal
// state, the mouse-over icon (also drawn on the pressed image) when it has
// either of the other two; null where there is none or it cannot be read.
struct ButtonStateIcons {
    QImage normal;
    QImage hot;
};
ButtonStateIcons LoadStateIcons(const TTemplateConfig& tpl, const TButtonConfig& config);

// Renders all three states with the given icons (and shared as above).
void RenderButtonStates(const TTemplateConfig& tpl, const TButtonConfig& config, const ButtonStateIcons& icons,
                        Bitmap& normalImage, Bitmap& hotImage, Bitmap& downImage,
                        SharedTemplatePictures* shared = nullptr);

// Renders all three states, loading each icon once. A state the template
// lacks comes out empty.
void RenderButtonStates(const TTemplateConfig& tpl, const TButtonConfig& config, Bitmap& normalImage,
                        Bitmap& hotImage, Bitmap& downImage);
