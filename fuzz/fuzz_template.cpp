// Any bytes given to the template reader must give a template or an error
// that leaves the record as it was.
#include "rendering/template_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TTemplateConfig tpl;
    tpl.StateImage1 = 7;
    tpl.StateBitmap1 = Bitmap(2, 2, clRed);
    const TTemplateConfig before = tpl;
    if (LoadTemplateFromStream(tpl, bytes).ok()) {
        QByteArray saved;
        SaveTemplateToStream(tpl, saved);
        // What was read must save, read and save again to the same bytes.
        TTemplateConfig again;
        if (!LoadTemplateFromStream(again, saved).ok())
            std::abort();
        QByteArray savedAgain;
        SaveTemplateToStream(again, savedAgain);
        if (savedAgain != saved)
            std::abort();
    } else if (!(tpl.StateBitmap1 == before.StateBitmap1) || tpl.StateImage1 != before.StateImage1) {
        std::abort();
    }
    return 0;
}
