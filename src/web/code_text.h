#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

// Helpers for writing generated web code: lines end in CR LF whatever the
// platform, and script templates name their inserted values by one letter
// in braces ("{P}" for the prefix), expanded in one pass so that an inserted
// value is never expanded again.

inline void AppendLine(QString& code, const QString& line)
{
    code += line;
    code += QLatin1String("\r\n");
}

// Closes the start tag of the anchor around a button's image. The anchor
// holds nothing but the image, yet as an inline box it takes the height of
// its font: in quirks mode that reaches a few pixels below the image, and
// the pointer passing through that strip enters the anchor again (its
// mouse-over hides the menus). Without a font size the anchor's box is the
// image's box; the line, and so every pixel of the bar, stays as it was.
inline constexpr const char* kImageAnchorTagEnd = " style=\"font-size:0\">";

// Ends the start tag of the image in such an anchor. The image takes its
// own font size back, so that a picture that fails to load still shows its
// alt text, at the size it had before the anchor lost its font: "medium" is
// what a table cell has in quirks mode (tables there do not inherit the
// body's size) and, unless the page sets one, in standards mode too; every
// browser knows it. A loaded picture's box does not depend on its font, so
// no pixel of the bar moves.
inline constexpr const char* kAnchoredImageTagEnd = " style=\"font-size:medium\">";

// Appends the pieces in order, without the temporary strings of a chain of "+".
inline void AppendPieces(QString& code, std::initializer_list<QStringView> pieces)
{
    for (const QStringView piece : pieces)
        code.append(piece);
}

// text with every "{x}" whose x is one of the given letters replaced by its
// value; any other brace stays as it stands.
QString ExpandTemplate(const char* text, std::initializer_list<std::pair<char, QString>> values);
