#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// Reads a Windows icon file (".ico") at a wanted size, as an icon loaded at a
// requested size appears: the image of exactly that size when the file holds
// one (the deepest colour if several), otherwise the image nearest in size,
// scaled to the wanted size. The result is ARGB32 with the icon's
// transparency (its AND mask, or its alpha channel for 32-bit images).
// Images stored as PNG are read too. Anything malformed gives an error.
Result<QImage> DecodeIco(const QByteArray& bytes, QSize wanted = QSize(16, 16));
