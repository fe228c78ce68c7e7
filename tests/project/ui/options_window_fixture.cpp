/*
 * Counts the signals by which an options window's controls report a user's own action, so a test
 * can see how many of them fired. The constructor searches the window's children once, type by
 * type, and connects each control's user-action signals to the private counter. Only children that
 * exist when the counter is built are watched, so the window must be fully built first.
 */
#include "options_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

UserSignalCounter::UserSignalCounter(QWidget* window)
{
    // Each TUpDown is connected twice: once for clicks and once for key releases in its edit
    // field.
    for (auto* w : window->findChildren<TUpDown*>()) {
        connect(w, &TUpDown::clicked, this, &UserSignalCounter::hit);
        connect(w, &TUpDown::editKeyReleased, this, &UserSignalCounter::hit);
    }
    for (auto* w : window->findChildren<TUserCheckBox*>())
        connect(w, &TUserCheckBox::mouseReleased, this, &UserSignalCounter::hit);
    for (auto* w : window->findChildren<TUserRadioButton*>())
        connect(w, &TUserRadioButton::mouseReleased, this, &UserSignalCounter::hit);
    for (auto* w : window->findChildren<TUserLineEdit*>())
        connect(w, &TUserLineEdit::keyReleased, this, &UserSignalCounter::hit);
    for (auto* w : window->findChildren<TUserMemo*>())
        connect(w, &TUserMemo::keyReleased, this, &UserSignalCounter::hit);
    for (auto* w : window->findChildren<TColorSwatch*>())
        connect(w, &TColorSwatch::mouseReleased, this, &UserSignalCounter::hit);
    for (auto* w : window->findChildren<QComboBox*>())
        connect(w, &QComboBox::activated, this, &UserSignalCounter::hit);
    // QActions are not widgets, but findChildren still finds them because they are QObject
    // children of the window.
    for (auto* w : window->findChildren<QAction*>())
        connect(w, &QAction::triggered, this, &UserSignalCounter::hit);
    // findChildren searches recursively by default, so buttons inside nested containers are
    // connected too.
    for (auto* w : window->findChildren<QAbstractButton*>())
        connect(w, &QAbstractButton::clicked, this, &UserSignalCounter::hit);
}
