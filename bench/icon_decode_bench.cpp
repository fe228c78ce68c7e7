// Decoding a 16 x 16 button icon of each kind: the common small file must
// stay cheap whatever the readers check for hostile ones.
#include "platform/bitmap.h"
#include "platform/bmp_codec.h"
#include "platform/gif_writer.h"
#include "platform/ico_writer.h"
#include "platform/jpeg_writer.h"
#include "rendering/icon_files.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QImage iconPicture()
{
    // Column 0 has alpha 0 and every other column 255, so each format is given both transparent
    // and opaque pixels.
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(x * 16, y * 16, 128, x == 0 ? 0 : 255));
    return image;
}

QByteArray iconFile(int type)
{
    const QImage picture = iconPicture();
    switch (type) {
    case kImageFileGif: {
        // The GIF encoder gets an 8-bit indexed copy, made by threshold dithering.
        QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        return EncodeGif(indexed).value();
    }
    case kImageFileIco:
        return EncodeIco({picture}).value();
    case kImageFileBmp:
        return EncodeBmp(Bitmap::fromImage(picture));
    // Any type other than the three above, kImageFileJpeg among them, is encoded as JPEG at
    // quality 90.
    default:
        return EncodeJpeg(picture, 90).value();
    }
}

void BM_DecodeIcon16(benchmark::State& state)
{
    const int type = int(state.range(0));
    const QByteArray bytes = iconFile(type);
    // Only the decode is timed; the file bytes are made once before the loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeIconFile(bytes, type));
    // The label names the type, which the numeric argument alone would not show.
    state.SetLabel(type == kImageFileGif ? "gif" : type == kImageFileIco ? "ico" : type == kImageFileBmp ? "bmp" : "jpeg");
}
BENCHMARK(BM_DecodeIcon16)->Arg(kImageFileGif)->Arg(kImageFileIco)->Arg(kImageFileBmp)->Arg(kImageFileJpeg);

} // namespace
