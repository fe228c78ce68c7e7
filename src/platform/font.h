#pragma once

#include "platform/color.h"

#include <QString>

// A font as the program stores it: a family name, a size in points, the
// three styles the user can switch and a colour. A value type: a holder that
// copies it owns its own copy. Fonts are measured and drawn at 96 dots per
// inch (see text_drawing.h). The name is kept as stored even when the
// family is not installed; drawing then uses the desktop's substitute.
struct TFont {
    QString Name = QStringLiteral("Tahoma");
    int Size = 8; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clWindowText;

    bool operator==(const TFont& other) const = default;
};
