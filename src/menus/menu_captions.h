#pragma once

#include "menus/menu_model.h"

#include <QString>

#include <vector>

// Blanks and control characters (up to U+0020) removed at both ends; a
// no-break space is part of the caption.
QString TrimMenuText(const QString& text);

// The caption each entry of menu shows in a page, markup kept as typed. The
// shorter entries are padded with "&nbsp;&nbsp;" per missing character of
// the longest trimmed text (separators counted), so that underlines and
// backgrounds reach about as far as the longest; an entry whose normal or
// mouse-over font is underlined keeps its text exactly as typed instead,
// blanks included.
std::vector<QString> MenuCaptions(const TBtnMenu& menu);
