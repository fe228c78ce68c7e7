#pragma once

#include "platform/font.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// Text measuring and drawing with the semantics of the classic desktop text
// call the button designs were made with:
// - lines break at CR LF (a lone CR or LF also breaks); a break at the very
//   end of the text starts no further line;
// - an ampersand is a mnemonic prefix: "&x" draws x underlined, "&&" draws
//   one ampersand, a lone ampersand at the end of a line is dropped;
// - each line is aligned left, centred or right within the rectangle;
// - measuring (DT_CALCRECT) gives the widest line and the number of lines
//   times the line height (ascent plus descent), an empty text 0 x 0.
// Fonts are sized in points at 96 dots per inch, independent of the screen.
// Text is drawn with grey-scale antialiasing (no sub-pixel colour fringes),
// so the same text gives the same pixels on every machine with the same fonts.

// Format flags, valued as the classic call values them.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_CALCRECT = 0x400;

// Pixel height of the em square of a font of the given size in points.
int FontPixelSize(int points);
// The Qt font that draws a stored font. The family is the stored name; an
// uninstalled family is drawn with fontconfig's substitute.
QFont ToQFont(const TFont& font);

// With DT_CALCRECT: measures the text and sets rect's width and height to the
// block's size, keeping its top-left corner; nothing is drawn and painter may
// be null. Otherwise draws the text in the font's colour inside rect (clipped
// to it), each line aligned by DT_LEFT / DT_CENTER / DT_RIGHT; with
// DT_WORDBREAK a line wider than rect is broken between words. Returns the
// height of the text block.
int DrawText(QPainter* painter, const TFont& font, const QString& text, QRect& rect, unsigned format);

// Width and height of one line of text, taken as it is (no mnemonics).
QSize TextExtent(const TFont& font, const QString& text);

// The size of a text block: DrawText with DT_CALCRECT from an empty rectangle.
QSize MeasureTextBlock(const TFont& font, const QString& text);
