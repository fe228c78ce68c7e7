// Any bytes given to the BMP reader, with the budget the program reads them
// under, must give a picture or an error.
#include "platform/bmp_codec.h"
#include "rendering/template_file.h"
#include "support/limits.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // The program reads BMP files as template states, the strips they are
    // cut from, and icons; the states' budget is the largest of these.
    PictureBudget budget = StateImageBudget();
    const Result<Bitmap> decoded = DecodeBmp(bytes, budget);
    // The round trip of a large picture would take most of the time limit
    // in the writer; the reader's own work on it is checked all the same.
    if (!decoded.ok() || qint64(decoded->width()) * decoded->height() > kMaxRoundTripPixels)
        return 0;
    // A picture that was read must write and read back unchanged.
    PictureBudget again = StateImageBudget();
    const Result<Bitmap> back = DecodeBmp(EncodeBmp(*decoded), again);
    if (!back.ok() || !(*back == *decoded))
        std::abort();
    return 0;
}
