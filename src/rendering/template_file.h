#pragma once

#include "platform/byte_stream.h"
#include "platform/picture_budget.h"
#include "platform/result.h"
#include "platform/save_file.h"
#include "rendering/template_config.h"

#include <QByteArray>

// Template files (".zdt"): the tag "VERSION3_0", the 76-byte settings
// block, then a length and a BMP image for each present state. The older
// layout has no tag and a 60-byte settings block.

// Writes the template in the current layout into stream (emptied first) and
// sets StateSizeN of each present state to the length written for it.
void SaveTemplateToStream(TTemplateConfig& tpl, QByteArray& stream);

// The same bytes written as pieces of a file (SaveFileStreamed): each state
// image is encoded when its turn comes, so no more than one is held at a
// time. Stops at the first piece that fails.
Status WriteTemplateFilePieces(TTemplateConfig& tpl, const WriteFilePiece& write);

// The length of the template's file, without building it.
qint64 TemplateFileBytes(const TTemplateConfig& tpl);

// Reads a template from the whole of stream into tpl. On failure tpl is left
// as it was and the error says what is wrong with the bytes. Name, Theme,
// Prev and Next are never touched.
Status LoadTemplateFromStream(TTemplateConfig& tpl, const QByteArray& stream);

// The pixels of all state images of a template file as their headers give
// them, read without decoding a picture: what LoadTemplateFromStream would
// charge, so a caller with less memory to give can refuse the file first.
// An error when the bytes are no template (LoadTemplateFromStream then says
// what is wrong).
Result<qint64> TemplateFileStatePixels(const QByteArray& stream);

// The blocks of the format, shared with the project file, which stores each
// button's template as the settings block and the state blocks without the
// tag (project files before version 3 with the older block).

inline constexpr char kTemplateTag[] = "VERSION3_0";
inline constexpr int kTemplateTagSize = 10;
inline constexpr int kTemplateSettingsSize = 76;
inline constexpr int kOlderTemplateSettingsSize = 60;

enum class TemplateSettingsLayout {
    Current, // ImageCount .. Contrast, 76 bytes
    Older,   // ImageCount .. Invert, 60 bytes; the other four take their defaults
};

void WriteTemplateSettings(ByteWriter& out, const TTemplateConfig& tpl);
// Reads the settings block into tpl. The older layout sets AdjustColor off,
// the tint white, brightness and contrast 0. Channel sources are taken into
// 0..2 and negative edges read as 0. A block cut short is an error and
// leaves tpl unchanged.
Status ReadTemplateSettings(ByteReader& in, TTemplateConfig& tpl, TemplateSettingsLayout layout);

// What the state images of one opened file (a template, a whole project, a
// bitmap strip) may take. Button states are a few hundred pixels wide, and
// the files we write hold them uncompressed, so a project file at its size
// cap holds some twenty million pixels and every file we write reads back
// within these. A state beyond them is refused before its pixels are
// allocated.
inline constexpr int kMaxStateImageSide = 4096;
inline constexpr qint64 kMaxStatePixelsPerFile = qint64(32) * 1024 * 1024;
inline PictureBudget StateImageBudget() { return PictureBudget(kMaxStateImageSide, kMaxStatePixelsPerFile); }

// One block per state whose StateImageN is above 0: a 32-bit length, then
// the image as a BMP file. An empty image is written with length 0 and reads
// back empty. Sets StateSizeN of the states written.
void WriteStateBlocks(ByteWriter& out, TTemplateConfig& tpl);
// The same blocks as pieces of a file, one state image encoded at a time.
Status WriteStateBlockPieces(TTemplateConfig& tpl, const WriteFilePiece& write);
// Their length, without encoding an image.
qint64 StateBlocksBytes(const TTemplateConfig& tpl);
// Reads the blocks of the states that tpl's StateImageN names as present,
// each image charged to budget. Absent states keep their size and image. On
// an error nothing changes.
Status ReadStateBlocks(ByteReader& in, TTemplateConfig& tpl, PictureBudget& budget);
