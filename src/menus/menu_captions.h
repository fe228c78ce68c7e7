#pragma once

#include "menus/menu_model.h"

#include <QString>

#include <vector>

// Blanks and control characters (up to U+0020) removed at both ends; a
// no-break space is part of the caption.
QString TrimMenuText(const QString& text);

// The longest trimmed text among the entries of menu, separators counted.
qsizetype LongestMenuText(const TBtnMenu& menu);

// An entry's caption in two parts, so that a generator can escape the text
// and not the padding: the text trimmed, with pads "&nbsp;&nbsp;" for each
// character it falls short of longest; an entry whose normal or mouse-over
// font is underlined keeps its text exactly as typed, blanks included, and
// gets no padding.
struct MenuCaptionParts {
    QString text;
    qsizetype pads = 0;
};
MenuCaptionParts MenuCaptionOf(const TBtnMenuItem& item, qsizetype longest);

// pads times "&nbsp;&nbsp;".
QString MenuCaptionPadding(qsizetype pads);

// The caption each entry of menu shows in a page, markup kept as typed. The
// shorter entries are padded with "&nbsp;&nbsp;" per missing character of
// the longest trimmed text (separators counted), so that underlines and
// backgrounds reach about as far as the longest; an entry whose normal or
// mouse-over font is underlined keeps its text exactly as typed instead,
// blanks included.
std::vector<QString> MenuCaptions(const TBtnMenu& menu);
