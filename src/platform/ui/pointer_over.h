#pragma once

class QWidget;

// Whether the pointer is over the visible widget now, asked of the window
// system rather than taken from the enter and leave events, which a popup
// menu holding the pointer keeps from the widget.
bool PointerIsOver(const QWidget* widget);
