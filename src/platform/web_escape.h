#pragma once

#include <QString>

// User text placed into generated web code. Every generator goes through
// these, so that a quote, a bracket or a letter outside ASCII in a name, a
// link or a font can neither break the page nor inject markup, and the code
// stays pure ASCII (it works in a page of any encoding). Each helper escapes
// for exactly one place in the code; they do not nest.

// The value inside a double-quoted HTML attribute: '"' becomes "&quot;" and
// every character above 126 "&#N;" (decimal code point). Nothing else
// changes: '&' stays, so an address already holding "&amp;" is not doubled.
QString EscapeHtmlAttribute(const QString& value);

// Text between tags that is markup on purpose (a menu entry's caption): kept
// as it stands, only characters above 126 become "&#N;".
QString EscapeHtmlText(const QString& markup);

// A bare picture name inside url(...) or a src attribute: its UTF-8 bytes
// percent-encoded except letters, digits and - . _ ~ ! $ * + , ; = : @ /,
// so blanks, brackets, quotes, '#', '?', '%' and non-ASCII letters cannot
// end or redirect the address.
QString EscapeUrlName(const QString& name);

// A folder that a page's addresses start with, typed by the user: encoded
// like a picture name, except that '%' is kept, so a folder the user has
// already written percent-encoded reads as meant.
QString EscapeUrlFolder(const QString& folder);

// The content of a double-quoted CSS string (a font family): '\' and '"'
// escaped as CSS does, '<' as "\3C " (no "</style>" can end the sheet), line
// breaks dropped, other control characters and characters above 126 as CSS
// hexadecimal escapes.
QString EscapeCssString(const QString& value);

// word when it is a plain CSS keyword (ASCII letters and '-', not empty),
// else fallback: a border style or alignment read from a file cannot end
// the rule and inject others.
QString CssKeywordOr(const QString& word, const QString& fallback);

// The content of a JavaScript string literal in either quote, inside a
// script element: '\', '"', '\'', CR and LF escaped, "</" as "<\/" and
// "<!--" as "<\!--" (neither ends or upsets the script element), U+2028,
// U+2029, control characters and characters above 126 as \uXXXX (UTF-16).
QString EscapeJsString(const QString& value);
