#pragma once

// Files made to cost far more memory than their size: run-length BMPs whose
// codes skip a huge picture, and templates and projects built around such
// pictures. The regression tests read them; the fuzz seed writer
// (fuzz/large_seeds.cpp) writes them out as large seeds.

#include "platform/byte_stream.h"
#include "project/button_config_block.h"
#include "project/project_file.h"
#include "rendering/template_file.h"
#include "support/bmp_layout.h"

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace bomb_files {

enum class Rle { Eight, Four };

// A BMP whose header claims width x height pixels at 8 or 4 bits with
// run-length compression, a two-colour table, and pixels as given.
inline QByteArray RleBmp(Rle kind, int width, int height, const QByteArray& pixels)
{
    return BmpFileBytes(BmpLayout()
                            .width(width)
                            .height(height)
                            .bits(kind == Rle::Eight ? 8 : 4)
                            .compression(kind == Rle::Eight ? 1 : 2)
                            .palette({clBlack, clWhite}),
                        pixels);
}

// dataBytes of zeros: every pair an end-of-line code, so the codes paint
// nothing however large the picture they walk down.
inline QByteArray ZeroFilledRleBmp(Rle kind, int width = 16384, int height = 16000, qsizetype dataBytes = 1 << 20)
{
    return RleBmp(kind, width, height, QByteArray(dataBytes, '\0'));
}

// A picture painted white by runs of 255 pixels, a few bytes a row: in
// full, or only its bottom paintedRows rows (the rest stays black).
inline QByteArray SolidRleBmp(Rle kind, int width, int height, int paintedRows = -1)
{
    QByteArray codes;
    const char white = kind == Rle::Eight ? char(1) : char(0x11);
    const int rows = paintedRows < 0 ? height : std::min(paintedRows, height);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; x += 255) {
            codes.append(char(std::min(255, width - x)));
            codes.append(white);
        }
        codes.append(2, '\0'); // end of line
    }
    codes.append('\0');
    codes.append('\1'); // end of picture
    return RleBmp(kind, width, height, codes);
}

// A template settings block naming states 1 .. states.size() as present.
inline TTemplateConfig SettingsFor(std::size_t states)
{
    TTemplateConfig t;
    t.ImageCount = std::int32_t(states);
    for (int n = 1; n <= int(states); ++n)
        t.stateImage(n) = n;
    return t;
}

inline void WriteRawStateBlocks(ByteWriter& out, const std::vector<QByteArray>& states)
{
    for (const QByteArray& bmp : states) {
        out.writeI32(std::int32_t(bmp.size()));
        out.writeBytes(bmp);
    }
}

// A template file whose states (one to three) are the given BMP files.
inline QByteArray TemplateWithStates(const std::vector<QByteArray>& states)
{
    QByteArray bytes;
    ByteWriter out(bytes);
    out.writeBytes(kTemplateTag, kTemplateTagSize);
    WriteTemplateSettings(out, SettingsFor(states.size()));
    WriteRawStateBlocks(out, states);
    return bytes;
}

// A project file of buttons buttons, each with the given states.
inline QByteArray ProjectWithStates(int buttons, const std::vector<QByteArray>& states)
{
    QByteArray bytes;
    ByteWriter out(bytes);
    for (std::int32_t v : {kProjectFileVersion, 0, 2, 0, 0, 0xFFFFFF, buttons})
        out.writeI32(v);
    const TTemplateConfig settings = SettingsFor(states.size());
    TButtonConfig config;
    config.Text = QStringLiteral("Bomb");
    config.Width = 60;
    config.Height = 20;
    for (int i = 0; i < buttons; ++i) {
        WriteTemplateSettings(out, settings);
        WriteRawStateBlocks(out, states);
        WriteButtonConfig(out, config);
    }
    return bytes;
}

} // namespace bomb_files
