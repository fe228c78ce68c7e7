#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

// Shared pieces for drawing the shipped button templates: the transparent
// key colour, state colours and the step that turns an antialiased drawing
// into a template image with exact key-colour corners.

// Magenta never appears in the art, so it is safe as the key colour.
constexpr TColor kShippedKeyColor = RGBColor(255, 0, 255);

enum class ButtonState { Normal = 1, Hover = 2, Pressed = 3 };

// a + (b - a) * t per channel, rounded; t in 0..1.
QColor MixColor(const QColor& a, const QColor& b, double t);
// The base colour of a state: mouse-over lighter, pressed darker.
QColor StateColor(const QColor& base, ButtonState state);

// Outlines used by several themes; rect is in pixel-edge coordinates.
QPainterPath RoundedOutline(const QRectF& rect, double radius);
QPainterPath TopRoundedOutline(const QRectF& rect, double radius);
QPainterPath ArrowOutline(const QRectF& rect, double pointWidth, double radius);

// Pixels at least half opaque keep their own (unpremultiplied) colour, the
// others become the key colour. A pixel that would equal the key colour by
// chance is nudged by one step so it stays visible.
Bitmap FlattenOntoKeyColor(const QImage& art, TColor key = kShippedKeyColor);
