#pragma once

#include "app/button_art.h"
#include "platform/bitmap.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <vector>

// The catalogue of shipped button themes: each theme is one way of drawing
// a button (flat, rounded, glossy...) in several colour families; each
// family becomes one template of the theme.

using ButtonArtFunction = void (*)(QPainter& painter, const QRectF& box, const QColor& base, ButtonState state);

struct ColorFamily {
    const char* name;  // the template's name and file name
    QRgb base;
};

struct ButtonTheme {
    const char* name;  // the theme's folder name
    int width;
    int height;
    int horEdge;  // the same edges serve all three states
    int verEdge;
    bool antialiased;
    ButtonArtFunction draw;
    std::vector<ColorFamily> families;
};

// In the order they are written; names are plain ASCII words.
const std::vector<ButtonTheme>& ShippedButtonThemes();

// One state image of one template: the art flattened onto the key colour.
Bitmap DrawButtonState(const ButtonTheme& theme, const QColor& base, ButtonState state);
