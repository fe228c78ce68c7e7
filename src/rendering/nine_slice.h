#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"

#include <QRect>

// Draws a template state image at any size: corners kept, sides stretched
// in one direction, the centre in both; pixels of the transparent colour come
// out in the back colour. Rectangles are Qt rectangles (right and bottom
// exclusive as width and height say). Nothing outside dest is written.
// Every slice is clamped to srcRect and src on the one side and to destRect
// and dest on the other. Edges below 0 or above half the picture turn some
// slices inside out (right left of left); such a slice draws nothing. Slices of at least
// 2 x 2 source and 3 x 3 destination pixels are resampled (Hermite); smaller
// ones are copied by nearest neighbour.
void StretchTemplateToBitmap(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
                             int horEdge, int verEdge, TColor transparentColor, TColor backColor);

// What StretchTemplateToBitmap draws from src, here from brushed: src with
// every pixel of the transparent colour in the back colour already (as
// BrushCopy of the whole picture gives it), so the slices are stretched
// straight from it. Buttons that share a template picture brush it once.
void StretchBrushedTemplateToBitmap(Bitmap& dest, const QRect& destRect, const Bitmap& brushed, const QRect& srcRect,
                                    int horEdge, int verEdge);

// The same onto an image control's picture, whose canvas brush colour shows
// through the transparent pixels of the slices copied without filtering.
void StretchTemplateToImage(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
                            int horEdge, int verEdge, TColor transparentColor, TColor backColor,
                            TColor canvasBrushColor);
