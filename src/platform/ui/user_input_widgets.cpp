/*
 * Adds user-gesture signals to Qt's check box, radio button, line edit and plain text edit by
 * overriding their event handlers around the base class's own handling. Keyboard edits are
 * reported through PressedKeys, which pairs each release with a press seen in the same control.
 * Mouse, drop and context-menu edits are reported when comparing the text before and after the
 * base handler shows a change.
 */
#include "platform/ui/user_input_widgets.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <type_traits>

namespace {

bool isLeftRelease(const QMouseEvent* event)
{
    // A release event names the button let go, so right and middle releases are skipped.
    return event->button() == Qt::LeftButton;
}

// Runs the toolkit's own handling of a mouse event and tells whether it
// changed the text: pastes, drops and context menu commands edit without
// a key.
template <class Edit, class Handle>
bool changesText(Edit* edit, Handle handle)
{
    const auto textOf = [edit] {
        // if constexpr picks toPlainText for plain text edits and text() for line edits, so each
        // branch is compiled only for the type that has it.
        if constexpr (std::is_base_of_v<QPlainTextEdit, Edit>)
            return edit->toPlainText();
        else
            return edit->text();
    };
    const QString before = textOf();
    handle();
    return textOf() != before;
}

} // namespace

void TUserCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so a listener already sees the new check state.
    QCheckBox::mouseReleaseEvent(event);
    if (isLeftRelease(event))
        emit mouseReleased();
}

void TUserRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    QRadioButton::mouseReleaseEvent(event);
    if (isLeftRelease(event))
        emit mouseReleased();
}

void PressedKeys::press(const QKeyEvent* event)
{
    // Auto-repeat presses of a held key add no duplicate entry.
    if (!keys_.contains(event->key()))
        keys_.append(event->key());
}

bool PressedKeys::release(const QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return false;
    // removeOne is true only when the key was on the list, so a key pressed in another window
    // gives false.
    return keys_.removeOne(event->key());
}

void TUserLineEdit::keyPressEvent(QKeyEvent* event)
{
    pressed_.press(event);
    // The press is recorded before the edit handles it.
    QLineEdit::keyPressEvent(event);
}

void TUserLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (pressed_.release(event))
        emit keyReleased();
}

void TUserLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Once the keys are forgotten here, a release that arrives after the focus moved away signals
    // nothing.
    pressed_.clear();
    QLineEdit::focusOutEvent(event);
}

void TUserMemo::keyPressEvent(QKeyEvent* event)
{
    pressed_.press(event);
    QPlainTextEdit::keyPressEvent(event);
}

void TUserMemo::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    if (pressed_.release(event))
        emit keyReleased();
}

void TUserMemo::focusOutEvent(QFocusEvent* event)
{
    pressed_.clear();
    QPlainTextEdit::focusOutEvent(event);
}

void TUserLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // A click that changes nothing, such as one placing the cursor, emits no signal.
    if (changesText(this, [&] { QLineEdit::mouseReleaseEvent(event); }))
        emit keyReleased();
}

void TUserLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (changesText(this, [&] { QLineEdit::contextMenuEvent(event); }))
        emit keyReleased();
}

void TUserLineEdit::dropEvent(QDropEvent* event)
{
    if (changesText(this, [&] { QLineEdit::dropEvent(event); }))
        emit keyReleased();
}

void TUserMemo::mouseReleaseEvent(QMouseEvent* event)
{
    if (changesText(this, [&] { QPlainTextEdit::mouseReleaseEvent(event); }))
        emit keyReleased();
}

void TUserMemo::contextMenuEvent(QContextMenuEvent* event)
{
    if (changesText(this, [&] { QPlainTextEdit::contextMenuEvent(event); }))
        emit keyReleased();
}

void TUserMemo::dropEvent(QDropEvent* event)
{
    if (changesText(this, [&] { QPlainTextEdit::dropEvent(event); }))
        emit keyReleased();
}
