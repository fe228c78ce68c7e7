#pragma once

#include <QIcon>
#include <QString>

class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;
class TUpDown;

// Small builders for the controls the editing windows (button options,
// popup menu editor) share, so that they look and behave alike.

// A number edit with its up-down glued to its right edge, as one unit in a
// layout; edit and upDown receive the two controls.
QWidget* NumberPair(QLineEdit*& edit, TUpDown*& upDown, int low, int high, QWidget* parent);

// A flat tool button with a 16-pixel icon and a hint.
QToolButton* SmallToolButton(const QIcon& icon, const QString& hint, QWidget* parent);

// A font list that shows every installed family in its own face.
QComboBox* FontList(QWidget* parent);
