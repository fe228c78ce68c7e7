#pragma once

#include "platform/web_escape.h"

#include <QString>

// User text handed to a generated script function as a double-quoted
// string literal.
inline QString QuotedJsString(const QString& value)
{
    const QString escaped = EscapeJsString(value);
    QString quoted;
    quoted.reserve(escaped.size() + 2);
    quoted += QLatin1Char('"');
    quoted += escaped;
    quoted += QLatin1Char('"');
    return quoted;
}

// The same for text that the script puts into an HTML attribute: escaped
// for the attribute first, so that at run time it cannot end it either. A
// carriage return is written as a reference, because the browser's parser
// turns a bare CR LF into LF and the value would not read back as typed.
inline QString QuotedJsAttribute(const QString& value)
{
    QString attribute = EscapeHtmlAttribute(value);
    attribute.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return QuotedJsString(attribute);
}
