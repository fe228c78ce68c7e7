#pragma once

class QDialog;

// Where a dialog opens, each time it is shown.
enum class DialogCentre {
    ParentWindow, // centred on the window of its parent (the main window)
    Desktop,      // centred on the screen
};

// Places dialog as `where` says every time it is shown, kept within the
// screen's available area, and raises it as RaiseWhenShown does. The
// toolkit's own placement cannot be relied on: on a desktop without a
// window manager it leaves a dialog opened during the main window's first
// activation at the screen's top-left corner, it centres on the parent
// where the design wants the desktop, and at a dialog's first showing it
// guesses the frame (off by half a title bar). Here the window manager is
// asked for the frame before the first showing, and once it has framed the
// window the place it granted is checked and asked for again if it is off
// (some window managers place dialogs by their own guess).
void KeepCentred(QDialog* dialog, DialogCentre where);

// The same, for a dialog that sets its own size only as it shows (a message
// box fits itself to its text then, after the toolkit placed it by a guess):
// it is placed once that size is known, at every showing.
void KeepCentredOnceSized(QDialog* dialog, DialogCentre where);

// Raises and activates dialog each time it is shown, once it is on the
// screen: it stands above the window it serves (tool windows included) and
// takes the keyboard, whatever the window manager's rule for new windows.
void RaiseWhenShown(QDialog* dialog);
