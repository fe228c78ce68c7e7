#pragma once

#include "platform/font.h"

#include <QPoint>
#include <QSize>
#include <QString>

// Where text and icon go on a button, and how big they are.

constexpr int kIconLeft = 0;
constexpr int kIconRight = 1;
constexpr int kIconAbove = 2;
constexpr int kIconBelow = 3;

constexpr int kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2;  // HAlign
constexpr int kAlignTop = 0, kAlignMiddle = 1, kAlignBottom = 2;  // VAlign

// The measures of a button text in one font: the text block (tw x th), the
// unit m, two thirds of the extent of "X" (mx x my), and the gap g = mx / 4
// between text and icon.
struct ButtonTextMetrics {
    QSize block;
    QSize unit;
    int gap = 0;
};
ButtonTextMetrics MeasureButtonText(const TFont& font, const QString& text);

struct ContentPlacement {
    QPoint text;
    QPoint icon;
};

// Top-left corners of the text block and of the icon on a button of the
// given size. Text and icon next to each other (icon left or right) form one
// group placed by hAlign, each of the two centred on its own by vAlign; text
// and icon above each other form one group placed by vAlign, each centred on
// its own by hAlign. The gap separates the two only when both have a width.
// The offset is added to every position. Results may lie outside the button;
// whatever falls outside is cut off when drawn. Unknown positions and
// alignments count as icon left, left and top. All divisions truncate
// toward zero.
ContentPlacement PlaceButtonContent(QSize button, int iconAlign, int hAlign, int vAlign, QSize text, QSize icon,
                                    int gap, QPoint offset);
