#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QImage>

// Writes a picture as a baseline JFIF file at the given quality (1..100,
// clamped). Any alpha channel is ignored: callers composite a transparent
// picture over its background first. The same picture and quality always
// give the same bytes.
Result<QByteArray> EncodeJpeg(const QImage& image, int quality);
