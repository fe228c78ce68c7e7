#include "platform/jpeg_reader.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr long long kMaxPixels = 8192LL * 8192LL;
constexpr JDIMENSION kMaxSide = 16384;

// The library reports fatal errors through error_exit, which by default ends
// the process. Ours jumps back to the decoder instead, keeping the message.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Everything that may jump lives in this function. It holds no object with
// a destructor between setjmp and the calls that may jump: the caller owns
// the row buffer and the image, which are only resized here by plain calls
// before any library call that could jump past them.
bool Decompress(jpeg_decompress_struct& info, JumpingErrorManager& errors, const QByteArray& bytes,
                QImage& image, std::vector<JSAMPLE>& row, bool& tooLarge)
{
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)(bytes.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
        info.image_height > kMaxSide || (long long)info.image_width * info.image_height > kMaxPixels) {
        tooLarge = true;
        return false;
    }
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

Result<QImage> DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.size() < 4 || quint8(bytes[0]) != 0xFF || quint8(bytes[1]) != 0xD8)
        return failure(QStringLiteral("The file is not a JPEG image."));

    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOnError;
    errors.base.output_message = IgnoreMessage;

    QImage image;
    std::vector<JSAMPLE> row;
    bool tooLarge = false;
    const bool ok = Decompress(info, errors, bytes, image, row, tooLarge);
    jpeg_destroy_decompress(&info); // safe also when creation failed: it checks what exists
    if (tooLarge)
        return failure(QStringLiteral("The JPEG image is too large."));
    if (!ok)
        return failure(QStringLiteral("The JPEG image is damaged or incomplete."));
    return image;
}
