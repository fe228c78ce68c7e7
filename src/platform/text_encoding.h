#pragma once

#include <QByteArray>
#include <QString>

// Text stored in our files: read as UTF-8 when the bytes are valid UTF-8,
// otherwise as Windows-1252 (files written by older versions on Windows).
// Every byte sequence decodes, and nothing is lost: the five bytes that
// Windows-1252 leaves undefined map to the C1 control of the same number.
QString DecodeText(const QByteArray& bytes);

// Text is always written as UTF-8, without a byte order mark.
QByteArray EncodeText(const QString& text);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const QByteArray& bytes);

QString DecodeWindows1252(const QByteArray& bytes);
