#pragma once

#include "platform/bitmap.h"
#include "rendering/color_adjust.h"
#include "rendering/template_config.h"

#include <QImage>
#include <QSize>

// What a template thumbnail shows, computed without any window: the state
// images recoloured with the template's own colour settings, and the picture
// of one state stretched to the thumbnail's size.

struct ThumbnailImages {
    // Empty when the template lacks the state.
    Bitmap NormalImage; // state 1
    Bitmap HotImage;    // state 2
    Bitmap DownImage;   // state 3

    const Bitmap& state(int k) const;
    bool has(int k) const { return !state(k).isEmpty(); }
};

// The recoloured image of every present state of tpl.
ThumbnailImages MakeThumbnailImages(const TTemplateConfig& tpl);

// State k of the thumbnail at size: the recoloured image stretched nine-slice
// with the state's edges, the template's transparent pixels drawn in the
// button face colour, as on a fresh white picture. Pixels that come out in
// the template's transparent colour are fully transparent in the result, so
// the thumbnail's background shows through them. A null image when the
// state is absent.
QImage DrawThumbnailState(const TTemplateConfig& tpl, const ThumbnailImages& images, int k, QSize size);

// The same picture of any state image src: stretched to size with the
// edges given, pixels of transparentColor fully transparent. A null image
// when src or size is empty.
QImage DrawTemplatePicture(const Bitmap& src, QSize size, int horEdge, int verEdge, TColor transparentColor);
