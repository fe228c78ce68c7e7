#pragma once

#include "rendering/bar_modes.h"

#include <Qt>

#include <vector>

class WebButtonModel;
struct TButtonListNode;

// What a canvas button does under the mouse, decided on the button models
// and the button list; the canvas widget only reports its events here and
// repaints what the models show.
//
// In "3 state toggle" (BarStateMode) the last pressed button stays latched
// (Down) and ignores the mouse until another button is pressed.

enum class ButtonMouseEvent { Enter, Leave, LeftPress, LeftRelease };

// Which state image an event shows. HotElseNormal: the mouse-over image
// when the template has one, else the normal image.
enum class ShownImage { Unchanged, Normal, Hot, Down, HotElseNormal };

// down is the button's Down flag; it latches only in "3 state toggle".
ShownImage ImageForEvent(ButtonMouseEvent event, BarStateMode stateMode, bool down);

// The selection after a left press on button clicked, given everyone's
// selection before it. touched marks the other buttons whose flag was
// (re)written, which then show their resting picture again.
//  - Shift: the range from the clicked button to the nearest selected
//    button after it; when there is none after it, to the nearest one
//    before it; the other side keeps its selection, the far side of the
//    range is cleared. With no other selected button, only the clicked one.
//  - Ctrl (without Shift): the others keep their selection.
//  - Neither: only the clicked button stays selected.
// The clicked button is always selected afterwards.
struct SelectionAfterPress {
    std::vector<bool> selected;
    std::vector<bool> touched;
};
SelectionAfterPress SelectAfterPress(const std::vector<bool>& selected, int clicked,
                                     Qt::KeyboardModifiers modifiers);

// The pointer entered or left the button.
void ButtonMouseEnter(WebButtonModel& button);
void ButtonMouseLeave(WebButtonModel& button);

// A left press on the button at node: the latch, the pressed image, the
// selection of every button of the list and the selection frame. Returns
// false when the press did nothing at all (a latched button); true when
// the options window should now show the first selected button.
bool ButtonLeftPress(TButtonListNode& node, Qt::KeyboardModifiers modifiers);

// The left button was released over the button.
void ButtonLeftRelease(WebButtonModel& button);
