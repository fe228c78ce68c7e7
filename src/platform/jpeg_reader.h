#pragma once

#include "platform/picture_budget.h"
#include "platform/result.h"

#include <QByteArray>
#include <QImage>

// Reads a JPEG file (baseline or progressive; grey, colour or CMYK) into an
// opaque RGB32 image. Corrupt data gives an error and never ends the
// program; sizes are checked before the pixel rows are allocated. With a
// budget, the picture is charged to it before its pixels are allocated.
Result<QImage> DecodeJpeg(const QByteArray& bytes, PictureBudget* budget = nullptr);
