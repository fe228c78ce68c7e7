#include "platform/jpeg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr long long kMaxPixels = 8192LL * 8192LL;
constexpr JDIMENSION kMaxSide = 16384;
// Real progressive files have about ten scans and browsers stop at a few
// hundred; each scan walks the whole picture, so thousands of tiny scans
// would take seconds.
constexpr int kMaxScans = 256;
// Even the plainest picture takes at least one bit per 8x8 block of its
// first component; a file with under a quarter of that cannot hold the
// picture it claims, and decoding it would only invent the missing rows.
constexpr long long kMinPixelsPerByte = 64LL * 8 * 4;
// The library's own working memory (a progressive file keeps every
// coefficient) may take this many bytes per pixel of the picture, and
// never less than the floor, which its tables alone may need.
constexpr long long kWorkBytesPerPixel = 8;
constexpr long long kWorkBytesFloor = 16LL * 1024 * 1024;

// The library reports fatal errors through error_exit, which by default ends
// the process. Ours jumps back to the decoder instead, keeping the message.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool tooManyScans;
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// A warning means corrupt data (a cut file, bytes the library skipped, a
// bad code): the library would go on and invent pixels, so it is an error
// here. Trace messages (level 1 and above) are ignored.
void FailOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        JumpOnError(info);
}

// Called by the library as it reads; counts the scans of the input.
void LimitScans(j_common_ptr info)
{
    if (!info->is_decompressor)
        return;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        reinterpret_cast<JumpingErrorManager*>(info->err)->tooManyScans = true;
        std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1);
    }
}

// One decompression: the library's state with our handlers. The library's
// memory is freed when this goes, on every way out of the reader: an error
// the library reports, and a std::bad_alloc thrown by our own allocations
// (the caller catches it) alike.
struct Decompressor {
    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    jpeg_progress_mgr progress{};

    Decompressor()
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = JumpOnError;
        errors.base.output_message = IgnoreMessage;
        errors.base.emit_message = FailOnWarning;
        progress.progress_monitor = LimitScans;
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); } // safe also when creation failed: it checks what exists
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// Everything that may jump lives in this function. A longjmp back to its
// setjmp skips only the library's own frames, so no object with a
// destructor may live here across a call that may jump: the caller owns
// the decompressor, the row buffer and the image, which are only set here
// by plain calls. Those may throw std::bad_alloc; the caller's
// Decompressor then still frees the library's memory.
bool Decompress(Decompressor& d, const QByteArray& bytes, QImage& image, std::vector<JSAMPLE>& row, bool& tooLarge,
                PictureBudget* budget, Status& fits)
{
    jpeg_decompress_struct& info = d.info;
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&info);
    info.progress = &d.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
        info.image_height > kMaxSide || (long long)info.image_width * info.image_height > kMaxPixels) {
        tooLarge = true;
        return false;
    }
    if ((long long)info.image_width * info.image_height > kMinPixelsPerByte * (long long)bytes.size())
        return false;
    if (budget) {
        fits = budget->take(int(info.image_width), int(info.image_height));
        if (!fits)
            return false;
    }
    info.mem->max_memory_to_use =
        long(std::max(kWorkBytesFloor, kWorkBytesPerPixel * info.image_width * info.image_height));
    jpeg_start_decompress(&info);
    const int channels = info.output_components;
    if ((cmyk && channels != 4) || (!cmyk && channels != 3))
        return false;
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    row.resize(std::size_t(info.output_width) * std::size_t(channels));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        const int y = int(info.output_scanline);
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            return false;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            const JSAMPLE* p = row.data() + std::size_t(x) * std::size_t(channels);
            if (cmyk) {
                // Adobe writes CMYK inverted; the common files are Adobe's.
                const int k = p[3];
                out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
            } else {
                out[x] = qRgb(p[0], p[1], p[2]);
            }
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

Result<QImage> DecodeJpeg(const QByteArray& bytes, PictureBudget* budget)
{
    if (bytes.size() < 4 || quint8(bytes[0]) != 0xFF || quint8(bytes[1]) != 0xD8)
        return failure(QStringLiteral("The file is not a JPEG image."));

    Decompressor decompressor;
    QImage image;
    std::vector<JSAMPLE> row;
    bool tooLarge = false;
    Status fits = success();
    const bool ok = Decompress(decompressor, bytes, image, row, tooLarge, budget, fits);
    if (tooLarge)
        return failure(QStringLiteral("The JPEG image is too large."));
    if (!fits)
        return failure(QStringLiteral("The JPEG image cannot be read: %1").arg(fits.message()));
    if (decompressor.errors.tooManyScans)
        return failure(QStringLiteral("The JPEG image has too many scans."));
    if (!ok)
        return failure(QStringLiteral("The JPEG image is damaged or incomplete."));
    return image;
}
