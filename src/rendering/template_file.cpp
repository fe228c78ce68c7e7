/*
 * Reads and writes template files and the settings and state blocks that project files share with
 * them. Writing sends the tag, the 19-value settings block and then a length plus a BMP for each
 * state whose StateImageN is above 0 through a piece callback, so one image is encoded at a time;
 * SaveTemplateToStream and WriteStateBlocks collect those pieces into one buffer. Reading goes
 * through ReadTemplateHead, which picks the layout by the tag and reads the settings, then
 * ReadStateBlocks, which decodes each image against a PictureBudget. LoadTemplateFromStream runs
 * both on a scratch record and touches the target only after both succeed. TemplateFileStatePixels
 * walks the same blocks but reads only picture headers.
 */
#include "rendering/template_file.h"

#include "platform/bmp_codec.h"

#include <QObject>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Names a state for error messages; any n other than 1 or 2 is called pressed.
const char* stateName(int n)
{
    switch (n) {
    case 1: return "normal";
    case 2: return "mouse-over";
    default: return "pressed";
    }
}

// The settings block as it travels through a stream, so a cut-short block
// can be refused before anything reaches the template.
struct SettingsBlock {
    // The values in file order, index 0 ImageCount to 18 Contrast; 19 values of 4 bytes make the
    // 76-byte block that TemplateFileBytes asserts.
    std::array<std::int32_t, 19> v{};

    static SettingsBlock of(const TTemplateConfig& t)
    {
        // Colours travel as their 32-bit values, cast back to TColor in into.
        return {{t.ImageCount, t.StateImage1, t.StateImage2, t.StateImage3, t.HorEdge1, t.VerEdge1,
                 t.HorEdge2, t.VerEdge2, t.HorEdge3, t.VerEdge3, t.RedSource, t.GreenSource, t.BlueSource,
                 std::int32_t(t.TransparentColor), t.Invert, t.AdjustColor, std::int32_t(t.AdjustColorValue),
                 t.Brightness, t.Contrast}};
    }

    void into(TTemplateConfig& t) const
    {
        t.ImageCount = v[0];
        t.StateImage1 = v[1];
        t.StateImage2 = v[2];
        t.StateImage3 = v[3];
        t.HorEdge1 = v[4];
        t.VerEdge1 = v[5];
        t.HorEdge2 = v[6];
        t.VerEdge2 = v[7];
        t.HorEdge3 = v[8];
        t.VerEdge3 = v[9];
        t.RedSource = v[10];
        t.GreenSource = v[11];
        t.BlueSource = v[12];
        t.TransparentColor = TColor(v[13]);
        t.Invert = v[14];
        t.AdjustColor = v[15];
        t.AdjustColorValue = TColor(v[16]);
        t.Brightness = v[17];
        t.Contrast = v[18];
    }
};

// 60 / 4 = 15 values, ImageCount through Invert (indexes 0..14).
constexpr int kOlderValueCount = kOlderTemplateSettingsSize / 4;

// The opening of every template file: the tag of the current layout, if
// it is there, and the settings block of that layout, read into settings.
// in (reading stream) is left at the first state block.
Status ReadTemplateHead(ByteReader& in, const QByteArray& stream, TTemplateConfig& settings)
{
    // Tested against the older, shorter head, so this only refuses streams too short for either
    // layout. A 70-byte stream that starts with the tag passes here but has 60 bytes left, fewer
    // than 76, and fails in ReadTemplateSettings.
    if (stream.size() < kOlderTemplateSettingsSize)
        return failure(QObject::tr("The template file is too short (%1 bytes) to hold a template.").arg(stream.size()));
    // A file in the older layout has no tag, so its first bytes are already ImageCount.
    const bool current = stream.startsWith(QByteArrayView(kTemplateTag, kTemplateTagSize));
    if (current)
        (void)in.skip(kTemplateTagSize);
    return ReadTemplateSettings(in, settings, current ? TemplateSettingsLayout::Current : TemplateSettingsLayout::Older);
}

} // namespace

void WriteTemplateSettings(ByteWriter& out, const TTemplateConfig& tpl)
{
    for (std::int32_t value : SettingsBlock::of(tpl).v)
        out.writeI32(value);
}

Status ReadTemplateSettings(ByteReader& in, TTemplateConfig& tpl, TemplateSettingsLayout layout)
{
    const bool older = layout == TemplateSettingsLayout::Older;
    const int count = older ? kOlderValueCount : int(SettingsBlock{}.v.size());
    // Checking the length first lets a cut-short block fail before tpl changes, and it is why the
    // readI32 results below are not checked.
    if (in.remaining() < qsizetype(count) * 4)
        return failure(QObject::tr("The template settings are cut short: %1 bytes are needed, %2 remain.")
                           .arg(count * 4)
                           .arg(in.remaining()));

    SettingsBlock block;
    for (int i = 0; i < count; ++i)
        (void)in.readI32(block.v[std::size_t(i)]);
    // Only indexes 0..14 were read; the rest get neutral values, and the tint must be set because
    // the zeroed block would give 0 rather than white.
    if (older) {
        block.v[15] = 0;                     // AdjustColor off
        block.v[16] = std::int32_t(clWhite); // tint that changes nothing
        block.v[17] = 0;                     // brightness
        block.v[18] = 0;                     // contrast
    }
    // Values the renderer uses as indexes and sizes must be in range.
    for (std::size_t i = 10; i <= 12; ++i)
        block.v[i] = std::clamp(block.v[i], 0, 2);
    // Edges 4..9 (HorEdge1..VerEdge3) are raised to 0 (-5 becomes 0), just as a channel source of
    // 7 became 2 above.
    for (std::size_t i = 4; i <= 9; ++i)
        block.v[i] = std::max(block.v[i], 0);
    block.into(tpl);
    return success();
}

void WriteStateBlocks(ByteWriter& out, TTemplateConfig& tpl)
{
    (void)WriteStateBlockPieces(tpl, [&](QByteArrayView piece) {
        out.writeBytes(piece.data(), piece.size());
        return success();
    });
}

Status WriteStateBlockPieces(TTemplateConfig& tpl, const WriteFilePiece& write)
{
    for (int n = 1; n <= 3; ++n) {
        // States at 0 or below write no block; ReadStateBlocks skips exactly the same states, so
        // both sides must use this test.
        if (tpl.stateImage(n) <= 0)
            continue;
        const QByteArray image = EncodeBmp(tpl.stateBitmap(n));
        // StateSizeN is updated as data is written, which is why tpl is not const.
        tpl.stateSize(n) = std::int32_t(image.size());
        QByteArray length;
        // The length goes out as its own 4-byte piece ahead of the image.
        ByteWriter(length).writeI32(tpl.stateSize(n));
        if (const Status written = write(length); !written)
            return written;
        if (const Status written = write(image); !written)
            return written;
    }
    return success();
}

qint64 StateBlocksBytes(const TTemplateConfig& tpl)
{
    qint64 bytes = 0;
    for (int n = 1; n <= 3; ++n) {
        if (tpl.stateImage(n) > 0)
            bytes += 4 + EncodedBmpBytes(tpl.stateBitmap(n));
    }
    return bytes;
}

Status ReadStateBlocks(ByteReader& in, TTemplateConfig& tpl, PictureBudget& budget)
{
    // Decoded images wait here until every present state has been read, so an error part way
    // leaves tpl unchanged; an empty optional marks a state that was skipped.
    std::array<std::optional<Bitmap>, 3> images;
    std::array<std::int32_t, 3> sizes{};
    for (int n = 1; n <= 3; ++n) {
        if (tpl.stateImage(n) <= 0)
            continue;
        std::int32_t size = 0;
        if (!in.readI32(size))
            return failure(QObject::tr("The %1 state image is missing: the data ends before its length.")
                               .arg(QLatin1String(stateName(n))));
        // Refused before peek: a length claiming 5000 bytes with 1200 left fails here.
        if (size < 0 || size > in.remaining())
            return failure(QObject::tr("The %1 state image is cut short: it claims %2 bytes, %3 remain.")
                               .arg(QLatin1String(stateName(n)))
                               .arg(size)
                               .arg(in.remaining()));
        const std::uint8_t* bytes = in.peek(size);
        Bitmap image;
        // A length of 0 gives an empty image without decoding, which is how the writer stores an
        // empty one.
        if (size > 0) {
            Result<Bitmap> decoded =
                DecodeBmp(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), size), budget);
            if (!decoded)
                return failure(QObject::tr("The %1 state image cannot be read: %2")
                                   .arg(QLatin1String(stateName(n)), decoded.message()));
            image = std::move(decoded).value();
        }
        (void)in.skip(size);
        sizes[std::size_t(n - 1)] = size;
        images[std::size_t(n - 1)] = std::move(image);
    }
    for (int n = 1; n <= 3; ++n) {
        if (!images[std::size_t(n - 1)])
            continue;
        tpl.stateSize(n) = sizes[std::size_t(n - 1)];
        tpl.stateBitmap(n) = std::move(*images[std::size_t(n - 1)]);
    }
    return success();
}

void SaveTemplateToStream(TTemplateConfig& tpl, QByteArray& stream)
{
    stream.clear();
    (void)WriteTemplateFilePieces(tpl, [&](QByteArrayView piece) {
        stream.append(piece);
        return success();
    });
}

Status WriteTemplateFilePieces(TTemplateConfig& tpl, const WriteFilePiece& write)
{
    QByteArray head;
    ByteWriter out(head);
    out.writeBytes(kTemplateTag, kTemplateTagSize);
    WriteTemplateSettings(out, tpl);
    if (const Status written = write(head); !written)
        return written;
    return WriteStateBlockPieces(tpl, write);
}

qint64 TemplateFileBytes(const TTemplateConfig& tpl)
{
    static_assert(sizeof(SettingsBlock{}.v) == kTemplateSettingsSize);
    // For example, 10 + 76 = 86 bytes for a template with no states present.
    return kTemplateTagSize + kTemplateSettingsSize + StateBlocksBytes(tpl);
}

Status LoadTemplateFromStream(TTemplateConfig& tpl, const QByteArray& stream)
{
    ByteReader in(stream);
    // Read into a scratch record first, so a bad file changes nothing.
    TTemplateConfig work;
    Status read = ReadTemplateHead(in, stream, work);
    if (!read)
        return read;
    PictureBudget budget = StateImageBudget();
    read = ReadStateBlocks(in, work, budget);
    if (!read)
        return read;

    // The settings are copied through SettingsBlock, so Name and the links are never written; only
    // the sizes and images of present states are replaced.
    SettingsBlock::of(work).into(tpl);
    for (int n = 1; n <= 3; ++n) {
        if (work.stateImage(n) <= 0)
            continue;
        tpl.stateSize(n) = work.stateSize(n);
        tpl.stateBitmap(n) = std::move(work.stateBitmap(n));
    }
    return success();
}

Result<qint64> TemplateFileStatePixels(const QByteArray& stream)
{
    ByteReader in(stream);
    TTemplateConfig settings;
    // The same head reading as LoadTemplateFromStream, so both refuse the same heads.
    if (Status read = ReadTemplateHead(in, stream, settings); !read)
        return read.error();
    qint64 pixels = 0;
    for (int n = 1; n <= 3; ++n) {
        if (settings.stateImage(n) <= 0)
            continue;
        std::int32_t size = 0;
        if (!in.readI32(size) || size < 0 || size > in.remaining())
            return failure(QObject::tr("The %1 state image is cut short.").arg(QLatin1String(stateName(n))));
        if (size > 0) {
            const Result<QSize> picture =
                BmpPictureSize(QByteArray::fromRawData(reinterpret_cast<const char*>(in.peek(size)), size));
            if (!picture)
                return picture.error();
            // The product is taken in 64 bits, so large sides cannot overflow int.
            pixels += qint64(picture->width()) * picture->height();
        }
        (void)in.skip(size);
    }
    return pixels;
}
