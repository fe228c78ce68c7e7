#pragma once

#include "app/shipped_files.h"
#include "platform/result.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <vector>

// The icons shipped in "images/": each drawn by code and stored in one of
// the four picture formats buttons accept, so every format is represented.

enum class IconFormat { Gif, Ico, Bmp, Jpeg };

struct ShippedIcon {
    const char* name;  // file name without extension
    IconFormat format;
    void (*draw)(QPainter& painter);
};

// In a fixed order; names are plain lower-case ASCII words.
const std::vector<ShippedIcon>& ShippedIcons();

// The icon on a transparent size x size ARGB picture.
QImage DrawShippedIcon(const ShippedIcon& icon, int size);

// "images/<name>.<extension>" with the bytes of the icon in its format:
// GIF with a transparent colour, ICO with 16 and 32 pixel images and
// transparency, BMP (24-bit) and JPEG opaque on a light tile.
Result<ShippedFile> EncodeShippedIcon(const ShippedIcon& icon);

Result<std::vector<ShippedFile>> ShippedIconFiles();

// The quality of the shipped JPEG icons: high, as small pictures show
// compression artefacts at once.
constexpr int kShippedJpegQuality = 95;
