#pragma once

#include "platform/byte_stream.h"
#include "platform/result.h"
#include "rendering/button_config.h"

// The settings block of a button in a project file: the fields of
// TButtonConfig from Text to MenuVerPosition in declaration order. Numbers,
// flags and colours are 32-bit little-endian values; a string is its byte
// count and its bytes (UTF-8 when written; read as UTF-8 when valid, else
// Windows-1252); a font is its name, size in points, bold, italic,
// underline and colour. BackColor, StateMode and the "Size fit to largest"
// fields are not stored: the project's header and the layout give them.

enum class ProjectLayout {
    Version3, // the current layout
    Older,    // no colour settings (defaults: tint white, brightness and
              // contrast 0) and one link flag where version 3 has the link
              // and the menu switch
};

void WriteButtonConfig(ByteWriter& out, const TButtonConfig& config);
// The length WriteButtonConfig writes, without writing it.
qint64 ButtonConfigBlockBytes(const TButtonConfig& config);

// Reads one settings block into config. Flags read as -1 or 0; values that
// choose an item of a list (alignments, icon positions, menu directions and
// positions, colour channels) are brought to the nearest item, so every
// control can show them. A block cut short, or a string longer than the
// bytes that remain, is an error naming the field, and config is left as
// it was.
Status ReadButtonConfig(ByteReader& in, TButtonConfig& config, ProjectLayout layout);
