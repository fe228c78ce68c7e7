#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TUpDown;

// How the options window's controls hold setting values: the small rules
// shared by loading a button into the controls and reading them back.

// Stored flags: -1 for true, 0 for false.
constexpr std::int32_t StoredFlag(bool on) { return on ? -1 : 0; }

// The memo edits lines separated by "\n"; stored texts separate them by
// CR LF.
QString MemoTextOf(const QString& stored);
QString StoredTextOf(const QString& memo);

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

// Loading a value into a control the user may be typing in: a control that
// already shows the value is left alone, so reloading after each key keeps
// the caret, the order of typed characters and a half-typed number ("-")
// as they are. Texts read back trimmed compare trimmed.
void ShowPosition(TUpDown* upDown, int value);
void ShowText(QLineEdit* edit, const QString& value);
void ShowTrimmedText(QLineEdit* edit, const QString& value);
void ShowMemoText(QPlainTextEdit* memo, const QString& stored);
