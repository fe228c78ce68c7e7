#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QComboBox;
class QToolButton;

// How the options window's controls hold setting values: the small rules
// shared by loading a button into the controls and reading them back.

// Stored flags: -1 for true, 0 for false.
constexpr std::int32_t StoredFlag(bool on) { return on ? -1 : 0; }

// Text without leading and trailing blanks and control characters.
QString TrimmedText(const QString& text);

// Selects the font list item that equals name ignoring case (the first
// item when the list has none). A name the list lacks – a font not
// installed here – is added as an item of its own so that reading the
// control back gives the name unchanged; only one such item is kept.
void ShowFontName(QComboBox* fonts, const QString& name);

// The icon position of four grouped buttons: 1, 2 or 3 when the second,
// third or fourth is down, else 0.
using IconAlignButtons = std::array<QToolButton*, 4>;
std::int32_t ReadIconAlign(const IconAlignButtons& buttons);
// Puts button position+1 down and the others up; a position outside 0..3
// leaves all four as they are.
void ShowIconAlign(const IconAlignButtons& buttons, std::int32_t position);

// Selects the first item equal to name ignoring case, else item 0; an empty
// list is left alone.
void SelectItemIgnoringCase(QComboBox* combo, const QString& name);
