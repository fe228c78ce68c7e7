/*
 * Turns a canvas button's mouse events into state images, the toggle latch and the bar's
 * selection. ImageForEvent picks an image from the event, the state mode and the Down flag, and
 * Show makes the model display it. SelectAfterPress computes the new selection flags on plain
 * vectors, and ButtonLeftPress applies them to every button of the bar. It finds those buttons
 * only by walking the Prev and Next links, so the links must be in step with the list.
 */
#include "project/button_mouse.h"

#include "project/button_list.h"
#include "rendering/button_render.h"
#include "rendering/web_button_model.h"

namespace {

BarStateMode ModeOf(const WebButtonModel& button)
{
    return StateModeOfIndex(button.Config.StateMode);
}

// Only "3 state toggle" latches; a Down flag left set in another mode does not block the mouse.
bool IsLatched(const WebButtonModel& button)
{
    return ModeOf(button) == BarStateMode::ThreeStateToggle && button.Down != 0;
}

void Show(WebButtonModel& button, ShownImage image)
{
    switch (image) {
    case ShownImage::Unchanged:
        return;
    case ShownImage::Normal:
        button.ShowState(kStateNormal);
        return;
    case ShownImage::Hot:
        button.ShowState(kStateHot);
        return;
    case ShownImage::Down:
        button.ShowState(kStateDown);
        return;
    case ShownImage::HotElseNormal:
        // ShowState returning false (no mouse-over image in the template) falls back to the normal
        // image.
        if (!button.ShowState(kStateHot))
            button.ShowState(kStateNormal);
        return;
    }
}

// Every button of the list node belongs to, in order.
std::vector<WebButtonModel*> ListOf(const TButtonListNode& node, int& index)
{
    // Walks back to the head first so that index counts from the start of the bar; it stays -1
    // only when the node cannot be reached from its head.
    const TButtonListNode* head = &node;
    while (head->Prev)
        head = head->Prev;
    std::vector<WebButtonModel*> buttons;
    index = -1;
    for (const TButtonListNode* n = head; n; n = n->Next) {
        if (n == &node)
            index = int(buttons.size());
        buttons.push_back(n->Button);
    }
    return buttons;
}

} // namespace

ShownImage ImageForEvent(ButtonMouseEvent event, BarStateMode stateMode, bool down)
{
    // A latched toggle button and a one-state button keep their image on every event.
    if ((down && stateMode == BarStateMode::ThreeStateToggle) || stateMode == BarStateMode::OneState)
        return ShownImage::Unchanged;
    switch (event) {
    case ButtonMouseEvent::Enter:
        return ShownImage::Hot;
    case ButtonMouseEvent::Leave:
        return ShownImage::Normal;
    case ButtonMouseEvent::LeftPress:
        return stateMode == BarStateMode::TwoState ? ShownImage::Unchanged : ShownImage::Down;
    case ButtonMouseEvent::LeftRelease:
        // In "3 state toggle" the press has latched the button, so only
        // "3 state" gets here in practice.
        return stateMode == BarStateMode::TwoState ? ShownImage::Unchanged : ShownImage::HotElseNormal;
    }
    return ShownImage::Unchanged;
}

SelectionAfterPress SelectAfterPress(const std::vector<bool>& selected, int clicked,
                                     Qt::KeyboardModifiers modifiers)
{
    const int n = int(selected.size());
    // touched starts all false; a clicked index outside the list returns the flags unchanged with
    // nothing touched.
    SelectionAfterPress after{selected, std::vector<bool>(selected.size(), false)};
    if (clicked < 0 || clicked >= n)
        return after;
    auto set = [&after](int i, bool on) {
        after.selected[std::size_t(i)] = on;
        after.touched[std::size_t(i)] = true;
    };

    if (modifiers & Qt::ShiftModifier) {
        // The nearest selected button after the clicked one; failing that,
        // the nearest before it. Walking away from the clicked button in
        // that direction, everything up to it is selected, the rest cleared.
        auto nearestSelected = [&](int step) {
            for (int i = clicked + step; i >= 0 && i < n; i += step) {
                if (selected[std::size_t(i)])
                    return i;
            }
            return -1;
        };
        int step = 1;
        int nearest = nearestSelected(step);
        if (nearest < 0) {
            step = -1;
            nearest = nearestSelected(step);
        }
        if (nearest >= 0) {
            // Example: with flags F,T,F,F,T,F and button 2 clicked, button 4 is the nearest ahead.
            // Buttons 3 and 4 are set and 5 is cleared, while 0 and 1 are left alone. With button
            // 2 selected below, the result is F,T,T,T,T,F.
            for (int i = clicked + step; i >= 0 && i < n; i += step)
                set(i, (nearest - i) * step >= 0);
        }
    } else if (!(modifiers & Qt::ControlModifier)) {
        for (int i = 0; i < n; ++i) {
            if (i != clicked)
                set(i, false);
        }
    }
    // Set without marking it touched, because the caller handles the clicked button itself.
    after.selected[std::size_t(clicked)] = true;
    return after;
}

void ButtonMouseEnter(WebButtonModel& button)
{
    Show(button, ImageForEvent(ButtonMouseEvent::Enter, ModeOf(button), button.Down != 0));
}

void ButtonMouseLeave(WebButtonModel& button)
{
    Show(button, ImageForEvent(ButtonMouseEvent::Leave, ModeOf(button), button.Down != 0));
}

bool ButtonLeftPress(TButtonListNode& node, Qt::KeyboardModifiers modifiers)
{
    WebButtonModel& button = *node.Button;
    if (IsLatched(button))
        return false;

    int clicked = -1;
    const std::vector<WebButtonModel*> buttons = ListOf(node, clicked);

    // Unlatches every other button, so at most one toggle button of the bar stays down.
    if (ModeOf(button) == BarStateMode::ThreeStateToggle) {
        for (WebButtonModel* other : buttons) {
            if (other != &button) {
                other->Down = 0;
                other->ShowIdleState();
            }
        }
        button.Down = -1;
    }
    // Passes false rather than Down: Down was just set for a toggle button, and passing it would
    // leave the image unchanged instead of showing the pressed one.
    Show(button, ImageForEvent(ButtonMouseEvent::LeftPress, ModeOf(button), false));

    std::vector<bool> flags;
    flags.reserve(buttons.size());
    for (const WebButtonModel* b : buttons)
        flags.push_back(b->Selected != 0);
    const SelectionAfterPress after = SelectAfterPress(flags, clicked, modifiers);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Skips the clicked button, since ShowIdleState would replace the pressed image just
        // shown.
        if (int(i) == clicked || !after.touched[i])
            continue;
        buttons[i]->Selected = after.selected[i] ? -1 : 0;
        buttons[i]->ShowIdleState();
    }

    button.Selected = -1;
    // The frame inverts the pixels it covers: drawn over an existing frame
    // it would wipe it out. Only a picture without a frame gets one.
    if (!button.PictureFramed())
        button.DrawSelectionFrame();
    return true;
}

void ButtonLeftRelease(WebButtonModel& button)
{
    // Passing the real Down flag keeps a latched toggle button in its pressed image.
    Show(button, ImageForEvent(ButtonMouseEvent::LeftRelease, ModeOf(button), button.Down != 0));
}
