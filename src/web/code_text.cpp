/*
 * Expands one-letter brace placeholders in a single left-to-right pass, copying the text between
 * matches unchanged.
 */
#include "web/code_text.h"

#include <cstring>

QString ExpandTemplate(const char* text, std::initializer_list<std::pair<char, QString>> values)
{
    QString out;
    const std::size_t n = std::strlen(text);
    std::size_t copiedUpTo = 0;
    // A match needs three characters starting at i, so a placeholder ending the text is still
    // found.
    for (std::size_t i = 0; i + 2 < n; ++i) {
        if (text[i] != '{' || text[i + 2] != '}')
            continue;
        for (const auto& [letter, value] : values) {
            if (text[i + 1] != letter)
                continue;
            out += QLatin1String(text + copiedUpTo, qsizetype(i - copiedUpTo));
            out += value;
            copiedUpTo = i + 3;
            // Together with the loop's increment, this moves past the closing brace.
            i += 2;
            break;
        }
    }
    out += QLatin1String(text + copiedUpTo, qsizetype(n - copiedUpTo));
    return out;
}
