// The page the wizard inserts code into, with an edit the input describes,
// keeps what the page file promises (tests/support/page_edit_check.h, the
// check the page tests make too): a page unchanged is saved byte for byte,
// an edited page read again is the editor's text (what the encoding lacks
// as numeric references), and every byte outside the edited span is saved
// as it was.
//
// Input: the edit's start and length (each a byte, as a share of the text),
// the count of new characters, one byte each, then the page's bytes.
#include "support/page_edit_check.h"
#include "web/page_file.h"

#include <cstdlib>

namespace {

const QString kNewCharacters = QStringLiteral("\n\nab<>&\u00E9\u20AC\u0081\u4E2D\uFEFF");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    if (size < 3)
        return 0;
    const unsigned count = data[2] % 8;
    if (size < 3 + count)
        return 0;
    QString added;
    for (unsigned i = 0; i < count; ++i)
        added += kNewCharacters[data[3 + i] % kNewCharacters.size()];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 3 + count), qsizetype(size - 3 - count));

    const PageFile page = PageFile::FromBytes(bytes);
    const QString& text = page.text();
    const qsizetype n = text.size();
    // The editor's cursor never stands inside a pair of surrogates.
    qsizetype from = n * data[0] / 255;
    if (from > 0 && text[from - 1].isHighSurrogate())
        --from;
    qsizetype to = from + (n - from) * data[1] / 255;
    if (to < n && text[to].isLowSurrogate())
        ++to;
    if (!page_edit_check::Fault(bytes, text.left(from) + added + text.mid(to)).empty())
        std::abort();
    return 0;
}
