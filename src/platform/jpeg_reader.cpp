#include "platform/jpeg_reader.h"

#include "platform/byte_sizes.h"
#include "platform/out_of_memory.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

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
// A file of several scans (every progressive one) is taken in whole before
// its first row comes out: the library then keeps every coefficient of
// every component, 2 bytes each, so what it needs follows from the file's
// components and their sampling (CoefficientBytes). Its working memory is
// capped at that plus the floor, which its tables and row buffers stay
// within. A file of one scan is decoded row by row and needs the floor alone.
constexpr long long kWorkBytesFloor = 16LL * 1024 * 1024;
// The most the coefficients may take, whatever the file claims: four
// full-size components (CMYK) of the largest icon, 4096 x 4096 pixels, take
// 128 MB; rounding to whole sampling units adds less than 1 %. A file that
// needs more is refused as too large to read.
constexpr long long kMaxCoefficientBytes = 136LL * 1024 * 1024;

// The library reports fatal errors through error_exit, which by default ends
// the process. Ours jumps back to the decoder instead, keeping the message.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int failure; // the library's code of the error or warning that ended the reading
    bool tooManyScans;
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    manager->failure = manager->base.msg_code;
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

long long RoundUp(long long value, long long step)
{
    return (value + step - 1) / step * step;
}

// What the library's buffer of the whole picture's coefficients takes, as
// the library sizes it: each component's blocks, rounded up to whole
// sampling units, at 64 coefficients a block. A file of one scan needs none.
long long CoefficientBytes(j_decompress_ptr info)
{
    if (!jpeg_has_multiple_scans(info))
        return 0;
    long long bytes = 0;
    for (int i = 0; i < info->num_components; ++i) {
        const jpeg_component_info& component = info->comp_info[i];
        bytes += RoundUp(component.width_in_blocks, component.h_samp_factor) *
                 RoundUp(component.height_in_blocks, component.v_samp_factor) * (long long)sizeof(JBLOCK);
    }
    return bytes;
}

// Why a reading stopped short of a picture, when it was not the library.
struct Refusal {
    bool tooLarge = false;
    long long coefficientBytes = 0; // what the file's coefficients need
    bool workTooLarge = false;
    bool noMemoryForPixels = false; // a picture of a size already taken as allowed
    Status fits = success();
};

// Everything that may jump lives in this function. A longjmp back to its
// setjmp skips only the library's own frames, so no object with a
// destructor may live here across a call that may jump: the caller owns
// the decompressor, the row buffer, the image and the refusal, which are
// only set here by plain calls. Those may throw std::bad_alloc; the
// caller's Decompressor then still frees the library's memory.
bool Decompress(Decompressor& d, const QByteArray& bytes, QImage& image, std::vector<JSAMPLE>& row,
                PictureBudget* budget, Refusal& refusal)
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
        refusal.tooLarge = true;
        return false;
    }
    refusal.coefficientBytes = CoefficientBytes(&info);
    if (refusal.coefficientBytes > kMaxCoefficientBytes) {
        refusal.workTooLarge = true;
        return false;
    }
    if ((long long)info.image_width * info.image_height > kMinPixelsPerByte * (long long)bytes.size())
        return false;
    if (budget) {
        refusal.fits = budget->take(int(info.image_width), int(info.image_height));
        if (!refusal.fits)
            return false;
    }
    info.mem->max_memory_to_use = long(kWorkBytesFloor + refusal.coefficientBytes);
    jpeg_start_decompress(&info);
    const int channels = info.output_components;
    if ((cmyk && channels != 4) || (!cmyk && channels != 3))
        return false;
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        // The size was checked above: only the memory can have failed.
        refusal.noMemoryForPixels = true;
        return false;
    }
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
    Refusal refusal;
    const bool ok = Decompress(decompressor, bytes, image, row, budget, refusal);
    const jpeg_decompress_struct& info = decompressor.info;
    const int libraryError = decompressor.errors.failure;
    if (refusal.tooLarge)
        return failure(QStringLiteral("The JPEG image is too large."));
    if (refusal.workTooLarge)
        return failure(QStringLiteral("The JPEG image is too large to read: stored in several scans, its %1 x %2 pixels "
                                      "need %3 of working memory; at most %4 may be used.")
                           .arg(info.image_width)
                           .arg(info.image_height)
                           .arg(SizeText(kWorkBytesFloor + refusal.coefficientBytes),
                                SizeText(kWorkBytesFloor + kMaxCoefficientBytes)));
    // The library goes past its cap only when its tables and buffers outgrow
    // the floor: that too comes of the picture's size, not of damage.
    if (libraryError == JERR_NO_BACKING_STORE)
        return failure(QStringLiteral("The JPEG image is too large to read: its %1 x %2 pixels need more than the "
                                      "%3 of working memory that may be used.")
                           .arg(info.image_width)
                           .arg(info.image_height)
                           .arg(SizeText(kWorkBytesFloor + refusal.coefficientBytes)));
    if (libraryError == JERR_OUT_OF_MEMORY || refusal.noMemoryForPixels)
        return failure(kNotEnoughMemoryReason);
    if (!refusal.fits)
        return failure(QStringLiteral("The JPEG image cannot be read: %1").arg(refusal.fits.message()));
    if (decompressor.errors.tooManyScans)
        return failure(QStringLiteral("The JPEG image has too many scans."));
    if (!ok)
        return failure(QStringLiteral("The JPEG image is damaged or incomplete."));
    return image;
}
