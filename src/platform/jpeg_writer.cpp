#include "platform/jpeg_writer.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the encoder, which cleans up and reports the message.
// Everything that changes while libjpeg runs lives on the heap, so nothing
// the encoder reads after the jump is an automatic variable changed after
// setjmp.
struct EncoderState {
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

void ExitWithError(j_common_ptr info)
{
    auto* state = reinterpret_cast<EncoderState*>(info->err);
    (*info->err->format_message)(info, state->message);
    std::longjmp(state->jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {}

// Runs libjpeg over the picture. Kept apart from the encoder so that the
// function holding setjmp has no objects of its own for the jump to clobber.
bool Compress(EncoderState* state, jpeg_compress_struct* info, const QImage* rgb, JSAMPLE* row, int quality)
{
    info->err = jpeg_std_error(&state->errors);
    state->errors.error_exit = ExitWithError;
    state->errors.emit_message = IgnoreMessage;
    if (setjmp(state->jump)) {
        jpeg_destroy_compress(info);
        return false;
    }
    jpeg_create_compress(info);
    jpeg_mem_dest(info, &state->buffer, &state->size);
    info->image_width = JDIMENSION(rgb->width());
    info->image_height = JDIMENSION(rgb->height());
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    const std::size_t rowBytes = std::size_t(rgb->width()) * 3;
    while (info->next_scanline < info->image_height) {
        const uchar* src = rgb->constScanLine(int(info->next_scanline));
        std::copy(src, src + rowBytes, row);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(info, rows, 1);
    }
    jpeg_finish_compress(info);
    jpeg_destroy_compress(info);
    return true;
}

}  // namespace

Result<QByteArray> EncodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return failure(QStringLiteral("There is no picture to write as JPEG."));
    if (image.width() > JPEG_MAX_DIMENSION || image.height() > JPEG_MAX_DIMENSION)
        return failure(QStringLiteral("The picture is too large for a JPEG file."));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return failure(QStringLiteral("Out of memory while writing a JPEG picture."));

    auto state = std::make_unique<EncoderState>();
    auto info = std::make_unique<jpeg_compress_struct>();
    std::vector<JSAMPLE> row(std::size_t(rgb.width()) * 3);
    const bool ok = Compress(state.get(), info.get(), &rgb, row.data(), std::clamp(quality, 1, 100));
    QByteArray bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char*>(state->buffer), qsizetype(state->size));
    std::free(state->buffer);
    if (!ok)
        return failure(QStringLiteral("The JPEG picture could not be written (%1).")
                           .arg(QString::fromLocal8Bit(state->message)));
    return bytes;
}
