/*
 * Checks how template files are written, weighed and read back. The current layout is the ten-byte
 * tag "VERSION3_0", a 76-byte settings block, and then a four-byte size and a BMP picture for each
 * present state. The older layout has no tag and lacks the last 16 settings bytes. Saving records
 * each present state's BMP size in the template. Loading mends out-of-range values and leaves the
 * name and links alone. Each malformed stream tried is refused, and the target is left as it was.
 */
#include "platform/bmp_codec.h"
#include "rendering/template_file.h"

#include <gtest/gtest.h>

namespace {

// Pixels depend on the seed and the position, so pictures made for different states can be told
// apart.
Bitmap pattern(int w, int h, int seed)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, RGBColor(std::uint8_t(seed + x * 40), std::uint8_t(seed * 3 + y * 50), std::uint8_t(x ^ y)));
    return b;
}

// A template with the normal and pressed states and settings that are all
// different from each other and from the defaults.
TTemplateConfig sampleTemplate()
{
    // State 2 has image -1, so it is absent and saving writes no block for it; states 1 and 3 have
    // pictures of different sizes.
    TTemplateConfig t;
    t.Name = "Sample";
    t.ImageCount = 4;
    t.StateImage1 = 1;
    t.StateImage2 = -1;
    t.StateImage3 = 3;
    t.HorEdge1 = 5;
    t.VerEdge1 = 6;
    t.HorEdge2 = 7;
    t.VerEdge2 = 8;
    t.HorEdge3 = 9;
    t.VerEdge3 = 10;
    t.RedSource = 2;
    t.GreenSource = 0;
    t.BlueSource = 1;
    t.TransparentColor = RGBColor(255, 0, 255);
    t.Invert = -1;
    t.AdjustColor = -1;
    t.AdjustColorValue = RGBColor(10, 20, 30);
    t.Brightness = -40;
    t.Contrast = 60;
    t.StateBitmap1 = pattern(5, 3, 1);
    t.StateBitmap3 = pattern(2, 4, 9);
    return t;
}

// Settings are compared through their written bytes, which covers every field the settings block
// holds without naming each one; sizes, pictures and names are compared separately.
void expectSameRecord(const TTemplateConfig& a, const TTemplateConfig& b)
{
    QByteArray sa, sb;
    ByteWriter wa(sa), wb(sb);
    WriteTemplateSettings(wa, a);
    WriteTemplateSettings(wb, b);
    EXPECT_EQ(sa, sb) << "settings differ";
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(a.stateSize(n), b.stateSize(n)) << "state " << n;
        EXPECT_EQ(a.stateBitmap(n), b.stateBitmap(n)) << "state " << n;
    }
    EXPECT_EQ(a.Name, b.Name);
}

// Four bytes as ByteWriter writes one int32, for matching the size fields inside a stream.
QByteArray le32(std::int32_t v)
{
    QByteArray out;
    ByteWriter(out).writeI32(v);
    return out;
}

} // namespace

TEST(TemplateFile, CurrentLayoutRoundTripsByteForByte)
{
    TTemplateConfig t = sampleTemplate();
    QByteArray first;
    SaveTemplateToStream(t, first);

    const QByteArray s1 = EncodeBmp(t.StateBitmap1);
    const QByteArray s3 = EncodeBmp(t.StateBitmap3);
    // Saving stored each present state's BMP length in its StateSize, although sampleTemplate
    // never set one.
    EXPECT_EQ(t.StateSize1, s1.size());
    EXPECT_EQ(t.StateSize2, 0) << "absent state keeps its size";
    EXPECT_EQ(t.StateSize3, s3.size());
    // 86 is the ten-byte tag plus the 76-byte settings block, and absent state 2 adds nothing, so
    // the first size sits at offset 86 and its BMP starts at 90.
    EXPECT_EQ(first.size(), 86 + 4 + s1.size() + 4 + s3.size());
    EXPECT_TRUE(first.startsWith("VERSION3_0"));
    EXPECT_EQ(first.mid(86, 4), le32(t.StateSize1));
    EXPECT_EQ(first.mid(90, s1.size()), s1);

    TTemplateConfig back;
    // Loading leaves Name as it was, so it is set here for expectSameRecord to pass.
    back.Name = "Sample";
    ASSERT_TRUE(LoadTemplateFromStream(back, first).ok());
    expectSameRecord(back, t);
    EXPECT_TRUE(back.StateBitmap2.isEmpty());

    QByteArray second;
    // Saving the loaded template gives the same bytes again, so nothing is lost on the way
    // through.
    SaveTemplateToStream(back, second);
    EXPECT_EQ(second, first);
}

// The template editor weighs a file before it writes it, and writes it in
// pieces: both must agree with the stream, byte for byte.
TEST(TemplateFile, WeighedAndWrittenInPiecesAsTheStreamHoldsIt)
{
    // The extra cases are a present state with no picture, no present state at all, and a
    // 301-pixel-wide picture.
    TTemplateConfig emptyPresent = sampleTemplate();
    emptyPresent.StateImage2 = 2; // present, with an empty picture
    TTemplateConfig none = sampleTemplate();
    none.StateImage1 = none.StateImage2 = none.StateImage3 = 0;
    TTemplateConfig wide = sampleTemplate();
    wide.StateBitmap1 = pattern(301, 7, 4);
    for (TTemplateConfig t : {sampleTemplate(), emptyPresent, none, wide}) {
        const qint64 weighed = TemplateFileBytes(t);
        // Writing in pieces takes a non-const template and sets its state sizes, so it works on a
        // copy that is compared with t afterwards.
        TTemplateConfig pieced = t;
        QByteArray pieces;
        int count = 0;
        ASSERT_TRUE(WriteTemplateFilePieces(pieced, [&](QByteArrayView piece) {
                        pieces.append(piece);
                        ++count;
                        return success();
                    }).ok());
        QByteArray stream;
        SaveTemplateToStream(t, stream);
        EXPECT_EQ(weighed, stream.size());
        EXPECT_EQ(pieces, stream);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(pieced.stateSize(n), t.stateSize(n)) << "state " << n;

        // A refused piece ends the writing.
        int afterRefusal = 0;
        // The callback refuses the first piece; its status comes back with the same message, and
        // no further piece is asked for.
        const Status refused = WriteTemplateFilePieces(pieced, [&](QByteArrayView) {
            ++afterRefusal;
            return Status(failure(QStringLiteral("disk full")));
        });
        EXPECT_EQ(refused.message(), QStringLiteral("disk full"));
        EXPECT_EQ(afterRefusal, 1);
    }
}

TEST(TemplateFile, OlderLayoutReadsWithDefaultsAndSavesAsCurrent)
{
    TTemplateConfig t = sampleTemplate();
    QByteArray current;
    SaveTemplateToStream(t, current);
    // The older layout: the first 15 values, then the same state blocks.
    const QByteArray older = current.mid(10, 60) + current.mid(86);

    // Offset 10 skips the tag, and the next 60 bytes are the 15 older values at four bytes each.
    // Bytes 70 to 86 are left out, and the stream ends in the same state blocks.
    TTemplateConfig back;
    back.Brightness = 33; // must be overwritten by the default
    ASSERT_TRUE(LoadTemplateFromStream(back, older).ok());
    // The four values the older layout lacks come back as 0, clWhite, 0 and 0, while Invert, which
    // is read from the older part, keeps -1.
    EXPECT_EQ(back.AdjustColor, 0);
    EXPECT_EQ(back.AdjustColorValue, clWhite);
    EXPECT_EQ(back.Brightness, 0);
    EXPECT_EQ(back.Contrast, 0);
    EXPECT_EQ(back.Invert, -1);
    EXPECT_EQ(back.TransparentColor, t.TransparentColor);
    EXPECT_EQ(back.StateBitmap1, t.StateBitmap1);
    EXPECT_EQ(back.StateBitmap3, t.StateBitmap3);

    QByteArray resaved;
    SaveTemplateToStream(back, resaved);
    const QByteArray defaults = le32(0) + le32(std::int32_t(clWhite)) + le32(0) + le32(0);
    // Resaving writes the current layout: the tag, the older 60 bytes, the four defaults, then the
    // state blocks.
    EXPECT_EQ(resaved, QByteArray("VERSION3_0") + older.left(60) + defaults + older.mid(60));
}

TEST(TemplateFile, OnlyTheFirstTenBytesNameTheLayout)
{
    TTemplateConfig t = sampleTemplate();
    t.ImageCount = 0x44434241; // "ABCD" right after the tag
    QByteArray bytes;
    SaveTemplateToStream(t, bytes);
    EXPECT_TRUE(bytes.startsWith("VERSION3_0ABCD"));
    TTemplateConfig back;
    // Contrast is held only by the current layout, and it comes back as 60, so the layout was
    // chosen from the tag and not from the bytes after it.
    ASSERT_TRUE(LoadTemplateFromStream(back, bytes).ok());
    EXPECT_EQ(back.ImageCount, 0x44434241);
    EXPECT_EQ(back.Contrast, 60);
}

TEST(TemplateFile, StateNumberZeroIsAbsentLikeMinusOne)
{
    TTemplateConfig minusOne = sampleTemplate();
    minusOne.StateBitmap2 = pattern(3, 3, 5);
    TTemplateConfig zero = minusOne;
    zero.StateImage2 = 0;
    QByteArray a, b;
    SaveTemplateToStream(minusOne, a);
    SaveTemplateToStream(zero, b);
    EXPECT_EQ(a.size(), b.size());
    // The settings differ in the stored StateImage2, but from offset 86 on the streams match,
    // because image numbers 0 and -1 both leave out state 2's block.
    EXPECT_EQ(a.mid(86), b.mid(86));

    TTemplateConfig back;
    back.StateBitmap2 = pattern(1, 1, 0);
    back.StateSize2 = 77;
    // Loading leaves state 2's picture and its size of 77 untouched.
    ASSERT_TRUE(LoadTemplateFromStream(back, b).ok());
    EXPECT_EQ(back.StateBitmap2, pattern(1, 1, 0)) << "an absent state's image stays as it was";
    EXPECT_EQ(back.StateSize2, 77);
}

TEST(TemplateFile, PresentStateWithEmptyImageRoundTrips)
{
    TTemplateConfig t = sampleTemplate();
    t.StateBitmap3 = Bitmap();
    QByteArray bytes;
    // An empty picture on a present state is saved with a size of 0.
    SaveTemplateToStream(t, bytes);
    EXPECT_EQ(t.StateSize3, 0);
    TTemplateConfig back;
    back.StateBitmap3 = pattern(2, 2, 2);
    ASSERT_TRUE(LoadTemplateFromStream(back, bytes).ok());
    // The 2 by 2 picture is replaced by the empty one, and the state then no longer counts as
    // present.
    EXPECT_TRUE(back.StateBitmap3.isEmpty());
    EXPECT_FALSE(back.isStatePresent(3));
}

TEST(TemplateFile, OutOfRangeSourcesAndEdgesAreMendedOnRead)
{
    TTemplateConfig t = sampleTemplate();
    t.RedSource = 5;
    t.GreenSource = -1;
    t.BlueSource = 2;
    t.HorEdge1 = -4;
    t.VerEdge3 = -1;
    QByteArray bytes;
    SaveTemplateToStream(t, bytes);
    TTemplateConfig back;
    ASSERT_TRUE(LoadTemplateFromStream(back, bytes).ok());
    // Sources are pulled into range, 5 to 2 and -1 to 0, and negative edges become 0. An edge
    // already in range, VerEdge1 = 6, stays as it is.
    EXPECT_EQ(back.RedSource, 2);
    EXPECT_EQ(back.GreenSource, 0);
    EXPECT_EQ(back.BlueSource, 2);
    EXPECT_EQ(back.HorEdge1, 0);
    EXPECT_EQ(back.VerEdge3, 0);
    EXPECT_EQ(back.VerEdge1, 6);
}

TEST(TemplateFile, LoadLeavesNameAndLibraryLinksAlone)
{
    TTemplateConfig t = sampleTemplate();
    QByteArray bytes;
    SaveTemplateToStream(t, bytes);
    TTemplateConfig target;
    TTemplateConfig neighbour;
    target.Name = "Kept";
    target.Next = &neighbour;
    ASSERT_TRUE(LoadTemplateFromStream(target, bytes).ok());
    // Loading left Name and Next as they were.
    EXPECT_EQ(target.Name, "Kept");
    EXPECT_EQ(target.Next, &neighbour);
}

TEST(TemplateFile, MalformedStreamsAreRefusedAndChangeNothing)
{
    TTemplateConfig t = sampleTemplate();
    QByteArray good;
    SaveTemplateToStream(t, good);
    const int s1 = t.StateSize1;
    QByteArray badBmp = good;
    badBmp[90] = 'X'; // the first state image no longer begins with "BM"

    struct Case {
        const char* what;
        QByteArray bytes;
        const char* inMessage;
    };
    // 59 bytes is one short of the 60-byte older block, and 85 bytes cuts the current settings.
    // Lengths of 86 and 88 end before the first size or halfway through it. 1 << 30 lies far past
    // the data, and s1 - 1 cuts the first image by one byte. Dropping the last byte cuts state 3's
    // block, which the message calls pressed. The older-layout case gives a 1000-byte size with no
    // data after it.
    const Case cases[] = {
        {"empty stream", QByteArray(), "too short"},
        {"shorter than the older block", QByteArray(59, '\0'), "too short"},
        {"current settings cut short", good.left(85), "cut short"},
        {"state length missing", good.left(86), "missing"},
        {"state length cut in two", good.left(88), "missing"},
        {"negative state size", good.left(86) + le32(-5) + good.mid(90), "-5"},
        {"state size beyond the data", good.left(86) + le32(1 << 30) + good.mid(90), "cut short"},
        {"state image cut short", good.left(90 + s1 - 1), "cut short"},
        {"second state block cut short", good.left(good.size() - 1), "pressed"},
        {"state image not a BMP", badBmp, "cannot be read"},
        {"older layout, state size past end", good.mid(10, 60) + le32(1000), "cut short"},
    };
    for (const Case& c : cases) {
        // The target has state 2 present with its own picture and size, so a load that wrote part
        // of the input before failing would show in the comparison with before.
        TTemplateConfig target = sampleTemplate();
        target.StateImage2 = 2;
        target.StateBitmap2 = pattern(4, 4, 4);
        target.StateSize2 = 12;
        const TTemplateConfig before = target;
        const Status st = LoadTemplateFromStream(target, c.bytes);
        ASSERT_FALSE(st.ok()) << c.what;
        EXPECT_TRUE(st.message().contains(QLatin1String(c.inMessage))) << c.what << ": " << st.message().toStdString();
        expectSameRecord(target, before);
    }
}

TEST(TemplateFile, SettingsBlockOnItsOwnForTheProjectFile)
{
    const TTemplateConfig t = sampleTemplate();
    QByteArray block;
    ByteWriter out(block);
    WriteTemplateSettings(out, t);
    // The block holds every settings value, which the current layout reads in full and the older
    // one reads only in part.
    ASSERT_EQ(block.size(), kTemplateSettingsSize);

    TTemplateConfig older;
    ByteReader in(block);
    // The older layout reads only its first kOlderTemplateSettingsSize bytes. Invert comes from
    // the block, while AdjustColorValue takes the default clWhite instead of (10, 20, 30).
    ASSERT_TRUE(ReadTemplateSettings(in, older, TemplateSettingsLayout::Older).ok());
    EXPECT_EQ(in.pos(), kOlderTemplateSettingsSize);
    EXPECT_EQ(older.Invert, -1);
    EXPECT_EQ(older.AdjustColorValue, clWhite);

    TTemplateConfig current;
    ByteReader all(block);
    ASSERT_TRUE(ReadTemplateSettings(all, current, TemplateSettingsLayout::Current).ok());
    EXPECT_TRUE(all.atEnd());
    EXPECT_EQ(current.AdjustColorValue, t.AdjustColorValue);

    const QByteArray shortBlock = block.left(75);
    ByteReader cut(shortBlock);
    TTemplateConfig untouched;
    // A block one byte short of the current layout fails, leaves the target at its defaults and
    // leaves the reader at position 0.
    EXPECT_FALSE(ReadTemplateSettings(cut, untouched, TemplateSettingsLayout::Current).ok());
    EXPECT_EQ(untouched.ImageCount, 0);
    EXPECT_EQ(cut.pos(), 0);
}
